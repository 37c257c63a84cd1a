// Recipe storage: a new recipe with its lines, category and reference links
// and nutrition; an edited recipe rewritten with the parts that changed; the
// rating; and the texts of the meal-plan items that stand for a recipe.
//
// Every statement of one recipe runs in one transaction, so a failure in the
// middle leaves the cookbook as it was and the save answers failure.

#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "Exceptions.h"
#include "GenericRecordset.h"
#include "IngData.h"
#include "MultiRecordColumn.h"
#include "PortRecordset.h"
#include "RecipeData.h"
#include "RecipeListItem.h"
#include "RecipeTime.h"
#include "RecordWrite.h"
#include "SchemaIds.h"
#include "SqlText.h"
#include "resource.h"

namespace {

enum : int { kSaved = 0, kFailed = 2, kReadOnly = 3 };

// The RECIPE columns in the order of the INSERT.
const UINT kRecipeColumns[] = {
    kRecipeChapter,  kRecipeId,       kRecipeTitle,    kRecipeSubtitle, kRecipeServings, kRecipeRating,
    kRecipeYieldUnit, kRecipeCost,    kRecipeCostUnit, kRecipePrepMin,  kRecipeCookMin,  kRecipeStandMin,
    kRecipeTotalMin, kRecipeSource,   kRecipeOriginal, kRecipePage,     kRecipeDate};
constexpr int kRecipeColumnCount = sizeof kRecipeColumns / sizeof kRecipeColumns[0];

const UINT kQuantityColumns[] = {kQuantityRecipe, kQuantityType, kQuantityItem,      kQuantityMax,
                                 kQuantityMin,    kQuantityUnit, kQuantityPreparation, kQuantityOptional,
                                 kQuantitySwitch, kQuantityBrand};
constexpr int kQuantityColumnCount = sizeof kQuantityColumns / sizeof kQuantityColumns[0];

int16_t ClampMinutes(int minutes)
{
    return static_cast<int16_t>(minutes < 0 ? 0 : (minutes > 32767 ? 32767 : minutes));
}

}  // namespace

// The RECIPE row of the record under its id, then INTRO and DIRECTIONS when
// they are not empty. The record's total time becomes the sum of the three.
static BOOL WriteRecipeRow(CCookbookDatabase& db, CRecipeData& recipe)
{
    const int16_t prep = ClampMinutes(TotalMinutes(recipe.m_strPrepTime));
    const int16_t cook = ClampMinutes(TotalMinutes(recipe.m_strCookTime));
    const int16_t stand = ClampMinutes(TotalMinutes(recipe.m_strStandTime));
    const int16_t total = ClampMinutes(prep + cook + stand);
    recipe.m_strTotalTime = FormatMinutes(0, total);

    CMultiRecordColumn columns[kRecipeColumnCount];
    if (!InitTableBuffers(db, kRecipeTable, kRecipeColumns, columns, kRecipeColumnCount, 1))
        return FALSE;
    columns[0].SetRecordId(recipe.m_idChapter);
    columns[1].SetRecordId(recipe.m_idRecipe);
    columns[2].SetText(recipe.m_strTitle);
    columns[3].SetText(recipe.m_strSubtitle);
    columns[4].SetShort(recipe.m_nServings);
    columns[5].SetShort(recipe.m_nRating);
    columns[6].SetText(recipe.m_strYieldUnit);
    columns[7].SetDouble(recipe.m_dCost);
    columns[8].SetText(recipe.m_strCostUnit);
    columns[9].SetShort(prep);
    columns[10].SetShort(cook);
    columns[11].SetShort(stand);
    columns[12].SetShort(total);
    columns[13].SetText(recipe.m_strSource);
    columns[14].SetText(recipe.m_strOrigin);
    columns[15].SetText(recipe.m_strPage);
    columns[16].SetText(recipe.m_strDate);
    if (!InsertBufferedRows(db, kRecipeTable, columns, kRecipeColumnCount, 1))
        return FALSE;

    // The long texts, whole, by one UPDATE of those that are not empty.
    CString assignments;
    if (!recipe.m_strIntro.IsEmpty())
        assignments = IdCondition(kRecipeIntro, recipe.m_strIntro);
    if (!recipe.m_strDirections.IsEmpty())
        assignments += (assignments.IsEmpty() ? "" : ",") + IdCondition(kRecipeDirections, recipe.m_strDirections);
    if (assignments.IsEmpty())
        return TRUE;
    return db.ExecuteStatement("UPDATE " + SchemaName(kRecipeTable) + " SET " + assignments + " WHERE " +
                               IdCondition(kRecipeId, recipe.m_idRecipe.GetText()));
}

