/*
 * Runs the shopping form on top of the global shopping manager, which holds the items, the options
 * and the list files. RefillLines is the centre: the manager formats its content into lines,
 * m_lines keeps them as entries, and each list box row stands for the entry at the same position.
 * A selected row therefore leads through its entry's kind code and number back to the manager's
 * item. The edit handlers change the manager, have it save, and then refill the lines. The sort
 * mode and store are globals shared with printing. OnInitialUpdate has to build the controls
 * before the rest can work, and OnDestroy reads the check boxes one last time before the windows
 * go.
 */
#include "ShopForm.h"

#include <cstdio>

#include "AppGlobals.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "FaceNames.h"
#include "ListItem.h"
#include "Messages.h"
#include "Navigator.h"
#include "PrintSetup.h"
#include "ShopColours.h"
#include "ShopFormRules.h"
#include "ShopItemDlgs.h"
#include "ShopListCombo.h"
#include "ShopMgr.h"
#include "ShoppingPrint.h"
#include "StoreDlgs.h"
#include "ToolForm.h"
#include "WindowLayout.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CShopForm, CFormView)

BEGIN_MESSAGE_MAP(CShopForm, CFormView)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_SHOP_BACK, OnBack)
    ON_BN_CLICKED(IDC_SHOP_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_SHOP_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_SHOP_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_SHOP_PANTRY, OnPantry)
    ON_BN_CLICKED(IDC_SHOP_FREQUENT, OnFrequent)
    ON_BN_CLICKED(IDC_SHOP_DETAILED, OnIncludeOption)
    ON_BN_CLICKED(IDC_SHOP_RECIPE_NAMES, OnIncludeOption)
    ON_BN_CLICKED(IDC_SHOP_UNASSIGNED, OnIncludeOption)
    ON_BN_CLICKED(IDC_SHOP_REMOVE_PANTRY, OnRemovePantry)
    ON_BN_CLICKED(IDC_SHOP_ADD_FREQUENT, OnAddFrequent)
    ON_CBN_CLOSEUP(IDC_SHOP_SORT, OnSortChoice)
    ON_CBN_EDITCHANGE(IDC_SHOP_LIST_NAME, OnNameTyped)
    ON_CBN_CLOSEUP(IDC_SHOP_LIST_NAME, OnNameChosen)
    ON_BN_CLICKED(IDC_SHOP_SAVE, OnSave)
    ON_LBN_SELCHANGE(IDC_SHOP_LINES, OnLineChange)
    ON_LBN_DBLCLK(IDC_SHOP_LINES, OnLineDoubleClick)
    ON_BN_CLICKED(IDC_SHOP_STORES, OnStoreSections)
    ON_COMMAND(ID_ADD_TO_FREQUENT, OnAddToFrequent)
    ON_COMMAND(ID_ADD_TO_PANTRY, OnAddToPantry)
    ON_COMMAND(ID_PRINT_CURRENT, OnPrint)
    ON_COMMAND(ID_FORM_HELP, OnHelp)
END_MESSAGE_MAP()

namespace {

constexpr uint32_t kHelpShoppingForm = 2009;
constexpr int kBoldWeight = 700;
constexpr int kTemplateFontHeight = 13;

// Remembered for the run: the code the Edit and Delete buttons were last set from.
int16_t s_nLastButtonCode = 0;

// The controls that take the scaled bold font in SetUpButtons; an id without a control in the
// template is passed over there.
const UINT kFontControls[] = {IDC_SHOP_DETAILED,   IDC_SHOP_RECIPE_NAMES, IDC_SHOP_UNASSIGNED,    IDC_SHOP_LIST_NAME,
                              IDC_SHOP_ADD_FREQUENT, IDC_SHOP_REMOVE_PANTRY, IDC_SHOP_SORT_LABEL, IDC_SHOP_TITLE_LABEL,
                              IDC_SHOP_LEGEND,     IDC_SHOP_INCLUDE_GROUP, IDC_SHOP_SORT};

}  // namespace

