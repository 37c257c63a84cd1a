#pragma once
// The recipe edit form: the chapter combo above the editing pane (every
// field of the recipe and its ingredient lines), the viewer panel on the
// right with the ingredient side panel while a line is edited, and Back,
// Save, Categories and References below. The form edits a private copy of
// the recipe the document loaded and hands it back only after a save the
// cookbook took.

#include <cstdint>
#include <memory>

#include "ClassLibUi.h"
#include "CommandForm.h"
#include "EditableForm.h"
#include "HelpTopicKeeper.h"
#include "RecipeSave.h"
#include "RecordId.h"
#include "ViewerFormButtons.h"
#include "ViewerPanel.h"

class CRcpScrollWnd;
class CRecipeData;

// The chapter a new recipe starts in: that of the last recipe saved with the
// Save button in this run ("000000" before).
extern CRecordId g_NewRecipeChapter;

class CRecipeEditForm : public CFormView, public CEditableForm, public CCommandForm, private CRecipeSaveSteps {
    DECLARE_DYNCREATE(CRecipeEditForm)
public:
    CRecipeEditForm();
    ~CRecipeEditForm() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // CEditableForm
    int16_t GetModifiedFlag() const override { return m_nModified; }
    void ClearModifiedFlag() override { m_nModified = 0; }
    int16_t SaveIfModified() override;
    // CCommandForm
    BOOL HasIngredientSelection() const override;
    BOOL CanPaste() const override;

    void SetModified() { m_nModified = 1; }
    CRecipeData* GetWorkingRecipe() const { return m_pRecipe.get(); }
    CRcpScrollWnd* GetPane() const { return m_pPane.get(); }
    CViewerPanel& GetViewerPanel() { return m_ViewerPanel; }
    CComboBox& GetChapterCombo() { return m_comboChapter; }
    // The line editor is open: N, P and I are off; closed: as the viewer said.
    void EnableViewerButtons(bool enable);
    CRecordId GetRecipeId() const;

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    afx_msg void OnBack();
    afx_msg void OnSave();
    afx_msg void OnChapterCloseUp();
    afx_msg void OnChapterEditChange();
    afx_msg void OnHelp();
    afx_msg void OnSpellCheck();

protected:
    DECLARE_MESSAGE_MAP()

private:
    // CRecipeSaveSteps
    int Ask(unsigned id, const char* argument, unsigned type) override;
    CString ChapterText() override;
    int FindChapter(const char* text) override;
    void TakeChapter(int entry) override;
    bool CreateChapter(const char* name) override;
    FieldCommit CommitFields() override;
    CString Title() override;
    bool TitleTaken() override;
    int Store(bool isNew) override;
    void Stored() override;

    void SelectChapter(const CRecordId& id);
    // Shows the working recipe in the viewer and applies its availability.
    void ShowInViewer();
    void EditNutrition();
    BOOL ClipboardCommand(UINT id);

    std::unique_ptr<CRecipeData> m_pRecipe;  // the working copy
    CRecipeData* m_pLoaded = nullptr;        // g_CurrentRecipe, not owned
    int16_t m_nModified = 0;
    CString m_strChapter;
    CString m_strPreviousChapter;
    CComboBox m_comboChapter;
    CStatic m_labelChapter;
    std::unique_ptr<CRcpScrollWnd> m_pPane;
    CViewerPanel m_ViewerPanel;
    CViewerButtons m_viewerButtons;
    int m_nViewerFlags = 0;
    CBitmapButton m_btnBack;
    CBitmapButton m_btnSave;
    CBitmapButton m_btnCategories;
    CBitmapButton m_btnReferences;
    CFont m_faceFont;
    COLORREF m_crBackground = RGB(192, 192, 192);
    COLORREF m_crPanel = RGB(255, 255, 213);
    COLORREF m_crPanelText = RGB(0, 0, 255);
    CBrush m_brBackground;
    HACCEL m_hAccel = nullptr;
    CHelpTopicKeeper m_helpTopic;
};
