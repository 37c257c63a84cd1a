/*
 * Shows the cookbook's contents on one side and, for the entry selected there, its recipes, meal
 * plans or categories on the other. Selecting an entry runs ShowContentsEntry, which sets the mode
 * and fills either the virtual recipe list or the plain item list; the two take turns on the form.
 * Commands call ReadSelection first, which copies the current row into the fields they then act
 * on, and must stop when it returns -1. The file-level variables carry the selection from one
 * instance of the form to the next: OnDestroy saves it and CreateLists restores it.
 */
#include "ContentsForm.h"

#include "AppGlobals.h"
#include "BrowseList.h"
#include "BrowsingForms.h"
#include "BrowsingLook.h"
#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "CustObArray.h"
#include "DialogUtil.h"
#include "DuplicateRecipeDlg.h"
#include "FaceListBox.h"
#include "FormKind.h"
#include "ListItem.h"
#include "ListRating.h"
#include "Messages.h"
#include "Navigator.h"
#include "PrintJobs.h"
#include "PrintSetup.h"
#include "RecipeDataSource.h"
#include "RecipeListItem.h"
#include "SortCombo.h"
#include "ToolForm.h"
#include "resource.h"

// The contents row, kept while no form is open. CreateLists and RefreshContents set it back to 0
// when the list has become too short for it.
int16_t g_nTocContentsSel = 0;
// 32-bit: a virtual list holds more rows than 16 bits count.
int32_t g_nTocItemSel = 0;
// Set by ShowContentsEntry before anything is filled; it decides which of the two item lists the
// other methods read.
int16_t g_nTocMode = 0;

IMPLEMENT_DYNCREATE(CTOCForm, CBrowsingFormView)

BEGIN_MESSAGE_MAP(CTOCForm, CBrowsingFormView)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_LBN_SELCHANGE(IDC_CONTENTS_LIST, OnContentsChange)
    ON_LBN_SELCHANGE(IDC_TOC_ITEM_LIST, OnItemChange)
    ON_LBN_SELCHANGE(kVListControlId, OnItemChange)
    ON_LBN_DBLCLK(IDC_TOC_ITEM_LIST, OnItemDoubleClick)
    ON_LBN_DBLCLK(kVListControlId, OnItemDoubleClick)
    ON_CBN_SELCHANGE(IDC_SORT_COMBO, OnSortChange)
    ON_CBN_CLOSEUP(IDC_SORT_COMBO, OnSortChange)
    ON_COMMAND(IDC_FORM_ENTER, OnEnter)
    ON_COMMAND(IDC_FORM_VIEW, OnView)
    ON_COMMAND(IDC_FORM_BACK, OnBack)
    ON_COMMAND(IDM_EDIT_DELETE, OnDelete)
    ON_COMMAND(IDM_EDIT_DUPLICATE, OnDuplicate)
END_MESSAGE_MAP()

namespace {

constexpr uint32_t kHelpContents = 2010;
// The sort order in which a new rating can move a row, so AssignRating reloads the list.
constexpr int16_t kSortByRating = 1;
// The face list's option that draws each row's kind mark.
constexpr DWORD kKindMarks = 0x10000;

// Entries of the colour table.
enum { kFormColour, kTextColour, kListColour, kListColour2, kListTextColour };
// In the order of the enum above, not of the ids' own numbers: the id ending in 5 comes before the
// one ending in 4.
const UINT kColourIds[kColourTableSize] = {IDS_COLOURS_TOC,   IDS_COLOURS_TOC_2, IDS_COLOURS_TOC_3, IDS_COLOURS_TOC_5,
                                           IDS_COLOURS_TOC_4, 0, 0, 0, 0, 0, 0};

}  // namespace

CTOCForm::CTOCForm()
    : CBrowsingFormView(IDD_CONTENTS_FORM), m_colours(kColourIds, {kFormColour, kTextColour, kListColour})
{
    m_helpTopic.Keep(kHelpContents);
    // The list is a member, so the pointer holds for the form's whole life, though the list has no
    // window until CreateLists.
    SetNotifyingList(&m_RecipeList);
}

