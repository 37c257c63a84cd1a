/*
 * Runs two dialogs on the database's stores: one orders the sections of a store, the other, opened
 * from the first, adds, renames and deletes stores. List and combo rows carry a record id as item
 * data, so a save needs nothing but the rows. Section edits live in the list boxes, flagged by
 * m_bModified, until Save writes them for the store the combo shows at that moment. The changed
 * flags tell the opener what reached the database. Without g_pDatabase the lists stay empty and
 * nothing is written.
 */
#include "StoreDlgs.h"

#include <cstdlib>
#include <vector>

#include "CookbookDatabase.h"
#include "CustObList.h"
#include "DialogUtil.h"
#include "ListItem.h"
#include "Messages.h"
#include "ShopFormRules.h"
#include "WindowLayout.h"
#include "resource.h"

// Outlives the dialog, so the next opening starts on the same position; FillStores brings it back
// into range first.
int16_t g_nLastStoreIndex = 0;

namespace {

constexpr uint32_t kHelpAssignSections = 2046;
constexpr uint32_t kHelpEditStores = 2047;

// Groupings that are no store section: none, and the unassigned one.
bool IsSectionGrouping(const CString& key)
{
    // Keys are compared as six-digit text, so the leading zeros count: "1" would pass as a
    // section.
    return key != "000000" && key != "000001";
}

std::vector<int> SelectedRows(const CListBox& list)
{
    // GetSelCount gives LB_ERR (-1) for a single-selection list, which must not become a huge
    // vector size; it counts as no selection. OnAdd and OnRemove rely on the rows being in
    // ascending order.
    std::vector<int> rows(static_cast<size_t>(list.GetSelCount() > 0 ? list.GetSelCount() : 0));
    if (!rows.empty())
        list.GetSelItems(static_cast<int>(rows.size()), rows.data());
    return rows;
}

// Exact entry, any case.
bool HasEntry(const CListBox& list, const CString& text)
{
    for (int i = 0; i < list.GetCount(); ++i) {
        CString entry;
        list.GetText(i, entry);
        if (entry.CompareNoCase(text) == 0)
            return true;
    }
    return false;
}

// Appends the stores to the combo, the list or both; either pointer may be null. It doesn't empty
// them, so a caller that refills must reset the control first.
void FillWithStores(CComboBox* combo, CListBox* list)
{
    if (!g_pDatabase)
        return;
    CCustObList& stores = g_pDatabase->LoadStores();
    for (POSITION pos = stores.GetHeadPosition(); pos;) {
        const auto* store = dynamic_cast<const CListItem*>(stores.GetNext(pos));
        if (!store)
            continue;
        const auto id = static_cast<DWORD_PTR>(store->m_id.GetNumber());
        // The id goes to the position AddString returns, since a sorted control may insert the
        // name anywhere.
        if (combo)
            combo->SetItemData(combo->AddString(store->m_strName), id);
        if (list)
            list->SetItemData(list->AddString(store->m_strName), id);
    }
}

}  // namespace

// ---- Assign Store Sections ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CAssignStoreSectionsDlg, CDialog)
    ON_CBN_CLOSEUP(IDC_ASSIGN_STORE, OnStoreChosen)
    ON_CBN_SELCHANGE(IDC_ASSIGN_STORE, OnStoreChosen)
    ON_BN_CLICKED(IDC_ASSIGN_UP, OnMoveUp)
    ON_BN_CLICKED(IDC_ASSIGN_DOWN, OnMoveDown)
    ON_BN_CLICKED(IDC_ASSIGN_ADD, OnAdd)
    ON_BN_CLICKED(IDC_ASSIGN_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_ASSIGN_EDIT_STORES, OnEditStores)
    ON_LBN_SELCHANGE(IDC_ASSIGN_ASSIGNED, OnSelectionChange)
    ON_LBN_SELCHANGE(IDC_ASSIGN_ALL, OnSelectionChange)
    ON_BN_CLICKED(IDC_ASSIGN_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CAssignStoreSectionsDlg::CAssignStoreSectionsDlg(CWnd* pParent) : CDialog(IDD_ASSIGN_STORE_SECTIONS, pParent) {}

BOOL CAssignStoreSectionsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpTopic.Keep(kHelpAssignSections);
    FitFormToScreen(this);
    // The members must be attached to their controls before FillStores and UpdateButtons, which
    // work through them.
    m_comboStore.SubclassDlgItem(IDC_ASSIGN_STORE, this);
    m_listAssigned.SubclassDlgItem(IDC_ASSIGN_ASSIGNED, this);
    m_listAll.SubclassDlgItem(IDC_ASSIGN_ALL, this);
    SetupBitmapButton(this, m_btnUp, IDC_ASSIGN_UP, "MOVUPUP", "MOVUPDN", "MOVUPUP", "MOVUPGR");
    SetupBitmapButton(this, m_btnDown, IDC_ASSIGN_DOWN, "MOVDNUP", "MOVDNDN", "MOVDNUP", "MOVDNGR");
    FillStores();
    UpdateButtons();
    CenterOverParent(m_pParentWnd, this);
    return TRUE;
}

