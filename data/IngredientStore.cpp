// Ingredient storage: an ingredient with its nutrition values and its basic
// ingredient, written in one transaction, and an ingredient deleted from
// every recipe and table that names it.

#include "CookbookDatabase.h"
#include "IngData.h"
#include "PortRecordset.h"
#include "RecordWrite.h"
#include "SchemaIds.h"
#include "SqlText.h"

// The ingredient's nutrition row: UPDATE when it exists, INSERT when not.
static BOOL StoreIngredientNutrition(CCookbookDatabase& db, CIngData& ingredient)
{
    CPortRecordset stored(&db);
    if (!db.OpenTable(kIngNutritionTable, IdCondition(kNutritionItemId, ingredient.m_idItem.GetText()), &stored))
        return FALSE;
    // Only the existence of the row matters here; it selects between update and insert below.
    const BOOL exists = !(stored.IsBOF() && stored.IsEOF());
    stored.Close();
    // GetNutrition creates a zeroed record when the ingredient has none, so the dereference is
    // valid and zeros are handed over in that case.
    return db.ExchangeNutritionRow(*ingredient.GetNutrition(), 'I', ingredient.m_idItem, exists);
}

// Writes the ingredient row, then its nutrition, then its link to the basic ingredient. An empty
// name writes nothing, yet gives TRUE with the id set to 0, so a caller that needs the stored id
// must check it.
BOOL CRMDatabase::SaveIngredient(CIngData& ingredient, BOOL mayUpdate)
{
    if (ingredient.m_strName.IsEmpty()) {
        ingredient.m_idItem.SetNumber(0);
        return TRUE;
    }
    if (!CanWriteCookbook(*this))
        return FALSE;
    CloseMain();
    // Id 12 with mayUpdate set rewrites row 12. The same id without mayUpdate is stored as a new
    // row under a new id, and so is an ingredient with id 0.
    const bool update = ingredient.m_idItem.GetNumber() != 0 && mayUpdate;
    const CRecordId previousId = ingredient.m_idItem;
    CRecordTransaction transaction(*this);
    CPortRecordset* rs = m_pMainRecordset.get();
    if (!rs || !DescribeTable(*rs, kIngredientTable))
        return FALSE;
    CRecordId id = ingredient.m_idItem;
    if (!update && !TakeNextId(*this, kIngredientTable, kIngredientId, id))
        return FALSE;
    CString soundCode;
    MakeSoundCode(soundCode, ingredient.m_strName);
    CColumnValues values(*rs);
    // An update leaves the id column out, because its condition already selects the row by that
    // id.
    if (!update)
        values.Id(kIngredientId, id);
    values.Id(kIngredientGrouping, ingredient.m_idGrouping).Text(kIngredientName, ingredient.m_strName);
    // An empty plural is stored as the SQL null value.
    if (ingredient.m_strPlural.IsEmpty())
        values.Null(kIngredientPlural);
    else
        values.Text(kIngredientPlural, ingredient.m_strPlural);
    values.Text(kIngredientType, ingredient.m_strType)
        .Short(kIngredientSeasoning, ingredient.m_nSeasoning)
        .Double(kIngredientFractional, ingredient.m_dPieceWeight)
        .Double(kIngredientLiquid, ingredient.m_dLiquidWeight)
        .Double(kIngredientDry, ingredient.m_dDryWeight)
        .Text(kIngredientSoundCode, soundCode);
    rs->Close();
    CString table = SchemaName(kIngredientTable);
    // An incomplete set of values gives an empty statement, which makes the chain below fail
    // before anything is executed.
    CString sql = !values.IsComplete() ? CString()
                  : update ? BuildUpdate(table, &values.Names(), &values.Values(), IdCondition(kIngredientId, id.GetText()))
                           : BuildInsert(table, &values.Names(), &values.Values());
    // The new id must be in the ingredient before the chain runs, since StoreIngredientNutrition
    // takes its key from there.
    ingredient.m_idItem = id;
    // The first step that fails stops the ones after it, and the transaction is finished with
    // FALSE.
    BOOL ok = !sql.IsEmpty() && ExecuteStatement(sql) && StoreIngredientNutrition(*this, ingredient) &&
              SaveIngredientCategories(id, ingredient.m_idBasic);
    // The result of Finish decides, not ok alone. On failure the caller gets the former id back
    // and is not left with the id of a row that was not stored.
    if (!transaction.Finish(ok)) {
        ingredient.m_idItem = previousId;
        return FALSE;
    }
    return TRUE;
}

// Replaces the ingredient's links with a single one: all its rows are deleted, then one is
// inserted. SaveIngredient calls this while its own transaction is still open.
BOOL CRMDatabase::SaveIngredientCategories(const CRecordId& ingredientId, const CRecordId& basicId)
{
    if (!CanWriteCookbook(*this))
        return FALSE;
    CRecordTransaction transaction(*this);
    BOOL ok = DeleteRowsInTransaction(kIngredientCategoryItems, kCatItemItem, ingredientId.GetText(), 'Z');
    // The main record set is closed before it is used again to describe the link table.
    CloseMain();
    CPortRecordset* rs = m_pMainRecordset.get();
    if (!ok || !rs || !DescribeTable(*rs, kIngredientCategoryItems))
        return transaction.Finish(FALSE);
    // The link is written even for the basic ingredient 000000 (none).
    CColumnValues values(*rs);
    values.Id(kCatItemCategory, basicId).Id(kCatItemItem, ingredientId);
    rs->Close();
    CString sql = values.IsComplete()
                      ? BuildInsert(SchemaName(kIngredientCategoryItems), &values.Names(), &values.Values())
                      : CString();
    return transaction.Finish(!sql.IsEmpty() && ExecuteStatement(sql));
}

// Deletes the rows that refer to the ingredient first and its own row last, stopping at the first
// failure. Id 0 is refused, as it stands for an ingredient that is not stored. The object passed
// in keeps its id and fields.
BOOL CRMDatabase::DeleteIngredient(CIngData& ingredient)
{
    if (ingredient.m_idItem.GetNumber() == 0)
        return FALSE;
    if (!CanWriteCookbook(*this))
        return FALSE;
    CloseMain();
    const CString key = ingredient.m_idItem.GetText();
    CRecordTransaction transaction(*this);
    // Its lines leave every recipe; lines that use a recipe of the same id stay.
    return transaction.Finish(DeleteRowsInTransaction(kQuantityTable, kQuantityItem, key, 'I') &&
                              DeleteRowsInTransaction(kIngNutritionTable, kNutritionItemId, key, 'Z') &&
                              DeleteRowsInTransaction(kIngredientCategoryItems, kCatItemItem, key, 'Z') &&
                              DeleteRowsInTransaction(kIngredientTable, kIngredientId, key, 'Z'));
}
