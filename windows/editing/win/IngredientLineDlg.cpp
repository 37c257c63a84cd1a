/*
 * Runs the small editor that lies over one ingredient line of the pane. Quantity and preparation
 * go into the line as they are typed, while unit and name wait in m_strUnit and m_strName until
 * Commit checks them against the cookbook. LoadLine fills the controls under m_bLoading, which
 * keeps the change handlers from taking those writes for edits, and m_nChanged records whether
 * anything was edited since. The line commands therefore run Commit first and then GoToLine, which
 * loads the next line over the old texts.
 */
#include "IngredientLineDlg.h"

#include <memory>

#include "CookbookDatabase.h"
#include "CustObList.h"
#include "DialogUtil.h"
#include "EditSidePanels.h"
#include "IngData.h"
#include "LineLookup.h"
#include "ListItem.h"
#include "Messages.h"
#include "Quantity.h"
#include "RcpScrollWnd.h"
#include "RecipeListItem.h"
#include "ScopedFlag.h"
#include "resource.h"

// The focus entries use ranges of a single id because a range handler is passed the control's id,
// which lets OnFieldFocus serve all the fields.
BEGIN_MESSAGE_MAP(CIngredientLineDlg, CDialog)
    ON_EN_CHANGE(IDC_LINE_QUANTITY, OnQuantityChange)
    ON_CBN_EDITCHANGE(IDC_LINE_UNIT, OnUnitEditChange)
    ON_CBN_CLOSEUP(IDC_LINE_UNIT, OnUnitChosen)
    ON_CBN_SELCHANGE(IDC_LINE_UNIT, OnUnitChosen)
    ON_CBN_EDITUPDATE(IDC_LINE_INGREDIENT, OnIngredientEditUpdate)
    ON_CBN_EDITCHANGE(IDC_LINE_INGREDIENT, OnIngredientEditChange)
    ON_CBN_DROPDOWN(IDC_LINE_INGREDIENT, OnIngredientDropDown)
    ON_CBN_CLOSEUP(IDC_LINE_INGREDIENT, OnIngredientChosen)
    ON_CBN_SELCHANGE(IDC_LINE_INGREDIENT, OnIngredientChosen)
    ON_EN_CHANGE(IDC_LINE_RECIPE, OnRecipeChange)
    ON_EN_CHANGE(IDC_LINE_PREPARATION, OnPreparationChange)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_LINE_PREPARATION, IDC_LINE_PREPARATION, OnFieldFocus)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_LINE_QUANTITY, IDC_LINE_QUANTITY, OnFieldFocus)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_LINE_RECIPE, IDC_LINE_RECIPE, OnFieldFocus)
    ON_CONTROL_RANGE(CBN_SETFOCUS, IDC_LINE_UNIT, IDC_LINE_UNIT, OnFieldFocus)
    ON_CONTROL_RANGE(CBN_SETFOCUS, IDC_LINE_INGREDIENT, IDC_LINE_INGREDIENT, OnFieldFocus)
END_MESSAGE_MAP()

namespace {

constexpr int kUnitMaxChars = 30;
constexpr int kNameMaxChars = 70;
constexpr int kQuantityMaxChars = 50;
// The id text ValidateUnit gives a line without a unit; the check there takes id number 1 for a
// line that already has none.
const char* const kNoUnit = "000001";


// Adds the named ingredient to the cookbook: the name alone, the rest of its
// record left for the ingredient's own dialog.
BOOL StoreNamedIngredient(CWnd*, CIngData& line)
{
    // A save that leaves the id at 0 counts as a failure, since the line would have nothing to
    // refer to.
    return g_pDatabase && g_pDatabase->SaveIngredient(line, FALSE) && line.m_idItem.GetNumber() != 0;
}

// Shared by all line editors; AddIngredient calls whatever is set here.
IngredientAdder g_pfnAddIngredient = StoreNamedIngredient;

// The ingredient-only data of a line that stands for a recipe: none.
void ClearIngredientData(CIngData& line)
{
    line.m_strPlural.Empty();
    line.m_nSeasoning = 0;
    line.m_dPieceWeight = 0;
    line.m_dLiquidWeight = 0;
    line.m_dDryWeight = 0;
    line.m_idGrouping.SetNumber(0);
}

}  // namespace

IngredientAdder SetIngredientAdder(IngredientAdder adder)
{
    // The previous adder is returned so that a caller can put it back; null brings back the plain
    // one, so the pointer is never null.
    IngredientAdder previous = g_pfnAddIngredient;
    g_pfnAddIngredient = adder ? adder : StoreNamedIngredient;
    return previous;
}

