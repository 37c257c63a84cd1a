/*
 * Edits the pantry and frequent lists and single shopping items. The list dialog works on m_list,
 * its own copy of one of the manager's lists, and hands it back on OK, so Cancel drops the
 * changes. Its rows sit in three parallel layers: the items in m_list, the records in m_rows with
 * each item's key and tick, and the list box rows pointing to those records. Ticks change in the
 * records first, so TakeChecks has to carry them into m_list before Fill rebuilds the rows from
 * it. The item dialog, used from here and from the shopping form, writes straight into the item it
 * was given once its input has passed the checks.
 */
#include "ShopItemDlgs.h"

#include <cstdlib>

#include "AmountText.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "Face.h"
#include "FaceNames.h"
#include "IngData.h"
#include "ListItem.h"
#include "Messages.h"
#include "PrintJobs.h"
#include "PrintSetup.h"
#include "Quantity.h"
#include "ShopColours.h"
#include "ShopListWriter.h"
#include "ShopMgr.h"
#include "WindowLayout.h"
#include "resource.h"

namespace {

constexpr uint32_t kHelpFrequentList = 2041;
constexpr uint32_t kHelpPantryList = 2042;
constexpr int16_t kListFontHeight = 20;
constexpr int16_t kListFontWeight = 300;

// Gives an amount or a range as text without blanks around it. The buffer starts zeroed, so it is
// a valid empty string even if nothing is written to it.
CString AmountText(double low, double high)
{
    char buffer[64] = {};
    FormatAmountRange(buffer, sizeof buffer, false, low, high, false);
    CString text = buffer;
    text.TrimLeft();
    text.TrimRight();
    return text;
}

}  // namespace

// ---- printing and entry texts -------------------------------------------------------------

BOOL PrintItemsListBox(CCheckListBox& list, const CShoppingList& items)
{
    // Row i of the box is taken to be item i of the list, so the two must be in the same order and
    // of the same length, as Fill leaves them.
    std::vector<ShopCheckEntry> entries;
    for (int i = 0; i < list.GetCount(); ++i) {
        ShopCheckEntry entry;
        list.GetText(i, entry.text);
        entry.checked = list.GetCheck(i) != FALSE;
        if (const CShoppingListItem* item = items.GetItemAt(i))
            entry.itemText = item->m_strText;
        entries.push_back(entry);
    }
    CString title;
    ShopLines lines;
    if (!BuildCheckListLines(entries, title, lines))
        return FALSE;  // "This list contains no items." has been shown
    COutputDevice* pDevice = OpenReportOutput(title);
    if (!pDevice)
        return FALSE;
    // The device is open from here on, so any new way out has to pass through CloseReportOutput,
    // whose result is also the result of the printing.
    CShopListWriter writer(pDevice, lines);
    writer.Run();
    return CloseReportOutput(pDevice, TRUE);
}

// Joins name, preparation, amount and unit, leaving out empty parts: flour, sifted, 1 and cup give
// "flour, sifted, 1 cup". The upper end of the range decides on plurals, so a range of 1 to 2
// counts as more than one.
CString FrequentItemText(const CShoppingListItem& item)
{
    const CIngData& line = item.Line();
    CString text = line.m_strName;
    if (line.m_dMaxQty > 1 && !line.m_strPlural.IsEmpty())
        AppendPluralSuffix(text, line.m_dMaxQty, line.m_strPlural, false);
    if (!line.m_strPreparation.IsEmpty())
        text += ", " + line.m_strPreparation;
    const CString amount = AmountText(line.m_dMinQty, line.m_dMaxQty);
    // An amount that reads "0" counts as none given and is left out.
    if (!amount.IsEmpty() && amount != "0")
        text += ", " + amount;
    if (!line.m_strUnit.IsEmpty()) {
        CString unit = line.m_strUnit;
        ApplyPluralForm(unit, line.m_dMaxQty);
        text += " " + unit;
    }
    return text;
}

// ---- the pantry or frequent list -----------------------------------------------------------

BEGIN_MESSAGE_MAP(CShopItemListDlg, CDialog)
    ON_BN_CLICKED(IDC_ITEMS_EDIT, OnEdit)
    ON_LBN_DBLCLK(IDC_ITEMS_LIST, OnEdit)
    ON_BN_CLICKED(IDC_ITEMS_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_ITEMS_NEW, OnNew)
    ON_BN_CLICKED(IDC_ITEMS_TOGGLE, OnToggle)
    ON_BN_CLICKED(IDC_ITEMS_ADD_TO_SHOP, OnAddToShop)
    ON_BN_CLICKED(IDC_ITEMS_PRINT, OnPrint)
    ON_BN_CLICKED(IDC_ITEMS_HELP, OnHelp)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CShopItemListDlg::CShopItemListDlg(BOOL bFrequent, CWnd* pParent)
    : CDialog(IDD_SHOP_ITEM_LIST, pParent),
      m_bFrequent(bFrequent),
      m_listBox(nullptr),
      m_colours(kShopColourIds, kShopColourEntries)
{
}

