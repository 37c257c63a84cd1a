// Nutrition reads: the stored rows of ingredients, recipes and meal plans, the
// computation of a recipe's nutrition from its lines and the recipes it uses,
// and the writing of a computed record back as a nutrition row.

#include <memory>
#include <set>

#include "AmountText.h"
#include "CookbookDatabase.h"
#include "FieldValue.h"
#include "IngData.h"
#include "MenuData.h"
#include "Nutrition.h"
#include "PortRecordset.h"
#include "RecipeData.h"
#include "SchemaIds.h"

namespace {

bool NoRows(const CPortRecordset& rs)
{
    return rs.IsBOF() && rs.IsEOF();
}

// The line of the recipe that a nutrition row stands for: the line with the
// row's line number when the row carries one, else the first with its item.
CIngData* FindLine(CCustObList& lines, const CString& itemId, bool hasLineKey, int32_t lineKey)
{
    CIngData* first = nullptr;
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        auto* line = dynamic_cast<CIngData*>(lines.GetNext(pos));
        if (!line || itemId != line->m_idItem.GetText())
            continue;
        if (!hasLineKey || line->m_lLineKey == lineKey)
            return line;
        if (!first)
            first = line;
    }
    return first;
}

// A typed value of the statement builders, owned by the list it goes into.
void AddValue(CStringList& columns, CObList& values, UINT columnId, CFieldValue* value)
{
    value->m_strName = SchemaName(columnId);
    columns.AddTail(value->m_strName);
    values.AddTail(value);
}

void AddDouble(CStringList& columns, CObList& values, UINT columnId, double v)
{
    auto value = std::make_unique<CFieldValue>();
    value->m_nSqlType = SQL_DOUBLE;
    value->m_lPrecision = 8;
    value->SetDouble(v);
    AddValue(columns, values, columnId, value.release());
}

}  // namespace

BOOL CCookbookDatabase::GetRecipeNutrition(CRecipeData& recipe)
{
    CloseMain();
    if (!m_pMainRecordset)
        return FALSE;
    CStringList columns;
    GetNutrientColumns(columns);
    // The flag of typed-in values, which a save must not compute again, and
    // their calories.
    columns.AddTail(SchemaName(kNutritionReadOnly));
    columns.AddTail(SchemaName(kNutritionCalories));
    CString table = SchemaName(kRcpNutritionTable);
    CString sql = BuildSelect(table, &columns, ParameterCondition(kNutritionItemId), nullptr);
    CPortRecordset& rs = *m_pMainRecordset;
    if (!OpenWithKey(rs, table, sql, recipe.m_idRecipe.GetText()) || NoRows(rs))
        return FALSE;
    NUTRITION* nutrition = recipe.GetNutrition();
    nutrition->Exchange(rs);
    nutrition->Recalculate();
    return TRUE;
}

BOOL CCookbookDatabase::HasNutritionRow(const CRecordId& recipeId, CPortRecordset* pRecordset)
{
    return OpenTable(kRcpNutritionTable, IdCondition(kNutritionItemId, recipeId.GetText()), pRecordset);
}