// The ids handed to the two drag buttons are the commands that the message map routes to
// OnAddToFrequent and OnAddToPantry.
CShopForm::CShopForm()
    : CFormView(IDD_SHOP_FORM),
      m_colours(kShopColourIds, kShopColourEntries),
      m_btnFrequent(ID_ADD_TO_FREQUENT),
      m_btnPantry(ID_ADD_TO_PANTRY)
{
    m_helpTopic.Keep(kHelpShoppingForm);
}

CShopForm::~CShopForm() = default;

// The order matters: the list box is attached before it is filled, the list is opened before its
// lines are asked for, and SetUpButtons attaches the combos and check boxes before FillSortCombo,
// which returns at once without its combo and also switches the check boxes.
void CShopForm::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    m_hAccel = ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_SHOP_ACCEL));
    float scale = CNavigator::ScaleFormFont(this);
    // A scale of zero or less would give a font height of 0, so the unscaled size is used instead.
    if (scale <= 0)
        scale = 1.0f;
    // Adding 0.5 before the cast rounds to the nearest whole height: a scale of 1.2 gives 15.6 +
    // 0.5 = 16.1, hence 16, where the bare cast would give 15.
    CreateFaceFont(m_font, g_nSansFaceId, static_cast<int>(kTemplateFontHeight * scale + 0.5f), kBoldWeight);
    // An empty scroll range, so the form view shows no scroll bars.
    SetScrollSizes(MM_TEXT, CSize(0, 0));
    {
        CWaitCursor wait;
        // The lines: the display font in the list colours; a drag asks this form.
        m_pLines = std::make_unique<CObjectListBox>(this);
        m_pLines->SubclassDlgItem(IDC_SHOP_LINES, this);
        m_pLines->UseDisplayFont();
        m_pLines->Face().Description().textColour = m_colours[kShopListTextColour];
        m_pLines->SetColors(m_colours[kShopListColour], m_colours[kShopSelectionColour]);
        // Without a manager the name stays empty and the form comes up with no lines.
        m_strListName = g_pShopMgr ? g_pShopMgr->ReadListFileName() : CString();
        if (g_pShopMgr)
            g_pShopMgr->OpenList(m_strListName);
        RefillLines();
        SetUpButtons();
        FillSortCombo();
    }
    // Forced, because s_nLastButtonCode outlives the form: a new form whose selected code equals
    // the last one of the form before would otherwise keep its buttons as the template has them.
    SetLineButtons(TRUE);
    if (g_pNavigator)
        g_pNavigator->SetCurrentForm(this);
}

// Ties the control members to the template's controls, then loads them from the manager's options
// and the list name. Nothing is written back here.
void CShopForm::SetUpButtons()
{
    SetupBitmapButton(this, m_btnDelete, IDC_SHOP_DELETE, "DLITMUP", "DLITMDN", "DLITMUP", "DLITMGR");
    SetupBitmapButton(this, m_btnEdit, IDC_SHOP_EDIT, "EDITMUP", "EDITMDN", "EDITMUP", "EDITMGR");
    SetupBitmapButton(this, m_btnSave, IDC_SHOP_SAVE, "SAVEUP", "SAVEDN", "SAVEUP", "SAVEGR");
    SetupBitmapButton(this, m_btnClear, IDC_SHOP_CLEAR, "CLRUP", "CLRDN", "CLRUP", "CLRGR");
    SetupBitmapButton(this, m_btnBack, IDC_SHOP_BACK, "BACKUP", "BACKDN", "BACKUP", "BACKGR");
    SetupBitmapButton(this, m_btnPantry, IDC_SHOP_PANTRY, "PANTUP", "PANTDN", "PANTUP", "PANTGR");
    SetupBitmapButton(this, m_btnFrequent, IDC_SHOP_FREQUENT, "FREQUP", "FREQDN", "FREQUP", "FREQGR");
    SetupBitmapButton(this, m_btnStores, IDC_SHOP_STORES, "STORUP", "STORDN", "STORUP", "STORGR");
    m_checkDetailed.SubclassDlgItem(IDC_SHOP_DETAILED, this);
    m_checkRecipeNames.SubclassDlgItem(IDC_SHOP_RECIPE_NAMES, this);
    m_checkUnassigned.SubclassDlgItem(IDC_SHOP_UNASSIGNED, this);
    m_comboName.SubclassDlgItem(IDC_SHOP_LIST_NAME, this);
    m_comboSort.SubclassDlgItem(IDC_SHOP_SORT, this);
    if (g_pShopMgr) {
        m_checkDetailed.SetCheck(g_pShopMgr->GetDisplayMode() ? BST_CHECKED : BST_UNCHECKED);
        m_checkRecipeNames.SetCheck(g_pShopMgr->m_nRecipeNames ? BST_CHECKED : BST_UNCHECKED);
        m_checkUnassigned.SetCheck(g_pShopMgr->m_nUnassignedSections ? BST_CHECKED : BST_UNCHECKED);
        // This box and the next have no member of their own, so they are set by id here and read
        // by id in their handlers.
        CheckDlgButton(IDC_SHOP_REMOVE_PANTRY, g_pShopMgr->m_nRemovePantry ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_SHOP_ADD_FREQUENT, g_pShopMgr->m_nAddFrequent ? BST_CHECKED : BST_UNCHECKED);
    }
    FillShopListCombo(m_comboName, m_strListName);
    // A list name that is not among the combo's entries leaves nothing selected; its text is then
    // put into the edit field directly, so that the open list's name still shows.
    if (m_comboName.GetCurSel() < 0)
        m_comboName.SetWindowText(m_strListName);
    m_strPrevName = m_strListName;
    if (m_font.GetSafeHandle())
        for (UINT id : kFontControls)
            if (CWnd* control = GetDlgItem(id))
                control->SetFont(&m_font);
}