// Reloads the stores and both section lists, dropping any order not yet saved. The remembered
// position is kept while it fits: with three stores, 2 stays 2, but 4 goes back to 0.
void CAssignStoreSectionsDlg::FillStores()
{
    m_comboStore.ResetContent();
    FillWithStores(&m_comboStore, nullptr);
    if (m_comboStore.GetCount() == 0) {
        g_nLastStoreIndex = -1;
    } else {
        if (g_nLastStoreIndex < 0 || g_nLastStoreIndex >= m_comboStore.GetCount())
            g_nLastStoreIndex = 0;
        m_comboStore.SetCurSel(g_nLastStoreIndex);
    }
    // Set along with the selection, so that OnStoreChosen can tell a real change of store from a
    // repeated notification.
    m_nShownStore = m_comboStore.GetCurSel();
    ShowAssigned();
    ShowAll();
}

// Gives 0 when no store is chosen; ShowAssigned and Save test the selection themselves before they
// use the id.
int32_t CAssignStoreSectionsDlg::ChosenStore() const
{
    const int at = m_comboStore.GetCurSel();
    return at < 0 ? 0 : static_cast<int32_t>(m_comboStore.GetItemData(at));
}

// Reads the chosen store's sections from the database, in their stored order, and so replaces
// whatever order the list showed.
void CAssignStoreSectionsDlg::ShowAssigned()
{
    m_listAssigned.ResetContent();
    if (!g_pDatabase || m_comboStore.GetCurSel() < 0)
        return;
    CMapStringToString& groupings = g_pDatabase->GetGroupings();
    CCustObList& sections = g_pDatabase->GetStoreSections(ChosenStore());
    for (POSITION pos = sections.GetHeadPosition(); pos;) {
        const auto* section = dynamic_cast<const CItem*>(sections.GetNext(pos));
        CString name;
        // A section whose grouping is gone is left out; saving drops it.
        if (!section || !groupings.Lookup(section->m_id.GetText(), name))
            continue;
        const int at = m_listAssigned.AddString(name);
        m_listAssigned.SetItemData(at, static_cast<DWORD_PTR>(section->m_id.GetNumber()));
    }
}

// Offers the groupings that the chosen store does not have yet. It tests against the rows of
// m_listAssigned, so ShowAssigned must run first.
void CAssignStoreSectionsDlg::ShowAll()
{
    m_listAll.ResetContent();
    if (!g_pDatabase)
        return;
    CMapStringToString& groupings = g_pDatabase->GetGroupings();
    for (POSITION pos = groupings.GetStartPosition(); pos;) {
        CString key, name;
        groupings.GetNextAssoc(pos, key, name);
        if (!IsSectionGrouping(key) || HasEntry(m_listAssigned, name))
            continue;
        const int at = m_listAll.AddString(name);
        // Base 10 is given because of the leading zeros: "000012" becomes 12, while base 0 would
        // read it as octal and give 10.
        m_listAll.SetItemData(at, static_cast<DWORD_PTR>(std::strtoul(key, nullptr, 10)));
    }
}

// Must be called after each change made in code as well: list boxes send LBN_SELCHANGE for the
// user's selections, not for SetSel or for rows added and deleted.
void CAssignStoreSectionsDlg::UpdateButtons()
{
    const SectionButtons b =
        ButtonsForSections(m_listAssigned.GetCount(), SelectedRows(m_listAssigned), m_listAll.GetSelCount());
    if (CWnd* w = GetDlgItem(IDC_ASSIGN_REMOVE))
        w->EnableWindow(b.remove);
    if (CWnd* w = GetDlgItem(IDC_ASSIGN_UP))
        w->EnableWindow(b.up);
    if (CWnd* w = GetDlgItem(IDC_ASSIGN_DOWN))
        w->EnableWindow(b.down);
    if (CWnd* w = GetDlgItem(IDC_ASSIGN_ADD))
        w->EnableWindow(b.add);
}

