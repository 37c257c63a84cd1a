/*
 * Shows the flags of one ingredient line in check boxes and carries each click straight to that
 * line. SetIngredient takes a borrowed line pointer and fills the boxes through an exchange that
 * does not save; the handlers then write to the line and ask the pane to refresh its text and mark
 * the recipe modified. Deleting and inserting are left to the pane, which changes the recipe's
 * list itself.
 */
#include "IngredientPanel.h"

#include "IngData.h"
#include "RcpScrollWnd.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CIngredientPanel, CIngredientSidePanel)
    ON_WM_CREATE()
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

const SidePanelControl kControls[] = {
    {IDC_PANEL_OPTIONAL, "BUTTON", "&Optional Ingredient", kCheck, {10, 4, 200, 22}},
    {IDC_PANEL_PREP_FIRST, "BUTTON", "Preparation Before Ingre&dient", kCheck, {10, 26, 200, 44}},
    {IDC_PANEL_RECIPE_LINE, "BUTTON", "Use Recipe as Ingredient", kCheck, {10, 48, 206, 66}},
    {IDC_PANEL_DELETE_LINE, "BUTTON", "Delete Ingredient", kPush, {21, 140, 121, 164}},
    {IDC_PANEL_INSERT_LINE, "BUTTON", "Insert Ingredient", kPush, {131, 140, 231, 164}},
    {IDC_PANEL_NEW_INGREDIENT, "BUTTON", "New Ingredient", kPush, {21, 172, 121, 196}},
    {IDC_PANEL_FIND_INGREDIENT, "BUTTON", "Find Ingredient", kPush, {131, 172, 231, 196}},
};

}  // namespace

CIngredientPanel::CIngredientPanel(CWnd* pForm, const RECT& rect)
{
    m_look.CreatePanel(*this, pForm, rect);
}

CIngredientPanel::~CIngredientPanel()
{
    // The window has to go while this class is still whole: its message map must still route
    // WM_DESTROY to OnDestroy, and m_look must still exist to be released.
    if (GetSafeHwnd())
        DestroyWindow();
}

int CIngredientPanel::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The controls become children of this window, so the base must succeed first; -1 makes the
    // creation fail.
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_look.CreateControls(*this, kControls, static_cast<int>(sizeof kControls / sizeof kControls[0]));
    // The ingredient and Find dialogs are not in the program yet.
    for (UINT id : {IDC_PANEL_NEW_INGREDIENT, IDC_PANEL_FIND_INGREDIENT})
        if (CWnd* button = GetDlgItem(static_cast<int>(id)))
            button->EnableWindow(FALSE);
    return 0;
}

CRcpScrollWnd* CIngredientPanel::Pane() const
{
    // Null when there is no pane or it is of another class, so callers test the result.
    return dynamic_cast<CRcpScrollWnd*>(m_pPane);
}

void CIngredientPanel::SetIngredient(CIngData* pLine)
{
    // Borrowed, not owned. With null the exchange returns at once and the boxes keep what they
    // last showed.
    m_pLine = pLine;
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

void CIngredientPanel::DoDataExchange(CDataExchange* pDX)
{
    if (!m_pLine)
        return;
    // DDX_Check works on int while the line keeps 16-bit flags, hence the locals. A stored 2 shows
    // as checked and a saving exchange writes it back as 1.
    int optional = m_pLine->m_nOptional ? 1 : 0;
    int switched = m_pLine->m_nSwitch ? 1 : 0;
    int recipe = m_pLine->m_strType == "R" ? 1 : 0;
    DDX_Check(pDX, IDC_PANEL_OPTIONAL, optional);
    DDX_Check(pDX, IDC_PANEL_PREP_FIRST, switched);
    DDX_Check(pDX, IDC_PANEL_RECIPE_LINE, recipe);
    // The recipe box is not stored here; OnCommand sets the line's type when the box is clicked.
    if (pDX->m_bSaveAndValidate) {
        m_pLine->m_nOptional = static_cast<int16_t>(optional);
        m_pLine->m_nSwitch = static_cast<int16_t>(switched);
    }
}

void CIngredientPanel::ToggleFlag(UINT id, bool fromKeys)
{
    if (!m_pLine)
        return;
    UINT state = IsDlgButtonChecked(static_cast<int>(id));
    // A click has toggled the box already; a key has not.
    if (fromKeys) {
        // From a key, an unchecked box reads as unchecked, is turned to checked here, and the flag
        // becomes 1.
        state = state == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        CheckDlgButton(static_cast<int>(id), state);
    }
    const int16_t flag = state == BST_CHECKED ? 1 : 0;
    // OnCommand passes just two ids, so the other one is the preparation order.
    if (id == IDC_PANEL_OPTIONAL)
        m_pLine->m_nOptional = flag;
    else
        m_pLine->m_nSwitch = flag;
    if (CRcpScrollWnd* pane = Pane())
        pane->RefreshCurrentLine(TRUE);
}

BOOL CIngredientPanel::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    CRcpScrollWnd* pane = Pane();
    switch (id) {
    case IDC_PANEL_OPTIONAL:
    case IDC_PANEL_PREP_FIRST:
        // The keys' commands come with code 1 and no control.
        ToggleFlag(id, HIWORD(wParam) == 1 && lParam == 0);
        return TRUE;
    case IDC_PANEL_RECIPE_LINE:
        if (m_pLine && pane) {
            m_pLine->m_strType = IsDlgButtonChecked(IDC_PANEL_RECIPE_LINE) == BST_CHECKED ? "R" : "I";
            pane->RefreshCurrentLine(TRUE);
        }
        return TRUE;
    case IDC_PANEL_DELETE_LINE:
        // The pane frees the line m_pLine points to and picks a new current one, so the old
        // pointer must not be used after this call.
        if (pane)
            pane->DeleteCurrentLine();
        return TRUE;
    case IDC_PANEL_INSERT_LINE:
        if (pane)
            pane->InsertLineBefore();
        return TRUE;
    default:
        return CIngredientSidePanel::OnCommand(wParam, lParam);
    }
}

HBRUSH CIngredientPanel::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // A null brush from the look means it has no colour for this control, and the default is used.
    if (HBRUSH brush = m_look.CtlColor(pDC, nCtlColor))
        return brush;
    return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CIngredientPanel::OnDestroy()
{
    CWnd::OnDestroy();
    m_look.Release();
}

CIngredientSidePanel* MakeIngredientPanel(CWnd* pForm, const RECT& rect)
{
    return new CIngredientPanel(pForm, rect);
}