// ---- lines ------------------------------------------------------------------------------

void CShopForm::RefillLines()
{
    // ApplyFont and OnUpdate can be called from outside while no list box exists, that is before
    // OnInitialUpdate or after OnDestroy.
    if (!m_pLines || !m_pLines->GetSafeHwnd())
        return;
    // ResetContent drops the selection, so it is saved first and put back once the new rows are
    // in.
    m_pLines->SaveSelection();
    m_pLines->SetRedraw(FALSE);
    // The rows carry plain pointers to the entries of m_lines, so the box is emptied before Fill
    // replaces those entries.
    m_pLines->ResetContent();
    ShopLines lines;
    // With no manager the lines stay empty, and so does the box.
    if (g_pShopMgr)
        g_pShopMgr->FormatLines(lines, g_nShopSortMode, g_lShopSortStore);
    m_lines.Fill(lines);
    for (POSITION pos = m_lines.GetHeadPosition(); pos;) {
        auto* entry = static_cast<CListEntry*>(m_lines.GetNext(pos));
        // Rows must be added in the order of m_lines, since SelectedCode, GetSelectedIngredient,
        // OnDelete and CanStartDrag use a row's index as its position in m_lines. A sorting list
        // box would make them act on the wrong entry.
        int row = m_pLines->AddString(entry->m_strText);
        m_pLines->SetItemData(row, reinterpret_cast<DWORD_PTR>(entry));
    }
    m_pLines->RestoreSelection();
    m_pLines->SetRedraw(TRUE);
    // Switching redraw on again does not repaint what was changed meanwhile, hence the Invalidate.
    m_pLines->Invalidate();
}

// Gives the kind code of the selected line, or 0 when there is no list box or no entry for the
// selection.
int16_t CShopForm::SelectedCode() const
{
    if (!m_pLines || !m_pLines->GetSafeHwnd())
        return 0;
    const CListEntry* entry = m_lines.EntryAt(m_pLines->GetCurSel());
    return entry ? entry->m_nKind : 0;
}

// Enables Delete and Edit by the kind of the selected line. With always FALSE nothing is done
// while the code stays the same, as when the selection moves from one detail line to the next;
// callers that rebuilt the lines or the form pass TRUE.
void CShopForm::SetLineButtons(BOOL always)
{
    const int16_t code = SelectedCode();
    if (!always && code == s_nLastButtonCode)
        return;
    s_nLastButtonCode = code;
    const LineButtons b = ButtonsForLineCode(code);
    if (CWnd* w = GetDlgItem(IDC_SHOP_DELETE))
        w->EnableWindow(b.remove);
    if (CWnd* w = GetDlgItem(IDC_SHOP_EDIT))
        w->EnableWindow(b.edit);
}

void CShopForm::OnLineChange()
{
    SetLineButtons(FALSE);
}