CTOCForm::~CTOCForm() = default;

void CTOCForm::OnInitialUpdate()
{
    PrepareForm();
    SetScrollSizes(MM_TEXT, CSize(0, 0));

    if (CreateTitleFont(m_fontTitle))
        for (UINT id : {IDC_CONTENTS_LABEL, IDC_TOC_HEADING})
            if (CWnd* text = GetDlgItem(id))
                text->SetFont(&m_fontTitle);
    const BOOL sortFont = CreateSortFont(m_fontSort);
    // Before CreateLists, because filling the first entry may already show the combo and load its
    // choices.
    m_comboSort.SubclassDlgItem(IDC_SORT_COMBO, this);
    if (sortFont) {
        m_comboSort.SetFont(&m_fontSort);
        if (CWnd* label = GetDlgItem(IDC_SORT_LABEL))
            label->SetFont(&m_fontSort);
    }

    CreateLists();
    SetupButtons();
    if (g_pNavigator)
        g_pNavigator->SetCurrentForm(this);
}

// Makes all three lists before the first entry is shown: ShowContentsEntry fills one of the two
// item lists but repaints the plain one in either case.
void CTOCForm::CreateLists()
{
    const FaceDescription face = ListFace(m_colours[kListTextColour]);
    const COLORREF normal = m_colours[kListColour];
    const COLORREF selected = m_colours[kListColour2];

    m_pContentsList = std::make_unique<CFaceListBox>(this, face, normal, selected, 0);
    m_pContentsList->EnableDrag(FALSE);
    m_pContentsList->SubclassDlgItem(IDC_CONTENTS_LIST, this);
    FillContents();

    m_pItemList = std::make_unique<CFaceListBox>(this, face, normal, selected, kKindMarks);
    m_pItemList->EnableDrag(TRUE);
    m_pItemList->SubclassDlgItem(IDC_TOC_ITEM_LIST, this);

    SetupRecipeList(m_RecipeList, this, kVListControlId, kSourceChapter, face, normal, selected, this);
    // Starts hidden; ShowItemControls brings it up when the mode calls for recipes.
    m_RecipeList.ShowWindow(SW_HIDE);

    // A contents list shorter than last time (a chapter went) starts at the top.
    if (g_nTocContentsSel >= m_pContentsList->GetCount())
        g_nTocContentsSel = 0;
    // SetCurSel sends no selection change to the form, so the entry has to be shown by an explicit
    // call.
    m_pContentsList->SetCurSel(g_nTocContentsSel);
    ShowContentsEntry();
}

void CTOCForm::SetupButtons()
{
    SetupBitmapButton(this, m_btnView, IDC_FORM_VIEW, "VIEWUP", "VIEWDN", "VIEWUP", "VIEWGR");
    SetupBitmapButton(this, m_btnBack, IDC_FORM_BACK, "BACKUP", "BACKDN", "BACKUP", "BACKGR");
    // The key only shows the legend of the item list's marks.
    SetupBitmapButton(this, m_btnKey, IDC_TOC_KEY, "TOC_KEY", "TOC_KEY", "TOC_KEY", "TOC_KEY");
    // One picture serves all four button states, so the key looks the same when disabled.
    if (CWnd* key = GetDlgItem(IDC_TOC_KEY))
        key->EnableWindow(FALSE);
}

void CTOCForm::FillContents()
{
    m_pContentsList->ResetContent();
    if (g_pDatabase) {
        CCustObArray& entries = g_pDatabase->GetChapterList();
        for (int i = 0; i < entries.GetSize(); ++i) {
            const CListItem* entry = entries.GetItem(i);
            if (!entry)
                continue;
            const int row = m_pContentsList->AddString(entry->m_strName);
            // Through uint32_t, so that a number with its top bit set is not sign-extended in
            // 64-bit item data: -2 is stored as 0xFFFFFFFE, and ContentsRecordId turns it back
            // into -2.
            m_pContentsList->SetItemData(row, static_cast<DWORD_PTR>(static_cast<uint32_t>(entry->m_id.GetNumber())));
        }
    }
    m_pContentsList->Invalidate();
    m_pContentsList->UpdateWindow();
}