CShopItemListDlg::~CShopItemListDlg() = default;

BOOL CShopItemListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpTopic.Keep(m_bFrequent ? kHelpFrequentList : kHelpPantryList);
    CenterOverParent(m_pParentWnd, this);
    FaceDescription& face = m_listBox.Face().Description();
    MakeLogFont(kListFontHeight, g_nSansFaceId, kListFontWeight, face.font);
    face.textColour = m_colours[kShopListTextColour];
    m_listBox.SetColors(m_colours[kShopListColour], m_colours[kShopSelectionColour]);
    m_listBox.EnableDrag(FALSE);
    m_listBox.SubclassDlgItem(IDC_ITEMS_LIST, this);
    SetWindowText(LoadStringById(m_bFrequent ? IDS_FREQUENT_CAPTION : IDS_PANTRY_CAPTION));
    SetDlgItemText(IDC_ITEMS_PROMPT, LoadStringById(m_bFrequent ? IDS_FREQUENT_PROMPT : IDS_PANTRY_PROMPT));
    // Adding to the shopping list is offered for the pantry alone; for the frequent list the
    // button is hidden.
    if (m_bFrequent)
        if (CWnd* add = GetDlgItem(IDC_ITEMS_ADD_TO_SHOP))
            add->ShowWindow(SW_HIDE);
    // Later steps change this copy and never the manager's list, until OnOK copies it back.
    if (g_pShopMgr)
        m_list.CopyItems(m_bFrequent ? g_pShopMgr->GetFrequentList() : g_pShopMgr->GetPantryList());
    Fill();
    if (m_listBox.GetCount() > 0)
        m_listBox.SetCurSel(0);
    return TRUE;
}

// Rebuilds the rows from m_list. Ticks changed since the last TakeChecks would be lost, so callers
// take them over first.
void CShopItemListDlg::Fill()
{
    CWaitCursor wait;
    m_listBox.SaveSelection();
    // The box holds plain pointers to the records in m_rows, so it is emptied before they are
    // destroyed.
    m_listBox.ResetContent();
    m_rows.clear();
    for (int i = 0; i < m_list.GetSize(); ++i) {
        const CShoppingListItem* item = m_list.GetItemAt(i);
        if (!item)
            continue;
        auto row = std::make_unique<CListItem>(item->Name(), 0, 'I');
        // In these records m_nIndex is the tick and m_lData the item's key, by which TakeChecks
        // and SelectedItem find the item again.
        row->m_nIndex = item->m_nChecked ? 1 : 0;
        row->m_lData = static_cast<int32_t>(item->GetId());
        const int at = m_listBox.AddString(m_bFrequent ? FrequentItemText(*item) : item->Name());
        m_listBox.SetItemData(at, reinterpret_cast<DWORD_PTR>(row.get()));
        // The record goes in at the same position as its row, so a box index can be used on
        // m_rows; this needs a box that appends and does not sort. Moving the pointer leaves the
        // record where it is, so the address given to the box stays good.
        m_rows.push_back(std::move(row));
    }
    m_listBox.RestoreSelection();
}

// Carries the ticks from the rows into the items of m_list. Items are found by key and not by
// position, and a key no longer in the list is passed over.
void CShopItemListDlg::TakeChecks()
{
    for (const auto& row : m_rows)
        if (CShoppingListItem* item = m_list.FindByKey(static_cast<uint32_t>(row->m_lData)))
            item->m_nChecked = row->m_nIndex != 0 ? 1 : 0;
}

// Null when nothing is selected or the key is not in m_list. The item still belongs to m_list.
CShoppingListItem* CShopItemListDlg::SelectedItem()
{
    const int sel = m_listBox.GetCurSel();
    if (sel < 0 || sel >= static_cast<int>(m_rows.size()))
        return nullptr;
    return m_list.FindByKey(static_cast<uint32_t>(m_rows[sel]->m_lData));
}

void CShopItemListDlg::OnEdit()
{
    // Comes first because the Fill after an accepted edit rebuilds the rows from m_list and would
    // undo newer ticks.
    TakeChecks();
    CShoppingListItem* item = SelectedItem();
    if (!item)
        return;
    CShopItemDlg dlg(*item, this);
    if (dlg.DoModal() == IDOK)
        Fill();
}