void CShopForm::OnLineDoubleClick()
{
    // Tested here because OnEdit on a summary line would bring up the combined-item message, which
    // a double click does not do.
    if (SelectedCode() == kShopCodeDetail)
        OnEdit();
}

CShoppingListItem* CShopForm::GetSelectedIngredient(BOOL quiet) const
{
    if (!g_pShopMgr || !m_pLines || !m_pLines->GetSafeHwnd())
        return nullptr;
    const CListEntry* entry = m_lines.EntryAt(m_pLines->GetCurSel());
    if (!entry)
        return nullptr;
    // The entry holds the item's number, not a pointer, and the item is looked up anew on each
    // call. The result is the manager's own object, so changes made through it change the list.
    if (entry->m_nKind == kShopCodeDetail)
        return g_pShopMgr->FindItem(static_cast<uint32_t>(entry->m_lValue));
    if (entry->m_nKind == kShopCodeSummary) {
        if (quiet)
            return g_pShopMgr->FindItem(static_cast<uint32_t>(entry->m_lValue));
        // After the message the code falls through to the null result, so callers need no case of
        // their own for a combined line.
        ShowMessageById(m_hWnd, nullptr, IDS_SHOP_COMBINED_ITEM, MB_OK | MB_ICONINFORMATION);
    }
    return nullptr;
}

// Judges the line under the mouse, not the selected one. Detail and summary lines can be dragged,
// the two kinds for which GetSelectedIngredient can find an item when quiet.
BOOL CShopForm::CanStartDrag()
{
    if (!m_pLines || !m_pLines->GetSafeHwnd())
        return FALSE;
    POINT p;
    ::GetCursorPos(&p);
    ::ScreenToClient(m_pLines->m_hWnd, &p);
    // The message wants client coordinates, hence the conversion above. Its answer has the nearest
    // line's index in the low word and a flag for a point outside in the high word.
    LRESULT hit = ::SendMessageA(m_pLines->m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(p.x, p.y));
    if (HIWORD(hit))
        return FALSE;  // outside every line
    const CListEntry* entry = m_lines.EntryAt(LOWORD(hit));
    return entry && (entry->m_nKind == kShopCodeDetail || entry->m_nKind == kShopCodeSummary);
}

void CShopForm::ApplyFont()
{
    if (!m_pLines || !m_pLines->GetSafeHwnd())
        return;
    m_pLines->UseDisplayFont();
    RefillLines();
}

// The hints are bits and can be joined: 3 refills both the lines and the sort combo. The base
// class is not called, so a hint of 0, as the framework sends at the first update, does nothing.
void CShopForm::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    if (lHint & kHintLines)
        RefillLines();
    if (lHint & kHintStores)
        FillSortCombo();
}

// ---- sort -------------------------------------------------------------------------------

void CShopForm::FillSortCombo()
{
    if (!m_comboSort.GetSafeHwnd())
        return;
    m_comboSort.SetExtendedUI(TRUE);
    m_comboSort.ResetContent();
    // The row numbers carry meaning: 0, 1 and 2 are the fixed sorts and the stores follow from 3
    // on, in the order of storeIds. The second store is row 4 and storeIds[1]. EntryForSort and
    // SortForEntry translate between rows and sorts, so a row added, moved or sorted here has to
    // be matched there.
    m_comboSort.AddString(LoadStringById(IDS_SORT_ALL_SECTIONS));
    m_comboSort.AddString(LoadStringById(IDS_SORT_INGREDIENT));
    m_comboSort.AddString(LoadStringById(IDS_SORT_RECIPE));
    std::vector<int32_t> storeIds;
    if (g_pDatabase) {
        const CString prefix = LoadStringById(IDS_SORT_STORE_PREFIX);
        CCustObList& stores = g_pDatabase->LoadStores();
        for (POSITION pos = stores.GetHeadPosition(); pos;) {
            const auto* store = dynamic_cast<const CListItem*>(stores.GetNext(pos));
            // A skipped object gets neither a row nor an id, which keeps the store rows and
            // storeIds in step.
            if (!store)
                continue;
            int row = m_comboSort.AddString(prefix + store->m_strName);
            const auto id = static_cast<int32_t>(store->m_id.GetNumber());
            m_comboSort.SetItemData(row, static_cast<DWORD_PTR>(id));
            storeIds.push_back(id);
        }
    }
    // Selects the row of the sort now in force, so that refilling after a change of stores does
    // not lose the user's choice.
    m_comboSort.SetCurSel(EntryForSort({g_nShopSortMode, g_lShopSortStore}, storeIds));
    // Called although nothing new was chosen, because it also enables or disables the check boxes
    // to suit the sort.
    ApplySortChoice();
}