TocFixedTexts CTOCForm::FixedTexts() const
{
    // Filled by position, so the order of the texts has to match the members of TocFixedTexts.
    return {LoadStringById(IDS_ALL_RECIPES),           LoadStringById(IDS_ALL_RECIPES_WITH_PHOTOS),
            LoadStringById(IDS_ALL_RECIPES_WITH_VIDEOS), LoadStringById(IDS_ALL_RECIPES_WITH_SOUNDS),
            LoadStringById(IDS_ALL_MEAL_PLANS),        LoadStringById(IDS_ALL_CATEGORIES)};
}

int CTOCForm::ContentsSelection() const
{
    // LB_ERR also stands for a list not made yet, which lets callers test for a negative row
    // alone.
    return m_pContentsList ? m_pContentsList->GetCurSel() : LB_ERR;
}

int32_t CTOCForm::ContentsRecordId(int row) const
{
    // 0 for no row. PrintChapter takes 0 to mean that there is no chapter to print.
    return row < 0 ? 0 : static_cast<int32_t>(static_cast<uint32_t>(m_pContentsList->GetItemData(row)));
}

// Refills the item side from the selected contents row; also used as the general reload after a
// sort, rating, duplicate or delete. It leaves g_nTocItemSel to its callers, so one that wants the
// first row sets 0 beforehand. With no contents row selected the form stays as it is.
void CTOCForm::ShowContentsEntry()
{
    const int row = ContentsSelection();
    if (row < 0)
        return;
    CString text;
    m_pContentsList->GetText(row, text);
    CWaitCursor wait;
    const TocFixedTexts texts = FixedTexts();
    const int32_t recordId = ContentsRecordId(row);
    // Before the fill methods run, since ShowItemControls, SelectItemRow and TocFilterKey depend
    // on it.
    g_nTocMode = TocModeForEntry(texts, text, recordId);
    CString heading;
    switch (g_nTocMode) {
    case TOC_MEAL_PLANS:
        FillMealPlans();
        heading = texts.mealPlans;
        break;
    case TOC_CATEGORIES:
        FillCategories();
        heading = texts.categories;
        break;
    case TOC_CHAPTER:
        FillRecipes(recordId);
        heading = LoadStringById(IDS_TITLE_RECIPES);
        break;
    default:
        // The remaining modes list recipes without a chapter; the mode alone tells TocFilterKey
        // which ones.
        FillRecipes(0);
        heading = text;
        break;
    }
    m_pItemList->Invalidate();
    m_pItemList->UpdateWindow();
    SetDlgItemText(IDC_TOC_HEADING, heading + ":");
}

// Swaps the two lists together with what stands above them: the sort label and combo for recipes,
// the heading for the rest. Nothing is done when the right list already shows, so a reload keeps
// the combo as it is.
void CTOCForm::ShowItemControls()
{
    const bool recipes = TocShowsRecipes(g_nTocMode);
    if (recipes && !m_RecipeList.IsWindowVisible()) {
        GetDlgItem(IDC_TOC_HEADING)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_SORT_LABEL)->ShowWindow(SW_SHOW);
        m_comboSort.ShowWindow(SW_SHOW);
        // The browse context may have received another order while the recipe list was hidden.
        m_nSortType = g_pBrowseList ? g_pBrowseList->GetSortOrder() : 0;
        FillSortCombo(m_comboSort.m_hWnd, m_nSortType);
        m_RecipeList.ShowWindow(SW_SHOW);
        m_pItemList->ShowWindow(SW_HIDE);
    } else if (!recipes && !m_pItemList->IsWindowVisible()) {
        GetDlgItem(IDC_SORT_LABEL)->ShowWindow(SW_HIDE);
        m_comboSort.ShowWindow(SW_HIDE);
        GetDlgItem(IDC_TOC_HEADING)->ShowWindow(SW_SHOW);
        m_pItemList->ShowWindow(SW_SHOW);
        m_RecipeList.ShowWindow(SW_HIDE);
    }
}

