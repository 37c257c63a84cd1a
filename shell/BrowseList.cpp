/*
 * Holds the lists that Previous and Next walk through and turns remembered servings into print
 * layouts. The filling methods rebuild an owned list from copies, select an entry and aim the
 * matching current-list pointer at it; the stepping methods then work through that pointer, with
 * one pair of templates serving both recipes and meal plans. Servings sit in two maps, the user's
 * choices and those of the meal plan now listed, and the first wins where both apply. All layout
 * methods answer the same m_Layout record, so each new layout overwrites the one handed out
 * before.
 */
#include "BrowseList.h"

#include <cstring>
#include <memory>

#include "CookbookDatabase.h"
#include "ListItem.h"
#include "MenuData.h"
#include "RecipeListItem.h"
#include "RecordId.h"

CBrowseList* g_pBrowseList = nullptr;

namespace {

// The entry at the array's current position, as the wanted class; 0 when the
// array is empty or the entry is of another class.
template <class Item>
Item* CurrentOf(const CCustObArray& list)
{
    // The position is tested at both ends, since an empty list or one without a selection has no
    // entry to give.
    int current = list.GetCurrent();
    if (current < 0 || current >= list.GetSize())
        return nullptr;
    return dynamic_cast<Item*>(list.GetAt(current));
}

// Both flags stay FALSE unless the shown entry is the list's current one by id, so a view showing
// something from elsewhere gets no stepping. With three entries and the first current, only
// hasNext is set; with a single entry, neither is.
template <class Item>
void NavStateOf(const CCustObArray* list, const Item& shown, BOOL& hasPrev, BOOL& hasNext)
{
    hasPrev = FALSE;
    hasNext = FALSE;
    if (!list || list->IsEmpty())
        return;
    const Item* current = CurrentOf<Item>(*list);
    if (!current || current->m_id.DiffersText(shown.m_id))
        return;
    hasPrev = list->GetCurrent() != 0;
    hasNext = list->GetCurrent() != list->GetSize() - 1;
}

// One step back (-1) or forward (+1): the neighbour is handed out and then
// selected by its index field.
template <class Item>
int StepOf(CCustObArray* list, int direction, Item*& entry)
{
    // When the step is blocked, neither `entry` nor the list's selection changes.
    const int blocked = direction < 0 ? kStepNoPrev : kStepNoNext;
    if (!list || list->IsEmpty())
        return blocked;
    const int target = list->GetCurrent() + direction;
    if (target < 0 || target >= list->GetSize())
        return blocked;
    Item* neighbour = dynamic_cast<Item*>(list->GetAt(target));
    if (!neighbour)
        return blocked;
    entry = neighbour;
    // The index field can differ from the array position: plan items recipe, text, recipe give
    // entries at positions 0 and 1 with indexes 0 and 2. Passing `target` here would look for the
    // wrong entry.
    list->SelectByIndex(neighbour->m_nIndex);
    // The end test goes by array position: in a list of two, stepping forward from 0 reaches
    // target 1 and answers kStepAtLast.
    const bool atEnd = direction < 0 ? target == 0 : target == list->GetSize() - 1;
    if (atEnd)
        return direction < 0 ? kStepAtFirst : kStepAtLast;
    return kStepMoved;
}

int32_t NonNegative(int32_t value)
{
    return value < 0 ? 0 : value;
}

// A recipe entry for the browse lists: id, name and index of the source.
std::unique_ptr<CRecipeListItem> BrowseEntry(const CListItem& source)
{
    // Fields not set here, such as the servings and the kind, keep what the constructor gave them.
    auto entry = std::make_unique<CRecipeListItem>();
    entry->m_id = source.m_id;
    entry->m_strName = source.m_strName;
    entry->m_nIndex = source.m_nIndex;
    return entry;
}

}  // namespace

CBrowseList::CBrowseList() : m_pCurrentRecipes(&m_RecipeItems), m_pCurrentMealPlans(&m_MealPlanItems)
{
    // Clearing by bytes works only while PrintLayout is a plain structure; a member with its own
    // constructor would be overwritten.
    std::memset(&m_Layout, 0, sizeof m_Layout);
    SetBrowseLink(this);
}

CBrowseList::~CBrowseList()
{
    // The link is withdrawn only if it still points here, so that one set by a later object
    // survives.
    if (GetBrowseLink() == this)
        SetBrowseLink(nullptr);
}

// ---------------------------------------------------------------------------
// Layouts

PrintLayout* CBrowseList::Layout(int16_t servings)
{
    // Without a system object the layout part keeps its last value, zero at first.
    if (g_pSystem)
        m_Layout.layout = g_pSystem->GetLayout();
    m_Layout.nServings = servings;
    return &m_Layout;
}