BOOL CCookbookDatabase::GetNutritionById(CRecipeData& recipe, BOOL recompute, BOOL doNotStore)
{
    NUTRITION* total = recipe.GetNutrition();
    CCustObList& lines = recipe.GetIngredients();
    CPortRecordset stored(this);
    if (!HasNutritionRow(recipe.m_idRecipe, &stored))
        return FALSE;
    const BOOL exists = !stored.IsEOF();

    if (!recompute) {
        if (exists) {
            if (!stored.IsOpen())
                return FALSE;
            total->Exchange(stored);
            recipe.m_byLoadedParts |= RECIPE_PART_NUTRITION;
            total->Recalculate();
            return TRUE;
        }
        stored.Close();
        if (CanUpdate())
            ExchangeNutritionRow(*total, 'R', recipe.m_idRecipe, FALSE);
        recipe.m_byLoadedParts |= RECIPE_PART_NUTRITION;
        return TRUE;
    }
    stored.Close();

    total->SetAll(0.0);
    if (!GetRecipeIngredientNutrition(recipe.m_idRecipe))
        return FALSE;
    CPortRecordset& rows = *m_pIngredientNutritionRecordset;
    while (!rows.IsEOF()) {
        CString itemId;
        rows.GetTextById(kNutritionItemId, itemId);
        if (!itemId.IsEmpty() && itemId != "000000") {
            // A recipe may use one ingredient on several lines: each row
            // belongs to the line of its own number.
            int32_t lineKey = 0;
            bool hasLineKey = rows.GetLongValueById(kQuantityQuantity, lineKey) != FALSE;
            CIngData* line = FindLine(lines, itemId, hasLineKey, lineKey);
            if (line && !line->m_nOptional) {
                NUTRITION part;
                part.Exchange(rows);
                line->GetNutrition()->CopyFrom(part);
                if (part.m_fUnitQty == 0)
                    part.SetAll(0.0);
                else
                    part.Multiply(static_cast<double>(line->GetNutritionScale()));
                total->Add(part);
            }
        }
        rows.MoveNext();
    }

    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        auto* line = dynamic_cast<CIngData*>(lines.GetNext(pos));
        if (!line || line->m_strType != "R" || line->m_nOptional)
            continue;
        NUTRITION used;
        if (GetEmbeddedRecipeNutrition(line->m_idItem, used)) {
            used.Multiply(line->m_dMinQty);
            total->Add(used);
        }
    }

    if (recipe.m_nServings != 0)
        total->Divide(static_cast<int>(recipe.m_nServings));
    total->Recalculate();
    // Stored for the next load, where the cookbook can be written; a
    // read-only cookbook keeps the computed values in memory only.
    if (!doNotStore && CanUpdate())
        ExchangeNutritionRow(*total, 'R', recipe.m_idRecipe, exists);
    recipe.m_byLoadedParts |= RECIPE_PART_NUTRITION;
    return TRUE;
}

BOOL CCookbookDatabase::GetRecipeIngredientNutrition(const CRecordId& recipeId)
{
    CString name = SchemaName(kShowRcpIngredNutrition);
    CString sql = "SELECT * FROM " + name + " WHERE " + SchemaName(kQuantityRecipe) + "=?";
    if (!m_pIngredientNutritionRecordset)
        m_pIngredientNutritionRecordset = std::make_unique<CPortRecordset>(this);
    CPortRecordset* rs = m_pIngredientNutritionRecordset.get();
    rs->m_nParams = 1;
    rs->m_nParamColumn = 0;
    rs->m_strParam = recipeId.GetText();
    // The first open describes the query; later ones run it again for the
    // new recipe (and describe it when the first open failed).
    if (!rs->IsOpen() && rs->m_columns.GetSize() == 0)
        return rs->OpenQuery(name, sql, nullptr);
    return rs->RequeryOrOpen(name, sql, CRecordset::readOnly);
}

BOOL CCookbookDatabase::GetEmbeddedRecipeNutrition(const CRecordId& recipeId, NUTRITION& nutrition)
{
    CPortRecordset rs(this);
    if (!OpenTable(kShowRcpEmbeddedRcpNutrition, IdCondition(kNutritionItemId, recipeId.GetText()), &rs) ||
        NoRows(rs))
        return FALSE;
    nutrition.Exchange(rs);
    int16_t servings = 0;
    if (!rs.GetShortById(kRecipeServings, servings))
        return FALSE;
    // The stored row holds one serving: the whole used recipe is wanted.
    nutrition.Multiply(static_cast<int>(servings));
    return TRUE;
}

