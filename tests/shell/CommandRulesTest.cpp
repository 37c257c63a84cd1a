// The command rules where the main menu cannot show them yet: the rating
// popup's rule, the Paste rule's clipboard cases, and the forwarded commands.

#include <gtest/gtest.h>

#include "CommandRules.h"
#include "resource.h"

namespace {

// Checks the command rules as plain functions, without a window: each test fills a CommandContext
// with the state of the form, selection and clipboard and compares the CommandState that
// GetCommandState returns. The last test covers commands without a rule and GetForwardedCommand,
// which turns a menu command into a form command and a value.
TEST(CommandRulesTest, RatingNeedsAWritableCookbookAndASelectedRecipe)
{
    struct Row {
        const char* comment;
        int16_t kind;
        bool writable;
        int16_t contents;
        bool listRecipe;
        bool enabled;
    };
    const Row rows[] = {
        {"contents, a recipe selected", FORM_CONTENTS, true, kSelectionRecipe, false, true},
        {"contents, a meal plan selected", FORM_CONTENTS, true, kSelectionMealPlan, false, false},
        {"read-only cookbook", FORM_CONTENTS, false, kSelectionRecipe, false, false},
        {"recipe list with a recipe selected", FORM_RECIPE_LIST, true, 0, true, true},
        {"recipe list, nothing selected", FORM_RECIPE_LIST, true, 0, false, false},
        {"recipe view", FORM_RECIPE_VIEW, true, 0, true, false},
    };
    for (const Row& r : rows) {
        // A new context for each row, so that nothing set for one case carries over to the next.
        CommandContext c;
        c.nFormKind = r.kind;
        c.bWritable = r.writable;
        // The contents form goes by this selection, the recipe list by the flag below. The recipe
        // view has the flag set and is still disabled, so the flag alone is not enough.
        c.nContentsSelection = r.contents;
        c.bRecipeSelection = r.listRecipe;
        // The whole popup follows one rule, which is why every id in the range is expected to give
        // the same answer.
        for (UINT id = IDM_RATING_FIRST; id <= IDM_RATING_LAST; ++id) {
            CommandState s;
            // The return value tells that a rule exists for the command; whether it is enabled is
            // in the state.
            ASSERT_TRUE(GetCommandState(id, c, s));
            EXPECT_EQ(s.bEnabled, r.enabled) << r.comment;
        }
    }
}

TEST(CommandRulesTest, PasteFollowsThePastePlaceAndTheClipboard)
{
    struct Row {
        const char* comment;
        bool canPaste;
        bool selection;
        bool opens;
        bool ingredients;
        bool enabled;
        UINT text;
    };
    // The paste place comes first: without it the other flags do not matter. Over a selection,
    // ingredient lines are required, and they also change the menu text. If the clipboard cannot
    // be opened its contents are unknown, so the command stays enabled with the plain text.
    const Row rows[] = {
        {"no paste place", false, true, true, true, false, IDS_PASTE},
        {"a place, no selection: text may be pasted", true, false, true, false, true, IDS_PASTE},
        {"over a selection, ingredient lines on the clipboard", true, true, true, true, true, IDS_PASTE_INGREDIENT},
        {"over a selection, no ingredient lines", true, true, true, false, false, IDS_PASTE},
        {"the clipboard cannot be opened: the place decides", true, true, false, false, true, IDS_PASTE},
    };
    for (const Row& r : rows) {
        CommandContext c;
        c.nFormKind = FORM_RECIPE_EDIT;
        c.bCanPaste = r.canPaste;
        c.bIngredientSelection = r.selection;
        c.bClipboardOpens = r.opens;
        c.bClipboardHasIngredients = r.ingredients;
        CommandState s;
        ASSERT_TRUE(GetCommandState(IDM_EDIT_PASTE, c, s));
        EXPECT_EQ(s.bEnabled, r.enabled) << r.comment;
        EXPECT_EQ(s.nTextId, r.text) << r.comment;
    }
}

TEST(CommandRulesTest, ApplicationCommandsHaveNoRuleAndFormCommandsAreForwarded)
{
    CommandContext c;
    CommandState s;
    for (UINT id : {IDM_FILE_OPEN, IDM_FILE_EXIT, IDM_VIEW_FONT, IDM_HELP_ABOUT})
        EXPECT_FALSE(GetCommandState(id, c, s)) << id;
    UINT form = 0;
    // Starts at 7 so that the 0 expected for printing must have been written by the call.
    int32_t value = 7;
    EXPECT_TRUE(GetForwardedCommand(IDM_FILE_PRINT, form, value));
    EXPECT_EQ(form, static_cast<UINT>(ID_PRINT_CURRENT));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(GetForwardedCommand(IDM_RATING_LAST, form, value));
    EXPECT_EQ(form, static_cast<UINT>(ID_ASSIGN_RATING));
    // The last rating command carries -1 as its value.
    EXPECT_EQ(value, -1);
    EXPECT_FALSE(GetForwardedCommand(IDM_FILE_OPEN, form, value));
}

}  // namespace
