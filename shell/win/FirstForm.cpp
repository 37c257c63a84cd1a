/*
 * Shows the start-up form and turns clicks on its areas into commands. OnInitialUpdate builds the
 * areas from the dialog's controls, OnDraw paints them, and OnLButtonUp tests the clickable ones
 * and sends the matching WM_COMMAND. Accelerators arrive as the same message, so mouse and
 * keyboard end in the same handlers; shopping and help have no area and are reached by command
 * alone. The areas, colours and brush last until OnDestroy.
 */
#include "FirstForm.h"

#include "AppGlobals.h"
#include "Navigator.h"
#include "ToolForm.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CFirstForm, CFormView)

BEGIN_MESSAGE_MAP(CFirstForm, CFormView)
    ON_WM_CTLCOLOR()
    ON_WM_LBUTTONUP()
    ON_WM_DESTROY()
    ON_COMMAND(ID_FIRST_RECIPES, OnRecipes)
    ON_COMMAND(ID_FIRST_MEALPLANS, OnMealPlans)
    ON_COMMAND(ID_FIRST_SHOPPING, OnShopping)
    ON_COMMAND(ID_FIRST_INFORMATION, OnInformation)
    ON_COMMAND(ID_FIRST_HELP, OnHelp)
END_MESSAGE_MAP()

namespace {

constexpr uint32_t kHelpContext = 2000;
// Planes × bits per pixel from which the 256-colour title is shown.
constexpr int kManyColours = 8;

}  // namespace

CFirstForm::CFirstForm() : CFormView(IDD_FIRST_FORM), m_pColours(std::make_unique<ColourTable>())
{
    g_nHelpContext = kHelpContext;
    const UINT ids[kColourTableSize] = {IDS_COLOURS_FIRST_FORM, IDS_COLOURS_FIRST_FORM_2};
    LoadColourTable(ids, m_pColours->colours);
    // Entry 0 of the colour table is the form's background; entry 1 becomes the caption colour in
    // OnInitialUpdate.
    m_brBackground.CreateSolidBrush(m_pColours->colours[0]);
}

CFirstForm::~CFirstForm() = default;

void CFirstForm::OnInitialUpdate()
{
    // The areas below read the controls' rectangles as they are built, so anything that resizes
    // the controls has to come before them.
    CNavigator::ScaleFormFont(this);
    m_hAccel = ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_FIRST_FORM_ACCEL));
    {
        CClientDC dc(this);
        // Four planes of 1 bit give 4 and the 16-colour title; one plane of 8 bits gives 8 and the
        // 256-colour one.
        int depth = dc.GetDeviceCaps(PLANES) * dc.GetDeviceCaps(BITSPIXEL);
        m_nTitlePictureId = depth >= kManyColours ? IDS_PICTURE_TITLE256 : IDS_PICTURE_TITLE16;
    }
    // A size of 0 by 0 leaves nothing to scroll, so the areas' client coordinates hold for drawing
    // and for hit tests.
    SetScrollSizes(MM_TEXT, CSize(0, 0));
    COLORREF red = m_pColours->colours[1];
    m_areas[kTitle] = std::make_unique<CFramedPicture>(this, 0, IDC_FIRST_TITLE_PICTURE, m_nTitlePictureId, 0, 0,
                                                       0, FALSE);
    m_areas[kStripe] = std::make_unique<CFramedPicture>(this, 0, IDC_FIRST_STRIPE_PICTURE, IDS_PICTURE_STRIPE, 0,
                                                        0, 0, FALSE);
    m_areas[kLogo] = std::make_unique<CFramedPicture>(this, 0, IDC_FIRST_LOGO_PICTURE, IDS_PICTURE_LOGO, 0, 0, 0,
                                                      FALSE);
    m_areas[kRecipes] = std::make_unique<CFramedPicture>(this, IDC_FIRST_RECIPES_FRAME, 0, 0,
                                                         IDC_FIRST_RECIPES_TEXT, IDS_FIRST_RECIPES, red, TRUE);
    m_areas[kMealPlans] = std::make_unique<CFramedPicture>(this, IDC_FIRST_MEALPLANS_FRAME, 0, 0,
                                                           IDC_FIRST_MEALPLANS_TEXT, IDS_FIRST_MEALPLANS, red, TRUE);
    m_areas[kInformation] = std::make_unique<CFramedPicture>(this, IDC_FIRST_INFO_FRAME, 0, 0, IDC_FIRST_INFO_TEXT,
                                                             IDS_FIRST_INFORMATION, red, FALSE);
    if (g_pNavigator)
        g_pNavigator->SetCurrentForm(this);
    // Painting at once also makes the areas clickable, because HitTest refuses points until an
    // area has been painted.
    UpdateWindow();
}

