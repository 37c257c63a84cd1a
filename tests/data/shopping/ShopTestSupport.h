#pragma once
// A cookbook held in memory for the shopping tests, the folder the shopping
// files go to, and ingredient lines made in one call.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CookbookDatabase.h"
#include "IngData.h"
#include "MenuData.h"
#include "ShopMgr.h"
#include "TestSupport.h"

struct FakeRecipe {
    std::string title;
    int16_t servings = 0;
    std::vector<CIngData> lines;
};

struct FakePlanItem {
    std::string type;  // "R", "I", "E"
    std::string id;
    std::string text;
    int16_t servings = 0;
};

struct FakePlan {
    std::string name;
    int16_t servings = 0;
    std::vector<FakePlanItem> items;
};

// Answers the reads the shopping manager makes; counts the recipe loads.
class FakeCookbook : public CCookbookDatabase {
public:
    BOOL GetRecipeListItem(CRecipeListItem* pItem, int mode) override;
    int LoadRecipe(CRecipeData& recipe, BYTE parts) override;
    int LoadMealPlan(CMenuData& plan) override;
    BOOL GetStoreName(int32_t storeId, CString& name) override;
    CCustObList& GetStoreSections(int32_t storeId) override;

    std::map<std::string, FakeRecipe> recipes;  // by record id text
    std::map<std::string, FakePlan> plans;
    std::map<int32_t, std::string> storeNames;
    std::map<int32_t, std::vector<std::string>> storeSections;  // grouping ids in store order
    std::vector<std::string> unreadable;  // recipe ids that are listed but fail to load
    int loads = 0;
};

// Installs the fake cookbook as the program's database, works in a fresh
// folder (the shopping files are opened by bare name) with its own settings
// file, and puts everything back afterwards.
class ShopScope {
public:
    ShopScope();
    ~ShopScope();
    const TempDir& Dir() const { return m_dir; }
    FakeCookbook& Cookbook() { return m_cookbook; }

private:
    TempDir m_dir;
    std::string m_previousDir;
    FakeCookbook m_cookbook;
    CCookbookDatabase* m_previousDatabase;
};

// Units of the fixture cookbook: counted (type 0), cup and tablespoon (type 3,
// factor 1 in fluid ounces), pound (type 4).
enum class Unit { none, cup, tablespoon, pound, each };

CIngData MakeLine(const char* name, double minimum, double maximum, Unit unit, const char* grouping = "Dairy",
                  const char* groupingId = "000010");
CIngData MakeRecipeLine(const char* recipeId);
CShoppingListItem MakeItem(const char* name, double amount, Unit unit, const char* text = "Soup",
                           const char* grouping = "Dairy", const char* groupingId = "000010");