CIngredientLineDlg::CIngredientLineDlg(CRcpScrollWnd* pPane, CListBox* pList)
    : CDialog(IDD_INGREDIENT_LINE, pPane), m_pPane(pPane), m_pList(pList), m_pLine(pPane->GetCurrentLine())
{
    // Must precede Create, which runs OnInitDialog before it returns; the same goes for the label
    // font.
    if (m_pLine)
        m_strValidatedType = m_pLine->m_strType;
    LOGFONTA font{};
    font.lfHeight = -11;
    lstrcpynA(font.lfFaceName, "Arial", LF_FACESIZE);
    m_labelFont.CreateFontIndirect(&font);
    Create(IDD_INGREDIENT_LINE, pPane);
}

CIngredientLineDlg::~CIngredientLineDlg()
{
    // The window goes first, while this object can still handle its messages and before the font
    // its labels use is deleted.
    if (GetSafeHwnd())
        DestroyWindow();
    m_labelFont.DeleteObject();
}

BOOL CIngredientLineDlg::OnInitDialog()
{
    // Covers the whole setup, because filling the controls raises change notifications that would
    // otherwise count as edits.
    ScopedFlag quiet(m_bLoading);
    CDialog::OnInitDialog();
    m_hAccel = ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_EDIT_ACCEL));
    m_editQuantity.SubclassDlgItem(IDC_LINE_QUANTITY, this);
    m_comboUnit.SubclassDlgItem(IDC_LINE_UNIT, this);
    m_comboIngredient.SubclassDlgItem(IDC_LINE_INGREDIENT, this);
    m_editPreparation.SubclassDlgItem(IDC_LINE_PREPARATION, this);
    m_editRecipe.SubclassDlgItem(IDC_LINE_RECIPE, this);
    for (UINT id : {IDC_LINE_QUANTITY_LABEL, IDC_LINE_UNIT_LABEL, IDC_LINE_INGREDIENT_LABEL, IDC_LINE_PREPARATION_LABEL})
        if (CWnd* label = GetDlgItem(static_cast<int>(id)))
            label->SetFont(&m_labelFont);
    {
        CWaitCursor wait;
        if (g_pDatabase) {
            CCustObList& units = g_pDatabase->GetUnits();
            for (POSITION pos = units.GetHeadPosition(); pos;) {
                const auto* unit = dynamic_cast<const CUnitRec*>(units.GetNext(pos));
                if (!unit || unit->m_strText.IsEmpty())
                    continue;
                const int entry = m_comboUnit.AddString(unit->m_strText);
                m_comboUnit.SetItemData(entry, unit->m_idUnit.GetNumber());
            }
        }
    }
    // Set before the first focus event, so FocusLastField starts at the quantity.
    m_pFocused = &m_editQuantity;
    LoadLine(m_pLine);
    MoveToLine(m_pPane->GetCurrentIndex());
    return FALSE;  // the pane puts the focus
}

void CIngredientLineDlg::DoDataExchange(CDataExchange* pDX)
{
    // The editor only ever shows the line; its edits go to the line as typed.
    if (pDX->m_bSaveAndValidate || !m_pLine)
        return;
    char amount[kQuantityMaxChars + 1] = {};
    // Equal or different ends are both handled by the formatter; the buffer holds
    // kQuantityMaxChars and the terminator.
    FormatAmountRange(amount, sizeof amount, false, m_pLine->m_dMinQty, m_pLine->m_dMaxQty, false);
    m_strQuantity = amount;
    DDX_Text(pDX, IDC_LINE_QUANTITY, m_strQuantity);
    DDX_Text(pDX, IDC_LINE_PREPARATION, m_pLine->m_strPreparation);
    m_strUnit = m_pLine->m_strUnit;
    // Both strings start out equal; OnUnitEditChange hands them to CompleteComboText as the user
    // types.
    m_strPreviousUnit = m_strUnit;
    DDX_Text(pDX, IDC_LINE_UNIT, m_strUnit);
    m_strName = m_pLine->m_strName;
    if (m_pLine->m_strType == "I") {
        // The base class's OnInitDialog already exchanges data, before the combo is subclassed, so
        // its window may not exist here yet.
        if (m_comboIngredient.GetSafeHwnd())
            m_comboIngredient.SetText(m_strName);
        DDX_Text(pDX, IDC_LINE_INGREDIENT, m_strName);
    } else {
        DDX_Text(pDX, IDC_LINE_RECIPE, m_strName);
    }
}