void CAssignStoreSectionsDlg::OnSelectionChange()
{
    UpdateButtons();
}

void CAssignStoreSectionsDlg::OnStoreChosen()
{
    const int at = m_comboStore.GetCurSel();
    // Both the selection change and the closing of the drop-down arrive here; the second finds the
    // store already shown and must not reload the lists.
    if (at == m_nShownStore)
        return;
    // Either answer goes on to the new store. After No the edited order is lost, as ShowAssigned
    // reloads the list below.
    if (m_bModified) {
        if (ShowMessageById(m_hWnd, nullptr, IDS_STORE_SAVE_SWITCH, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            // The order shown belongs to the store shown before.
            m_comboStore.SetCurSel(m_nShownStore);
            Save();
            m_comboStore.SetCurSel(at);
        }
        m_bModified = FALSE;
    }
    g_nLastStoreIndex = static_cast<int16_t>(at);
    m_nShownStore = at;
    CWaitCursor wait;
    ShowAssigned();
    ShowAll();
    UpdateButtons();
}

// Moves the first selected row by one place and leaves it as the only selection. At either end
// nothing moves and m_bModified stays as it was.
void CAssignStoreSectionsDlg::Move(int step)
{
    const std::vector<int> rows = SelectedRows(m_listAssigned);
    if (rows.empty())
        return;
    const int from = rows.front();
    const int to = from + step;
    // In a multiple-selection list, -1 addresses all rows, so this clears the whole selection.
    m_listAssigned.SetSel(-1, FALSE);
    if (to < 0 || to >= m_listAssigned.GetCount()) {
        m_listAssigned.SetSel(from, TRUE);
        UpdateButtons();
        return;
    }
    CString text;
    m_listAssigned.GetText(from, text);
    const DWORD_PTR data = m_listAssigned.GetItemData(from);
    m_listAssigned.DeleteString(static_cast<UINT>(from));
    // The target needs no correction for the deleted row. Moving B down in A, B, C gives from 1
    // and to 2: deleting leaves A, C, and inserting at 2 gives A, C, B. InsertString also never
    // sorts, unlike AddString.
    m_listAssigned.InsertString(to, text);
    m_listAssigned.SetItemData(to, data);
    m_listAssigned.SetSel(to, TRUE);
    UpdateButtons();
    m_bModified = TRUE;
}

void CAssignStoreSectionsDlg::OnMoveUp()
{
    Move(-1);
}

void CAssignStoreSectionsDlg::OnMoveDown()
{
    Move(1);
}

void CAssignStoreSectionsDlg::OnAdd()
{
    std::vector<int> rows = SelectedRows(m_listAll);
    // From the bottom, so that the positions still to come stay valid; the
    // sections are appended in the list's order.
    std::vector<std::pair<CString, DWORD_PTR>> moved;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        CString text;
        m_listAll.GetText(*it, text);
        // Inserting at the front undoes the backward walk: rows 1 and 3 are taken as 3, then 1,
        // and end up in moved as 1, 3.
        moved.insert(moved.begin(), {text, m_listAll.GetItemData(*it)});
        m_listAll.DeleteString(static_cast<UINT>(*it));
    }
    for (const auto& [text, data] : moved) {
        // Names are compared in any case, so a section whose name is already assigned is not
        // entered twice.
        if (HasEntry(m_listAssigned, text))
            continue;
        const int at = m_listAssigned.AddString(text);
        m_listAssigned.SetItemData(at, data);
    }
    UpdateButtons();
    m_bModified = TRUE;
}

void CAssignStoreSectionsDlg::OnRemove()
{
    std::vector<int> rows = SelectedRows(m_listAssigned);
    // Walks backwards because deleting a row shifts those below it: with rows 0 and 2 selected,
    // taking 2 first leaves 0 valid. Text and id are read before the row goes.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        CString text;
        m_listAssigned.GetText(*it, text);
        const DWORD_PTR data = m_listAssigned.GetItemData(*it);
        m_listAssigned.DeleteString(static_cast<UINT>(*it));
        if (!HasEntry(m_listAll, text))
            m_listAll.SetItemData(m_listAll.AddString(text), data);
    }
    UpdateButtons();
    m_bModified = TRUE;
}

