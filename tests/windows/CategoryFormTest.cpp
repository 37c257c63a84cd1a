// The category form in the application: the start form's Recipes opens the
// top level of FAVORITE's recipe tree, Show walks down and opens a list, Back
// climbs and reselects the category gone down through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "AppGlobals.h"
#include "BrowsingFormFixture.h"
#include "BrowsingForms.h"
#include "CategoryListItem.h"
#include "CategoryForm.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "FirstForm.h"
#include "FormListRows.h"
#include "PngImage.h"
#include "RecipeListForm.h"
#include "TestForms.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

class CategoryFormTest : public BrowsingFormFixture {
protected:
    CCategoryForm* Form() const { return dynamic_cast<CCategoryForm*>(Navigator().GetCurrentForm()); }
    std::vector<std::string> Rows() const { return ListBoxRows(Form()->GetList()); }
    std::string Title() const
    {
        char text[200] = {};
        ::GetDlgItemTextA(Form()->m_hWnd, IDC_FORM_TITLE, text, sizeof text);
        return text;
    }
    void Click(UINT id)
    {
        Form()->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                            reinterpret_cast<LPARAM>(::GetDlgItem(Form()->m_hWnd, id)));
        PumpAppMessages();
    }
    void DoubleClick(int row)
    {
        CListBox& list = Form()->GetList();
        list.SetCurSel(row);
        Form()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CATEGORY_LIST, LBN_DBLCLK), reinterpret_cast<LPARAM>(list.m_hWnd));
        PumpAppMessages();
    }
    void OpenRecipeTree()
    {
        auto* start = dynamic_cast<CFirstForm*>(Navigator().GetCurrentForm());
        ASSERT_NE(nullptr, start);
        start->SendMessage(WM_COMMAND, ID_FIRST_RECIPES, 0);
        PumpAppMessages();
        ASSERT_NE(nullptr, Form()) << "Recipes opens the category form";
    }
};

TEST_F(CategoryFormTest, RecipesOpenTheTopLevelWithItsPictureAndCaption)
{
    OpenRecipeTree();
    EXPECT_EQ(FORM_RECIPE_CATEGORIES, Form()->GetTreeKind());
    EXPECT_EQ((std::vector<std::string>{"Recipes", "    Main Ingredient", "    Cuisine", "    Occasion", "    Diet"}),
              Rows());
    EXPECT_EQ("Recipes", Title());
    CListBox& list = Form()->GetList();
    EXPECT_EQ(CCategoryForm::kHeadingRow, list.GetItemData(0));
    EXPECT_EQ(3u, list.GetItemData(3));
    EXPECT_EQ(1, list.GetCurSel());
    EXPECT_EQ(2001u, g_nHelpContext);
    // Xvfb runs at 24 bits: the 256-colour picture.
    ASSERT_NE(nullptr, Form()->GetPicture());
    EXPECT_EQ(CString("!CAT256"), Form()->GetPicture()->PictureName());
    EXPECT_EQ(CString("Culinex Categories"), Form()->GetCaption()->Caption());

    Form()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(300);
    RgbImage picture;
    ASSERT_TRUE(CaptureWindow(MainFrame()->m_hWnd, picture));
    EXPECT_TRUE(WritePngFile(ScreenshotFile("category-level.png"), picture));
}

// The level list is drawn like the other browsing forms' lists: the selected
// row in the lists' selection colour, the others on the lists' background;
// F1 opens the tree's own topic of the program's help file.
TEST_F(CategoryFormTest, TheLevelListLooksLikeTheOtherListsAndF1OpensTheTreesTopic)
{
    OpenRecipeTree();
    CListBox& list = Form()->GetList();
    ASSERT_EQ(1, list.GetCurSel());
    list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(100);
    RgbImage picture;
    ASSERT_TRUE(CaptureWindow(list.m_hWnd, picture));
    const POINT origin = ClientOriginInCapture(list.m_hWnd);
    // Behind the indent of a row's text, in the middle of the row; each row
    // as high as its face's text.
    auto rowColour = [&](int row) {
        RECT rect{};
        list.GetItemRect(row, &rect);
        return picture.Pixel(origin.x + rect.left + 6, origin.y + (rect.top + rect.bottom) / 2);
    };
    EXPECT_EQ(0x80FFFFu, rowColour(1)) << "the selected row: colour 814";
    EXPECT_EQ(0xFFFFD5u, rowColour(2)) << "another row: colour 812";
    EXPECT_GE(list.GetItemHeight(1), 24);

    struct Asked {
        HWND owner = nullptr;
        std::string file;
        UINT command = 0;
        DWORD_PTR data = 0;
    } asked;
    HelpHandler previous = SetHelpHandler([&asked](HWND owner, const char* file, UINT command, DWORD_PTR data) {
        asked = {owner, file ? file : "", command, data};
        return TRUE;
    });
    Command(Form(), ID_FORM_HELP);
    SetHelpHandler(previous);
    EXPECT_EQ(Form()->m_hWnd, asked.owner);
    EXPECT_EQ("VXCULINX.HLP", asked.file);
    EXPECT_EQ(static_cast<UINT>(HELP_CONTEXT), asked.command);
    EXPECT_EQ(2001u, asked.data);
}

