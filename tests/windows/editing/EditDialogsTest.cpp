// The recipe nutrition edit dialog over the edit form's working recipe, and
// the duplicate recipe dialog from the contents form's Duplicate.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ContentsForm.h"
#include "DialogScript.h"
#include "EditFormFixture.h"
#include "FaceListBox.h"
#include "FormListRows.h"
#include "Nutrition.h"
#include "RecipeData.h"
#include "RecipeEditForm.h"
#include "TestSupport.h"
#include "VListBox.h"
#include "ViewerIds.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

// The number of the recipe's record id; the cookbook tables hold it as six characters of text,
// hence '000016' in the queries below.
constexpr int32_t kChili = 16;
const char kNutritionTitle[] = "Edit Recipe Nutrition";

class EditDialogsTest : public EditFormFixture {
protected:
    // Opens the dialog through the viewer's Edit Nutrition; the action runs in it.
    void EditNutrition(const DialogScript::Action& action)
    {
        // The script has to be registered before the command is sent, because the dialog is
        // answered while FormCommand is still running. Done() afterwards shows that the dialog
        // really opened.
        DialogScript script;
        script.OnDialog(kNutritionTitle, action);
        FormCommand(ID_VIEWER_EDIT_NUTRITION);
        EXPECT_TRUE(script.Done());
    }
    static std::string Text(HWND dialog, int id) { return ::ControlText(FindChild(dialog, id)); }
    // Reads the working recipe anew at each call, so it follows a change of form. It needs an open
    // edit form whose working recipe has a nutrition record, as no pointer on the way is checked.
    const NUTRITION& Nutrition() const { return *Form()->GetWorkingRecipe()->GetNutrition(); }
};

TEST_F(EditDialogsTest, NutritionAsShownTypedAndStored)
{
    // A new recipe has none: fourteen zeros, the box clear; Cancel changes nothing.
    MainFrame()->SendMessage(WM_COMMAND, IDM_ADD_RECIPE);
    PumpAppMessages();
    ASSERT_NE(nullptr, Form());
    EditNutrition([](HWND dialog) {
        int zeros = 0;
        // Each comparison adds 1 or 0, so a single field that shows anything but "0" makes the
        // count fall short of 14.
        for (int id : {593, 583, 581, 582, 587, 584, 592, 585, 586, 588, 590, 591, 589, 594})
            zeros += Text(dialog, id) == "0";
        EXPECT_EQ(14, zeros);
        EXPECT_FALSE(IsChecked(FindChild(dialog, IDC_NUTRITION_READ_ONLY)));
        // Typed so that Cancel has something to throw away; the modified flag checked below would
        // show if it reached the form.
        SetControlText(FindChild(dialog, IDC_NUTRITION_CALORIES), "250");
        ClickButton(FindChild(dialog, IDCANCEL));
    });
    EXPECT_EQ(0, Form()->GetModifiedFlag()) << "Cancel leaves the form as it was";

    ASSERT_NE(nullptr, OpenEditor(kChili));
    // Shown rounded; OK without a change keeps every stored value.
    EditNutrition([](HWND dialog) {
        EXPECT_EQ("936", Text(dialog, IDC_NUTRITION_SODIUM));
        EXPECT_EQ("Beef and Bean Chili", Text(dialog, IDC_NUTRITION_TITLE));
        SaveWindowPng(dialog, ScreenshotFile("recipe-nutrition-dialog.png"));
        ClickButton(FindChild(dialog, IDOK));
    });
    // The field showed "936", so reading the text back on OK would have stored 936. An untouched
    // field has to keep its stored value instead.
    EXPECT_FLOAT_EQ(935.654f, Nutrition().m_fSodium) << "not rounded to 936";
    EXPECT_EQ(1, Form()->GetModifiedFlag()) << "OK counts as a change";

    // 100 calories with 10 g protein and nothing else: recomputed to 40 unless kept.
    const struct {
        bool keep;
        float calories;
    } rows[] = {{false, 40}, {true, 100}};
    // The order of the rows matters: the last one leaves 100 calories, the read-only mark and zero
    // fiber in the working recipe, and the checks after the loop and after the save count on
    // these.
    for (const auto& row : rows) {
        EditNutrition([&](HWND dialog) {
            // Twelve of the fourteen fields are cleared, and calories and protein get their values
            // next. Protein is then the one source of energy: 10 g at 4 calories a gram gives the
            // 40 that replaces the typed 100 when the box is clear.
            for (int id : {583, 581, 582, 587, 584, 592, 585, 588, 590, 591, 589, 594})
                SetControlText(FindChild(dialog, id), "0");
            SetControlText(FindChild(dialog, IDC_NUTRITION_CALORIES), "100");
            SetControlText(FindChild(dialog, IDC_NUTRITION_PROTEIN), "10");
            ::SendMessageA(FindChild(dialog, IDC_NUTRITION_READ_ONLY), BM_SETCHECK, row.keep ? BST_CHECKED : BST_UNCHECKED, 0);
            ClickButton(FindChild(dialog, IDOK));
        });
        EXPECT_FLOAT_EQ(row.calories, Nutrition().m_fCalories) << row.keep;
        EXPECT_EQ(row.keep ? 1 : 0, Nutrition().m_nReadOnly);
    }

    // A negative value is refused and the dialog stays on it.
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EditNutrition([](HWND dialog) {
            // The refusal has to leave the dialog open, so the script goes on in the same window
            // and ends it with Cancel. Without that last click the command that opened the dialog
            // would not return.
            SetControlText(FindChild(dialog, IDC_NUTRITION_FIBER), "-2");
            ClickButton(FindChild(dialog, IDOK));
            EXPECT_TRUE(::IsWindow(dialog)) << "the dialog stays";
            ClickButton(FindChild(dialog, IDCANCEL));
        });
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Fiber cannot be less than 0.", boxes.Boxes()[0].text);
    }
    // Still the zero typed in the loop above, so the refused -2 did not get into the working
    // recipe.
    EXPECT_FLOAT_EQ(0.0f, Nutrition().m_fFiber);
    // No answers are queued, as saving is not expected to ask anything.
    MessageBoxScript none;
    Command(Form(), IDC_EDIT_SAVE);
    // Read from the cookbook file and not from the form, so this shows that the save wrote both
    // the kept calories and the mark that protects them.
    EXPECT_EQ("100.0", Query("SELECT CALORIES FROM RCP_NUTRITION WHERE ITEM_ID='000016'"));
    EXPECT_EQ("1", Query("SELECT READ_ONLY FROM RCP_NUTRITION WHERE ITEM_ID='000016'"));
}

