#pragma once
// The browse context: what the recipe and meal plan views step through with
// Previous and Next, the servings chosen per recipe during the run, the
// Specials list and the sort order last chosen in a "Sort by" combo. One object
// (g_pBrowseList), made at start-up and deleted at shutdown; nothing of it is
// written to disk.
//
// Selection and stepping go by an entry's index field, not its position:
// entries copied from a list keep the index they had there, entries made from
// a meal plan get their position in the plan's item list.

#include <cstdint>

#include "BrowseLink.h"
#include "CustObArray.h"
#include "Maps.h"
#include "ObList.h"
#include "PrintLayout.h"
#include "System.h"

class CMenuData;
class CRecordId;

// Answers of the Previous and Next operations.
enum BrowseStep : int {
    kStepNoPrev = 0,    // nothing before: no change
    kStepAtFirst = 1,   // moved; now at the first entry
    kStepMoved = 2,     // moved; more entries beyond
    kStepAtLast = 3,    // moved; now at the last entry
    kStepNoNext = 4,    // nothing after: no change
};

class CBrowseList : public CBrowseLink {
public:
    CBrowseList();
    ~CBrowseList() override;

    // ---- Layouts: each rewrites the one record and answers it, or 0 ----
    // Stores the remembered servings into the entry's chosen servings; 0 when
    // none are remembered or they equal the recipe's own.
    PrintLayout* GetScaledLayout(CRecipeListItem& entry);
    // As GetScaledLayout, with only the servings the user chose: a meal plan's
    // servings scale its recipes while they are the list, not a printed chapter.
    PrintLayout* GetChosenLayout(CRecipeListItem& entry);
    // 0 when the entry's own servings are 0.
    PrintLayout* GetItemLayout(const CRecipeListItem& entry);
    PrintLayout* MakeLayout(int16_t servings);

    // ---- Filling ----
    // Copies id, name and index of every non-null entry; selects by index.
    void FillRecipeItems(const CObList& source, int32_t selection);
    // Copies the cached meal plan of every entry's id; unknown ids are skipped.
    void FillMealPlanItems(const CObList& source, int32_t selection);
    // The recipes of a meal plan (or none), the recipe number's entry current.
    CRecipeList* FillFromMealPlan(const CMenuData* plan, int32_t recipeNumber);
    // With a category: the meal plan items filled for it; without: the
    // database's meal plan cache. Answers the new current meal plan list.
    CItemArray* SelectMealPlanList(const int32_t* categoryId);

    // ---- Stepping ----
    void GetRecipeNavState(const CRecipeListItem& shown, BOOL& hasPrev, BOOL& hasNext) const;
    int PrevRecipe(CRecipeListItem*& entry);
    int NextRecipe(CRecipeListItem*& entry);
    void GetMealPlanNavState(const MenuListItem& shown, BOOL& hasPrev, BOOL& hasNext) const;
    int PrevMealPlan(MenuListItem*& entry);
    int NextMealPlan(MenuListItem*& entry);
    // The Specials list has no stepping: the flags stay as the caller set them.
    void GetPersonalNavState(const CRecipeListItem&, BOOL&, BOOL&) const {}

    // ---- Access ----
    // Current entries of the owned lists (whatever the current-list pointers
    // point to); 0 for an empty list.
    CRecipeListItem* GetCurrentRecipe() const;
    MenuListItem* GetCurrentMealPlan() const;
    CRecipeListItem* GetCurrentPersonalItem() const;
    CRecipeList* GetRecipeList() const { return m_pCurrentRecipes; }
    CItemArray* GetMealPlanList() const { return m_pCurrentMealPlans; }
    CRecipeList& GetPersonalList() { return m_Specials; }
    int16_t GetSortOrder() const { return m_nSortOrder; }
    void SetSortOrder(int16_t order) { m_nSortOrder = order; }

    // ---- Servings ----
    // The user's choice for the recipe, kept for the run.
    BOOL SetServings(const CRecipeListItem& entry);
    // The user's choice, else the servings of the meal plan whose recipes are
    // the list now; 0 when neither.
    int16_t GetServings(const CRecordId& id) override;

    // ---- Specials ----
    // Appends a copy; -1 (nothing added) when the recipe is already there.
    int AddPersonalItem(const CRecipeListItem& entry);
    int AddToSpecials(const CRecipeListItem& entry) { return AddPersonalItem(entry); }
    // The Specials list becomes copies of the edited list's entries.
    void SetPersonalList(const CRecipeList& edited);

    CItemArray* MealPlansOfCategory(int32_t categoryId) override { return SelectMealPlanList(&categoryId); }

private:
    PrintLayout* Layout(int16_t servings);
    static void RememberIn(CMapStringToPtr& map, const CRecipeListItem& entry);
    static int16_t LookUpIn(const CMapStringToPtr& map, const CRecordId& id);

    PrintLayout m_Layout;
    CRecipeList m_RecipeItems;
    CItemArray m_MealPlanItems;
    CRecipeList* m_pCurrentRecipes;
    CItemArray* m_pCurrentMealPlans;
    CRecipeList m_Specials;
    CMapStringToPtr m_Servings{10};
    // A meal plan's servings for its recipes, while they are the recipe list.
    CMapStringToPtr m_PlanServings{10};
    int16_t m_nSortOrder = 0;
};

extern CBrowseList* g_pBrowseList;
