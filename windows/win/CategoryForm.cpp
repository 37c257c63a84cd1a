/*
 * Shows one level of a category tree as a list whose first row leads back and whose other rows
 * open what they name. The navigator owns the level: the form asks it for the title, the entries
 * and the row to select, hands it the user's choice through Navigate, and fills the list again
 * when that call returns non-zero. A row's item data carries the choice, either a record id or the
 * heading row's marker. The list and pictures exist from OnInitialUpdate to OnDestroy, so the
 * handlers test for them.
 */
#include "CategoryForm.h"

#include "AppGlobals.h"
#include "BrowsingLook.h"
#include "CategoryListItem.h"
#include "DialogUtil.h"
#include "FaceListBox.h"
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
END_MESSAGE_MAP()

namespace {

constexpr uint32_t kHelpRecipeTree = 2001;
constexpr uint32_t kHelpMealPlanTree = 2002;
constexpr int kTitleHeight = 24;
constexpr int kNormalWeight = 400;
// Planes × bits per pixel from which the 256-colour picture is shown.
constexpr int kManyColours = 8;
const char kIndent[] = "    ";

// Entries of the colour table.
enum { kFormColour, kTextColour, kListColour, kListColour2, kListTextColour };
// In the order of the enum above, not of the ids' own numbers: the id ending in 5 comes before the
// one ending in 4.
const UINT kColourIds[kColourTableSize] = {IDS_COLOURS_CATEGORY,   IDS_COLOURS_CATEGORY_2, IDS_COLOURS_CATEGORY_3,
                                           IDS_COLOURS_CATEGORY_5, IDS_COLOURS_CATEGORY_4, 0, 0, 0, 0, 0, 0};

}  // namespace

CCategoryForm::CCategoryForm()
    : CBrowsingFormView(IDD_CATEGORY_FORM), m_colours(kColourIds, {kFormColour, kTextColour, kListColour})
{
    // Read once, so the tree kind and the help topic stay the same for the form's life. Without a
    // navigator the form counts as the recipe tree.
    m_nFormKind = g_pNavigator ? g_pNavigator->GetFormKind() : int16_t(FORM_RECIPE_CATEGORIES);
    m_helpTopic.Keep(m_nFormKind == FORM_MEALPLAN_CATEGORIES ? kHelpMealPlanTree : kHelpRecipeTree);
}

CCategoryForm::~CCategoryForm() = default;

void CCategoryForm::OnInitialUpdate()
{
    PrepareForm();
    int depth;
    {
        // The block releases the device context as soon as the depth is known. One plane of 4 bits
        // gives 4, below kManyColours; one plane of 32 bits gives 32.
        CClientDC dc(this);
        depth = dc.GetDeviceCaps(PLANES) * dc.GetDeviceCaps(BITSPIXEL);
    }
    SetScrollSizes(MM_TEXT, CSize(0, 0));

    if (CreateFaceFont(m_fontTitle, g_nSerifFaceId, kTitleHeight, kNormalWeight))
        if (CWnd* title = GetDlgItem(IDC_FORM_TITLE))
            title->SetFont(&m_fontTitle);
    SetupBitmapButton(this, m_btnShow, IDC_FORM_VIEW, "VIEWUP", "VIEWDN", "VIEWUP", "VIEWGR");
    SetupBitmapButton(this, m_btnBack, IDC_FORM_BACK, "BACKUP", "BACKDN", "BACKUP", "BACKGR");

    // Drawn in the face and colours of the other browsing forms' lists; a
    // category is not dragged.
    m_pList = std::make_unique<CFaceListBox>(nullptr, LevelListFace(m_colours[kListTextColour]),
                                             m_colours[kListColour], m_colours[kListColour2], 0);
    m_pList->EnableDrag(FALSE);
    m_pList->SubclassDlgItem(IDC_CATEGORY_LIST, this);
    // After the subclassing, since the rows go into the dialog's control, and before SetCurSel,
    // which can select only a row that exists.
    FillLevel();
    m_pList->UpdateWindow();
    m_pList->SetCurSel(g_pNavigator ? g_pNavigator->GetCurrentSelIndex() : 1);
    m_pList->SetFocus();

    m_pPicture = std::make_unique<CFramedPicture>(this, IDC_CATEGORY_PICTURE_FRAME, IDC_CATEGORY_PICTURE,
                                                  depth < kManyColours ? IDS_PICTURE_CAT16 : IDS_PICTURE_CAT256, 0,
                                                  0, 0, FALSE);
    m_pCaption = std::make_unique<CFramedPicture>(this, IDC_CATEGORY_CAPTION_FRAME, 0, 0, IDC_CATEGORY_CAPTION,
                                                  IDS_CATEGORY_CAPTION, m_colours[kTextColour], FALSE);
    SetDlgItemText(IDC_FORM_TITLE, g_pNavigator ? g_pNavigator->GetTitle() : "");
    if (g_pNavigator)
        g_pNavigator->SetCurrentForm(this);
}

