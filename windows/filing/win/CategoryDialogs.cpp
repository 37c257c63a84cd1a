/*
 * Runs two dialogs over the category tree: one picks the categories of a recipe or meal plan, the
 * other adds, renames, deletes and moves the categories themselves. Both show one tree level at a
 * time through m_level, and the data of each list line carries a category id or the heading
 * marker, which the handlers read back. The attach dialog gathers its choices in the attached list
 * box and changes the record only in OnOK. The edit dialog writes to the database at each
 * confirmed step and then reloads the level. Each dialog sets its help topic and level on opening
 * and gives both up in OnDestroy.
 */
#include "CategoryDialogs.h"

#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "FilingRules.h"
#include "MenuData.h"
#include "RecipeData.h"
#include "WindowLayout.h"
#include "resource.h"

namespace {

constexpr uint32_t kAttachHelp = 2023;
constexpr uint32_t kEditHelp = 2029;
// Record categories with this parent stand outside the tree.
constexpr int32_t kDetachedParent = 999999;

// Strips leading spaces only, so "  Soups " becomes "Soups "; tabs and trailing spaces stay.
CString Trimmed(const CString& text)
{
    CString out = text;
    out.TrimLeft(" ");
    return out;
}

}  // namespace

// ---- Attach Categories -------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CAttachCategoriesDlg, CFilingDialog)
    ON_LBN_SELCHANGE(IDC_CAT_ALL_LIST, OnAllSelChange)
    ON_LBN_DBLCLK(IDC_CAT_ALL_LIST, OnAllDblClk)
    ON_LBN_SELCHANGE(IDC_CAT_ATTACHED_LIST, OnAttachedSelChange)
    ON_BN_CLICKED(IDC_CAT_ATTACH, OnAttach)
    ON_BN_CLICKED(IDC_CAT_DETACH, OnDetach)
    ON_BN_CLICKED(IDC_CAT_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CAttachCategoriesDlg::CAttachCategoriesDlg(CWnd* pParent, int16_t kind)
    : CFilingDialog(IDD_ATTACH_CATEGORIES, pParent), m_level(*g_pDatabase), m_nKind(kind)
{
}

// Gives a pointer into the record itself, not a copy, or null when no record was set for this
// kind. Callers must test for null.
CCustObList* CAttachCategoriesDlg::RecordCategories() const
{
    if (m_nKind == kMealPlan)
        return m_pPlan ? &m_pPlan->GetCategories() : nullptr;
    return m_pRecipe ? &m_pRecipe->GetCategories() : nullptr;
}

// Builds the attached list from the record. The level must begin with m_nKind before FillLevel
// reads its lines.
BOOL CAttachCategoriesDlg::OnInitDialog()
{
    CFilingDialog::OnInitDialog();
    m_helpTopic.Keep(kAttachHelp);
    FitFormToScreen(this);
    m_level.Begin(m_nKind);
    FillLevel();
    bool added = false;
    if (CCustObList* categories = RecordCategories()) {
        for (POSITION pos = categories->GetHeadPosition(); pos;) {
            const auto* category = dynamic_cast<const CategoryListItem*>(categories->GetNext(pos));
            // Categories outside the tree are not listed, so the user can neither see nor detach
            // them; OnOK relies on the same test to keep them.
            if (category && category->m_idLink.GetNumber() != kDetachedParent) {
                AddLine(IDC_CAT_ATTACHED_LIST, category->m_strName, static_cast<uint32_t>(category->m_id.GetNumber()));
                added = true;
            }
        }
    }
    Enable(IDC_CAT_ATTACH, false);
    Enable(IDC_CAT_DETACH, false);
    // Clear follows what was listed, not what the record holds: a record with only hidden
    // categories leaves it disabled.
    Enable(IDC_CAT_CLEAR, added);
    SetRecordCaption(IDS_CAT_ATTACH_CAPTION, m_nKind == kMealPlan ? nullptr : m_pRecipe,
                     m_nKind == kMealPlan ? m_pPlan : nullptr);
    CenterOverParent(m_pParentWnd, this);
    return TRUE;
}

void CAttachCategoriesDlg::FillLevel()
{
    Empty(IDC_CAT_ALL_LIST);
    for (const CategoryLine& line : m_level.Lines())
        AddLine(IDC_CAT_ALL_LIST, line.text, line.data);
}

void CAttachCategoriesDlg::OnAllSelChange()
{
    Enable(IDC_CAT_ATTACH, CurSel(IDC_CAT_ALL_LIST) > 0);
}

void CAttachCategoriesDlg::OnAllDblClk()
{
    int line = CurSel(IDC_CAT_ALL_LIST);
    if (line < 0)
        return;
    // The line's data decides where to go. The list is refilled afterwards, so the old selection
    // no longer counts and Attach is disabled.
    m_level.Open(LineData(IDC_CAT_ALL_LIST, line));
    FillLevel();
    Enable(IDC_CAT_ATTACH, false);
}

// Shows the full path of an attached line and allows Detach; with no selection both stay as they
// were.
void CAttachCategoriesDlg::ShowAttachedPath(int line)
{
    if (line < 0)
        return;
    SetDlgItemText(IDC_CAT_PATH,
                   m_level.PathText(LineText(IDC_CAT_ATTACHED_LIST, line), LineData(IDC_CAT_ATTACHED_LIST, line)));
    Enable(IDC_CAT_DETACH, true);
}

void CAttachCategoriesDlg::OnAttachedSelChange()
{
    ShowAttachedPath(CurSel(IDC_CAT_ATTACHED_LIST));
}

// Adds the selected category to the attached list box only; the record is untouched until OnOK.
void CAttachCategoriesDlg::OnAttach()
{
    int line = CurSel(IDC_CAT_ALL_LIST);
    if (line <= 0)
        return;
    const uint32_t id = LineData(IDC_CAT_ALL_LIST, line);
    // Only leaves of the dialog's own tree take items.
    CCategoryArray children;
    // Asks the database for children rather than the list, which shows only the current level. One
    // child is enough to refuse the category.
    g_pDatabase->GetSubCategories(children, static_cast<int32_t>(id), m_level.TreeType(), FALSE);
    if (children.GetSize() > 0) {
        Ask(IDS_CAT_HAS_SUBCATEGORIES, nullptr, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const CString text = Trimmed(LineText(IDC_CAT_ALL_LIST, line));
    bool present = false;
    // A line is a duplicate only if both id and name match, ignoring case. Id 12 "soups" is not
    // added beside id 12 "Soups", but id 31 "Soups" from another branch is.
    for (int i = 0; i < LineCount(IDC_CAT_ATTACHED_LIST) && !present; ++i)
        present = LineData(IDC_CAT_ATTACHED_LIST, i) == id && LineText(IDC_CAT_ATTACHED_LIST, i).CompareNoCase(text) == 0;
    if (!present)
        AddLine(IDC_CAT_ATTACHED_LIST, text, id);
    ShowAttachedPath(CurSel(IDC_CAT_ATTACHED_LIST));
    Enable(IDC_CAT_CLEAR, true);
    m_bModified = true;
}

void CAttachCategoriesDlg::OnDetach()
{
    int line = CurSel(IDC_CAT_ATTACHED_LIST);
    if (line < 0)
        return;
    if (Ask(IDS_CAT_DETACH_QUESTION, nullptr, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    ::SendMessageA(Item(IDC_CAT_ATTACHED_LIST), LB_DELETESTRING, static_cast<WPARAM>(line), 0);
    SetDlgItemText(IDC_CAT_PATH, "");
    // The deleted line was the selected one, so the path, the selection and Detach are reset
    // together; Detach stays off until another line is chosen.
    SetSel(IDC_CAT_ATTACHED_LIST, -1);
    Enable(IDC_CAT_DETACH, false);
    Enable(IDC_CAT_CLEAR, LineCount(IDC_CAT_ATTACHED_LIST) > 0);
    m_bModified = true;
}

void CAttachCategoriesDlg::OnClear()
{
    if (Ask(IDS_CAT_CLEAR_QUESTION, nullptr, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    Empty(IDC_CAT_ATTACHED_LIST);
    SetDlgItemText(IDC_CAT_PATH, "");
    m_bModified = true;
    Enable(IDC_CAT_DETACH, false);
    Enable(IDC_CAT_CLEAR, false);
}

// Brings the record in line with the attached list box in two passes, removals first. With 5 and 9
// on the record and 9 and 12 in the list, 5 is removed and freed, 9 keeps its existing object and
// 12 is added. Without a record it just closes.
void CAttachCategoriesDlg::OnOK()
{
    CCustObList* categories = RecordCategories();
    if (categories) {
        // Out go the categories no longer attached; the ones outside the tree,
        // never shown, stay as they were.
        for (POSITION pos = categories->GetHeadPosition(); pos;) {
            // GetNext moves pos on, so the current position is kept here for RemoveAt; by the time
            // the node is removed, pos already points past it.
            POSITION at = pos;
            auto* category = dynamic_cast<CategoryListItem*>(categories->GetNext(pos));
            if (!category || category->m_idLink.GetNumber() == kDetachedParent)
                continue;
            if (FindData(IDC_CAT_ATTACHED_LIST, static_cast<uint32_t>(category->m_id.GetNumber())) < 0) {
                // The record's list holds owning pointers, so taking an entry out must be followed
                // by deleting it.
                categories->RemoveAt(at);
                delete category;
            }
        }
        const bool mealPlans = CCategoryLevel::IsMealPlanKind(m_nKind);
        for (int i = 0; i < LineCount(IDC_CAT_ATTACHED_LIST); ++i) {
            const uint32_t id = LineData(IDC_CAT_ATTACHED_LIST, i);
            bool present = false;
            // Compares ids against the whole record list, hidden categories and those just added
            // included, so one id is not entered twice.
            for (POSITION pos = categories->GetHeadPosition(); pos && !present;) {
                const auto* category = dynamic_cast<const CategoryListItem*>(categories->GetNext(pos));
                present = category && category->m_id.GetNumber() == static_cast<int32_t>(id);
            }
            if (present)
                continue;
            auto* added = new CategoryListItem;
            // Starts from the database's entry to carry over the other fields, such as the parent
            // link. If the id is not found, the defaults remain and the fields set below still
            // identify the category.
            if (const CategoryListItem* node = g_pDatabase->FindCategory(static_cast<int32_t>(id)))
                *added = *node;
            added->m_id = CRecordId(id);
            added->m_strName = LineText(IDC_CAT_ATTACHED_LIST, i);
            added->m_cKind = mealPlans ? 'M' : 'R';
            // The flag marks the category as holding items of this kind; the edit dialog reads the
            // same flags when it adds or moves categories into a level.
            if (mealPlans)
                added->m_nHasMenus = 1;
            else
                added->m_nHasRecipes = 1;
            // The new object now belongs to the record's list.
            categories->AddTail(added);
        }
    }
    EndDialog(IDOK);
}

void CAttachCategoriesDlg::OnDestroy()
{
    m_helpTopic.Restore();
    m_level.Clear();
    CFilingDialog::OnDestroy();
}

// ---- Edit Categories ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CEditCategoriesDlg, CFilingDialog)
    ON_BN_CLICKED(IDC_CAT_RECIPE_TREE, OnRecipeTree)
    ON_BN_CLICKED(IDC_CAT_MEALPLAN_TREE, OnMealPlanTree)
    ON_LBN_SELCHANGE(IDC_CAT_ALL_LIST, OnListSelChange)
    ON_LBN_DBLCLK(IDC_CAT_ALL_LIST, OnListDblClk)
    ON_EN_CHANGE(IDC_CAT_NAME, OnNameChange)
    ON_BN_CLICKED(IDC_FILING_ADD, OnAdd)
    ON_BN_CLICKED(IDC_FILING_SAVE, OnSave)
    ON_BN_CLICKED(IDC_FILING_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_CAT_MOVE, OnMove)
    ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CEditCategoriesDlg::CEditCategoriesDlg(CWnd* pParent, int16_t kind)
    : CFilingDialog(IDD_EDIT_CATEGORIES, pParent), m_level(*g_pDatabase), m_nKind(kind)
{
}

BOOL CEditCategoriesDlg::OnInitDialog()
{
    CFilingDialog::OnInitDialog();
    m_helpTopic.Keep(kEditHelp);
    FitFormToScreen(this);
    const bool mealPlans = CCategoryLevel::IsMealPlanKind(m_nKind);
    CheckRadioButton(IDC_CAT_RECIPE_TREE, IDC_CAT_MEALPLAN_TREE, mealPlans ? IDC_CAT_MEALPLAN_TREE : IDC_CAT_RECIPE_TREE);
    // Kinds 2 and 3 tie the dialog to one tree by disabling the other button; any other kind
    // leaves both available.
    if (m_nKind == 2)
        Enable(IDC_CAT_MEALPLAN_TREE, false);
    else if (m_nKind == 3)
        Enable(IDC_CAT_RECIPE_TREE, false);
    BeginTree(m_nKind);
    CenterOverParent(m_pParentWnd, this);
    return TRUE;
}

// Starts afresh on one tree, both on opening and on a switch. A pending move is dropped, since the
// category waiting to move belongs to the tree being left.
void CEditCategoriesDlg::BeginTree(int16_t kind)
{
    m_nKind = kind;
    SetDlgItemText(IDC_CAT_LIST_LABEL,
                   LoadStringById(CCategoryLevel::IsMealPlanKind(kind) ? IDS_CAT_ALL_MEALPLAN_LABEL : IDS_CAT_ALL_RECIPE_LABEL));
    m_level.Begin(kind);
    FillLevel();
    ForgetMove();
    SetNameQuietly("");
    SetDlgItemText(IDC_CAT_PATH, "");
    m_bModified = false;
    Enable(IDC_FILING_DELETE, false);
    Enable(IDC_FILING_SAVE, false);
}

void CEditCategoriesDlg::FillLevel()
{
    Empty(IDC_CAT_ALL_LIST);
    for (const CategoryLine& line : m_level.Lines())
        AddLine(IDC_CAT_ALL_LIST, line.text, line.data);
}

// Setting an edit control's text sends EN_CHANGE at once, within the call. The flag makes
// OnNameChange ignore it, so filling the box does not count as the user's edit.
void CEditCategoriesDlg::SetNameQuietly(const char* text)
{
    m_bFilling = true;
    SetDlgItemText(IDC_CAT_NAME, text);
    m_bFilling = false;
}

// Returns to the state with no move pending: m_nMoving is 0 and the button has its first caption
// again.
void CEditCategoriesDlg::ForgetMove()
{
    m_nMoving = 0;
    SetDlgItemText(IDC_CAT_MOVE, LoadStringById(IDS_CAT_MOVE));
    Enable(IDC_CAT_MOVE, false);
}

void CEditCategoriesDlg::OnRecipeTree()
{
    BeginTree(0);
}

void CEditCategoriesDlg::OnMealPlanTree()
{
    BeginTree(1);
}

void CEditCategoriesDlg::OnListSelChange()
{
    int line = CurSel(IDC_CAT_ALL_LIST);
    if (line < 0)
        return;
    const uint32_t id = LineData(IDC_CAT_ALL_LIST, line);
    if (id == CCategoryLevel::kHeadingLine) {
        // Inside a level the heading stands for the level's own category.
        Enable(IDC_FILING_DELETE, !m_level.AtTop());
        // The heading cannot start a move, but a move already begun can be finished while it is
        // selected.
        Enable(IDC_CAT_MOVE, m_nMoving != 0);
        return;
    }
    const CategoryListItem* node = g_pDatabase->FindCategory(static_cast<int32_t>(id));
    if (!node)
        return;
    // The box now holds the stored name, so nothing is unsaved.
    SetNameQuietly(node->m_strName);
    m_bModified = false;
    SetDlgItemText(IDC_CAT_PATH, m_level.PathText(LineText(IDC_CAT_ALL_LIST, line), id));
    Enable(IDC_FILING_DELETE, true);
    Enable(IDC_CAT_MOVE, true);
}

void CEditCategoriesDlg::OnListDblClk()
{
    int line = CurSel(IDC_CAT_ALL_LIST);
    if (line < 0)
        return;
    m_level.Open(LineData(IDC_CAT_ALL_LIST, line));
    FillLevel();
    SetNameQuietly("");
    SetDlgItemText(IDC_CAT_PATH, "");
    m_bModified = false;
    Enable(IDC_FILING_DELETE, false);
    // A pending move survives opening another level; that is how the user reaches the target
    // before pressing the button again.
    Enable(IDC_CAT_MOVE, m_nMoving != 0);
}

void CEditCategoriesDlg::OnNameChange()
{
    if (m_bFilling)
        return;
    m_bModified = true;
    Enable(IDC_FILING_SAVE, true);
}

// Rereads the level after a database write, so the list shows what is stored. Also called when a
// rename, delete or move failed.
void CEditCategoriesDlg::AfterWrite()
{
    m_level.Reload();
    FillLevel();
    SetDlgItemText(IDC_CAT_PATH, "");
    m_bModified = false;
}

void CEditCategoriesDlg::OnAdd()
{
    const CString name = Text(IDC_CAT_NAME);
    const bool mealPlans = CCategoryLevel::IsMealPlanKind(m_nKind);
    bool levelHasItems = false;
    // At the top there is no category of the level's own, so levelHasItems stays false. Deeper
    // down, the flag for the current tree is used: with m_nHasRecipes 1 and m_nHasMenus 0 it is
    // true only in the recipe tree.
    if (const CategoryListItem* own = m_level.AtTop() ? nullptr : g_pDatabase->FindCategory(m_level.ParentId()))
        levelHasItems = (mealPlans ? own->m_nHasMenus : own->m_nHasRecipes) != 0;
    switch (DecideCategoryAdd(LineTexts(IDC_CAT_ALL_LIST), name, levelHasItems)) {
    case AddAnswer::Nothing: break;
    case AddAnswer::Exists: Ask(IDS_CAT_EXISTS, nullptr, MB_OK | MB_ICONEXCLAMATION); break;
    case AddAnswer::LevelHasItems: Ask(IDS_CAT_LEVEL_HAS_ITEMS, nullptr, MB_OK | MB_ICONEXCLAMATION); break;
    case AddAnswer::Ask:
        if (AskYes(IDS_CAT_ADD_QUESTION, name)) {
            CategoryListItem node;
            node.m_strName = name;
            // The new category becomes a child of the level shown and starts without children of
            // its own.
            node.m_idLink = CRecordId(static_cast<uint32_t>(m_level.ParentId()));
            node.m_nFirstKid = CategoryListItem::kNoNode;
            node.m_cKind = mealPlans ? 'M' : 'R';
            g_pDatabase->InsertCategory(node);
            AfterWrite();
        }
        break;
    }
    m_bModified = false;
}

// Renames the selected category after a question. The heading, an empty name or no selection ends
// it before anything is written.
void CEditCategoriesDlg::OnSave()
{
    int line = CurSel(IDC_CAT_ALL_LIST);
    const CString name = Text(IDC_CAT_NAME);
    if (line < 0 || name.IsEmpty())
        return;
    const uint32_t id = LineData(IDC_CAT_ALL_LIST, line);
    if (id == CCategoryLevel::kHeadingLine)
        return;
    if (AskYes(IDS_CAT_RENAME_QUESTION, name)) {
        if (CategoryListItem* node = g_pDatabase->FindCategory(static_cast<int32_t>(id))) {
            // A copy is written: a failed write leaves the cache as stored.
            CategoryListItem renamed = *node;
            renamed.m_strName = name;
            if (g_pDatabase->SaveCategory(renamed))
                node->m_strName = name;
        }
        AfterWrite();
    }
    m_bModified = false;
}

// Deletes the selected category or, from the heading inside a level, the level's own. With the
// level of category 12 open and its heading selected, id becomes 12 and the view then goes up one
// level.
void CEditCategoriesDlg::OnDelete()
{
    int line = CurSel(IDC_CAT_ALL_LIST);
    if (line < 0)
        return;
    uint32_t id = LineData(IDC_CAT_ALL_LIST, line);
    const bool levelItself = id == CCategoryLevel::kHeadingLine;
    if (levelItself) {
        if (m_level.AtTop())
            return;
        id = static_cast<uint32_t>(m_level.ParentId());
    }
    const CategoryListItem* found = g_pDatabase->FindCategory(static_cast<int32_t>(id));
    if (!found)
        return;
    CategoryListItem node = *found;  // the cache is read again by the delete
    // A category with children gets a different question, so the user knows that a subtree is
    // involved.
    const UINT question = node.m_nFirstKid == CategoryListItem::kNoNode ? IDS_CAT_DELETE_QUESTION : IDS_CAT_DELETE_TREE_QUESTION;
    if (!AskYes(question, node.m_strName))
        return;
    if (g_pDatabase->DeleteCategory(node)) {
        // A pending move of the category just deleted would have nothing left to move.
        if (m_nMoving == static_cast<int32_t>(id))
            ForgetMove();
        // The level shown is gone with its category: up to its parent.
        if (levelItself)
            m_level.Open(CCategoryLevel::kHeadingLine);
    }
    AfterWrite();
    SetNameQuietly("");
    Enable(IDC_FILING_DELETE, false);
}

// One button works in two steps: the first press remembers the selected category, the second puts
// it into the level then shown, whatever line is selected.
void CEditCategoriesDlg::OnMove()
{
    if (m_nMoving == 0) {
        int line = CurSel(IDC_CAT_ALL_LIST);
        if (line <= 0)
            return;
        m_nMoving = static_cast<int32_t>(LineData(IDC_CAT_ALL_LIST, line));
        SetDlgItemText(IDC_CAT_MOVE, LoadStringById(IDS_CAT_MOVE_HERE));
        return;
    }
    const CategoryListItem* found = g_pDatabase->FindCategory(m_nMoving);
    // The category may have gone since the first press, so it is looked up again and the move is
    // dropped if it is not found.
    if (!found) {
        ForgetMove();
        return;
    }
    // Works on a copy, so a refused question or a failed write leaves the cached entry with its
    // old parent.
    CategoryListItem node = *found;
    const bool mealPlans = CCategoryLevel::IsMealPlanKind(m_nKind);
    if (const CategoryListItem* own = m_level.AtTop() ? nullptr : g_pDatabase->FindCategory(m_level.ParentId())) {
        // A level whose category holds items takes no subcategories. The move stays pending here,
        // and also after a No below, so another level can be tried.
        if ((mealPlans ? own->m_nHasMenus : own->m_nHasRecipes) != 0) {
            Ask(IDS_CAT_MOVE_LEVEL_HAS_ITEMS, nullptr, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    if (!AskYes(IDS_CAT_MOVE_QUESTION, node.m_strName))
        return;
    node.m_idLink = CRecordId(static_cast<uint32_t>(m_level.ParentId()));
    if (!g_pDatabase->SaveCategory(node))
        Ask(IDS_CAT_MOVE_FAILED, node.m_strName, MB_OK | MB_ICONEXCLAMATION);
    // Ends the move whether or not the write succeeded; after a failure the user must start again
    // from the first press.
    ForgetMove();
    AfterWrite();
    SetNameQuietly("");
    Enable(IDC_FILING_DELETE, false);
}

void CEditCategoriesDlg::OnOK()
{
    // MayClose gets the unsaved flag and OnSave as the way to save, and the dialog ends only if it
    // agrees.
    if (MayClose(m_bModified, [this] { OnSave(); }))
        EndDialog(IDOK);
}

void CEditCategoriesDlg::OnDestroy()
{
    m_helpTopic.Restore();
    m_level.Clear();
    CFilingDialog::OnDestroy();
}