void CShopForm::ApplySortChoice()
{
    const int entry = m_comboSort.GetCurSel();
    if (entry < 0)
        return;  // a store no longer there: the lines stay as they were
    const ShopSort before{g_nShopSortMode, g_lShopSortStore};
    // The item data is the store's id; it was set for the store rows, not for the three fixed
    // ones.
    const ShopSort chosen =
        SortForEntry(entry, static_cast<int32_t>(m_comboSort.GetItemData(entry)), before);
    g_nShopSortMode = chosen.mode;
    g_lShopSortStore = chosen.store;
    m_checkUnassigned.EnableWindow(UnassignedAllowed(chosen.mode));
    if (DetailAllowed(chosen.mode)) {
        m_checkDetailed.EnableWindow(TRUE);
    } else {
        // In a sort without details the option is switched off in the manager as well as on
        // screen. This has to come before the refill below, which formats the lines by the
        // manager's setting.
        if (g_pShopMgr)
            g_pShopMgr->SetDisplayMode(0);
        m_checkDetailed.SetCheck(BST_UNCHECKED);
        m_checkDetailed.EnableWindow(FALSE);
    }
    // An unchanged sort leaves the lines alone, so opening and closing the combo without a new
    // choice costs no refill.
    if (chosen.mode != before.mode || chosen.store != before.store)
        RefillLines();
}

void CShopForm::OnSortChoice()
{
    ApplySortChoice();
}

// ---- options ----------------------------------------------------------------------------

void CShopForm::OnIncludeOption()
{
    // One handler serves all three Include boxes: whichever was clicked, the state of all three is
    // taken over.
    if (!g_pShopMgr)
        return;
    g_pShopMgr->m_nRecipeNames = m_checkRecipeNames.GetCheck() == BST_CHECKED;
    g_pShopMgr->SetDisplayMode(m_checkDetailed.GetCheck() == BST_CHECKED);
    g_pShopMgr->m_nUnassignedSections = m_checkUnassigned.GetCheck() == BST_CHECKED;
    // The options are partly plain members set from here, so the list is marked as changed by hand
    // before it is saved.
    g_pShopMgr->SetModified(TRUE);
    g_pShopMgr->SaveList();
    RefillLines();
}

void CShopForm::OnRemovePantry()
{
    if (!g_pShopMgr)
        return;
    g_pShopMgr->m_nRemovePantry = IsDlgButtonChecked(IDC_SHOP_REMOVE_PANTRY) == BST_CHECKED;
    g_pShopMgr->SetModified(TRUE);
    // The manager applies this option while it formats, so the lines have to be built again to
    // show it.
    RefillLines();
}

void CShopForm::OnAddFrequent()
{
    if (!g_pShopMgr)
        return;
    g_pShopMgr->m_nAddFrequent = IsDlgButtonChecked(IDC_SHOP_ADD_FREQUENT) == BST_CHECKED;
    g_pShopMgr->SetModified(TRUE);
    RefillLines();
}

// ---- the list's name ---------------------------------------------------------------------

void CShopForm::OnNameTyped()
{
    // Completes the typed text from the combo's entries; m_strPrevName holds the text of the
    // previous call for comparison.
    CompleteComboText(&m_comboName, m_strListName, m_strPrevName);
    if (m_strListName.GetLength() > kMaxListName) {
        ShowMessageById(m_hWnd, nullptr, IDS_SHOP_NAME_TOO_LONG, MB_OK | MB_ICONEXCLAMATION);
        // The length is checked after the completion, which can itself lengthen the text.
        // m_strPrevName gets the cut text too, so that the next keystroke is compared with what
        // the field really shows, and the caret goes back to the end, which SetWindowText does not
        // keep.
        m_strListName = m_strListName.Left(kMaxListName);
        m_strPrevName = m_strListName;
        m_comboName.SetWindowText(m_strListName);
        m_comboName.SetEditSel(kMaxListName, kMaxListName);
    }
}