// Writes the assigned list, top to bottom, as the section order of the store selected in the
// combo, so the combo must stand on the store whose rows are shown. m_bModified is left to the
// callers.
void CAssignStoreSectionsDlg::Save()
{
    if (!g_pDatabase || m_comboStore.GetCurSel() < 0)
        return;
    CCustObList sections;
    for (int i = 0; i < m_listAssigned.GetCount(); ++i) {
        CString text;
        m_listAssigned.GetText(i, text);
        auto* item = new CListItem(text, static_cast<uint32_t>(m_listAssigned.GetItemData(i)), 'G');
        sections.AddTail(item);
    }
    if (g_pDatabase->SaveStoreSections(ChosenStore(), sections))
        m_bSectionsChanged = TRUE;
    // The items were made for this call alone and are released whether or not the save succeeded.
    sections.DeleteAll();
}

void CAssignStoreSectionsDlg::OnEditStores()
{
    // Asked before the other dialog opens, because a change of stores makes FillStores rebuild the
    // lists. Cancel keeps the edits and opens nothing.
    if (m_bModified) {
        const int answer = ShowMessageById(m_hWnd, nullptr, IDS_STORE_SAVE_EDIT, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL)
            return;
        if (answer == IDYES)
            Save();
        m_bModified = FALSE;
    }
    CEditStoresDlg dlg(this);
    dlg.DoModal();
    // The stores were written as they changed, whichever way the dialog closed.
    if (!dlg.m_bStoresChanged)
        return;
    m_bStoresChanged = TRUE;
    CWaitCursor wait;
    FillStores();
    UpdateButtons();
}

// Cancel at the question keeps the dialog open with its edits; No closes it without writing them.
void CAssignStoreSectionsDlg::OnOK()
{
    if (m_bModified) {
        const int answer = ShowMessageById(m_hWnd, nullptr, IDS_STORE_SAVE_CLOSE, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL)
            return;
        if (answer == IDYES) {
            CWaitCursor wait;
            Save();
        }
    }
    EndDialog(IDOK);
}

void CAssignStoreSectionsDlg::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}

void CAssignStoreSectionsDlg::OnDestroy()
{
    // WM_DESTROY comes however the dialog is closed, so the Keep of OnInitDialog is matched after
    // OK and Cancel alike.
    m_helpTopic.Restore();
    CDialog::OnDestroy();
}

// ---- Edit Stores --------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CEditStoresDlg, CDialog)
    ON_BN_CLICKED(IDC_STORES_ADD, OnAdd)
    ON_BN_CLICKED(IDC_STORES_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_STORES_SAVE, OnRename)
    ON_BN_CLICKED(IDC_STORES_COPY, OnCopyFrom)
    ON_LBN_SELCHANGE(IDC_STORES_LIST, OnStoreSelected)
    ON_BN_CLICKED(IDC_STORES_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CEditStoresDlg::CEditStoresDlg(CWnd* pParent) : CDialog(IDD_EDIT_STORES, pParent) {}

BOOL CEditStoresDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpTopic.Keep(kHelpEditStores);
    FitFormToScreen(this);
    m_listStores.SubclassDlgItem(IDC_STORES_LIST, this);
    m_comboCopyFrom.SubclassDlgItem(IDC_STORES_COPY_FROM, this);
    FillWithStores(nullptr, &m_listStores);
    // Deleting and renaming need a selected store, and the source combo needs its check box;
    // OnStoreSelected and OnCopyFrom enable them.
    for (UINT id : {IDC_STORES_DELETE, IDC_STORES_SAVE, IDC_STORES_COPY_FROM})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(FALSE);
    CenterOverParent(m_pParentWnd, this);
    return TRUE;
}

void CEditStoresDlg::FillCopyFrom()
{
    m_comboCopyFrom.ResetContent();
    FillWithStores(&m_comboCopyFrom, nullptr);
    if (m_comboCopyFrom.GetCount() > 0)
        m_comboCopyFrom.SetCurSel(0);
}

// While the combo is disabled it is left alone; OnCopyFrom fills it when the box is checked and it
// is still empty.
void CEditStoresDlg::RefillCopyFromWhenEnabled()
{
    if (m_comboCopyFrom.IsWindowEnabled())
        FillCopyFrom();
}

// Puts the store's name in the edit box, where it serves as the starting text for a rename.
void CEditStoresDlg::OnStoreSelected()
{
    const int at = m_listStores.GetCurSel();
    if (at < 0)
        return;
    CString name;
    m_listStores.GetText(at, name);
    SetDlgItemText(IDC_STORES_NAME, name);
    if (CWnd* edit = GetDlgItem(IDC_STORES_NAME))
        edit->SetFocus();
    for (UINT id : {IDC_STORES_DELETE, IDC_STORES_SAVE})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(TRUE);
}