void CShopItemListDlg::OnDelete()
{
    TakeChecks();
    const int sel = m_listBox.GetCurSel();
    if (sel < 0 || sel >= static_cast<int>(m_rows.size()))
        return;
    if (ShowMessageById(m_hWnd, nullptr, IDS_ITEM_DELETE_ASK, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    int index = -1;
    // Besides the item this yields its position in m_list, which RemoveAt needs.
    CShoppingListItem* item = m_list.FindByKey(static_cast<uint32_t>(m_rows[sel]->m_lData), &index);
    if (!item) {
        ShowMessageById(m_hWnd, nullptr, IDS_ITEM_NOT_FOUND, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // RemoveAt takes the item out of the list and the delete frees it, so it must not be used
    // after this. Fill then replaces the rows, one of which still carries the old key.
    m_list.RemoveAt(index);
    delete item;
    Fill();
}

void CShopItemListDlg::OnNew()
{
    TakeChecks();
    // Owned here until AddItem takes it over, so a cancelled dialog frees the new item by itself.
    auto item = std::make_unique<CShoppingListItem>();
    CShopItemDlg dlg(*item, this);
    if (dlg.DoModal() != IDOK)
        return;
    item->m_nChecked = 1;
    item->m_nConverted = 0;
    item->m_nMerged = 0;
    item->m_strText = LoadStringById(m_bFrequent ? IDS_FREQUENT_ITEM : IDS_PANTRY_ITEM);
    m_list.AddItem(std::move(item));
    Fill();
    // The new entry is the one the next command acts on.
    m_listBox.SetCurSel(m_listBox.GetCount() - 1);
}

void CShopItemListDlg::OnToggle()
{
    // A toggle changes the record behind the row; the tick goes into m_list before Fill reads it
    // back from there.
    if (m_listBox.ToggleCurrent()) {
        TakeChecks();
        Fill();
    }
}

void CShopItemListDlg::OnAddToShop()
{
    TakeChecks();
    CShoppingListItem* item = SelectedItem();
    if (!item) {
        ShowMessageById(m_hWnd, nullptr, IDS_SELECT_ITEM_TO_ADD, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A number of its own: the shopping list's lines tell items apart by it.
    CShoppingListItem copy(*item, true);
    // The copy's text and recipe id are replaced so that the shopping list shows it as coming from
    // the pantry; the pantry item itself stays as it was.
    copy.m_strText = LoadStringById(IDS_PANTRY_SOURCE);
    copy.m_idRecipe = CRecordId("000000");
    // The address of a local is passed, so it is good for the length of this call. The shopping
    // list changes at once, without waiting for OK, and m_bAddedToShop tells the form to save and
    // refill it even after Cancel.
    if (g_pShopMgr && g_pShopMgr->AddItem(&copy)) {
        m_bAddedToShop = TRUE;
        ShowMessageById(m_hWnd, nullptr, IDS_ITEM_ADDED_TO_SHOP, MB_OK | MB_ICONINFORMATION);
    } else {
        ShowMessageById(m_hWnd, nullptr, IDS_ITEM_NOT_ADDED_TO_SHOP, MB_OK | MB_ICONEXCLAMATION);
    }
}

void CShopItemListDlg::OnPrint()
{
    // The printout reads the items from m_list, so it shows changes not yet confirmed with OK.
    TakeChecks();
    if (PreparePrinter() == 1)
        PrintItemsListBox(m_listBox, m_list);
}

void CShopItemListDlg::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}

// Updates the manager's list in memory; writing it to its file is left to the caller, which does
// so with SaveItemLists when DoModal returns IDOK.
void CShopItemListDlg::OnOK()
{
    TakeChecks();
    if (g_pShopMgr)
        (m_bFrequent ? g_pShopMgr->GetFrequentList() : g_pShopMgr->GetPantryList()).CopyItems(m_list);
    EndDialog(IDOK);
}

HBRUSH CShopItemListDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (HBRUSH brush = ShopCtlColor(m_colours, pDC, nCtlColor))
        return brush;
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CShopItemListDlg::OnDestroy()
{
    m_helpTopic.Restore();
    CDialog::OnDestroy();
    m_colours.DeleteBrushes();
}

// ---- one item -----------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CShopItemDlg, CDialog)
    ON_CBN_DROPDOWN(IDC_ITEM_INGREDIENT, OnIngredientDropDown)
    ON_CBN_EDITUPDATE(IDC_ITEM_INGREDIENT, OnIngredientEdit)
    ON_CBN_CLOSEUP(IDC_ITEM_INGREDIENT, OnIngredientCloseUp)
    ON_CBN_KILLFOCUS(IDC_ITEM_INGREDIENT, OnIngredientKillFocus)
END_MESSAGE_MAP()

CShopItemDlg::CShopItemDlg(CShoppingListItem& item, CWnd* pParent) : CDialog(IDD_SHOP_ITEM, pParent), m_item(item) {}

BOOL CShopItemDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterOverParent(m_pParentWnd, this);
    CIngData& line = m_item.Line();
    {
        CWaitCursor wait;
        m_comboIngredient.SubclassDlgItem(IDC_ITEM_INGREDIENT, this);
        m_comboUnit.SubclassDlgItem(IDC_ITEM_UNIT, this);
        m_comboSection.SubclassDlgItem(IDC_ITEM_SECTION, this);
        m_strIngredient = line.m_strName;
        m_comboIngredient.SetText(m_strIngredient);
        const int match = m_comboIngredient.FindStringExact(-1, m_strIngredient);
        if (match >= 0)
            m_comboIngredient.SetCurSel(match);
        if (g_pDatabase) {
            FillComboFromUnits(&m_comboUnit, g_pDatabase->GetUnits(), nullptr);
            // The map goes from a section's number, as text, to its name. The number becomes the
            // row's data, so key "12" is stored as 12 and can be compared with a record id. Rows
            // are addressed by the index AddString returns, since the map has no useful order.
            CMapStringToString& groupings = g_pDatabase->GetGroupings();
            for (POSITION pos = groupings.GetStartPosition(); pos;) {
                CString key, name;
                groupings.GetNextAssoc(pos, key, name);
                const int at = m_comboSection.AddString(name);
                m_comboSection.SetItemData(at, static_cast<DWORD_PTR>(std::strtoul(key, nullptr, 10)));
            }
        }
    }
    // Selecting a match above can replace the text with the entry's spelling, so the item's own
    // wording is put back.
    m_comboIngredient.SetWindowText(m_strIngredient);
    m_comboUnit.SetWindowText(line.m_strUnit);
    // The section is looked up by id. If that finds no row, the name stored with the item is shown
    // as plain text, so a section missing from the cookbook stays visible.
    const int section = FindSectionEntry(line.m_idGrouping);
    if (section >= 0 && !line.m_idGrouping.IsEmpty())
        m_comboSection.SetCurSel(section);
    else
        m_comboSection.SetWindowText(line.m_strGrouping);
    SetDlgItemText(IDC_ITEM_QUANTITY, AmountText(line.m_dMinQty, line.m_dMaxQty));
    return TRUE;
}

// Gives the row whose data equals the section's number, or -1. Callers may pass -1 on to
// SetCurSel, which then clears the selection.
int CShopItemDlg::FindSectionEntry(const CRecordId& grouping) const
{
    for (int i = 0; i < m_comboSection.GetCount(); ++i)
        if (static_cast<int32_t>(m_comboSection.GetItemData(i)) == grouping.GetNumber())
            return i;
    return -1;
}

void CShopItemDlg::OnIngredientDropDown()
{
    m_comboIngredient.OnDropDown();
}

void CShopItemDlg::OnIngredientEdit()
{
    m_comboIngredient.OnEditUpdate();
    // Kept in step with the field after any completion, since OnIngredientKillFocus compares the
    // field with this text.
    m_comboIngredient.GetWindowText(m_strIngredient);
}

void CShopItemDlg::OnIngredientCloseUp()
{
    const int sel = m_comboIngredient.GetCurSel();
    if (sel < 0)
        return;
    m_comboIngredient.GetLBText(sel, m_strIngredient);
    SectionFromIngredientEntry(sel);
}

// Fits the section to the ingredient when the field is left: the first entry that begins with the
// text, ignoring case, supplies it. With an empty name the loop does not run and the section is
// cleared.
void CShopItemDlg::OnIngredientKillFocus()
{
    int found = -1;
    for (int i = 0; i < m_comboIngredient.GetCount() && !m_strIngredient.IsEmpty(); ++i) {
        CString entry;
        m_comboIngredient.GetLBText(i, entry);
        if (entry.GetLength() >= m_strIngredient.GetLength() &&
            entry.Left(m_strIngredient.GetLength()).CompareNoCase(m_strIngredient) == 0) {
            found = i;
            break;
        }
    }
    CString text;
    m_comboIngredient.GetWindowText(text);
    if (found < 0 || text.CompareNoCase(m_strIngredient) != 0) {
        m_comboSection.SetCurSel(-1);
        return;
    }
    SectionFromIngredientEntry(found);
}

// Reads the ingredient by the id stored with its row and selects its section. An ingredient that
// cannot be read clears the selection, as does a section without a row.
void CShopItemDlg::SectionFromIngredientEntry(int entry)
{
    if (!g_pDatabase)
        return;
    CIngRec ingredient;
    ingredient.m_idIngredient = CRecordId(static_cast<uint32_t>(m_comboIngredient.GetItemData(entry)));
    if (!g_pDatabase->GetIngredient(ingredient)) {
        m_comboSection.SetCurSel(-1);
        return;
    }
    m_comboSection.SetCurSel(FindSectionEntry(ingredient.m_idGrouping));
}

// The unit is checked before the first write to the item, so an early return leaves the item
// unchanged and the dialog open. New checks belong above that point too.
void CShopItemDlg::OnOK()
{
    CIngData& line = m_item.Line();
    CString name;
    m_comboIngredient.GetWindowText(name);
    // The ingredient's id goes with its name: a chosen entry's, or the
    // cookbook's ingredient of exactly the typed name; none for other text.
    CRecordId ingredientId;
    const int sel = m_comboIngredient.GetCurSel();
    CString selected;
    if (sel >= 0)
        m_comboIngredient.GetLBText(sel, selected);
    // A selection can remain while other text is in the field, so the row's id is used only if its
    // text is still the one shown.
    if (sel >= 0 && selected.CompareNoCase(name) == 0) {
        ingredientId = CRecordId(static_cast<uint32_t>(m_comboIngredient.GetItemData(sel)));
    } else if (g_pDatabase && !name.IsEmpty()) {
        CIngRec byName;
        byName.m_strName = name;
        // The record found must bear the typed name, apart from case; otherwise the item goes
        // without an ingredient id.
        if (g_pDatabase->GetIngredient(byName) && byName.m_strName.CompareNoCase(name) == 0)
            ingredientId = byName.m_idIngredient;
    }

    CString unitText;
    m_comboUnit.GetWindowText(unitText);
    const CUnitRec* chosenUnit = nullptr;
    // An unchanged unit is not looked up, so an item keeps a unit the cookbook does not know.
    if (unitText != line.m_strUnit) {
        for (int i = 0; i < m_comboUnit.GetCount(); ++i) {
            CString entry;
            m_comboUnit.GetLBText(i, entry);
            // The start of a unit's name is enough and the first fitting row wins: "tables" picks
            // "tablespoon" if no earlier entry begins that way.
            if (entry.GetLength() >= unitText.GetLength() &&
                entry.Left(unitText.GetLength()).CompareNoCase(unitText) == 0) {
                m_comboUnit.SetCurSel(i);
                chosenUnit = reinterpret_cast<const CUnitRec*>(m_comboUnit.GetItemData(i));
                break;
            }
        }
        if (!chosenUnit) {
            ShowMessageById(m_hWnd, nullptr, IDS_UNIT_NOT_IN_DATABASE, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }

    line.m_strName = name;
    line.m_idItem = ingredientId;
    // The full record is read again by id before it is set. Choosing the unit the item already has
    // changes nothing.
    if (chosenUnit && chosenUnit->m_idUnit.GetNumber() != line.m_idUnit.GetNumber() && g_pDatabase) {
        CUnitRec unit;
        unit.m_idUnit = chosenUnit->m_idUnit;
        if (g_pDatabase->FindUnit(unit))
            line.SetUnit(unit);
    }
    // The section's id goes with its name, so that a store orders the item by it.
    m_comboSection.GetWindowText(line.m_strGrouping);
    int section = m_comboSection.GetCurSel();
    // A typed section has no selected row, so one of exactly that name is looked for, ignoring
    // case. If there is none, the item keeps the typed name but gets the id of the unassigned
    // section.
    if (section < 0)
        section = m_comboSection.FindStringExact(-1, line.m_strGrouping);
    line.m_idGrouping = section >= 0 ? CRecordId(static_cast<uint32_t>(m_comboSection.GetItemData(section)))
                                     : CRecordId(CShopMgr::kUnassignedSection);
    CString quantity;
    GetDlgItemText(IDC_ITEM_QUANTITY, quantity);
    // Both ends of the range are written straight into the item, after all the checks that can
    // keep the dialog open.
    ParseAmountRange(quantity, &line.m_dMinQty, &line.m_dMaxQty);
    EndDialog(IDOK);
}
