#pragma once
// The category form: one level of the recipe or the meal plan category tree,
// walked down until a category with recipes or meal plans opens their list.
// The navigator holds the level, its title and the history of the walk; the
// form shows that level, a picture and a caption.

#include <memory>

#include "HelpTopicKeeper.h"
#include "BrowsingFormView.h"
#include "ClassLibUi.h"
#include "FormColours.h"
#include "FramedPicture.h"

class CFaceListBox;

class CCategoryForm : public CBrowsingFormView {
    DECLARE_DYNCREATE(CCategoryForm)
public:
    CCategoryForm();
    ~CCategoryForm() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    // Item data of the heading row.
    static constexpr DWORD_PTR kHeadingRow = 999999;

    // Shows the navigator's current level again with that row selected.
    void ShowLevel(int nSelect);

    // Made in the initial update.
    CListBox& GetList();
    int16_t GetTreeKind() const { return m_nFormKind; }
    const CFramedPicture* GetPicture() const { return m_pPicture.get(); }
    const CFramedPicture* GetCaption() const { return m_pCaption.get(); }

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    afx_msg void OnShow();
    afx_msg void OnBack();
    afx_msg void OnEnter();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void FillLevel();

    CFormColours m_colours;
    CFont m_fontTitle;
    int16_t m_nFormKind = 0;
    std::unique_ptr<CFaceListBox> m_pList;
    CBitmapButton m_btnShow;
    CBitmapButton m_btnBack;
    std::unique_ptr<CFramedPicture> m_pCaption;
    std::unique_ptr<CFramedPicture> m_pPicture;
    CHelpTopicKeeper m_helpTopic;
};