// The record's nutrition as its RCP_NUTRITION row: computed from the lines
// unless it is read-only, then written by UPDATE when the row exists and by
// INSERT when it does not.
static BOOL StoreRecipeNutrition(CCookbookDatabase& db, CRecipeData& recipe)
{
    const BOOL readOnly = recipe.PeekNutrition() && recipe.PeekNutrition()->m_nReadOnly;
    if (!readOnly && !db.GetNutritionById(recipe, TRUE, TRUE))
        return FALSE;
    CPortRecordset stored(&db);
    if (!db.HasNutritionRow(recipe.m_idRecipe, &stored))
        return FALSE;
    const BOOL exists = !(stored.IsBOF() && stored.IsEOF());
    stored.Close();
    return db.ExchangeNutritionRow(*recipe.GetNutrition(), 'R', recipe.m_idRecipe, exists);
}

BOOL CCookbookDatabase::AddNewRecipe(CRecipeData& recipe)
{
    CloseMain();
    CRecordId id;
    if (!TakeNextId(*this, kRecipeTable, kRecipeId, id))
        return FALSE;
    recipe.m_idRecipe = id;
    return WriteRecipeRow(*this, recipe);
}

BOOL CCookbookDatabase::SaveQuantities(CRecipeData& recipe)
{
    CCustObList& lines = recipe.GetIngredients();
    // No lines is a recipe without ingredients, not a failure.
    if (lines.IsEmpty())
        return TRUE;
    if (!lines.GetHead())
        return FALSE;
    // A blank line (the one an editor shows in a recipe without lines) is
    // not an ingredient of the recipe: it is not stored.
    auto stored = [](CObject* object) {
        auto* line = dynamic_cast<CIngData*>(object);
        return line && !line->IsBlank() ? line : nullptr;
    };
    int count = 0;
    for (POSITION pos = lines.GetHeadPosition(); pos;)
        if (stored(lines.GetNext(pos)))
            ++count;
    if (count == 0)
        return TRUE;
    if (count > 32767)
        return FALSE;

    CloseMain();
    CMultiRecordColumn columns[kQuantityColumnCount];
    if (!InitTableBuffers(*this, kQuantityTable, kQuantityColumns, columns, kQuantityColumnCount,
                          static_cast<int16_t>(count)))
        return FALSE;
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        CIngData* line = stored(lines.GetNext(pos));
        if (!line)
            continue;
        columns[0].SetRecordId(recipe.m_idRecipe);
        columns[1].SetText(line->m_strType);
        columns[2].SetRecordId(line->m_idItem);
        columns[3].SetDouble(line->m_dMaxQty);
        columns[4].SetDouble(line->m_dMinQty);
        columns[5].SetRecordId(line->m_idUnit);
        columns[6].SetText(line->m_strPreparation);
        columns[7].SetShort(line->m_nOptional);
        columns[8].SetShort(line->m_nSwitch);
        columns[9].SetRecordId(line->m_idBrand);
    }
    return InsertBufferedRows(*this, kQuantityTable, columns, kQuantityColumnCount, count);
}

BOOL CCookbookDatabase::DeleteQuantities(const CRecordId& recipeId)
{
    if (recipeId.GetNumber() == 0)
        return TRUE;
    if (!CanWriteCookbook(*this))
        return FALSE;
    CloseMain();
    CString table = SchemaName(kQuantityTable);
    CString sql = BuildDelete(table, IdCondition(kQuantityRecipe, recipeId.GetText()));
    try {
        return ExecuteSQL(sql);
    } catch (const CDBException& e) {
        ReportRecordsetFailure(IDS_SQL_ERROR_DELETING, table, e);
    }
    return FALSE;
}

