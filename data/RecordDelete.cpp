// Deleting a recipe, a meal plan or a whole chapter with every row that
// belongs to it, in one transaction: a failure on the way deletes nothing.
// The categories the item was filed under get their has-items flags again.

#include <vector>

#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "ListItem.h"
#include "LoadStatus.h"
#include "PortRecordset.h"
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

// One DELETE of an item's rows: table, key column, and the type column with
// the letter the rows must carry (0: any).
struct DependentRows {
    UINT table;
    UINT keyColumn;
    UINT typeColumn;
    char type;
};

const DependentRows kRecipeRows[] = {
    {kRecipeTable, kRecipeId, 0, 0},
    {kMealPlanItemTable, kMenuItemItem, kMenuItemType, 'R'},  // the recipe leaves every meal plan
    {kQuantityTable, kQuantityRecipe, 0, 0},                  // its own lines
    {kQuantityTable, kQuantityItem, kQuantityType, 'R'},      // lines of recipes that use it
    {kRecipeCategoryItems, kCatItemItem, 0, 0},
    {kRefItemTable, kRefItemLinkId, kRefItemLinkType, 'R'},
    {kRcpNutritionTable, kNutritionItemId, 0, 0},
    {kCalendarTable, kCalendarItemId, kCalendarItemType, 'R'},  // only when asked for: the last row
};

const DependentRows kMealPlanRows[] = {
    {kMealPlanTable, kMealPlanId, 0, 0},
    {kMealPlanItemTable, kMenuItemMenu, 0, 0},  // its own items
    {kMealPlanCategoryItems, kCatItemItem, 0, 0},
    {kRefItemTable, kRefItemLinkId, kRefItemLinkType, 'M'},
    {kCalendarTable, kCalendarItemId, kCalendarItemType, 'M'},  // only when asked for: the last row
};

}  // namespace

// The rows of the table, the calendar's (the last) only with alsoCalendar.
template <size_t N>
static BOOL DeleteItemRows(CCookbookDatabase& db, const DependentRows (&rows)[N], const CRecordId& id,
                           BOOL alsoCalendar)
{
    for (size_t i = 0; i < N; ++i) {
        if (i == N - 1 && !alsoCalendar)
            break;
        if (!DeleteRecordRows(db, rows[i].table, rows[i].keyColumn, id, rows[i].typeColumn, rows[i].type))
            return FALSE;
    }
    return TRUE;
}

// An item of the kind (R or M) with its rows; the categories it was filed
// under get their flags again, since they may have no such item left.
template <size_t N>
static BOOL DeleteItem(CCookbookDatabase& db, const CRecordId& id, char kind, const DependentRows (&rows)[N],
                       BOOL alsoCalendar)
{
    if (!CanWriteCookbook(db))
        return FALSE;
    if (CPortRecordset* rs = db.GetMainRecordset(); rs && rs->IsOpen())
        rs->Close();
    CRecordTransaction transaction(db);
    CCustObList categories;
    return transaction.Finish(db.GetItemCategories(id, categories, kind) &&
                              DeleteItemRows(db, rows, id, alsoCalendar) && db.UpdateCategoryFlags(categories, kind));
}

BOOL CRMDatabase::DeleteRecipe(CListItem& recipe, BOOL alsoCalendar)
{
    if (!DeleteItem(*this, recipe.m_id, 'R', kRecipeRows, alsoCalendar))
        return FALSE;
    m_nRecipeCount = -1;
    return TRUE;
}

BOOL CRMDatabase::DeleteMealPlan(CListItem& plan, BOOL alsoCalendar)
{
    if (!DeleteItem(*this, plan.m_id, 'M', kMealPlanRows, alsoCalendar))
        return FALSE;
    RefreshMealPlanCache();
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
    ok = ok && DeleteRecordRows(*this, kCookbookTable, kChapterId, chapter.m_id);
    if (!transaction.Finish(ok))
        return FALSE;
    m_bReloadChapters = 1;
    GetChapterList();
    return TRUE;
}