void CCategoryForm::FillLevel()
{
    // The title is kept for a static text, its ampersand doubled; the row
    // draws its text as it stands.
    CString title = g_pNavigator ? g_pNavigator->GetTitle() : "";
    // "Soups && Stews" becomes "Soups & Stews".
    title.Replace("&&", "&");
    int row = m_pList->AddString(title);
    m_pList->SetItemData(row, kHeadingRow);
    if (!g_pNavigator)
        return;
    // The level's entries under the keys 0 to the highest; gaps are passed over.
    CNavigator& level = *g_pNavigator;
    // The highest key is itself looked up. With keys 0 and 2 in use the entries take rows 1 and 2,
    // so a row cannot be turned back into a key; the item data identifies the entry.
    for (int key = 0; key <= level.GetHighestKey(); ++key) {
        CategoryListItem* entry = level.Lookup(key);
        if (!entry)
            continue;
        row = m_pList->AddString(CString(kIndent) + entry->m_strName);
        // The whole record id: ids above 65535 must survive the round trip.
        m_pList->SetItemData(row, static_cast<DWORD_PTR>(entry->m_id.GetNumber()));
    }
}

CListBox& CCategoryForm::GetList()
{
    return *m_pList;
}

void CCategoryForm::ShowLevel(int nSelect)
{
    // Nothing to refill before the initial update or after OnDestroy. nSelect counts the heading
    // as row 0.
    if (!m_pList)
        return;
    SetDlgItemText(IDC_FORM_TITLE, g_pNavigator ? g_pNavigator->GetTitle() : "");
    m_pList->ResetContent();
    FillLevel();
    m_pList->SetCurSel(nSelect);
    m_pList->SetFocus();
}

void CCategoryForm::OnShow()
{
    int row = m_pList ? m_pList->GetCurSel() : LB_ERR;
    if (row < 0 || !g_pNavigator)
        return;
    DWORD_PTR data = m_pList->GetItemData(row);
    // Opening the heading row means going back a level.
    if (data == kHeadingRow) {
        OnBack();
        return;
    }
    // On non-zero this form stays and lists the level the navigator now holds, starting below the
    // heading; on zero the form is left untouched after the call.
    if (g_pNavigator->Navigate(NAV_OPEN, static_cast<int16_t>(row), static_cast<int32_t>(data)) != 0)
        ShowLevel(1);
}

void CCategoryForm::OnBack()
{
    if (!g_pNavigator)
        return;
    // The row is asked for after Navigate, so it belongs to the level gone back to and not to the
    // one just left.
    if (g_pNavigator->Navigate(NAV_LEVEL_BACK) != 0)
        ShowLevel(g_pNavigator->GetCurrentSelIndex());
}

void CCategoryForm::OnEnter()
{
    if (m_pList && m_pList->GetSafeHwnd() && m_pList->GetCurSel() >= 0)
        OnShow();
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
    // A null brush means the form's colours do not cover this control, and the default colouring
    // applies.
    if (HBRUSH brush = m_colours.CtlColor(pDC, nCtlColor))
        return brush;
    return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CCategoryForm::OnDestroy()
{
    CFormView::OnDestroy();
    // Resetting the pointers turns a later paint or command into a no-op, as those handlers test
    // them first.
    m_pPicture.reset();
    m_pCaption.reset();
    m_pList.reset();
    m_colours.DeleteBrushes();
    m_fontTitle.DeleteObject();
    m_helpTopic.Restore();
}

