#include "CategoryForm.h"

#include "AppGlobals.h"
#include "CategoryListItem.h"
#include "DialogUtil.h"
#include "FaceNames.h"
#include "Navigator.h"
#include "ToolForm.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CCategoryForm, CBrowsingFormView)

BEGIN_MESSAGE_MAP(CCategoryForm, CBrowsingFormView)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_LBN_DBLCLK(IDC_CATEGORY_LIST, OnShow)
    ON_COMMAND(IDC_FORM_ENTER, OnEnter)
    ON_COMMAND(IDC_FORM_VIEW, OnShow)
    ON_COMMAND(IDC_FORM_BACK, OnBack)
    ON_COMMAND(ID_FORM_HELP, OnHelp)
END_MESSAGE_MAP()

namespace {

constexpr uint32_t kHelpRecipeTree = 2001;
constexpr uint32_t kHelpMealPlanTree = 2002;
constexpr int kTitleHeight = 24;
constexpr int kListHeight = 24;
constexpr int kNormalWeight = 400;
// Planes × bits per pixel from which the 256-colour picture is shown.
constexpr int kManyColours = 8;
const char kIndent[] = "    ";

// Entries of the colour table.
enum { kFormColour, kTextColour, kListColour, kListColour2, kListTextColour };

}  // namespace

CCategoryForm::CCategoryForm() : CBrowsingFormView(IDD_CATEGORY_FORM), m_pColours(std::make_unique<ColourTable>())
{
    m_nFormKind = g_pNavigator ? g_pNavigator->GetFormKind() : int16_t(FORM_RECIPE_CATEGORIES);
    m_helpTopic.Keep(m_nFormKind == FORM_MEALPLAN_CATEGORIES ? kHelpMealPlanTree : kHelpRecipeTree);
    const UINT ids[kColourTableSize] = {IDS_COLOURS_CATEGORY,   IDS_COLOURS_CATEGORY_2, IDS_COLOURS_CATEGORY_3,
                                        IDS_COLOURS_CATEGORY_5, IDS_COLOURS_CATEGORY_4, 0, 0, 0, 0, 0, 0};
    LoadColourTable(ids, m_pColours->colours);
    m_brBackground.CreateSolidBrush(m_pColours->colours[kFormColour]);
    m_brList.CreateSolidBrush(m_pColours->colours[kListColour]);
}

CCategoryForm::~CCategoryForm() = default;

void CCategoryForm::OnInitialUpdate()
{
    PrepareForm();
    int depth;
    {
        CClientDC dc(this);
        depth = dc.GetDeviceCaps(PLANES) * dc.GetDeviceCaps(BITSPIXEL);
    }
    SetScrollSizes(MM_TEXT, CSize(0, 0));

    if (CreateFaceFont(m_fontTitle, g_nSerifFaceId, kTitleHeight, kNormalWeight))
        if (CWnd* title = GetDlgItem(IDC_FORM_TITLE))
            title->SetFont(&m_fontTitle);
    SetupBitmapButton(this, m_btnShow, IDC_FORM_VIEW, "VIEWUP", "VIEWDN", "VIEWUP", "VIEWGR");
    SetupBitmapButton(this, m_btnBack, IDC_FORM_BACK, "BACKUP", "BACKDN", "BACKUP", "BACKGR");

    m_List.SubclassDlgItem(IDC_CATEGORY_LIST, this);
    if (CreateFaceFont(m_fontList, g_nSerifFaceId, kListHeight, kNormalWeight))
        m_List.SetFont(&m_fontList);
    FillLevel();
    m_List.UpdateWindow();
    m_List.SetCurSel(g_pNavigator ? g_pNavigator->GetCurrentSelIndex() : 1);
    m_List.SetFocus();

    m_pPicture = std::make_unique<CFramedPicture>(this, IDC_CATEGORY_PICTURE_FRAME, IDC_CATEGORY_PICTURE,
                                                  depth < kManyColours ? IDS_PICTURE_CAT16 : IDS_PICTURE_CAT256, 0,
                                                  0, 0, FALSE);
    m_pCaption = std::make_unique<CFramedPicture>(this, IDC_CATEGORY_CAPTION_FRAME, 0, 0, IDC_CATEGORY_CAPTION,
                                                  IDS_CATEGORY_CAPTION, m_pColours->colours[kTextColour], FALSE);
    SetDlgItemText(IDC_FORM_TITLE, g_pNavigator ? g_pNavigator->GetTitle() : "");
    if (g_pNavigator)
        g_pNavigator->SetCurrentForm(this);
}