// Selects the remembered row in the list the mode shows. -1 means that no row was selected when
// the form last closed, and none is selected now. A row past the end falls back to the first: 12
// remembered with 5 rows gives 0.
void CTOCForm::SelectItemRow(int rows)
{
    if (g_nTocItemSel == -1)
        return;
    if (g_nTocItemSel >= rows)
        g_nTocItemSel = 0;
    if (TocShowsRecipes(g_nTocMode))
        SendVListCommand(&m_RecipeList, kVListSelectRow, g_nTocItemSel);
    else
        m_pItemList->SetCurSel(g_nTocItemSel);
}

void CTOCForm::FillRecipes(int32_t chapterId)
{
    // First, because it may load m_nSortType, which OpenSorted needs below.
    ShowItemControls();
    m_nSelKind = TOC_KIND_RECIPE;
    const CString key = TocFilterKey(g_nTocMode, chapterId);
    m_RecipeList.OpenSorted(CRecordId(key), m_nSortType);
    m_RecipeList.Reset();
    // The count is taken after the list was opened and reset, so it is that of the new rows.
    SelectItemRow(m_RecipeList.GetRowCount());
}

int CTOCForm::FillMealPlans()
{
    ShowItemControls();
    m_pItemList->ResetContent();
    m_nSelKind = TOC_KIND_MEAL_PLAN;
    // Every meal plan: the database's own list of them.
    CItemArray* plans = g_pDatabase ? g_pDatabase->GetMealPlans(0, FALSE) : nullptr;
    const int count = plans ? plans->GetSize() : 0;
    // The position is packed into 16 bits, so the loop stops after 65535 rather than wrap around
    // to 0.
    for (int i = 0; i < count && i <= 0xFFFF; ++i) {
        const CListItem* plan = plans->GetItem(i);
        if (!plan)
            continue;
        const int row = m_pItemList->AddString(plan->m_strName);
        // The position in the database's list, not the row: when entry 1 is null, entry 2 lands in
        // row 1 but still carries 2.
        m_pItemList->SetItemData(row, TocPackItem(TOC_KIND_MEAL_PLAN, static_cast<uint16_t>(i)));
    }
    SelectItemRow(m_pItemList->GetCount());
    return m_pItemList->GetCount();
}

int CTOCForm::FillCategories()
{
    ShowItemControls();
    m_pItemList->ResetContent();
    m_nSelKind = TOC_KIND_CATEGORY;
    // Fetched into the form's own array, which CategoryOfRow later indexes with the positions
    // packed here. The array must therefore not be refilled without refilling the rows.
    if (g_pDatabase)
        g_pDatabase->GetAllCategories(m_Categories, 0);
    for (int i = 0; i < m_Categories.GetSize() && i <= 0xFFFF; ++i) {
        const auto* category = dynamic_cast<const CategoryListItem*>(m_Categories.GetAt(i));
        if (!category)
            continue;
        const int row = m_pItemList->AddString(category->m_strName);
        m_pItemList->SetItemData(row, TocPackItem(TOC_KIND_CATEGORY, static_cast<uint16_t>(i)));
    }
    SelectItemRow(m_pItemList->GetCount());
    return m_pItemList->GetCount();
}

const CListItem* CTOCForm::MealPlanOfRow(uint32_t data) const
{
    // Fetches the list anew instead of keeping pointers from the fill, and checks the position
    // because the list may have shrunk since. The entry still belongs to that list, so a caller
    // that changes the database copies it first.
    if (TocItemKindOf(data) != TOC_KIND_MEAL_PLAN || !g_pDatabase)
        return nullptr;
    CItemArray* plans = g_pDatabase->GetMealPlans(0, FALSE);
    const int position = TocItemPositionOf(data);
    return plans && position < plans->GetSize() ? plans->GetItem(position) : nullptr;
}

