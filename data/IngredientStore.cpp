// Ingredient storage: an ingredient with its nutrition values and its basic
// ingredient, written in one transaction, and an ingredient deleted from
// every recipe and table that names it.

#include "CookbookDatabase.h"
#include "IngData.h"
#include "PortRecordset.h"
#include "RecordWrite.h"
#include "SchemaIds.h"
#include "SqlText.h"

namespace {

// The text the value formatter writes as the SQL null value.
const char kNullText[] = "NULL";

}  // namespace

// The ingredient's nutrition row: UPDATE when it exists, INSERT when not.
static BOOL StoreIngredientNutrition(CCookbookDatabase& db, CIngData& ingredient)
{
    CPortRecordset stored(&db);
    if (!db.OpenTable(kIngNutritionTable, IdCondition(kNutritionItemId, ingredient.m_idItem.GetText()), &stored))
        return FALSE;
    const BOOL exists = !(stored.IsBOF() && stored.IsEOF());
    stored.Close();
    return db.ExchangeNutritionRow(*ingredient.GetNutrition(), 'I', ingredient.m_idItem, exists);
}

BOOL CRMDatabase::SaveIngredient(CIngData& ingredient, BOOL mayUpdate)
{
    if (ingredient.m_strName.IsEmpty()) {
        ingredient.m_idItem.SetNumber(0);
        return TRUE;
    }
    if (!CanWriteCookbook(*this))
        return FALSE;
    CloseMain();
    const bool update = ingredient.m_idItem.GetNumber() != 0 && mayUpdate;
    const CRecordId previousId = ingredient.m_idItem;
    CRecordTransaction transaction(*this);
    CRecordId id = ingredient.m_idItem;
    if (!update && !TakeNextId(*this, kIngredientTable, kIngredientId, id))
        return FALSE;
    CString soundCode;
    MakeSoundCode(soundCode, ingredient.m_strName);
    CColumnValues values(*this, kIngredientTable);
    values.Key(kIngredientId, id, !update)
        .Id(kIngredientGrouping, ingredient.m_idGrouping)
        .Text(kIngredientName, ingredient.m_strName)
        .Text(kIngredientPlural, ingredient.m_strPlural.IsEmpty() ? kNullText : ingredient.m_strPlural.c_str())
        .Text(kIngredientType, ingredient.m_strType)
        .Short(kIngredientSeasoning, ingredient.m_nSeasoning)
        .Double(kIngredientFractional, ingredient.m_dPieceWeight)
        .Double(kIngredientLiquid, ingredient.m_dLiquidWeight)
        .Double(kIngredientDry, ingredient.m_dDryWeight)
        .Text(kIngredientSoundName, soundCode);
    ingredient.m_idItem = id;
    BOOL ok = values.Write() && StoreIngredientNutrition(*this, ingredient) &&
              SaveIngredientCategories(id, ingredient.m_idBasic);
    if (!transaction.Finish(ok)) {
        ingredient.m_idItem = previousId;
        return FALSE;
    }
    return TRUE;
}

BOOL CRMDatabase::SaveIngredientCategories(const CRecordId& ingredientId, const CRecordId& basicId)
{
    if (!CanWriteCookbook(*this))
        return FALSE;
    CRecordTransaction transaction(*this);
    BOOL ok = DeleteRowsInTransaction(kIngredientCategoryItemTable, kCatItemItem, SqlLiteral(ingredientId.GetText()), 'Z');
    // The link is written even for the basic ingredient 000000 (none).
    CColumnValues values(*this, kIngredientCategoryItemTable);
    values.Id(kCatItemCatId, basicId).Id(kCatItemItem, ingredientId);
    return transaction.Finish(ok && values.Write());
}

BOOL CRMDatabase::DeleteIngredient(CIngData& ingredient)
{
    if (ingredient.m_idItem.GetNumber() == 0)
        return FALSE;
    if (!CanWriteCookbook(*this))
        return FALSE;
    CloseMain();
    const CString key = SqlLiteral(ingredient.m_idItem.GetText());
    CRecordTransaction transaction(*this);
    // Its lines leave every recipe; lines that use a recipe of the same id stay.
    return transaction.Finish(DeleteRowsInTransaction(kQuantityTable, kQuantityItem, key, 'I') &&
                              DeleteRowsInTransaction(kIngNutritionTable, kNutritionItemId, key, 'Z') &&
                              DeleteRowsInTransaction(kIngredientCategoryItemTable, kCatItemItem, key, 'Z') &&
                              DeleteRowsInTransaction(kIngredientTable, kIngredientId, key, 'Z'));
}
