// Ingredient storage: an ingredient with its nutrition values and its basic
// ingredient, written in one transaction, and an ingredient deleted from
// every recipe and table that names it.

#include "CookbookDatabase.h"
#include "IngData.h"
#include "PortRecordset.h"
#include "RecordWrite.h"
#include "SchemaIds.h"
#include "SqlText.h"

// The stored plural of an updated ingredient that has none any more.
static BOOL ClearPlural(CCookbookDatabase& db, const CRecordId& id)
{
    CString sql;
    sql.Format(SchemaName(kUpdateSet), SchemaName(kIngredientTable).c_str(),
               (SchemaName(kIngredientPlural) + "=NULL").c_str());
    return db.ExecuteStatement(sql + " WHERE " + IdCondition(kIngredientId, id.GetText()));
}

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
        .Text(kIngredientName, ingredient.m_strName);
    // An empty plural is stored as no value (SQL NULL), not as a text.
    const bool noPlural = ingredient.m_strPlural.IsEmpty();
    if (!noPlural)
        values.Text(kIngredientPlural, ingredient.m_strPlural);
    values.Text(kIngredientType, ingredient.m_strType)
        .Short(kIngredientSeasoning, ingredient.m_nSeasoning)
        .Double(kIngredientFractional, ingredient.m_dPieceWeight)
        .Double(kIngredientLiquid, ingredient.m_dLiquidWeight)
        .Double(kIngredientDry, ingredient.m_dDryWeight)
        .Text(kIngredientSoundCode, soundCode);
    ingredient.m_idItem = id;
    BOOL ok = values.Write() && (!update || !noPlural || ClearPlural(*this, id)) &&
              StoreIngredientNutrition(*this, ingredient) &&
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
    BOOL ok = DeleteRecordRows(*this, kIngredientCategoryItems, kCatItemItem, ingredientId);
    // The link is written even for the basic ingredient 000000 (none).
    CColumnValues values(*this, kIngredientCategoryItems);
    values.Id(kCatItemCategory, basicId).Id(kCatItemItem, ingredientId);
    return transaction.Finish(ok && values.Write());
}

BOOL CRMDatabase::DeleteIngredient(CIngData& ingredient)
{
    if (ingredient.m_idItem.GetNumber() == 0)
        return FALSE;
    if (!CanWriteCookbook(*this))
        return FALSE;
    CloseMain();
    const CRecordId& id = ingredient.m_idItem;
    CRecordTransaction transaction(*this);
    // Its lines leave every recipe; lines that use a recipe of the same id stay.
    return transaction.Finish(DeleteRecordRows(*this, kQuantityTable, kQuantityItem, id, kQuantityType, 'I') &&
                              DeleteRecordRows(*this, kIngNutritionTable, kNutritionItemId, id) &&
                              DeleteRecordRows(*this, kIngredientCategoryItems, kCatItemItem, id) &&
                              DeleteRecordRows(*this, kIngredientTable, kIngredientId, id));
}