CategoryListItem* CTOCForm::CategoryOfRow(uint32_t data) const
{
    const int position = TocItemPositionOf(data);
    // Null for a row of another kind or a position past the array's end, so callers have one test
    // to make.
    if (TocItemKindOf(data) != TOC_KIND_CATEGORY || position >= m_Categories.GetSize())
        return nullptr;
    return dynamic_cast<CategoryListItem*>(m_Categories.GetAt(position));
}

// Returns the selected row, or -1 when there is none. On success it also sets g_nTocItemSel and
// m_nSelKind, with m_lRecipeId for a recipe or m_nItemPos for other kinds. On -1 those keep their
// earlier values, so they must not be used without checking the result.
int CTOCForm::ReadSelection()
{
    if (g_nTocMode < 0)
        return -1;
    if (TocShowsRecipes(g_nTocMode)) {
        const int row = m_RecipeList.GetCurrentRow();
        if (row < 0)
            return -1;
        g_nTocItemSel = row;
        m_nSelKind = TOC_KIND_RECIPE;
        const CSortedRecipeListItem* item = m_RecipeList.GetItem(row);
        // A row without an item still counts as selected; the id 0 tells OnView and GetAddToItem
        // that there is no recipe to act on.
        m_lRecipeId = item ? item->m_id.GetNumber() : 0;
        return row;
    }
    const int row = m_pItemList->GetCurSel();
    if (row < 0)
        return -1;
    g_nTocItemSel = row;
    const auto data = static_cast<uint32_t>(m_pItemList->GetItemData(row));
    m_nItemPos = TocItemPositionOf(data);
    m_nSelKind = TocItemKindOf(data);
    return row;
}

// The selected recipe (read whole, with the servings the user chose) or meal plan.
void CTOCForm::GetAddToItem(const CRecipeListItem*& recipe, const MenuListItem*& plan)
{
    // Set first, so that each early return below gives the caller neither.
    recipe = nullptr;
    plan = nullptr;
    if (ReadSelection() < 0 || !g_pDatabase)
        return;
    if (m_nSelKind == TOC_KIND_RECIPE && m_lRecipeId != 0) {
        // Held by the form because the caller gets a plain pointer, which stays good until the
        // next call that finds a recipe.
        m_pAddToRecipe = std::make_unique<CRecipeListItem>();
        m_pAddToRecipe->m_id.SetNumber(static_cast<uint32_t>(m_lRecipeId));
        if (!g_pDatabase->GetRecipeListItem(m_pAddToRecipe.get(), 1))
            return;
        if (g_pBrowseList)
            m_pAddToRecipe->m_nChosenServings = g_pBrowseList->GetServings(m_pAddToRecipe->m_id);
        recipe = m_pAddToRecipe.get();
    } else if (m_nSelKind == TOC_KIND_MEAL_PLAN && m_pItemList) {
        // This pointer leads into the database's list and not to a copy.
        plan = dynamic_cast<const MenuListItem*>(
            MealPlanOfRow(static_cast<uint32_t>(m_pItemList->GetItemData(g_nTocItemSel))));
    }
}

// Asks the lists directly instead of calling ReadSelection, so a query leaves the remembered row
// alone. A list without a window counts as having no selection, and so does a category row.
int16_t CTOCForm::GetSelectionKind() const
{
    bool selected = false;
    if (m_nSelKind == TOC_KIND_RECIPE) {
        auto& list = const_cast<CRecipeVListBox&>(m_RecipeList);
        selected = list.GetSafeHwnd() && list.GetCurrentRow() >= 0;
    } else if (m_nSelKind == TOC_KIND_MEAL_PLAN) {
        selected = m_pItemList && m_pItemList->GetSafeHwnd() && m_pItemList->GetCurSel() >= 0;
    }
    return TocSelectionKind(m_nSelKind, selected);
}