void CEditStoresDlg::OnAdd()
{
    CString name;
    GetDlgItemText(IDC_STORES_NAME, name);
    if (name.IsEmpty() || !g_pDatabase)
        return;
    // The test ignores case: with "Corner" in the list, "CORNER" is refused.
    if (HasEntry(m_listStores, name)) {
        ShowMessageById(m_hWnd, nullptr, IDS_STORE_EXISTS, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (ShowMessageById(m_hWnd, name, IDS_STORE_ADD_ASK, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // A new store goes in with id 0; after SaveStore, store.m_id is used as its id for the copied
    // sections and the new row.
    CListItem store(name, 0, 'S');
    if (!g_pDatabase->SaveStore(store)) {
        ShowMessageById(m_hWnd, nullptr, IDS_STORE_NOT_ADDED, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Must be read before RefillCopyFromWhenEnabled, which empties the combo and selects its first
    // entry.
    const int from = m_comboCopyFrom.GetCurSel();
    if (IsDlgButtonChecked(IDC_STORES_COPY) == BST_CHECKED && from >= 0) {
        // Copies first: reading the new store's sections replaces the source's list.
        CCustObList copies;
        CCustObList& source = g_pDatabase->GetStoreSections(static_cast<int32_t>(m_comboCopyFrom.GetItemData(from)));
        for (POSITION pos = source.GetHeadPosition(); pos;)
            if (const auto* section = dynamic_cast<const CListItem*>(source.GetNext(pos)))
                copies.AddTail(new CListItem(*section));
        g_pDatabase->SaveStoreSections(store.m_id.GetNumber(), copies);
        copies.DeleteAll();
    }
    m_listStores.SetItemData(m_listStores.AddString(name), static_cast<DWORD_PTR>(store.m_id.GetNumber()));
    // With no row selected, OnDelete and OnRename return early until the user picks a store.
    m_listStores.SetCurSel(-1);
    RefillCopyFromWhenEnabled();
    m_bStoresChanged = TRUE;
}

void CEditStoresDlg::OnDelete()
{
    const int at = m_listStores.GetCurSel();
    if (at < 0 || !g_pDatabase)
        return;
    CString name;
    m_listStores.GetText(at, name);
    if (ShowMessageById(m_hWnd, name, IDS_STORE_DELETE_ASK, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CListItem store(name, static_cast<uint32_t>(m_listStores.GetItemData(at)), 'S');
    // The row goes only after the database has deleted the store, so a failure leaves the list as
    // it was.
    if (!g_pDatabase->DeleteStore(store))
        return;
    m_listStores.DeleteString(static_cast<UINT>(at));
    SetDlgItemText(IDC_STORES_NAME, "");
    RefillCopyFromWhenEnabled();
    m_bStoresChanged = TRUE;
}

// Saves the text of the edit box under the selected row's id; the existing id is what sets this
// apart from OnAdd.
void CEditStoresDlg::OnRename()
{
    const int at = m_listStores.GetCurSel();
    CString name;
    GetDlgItemText(IDC_STORES_NAME, name);
    if (at < 0 || name.IsEmpty() || !g_pDatabase)
        return;
    if (ShowMessageById(m_hWnd, name, IDS_STORE_RENAME_ASK, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const DWORD_PTR id = m_listStores.GetItemData(at);
    CListItem store(name, static_cast<uint32_t>(id), 'S');
    if (!g_pDatabase->SaveStore(store)) {
        ShowMessageById(m_hWnd, nullptr, IDS_STORE_NOT_RENAMED, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A list box cannot change a row's text, so the row is replaced and its id attached again at
    // the new position.
    m_listStores.DeleteString(static_cast<UINT>(at));
    m_listStores.SetItemData(m_listStores.AddString(name), id);
    RefillCopyFromWhenEnabled();
    m_bStoresChanged = TRUE;
}

void CEditStoresDlg::OnCopyFrom()
{
    const bool checked = IsDlgButtonChecked(IDC_STORES_COPY) == BST_CHECKED;
    m_comboCopyFrom.EnableWindow(checked);
    if (checked && m_comboCopyFrom.GetCount() == 0)
        FillCopyFrom();
    // Each checking starts from the first store, so OnAdd finds a source selected whenever there
    // are entries.
    if (checked && m_comboCopyFrom.GetCount() > 0)
        m_comboCopyFrom.SetCurSel(0);
}

void CEditStoresDlg::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}

void CEditStoresDlg::OnDestroy()
{
    m_helpTopic.Restore();
    CDialog::OnDestroy();
}
