/*
 * Runs a modal form over one ingredient record of the caller, and saves, refills, clears or
 * deletes it through g_pDatabase. ExchangeIn paints the record into the boxes and ExchangeOut
 * reads them back, while the handlers for name, section, category and gram basis store their
 * values as they change. m_nInternal is above zero while the form writes its own boxes, so those
 * writes are not taken for edits; m_bModified decides whether a switch or close asks about saving.
 * m_loadedId and m_strLoadedName tell which ingredient is held, since the name box may already
 * show another.
 */
#include "IngredientDlg.h"

#include <cstdio>
#include <cstdlib>

#include "AppGlobals.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "IngData.h"
#include "IngredientValues.h"
#include "ListItem.h"
#include "Messages.h"
#include "WindowLayout.h"
#include "resource.h"

namespace {

constexpr uint32_t kIngredientHelp = 2015;
// Limit passed to the length check each time the add-mode name changes.
constexpr int kNameMax = 70;

// The thirteen nutrient boxes and the record values they show.
struct NutrientBox {
    int id;
    float NUTRITION::*member;
};
// One table drives both directions, so a box added here is shown by ExchangeIn and read by
// ExchangeOut. Calories are left out because ExchangeIn only displays them and ExchangeOut never
// reads that box.
const NutrientBox kBoxes[] = {
    {IDC_ING_FAT, &NUTRITION::m_fTotalFat},     {IDC_ING_SATFAT, &NUTRITION::m_fSatFat},
    {IDC_ING_CHOLESTEROL, &NUTRITION::m_fCholesterol}, {IDC_ING_CARBO, &NUTRITION::m_fCarbo},
    {IDC_ING_FIBER, &NUTRITION::m_fFiber},      {IDC_ING_SUGARS, &NUTRITION::m_fSugars},
    {IDC_ING_SODIUM, &NUTRITION::m_fSodium},    {IDC_ING_PROTEIN, &NUTRITION::m_fProtein},
    {IDC_ING_VITAMIN_A, &NUTRITION::m_fVitaminA}, {IDC_ING_VITAMIN_C, &NUTRITION::m_fVitaminC},
    {IDC_ING_IRON, &NUTRITION::m_fIron},        {IDC_ING_ALCOHOL, &NUTRITION::m_fAlcohol},
    {IDC_ING_CALCIUM, &NUTRITION::m_fCalcium},
};

int Ask(HWND owner, UINT id, const char* argument, UINT type)
{
    return ShowMessageById(owner, argument, id, type);
}

}  // namespace

