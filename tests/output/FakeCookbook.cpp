/*
 * Keeps units, ingredients, categories and recipe titles in memory and answers an importer's
 * lookups and writes from them. Tests fill it through the Add functions, hand it to an importer,
 * and then read the counters and lists it keeps of what was asked for and saved. Ingredients,
 * categories, references and stored recipes draw their ids from one counter, so an id is not used
 * twice among them. The write operations look at the failure switches first and then leave both
 * data and counters untouched.
 */
#include "FakeCookbook.h"

#include "CategoryArray.h"
#include "RecipeListItem.h"
#include "TestSupport.h"

CFakeCookbook::CFakeCookbook()
{
    m_bReloadCategories = 0;
}

void CFakeCookbook::AddUnit(const char* id, const char* name)
{
    m_UnitList.AddTail(new CUnitRec(CRecordId(id), name));
}

void CFakeCookbook::AddIngredient(const char* name)
{
    CIngRec rec(CRecordId(static_cast<uint32_t>(m_nNextId++)), name);
    m_Ingredients.push_back(rec);
}

// The id and the running index come from separate counters: the first node of a fresh cookbook
// gets id 100 and index 0. The parent is taken as given, without a check that it exists.
CRecordId CFakeCookbook::AddCategoryNode(const char* name, const char* parent, char kind)
{
    auto* node = new CategoryListItem;
    node->m_id.SetNumber(static_cast<uint32_t>(m_nNextId++));
    node->m_idLink = CRecordId(parent);
    node->m_cKind = kind;
    node->m_strName = name;
    node->m_nRelIndex = m_nNextKey++;
    m_CategoryCache.AddItem(node);
    return node->m_id;
}

void CFakeCookbook::AddRecipeTitle(const char* title, const char* id)
{
    m_RecipeTitles[title] = id;
}

CCategoryArray& CFakeCookbook::LoadCategoryTree()
{
    ++m_nTreeLoads;
    return m_CategoryCache;
}

BOOL CFakeCookbook::InsertCategory(CategoryListItem& node)
{
    if (m_bFailWrites)
        return FALSE;
    ++m_nInsertedCategories;
    // The cache gets a node of its own, built from the caller's fields; the caller's node only
    // receives the new id.
    node.m_id = AddCategoryNode(node.m_strName, node.m_idLink.GetText(), node.m_cKind);
    return TRUE;
}

CCustObList& CFakeCookbook::GetUnits()
{
    return m_UnitList;
}

BOOL CFakeCookbook::GetIngredient(CIngRec& ingredient)
{
    // Recorded before the search, so names that are not found show up too, in the order they were
    // tried.
    m_Lookups.push_back(ingredient.m_strName.c_str());
    for (const CIngRec& rec : m_Ingredients) {
        if (rec.m_strName == ingredient.m_strName) {
            ingredient = rec;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CFakeCookbook::SaveIngredient(CIngData& line, BOOL)
{
    if (m_bFailWrites)
        return FALSE;
    m_SavedIngredients.push_back(line.m_strName.c_str());
    AddIngredient(line.m_strName);
    // AddIngredient has just appended the record, so the last element holds the new id.
    line.m_idItem = m_Ingredients.back().m_idIngredient;
    return TRUE;
}

BOOL CFakeCookbook::SaveReference(RefListItem& reference)
{
    if (m_bFailWrites || reference.m_strName.IsEmpty())
        return FALSE;
    m_SavedReferences.push_back(reference.m_strName.c_str());
    reference.m_id.SetNumber(static_cast<uint32_t>(m_nNextId++));
    return TRUE;
}

BOOL CFakeCookbook::GetRecipeListItem(CRecipeListItem* item, int mode)
{
    if (!item || mode != 0)
        return FALSE;
    auto it = m_RecipeTitles.find(item->m_strName.c_str());
    if (it == m_RecipeTitles.end())
        return FALSE;
    item->m_id = CRecordId(it->second.c_str());
    return TRUE;
}

int CFakeCookbook::StoreNewRecipe(CRecipeData& recipe, BOOL)
{
    // m_bFailStore fails this step alone, which lets a test have categories and ingredients saved
    // and only the recipe refused.
    if (m_bFailStore || m_bFailWrites)
        return 2;
    // The id is set before the copy is made, so the caller's recipe and the stored one carry the
    // same id.
    recipe.m_idRecipe.SetNumber(static_cast<uint32_t>(m_nNextId++));
    m_Stored.push_back(std::make_unique<CRecipeData>(recipe));
    return 0;
}

BOOL CFakeCookbook::UpdateCategoryFlags(CCustObList&, char)
{
    ++m_nFlagUpdates;
    return TRUE;
}

int16_t CFakeCookbook::GetSubCategories(CCategoryArray& target, int32_t, int, BOOL)
{
    return 0;
}

int16_t CFakeProgress::SetStatus(const char* text, int nLine)
{
    if (m_pLines)
        m_pLines->push_back(std::to_string(nLine) + ":" + (text ? text : ""));
    // Calls count from 0 and a negative limit never cancels. With a limit of 1 the first call
    // compares 0 and answers 0, the second compares 1 and answers 1, and so do all later ones.
    return m_nCancelAt >= 0 && m_nCalls++ >= m_nCancelAt ? 1 : 0;
}

std::string OutputFixture(const char* name)
{
    return SourceDir() + "/tests/output/fixtures/" + name;
}
