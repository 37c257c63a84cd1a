#pragma once
// Whether each menu and tool command of the main window is enabled, and the
// text it shows, from the kind of the form on screen, whether the cookbook may
// be written, and what the form says of its selection.

#include <cstdint>

#include "FormKind.h"
#include "WinSeam.h"

// What an update rule looks at; the form's answers are false or 0 when the
// form on screen is not of the kind that gives them.
struct CommandContext {
    int16_t nFormKind = FORM_START;
    bool bWritable = false;                 // a database object open for updating
    bool bIngredientSelection = false;      // recipe edit form: ingredient lines selected
    bool bCanPaste = false;                 // recipe edit form: where a paste can go
    bool bClipboardOpens = false;           // the main window could open the clipboard
    bool bClipboardHasIngredients = false;  // it holds the private ingredient format
    int16_t nContentsSelection = 0;         // contents form: 100 recipe, 200 meal plan
    bool bRecipeSelection = false;          // list form listing recipes, one selected
    bool bShoppingIngredient = false;       // shopping form: the selected item has an ingredient
    bool bChapterPrintable = false;         // contents form: answered 40075 with nonzero
};

struct CommandState {
    bool bEnabled = true;
    UINT nTextId = 0;  // the string for the item's text; 0 leaves the text
};

constexpr int16_t kSelectionRecipe = 100;
constexpr int16_t kSelectionMealPlan = 200;

// The state of command `nId`; false when the application has no rule for it
// (the item is always enabled).
bool GetCommandState(UINT nId, const CommandContext& context, CommandState& state);
// The form command a menu command is passed on as, with its second parameter;
// false when the application handles the command itself.
bool GetForwardedCommand(UINT nId, UINT& nFormCommand, int32_t& lValue);