void CShopForm::OnNameChosen()
{
    const int at = m_comboName.GetCurSel();
    if (at < 0)
        return;
    CString name;
    // Read from the entry and not from the edit field, which need not show the new choice yet when
    // the drop-down closes.
    m_comboName.GetLBText(at, name);
    SwitchList(name);
}

void CShopForm::SwitchList(const CString& name)
{
    if (!g_pShopMgr)
        return;
    const CString previous = g_pShopMgr->GetListName();
    // All three conditions are needed to call it a refused file: the open failed, the manager
    // already carries the new name, and there is a different list to go back to. Going from "home"
    // to an unreadable "party", the manager says "party" while previous is "home", so "home" is
    // opened again. In the other cases the manager's own name is taken as the truth.
    if (!g_pShopMgr->OpenList(name) && g_pShopMgr->GetListName() == name && name != previous) {
        // The chosen file could not be read (the user has been told): the
        // list shown before comes back and the file is left as it is.
        g_pShopMgr->OpenList(previous);
        m_strListName = previous;
        // The combo still shows the refused name, so it is filled anew with the earlier one
        // selected, or its text set by hand if it has no entry.
        FillShopListCombo(m_comboName, m_strListName);
        if (m_comboName.GetCurSel() < 0)
            m_comboName.SetWindowText(m_strListName);
    } else {
        m_strListName = g_pShopMgr->GetListName();
    }
    m_strPrevName = m_strListName;
    RefillLines();
    // The rows now belong to another list, so the buttons are set whatever the last code was.
    SetLineButtons(TRUE);
}

