/*
 * Runs the cookbook searches behind the Find dialog and keeps their results, text and modes in
 * globals that outlast it. Search checks its input, picks the query by mode, fills or narrows
 * g_FindFoundList and returns messages for the caller to show, so nothing here opens a window. The
 * category and ingredient modes work in steps, from a name to ingredient ids and, for recipes, on
 * to the recipes using them. ApplyOpeningRules belongs before a dialog reads its mode or list and
 * RememberOnClose at its end, since the first compares with what the second stored.
 */
#include "FindSearch.h"

#include <algorithm>
#include <memory>

#include "CookbookDatabase.h"
#include "IngData.h"
#include "ListItem.h"
#include "Maps.h"
#include "RecipeListItem.h"
#include "WinSeam.h"
#include "resource.h"

int16_t g_FindTab = 0;
int16_t g_FindRecipeMode = 1;
int16_t g_FindMealPlanMode = 4;
int16_t g_FindIngredientMode = 6;
int16_t g_FindLastTab = 0;
CCustObList g_FindFoundList;
CStringList g_FindHistory;
CString g_FindLastText;

void ResetFindState()
{
    g_FindTab = 0;
    g_FindRecipeMode = 1;
    g_FindMealPlanMode = 4;
    g_FindIngredientMode = 6;
    g_FindLastTab = 0;
    g_FindFoundList.DeleteAll();
    g_FindHistory.RemoveAll();
    g_FindLastText.Empty();
}

namespace find {

namespace {

// The record ids of a list's entries, as map keys.
void CollectIds(const CObList& list, CMapStringToPtr& ids)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        auto* item = dynamic_cast<CItem*>(list.GetNext(pos));
        if (item)
            ids.SetAt(item->m_id.GetText(), nullptr);
    }
}

// Removes and deletes every found entry whose id is not a key of the map.
void KeepOnly(const CMapStringToPtr& ids)
{
    for (POSITION pos = g_FindFoundList.GetHeadPosition(); pos;) {
        // GetNext moves pos on before the node is removed, so the walk never continues from a
        // removed position.
        POSITION at = pos;
        CObject* o = g_FindFoundList.GetNext(pos);
        auto* item = dynamic_cast<CItem*>(o);
        void* unused = nullptr;
        // An entry that is not a CItem has no id to look up and is dropped as well.
        if (!item || !ids.Lookup(item->m_id.GetText(), unused)) {
            g_FindFoundList.RemoveAt(at);
            delete o;
        }
    }
}

// Mode 1, 4 and 6's search into the found list (emptied first).
void NewNameSearch(CCookbookDatabase& db, int mode, const CString& text, int field)
{
    g_FindFoundList.DeleteAll();
    switch (mode) {
    case kRecipeContents:
        // The list is already empty at this point, so Search goes on to report that nothing was
        // found.
        if (field < 0)
            return;  // no field chosen: the search ends there
        if (field == kSoundsLike)
            db.SearchRecipesBySound(g_FindFoundList, text);
        else
            db.SearchRecipes(g_FindFoundList, text, field);
        return;
    case kMealPlanName:
        db.SearchMealPlans(g_FindFoundList, text);
        return;
    case kIngredientName:
        db.SearchIngredients(g_FindFoundList, text, FALSE, TRUE);
        return;
    default:
        return;
    }
}

// Step (i) of modes 2 and 7: the category id of the name, 0 for none.
CRecordId CategoryIdOf(CCookbookDatabase& db, const CString& text)
{
    // Categories are the cookbook's basic ingredients. The first name that matches apart from case
    // wins, and the default id returned at the end is what Search tests as 0.
    CCustObList& basics = db.GetBasicIngredients();
    for (POSITION pos = basics.GetHeadPosition(); pos;) {
        auto* item = dynamic_cast<CListItem*>(basics.GetNext(pos));
        if (item && item->m_strName.CompareNoCase(text) == 0)
            return item->m_id;
    }
    return CRecordId();
}

// Steps (iii) and (iv) of modes 2 and 3; false when a message ended it.
void RecipesUsing(CCookbookDatabase& db, CStringList& ingredientIds, const CString& text, bool narrow,
                  std::vector<Message>& out)
{
    CMapStringToPtr recipes(10);
    // A failed query and an empty result end the same way: one message, with the found list left
    // as it was.
    if (!db.GetRecipeQuantities(ingredientIds, recipes) || recipes.IsEmpty()) {
        out.push_back({IDS_FIND_NO_RECIPES, text, true});
        return;
    }
    // Narrowing keeps the entries already in the list and only drops the recipes that do not use
    // the ingredients; no recipe is read again.
    if (narrow) {
        KeepOnly(recipes);
        return;
    }
    g_FindFoundList.DeleteAll();
    int32_t number = 0;
    for (POSITION pos = recipes.GetStartPosition(); pos;) {
        CString id;
        void* unused = nullptr;
        recipes.GetNextAssoc(pos, id, unused);
        // The pointer owns the entry until the list has it, so a recipe that cannot be read is
        // freed by the continue below.
        auto item = std::make_unique<CRecipeListItem>();
        item->m_id = CRecordId(id);
        item->m_cKind = 'R';
        if (!db.GetRecipeListItem(item.get(), 1))
            continue;
        // Only recipes that were read are numbered, so the indexes have no gaps: if the second of
        // three fails, the others get 0 and 1.
        item->m_nIndex = number++;
        g_FindFoundList.AddTail(item.get());
        item.release();
    }
}

}  // namespace