// Duplicate works on the recipe selected in the contents form, so the test selects a chapter and
// then a recipe before it sends the command. The first dialog goes through to a new record, which
// is compared with its source table by table; the second is refused for want of a chapter.
TEST_F(EditDialogsTest, DuplicateMakesANewRecipeWithEveryPart)
{
    MainFrame()->SendMessage(WM_COMMAND, IDM_VIEW_CONTENTS, 0);
    PumpAppMessages();
    auto* contents = Current<CTOCForm>();
    ASSERT_NE(nullptr, contents);
    // Main Dishes, then the roast chicken in it.
    CListBox& chapters = *contents->GetContentsList();
    // SetCurSel does not notify the parent window, so the LBN_SELCHANGE that a click would cause
    // is sent by hand. The recipe list depends on it, and the same is done for the recipe row
    // below.
    chapters.SetCurSel(2);
    contents->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CONTENTS_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(chapters.m_hWnd));
    PumpAppMessages();
    CRecipeVListBox& recipes = contents->GetRecipeList();
    // The row is looked up by its title, so the test does not depend on where the recipe stands in
    // its chapter.
    const std::vector<std::string> rows = VListRows(recipes);
    const auto at = std::find(rows.begin(), rows.end(), "Lemon Herb Roast Chicken");
    ASSERT_NE(rows.end(), at);
    const int row = static_cast<int>(at - rows.begin());
    SendVListCommand(&recipes, kVListSelectRow, row);
    contents->SendMessage(WM_COMMAND, MAKEWPARAM(kVListControlId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(recipes.m_hWnd));
    PumpAppMessages();
    EXPECT_TRUE(MenuStates()[IDM_EDIT_DUPLICATE].enabled);

    // Compared after the dialog, where OK is clicked three times: exactly one more recipe shows
    // that neither the missing title nor the cancelled confirmation created one.
    const int before = Count("RECIPE", "");
    {
        // The answers are used in the order they are queued, one for each of the three OK clicks
        // in the script below.
        MessageBoxScript boxes;
        boxes.Answer(IDOK);      // no title
        boxes.Answer(IDCANCEL);  // the confirmation, cancelled: the dialog stays
        boxes.Answer(IDOK);      // the confirmation
        DialogScript script;
        script.OnDialog("Duplicate Recipe", [](HWND dialog) {
            EXPECT_EQ("Lemon Herb Roast Chicken", Text(dialog, IDC_DUPLICATE_FROM));
            EXPECT_EQ("Main Dishes", Text(dialog, IDC_DUPLICATE_CHAPTER)) << "the source's chapter";
            // The title is still empty here, so this OK brings the first message box and the
            // dialog stays open for the steps that follow.
            ClickButton(FindChild(dialog, IDOK));
            HWND title = FindChild(dialog, IDC_DUPLICATE_TITLE);
            SetControlText(title, "Roast Chicken for Two");
            HWND chapter = FindChild(dialog, IDC_DUPLICATE_CHAPTER);
            ::SendMessageA(chapter, CB_SETCURSEL, 5, 0);  // Desserts, why not
            ClickButton(FindChild(dialog, IDOK));
            EXPECT_TRUE(::IsWindow(dialog));
            ClickButton(FindChild(dialog, IDOK));
        });
        MainFrame()->SendMessage(WM_COMMAND, IDM_EDIT_DUPLICATE, 0);
        PumpAppMessages();
        EXPECT_TRUE(script.Done());
        ASSERT_EQ(3u, boxes.Boxes().size());
        EXPECT_EQ("Name for duplicate recipe must be provided.", boxes.Boxes()[0].text);
        EXPECT_EQ("Create duplicate Recipe: Roast Chicken for Two in Chapter: Desserts?", boxes.Boxes()[1].text);
    }
    EXPECT_EQ(before + 1, Count("RECIPE", ""));
    const std::string id = Query("SELECT RECIPE FROM RECIPE WHERE TITLE='Roast Chicken for Two'");
    ASSERT_FALSE(id.empty());
    EXPECT_NE("000015", id) << "a new id";
    // COOKBOOK holds the id of the chapter chosen in the dialog, not the source's. The id is not
    // the list position: Desserts is at index 5 and has the id 000006.
    EXPECT_EQ("000006", Query("SELECT COOKBOOK FROM RECIPE WHERE RECIPE='" + id + "'"));
    // Every part of the source.
    for (const char* column : {"SUBTITLE", "INTRO", "DIRECTIONS", "SERVINGS", "YIELD_UNIT", "PREP_MIN", "COOK_MIN",
                               "COST", "SOURCE", "PAGE"})
        EXPECT_EQ(Query(std::string("SELECT ") + column + " FROM RECIPE WHERE RECIPE='000015'"),
                  Query(std::string("SELECT ") + column + " FROM RECIPE WHERE RECIPE='" + id + "'"))
            << column;
    // The ingredient lines are joined in their order into one string, so a lost, changed or
    // reordered line shows up. COALESCE is needed because a NULL makes the whole || expression
    // NULL, and group_concat skips NULLs: a line without a preparation would drop out of both
    // sides unnoticed.
    EXPECT_EQ(Query("SELECT group_concat(TYPE||ITEM||UNIT||MIN_QTY||MAX_QTY||COALESCE(PREPARATN,''), '|') FROM "
                    "(SELECT * FROM QUANTITY WHERE RECIPE='000015' ORDER BY QUANTITY)"),
              Query("SELECT group_concat(TYPE||ITEM||UNIT||MIN_QTY||MAX_QTY||COALESCE(PREPARATN,''), '|') FROM "
                    "(SELECT * FROM QUANTITY WHERE RECIPE='" + id + "' ORDER BY QUANTITY)"));
    EXPECT_EQ(Count("RCP_CAT_ITEM", "ITEM='000015'"), Count("RCP_CAT_ITEM", "ITEM='" + id + "'"));
    EXPECT_EQ(Count("REFITEM", "LINKID='000015' AND LINKTYPE='R'"), Count("REFITEM", "LINKID='" + id + "' AND LINKTYPE='R'"));
    // Two empty results would also have compared equal above, so this makes sure that there were
    // links to copy.
    EXPECT_GT(Count("REFITEM", "LINKID='" + id + "'"), 0);
    // The values pass through the record's single-precision fields.
    EXPECT_NEAR(std::stod(Query("SELECT CALORIES FROM RCP_NUTRITION WHERE ITEM_ID='000015'")),
                std::stod(Query("SELECT CALORIES FROM RCP_NUTRITION WHERE ITEM_ID='" + id + "'")), 0.01);
    // A chapter has to be chosen.
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        DialogScript script;
        // The title is filled in so that its own check passes, and selecting -1 clears the chapter
        // box. The missing chapter is then the one thing left to refuse.
        script.OnDialog("Duplicate Recipe", [](HWND dialog) {
            SetControlText(FindChild(dialog, IDC_DUPLICATE_TITLE), "Nowhere Chicken");
            ::SendMessageA(FindChild(dialog, IDC_DUPLICATE_CHAPTER), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
            ClickButton(FindChild(dialog, IDOK));
            ClickButton(FindChild(dialog, IDCANCEL));
        });
        MainFrame()->SendMessage(WM_COMMAND, IDM_EDIT_DUPLICATE, 0);
        PumpAppMessages();
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Choose the chapter of the duplicate recipe.", boxes.Boxes()[0].text);
    }
    EXPECT_EQ(0, Count("RECIPE", "TITLE='Nowhere Chicken'"));
}

}  // namespace