BOOL CTOCForm::CanStartDrag()
{
    // The list that shows answers, not the recipe list whatever shows.
    const int rows = TocShowsRecipes(g_nTocMode) ? m_RecipeList.GetRowCount()
                                                 : (m_pItemList ? m_pItemList->GetCount() : 0);
    // Run here so that the kind passed on is that of the row selected now, not of an earlier one.
    if (ReadSelection() < 0)
        return FALSE;
    const int16_t kind = TocDragKind(m_nSelKind, rows);
    if (kind == 0)
        return FALSE;
    // Before TRUE is returned, so the navigator knows the kind by the time the drag starts.
    if (g_pNavigator)
        g_pNavigator->SetSelectionKind(kind);
    return TRUE;
}

void CTOCForm::RefreshContents()
{
    if (!m_pContentsList || !m_pContentsList->GetSafeHwnd())
        return;  // before the initial update
    FillContents();
    // The place is kept by row number: with 7 remembered and 7 rows left, the last is row 6, so
    // the selection goes to row 0.
    if (g_nTocContentsSel >= m_pContentsList->GetCount())
        g_nTocContentsSel = 0;
    m_pContentsList->SetCurSel(g_nTocContentsSel);
    ShowContentsEntry();
}

void CTOCForm::OnContentsChange()
{
    const int row = ContentsSelection();
    if (row < 0)
        return;
    g_nTocContentsSel = static_cast<int16_t>(row);
    // The old row belonged to another entry's list. Cleared before the fill, which selects the row
    // that is remembered.
    g_nTocItemSel = 0;
    ShowContentsEntry();
}

void CTOCForm::OnItemChange()
{
    // Called for the fields it sets; the row itself is not needed.
    ReadSelection();
}

void CTOCForm::OnItemDoubleClick()
{
    // Posted, so the list's notification returns before OnView runs and possibly navigates
    // elsewhere.
    PostMessage(WM_COMMAND, IDC_FORM_VIEW, 0);
}

void CTOCForm::OnEnter()
{
    const int row = TocShowsRecipes(g_nTocMode) ? m_RecipeList.GetCurrentRow() : m_pItemList->GetCurSel();
    if (row >= 0)
        OnView();
}

// Opens the selected row. The contents and item rows are stored first, so that a later form can
// come back to them. A recipe and a meal plan go to their view through NAV_GOTO; a category goes
// to the tree it belongs to.
void CTOCForm::OnView()
{
    if (!g_pNavigator)
        return;
    const int contents = ContentsSelection();
    if (contents >= 0)
        g_nTocContentsSel = static_cast<int16_t>(contents);
    if (ReadSelection() < 0)
        return;
    CWaitCursor wait;
    switch (m_nSelKind) {
    case TOC_KIND_RECIPE:
        if (m_lRecipeId == 0)
            return;
        // Hands the browse context the rows of this list and the current one before the recipe
        // view opens.
        if (g_pBrowseList)
            g_pBrowseList->FillRecipeItems(m_RecipeList.GetCache(), g_nTocItemSel);
        g_pNavigator->Navigate(NAV_GOTO, FORM_RECIPE_VIEW, m_lRecipeId);
        break;
    case TOC_KIND_MEAL_PLAN: {
        const CListItem* plan = MealPlanOfRow(static_cast<uint32_t>(m_pItemList->GetItemData(g_nTocItemSel)));
        if (!plan)
            return;
        // Index and id are copied out here, so nothing below depends on the entry in the
        // database's list.
        const int32_t index = plan->m_nIndex;
        const CRecordId id = plan->m_id;
        if (g_pBrowseList)
            if (CItemArray* plans = g_pBrowseList->SelectMealPlanList(nullptr))
                plans->SelectByIndex(index);
        // Before Navigate, whose last argument carries the index and not the record id.
        g_pNavigator->SetMealPlanId(id);
        g_pNavigator->Navigate(NAV_GOTO, FORM_MEALPLAN_VIEW, index);
        break;
    }
    case TOC_KIND_CATEGORY:
        ViewCategory();
        break;
    default:
        break;
    }
}