int DefaultMode(int tab)
{
    switch (tab) {
    case 0: return kRecipeContents;
    case 1: return kMealPlanName;
    case 2: return kIngredientName;
    default: return 0;
    }
}

int TabMode(int tab)
{
    switch (tab) {
    case 0: return g_FindRecipeMode;
    case 1: return g_FindMealPlanMode;
    case 2: return g_FindIngredientMode;
    default: return 0;
    }
}

void SetTabMode(int tab, int mode)
{
    switch (tab) {
    case 0: g_FindRecipeMode = static_cast<int16_t>(mode); break;
    case 1: g_FindMealPlanMode = static_cast<int16_t>(mode); break;
    case 2: g_FindIngredientMode = static_cast<int16_t>(mode); break;
    default: break;
    }
}

Box BoxOf(int mode)
{
    switch (mode) {
    case kRecipeIngredient:
    case kIngredientName:
        return kIngredientNameBox;
    case kRecipeCategory:
    case kIngredientCategory:
        return kCategoryBox;
    default:
        return kFreeTextBox;
    }
}

// Mode 0, the field box's focus, falls to the default and gets a recipe prompt like mode 1.
UINT PromptOf(int mode, int field)
{
    switch (mode) {
    case kRecipeCategory:
    case kIngredientCategory:
        return IDS_FIND_PROMPT_CATEGORY;
    case kRecipeIngredient:
    case kIngredientName:
        return IDS_FIND_PROMPT_INGREDIENT;
    case kMealPlanName:
        return IDS_FIND_PROMPT_MEALPLAN;
    default:
        return field == kSoundsLike ? IDS_FIND_PROMPT_SOUNDS_LIKE : IDS_FIND_PROMPT_RECIPE;
    }
}

UINT FoundLabelOf(int tab)
{
    switch (tab) {
    case 1: return IDS_FIND_FOUND_MEALPLANS;
    case 2: return IDS_FIND_FOUND_INGREDIENTS;
    default: return IDS_FIND_FOUND_RECIPES;
    }
}

uint32_t HelpContextOf(int tab)
{
    // Tabs 0, 1 and 2 give 2016, 2017 and 2018; a tab outside that range gets the recipe tab's
    // 2016.
    return 2016 + static_cast<uint32_t>(tab < 0 || tab > 2 ? 0 : tab);
}

int TabOfMode(int mode)
{
    switch (mode) {
    case kRecipeContents:
    case kRecipeCategory:
    case kRecipeIngredient:
        return 0;
    case kMealPlanName:
        return 1;
    case kIngredientName:
    case kIngredientCategory:
        return 2;
    default:
        return -1;
    }
}

CString ApplyOpeningRules(const char* initialText)
{
    CString text(initialText ? initialText : "");
    auto reset = [] {
        SetTabMode(g_FindTab, DefaultMode(g_FindTab));
        g_FindFoundList.DeleteAll();
    };
    // RememberOnClose makes the two tabs equal, so they differ only if one was set since. The
    // reset then applies to the current tab's mode alone, and the text passed in is used even when
    // empty.
    if (g_FindTab != g_FindLastTab) {
        reset();
        return text;
    }
    // Opening without a text resumes the last search: mode and found list stay, and the old text
    // comes back.
    if (text.IsEmpty())
        return g_FindLastText;
    // This comparison heeds case, so "soup" after "Soup" starts afresh.
    if (text.Compare(g_FindLastText) != 0)
        reset();
    return text;
}

void ActivateTab(int tab)
{
    // The modes are left alone, so a tab comes back in the mode it last had.
    g_FindTab = static_cast<int16_t>(tab);
    g_FindFoundList.DeleteAll();
}

void ChooseMode(int tab, int mode)
{
    SetTabMode(tab, mode);
    g_FindFoundList.DeleteAll();
}

void AddToHistory(const CString& text)
{
    g_FindHistory.AddHead(text);
    while (g_FindHistory.GetCount() > kHistoryMax)
        g_FindHistory.RemoveTail();
}

void RememberOnClose(const CString& text)
{
    g_FindLastTab = g_FindTab;
    g_FindLastText = text;
}