void CIngredientLineDlg::ShowNameControl()
{
    if (!m_pLine || !GetSafeHwnd())
        return;
    // The two name controls take turns: type "I" shows the ingredient combo, any other type the
    // recipe box.
    const bool recipe = m_pLine->m_strType != "I";
    CWnd* wanted = GetDlgItem(recipe ? IDC_LINE_RECIPE : IDC_LINE_INGREDIENT);
    CWnd* other = GetDlgItem(recipe ? IDC_LINE_INGREDIENT : IDC_LINE_RECIPE);
    if (wanted && !wanted->IsWindowVisible()) {
        other->ShowWindow(SW_HIDE);
        wanted->ShowWindow(SW_SHOW);
    }
}

void CIngredientLineDlg::LoadLine(CIngData* pLine)
{
    // Loading the same line again keeps the old validated type. After a switch between ingredient
    // and recipe, ValidateName can thus still see that the type changed and look the name up
    // again.
    if (pLine != m_pLine && pLine)
        m_strValidatedType = pLine->m_strType;
    m_pLine = pLine;
    ShowNameControl();
    {
        ScopedFlag quiet(m_bLoading);
        UpdateData(FALSE);
    }
    // Cleared after the texts are in place, so it counts edits from here on.
    m_nChanged = 0;
}

