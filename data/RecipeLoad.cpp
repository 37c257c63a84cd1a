// Recipe loading: the parts of a recipe that a caller asks for and the record
// does not hold yet, read into the recipe record.

#include <memory>

#include "RMDatabase.h"
#include "IngData.h"
#include "ListItem.h"
#include "PortRecordset.h"
#include "RecordWrite.h"
#include "RecipeData.h"
#include "RecipeListItem.h"
#include "RecipeTime.h"
#include "ReferenceRows.h"
#include "SchemaIds.h"

namespace {

// A minutes column as the record's time text; a missing column leaves it.
void ReadMinutes(CPortRecordset& rs, UINT columnId, CString& text)
{
    int16_t minutes = 0;
    if (rs.GetShortById(columnId, minutes))
        text = FormatMinutes(0, minutes);
}

bool Wants(BYTE mask, BYTE loaded, BYTE part)
{
    return (mask & part) && !(loaded & part);
}

// Inserts each embedded-recipe line before the first line numbered after it.
void MergeByLineNumber(CCustObList& lines, CCustObList& embedded)
{
    while (!embedded.CCustObList::IsEmpty()) {
        CObject* object = embedded.RemoveHead();
        auto* line = static_cast<CIngData*>(object);
        POSITION pos = lines.GetHeadPosition();
        bool placed = false;
        while (pos) {
            POSITION here = pos;
            auto* other = static_cast<CIngData*>(lines.GetNext(pos));
            if (other && other->m_lLineKey > line->m_lLineKey) {
                lines.InsertBefore(here, object);
                placed = true;
                break;
            }
        }
        if (!placed)
            lines.AddTail(object);
    }
}

}  // namespace

int CCookbookDatabase::LoadRecipe(CRecipeData& recipe, BYTE parts)
{
    const BYTE loaded = recipe.m_byLoadedParts;
    CloseMain();
    CString recipeTable = SchemaName(kRecipeTable);
    CString recipeSql = BuildSelect(recipeTable, nullptr, ParameterCondition(kRecipeId), nullptr);
    if (recipe.m_idRecipe.GetNumber() == 0)
        return 0;
    if (!m_pMainRecordset)
        return 2;

    BYTE mask = parts;
    if (Wants(mask, loaded, RECIPE_PART_NUTRITION)) {
        if (GetRecipeNutrition(recipe))
            mask &= static_cast<BYTE>(~RECIPE_PART_NUTRITION);
        else
            mask |= RECIPE_PART_INGREDIENTS | RECIPE_PART_NUTRITION | RECIPE_PART_MAIN;
        CloseMain();
    }

    if (Wants(mask, loaded, RECIPE_PART_MAIN)) {
        CPortRecordset& rs = *m_pMainRecordset;
        if (!OpenWithKey(rs, recipeTable, recipeSql, recipe.m_idRecipe.GetText())) {
            recipe.Clear();
            return 2;
        }
        // No row: the recipe is not in the cookbook ("Recipe not found.").
        if (rs.IsBOF() && rs.IsEOF()) {
            CloseMain();
            recipe.Clear();
            return 2;
        }
        ReadRecipeRow(recipe, rs);
        CloseMain();
        recipe.m_strChapter = FindChapterText(recipe.m_idChapter);
    }

    if (Wants(mask, loaded, RECIPE_PART_CATEGORIES)) {
        if (!GetItemCategories(recipe.m_idRecipe, recipe.GetCategories(), 'R')) {
            CloseMain();
            recipe.Clear();
            return 2;
        }
    }

    if (Wants(mask, loaded, RECIPE_PART_INGREDIENTS)) {
        CCustObList& lines = recipe.GetIngredients();
        lines.DeleteAll();
        CCustObList embedded;
        GetEmbeddedRecipes(recipe.m_idRecipe, embedded);

        CString name, sql;
        GetIngredientQuery(name, sql);
        CPortRecordset* rs = m_pIngredientRecordset.get();
        if (!rs)
            return 2;
        if (rs->IsOpen())
            rs->Close();
        rs->m_nParams = 1;
        rs->m_strParam = recipe.m_idRecipe.GetText();
        rs->m_nParamColumn = 0;
        // The columns were described when the cookbook was opened; a record
        // set that never got them (its first open failed) is described now.
        BOOL opened = rs->m_columns.GetSize() > 0 ? rs->RequeryOrOpen(name, sql, CRecordset::readOnly)
                                                  : rs->OpenQuery(name, sql, nullptr);
        if (!opened)
            return 2;
        while (!rs->IsEOF()) {
            // A fresh line per row: a column the query lacks keeps the default,
            // not the value of the line before.
            auto line = std::make_unique<CIngData>();
            ReadQuantityRow(*line, *rs);
            if (parts & RECIPE_PART_CANONICAL_UNITS)
                FindCachedUnit(*line);
            lines.AddTail(line.get());
            line.release();
            rs->MoveNext();
        }
        MergeByLineNumber(lines, embedded);
    }

    // Without a stored row the nutrition is computed from the lines and the
    // recipes they use, and stored for the next load.
    if (Wants(mask, loaded, RECIPE_PART_NUTRITION))
        GetNutritionById(recipe, TRUE, FALSE);
    return 0;
}

