#pragma once
// The start-up form, shown at start and after Home: the title, stripe and logo
// pictures and three framed areas (Recipes, Meal Plans, Information) that the
// user clicks, or reaches through the form's own accelerators.

#include <memory>

#include "ClassLibUi.h"
#include "ColourTable.h"
#include "FramedPicture.h"

class CFirstForm : public CFormView {
    DECLARE_DYNCREATE(CFirstForm)
public:
    CFirstForm();
    ~CFirstForm() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The areas, in the order they are painted: stripe, title, logo,
    // Recipes, Meal Plans, Information.
    enum Area { kTitle, kStripe, kLogo, kRecipes, kMealPlans, kInformation, kAreaCount };
    const CFramedPicture* GetArea(Area area) const { return m_areas[area].get(); }
    UINT GetTitlePictureId() const { return m_nTitlePictureId; }

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnRecipes();
    afx_msg void OnMealPlans();
    afx_msg void OnShopping();
    afx_msg void OnInformation();
    afx_msg void OnHelp();

protected:
    DECLARE_MESSAGE_MAP()

private:
    HACCEL m_hAccel = nullptr;
    std::unique_ptr<ColourTable> m_pColours;
    CBrush m_brBackground;
    std::unique_ptr<CFramedPicture> m_areas[kAreaCount];
    UINT m_nTitlePictureId = 0;
};