int CCookbookDatabase::StoreNewRecipe(CRecipeData& recipe, BOOL keepCategoryTree)
{
    if (!CanWriteCookbook(*this))
        return kReadOnly;
    const CRecordId previousId = recipe.m_idRecipe;
    CRecordTransaction transaction(*this);
    int status = kFailed;
    if (AddNewRecipe(recipe) && SaveQuantities(recipe) &&
        SaveCategoryItems(recipe.m_idRecipe, recipe.GetCategories(), 'R', keepCategoryTree) &&
        SaveItemReferences(recipe.m_idRecipe, recipe.GetReferences(), 'R')) {
        status = kSaved;
        // Lines built in the editor are read again in their stored form (names,
        // plurals, groupings, units), lines that use other recipes included.
        if (!(recipe.m_byLoadedParts & RECIPE_PART_INGREDIENTS)) {
            const BYTE held = recipe.m_byLoadedParts;
            if (CCookbookDatabase::LoadRecipe(recipe, RECIPE_PART_INGREDIENTS) != 0)
                status = kFailed;
            recipe.m_byLoadedParts = held;
        }
        if (status == kSaved && !StoreRecipeNutrition(*this, recipe))
            status = kFailed;
    }
    status = transaction.FinishStatus(status);
    if (status != kSaved) {
        // The rows went with the rollback: the record is new again.
        recipe.m_idRecipe = previousId;
        return status;
    }
    m_nRecipeCount = -1;
    return kSaved;
}

int CRMDatabase::SaveRecipe(CRecipeData& loaded, CRecipeData& edited)
{
    if (edited.m_idRecipe.GetNumber() == 0)
        return StoreNewRecipe(edited, FALSE);
    if (!CanWriteCookbook(*this))
        return kReadOnly;
    const CRecordId& id = edited.m_idRecipe;
    CRecordTransaction transaction(*this);
    // The old row goes and the new one comes in the same transaction.
    BOOL ok = DeleteRecordRows(*this, kRecipeTable, kRecipeId, id) && WriteRecipeRow(*this, edited) &&
              UpdateMealPlanItemText(edited.m_idRecipe, edited.m_strTitle);

    if (ok && !edited.CategoriesEqual(loaded.GetCategories())) {
        ok = DeleteRecordRows(*this, kRecipeCategoryItems, kCatItemItem, id) &&
             SaveCategoryItems(edited.m_idRecipe, edited.GetCategories(), 'R', FALSE) &&
             // A category the recipe left may have no recipe any more.
             UpdateCategoryFlags(loaded.GetCategories(), 'R');
    }
    if (ok && !edited.IngredientsEqual(loaded.GetIngredients()))
        ok = DeleteRecordRows(*this, kQuantityTable, kQuantityRecipe, id) && SaveQuantities(edited);
    if (ok && !edited.ReferencesEqual(loaded.GetReferences()))
        ok = DeleteRecordRows(*this, kRefItemTable, kRefItemLinkId, id, kRefItemLinkType, 'R') &&
             SaveItemReferences(edited.m_idRecipe, edited.GetReferences(), 'R');
    if (ok)
        ok = StoreRecipeNutrition(*this, edited);
    return transaction.Finish(ok) ? kSaved : kFailed;
}

BOOL CCookbookDatabase::UpdateRating(CRecipeListItem& item)
{
    if (item.m_id.GetNumber() == 0)
        return FALSE;
    if (!CanWriteCookbook(*this))
        return FALSE;
    CString table = SchemaName(kRecipeTable);
    CString assignment;
    assignment.Format("%s=%d", SchemaName(kRecipeRating).c_str(), static_cast<int>(item.m_nRating));
    CString sql;
    sql.Format(SchemaName(kUpdateSet), table.c_str(), assignment.c_str());
    sql += " WHERE " + IdCondition(kRecipeId, item.m_id.GetText());
    try {
        return ExecuteSQL(sql);
    } catch (const CDBException& e) {
        ReportRecordsetFailure(IDS_SQL_ERROR_UPDATING, table, e);
    }
    return FALSE;
}

BOOL CRMDatabase::UpdateMealPlanItemText(const CRecordId& recipeId, const char* title)
{
    if (!CanWriteCookbook(*this))
        return FALSE;
    CColumnValues values(*this, kMealPlanItemTable);
    values.Text(kMenuItemString, title);
    return values.Write(IdCondition(kMenuItemItem, recipeId.GetText()) + " AND " + IdCondition(kMenuItemType, "R"));
}