PrintLayout* CBrowseList::GetScaledLayout(CRecipeListItem& entry)
{
    // The chosen servings are stored even when the answer is 0. For a recipe of 4, remembered
    // servings of 6 give a layout for 6, while 4 or nothing remembered gives none.
    const int16_t servings = GetServings(entry.m_id);
    entry.m_nChosenServings = servings;
    if (servings == 0 || servings == entry.m_nServings)
        return nullptr;
    return Layout(servings);
}

PrintLayout* CBrowseList::GetItemLayout(const CRecipeListItem& entry)
{
    if (entry.m_nServings == 0)
        return nullptr;
    return Layout(entry.m_nServings);
}

PrintLayout* CBrowseList::MakeLayout(int16_t servings)
{
    return Layout(servings);
}

// ---------------------------------------------------------------------------
// Filling

void CBrowseList::FillRecipeItems(const CObList& source, int32_t selection)
{
    // The plan's servings held only while its recipes were the list.
    m_PlanServings.RemoveAll();
    m_RecipeItems.DeleteAll();
    for (POSITION pos = source.GetHeadPosition(); pos;) {
        // Entries that are not list items are skipped, as are null ones.
        const CListItem* item = dynamic_cast<const CListItem*>(source.GetNext(pos));
        if (item)
            m_RecipeItems.Add(BrowseEntry(*item).release());
    }
    m_RecipeItems.SelectByIndex(NonNegative(selection));
    m_RecipeItems.m_lOwner = CCustObArray::kNoOwner;
    m_pCurrentRecipes = &m_RecipeItems;
}

void CBrowseList::FillMealPlanItems(const CObList& source, int32_t selection)
{
    m_MealPlanItems.DeleteAll();
    for (POSITION pos = source.GetHeadPosition(); pos;) {
        const CItem* item = dynamic_cast<const CItem*>(source.GetNext(pos));
        // Without a database nothing is found and the list ends up empty. The copy is made from
        // the cached plan, so `selection` is matched against the cached plan's index, not the
        // source entry's.
        const MenuListItem* cached = item && g_pDatabase ? g_pDatabase->FindMealPlan(item->m_id.GetText(), 1) : nullptr;
        if (cached)
            m_MealPlanItems.Add(new MenuListItem(*cached));
    }
    m_MealPlanItems.SelectByIndex(NonNegative(selection));
    m_MealPlanItems.m_lOwner = CCustObArray::kNoOwner;
    m_pCurrentMealPlans = &m_MealPlanItems;
}

CRecipeList* CBrowseList::FillFromMealPlan(const CMenuData* plan, int32_t recipeNumber)
{
    // Servings of the plan listed before must go first, or its recipes would keep being scaled by
    // them.
    m_PlanServings.RemoveAll();
    m_RecipeItems.DeleteAll();
    m_RecipeItems.m_lOwner = CCustObArray::kNoOwner;
    if (plan) {
        int32_t selection = -1;
        int32_t position = 0;
        const CCustObList& items = plan->GetItems();
        // The position also advances over items that are skipped, so an entry's index is its place
        // among all items of the plan.
        for (POSITION pos = items.GetHeadPosition(); pos; ++position) {
            const CMenuItem* item = dynamic_cast<const CMenuItem*>(items.GetNext(pos));
            if (!item || item->m_strType != "R")
                continue;
            auto entry = std::make_unique<CRecipeListItem>();
            entry->m_id = item->m_idItem;
            entry->m_strName = item->m_strText;
            entry->m_cKind = 'R';
            entry->m_nIndex = position;
            // Servings set for the whole plan win over the item's own: plan 8 and item 4 give 8,
            // plan 0 and item 4 give 4.
            entry->m_nChosenServings = plan->m_nServings != 0 ? plan->m_nServings : item->m_nServings;
            RememberIn(m_PlanServings, *entry);
            if (entry->m_id.EqualsNumber(recipeNumber))
                selection = position;
            m_RecipeItems.Add(entry.release());
        }
        // Still -1 when no recipe has the wanted number; unlike the other filling methods, this
        // one does not turn it into 0.
        m_RecipeItems.SelectByIndex(selection);
    }
    m_pCurrentRecipes = &m_RecipeItems;
    return m_pCurrentRecipes;
}

CItemArray* CBrowseList::SelectMealPlanList(const int32_t* categoryId)
{
    // With a category the owned list is rebuilt, and is left empty when there is no database.
    // Without one the pointer moves to the database's own cache, where stepping changes the
    // cache's selection; with neither, the former list stays current.
    if (categoryId) {
        m_MealPlanItems.DeleteAll();
        if (g_pDatabase)
            g_pDatabase->FillMealPlanList(m_MealPlanItems, *categoryId);
        m_MealPlanItems.m_lOwner = *categoryId;
        m_pCurrentMealPlans = &m_MealPlanItems;
    } else if (g_pDatabase) {
        m_pCurrentMealPlans = &g_pDatabase->GetMealPlanCache();
    }
    return m_pCurrentMealPlans;
}

