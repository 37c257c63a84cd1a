// Deleting a recipe, a meal plan or a whole chapter with every row that
// belongs to it, in one transaction: a failure on the way deletes nothing.
// The categories the item was filed under get their has-items flags again.

#include <vector>

#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "ListItem.h"
#include "LoadStatus.h"
#include "RecipeListItem.h"
#include "RecordWrite.h"
#include "SchemaIds.h"
#include "SqlText.h"
#include "VRecordset.h"
#include "resource.h"

namespace {

// The status display of a chapter delete: the picture "!CLOCK", closing
// itself after 8 seconds, modeless, two lines.
const UINT kClockPicture = 77;
const int kStatusSeconds = 8;
const int kStatusLayout = 2;

// One DELETE of an item's rows: table, key column and the type letter
// DeleteRowsInTransaction adds for the tables that have a type column ('Z':
// none).
struct DependentRows {
    UINT table;
    UINT keyColumn;
    char type;
};

const DependentRows kRecipeRows[] = {
    {kRecipeTable, kRecipeId, 'Z'},
    {kMealPlanItemTable, kMenuItemItem, 'R'},          // the recipe leaves every meal plan
    {kQuantityTable, kQuantityRecipe, 'Z'},            // its own lines
    {kQuantityTable, kQuantityItem, 'R'},              // lines of recipes that use it
    {kRecipeCategoryItems, kCatItemItem, 'Z'},
    {kRefItemTable, kRefItemLinkId, 'R'},
    {kRcpNutritionTable, kNutritionItemId, 'Z'},
    {kCalendarTable, kCalendarItemId, 'R'},            // only when asked for: the last row
};

const DependentRows kMealPlanRows[] = {
    {kMealPlanTable, kMealPlanId, 'Z'},
    {kMealPlanItemTable, kMenuItemMenu, 'Z'},          // its own items
    {kMealPlanCategoryItems, kCatItemItem, 'Z'},
    {kRefItemTable, kRefItemLinkId, 'M'},
    {kCalendarTable, kCalendarItemId, 'M'},            // only when asked for: the last row
};

}  // namespace

// The rows of the table, the calendar's (the last) only with alsoCalendar.
template <size_t N>
static BOOL DeleteItemRows(CCookbookDatabase& db, const DependentRows (&rows)[N], const CRecordId& id,
                           BOOL alsoCalendar)
{
    const CString key = id.GetText();
    for (size_t i = 0; i < N; ++i) {
        if (i == N - 1 && !alsoCalendar)
            break;
        if (!db.DeleteRowsInTransaction(rows[i].table, rows[i].keyColumn, key, rows[i].type))
            return FALSE;
    }
    return TRUE;
}

BOOL CRMDatabase::DeleteRecipe(CListItem& recipe, BOOL alsoCalendar)
{
    if (!CanWriteCookbook(*this))
        return FALSE;
    CloseMain();
    CRecordTransaction transaction(*this);
    CCustObList categories;
    BOOL ok = GetItemCategories(recipe.m_id, categories, 'R') &&
              DeleteItemRows(*this, kRecipeRows, recipe.m_id, alsoCalendar) &&
              // Its categories may have no recipe left.
              UpdateCategoryFlags(categories, 'R');
    if (!transaction.Finish(ok))
        return FALSE;
    m_nRecipeCount = -1;
    return TRUE;
}

BOOL CRMDatabase::DeleteMealPlan(CListItem& plan, BOOL alsoCalendar)
{
    if (!CanWriteCookbook(*this))
        return FALSE;
    CloseMain();
    CRecordTransaction transaction(*this);
    CCustObList categories;
    BOOL ok = GetItemCategories(plan.m_id, categories, 'M') &&
              DeleteItemRows(*this, kMealPlanRows, plan.m_id, alsoCalendar) && UpdateCategoryFlags(categories, 'M');
    if (!transaction.Finish(ok))
        return FALSE;
    m_MealPlanCache.DeleteAll();
    GetMealPlanCache();
    return TRUE;
}

BOOL CRMDatabase::DeleteChapter(TOCListItem& chapter)
{
    // The list entries for the whole cookbook carry id 0.
    if (chapter.m_id.GetNumber() == 0)
        return FALSE;
    if (!CanWriteCookbook(*this))
        return FALSE;
    std::unique_ptr<CLoadStatus> status =
        MakeLoadStatus(IDS_DELETING_CHAPTER_RECIPES, kClockPicture, kStatusSeconds, FALSE, kStatusLayout);

    // The chapter's recipes are listed first and deleted afterwards, so no
    // row is deleted under an open cursor.
    std::vector<CSortedRecipeListItem> recipes;
    {
        CVRcpRecordset rs(this);
        if (!rs.OpenSorted(static_cast<uint32_t>(chapter.m_id.GetNumber()), 0))
            return FALSE;
        const int32_t rows = rs.GetRowCount();
        for (int32_t row = 0; row < rows; ++row) {
            CSortedRecipeListItem item;
            if ((row == 0 ? rs.MoveFirst(item) : rs.MoveNext(item)) == 0)
                recipes.push_back(item);
        }
    }

    CRecordTransaction transaction(*this);
    BOOL ok = TRUE;
    for (size_t i = 0; ok && i < recipes.size(); ++i) {
        if (status) {
            CString text;
            text.Format(LoadStringById(IDS_DELETING_CHAPTER_RECIPE), chapter.m_strName.c_str(),
                        recipes[i].m_strName.c_str());
            status->SetText(text, 2);
        }
        ok = DeleteRecipe(recipes[i], TRUE);
    }
    ok = ok && DeleteRowsInTransaction(kCookbookTable, kChapterId, chapter.m_id.GetText(), 'Z');
    if (!transaction.Finish(ok))
        return FALSE;
    m_bReloadChapters = 1;
    GetChapterList();
    return TRUE;
}