int CRMDatabase::LoadRecipe(CRecipeData& recipe, BYTE parts)
{
    // The reads of one recipe see one state of the cookbook, and take the
    // file's lock once rather than for each statement.
    // A commit that fails (what the reads stored is then given up) fails the load.
    CRecordTransaction transaction(*this);
    const BYTE loaded = recipe.m_byLoadedParts;
    if (CCookbookDatabase::LoadRecipe(recipe, parts) == 2)
        return transaction.FinishStatus(2);
    if ((parts & RECIPE_PART_REFERENCES) && !(loaded & RECIPE_PART_REFERENCES))
        ReadRecipeReferences(recipe);
    if (transaction.FinishStatus(0) != 0)
        return 2;
    recipe.m_byLoadedParts = parts;
    return 0;
}

void CRMDatabase::ReadRecipeReferences(CRecipeData& recipe)
{
    CRefList& references = recipe.GetReferences();
    if (!references.IsEmpty())
        references.DeleteAll();
    CPortRecordset rs(this);
    CString name = SchemaName(kShowReferences);
    CString condition = ParameterCondition(kRefItemLinkId) + " AND " + IdCondition(kRefItemLinkType, "R");
    CString sql = BuildSelect(name, nullptr, condition, nullptr);
    if (!OpenWithKey(rs, name, sql, recipe.m_idRecipe.GetText()))
        return;
    AppendReferenceRows(rs, references);
}

void CCookbookDatabase::ReadRecipeRow(CRecipeData& recipe, CPortRecordset& rs)
{
    rs.GetRecordIdById(kRecipeChapter, recipe.m_idChapter);
    rs.GetTextById(kRecipeTitle, recipe.m_strTitle);
    rs.GetTextById(kRecipeSubtitle, recipe.m_strSubtitle);
    rs.GetTextById(kRecipeIntro, recipe.m_strIntro);
    uint16_t servings = 0;
    if (rs.GetWordById(kRecipeServings, servings))
        recipe.m_nServings = static_cast<int16_t>(servings);
    rs.GetTextById(kRecipeYieldUnit, recipe.m_strYieldUnit);
    ReadMinutes(rs, kRecipePrepMin, recipe.m_strPrepTime);
    ReadMinutes(rs, kRecipeCookMin, recipe.m_strCookTime);
    ReadMinutes(rs, kRecipeStandMin, recipe.m_strStandTime);
    ReadMinutes(rs, kRecipeTotalMin, recipe.m_strTotalTime);
    rs.GetShortById(kRecipeRating, recipe.m_nRating);
    rs.GetDoubleById(kRecipeCost, recipe.m_dCost);
    rs.GetTextById(kRecipeCostUnit, recipe.m_strCostUnit);
    rs.GetTextById(kRecipeSource, recipe.m_strSource);
    rs.GetTextById(kRecipeOriginal, recipe.m_strOrigin);
    rs.GetTextById(kRecipePage, recipe.m_strPage);
    rs.GetTextById(kRecipeDate, recipe.m_strDate);
    rs.GetTextById(kRecipeDirections, recipe.m_strDirections);
}

