/*
 * Answers database reads from maps that a test fills beforehand, keyed by record id text or store
 * number. ShopScope puts this fake behind g_pDatabase and moves the process into a temporary
 * folder, so a scope has to be created before the manager under test and outlive it. The Make
 * functions build the lines that go into recipes and shopping lists, and the grouping ids they set
 * are what store sections are matched against.
 */
#include "ShopTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "RecipeData.h"
#include "RecipeListItem.h"
#include "Settings.h"

// Ids named in unreadable are still found here, so such a recipe can be listed and then fail in
// LoadRecipe.
BOOL FakeCookbook::GetRecipeListItem(CRecipeListItem* pItem, int mode)
{
    if (!pItem || mode != 1)
        return FALSE;
    auto found = recipes.find(pItem->m_id.GetText());
    if (found == recipes.end())
        return FALSE;
    pItem->m_strName = found->second.title.c_str();
    pItem->m_nServings = found->second.servings;
    pItem->m_cKind = 'R';
    return TRUE;
}

int FakeCookbook::LoadRecipe(CRecipeData& recipe, BYTE parts)
{
    // Counted before the lookup, so failed loads are included.
    ++loads;
    std::string id = recipe.m_idRecipe.GetText();
    auto found = recipes.find(id);
    if (found == recipes.end())
        return 2;
    for (const std::string& bad : unreadable)
        if (bad == id)
            return 2;
    recipe.m_strTitle = found->second.title.c_str();
    recipe.m_nServings = found->second.servings;
    for (const CIngData& line : found->second.lines) {
        // The unique_ptr owns the copy until AddTail has returned. Releasing it any earlier would
        // leak the copy if AddTail threw.
        auto copy = std::make_unique<CIngData>(line);
        recipe.GetIngredients().AddTail(copy.get());
        copy.release();
    }
    return 0;
}

int FakeCookbook::LoadMealPlan(CMenuData& plan)
{
    auto found = plans.find(plan.m_idMenu.GetText());
    if (found == plans.end())
        return 2;
    plan.m_strName = found->second.name.c_str();
    plan.m_nServings = found->second.servings;
    for (const FakePlanItem& item : found->second.items) {
        auto copy = std::make_unique<CMenuItem>();
        copy->m_strType = item.type.c_str();
        copy->m_idItem.SetText(item.id.c_str());
        copy->m_strText = item.text.c_str();
        copy->m_nServings = item.servings;
        plan.GetItems().AddTail(copy.get());
        copy.release();
    }
    return 0;
}

BOOL FakeCookbook::GetStoreName(int32_t storeId, CString& name)
{
    // For an unknown store the name is left as the caller passed it.
    auto found = storeNames.find(storeId);
    if (found == storeNames.end())
        return FALSE;
    name = found->second.c_str();
    return TRUE;
}

CCustObList& FakeCookbook::GetStoreSections(int32_t storeId)
{
    // One member list is refilled on each call, so a reference from an earlier call then shows the
    // sections of the newer store.
    m_StoreSectionList.DeleteAll();
    // Indexing the map adds an empty entry for an unknown store, which therefore yields an empty
    // list and no error.
    for (const std::string& id : storeSections[storeId]) {
        auto section = std::make_unique<CListItem>();
        section->m_id.SetText(id.c_str());
        m_StoreSectionList.AddTail(section.get());
        section.release();
    }
    return m_StoreSectionList;
}

ShopScope::ShopScope() : m_previousDatabase(g_pDatabase)
{
    char here[4096];
    // If the folder cannot be read, m_previousDir stays empty and the destructor does not try to
    // go back.
    if (getcwd(here, sizeof here))
        m_previousDir = here;
    EXPECT_EQ(chdir(m_dir.Path().c_str()), 0);
    SetSettingsFileOverride(m_dir.File("settings.ini").c_str());
    g_pDatabase = &m_cookbook;
}

ShopScope::~ShopScope()
{
    // The body runs before the members are destroyed, so the pointer leaves m_cookbook and the
    // process leaves the temporary folder while both still exist.
    g_pDatabase = m_previousDatabase;
    SetSettingsFileOverride(nullptr);
    if (!m_previousDir.empty()) {
        EXPECT_EQ(chdir(m_previousDir.c_str()), 0);
    }
}

CIngData MakeLine(const char* name, double minimum, double maximum, Unit unit, const char* grouping,
                  const char* groupingId)
{
    CIngData line;
    line.m_strName = name;
    line.m_dMinQty = minimum;
    line.m_dMaxQty = maximum;
    line.m_strGrouping = grouping;
    line.m_idGrouping.SetText(groupingId);
    // The same item id is given whatever the name, so lines are told apart by name and unit.
    line.m_idItem.SetText("000100");
    struct UnitRow {
        Unit unit;
        const char* id;
        const char* text;
        int16_t type;
        double factor1;
    };
    static const UnitRow kUnits[] = {
        {Unit::cup, "000004", "cup(s)", 3, 8},
        {Unit::tablespoon, "000005", "tablespoon(s)", 3, 0.5},
        {Unit::pound, "000020", "pound(s)", 4, 16},
        {Unit::each, "000030", "", 0, 1},
    };
    // Unit::none has no row, and the line then keeps the unit fields it was constructed with.
    for (const UnitRow& row : kUnits) {
        if (row.unit == unit) {
            line.m_idUnit.SetText(row.id);
            line.m_strUnit = row.text;
            line.m_nUnitType = row.type;
            line.m_dUnitFactor1 = row.factor1;
        }
    }
    return line;
}

CIngData MakeRecipeLine(const char* recipeId)
{
    CIngData line;
    line.m_strType = "R";
    line.m_idItem.SetText(recipeId);
    line.m_strName = "(a recipe)";
    return line;
}

CShoppingListItem MakeItem(const char* name, double amount, Unit unit, const char* text, const char* grouping,
                           const char* groupingId)
{
    CShoppingListItem item;
    item.Line() = MakeLine(name, amount, amount, unit, grouping, groupingId);
    item.m_strText = text;
    item.m_idRecipe.SetText("000007");
    return item;
}