BOOL CCookbookDatabase::GetIngredientNutrition(CIngData& line)
{
    NUTRITION* nutrition = line.GetNutrition();
    CloseMain();
    if (line.m_idItem.GetNumber() == 0) {
        nutrition->SetAll(0.0);
        return TRUE;
    }
    if (!OpenTable(kIngNutritionTable, IdCondition(kNutritionItemId, line.m_idItem.GetText())))
        return FALSE;
    // An ingredient without a nutrition row contributes nothing.
    if (NoRows(*m_pMainRecordset)) {
        nutrition->SetAll(0.0);
        return TRUE;
    }
    nutrition->Exchange(*m_pMainRecordset);
    if (line.m_dMinQty > 0.0)
        nutrition->Multiply(line.m_dMinQty);
    nutrition->Divide(100.0);
    double factor = IngredientNutritionFactor(line);
    if (factor > 0.0)
        nutrition->Multiply(factor);
    return TRUE;
}

BOOL CCookbookDatabase::GetMealPlanNutrition(CMenuData& plan)
{
    NUTRITION* total = plan.GetNutrition();
    CloseMain();
    if (!OpenTable(kShowMenuRcpNutrition, IdCondition(kMenuItemMenu, plan.m_idMenu.GetText())))
        return FALSE;
    CPortRecordset& rs = *m_pMainRecordset;
    std::set<int16_t> days;
    while (!rs.IsEOF()) {
        NUTRITION part;
        part.Exchange(rs);
        total->Add(part);
        int16_t day = 0;
        if (rs.GetShortById(kMenuItemDay, day))
            days.insert(day);
        rs.MoveNext();
    }
    // The average of a planned day.
    total->Divide(static_cast<int>(days.size()));
    total->Recalculate();
    return TRUE;
}

BOOL CCookbookDatabase::ExchangeNutritionRow(NUTRITION& nutrition, char kind, const CRecordId& id, BOOL exists)
{
    UINT tableId = kind == 'I' ? UINT(kIngNutritionTable) : kind == 'R' ? UINT(kRcpNutritionTable) : 0u;
    if (!tableId)
        return FALSE;
    CString table = SchemaName(tableId);
    CString condition = IdCondition(kNutritionItemId, id.GetText());

    CStringList columns;
    CCustObList values;  // owns the field values
    if (!exists) {
        auto key = std::make_unique<CFieldValue>();
        key->m_nSqlType = SQL_VARCHAR;
        key->m_lPrecision = CRecordId::kLength;
        key->SetText(id.GetText());
        AddValue(columns, values, kNutritionItemId, key.release());
    }
    for (int i = 0; i < NUTRITION::kNutrients; ++i)
        AddDouble(columns, values, kNutrientColumns[i], *nutrition.Nutrient(i));
    AddDouble(columns, values, kNutritionUnitType, nutrition.m_fUnitType);
    AddDouble(columns, values, kNutritionUnitQty, nutrition.m_fUnitQty);
    AddDouble(columns, values, kNutritionCalories, nutrition.m_fCalories);
    AddDouble(columns, values, kNutritionPctProt, nutrition.m_fProteinPct);
    AddDouble(columns, values, kNutritionPctFat, nutrition.m_fFatPct);
    AddDouble(columns, values, kNutritionPctCarb, nutrition.m_fCarboPct);
    auto readOnly = std::make_unique<CFieldValue>();
    readOnly->m_nSqlType = SQL_BIT;
    readOnly->m_lPrecision = 1;
    readOnly->SetShort(nutrition.m_nReadOnly ? 1 : 0);
    AddValue(columns, values, kNutritionReadOnly, readOnly.release());

    CString sql = exists ? BuildUpdate(table, &columns, &values, condition) : BuildInsert(table, &columns, &values);
    if (sql.IsEmpty())
        return FALSE;
    try {
        return ExecuteSQL(sql);
    } catch (const CDBException& e) {
        if (m_pMainRecordset)
            m_pMainRecordset->ReportError(e);
    }
    return FALSE;
}