void CCookbookDatabase::ReadQuantityRow(CIngData& line, CPortRecordset& rs)
{
    rs.GetLongValueById(kQuantityQuantity, line.m_lLineKey);
    rs.GetDoubleById(kQuantityMin, line.m_dMinQty);
    rs.GetDoubleById(kQuantityMax, line.m_dMaxQty);
    rs.GetRecordIdById(kQuantityItem, line.m_idItem);
    rs.GetRecordIdById(kQuantityUnit, line.m_idUnit);
    rs.GetTextById(kQuantityType, line.m_strType);

    if (line.m_strType == "R") {
        // A recipe used as an ingredient: its title is the line's name.
        CRecipeListItem used;
        used.m_id = line.m_idItem;
        GetRecipeListItem(&used, 1);
        line.m_strName = used.m_strName;
        CloseMain();
        if (line.m_idUnit.GetNumber() != 0) {
            CUnitRec unit;
            unit.m_idUnit = line.m_idUnit;
            if (FindUnit(unit)) {
                line.m_strUnit = unit.m_strText;
                line.m_nUnitType = unit.m_nType;
                line.m_nSystem = unit.m_nSystem;
                line.m_dUnitValue = unit.m_dValue;
                line.m_dUnitFactor1 = unit.m_dFactor1;
                line.m_dUnitFactor2 = unit.m_dFactor2;
            }
        }
    } else {
        rs.GetTextById(kIngredientName, line.m_strName);
        rs.GetRecordIdById(kIngredientGrouping, line.m_idGrouping);
        rs.GetTextById(kGroupName, line.m_strGrouping);
        rs.GetShortValueById(kIngredientSeasoning, line.m_nSeasoning);
        rs.GetDoubleById(kIngredientFractional, line.m_dPieceWeight);
        rs.GetDoubleById(kIngredientLiquid, line.m_dLiquidWeight);
        rs.GetDoubleById(kIngredientDry, line.m_dDryWeight);
        rs.GetTextById(kIngredientPlural, line.m_strPlural);
    }

    rs.GetTextById(kQuantityPreparation, line.m_strPreparation);
    rs.GetShortValueById(kQuantityOptional, line.m_nOptional);
    rs.GetShortValueById(kQuantitySwitch, line.m_nSwitch);
    rs.GetTextById(kMiscString, line.m_strUnit);
    rs.GetDoubleById(kMiscValue, line.m_dUnitValue);
    rs.GetShortById(kMiscSystem, line.m_nSystem);
    rs.GetShortById(kMiscUnitType, line.m_nUnitType);
    rs.GetDoubleById(kMiscFactor1, line.m_dUnitFactor1);
    rs.GetDoubleById(kMiscFactor2, line.m_dUnitFactor2);
}

void CCookbookDatabase::GetEmbeddedRecipes(const CRecordId& recipeId, CCustObList& lines)
{
    // A record set of its own: reading each line looks the used recipe up on
    // the main one.
    CPortRecordset rs(this);
    CString name = SchemaName(kShowEmbeddedRecipes);
    // The view's columns are unqualified (a qualified name fails on a view).
    CString sql = BuildSelect(name, nullptr, ParameterCondition(kQuantityRecipe), SchemaName(kQuantityQuantity));
    if (OpenWithKey(rs, name, sql, recipeId.GetText())) {
        while (!rs.IsEOF()) {
            auto line = std::make_unique<CIngData>();
            ReadQuantityRow(*line, rs);
            lines.AddTail(line.get());
            line.release();
            rs.MoveNext();
        }
    }
    if (rs.IsOpen())
        rs.Close();
}