void CIngredientLineDlg::MoveToLine(int index)
{
    if (!m_pList || index < 0 || !GetSafeHwnd())
        return;
    CRect item;
    if (m_pList->GetItemRect(index, &item) == LB_ERR)
        return;
    m_pList->ClientToScreen(&item);
    CRect editor;
    GetWindowRect(&editor);
    // The editor starts one scroll bar width to the right of the item's left edge.
    const int left = item.left + ::GetSystemMetrics(SM_CXVSCROLL);
    const int top = item.top;
    CRect pane;
    m_pPane->GetWindowRect(&pane);
    if (!m_bMoving && top + editor.Height() > pane.bottom) {
        // The pane brings the line up and moves the editor with it.
        m_bMoving = true;
        const int before = m_pPane->GetScrollPosition();
        int pixels = top - editor.top;
        // With the editor at 300 and the item at 520, the distance is 220. If the editor is
        // already level with the item or below it, the overhang past the pane's bottom plus one
        // line is used: top 520, height 40, bottom 540 and 15 pixel lines give 35.
        if (pixels <= 0)
            pixels = top + editor.Height() - pane.bottom + m_pPane->GetLineHeight();
        m_pPane->ScrollByPixels(pixels);
        m_bMoving = false;
        // A changed position means the pane scrolled and has placed the editor already. The
        // coordinates read above would be out of date, so they are used only when nothing
        // scrolled.
        if (m_pPane->GetScrollPosition() != before)
            return;
    }
    SetWindowPos(nullptr, left, top, editor.Width(), editor.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void CIngredientLineDlg::FocusLastField()
{
    CWnd* field = m_pFocused ? m_pFocused : &m_editQuantity;
    // On a recipe line the ingredient combo is hidden and cannot take the focus, so the recipe box
    // stands in.
    if (field == &m_comboIngredient && m_pLine && m_pLine->m_strType != "I")
        field = &m_editRecipe;
    if (field->GetSafeHwnd())
        field->SetFocus();
}

// ---- edits --------------------------------------------------------------------------------

void CIngredientLineDlg::OnQuantityChange()
{
    if (m_bLoading || !m_pLine)
        return;
    m_editQuantity.GetWindowText(m_strQuantity);
    double minimum = 0;
    double maximum = 0;
    const bool ok = ParseLineQuantity(m_strQuantity, minimum, maximum);
    // Both ends are stored even when the amount is refused; they are 0 then, which agrees with the
    // emptied box.
    m_pLine->m_dMinQty = minimum;
    m_pLine->m_dMaxQty = maximum;
    if (!ok) {
        ShowMessageById(m_hWnd, nullptr, IDS_QUANTITY_TOO_LARGE, MB_OK);
        // Emptying the box raises another change notification, which the flag makes this handler
        // ignore.
        ScopedFlag quiet(m_bLoading);
        m_strQuantity.Empty();
        m_editQuantity.SetWindowText("");
    }
    m_nChanged = 1;
}

void CIngredientLineDlg::OnUnitEditChange()
{
    if (m_bLoading)
        return;
    {
        ScopedFlag quiet(m_bLoading);
        CheckFieldLength(&m_comboUnit, kUnitMaxChars, "Unit", "30");
    }
    // Runs outside the quiet scope above and changes m_strUnit only; the line gets its unit in
    // ValidateUnit.
    CompleteComboText(&m_comboUnit, m_strUnit, m_strPreviousUnit);
    m_nChanged = 1;
}

void CIngredientLineDlg::OnUnitChosen()
{
    if (m_bLoading)
        return;
    // Reached from both the selection change and the closing of the list. Closing it without a
    // selection gives -1 and leaves the typed text alone.
    const int entry = m_comboUnit.GetCurSel();
    if (entry >= 0) {
        m_comboUnit.GetLBText(entry, m_strUnit);
        m_strPreviousUnit = m_strUnit;
        m_nChanged = 1;
    }
}

void CIngredientLineDlg::OnIngredientEditUpdate()
{
    if (!m_bLoading)
        m_comboIngredient.OnEditUpdate();
}

void CIngredientLineDlg::OnIngredientEditChange()
{
    if (m_bLoading)
        return;
    {
        ScopedFlag quiet(m_bLoading);
        CheckFieldLength(&m_comboIngredient, kNameMaxChars, "Ingredient", "70");
    }
    // Read after the length check, so m_strName matches what the box now shows; the line's own
    // name waits for ValidateName.
    m_comboIngredient.GetWindowText(m_strName);
    m_nChanged = 1;
}

void CIngredientLineDlg::OnIngredientDropDown()
{
    m_comboIngredient.OnDropDown();
}

void CIngredientLineDlg::OnIngredientChosen()
{
    if (m_bLoading)
        return;
    const int entry = m_comboIngredient.GetCurSel();
    if (entry >= 0) {
        m_comboIngredient.GetLBText(entry, m_strName);
        m_nChanged = 1;
    }
}

void CIngredientLineDlg::OnRecipeChange()
{
    if (m_bLoading)
        return;
    {
        ScopedFlag quiet(m_bLoading);
        CheckFieldLength(&m_editRecipe, kNameMaxChars, "Recipe", "70");
    }
    m_editRecipe.GetWindowText(m_strName);
    m_nChanged = 1;
}

void CIngredientLineDlg::OnPreparationChange()
{
    if (m_bLoading || !m_pLine)
        return;
    {
        ScopedFlag quiet(m_bLoading);
        CheckFieldLength(&m_editPreparation, kNameMaxChars, "Preparation", "70");
    }
    // Preparation is free text with nothing to look up, so it goes into the line at once.
    m_editPreparation.GetWindowText(m_pLine->m_strPreparation);
    m_nChanged = 1;
}

void CIngredientLineDlg::OnFieldFocus(UINT nId)
{
    switch (nId) {
    case IDC_LINE_QUANTITY: m_pFocused = &m_editQuantity; break;
    case IDC_LINE_UNIT: m_pFocused = &m_comboUnit; break;
    case IDC_LINE_INGREDIENT: m_pFocused = &m_comboIngredient; break;
    case IDC_LINE_RECIPE: m_pFocused = &m_editRecipe; break;
    default: m_pFocused = &m_editPreparation; break;
    }
}

// ---- commit -------------------------------------------------------------------------------

BOOL CIngredientLineDlg::Commit()
{
    if (!m_pLine)
        return TRUE;
    // The unit comes first, and a refused one stops before the name is looked at. If the name is
    // refused, the line may already have its new unit, but the pane is not refreshed.
    if (!ValidateUnit() || !ValidateName())
        return FALSE;
    m_pPane->RefreshCurrentLine(m_nChanged);
    return TRUE;
}

BOOL CIngredientLineDlg::ValidateUnit()
{
    // A recipe line carries no unit, so any text left from its time as an ingredient is dropped.
    if (m_pLine->m_strType == "R")
        m_strUnit.Empty();
    if (m_strUnit.IsEmpty()) {
        // A line that already has id 1 and an empty unit text is not marked as changed by being
        // committed again.
        if (m_pLine->m_idUnit.GetNumber() != 1 || !m_pLine->m_strUnit.IsEmpty())
            m_nChanged = 1;
        m_pLine->m_idUnit.SetText(kNoUnit);
        m_pLine->m_strUnit.Empty();
        m_pLine->m_nUnitType = 0;
        m_pLine->m_dUnitFactor1 = 1.0;
        m_pLine->m_dUnitFactor2 = 0.0;
        m_pLine->m_nSystem = 0;
        return TRUE;
    }
    // This comparison minds case, so "Cup" against a stored "cup" goes on to the lookup below.
    if (m_strUnit == m_pLine->m_strUnit)
        return TRUE;
    CString matched;
    const CUnitRec* unit = g_pDatabase ? MatchUnit(g_pDatabase->GetUnits(), m_strUnit, matched) : nullptr;
    if (!unit) {
        ShowMessageById(m_hWnd, nullptr, IDS_INVALID_UNIT, MB_OK);
        return FALSE;
    }
    m_strUnit = matched;
    {
        ScopedFlag quiet(m_bLoading);
        m_comboUnit.SetWindowText(m_strUnit);
    }
    CUnitRec stored;
    stored.m_idUnit = unit->m_idUnit;
    // The entry of the unit list serves when the lookup by id finds nothing. A non-null unit means
    // g_pDatabase is set, so the call needs no check of its own.
    if (!g_pDatabase->FindUnit(stored))
        stored = *unit;
    // The line keeps the unit as the cookbook stores it; the box shows the form typed.
    m_pLine->SetUnit(stored);
    m_nChanged = 1;
    return TRUE;
}

BOOL CIngredientLineDlg::ValidateName()
{
    CIngData& line = *m_pLine;
    if (m_strName.IsEmpty()) {
        // Leaving a blank line blank is not an edit; a change is noted only if there was a name or
        // an item id to remove.
        if (!line.m_strName.IsEmpty() || line.m_idItem.GetNumber() != 0)
            m_nChanged = 1;
        line.m_idItem.SetNumber(0);
        line.m_strName.Empty();
        ClearIngredientData(line);
        m_strValidatedType = line.m_strType;
        return TRUE;
    }
    // An unchanged name stands, unless the line changed between ingredient and recipe.
    if (m_strName == line.m_strName && line.m_strType == m_strValidatedType)
        return TRUE;
    if (line.m_strType == "R") {
        CRecipeListItem entry;
        entry.m_strName = m_strName;
        // The recipe is looked up by name, and the id comes from the entry the lookup fills in.
        // The line is written only after that succeeds, so a refusal leaves its old name and id.
        if (!g_pDatabase || !g_pDatabase->GetRecipeListItem(&entry, 0)) {
            ShowMessageById(m_hWnd, nullptr, IDS_LINE_RECIPE_NOT_FOUND, MB_OK);
            m_editRecipe.SetFocus();
            return FALSE;
        }
        line.m_strName = m_strName;
        line.m_idItem = entry.m_id;
        // A recipe has no ingredient record: nothing of another ingredient stays.
        ClearIngredientData(line);
    } else {
        CCustObList candidates;
        // Without a cookbook the list stays empty and the name counts as not found.
        if (g_pDatabase)
            g_pDatabase->SearchIngredients(candidates, m_strName, TRUE, TRUE);
        const CIngItem* match = MatchIngredient(candidates, m_strName);
        // The match belongs to the candidate list, so its name and id are copied before DeleteAll.
        // After that the pointer may be tested for null but not followed.
        if (match) {
            m_strName = match->m_strName;
            line.m_strName = match->m_strName;
            line.m_idItem = match->m_id;
        }
        candidates.DeleteAll();
        if (!match) {
            if (ShowMessageById(m_hWnd, nullptr, IDS_INGREDIENT_ADD_QUESTION, MB_YESNO) != IDYES ||
                !AddIngredient()) {
                m_comboIngredient.SetFocus();
                return FALSE;
            }
        }
        // Needs the id set by the match or by AddIngredient, so it comes after both.
        ReloadIngredientData();
    }
    m_strValidatedType = line.m_strType;
    m_nChanged = 1;
    return TRUE;
}

void CIngredientLineDlg::ReloadIngredientData()
{
    if (!g_pDatabase || m_pLine->m_strType != "I")
        return;
    CIngRec ingredient;
    // The id is the search key; the record is filled from it.
    ingredient.m_idIngredient = m_pLine->m_idItem;
    if (!g_pDatabase->GetIngredient(ingredient))
        return;
    m_pLine->m_strPlural = ingredient.m_strPlural;
    m_pLine->m_nSeasoning = ingredient.m_nSeasoning;
    m_pLine->m_dPieceWeight = ingredient.m_dPieceWeight;
    m_pLine->m_dLiquidWeight = ingredient.m_dLiquidWeight;
    m_pLine->m_dDryWeight = ingredient.m_dDryWeight;
    m_pLine->m_idGrouping = ingredient.m_idGrouping;
}

BOOL CIngredientLineDlg::AddIngredient()
{
    // A separate record goes to the adder, so a failed or cancelled addition leaves the line
    // untouched.
    CIngData added;
    added.m_strName = m_strName;
    added.m_idItem.SetNumber(0);
    if (!g_pfnAddIngredient(this, added) || added.m_idItem.GetNumber() == 0)
        return FALSE;
    m_pLine->m_idItem = added.m_idItem;
    m_pLine->m_strName = added.m_strName;
    // The name is taken back from the adder, which receives the record by reference and may have
    // changed it.
    m_strName = added.m_strName;
    return TRUE;
}

// ---- commands -----------------------------------------------------------------------------

void CIngredientLineDlg::GoToLine(int index)
{
    // Expects the old line to be committed, because LoadLine replaces the waiting unit and name.
    // The line is brought into view before the editor is placed, as MoveToLine works from the
    // item's position on the screen.
    m_pPane->SelectLine(index);
    m_pPane->EnsureVisible(m_pPane->FindField(m_pList->m_hWnd), FALSE);
    MoveToLine(index);
    CIngData* line = m_pPane->SetCurrentLineByIndex(index);
    LoadLine(line);
    m_editQuantity.SetFocus();
}

BOOL CIngredientLineDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    switch (id) {
    case IDC_PANEL_OPTIONAL:
    case IDC_PANEL_PREP_FIRST:
        // Alt+O and Alt+D: the panel toggles its box.
        if (CIngredientSidePanel* panel = m_pPane->GetSidePanel())
            panel->SendMessage(WM_COMMAND, MAKEWPARAM(id, 1), 0);
        return TRUE;
    case ID_NEXT_FIELD:
        // A refused unit or name keeps the focus from moving on to the next control.
        if (Commit())
            NextDlgCtrl();
        return TRUE;
    case ID_PREV_FIELD:
        if (Commit())
            PrevDlgCtrl();
        return TRUE;
    case ID_LINE_DOWN:
        if (Commit()) {
            const int index = m_pPane->GetCurrentIndex();
            // On the last of 5 lines the index is 4, so a blank sixth line is added and then
            // opened at index 5.
            if (index + 1 >= m_pList->GetCount())
                m_pPane->AppendBlankLine();
            GoToLine(index + 1);
        }
        return TRUE;
    case ID_LINE_UP:
        // On the first line the edits are still committed, though there is nowhere to go.
        if (Commit() && m_pPane->GetCurrentIndex() > 0)
            GoToLine(m_pPane->GetCurrentIndex() - 1);
        return TRUE;
    case IDM_EDIT_COPY:
    case IDM_EDIT_CUT:
    case IDM_EDIT_PASTE:
        return TRUE;  // nothing while the editor is in front
    case IDOK:
        // Enter thus commits the line and opens the next one instead of closing the editor.
        SendMessage(WM_COMMAND, ID_LINE_DOWN, 0);
        return TRUE;
    case IDCANCEL:
    case IDC_LINE_CLOSE:
        // The pane destroys this editor: not while its command is running.
        m_pPane->PostMessage(WM_COMMAND, IDC_LINE_CLOSE, 0);
        return TRUE;
    default:
        break;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CIngredientLineDlg::PreTranslateMessage(MSG* pMsg)
{
    // A dropped list keeps its arrow keys.
    const bool arrow = pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN);
    // The handle checks are needed because messages can arrive before the combos are subclassed.
    const bool dropped = (m_comboUnit.GetSafeHwnd() && m_comboUnit.GetDroppedState()) ||
                         (m_comboIngredient.GetSafeHwnd() && m_comboIngredient.GetDroppedState());
    // Accelerators are tried before the dialog's own key handling, and here they would turn an
    // arrow into a command while a list is open.
    if (m_hAccel && m_hWnd && !(arrow && dropped) && ::TranslateAcceleratorA(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CIngredientLineDlg::OnOK()
{
    // The base class is not called: its OnOK ends a dialog that was run modally, and this one was
    // made with Create.
    SendMessage(WM_COMMAND, ID_LINE_DOWN, 0);
}

void CIngredientLineDlg::OnCancel()
{
    // Posted, so the pane acts on it after this handler has returned and the editor can be
    // destroyed.
    m_pPane->PostMessage(WM_COMMAND, IDC_LINE_CLOSE, 0);
}