// ---------------------------------------------------------------------------
// Stepping

void CBrowseList::GetRecipeNavState(const CRecipeListItem& shown, BOOL& hasPrev, BOOL& hasNext) const
{
    NavStateOf(m_pCurrentRecipes, shown, hasPrev, hasNext);
}

int CBrowseList::PrevRecipe(CRecipeListItem*& entry)
{
    return StepOf(m_pCurrentRecipes, -1, entry);
}

int CBrowseList::NextRecipe(CRecipeListItem*& entry)
{
    return StepOf(m_pCurrentRecipes, +1, entry);
}

void CBrowseList::GetMealPlanNavState(const MenuListItem& shown, BOOL& hasPrev, BOOL& hasNext) const
{
    NavStateOf(m_pCurrentMealPlans, shown, hasPrev, hasNext);
}

int CBrowseList::PrevMealPlan(MenuListItem*& entry)
{
    return StepOf(m_pCurrentMealPlans, -1, entry);
}

int CBrowseList::NextMealPlan(MenuListItem*& entry)
{
    return StepOf(m_pCurrentMealPlans, +1, entry);
}

// ---------------------------------------------------------------------------
// Access

CRecipeListItem* CBrowseList::GetCurrentRecipe() const
{
    return CurrentOf<CRecipeListItem>(m_RecipeItems);
}

MenuListItem* CBrowseList::GetCurrentMealPlan() const
{
    return CurrentOf<MenuListItem>(m_MealPlanItems);
}

CRecipeListItem* CBrowseList::GetCurrentPersonalItem() const
{
    return CurrentOf<CRecipeListItem>(m_Specials);
}

// ---------------------------------------------------------------------------
// Servings

void CBrowseList::RememberIn(CMapStringToPtr& map, const CRecipeListItem& entry)
{
    // Storing an equal value again leaves the map as it is.
    const intptr_t chosen = entry.m_nChosenServings;
    // The number itself is kept in the pointer value: nothing is allocated, so RemoveAll has
    // nothing to free. LookUpIn takes the low 16 bits back out.
    map.SetAt(entry.m_id.GetText(), reinterpret_cast<void*>(chosen));
}

int16_t CBrowseList::LookUpIn(const CMapStringToPtr& map, const CRecordId& id)
{
    void* stored = nullptr;
    // A missing id and a stored 0 give the same answer, so saving 0 servings amounts to
    // withdrawing the choice.
    if (!map.Lookup(id.GetText(), stored))
        return 0;
    return static_cast<int16_t>(reinterpret_cast<intptr_t>(stored) & 0xFFFF);
}

BOOL CBrowseList::SetServings(const CRecipeListItem& entry)
{
    RememberIn(m_Servings, entry);
    return TRUE;
}

int16_t CBrowseList::GetServings(const CRecordId& id)
{
    // A choice of 6 beats a plan's 8; with no choice, or a choice of 0, the 8 applies.
    const int16_t chosen = LookUpIn(m_Servings, id);
    return chosen != 0 ? chosen : LookUpIn(m_PlanServings, id);
}

PrintLayout* CBrowseList::GetChosenLayout(CRecipeListItem& entry)
{
    const int16_t servings = LookUpIn(m_Servings, entry.m_id);
    entry.m_nChosenServings = servings;
    if (servings == 0 || servings == entry.m_nServings)
        return nullptr;
    return Layout(servings);
}

// ---------------------------------------------------------------------------
// Specials

int CBrowseList::AddPersonalItem(const CRecipeListItem& entry)
{
    for (int i = 0; i < m_Specials.GetSize(); ++i) {
        // The same recipe is recognised by the text of its id; its name and servings play no part.
        const CRecipeListItem* held = m_Specials.GetItem(i);
        if (held && held->m_id.EqualsText(entry.m_id))
            return -1;
    }
    m_Specials.Add(new CRecipeListItem(entry));
    return 0;
}

void CBrowseList::SetPersonalList(const CRecipeList& edited)
{
    // Deleting the entries first would empty the source if both were the same list.
    if (&edited == &m_Specials)
        return;
    m_Specials.DeleteAll();
    for (int i = 0; i < edited.GetSize(); ++i)
        if (const CRecipeListItem* item = edited.GetItem(i))
            m_Specials.Add(new CRecipeListItem(*item));
    m_Specials.m_lOwner = edited.m_lOwner;
    // Unlike the filling methods, this selects by position in the array, not by index field.
    m_Specials.SetCurrent(edited.GetCurrent());
}