TEST_F(CategoryFormTest, DownTheTreeToAListAndBackUp)
{
    OpenRecipeTree();
    CFormView* form = Form();
    // Occasion has levels below it: the same form shows them, the first selected.
    DoubleClick(3);
    ASSERT_EQ(form, Navigator().GetCurrentForm()) << "a deeper level opens in the same form";
    EXPECT_EQ("Occasion", Title());
    EXPECT_EQ((std::vector<std::string>{"Occasion", "    Weeknight", "    Weekend Project", "    Holiday",
                                        "    Picnic", "    Brunch"}),
              Rows());
    EXPECT_EQ(1, Form()->GetList().GetCurSel());

    // Holiday has levels too; its heading row goes back up and selects Holiday again.
    Form()->GetList().SetCurSel(3);
    Click(IDC_FORM_VIEW);
    EXPECT_EQ("Holiday", Title());
    DoubleClick(0);
    EXPECT_EQ("Occasion", Title());
    EXPECT_EQ(3, Form()->GetList().GetCurSel());

    // Back, then Beef & Lamb under Main Ingredient: a category with recipes
    // opens the recipe list on it.
    Click(IDC_FORM_BACK);
    EXPECT_EQ("Recipes", Title());
    EXPECT_EQ(3, Form()->GetList().GetCurSel()) << "Occasion, the row gone down through";
    DoubleClick(1);
    EXPECT_EQ("Main Ingredient", Title());
    Form()->GetList().SetCurSel(2);
    Form()->SendMessage(WM_COMMAND, IDC_FORM_ENTER, 0);
    PumpAppMessages();
    EXPECT_EQ(FORM_RECIPE_LIST, Navigator().GetFormKind());
    ASSERT_NE(nullptr, dynamic_cast<CRecipeListForm*>(Navigator().GetCurrentForm()));
    EXPECT_EQ(9, Navigator().GetCurrentRecordId());
    EXPECT_STREQ("Beef && Lamb", Navigator().GetTitle());
}

// A level whose name holds an ampersand: the heading row shows it once, as
// the title above the list does.
TEST_F(CategoryFormTest, ALevelNamedWithAnAmpersandShowsItOnce)
{
    ExecuteOnCookbook(CookbookPath(), "UPDATE HICAT SET NAME = 'Occasion & Season' WHERE NAME = 'Occasion'");
    g_pDatabase->LoadCategoryTree();
    OpenRecipeTree();
    DoubleClick(3);
    EXPECT_EQ("Occasion && Season", Title()) << "a static text shows the doubled ampersand once";
    ASSERT_FALSE(Rows().empty());
    EXPECT_EQ("Occasion & Season", Rows().front());
}

TEST_F(CategoryFormTest, BackFromTheTopLeavesTheTreeAndTheHelpContextReturns)
{
    uint32_t before = g_nHelpContext;
    OpenRecipeTree();
    Click(IDC_FORM_BACK);
    EXPECT_EQ(FORM_START, Navigator().GetFormKind());
    EXPECT_NE(nullptr, dynamic_cast<CFirstForm*>(Navigator().GetCurrentForm()));
    EXPECT_EQ(before, g_nHelpContext);
}

TEST_F(CategoryFormTest, ALevelWithGapsInItsKeysAndAnIdAbove65535)
{
    OpenRecipeTree();
    Navigator().DeleteAll();
    const struct {
        int16_t key;
        const char* name;
        uint32_t id;
    } nodes[] = {{0, "First", 5}, {3, "After a gap", 70000}, {4, "Last", 12}};
    for (const auto& n : nodes) {
        auto* node = new CategoryListItem;
        node->m_nRelIndex = n.key;
        node->m_strName = n.name;
        node->m_id.SetNumber(n.id);
        Navigator().AddItem(node);
    }
    Form()->ShowLevel(2);
    EXPECT_EQ((std::vector<std::string>{"Recipes", "    First", "    After a gap", "    Last"}), Rows());
    EXPECT_EQ(70000u, Form()->GetList().GetItemData(2)) << "the whole id, not its low word";
    EXPECT_EQ(2, Form()->GetList().GetCurSel());
}

TEST_F(CategoryFormTest, MealPlanTreeAndShowWithoutASelection)
{
    auto* start = dynamic_cast<CFirstForm*>(Navigator().GetCurrentForm());
    ASSERT_NE(nullptr, start);
    start->SendMessage(WM_COMMAND, ID_FIRST_MEALPLANS, 0);
    PumpAppMessages();
    ASSERT_NE(nullptr, Form());
    EXPECT_EQ(FORM_MEALPLAN_CATEGORIES, Form()->GetTreeKind());
    EXPECT_EQ("Meal Plans", Title());
    EXPECT_EQ((std::vector<std::string>{"Meal Plans", "    Seasons", "    Family Meals", "    Entertaining"}), Rows());
    EXPECT_EQ(2002u, g_nHelpContext);

    // With no selection Show does nothing.
    Form()->GetList().SetCurSel(-1);
    Click(IDC_FORM_VIEW);
    EXPECT_EQ(FORM_MEALPLAN_CATEGORIES, Navigator().GetFormKind());
}

}  // namespace
