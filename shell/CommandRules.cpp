/*
 * Works out, from a snapshot of the main window, whether a menu command is enabled and which
 * string it shows, and separately which form command it is passed on as. GetCommandState switches
 * on the command id, hands paste and delete to helpers, and builds its answers through Enabled.
 * GetForwardedCommand looks the id up in a fixed table and does not consult the state, so a
 * command that has both a rule and a forward must be kept up in two places. No call leaves
 * anything behind for the next.
 */
#include "CommandRules.h"

#include <initializer_list>

#include "resource.h"

namespace {

bool KindIn(int16_t kind, std::initializer_list<int16_t> kinds)
{
    for (int16_t k : kinds)
        if (k == kind)
            return true;
    return false;
}

// Kinds 3 to 6 and 11 to 15: the forms that show recipes or meal plans.
bool ShowsItems(int16_t kind)
{
    // The ranges lean on the numeric order of FormKind. Kinds 7 to 10, 16 and 17 fall outside
    // both, and a new kind numbered inside a range would join it without any change here.
    return (kind >= FORM_RECIPE_LIST && kind <= FORM_MEALPLAN_VIEW) ||
           (kind >= FORM_CONTENTS && kind <= FORM_LINKED_MEALPLAN);
}

bool OnRecipeEdit(const CommandContext& c)
{
    return c.nFormKind == FORM_RECIPE_EDIT;
}

// With the default textId of 0 the item keeps its present text; rules that change the wording pass
// a string id.
CommandState Enabled(bool on, UINT textId = 0)
{
    CommandState s;
    s.bEnabled = on;
    s.nTextId = textId;
    return s;
}

CommandState PasteState(const CommandContext& c)
{
    CommandState s = Enabled(false, IDS_PASTE);
    // The plain paste text goes back even when disabled, so an item last worded for ingredients
    // does not keep that wording on another form.
    if (!OnRecipeEdit(c))
        return s;
    // When the clipboard could not be opened, or no ingredient lines are selected, bCanPaste alone
    // decides and the clipboard's contents are not considered.
    s.bEnabled = c.bCanPaste;
    if (c.bCanPaste && c.bClipboardOpens && c.bIngredientSelection) {
        // Over selected lines only ingredient lines can be pasted.
        s.bEnabled = c.bClipboardHasIngredients;
        if (c.bClipboardHasIngredients)
            s.nTextId = IDS_PASTE_INGREDIENT;
    }
    return s;
}

CommandState DeleteState(const CommandContext& c)
{
    // The selection code counts only together with the contents form; a code of 100 with another
    // kind still gives the disabled plain Delete.
    if (c.nFormKind == FORM_CONTENTS && c.nContentsSelection == kSelectionRecipe)
        return Enabled(true, IDS_DELETE_RECIPE);
    if (c.nFormKind == FORM_CONTENTS && c.nContentsSelection == kSelectionMealPlan)
        return Enabled(true, IDS_DELETE_MEAL_PLAN);
    return Enabled(false, IDS_DELETE);
}

}  // namespace

