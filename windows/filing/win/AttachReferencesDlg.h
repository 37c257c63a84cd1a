#pragma once
// The Attach References dialog: photos (Media page), topics (Info page) and
// related recipes and meal plans (Related Items page) attached to the recipe
// or meal plan being edited, and detached again. It works on a copy of the
// record's references and hands it back only on Close; new topics, photos and
// related-item links are written to the cookbook when they are attached.

#include <cstdint>
#include <memory>

#include "CustObArray.h"
#include "FilingDialog.h"

class CMenuData;
class CRecipeData;
class RefListItem;

class CAttachReferencesDlg : public CReferenceDialog {
public:
    static constexpr int16_t kRecipe = 0;
    static constexpr int16_t kMealPlan = 1;
    static constexpr int16_t kMediaPage = 0;
    static constexpr int16_t kInfoPage = 1;
    static constexpr int16_t kRelatedPage = 2;
    // The result of Close; Cancel gives IDCANCEL, Enter IDOK.
    static constexpr int kClosed = 565;

    // kind: kRecipe or kMealPlan; set the record before DoModal.
    CAttachReferencesDlg(CWnd* pParent, int16_t kind);
    ~CAttachReferencesDlg() override;

    void SetRecipe(CRecipeData* recipe) { m_pRecipe = recipe; }
    void SetMealPlan(CMenuData* plan) { m_pPlan = plan; }
    // After kClosed: the references changed, so the record must be saved.
    bool IsModified() const { return m_bModified; }

    BOOL OnInitDialog() override;
    void OnOK() override { EndDialog(IDOK); }

    int16_t Page() const { return m_nTab; }
    const CRefList& Working() const { return m_working; }

protected:
    afx_msg void OnTabActivate(UINT nID, int nEvent, CWnd* pControl, LPVOID params);
    afx_msg void OnTopicView();
    afx_msg void OnPhotoView();
    afx_msg void OnRelatedKind();
    afx_msg void OnTopicSelChange();
    afx_msg void OnAllSelChange();
    afx_msg void OnRecipeSelChange();
    afx_msg void OnRelatedSelChange();
    afx_msg void OnNameChange();
    afx_msg void OnContentChange();
    afx_msg void OnAttach();
    afx_msg void OnDetach();
    afx_msg void OnAdd();
    afx_msg void OnClose();
    afx_msg void OnDestroy();

private:
    CRefList* RecordReferences() const;
    void ChangePage(int16_t page);
    void SetUpPage(int16_t page);
    void ShowPage(int16_t page, bool show);
    void FillPage(bool afterAttach);
    void FillRelated();
    void ListWorking(char type, int list, bool content);
    void PendingNewCheck();
    void ChoosePhoto();
    void AttachNew(char type);
    void AttachRelated();
    void Append(const RefListItem& ref);

    int16_t m_nKind;
    CRecipeData* m_pRecipe = nullptr;
    CMenuData* m_pPlan = nullptr;
    CRefList m_working;
    CRefList m_refs;
    RefListItem* m_pCurrent = nullptr;
    std::unique_ptr<RefListItem> m_pNew;
    bool m_bShowAllTopics = false;
    bool m_bShowAllPhotos = false;
    bool m_bPendingNew = false;
    CString m_strName;
    CString m_strContent;
    CString m_strPath;
    char m_chNewType = 'T';
    bool m_bModified = false;
    int16_t m_nTab = -1;

    DECLARE_MESSAGE_MAP()
};