std::vector<Message> Search(CCookbookDatabase& db, int tab, int mode, const CString& text, int field, bool narrow)
{
    std::vector<Message> out;
    // An unknown mode returns before the history is touched, as do the empty text and the empty
    // list to narrow below. Mode 5 passes this test but belongs to no tab, so no query runs for
    // it.
    if (mode < 1 || mode > 7)
        return out;
    if (text.IsEmpty()) {
        out.push_back({IDS_FIND_EMPTY_TEXT, CString(), false});
        return out;
    }
    if (narrow && g_FindFoundList.IsEmpty()) {
        out.push_back({IDS_FIND_CANT_NARROW, CString(), false});
        return out;
    }
    if (TabOfMode(mode) == tab) {
        switch (mode) {
        case kRecipeContents:
        case kMealPlanName:
        case kIngredientName: {
            if (!narrow) {
                NewNameSearch(db, mode, text, field);
                break;
            }
            // The ids must be taken first, because the new search deletes the old entries. With 3,
            // 5 and 9 in the list and a search that finds 5, 9 and 12, the list ends as 5 and 9,
            // held by new entries.
            CMapStringToPtr before(10);
            CollectIds(g_FindFoundList, before);
            NewNameSearch(db, mode, text, field);
            KeepOnly(before);
            break;
        }
        case kRecipeCategory:
        case kIngredientCategory: {
            CRecordId category = CategoryIdOf(db, text);
            // The breaks on failure in this case leave the earlier found list standing, so a
            // mistyped category does not lose it.
            if (category.GetNumber() == 0) {
                out.push_back({IDS_FIND_NO_CATEGORY, text, true});
                break;
            }
            CStringList ingredients(10);
            if (!db.GetIngredientCategoryItems(ingredients, category) || ingredients.IsEmpty()) {
                out.push_back({IDS_FIND_NO_CATEGORY_ITEMS, text, true});
                break;
            }
            if (mode == kRecipeCategory) {
                RecipesUsing(db, ingredients, text, narrow, out);
                break;
            }
            // Narrowing by category needs only the ids, so the ingredient records are not read.
            if (narrow) {
                CMapStringToPtr ids(10);
                for (POSITION pos = ingredients.GetHeadPosition(); pos;)
                    ids.SetAt(ingredients.GetNext(pos), nullptr);
                KeepOnly(ids);
                break;
            }
            g_FindFoundList.DeleteAll();
            for (POSITION pos = ingredients.GetHeadPosition(); pos;) {
                CIngRec rec(CRecordId(ingredients.GetNext(pos)), nullptr);
                // An id whose ingredient cannot be read is left out without a message.
                if (!db.GetIngredient(rec))
                    continue;
                g_FindFoundList.AddTail(new CListItem(rec.m_strName, rec.m_idIngredient.GetNumber(), 'I'));
            }
            break;
        }
        case kRecipeIngredient: {
            CCustObList found;
            db.SearchIngredients(found, text, FALSE, TRUE);
            if (found.IsEmpty()) {
                out.push_back({IDS_FIND_NO_INGREDIENT, CString(), true});
                break;
            }
            // Only the ids go on to the recipe query, as text, so the found ingredients can be
            // deleted before it runs.
            CStringList ids(10);
            for (POSITION pos = found.GetHeadPosition(); pos;) {
                auto* item = dynamic_cast<CItem*>(found.GetNext(pos));
                if (item)
                    ids.AddTail(CString(item->m_id.GetText()));
            }
            found.DeleteAll();
            RecipesUsing(db, ids, text, narrow, out);
            break;
        }
        default:
            break;
        }
    }
    // This test follows each mode's own messages, so two can come from one search: an unknown
    // category with an empty list gives IDS_FIND_NO_CATEGORY and then IDS_FIND_NONE_FOUND.
    if (g_FindFoundList.IsEmpty())
        out.push_back({IDS_FIND_NONE_FOUND, CString(), false});
    AddToHistory(text);
    return out;
}

// Pointers are overwritten in place and nothing is deleted, so the lines must hold the list's own
// entries, each once; otherwise one entry is lost and another is held twice. A list of A, B, C
// with lines C, A, B becomes C, A, B. Surplus lines are ignored, and with too few lines the tail
// stays as it was.
void ReorderFoundList(const std::vector<CObject*>& lineEntries)
{
    POSITION pos = g_FindFoundList.GetHeadPosition();
    for (CObject* entry : lineEntries) {
        if (!pos)
            break;
        POSITION at = pos;
        g_FindFoundList.GetNext(pos);
        if (entry)
            g_FindFoundList.SetAt(at, entry);
    }
}

std::vector<CString> SortedNames(const CObList& list)
{
    std::vector<CString> names;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        auto* item = dynamic_cast<CListItem*>(list.GetNext(pos));
        if (item)
            names.push_back(item->m_strName);
    }
    // Names that compare equal keep their order in the list.
    std::stable_sort(names.begin(), names.end(),
                     [](const CString& a, const CString& b) { return VxcCompareNames(a, b) < 0; });
    return names;
}

}  // namespace find