void CTOCForm::ViewCategory()
{
    const CategoryListItem* listed =
        CategoryOfRow(static_cast<uint32_t>(m_pItemList->GetItemData(g_nTocItemSel)));
    const int32_t id = listed ? listed->m_id.GetNumber() : 0;
    // Looked up again by id, since the form's array dates from the last fill. The id 0, given when
    // the row has no category, skips the lookup and takes the same path as one that is gone.
    const CategoryListItem* category = g_pDatabase && id ? g_pDatabase->FindCategory(id) : nullptr;
    if (!category) {
        // Gone since the list was filled: say so and list what is there now.
        ShowMessageById(m_hWnd, nullptr, IDS_CATEGORY_GONE, MB_OK);
        g_nTocItemSel = 0;
        ShowContentsEntry();
        return;
    }
    // By the category's kind too: a meal plan category with only levels below
    // has no meal plans of its own, yet belongs to the meal plan tree.
    const bool mealPlans = category->m_nHasMenus || category->m_cKind == 'M';
    // With m_nHasMenus 0 and kind 'M' this gives the meal plan tree.
    const int16_t tree = mealPlans ? FORM_MEALPLAN_CATEGORIES : FORM_RECIPE_CATEGORIES;
    g_pNavigator->Navigate(NAV_OPEN, tree, id);
}

void CTOCForm::OnBack()
{
    if (g_pNavigator)
        g_pNavigator->Navigate(NAV_BACK, 0, 0);
}

// Runs both when the combo's selection changes and when it closes. The second call finds the order
// already taken, so the list is read only once.
void CTOCForm::OnSortChange()
{
    if (TakeSortChoice(m_comboSort, m_nSortType))
        ShowContentsEntry();
}

// Rates the selected recipe; other kinds and a failed store leave the list unpainted. Sorted by
// rating, the row may have to move, so the list is read again; otherwise repainting the one row is
// enough.
void CTOCForm::AssignRating(int16_t rating)
{
    if (ReadSelection() < 0 || m_nSelKind != TOC_KIND_RECIPE)
        return;
    CSortedRecipeListItem* item = m_RecipeList.GetItem(g_nTocItemSel);
    if (!item || !StoreRowRating(*item, rating))
        return;
    if (m_nSortType == kSortByRating)
        ShowContentsEntry();
    else
        RepaintListRow(m_RecipeList, g_nTocItemSel);
}

// Asks, deletes and then reloads, for a recipe or a meal plan. A category gets a hint instead. A
// refusal or a failure returns early, so RefreshAfterDelete runs only after a successful delete.
void CTOCForm::OnDelete()
{
    if (!g_pDatabase || ReadSelection() < 0)
        return;
    switch (m_nSelKind) {
    case TOC_KIND_RECIPE: {
        CSortedRecipeListItem* item = m_RecipeList.GetItem(g_nTocItemSel);
        if (!item)
            return;
        // Copied because the item belongs to the list's cache, and the question box handles
        // messages that may make the list load other rows.
        const CSortedRecipeListItem entry = *item;
        if (ShowMessageById(m_hWnd, entry.m_strName, IDS_DELETE_RECIPE_QUESTION, MB_YESNO) != IDYES)
            return;
        // Repaints what the question box covered, as the form cannot paint while the delete runs.
        UpdateWindow();
        BOOL deleted;
        {
            // The inner block ends the wait cursor before a failure message appears.
            CWaitCursor wait;
            CListItem target = entry;
            deleted = g_pDatabase->DeleteRecipe(target, TRUE);
        }
        if (!deleted) {
            ShowMessageById(m_hWnd, nullptr, IDS_DELETE_RECIPE_FAILED, MB_OK);
            return;
        }
        break;
    }
    case TOC_KIND_MEAL_PLAN: {
        CString name;
        m_pItemList->GetText(g_nTocItemSel, name);
        if (ShowMessageById(m_hWnd, name, IDS_DELETE_PLAN_QUESTION, MB_YESNO) != IDYES)
            return;
        // Looked up after the question, so no pointer into the database's list is held while the
        // box is open.
        const CListItem* plan = MealPlanOfRow(static_cast<uint32_t>(m_pItemList->GetItemData(g_nTocItemSel)));
        if (!plan)
            return;
        // The cache that holds the entry is rebuilt by the delete.
        CListItem target = *plan;
        UpdateWindow();
        BOOL deleted;
        {
            CWaitCursor wait;
            deleted = g_pDatabase->DeleteMealPlan(target, TRUE);
        }
        if (!deleted) {
            ShowMessageById(m_hWnd, nullptr, IDS_DELETE_PLAN_FAILED, MB_OK);
            return;
        }
        break;
    }
    case TOC_KIND_CATEGORY:
        ShowMessageById(m_hWnd, nullptr, IDS_DELETE_CATEGORY_HINT, MB_OK);
        return;
    default:
        return;
    }
    RefreshAfterDelete();
}