// Saves the open list under the name in the combo. An empty name or one with a bad character is
// turned down with a message before the combo or the manager is changed.
void CShopForm::OnSave()
{
    m_comboName.GetWindowText(m_strListName);
    if (m_strListName.IsEmpty()) {
        ShowMessageById(m_hWnd, nullptr, IDS_SHOP_NAME_NEEDED, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!g_pShopMgr)
        return;
    const int known = FindListName(ComboEntries(m_comboName), m_strListName);
    if (CheckListName(m_strListName) == ListNameProblem::badCharacter) {
        ShowMessageById(m_hWnd, nullptr, IDS_ILLEGAL_FILENAME, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A name not yet among the entries is added, so that it can be chosen later without refilling
    // the combo.
    if (known < 0) {
        int row = m_comboName.AddString(m_strListName);
        m_comboName.SetCurSel(row);
    }
    // Nothing is saved when the manager refuses the name. Otherwise the list is marked as changed
    // first, since a new name alone alters no item.
    if (g_pShopMgr->SetListName(m_strListName)) {
        g_pShopMgr->SetModified(TRUE);
        g_pShopMgr->SaveList();
    }
}

// ---- edits ------------------------------------------------------------------------------

void CShopForm::OnClear()
{
    if (!g_pShopMgr)
        return;
    CClearShopListDlg dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    // The list is emptied and saved in either case; removing the file is a further step, so that
    // leaving it keeps an empty list on disk.
    g_pShopMgr->ClearAll();
    g_pShopMgr->SaveList();
    RefillLines();
    if (dlg.m_bRemoveFile) {
        // Exactly the named list: "shop" never takes "shopping" with it.
        const CString name = g_pShopMgr->GetListName();
        const int at = FindListName(ComboEntries(m_comboName), name);
        if (at >= 0)
            m_comboName.DeleteString(at);
        // With an empty name the path would be the bare extension, so nothing is deleted then.
        if (!name.IsEmpty())
            ::DeleteFileA(name + CShopMgr::kListExtension);
        m_strListName.Empty();
        m_strPrevName.Empty();
        m_comboName.SetCurSel(-1);
        m_comboName.SetWindowText("");
        // Takes the name from the manager too, which would otherwise still point to the deleted
        // file.
        g_pShopMgr->SetListName("");
    }
    SetLineButtons(TRUE);
    // Frequent items come from a list of their own and are mixed in by this option, so they stay
    // visible after clearing; the message tells the user why.
    if (g_pShopMgr->m_nAddFrequent)
        ShowMessageById(m_hWnd, nullptr, IDS_FREQUENT_STILL_SHOWN, MB_OK | MB_ICONINFORMATION);
}

// Deletes what the selected line stands for: a recipe line takes all of that recipe out, a detail
// line one item. Other lines, summaries included, are ignored without a message.
void CShopForm::OnDelete()
{
    if (!g_pShopMgr || !m_pLines)
        return;
    const CListEntry* entry = m_lines.EntryAt(m_pLines->GetCurSel());
    if (!entry)
        return;
    if (entry->m_nKind == kShopCodeRecipe) {
        if (ShowMessageById(m_hWnd, nullptr, IDS_SHOP_DELETE_RECIPE, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        // The recipe is found by the line's text, so the text of a recipe line has to stay the
        // name the manager knows it by.
        g_pShopMgr->RemoveRecipe(entry->m_strText);
    } else if (entry->m_nKind == kShopCodeDetail) {
        if (ShowMessageById(m_hWnd, nullptr, IDS_SHOP_DELETE_ITEM, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        CShoppingListItem* item = GetSelectedIngredient(FALSE);
        if (!item)
            return;
        g_pShopMgr->RemoveItem(item->GetId());
    } else {
        return;
    }
    g_pShopMgr->SaveList();
    RefillLines();
    SetLineButtons(TRUE);
}

// The dialog gets the manager's own item and writes into it on OK, so what is left to do is to
// mark, save and show. Cancel leaves the item as it was.
void CShopForm::OnEdit()
{
    CShoppingListItem* item = GetSelectedIngredient(FALSE);
    if (!item || !g_pShopMgr)
        return;
    CShopItemDlg dlg(*item, this);
    if (dlg.DoModal() != IDOK)
        return;
    g_pShopMgr->SetModified(TRUE);
    g_pShopMgr->SaveList();
    RefillLines();
}

void CShopForm::AddToStandingList(bool pantry)
{
    // Quiet, so a summary line counts too and its combined item is the one added.
    CShoppingListItem* item = GetSelectedIngredient(TRUE);
    if (!item || !g_pShopMgr)
        return;
    CShoppingList& list = pantry ? g_pShopMgr->GetPantryList() : g_pShopMgr->GetFrequentList();
    int answer;
    if (list.FindByName(item->Name()))
        answer = ShowMessageById(m_hWnd, nullptr, pantry ? IDS_PANTRY_AGAIN : IDS_FREQUENT_AGAIN,
                                 MB_YESNO | MB_ICONQUESTION);
    else
        answer = ShowMessageById(m_hWnd, nullptr, pantry ? IDS_PANTRY_ADD : IDS_FREQUENT_ADD,
                                 MB_OKCANCEL | MB_ICONINFORMATION);
    // The two questions have different buttons, Yes and No for an item already in the list, OK and
    // Cancel for a new one, so either kind of consent is accepted.
    if (answer != IDYES && answer != IDOK)
        return;
    if (pantry)
        g_pShopMgr->AddPantryItem(*item);
    else
        g_pShopMgr->AddFrequentItem(*item);
    // The standing lists are files of their own: kept at once.
    g_pShopMgr->SaveItemLists();
    // The standing lists affect the shown lines through these two options; with the option off
    // there is nothing to redraw.
    if (pantry ? g_pShopMgr->m_nRemovePantry : g_pShopMgr->m_nAddFrequent)
        RefillLines();
}

void CShopForm::OnAddToFrequent()
{
    AddToStandingList(false);
}

void CShopForm::OnAddToPantry()
{
    AddToStandingList(true);
}

void CShopForm::OnPantry()
{
    if (!g_pShopMgr)
        return;
    CShopItemListDlg dlg(FALSE, this);
    const INT_PTR result = dlg.DoModal();
    if (result == IDOK)
        g_pShopMgr->SaveItemLists();
    // Items added to the shopping list from the dialog go in at once, so they count even when it
    // is cancelled: Add followed by Cancel saves the shopping list and refills the lines, while
    // the pantry stays as it was.
    if ((result == IDOK && g_pShopMgr->m_nRemovePantry) || dlg.m_bAddedToShop) {
        if (dlg.m_bAddedToShop)
            g_pShopMgr->SaveList();
        RefillLines();
    }
}

void CShopForm::OnFrequent()
{
    if (!g_pShopMgr)
        return;
    CShopItemListDlg dlg(TRUE, this);
    // The dialog hides its Add to Shop button for the frequent list, so Cancel leaves nothing to
    // save, unlike in OnPantry.
    if (dlg.DoModal() != IDOK)
        return;
    g_pShopMgr->SaveItemLists();
    if (g_pShopMgr->m_nAddFrequent)
        RefillLines();
}

void CShopForm::OnStoreSections()
{
    CAssignStoreSectionsDlg dlg(this);
    dlg.DoModal();
    // Stores changed through Edit Stores are in the cookbook already, even
    // when the sections were cancelled.
    LPARAM hint = 0;
    if (dlg.m_bStoresChanged)
        hint |= kHintStores;
    if (dlg.m_bSectionsChanged)
        hint |= kHintLines;
    if (hint)
        OnUpdate(nullptr, hint, nullptr);
}

void CShopForm::OnPrint()
{
    if (!g_pShopMgr || PreparePrinter() != 1)
        return;
    // Prints with the same sort and store as the lines on screen.
    PrintShoppingList(*g_pShopMgr, g_nShopSortMode, g_lShopSortStore);
}

void CShopForm::OnBack()
{
    if (g_pNavigator)
        g_pNavigator->Navigate(NAV_BACK);
}

void CShopForm::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}

// ---- window -----------------------------------------------------------------------------

BOOL CShopForm::PreTranslateMessage(MSG* pMsg)
{
    // The form's accelerators go first, because the base class treats keys as dialog input and
    // could use them up. The handle is null until OnInitialUpdate has loaded the table.
    if (m_hAccel && m_hWnd && ::TranslateAcceleratorA(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    return CFormView::PreTranslateMessage(pMsg);
}

BOOL CShopForm::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Tool commands are offered to the tool form's handler first; what it does not take reaches
    // this form's message map through the base class.
    if (CToolForm::ForwardToolCommand(wParam, lParam))
        return TRUE;
    return CFormView::OnCommand(wParam, lParam);
}

HBRUSH CShopForm::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // A null brush means the shared colours do not cover this control type, so the default
    // applies.
    if (HBRUSH brush = ShopCtlColor(m_colours, pDC, nCtlColor))
        return brush;
    return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CShopForm::OnDestroy()
{
    if (g_pShopMgr && m_checkDetailed.GetSafeHwnd()) {
        // A disabled box was cleared by the sort and not by the user, so its state is not taken
        // over.
        if (m_checkDetailed.IsWindowEnabled())
            g_pShopMgr->SetDisplayMode(m_checkDetailed.GetCheck() == BST_CHECKED);
        g_pShopMgr->m_nRecipeNames = m_checkRecipeNames.GetCheck() == BST_CHECKED;
    }
    CFormView::OnDestroy();
    // Must follow the reading of the check boxes above. From here on the null tests on m_pLines
    // make the line methods return early.
    m_pLines.reset();
    m_colours.DeleteBrushes();
    m_font.DeleteObject();
    m_helpTopic.Restore();
}

// ---- Clear Shopping List ------------------------------------------------------------------

CClearShopListDlg::CClearShopListDlg(CWnd* pParent) : CDialog(IDD_CLEAR_SHOP_LIST, pParent) {}

// Leaving the file is the choice set at the start, so removing it takes a deliberate click.
BOOL CClearShopListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterOverParent(m_pParentWnd, this);
    CheckRadioButton(IDC_CLEAR_LEAVE_FILE, IDC_CLEAR_REMOVE_FILE, IDC_CLEAR_LEAVE_FILE);
    m_bRemoveFile = FALSE;
    return TRUE;
}

// The choice is copied into the member while the radio buttons still exist; OnClear reads it after
// the dialog's window has gone.
void CClearShopListDlg::OnOK()
{
    m_bRemoveFile = IsDlgButtonChecked(IDC_CLEAR_REMOVE_FILE) == BST_CHECKED;
    EndDialog(IDOK);
}