// The two control ranges go by numeric id, so a value box renumbered outside them would stop
// setting the modified flag. The section and category lists report both on closing and on losing
// focus, which also catches a choice made by keyboard without opening the list.
BEGIN_MESSAGE_MAP(CIngredientDlg, CDialog)
    ON_CBN_CLOSEUP(IDC_ING_NAME_COMBO, OnNameCloseUp)
    ON_CBN_KILLFOCUS(IDC_ING_NAME_COMBO, OnNameKillFocus)
    ON_CBN_DROPDOWN(IDC_ING_NAME_COMBO, OnNameDropDown)
    ON_CBN_EDITUPDATE(IDC_ING_NAME_COMBO, OnNameEditUpdate)
    ON_EN_CHANGE(IDC_ING_NAME_EDIT, OnAddNameChange)
    ON_CBN_CLOSEUP(IDC_ING_SECTION, OnSectionChosen)
    ON_CBN_KILLFOCUS(IDC_ING_SECTION, OnSectionChosen)
    ON_CBN_CLOSEUP(IDC_ING_CATEGORY, OnCategoryChosen)
    ON_CBN_KILLFOCUS(IDC_ING_CATEGORY, OnCategoryChosen)
    ON_BN_CLICKED(IDC_ING_SEASONING, OnValueChange)
    ON_EN_CHANGE(IDC_ING_PLURAL, OnValueChange)
    ON_EN_CHANGE(IDC_ING_WHOLE, OnValueChange)
    ON_EN_CHANGE(IDC_ING_CUP, OnValueChange)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_ING_SATFAT, IDC_ING_FIBER, OnValueChangeRange)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_ING_SUGARS, IDC_ING_CALCIUM, OnValueChangeRange)
    ON_EN_UPDATE(IDC_ING_BASIS, OnBasisUpdate)
    ON_BN_CLICKED(IDC_ING_COPY, OnCopyClicked)
    ON_CBN_CLOSEUP(IDC_ING_COPY_FROM, OnCopyCloseUp)
    ON_CBN_KILLFOCUS(IDC_ING_COPY_FROM, OnCopyKillFocus)
    ON_CBN_DROPDOWN(IDC_ING_COPY_FROM, OnCopyDropDown)
    ON_CBN_EDITUPDATE(IDC_ING_COPY_FROM, OnCopyEditUpdate)
    ON_BN_CLICKED(IDC_ING_SAVE, OnSave)
    ON_BN_CLICKED(IDC_ING_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_ING_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_ING_CLOSE, OnCloseButton)
    ON_BN_CLICKED(IDC_ING_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CIngredientDlg::CIngredientDlg(CWnd* pParent, CIngData* pIngredient, int16_t nMode)
    : CDialog(IDD_INGREDIENT, pParent), m_pIngredient(pIngredient), m_nMode(nMode)
{
    // A record with an id is refreshed from the database, so the form starts from stored values
    // and not from what the caller happened to hold. The name is the exception: it is taken from
    // the caller's record below.
    if (m_pIngredient && g_pDatabase) {
        if (m_pIngredient->m_idItem.GetNumber() != 0) {
            CIngRec rec(m_pIngredient->m_idItem, nullptr);
            if (g_pDatabase->GetIngredient(rec)) {
                m_pIngredient->m_strPlural = rec.m_strPlural;
                m_pIngredient->m_nSeasoning = rec.m_nSeasoning;
                m_pIngredient->m_dPieceWeight = rec.m_dPieceWeight;
                m_pIngredient->m_dDryWeight = rec.m_dDryWeight;
                // The liquid weight has no box of its own and is derived as an eighth of the dry
                // weight: 120 gives 15. Each place that sets the dry weight from a record or box
                // must set this one too.
                m_pIngredient->m_dLiquidWeight = rec.m_dDryWeight * 0.125;
                m_pIngredient->m_idGrouping = rec.m_idGrouping;
            }
        }
        g_pDatabase->GetIngredientNutrition(*m_pIngredient);
    }
    if (m_pIngredient)
        m_strName = m_pIngredient->m_strName;
}

BOOL CIngredientDlg::OnInitDialog()
{
    // 1.
    ++m_nInternal;
    CDialog::OnInitDialog();
    m_nameCombo.SubclassDlgItem(IDC_ING_NAME_COMBO, this);
    m_nameEdit.SubclassDlgItem(IDC_ING_NAME_EDIT, this);
    m_section.SubclassDlgItem(IDC_ING_SECTION, this);
    m_category.SubclassDlgItem(IDC_ING_CATEGORY, this);
    m_copyFrom.SubclassDlgItem(IDC_ING_COPY_FROM, this);
    // The caller's help context is kept here and put back in OnDestroy.
    m_savedHelp = g_nHelpContext;
    g_nHelpContext = kIngredientHelp;
    FitFormToScreen(this);
    // 2.
    if (m_nMode == kEditMode) {
        m_strCaption = LoadStringById(IDS_ING_CAPTION_EDIT);
        m_nameEdit.ShowWindow(SW_HIDE);
        m_nameCombo.SetText(m_strName);
        // Selects the line equal to the name, ignoring case, so that the list's current line
        // agrees with the box. Without a match nothing is selected.
        for (int i = 0; i < m_nameCombo.GetCount(); ++i) {
            CString line;
            m_nameCombo.GetLBText(i, line);
            if (line.CompareNoCase(m_strName) == 0) {
                m_nameCombo.SetCurSel(i);
                break;
            }
        }
        // SetCurSel replaces the edit text with the list's spelling, so the record's own spelling
        // is written back last.
        m_nameCombo.SetWindowText(m_strName);
    } else {
        m_strCaption = LoadStringById(IDS_ING_CAPTION_ADD);
        m_nameEdit.SetWindowText(m_strName);
        m_nameCombo.ShowWindow(SW_HIDE);
        // An ingredient being added has nothing stored to delete; OnDelete also checks the mode.
        if (CWnd* del = GetDlgItem(IDC_ING_DELETE))
            del->EnableWindow(FALSE);
    }
    m_loadedId = m_pIngredient ? m_pIngredient->m_idItem : CRecordId();
    m_strLoadedName = m_strName;
    // 3.
    if (g_pDatabase) {
        // The map's keys are ids as decimal text. The parsed number becomes the item data, which
        // SelectSection and OnSectionChosen compare with the record's grouping id.
        CMapStringToString& groupings = g_pDatabase->GetGroupings();
        for (POSITION pos = groupings.GetStartPosition(); pos;) {
            CString id, name;
            groupings.GetNextAssoc(pos, id, name);
            int line = m_section.AddString(name);
            if (line >= 0)
                m_section.SetItemData(line, static_cast<DWORD_PTR>(std::strtoul(id, nullptr, 10)));
        }
        // 4.
        CCustObList& basics = g_pDatabase->GetBasicIngredients();
        for (POSITION pos = basics.GetHeadPosition(); pos;) {
            auto* item = dynamic_cast<CListItem*>(basics.GetNext(pos));
            if (!item)
                continue;
            int line = m_category.AddString(item->m_strName);
            if (line >= 0)
                m_category.SetItemData(line, static_cast<DWORD_PTR>(item->m_id.GetNumber()));
        }
        // Must come before SelectCategory, which looks for the category by the name held in the
        // record.
        if (m_pIngredient)
            g_pDatabase->GetBasicIngredient(*m_pIngredient);
    }
    SelectSection();
    SelectCategory();
    ExchangeIn();
    // 5.
    m_copyFrom.EnableWindow(FALSE);
    SetWindowText(m_strCaption);
    if (CWnd* main = AfxGetMainWnd())
        CenterOverParent(main, this);
    --m_nInternal;
    // Cleared after ExchangeIn because a refused basis sets the flag even while m_nInternal is
    // raised; a freshly opened form must not ask to save.
    m_bModified = 0;
    return TRUE;
}

// Finds the section by the id in the item data. The selection is dropped first, so a record with
// no section, or one that is not listed, leaves the box empty instead of showing the previous
// ingredient's.
void CIngredientDlg::SelectSection()
{
    m_section.SetCurSel(-1);
    if (!m_pIngredient || m_pIngredient->m_idGrouping.GetNumber() == 0)
        return;
    for (int i = 0; i < m_section.GetCount(); ++i)
        if (m_section.GetItemData(i) == m_pIngredient->m_idGrouping.GetNumber()) {
            m_section.SetCurSel(i);
            return;
        }
}

// Matches by name without regard to case, unlike SelectSection, which goes by id. Code that
// changes the category must therefore keep m_strBasic in step with m_idBasic.
void CIngredientDlg::SelectCategory()
{
    m_category.SetCurSel(-1);
    if (!m_pIngredient || m_pIngredient->m_strBasic.IsEmpty())
        return;
    for (int i = 0; i < m_category.GetCount(); ++i) {
        CString line;
        m_category.GetLBText(i, line);
        if (line.CompareNoCase(m_pIngredient->m_strBasic) == 0) {
            m_category.SetCurSel(i);
            return;
        }
    }
}

// Paints from a converted copy, so the stored nutrients are not changed by the conversion.
// m_nInternal is a count and not a flag because this also runs inside OnInitDialog, which has
// already raised it; a plain flag would be dropped too early there.
void CIngredientDlg::ExchangeIn()
{
    if (!m_pIngredient)
        return;
    ++m_nInternal;
    CheckDlgButton(IDC_ING_SEASONING, m_pIngredient->m_nSeasoning ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_ING_PLURAL, m_pIngredient->m_strPlural);
    NUTRITION shown = ingredient::Shown(*m_pIngredient->GetNutrition());
    SetDlgItemFloat(this, IDC_ING_CALORIES, shown.m_fCalories);
    for (const NutrientBox& b : kBoxes)
        SetDlgItemFloat(this, b.id, shown.*b.member);
    SetDlgItemFloat(this, IDC_ING_WHOLE, static_cast<float>(m_pIngredient->m_dPieceWeight));
    SetDlgItemFloat(this, IDC_ING_CUP, static_cast<float>(m_pIngredient->m_dDryWeight));
    // Last: a refused basis (0 for a new ingredient) is told and becomes 100.
    SetDlgItemFloat(this, IDC_ING_BASIS, shown.m_fUnitQty);
    --m_nInternal;
}

// Reads the boxes into the record as typed and then converts the nutrients in place. Name, section
// and category are not read here: Save sets the name and the list handlers store the other two.
void CIngredientDlg::ExchangeOut()
{
    if (!m_pIngredient)
        return;
    m_pIngredient->m_nSeasoning = IsDlgButtonChecked(IDC_ING_SEASONING) ? 1 : 0;
    GetDlgItemText(IDC_ING_PLURAL, m_pIngredient->m_strPlural);
    NUTRITION* n = m_pIngredient->GetNutrition();
    for (const NutrientBox& b : kBoxes)
        n->*b.member = *GetDlgItemFloat(this, b.id);
    n->m_fUnitQty = *GetDlgItemFloat(this, IDC_ING_BASIS);
    m_pIngredient->m_dPieceWeight = *GetDlgItemFloat(this, IDC_ING_WHOLE);
    m_pIngredient->m_dDryWeight = *GetDlgItemFloat(this, IDC_ING_CUP);
    m_pIngredient->m_dLiquidWeight = m_pIngredient->m_dDryWeight * 0.125;
    // Runs last, when the nutrients and their basis are all in the record; a box read after it
    // would stay unconverted.
    ingredient::ToStored(*n);
}

void CIngredientDlg::OnValueChange()
{
    if (!m_nInternal)
        m_bModified = 1;
}

// Checks the basis on every change of its text and stores an accepted value in the record at once.
// A refused value is reported and replaced, and this counts as an edit even during the form's own
// writes. Writing the replacement sends the same notification again, so the handler runs a second
// time, nested, and stores the new basis.
void CIngredientDlg::OnBasisUpdate()
{
    if (!m_pIngredient)
        return;
    const double value = *GetDlgItemFloat(this, IDC_ING_BASIS);
    if (!ingredient::BasisAccepted(value)) {
        Ask(m_hWnd, IDS_ING_BASIS_RANGE, nullptr, MB_OK);
        SetDlgItemText(IDC_ING_BASIS, "100.");  // passes the check as 100
        m_bModified = 1;
        return;
    }
    m_pIngredient->GetNutrition()->m_fUnitQty = static_cast<float>(value);
    if (!m_nInternal)
        m_bModified = 1;
}

void CIngredientDlg::OnAddNameChange()
{
    if (m_nInternal)
        return;
    // The check comes before the read, so m_strName takes the text that the check leaves in the
    // box.
    CheckFieldLength(&m_nameEdit, kNameMax, LoadStringById(IDS_ING_FIELD_NAME), LoadStringById(IDS_ING_NAME_MAX));
    m_nameEdit.GetWindowText(m_strName);
    m_bModified = 1;
}

// Typing here only updates m_strName and leaves the modified flag alone. OnNameKillFocus decides
// later whether the text names another listed ingredient.
void CIngredientDlg::OnNameEditUpdate()
{
    m_nameCombo.OnEditUpdate();
    m_nameCombo.GetWindowText(m_strName);
}

void CIngredientDlg::OnNameDropDown()
{
    m_nameCombo.OnDropDown();
}

// A closed list with no current line changes nothing. Otherwise m_strName takes the new name
// before SwitchToLine runs, which is why that method has to swap names around its save.
void CIngredientDlg::OnNameCloseUp()
{
    int line = m_nameCombo.GetCurSel();
    if (line < 0)
        return;
    m_nameCombo.GetLBText(line, m_strName);
    SwitchToLine(line);
}

void CIngredientDlg::OnNameKillFocus()
{
    if (m_strName.IsEmpty())
        return;
    // FindString matches beginnings: "Salt" also finds "Salted butter". The full comparison below
    // keeps a partly typed name from loading a different ingredient.
    int line = m_nameCombo.FindString(-1, m_strName);
    if (line < 0)
        return;
    CString text;
    m_nameCombo.GetLBText(line, text);
    if (text.CompareNoCase(m_strName) != 0)
        return;
    m_nameCombo.SetCurSel(line);
    SwitchToLine(line);
}

// Moves the form to the ingredient on a list line, offering to save pending edits first. Picking a
// line and then leaving the box calls this twice; the id check makes the second call do nothing.
void CIngredientDlg::SwitchToLine(int line)
{
    if (!m_pIngredient || !g_pDatabase)
        return;
    const CRecordId id(static_cast<uint32_t>(m_nameCombo.GetItemData(line)));
    // 1.
    if (id.GetNumber() == m_loadedId.GetNumber())
        return;
    // 2. The edited ingredient is saved under its own id and name.
    if (m_bModified) {
        // Cleared before the question, so answering No drops the edits.
        m_bModified = 0;
        if (Ask(m_hWnd, IDS_ING_SAVE_BEFORE_SWITCH, nullptr, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            // Save writes whatever m_strName holds, and that is already the new choice. When Basil
            // was edited and Oregano picked, the name goes back to Basil for the save and then to
            // Oregano again; without the swap Basil's record would be saved as Oregano.
            CString chosen = m_strName;
            m_strName = m_strLoadedName;
            Save();
            m_strName = chosen;
        }
    }
    // 3., 4.
    LoadIngredient(id);
}

// Requires a record and a database; SwitchToLine checks both. The id is set first because the
// nutrition and category lookups receive the record itself, and the category must be looked up
// before SelectCategory. m_strName is left alone, as the callers of SwitchToLine have set it.
void CIngredientDlg::LoadIngredient(const CRecordId& id)
{
    m_pIngredient->m_idItem = id;
    CIngRec rec(id, nullptr);
    if (g_pDatabase->GetIngredient(rec)) {
        m_pIngredient->m_strName = rec.m_strName;
        m_pIngredient->m_strPlural = rec.m_strPlural;
        m_pIngredient->m_nSeasoning = rec.m_nSeasoning;
        m_pIngredient->m_dPieceWeight = rec.m_dPieceWeight;
        m_pIngredient->m_dDryWeight = rec.m_dDryWeight;
        m_pIngredient->m_dLiquidWeight = rec.m_dDryWeight * 0.125;
        m_pIngredient->m_idGrouping = rec.m_idGrouping;
        g_pDatabase->GetIngredientNutrition(*m_pIngredient);
        SelectSection();
        g_pDatabase->GetBasicIngredient(*m_pIngredient);
        SelectCategory();
        ExchangeIn();
        m_strLoadedName = rec.m_strName;
    }
    m_loadedId = id;
}

void CIngredientDlg::OnSectionChosen()
{
    int line = m_section.GetCurSel();
    if (line < 0 || !m_pIngredient)
        return;
    const CRecordId id(static_cast<uint32_t>(m_section.GetItemData(line)));
    // Leaving the list without a new choice also arrives here, so only a different id counts as an
    // edit.
    if (id.GetNumber() != m_pIngredient->m_idGrouping.GetNumber()) {
        m_pIngredient->m_idGrouping = id;
        m_bModified = 1;
    }
}

void CIngredientDlg::OnCategoryChosen()
{
    int line = m_category.GetCurSel();
    if (line < 0 || !m_pIngredient)
        return;
    const CRecordId id(static_cast<uint32_t>(m_category.GetItemData(line)));
    if (id.GetNumber() != m_pIngredient->m_idBasic.GetNumber()) {
        m_pIngredient->m_idBasic = id;
        // Id and name change together, because SelectCategory finds the line by name.
        m_category.GetLBText(line, m_pIngredient->m_strBasic);
        m_bModified = 1;
    }
}

void CIngredientDlg::OnCopyClicked()
{
    if (!IsDlgButtonChecked(IDC_ING_COPY)) {
        m_copyFrom.EnableWindow(FALSE);
        return;
    }
    m_copyFrom.EnableWindow(TRUE);
    // The list is filled on the first tick only; unticking disables the box but keeps its lines
    // for the next time.
    if (m_copyFrom.GetCount() == 0) {
        m_copyFrom.SetText(m_strCopyFrom);
        for (int i = 0; i < m_copyFrom.GetCount(); ++i) {
            CString line;
            m_copyFrom.GetLBText(i, line);
            if (line.CompareNoCase(m_strCopyFrom) == 0) {
                m_copyFrom.SetCurSel(i);
                break;
            }
        }
    }
    GotoDlgCtrl(&m_copyFrom);
}

void CIngredientDlg::OnCopyEditUpdate()
{
    m_copyFrom.OnEditUpdate();
    m_copyFrom.GetWindowText(m_strCopyFrom);
}

void CIngredientDlg::OnCopyDropDown()
{
    m_copyFrom.OnDropDown();
}

void CIngredientDlg::OnCopyCloseUp()
{
    int line = m_copyFrom.GetCurSel();
    if (line >= 0)
        CopyFrom(CRecordId(static_cast<uint32_t>(m_copyFrom.GetItemData(line))));
}

// Unlike the name box, a beginning is enough here: the first line that starts with the typed text
// is selected and its values are copied.
void CIngredientDlg::OnCopyKillFocus()
{
    if (m_strCopyFrom.IsEmpty())
        return;
    int line = m_copyFrom.FindString(-1, m_strCopyFrom);
    if (line < 0)
        return;
    m_copyFrom.SetCurSel(line);
    CopyFrom(CRecordId(static_cast<uint32_t>(m_copyFrom.GetItemData(line))));
}

// Takes over another ingredient's nutrients, weights, section, category and seasoning flag, while
// id, name and plural stay as they are. Both lookups come before any change, so an id that is not
// found leaves the record and the boxes untouched.
void CIngredientDlg::CopyFrom(const CRecordId& id)
{
    if (!m_pIngredient || !g_pDatabase || id.GetNumber() == 0)
        return;
    CWaitCursor wait;
    CIngData other;
    other.m_idItem = id;
    g_pDatabase->GetIngredientNutrition(other);
    CIngRec rec(id, nullptr);
    if (!g_pDatabase->GetIngredient(rec))
        return;
    g_pDatabase->GetBasicIngredient(other);
    // ExchangeIn below rewrites all the boxes from the record. Reading them first keeps a plural
    // typed but not yet saved, which would otherwise be overwritten with the old one.
    ExchangeOut();
    m_pIngredient->GetNutrition()->CopyFrom(*other.GetNutrition());
    m_pIngredient->m_dPieceWeight = rec.m_dPieceWeight;
    m_pIngredient->m_dDryWeight = rec.m_dDryWeight;
    m_pIngredient->m_dLiquidWeight = rec.m_dDryWeight * 0.125;
    m_pIngredient->m_idGrouping = rec.m_idGrouping;
    m_pIngredient->m_nSeasoning = rec.m_nSeasoning;
    m_pIngredient->m_idBasic = other.m_idBasic;
    m_pIngredient->m_strBasic = other.m_strBasic;
    SelectSection();
    SelectCategory();
    ExchangeIn();
    // Set by hand, since the boxes were filled under m_nInternal and their change messages were
    // ignored.
    m_bModified = 1;
}

// Checks the name before touching the record, so a refusal leaves the record and the modified flag
// as they were. Once past the check, the name and boxes go into the record and are written. A
// nutrient of 0.05 per gram comes back from the write as 5 and is divided to 0.05 again.
BOOL CIngredientDlg::Save()
{
    if (!m_pIngredient || !g_pDatabase)
        return FALSE;
    switch (ingredient::CheckSave(*g_pDatabase, m_strName, m_pIngredient->m_idItem)) {
    case ingredient::SaveCheck::kNoName:
        Ask(m_hWnd, IDS_ING_NAME_NEEDED, nullptr, MB_OK);
        return FALSE;
    case ingredient::SaveCheck::kNameTaken:
        Ask(m_hWnd, IDS_ING_NAME_EXISTS, nullptr, MB_OK);
        return FALSE;
    default:
        break;
    }
    CWaitCursor wait;
    m_pIngredient->m_strName = m_strName;
    ExchangeOut();
    const BOOL saved = g_pDatabase->SaveIngredient(*m_pIngredient, TRUE);
    // After the write the record holds the values per 100 grams: back to per
    // gram, as the dialog keeps them.
    m_pIngredient->GetNutrition()->Divide(100.0);
    if (saved) {
        m_bModified = 0;
        // The id is read from the record after the write, so the form then holds the ingredient
        // just saved, and choosing it in the list does not reload it.
        m_loadedId = m_pIngredient->m_idItem;
        m_strLoadedName = m_strName;
    }
    g_pDatabase->CloseRecordsets();
    return saved;
}

void CIngredientDlg::OnSave()
{
    Save();
}

// Empties the form and the record but deletes nothing from the database. With the id reset, the
// record no longer refers to the ingredient that was loaded. The raised count keeps
// OnAddNameChange from treating the emptied name box as an edit.
void CIngredientDlg::OnClear()
{
    if (!m_pIngredient)
        return;
    ++m_nInternal;
    m_strName.Empty();
    if (m_nMode == kEditMode) {
        m_nameCombo.SetCurSel(-1);
        m_nameCombo.SetWindowText("");
    } else {
        m_nameEdit.SetWindowText("");
    }
    m_pIngredient->m_idItem = CRecordId();
    m_pIngredient->m_idGrouping = CRecordId();
    m_pIngredient->m_idBasic = CRecordId();
    m_pIngredient->m_strBasic.Empty();
    m_section.SetCurSel(-1);
    m_category.SetCurSel(-1);
    m_pIngredient->m_nSeasoning = 0;
    m_pIngredient->m_strPlural.Empty();
    m_pIngredient->m_dPieceWeight = m_pIngredient->m_dLiquidWeight = m_pIngredient->m_dDryWeight = 0.0;
    m_pIngredient->GetNutrition()->SetAll(0.0);
    CheckDlgButton(IDC_ING_COPY, BST_UNCHECKED);
    m_copyFrom.SetCurSel(-1);
    m_copyFrom.EnableWindow(FALSE);
    --m_nInternal;
    ExchangeIn();
    m_loadedId = CRecordId();
    m_strLoadedName.Empty();
    // Last, because ExchangeIn can set the flag through a refused basis.
    m_bModified = 0;
}

void CIngredientDlg::OnDelete()
{
    if (m_nMode != kEditMode || !g_pDatabase)
        return;
    // The name is read from the box itself, and the question shows the name found in the database,
    // so the user confirms the entry that will go.
    m_nameCombo.GetWindowText(m_strName);
    CIngItem found;
    if (!ingredient::FindByName(*g_pDatabase, m_strName, found))
        return;
    if (Ask(m_hWnd, IDS_ING_DELETE_ASK, found.m_strName, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The ingredient confirmed by name goes, whatever the record shows.
    CIngData doomed;
    doomed.m_idItem = found.m_id;
    doomed.m_strName = found.m_strName;
    if (g_pDatabase->DeleteIngredient(doomed)) {
        OnClear();
        // The list still holds the deleted name and its id, so it is emptied along with the form.
        m_nameCombo.ResetContent();
    } else {
        Ask(m_hWnd, IDS_ING_DELETE_FAILED, nullptr, MB_OK);
    }
}

void CIngredientDlg::OnCloseButton()
{
    if (m_bModified) {
        switch (Ask(m_hWnd, IDS_ING_SAVE_BEFORE_CLOSE, nullptr, MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            if (!Save())
                return;  // refused or failed: the edits stay on screen
            break;
        case IDNO:
            break;
        // Cancel, or dismissing the question, keeps the dialog open with its edits.
        default:
            return;
        }
    }
    EndDialog(kCloseResult);
}

// Escape arrives here and ends the dialog without the question that OnCloseButton asks.
void CIngredientDlg::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CIngredientDlg::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}

void CIngredientDlg::OnDestroy()
{
    CDialog::OnDestroy();
    g_nHelpContext = m_savedHelp;
}