void CFirstForm::OnDraw(CDC* pDC)
{
    static const Area order[] = {kStripe, kTitle, kLogo, kRecipes, kMealPlans, kInformation};
    // An area is null before OnInitialUpdate and after OnDestroy, and a paint may come at either
    // time.
    for (Area area : order)
        if (m_areas[area])
            m_areas[area]->Paint(pDC);
}

HBRUSH CFirstForm::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor == CTLCOLOR_DLG)
        return m_brBackground;
    if (nCtlColor == CTLCOLOR_STATIC) {
        // Without this the label text would stand on boxes of the DC's background colour instead
        // of the brush.
        pDC->SetBkMode(TRANSPARENT);
        return m_brBackground;
    }
    return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CFirstForm::OnLButtonUp(UINT nFlags, CPoint point)
{
    static const struct {
        Area area;
        UINT command;
    } clickable[] = {
        {kRecipes, ID_FIRST_RECIPES},
        {kMealPlans, ID_FIRST_MEALPLANS},
        {kInformation, ID_FIRST_INFORMATION},
    };
    for (const auto& c : clickable) {
        if (m_areas[c.area] && m_areas[c.area]->HitTest(point)) {
            // The command is handled before SendMessage returns, and navigation may have closed
            // this form by then, so the function leaves without touching a member.
            SendMessage(WM_COMMAND, c.command, 0);
            return;
        }
    }
    CFormView::OnLButtonUp(nFlags, point);
}

void CFirstForm::OnDestroy()
{
    // WM_DESTROY reaches a parent while its child windows still exist, so the areas can destroy
    // their picture windows here in good order.
    CFormView::OnDestroy();
    for (auto& area : m_areas)
        area.reset();
    m_pColours.reset();
    m_brBackground.DeleteObject();
}

BOOL CFirstForm::PreTranslateMessage(MSG* pMsg)
{
    // TranslateAccelerator sends the WM_COMMAND itself; TRUE keeps the key from being dispatched a
    // second time. If the table failed to load, keys take the normal way.
    if (m_hAccel && m_hWnd && ::TranslateAcceleratorA(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    return CFormView::PreTranslateMessage(pMsg);
}

BOOL CFirstForm::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The tool bar's commands (Alt+G, Alt+C ...) belong to the tool form.
    if (CToolForm::ForwardToolCommand(wParam, lParam))
        return TRUE;
    return CFormView::OnCommand(wParam, lParam);
}

void CFirstForm::OnRecipes()
{
    // With no navigator the command does nothing.
    if (g_pNavigator)
        g_pNavigator->Navigate(NAV_OPEN, FORM_RECIPE_CATEGORIES, 0);
}

void CFirstForm::OnMealPlans()
{
    if (g_pNavigator)
        g_pNavigator->Navigate(NAV_OPEN, FORM_MEALPLAN_CATEGORIES, 0);
}

void CFirstForm::OnShopping()
{
    if (g_pNavigator)
        g_pNavigator->Navigate(NAV_GOTO, FORM_SHOPPING, 0);
}

void CFirstForm::OnInformation()
{
    CWaitCursor wait;
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(0, HELP_INDEX);
}

void CFirstForm::OnHelp()
{
    // The context is a global set by this form's constructor, so help opens on whichever value was
    // stored last.
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(g_nHelpContext, HELP_CONTEXT);
}