void CCategoryForm::FillLevel()
{
    const char* title = g_pNavigator ? g_pNavigator->GetTitle() : "";
    int row = m_List.AddString(title);
    m_List.SetItemData(row, kHeadingRow);
    if (!g_pNavigator)
        return;
    // The level's entries under the keys 0 to the highest; gaps are passed over.
    CNavigator& level = *g_pNavigator;
    for (int key = 0; key <= level.GetHighestKey(); ++key) {
        CategoryListItem* entry = level.Lookup(key);
        if (!entry)
            continue;
        row = m_List.AddString(CString(kIndent) + entry->m_strName);
        // The whole record id: ids above 65535 must survive the round trip.
        m_List.SetItemData(row, static_cast<DWORD_PTR>(entry->m_id.GetNumber()));
    }
}

void CCategoryForm::ShowLevel(int nSelect)
{
    SetDlgItemText(IDC_FORM_TITLE, g_pNavigator ? g_pNavigator->GetTitle() : "");
    m_List.ResetContent();
    FillLevel();
    m_List.SetCurSel(nSelect);
    m_List.SetFocus();
}

void CCategoryForm::OnShow()
{
    int row = m_List.GetCurSel();
    if (row < 0 || !g_pNavigator)
        return;
    DWORD_PTR data = m_List.GetItemData(row);
    if (data == kHeadingRow) {
        OnBack();
        return;
    }
    if (g_pNavigator->Navigate(NAV_OPEN, static_cast<int16_t>(row), static_cast<int32_t>(data)) != 0)
        ShowLevel(1);
}

void CCategoryForm::OnBack()
{
    if (!g_pNavigator)
        return;
    if (g_pNavigator->Navigate(NAV_LEVEL_BACK) != 0)
        ShowLevel(g_pNavigator->GetCurrentSelIndex());
}

void CCategoryForm::OnEnter()
{
    if (m_List.GetSafeHwnd() && m_List.GetCurSel() >= 0)
        OnShow();
}

void CCategoryForm::OnHelp()
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(g_nHelpContext, HELP_CONTEXT);
}

void CCategoryForm::OnDraw(CDC* pDC)
{
    if (m_pPicture)
        m_pPicture->Paint(pDC);
    if (m_pCaption)
        m_pCaption->Paint(pDC);
}

HBRUSH CCategoryForm::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    switch (nCtlColor) {
    case CTLCOLOR_DLG:
        return m_brBackground;
    case CTLCOLOR_LISTBOX:
        pDC->SetTextColor(m_pColours->colours[kListTextColour]);
        pDC->SetBkColor(m_pColours->colours[kListColour]);
        return m_brList;
    case CTLCOLOR_STATIC:
        pDC->SetTextColor(m_pColours->colours[kTextColour]);
        pDC->SetBkMode(TRANSPARENT);
        return m_brBackground;
    default:
        return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
    }
}

void CCategoryForm::OnDestroy()
{
    CFormView::OnDestroy();
    m_pPicture.reset();
    m_pCaption.reset();
    m_pColours.reset();
    m_brBackground.DeleteObject();
    m_brList.DeleteObject();
    m_fontTitle.DeleteObject();
    m_fontList.DeleteObject();
    m_helpTopic.Restore();
}