// Recipes only. The dialog gets copies of the id, title and chapter, so the list's item is no
// longer needed once it opens. The list is read again only when the dialog ends with OK.
void CTOCForm::OnDuplicate()
{
    if (ReadSelection() < 0 || m_nSelKind != TOC_KIND_RECIPE)
        return;
    const CSortedRecipeListItem* item = m_RecipeList.GetItem(g_nTocItemSel);
    if (!item)
        return;
    CDuplicateRecipeDlg dialog(this);
    dialog.m_idSource = item->m_id;
    dialog.m_strSourceTitle = item->m_strName;
    dialog.m_idSourceChapter = item->m_idChapter;
    if (dialog.DoModal() == IDOK)
        ShowContentsEntry();
}

void CTOCForm::RefreshAfterDelete()
{
    const int contents = ContentsSelection();
    if (contents >= 0)
        g_nTocContentsSel = static_cast<int16_t>(contents);
    // The remembered row was the deleted one, so the reload starts at the top.
    g_nTocItemSel = 0;
    ShowContentsEntry();
    m_pContentsList->Invalidate();
    m_pContentsList->UpdateWindow();
}

// Serves as both question and command. With 0 it tells whether the selected entry has a record id
// to print; with 1 it prepares the printer and prints that entry. Other values do nothing and
// return TRUE.
BOOL CTOCForm::PrintChapter(LPARAM parameter)
{
    if (HIWORD(parameter) != 0)
        return TRUE;
    if (parameter == 0) {
        const int row = ContentsSelection();
        return row >= 0 && ContentsRecordId(row) != 0;
    }
    if (parameter == 1 && PreparePrinter() == 1) {
        const int row = ContentsSelection();
        // The leading colons matter: without them the call would go to this method itself. The row
        // is read again after PreparePrinter.
        if (row >= 0 && ContentsRecordId(row) != 0)
            ::PrintChapter(static_cast<uint32_t>(ContentsRecordId(row)));
    }
    return TRUE;
}

// These two commands carry their argument in lParam, which a message map handler for ON_COMMAND
// does not receive, so they are taken here. An lParam of 4 with the rating command assigns the
// rating 4.
BOOL CTOCForm::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id == ID_ASSIGN_RATING) {
        AssignRating(static_cast<int16_t>(LOWORD(lParam)));
        return TRUE;
    }
    if (id == IDM_FILE_PRINT_CHAPTER)
        return PrintChapter(lParam);
    return CBrowsingFormView::OnCommand(wParam, lParam);
}

HBRUSH CTOCForm::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (HBRUSH brush = m_colours.CtlColor(pDC, nCtlColor))
        return brush;
    return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
}

// While the form handles WM_DESTROY its child windows still exist, so the selections can be read
// here, but that has to come before the lists are reset.
void CTOCForm::OnDestroy()
{
    CFormView::OnDestroy();
    const int contents = ContentsSelection();
    if (contents >= 0)
        g_nTocContentsSel = static_cast<int16_t>(contents);
    // Stores -1 when nothing is selected, which SelectItemRow later takes as an order to select
    // nothing.
    g_nTocItemSel = ReadSelection();
    ReleaseObject();
    m_pContentsList.reset();
    m_pItemList.reset();
    m_colours.DeleteBrushes();
    m_fontTitle.DeleteObject();
    m_fontSort.DeleteObject();
    m_helpTopic.Restore();
}