// The state is written only on paths that return true; on false it holds whatever the caller put
// there.
bool GetCommandState(UINT nId, const CommandContext& c, CommandState& state)
{
    const int16_t kind = c.nFormKind;
    const bool w = c.bWritable;
    switch (nId) {
    case IDM_FILE_IMPORT:
    case IDM_ADD_RECIPE:
    case IDM_ADD_MEAL_PLAN:
    case IDM_ADD_INGREDIENT:
    case IDM_EDIT_INGREDIENT:
    case IDM_EDIT_CATEGORIES:
    case IDM_EDIT_CHAPTERS:
    case IDM_EDIT_REFERENCES:
    case IDM_EDIT_STORE_SECTIONS:
        state = Enabled(w);
        return true;
    case IDM_FILE_PRINT:
        // The contents form (11) is not listed: it prints through the chapter command below. The
        // edit forms 16 and 17 are left out too.
        state = Enabled(KindIn(kind, {3, 4, 5, 6, 7, 9, 12, 13, 14, 15}));
        return true;
    case IDM_FILE_PRINT_CHAPTER:
        state = Enabled(kind == FORM_CONTENTS && c.bChapterPrintable);
        return true;
    case IDM_EDIT_CUT:
        state = Enabled(true, OnRecipeEdit(c) && c.bIngredientSelection ? IDS_CUT_INGREDIENT : IDS_CUT);
        return true;
    case IDM_EDIT_COPY:
        state = Enabled(true, OnRecipeEdit(c) && c.bIngredientSelection ? IDS_COPY_INGREDIENT : IDS_COPY);
        return true;
    case IDM_EDIT_PASTE:
        state = PasteState(c);
        return true;
    case IDM_EDIT_DELETE:
        state = DeleteState(c);
        return true;
    case IDM_EDIT_DUPLICATE:
        state = Enabled(w && kind == FORM_CONTENTS && c.nContentsSelection == kSelectionRecipe);
        return true;
    case IDM_TOOLS_ADD_MEAL_PLAN:
    case IDM_TOOLS_ADD_CALENDAR:
        state = Enabled(w && ShowsItems(kind));
        return true;
    case IDM_TOOLS_ADD_SHOPPING:
        // No writable test: the shopping list is a file of its own.
        state = Enabled(ShowsItems(kind) || kind == FORM_SPECIALS);
        return true;
    case IDM_TOOLS_SERVINGS:
        state = Enabled(KindIn(kind, {5, 9, 12, 13, 14}));
        return true;
    case IDM_TOOLS_ADD_FREQUENT:
    case IDM_TOOLS_ADD_PANTRY:
        state = Enabled(kind == FORM_SHOPPING && c.bShoppingIngredient);
        return true;
    case IDM_TOOLS_SPELL_CHECK:
        state = Enabled(w && (kind == FORM_RECIPE_EDIT || kind == FORM_MEALPLAN_EDIT));
        return true;
    case IDM_TOOLS_ADD_SPECIALS:
        // These are the kinds of ShowsItems less the meal plan kinds 4, 6 and 15.
        state = Enabled(w && KindIn(kind, {3, 5, 11, 12, 13, 14}));
        return true;
    case IDM_FILE_NEW:
    case IDM_FILE_UNUSED:
        // Returning true matters here: false would mean there is no rule, and the item would count
        // as enabled.
        state = Enabled(false);
        return true;
    default:
        break;
    }
    // The ratings are a run of consecutive ids, so they are tested as a range after the switch has
    // found no case.
    if (nId >= IDM_RATING_FIRST && nId <= IDM_RATING_LAST) {
        bool recipe = (kind == FORM_CONTENTS && c.nContentsSelection == kSelectionRecipe) ||
                      (kind == FORM_RECIPE_LIST && c.bRecipeSelection);
        state = Enabled(w && recipe);
        return true;
    }
    return false;
}

bool GetForwardedCommand(UINT nId, UINT& nFormCommand, int32_t& lValue)
{
    struct Forward {
        UINT command;
        UINT formCommand;
        int32_t value;
    };
    // A command without a row, such as IDM_FILE_PRINT_CHAPTER, gives false and leaves both outputs
    // untouched. The rating rows share one form command and differ in the value: IDM_RATING_FIRST
    // + 1 goes out as ID_ASSIGN_RATING with 2.
    static const Forward kForwards[] = {
        {IDM_FILE_PRINT, ID_PRINT_CURRENT, 0},
        {IDM_EDIT_CUT, IDM_EDIT_CUT, 0},
        {IDM_EDIT_COPY, IDM_EDIT_COPY, 0},
        {IDM_EDIT_PASTE, IDM_EDIT_PASTE, 0},
        {IDM_EDIT_DELETE, IDM_EDIT_DELETE, 0},
        {IDM_EDIT_DUPLICATE, IDM_EDIT_DUPLICATE, 0},
        {IDM_TOOLS_ADD_MEAL_PLAN, ID_ADD_TO_MEAL_PLAN, 0},
        {IDM_TOOLS_ADD_SHOPPING, ID_ADD_TO_SHOPPING_LIST, 0},
        {IDM_TOOLS_ADD_CALENDAR, ID_ADD_TO_CALENDAR, 0},
        {IDM_TOOLS_SERVINGS, ID_NUMBER_OF_SERVINGS, 0},
        {IDM_TOOLS_ADD_FREQUENT, ID_ADD_TO_FREQUENT, 0},
        {IDM_TOOLS_ADD_PANTRY, ID_ADD_TO_PANTRY, 0},
        {IDM_TOOLS_SPELL_CHECK, IDM_TOOLS_SPELL_CHECK, 0},
        {IDM_TOOLS_ADD_SPECIALS, ID_ADD_TO_SPECIALS, 0},
        // Ratings: Excellent, Great, Good, No Rating, Skip it.
        {IDM_RATING_FIRST, ID_ASSIGN_RATING, 3},
        {IDM_RATING_FIRST + 1, ID_ASSIGN_RATING, 2},
        {IDM_RATING_FIRST + 2, ID_ASSIGN_RATING, 1},
        {IDM_RATING_FIRST + 3, ID_ASSIGN_RATING, 0},
        {IDM_RATING_FIRST + 4, ID_ASSIGN_RATING, -1},
    };
    for (const Forward& f : kForwards) {
        if (f.command == nId) {
            nFormCommand = f.formCommand;
            lValue = f.value;
            return true;
        }
    }
    return false;
}
