// The road of filing a recipe: Buttermilk Pancakes given two more categories
// and a photo chosen through the file dialog from outside the data folder,
// saved as the edit form saves it; the category form then lists it under
// both, and the recipe view shows the photo.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "AttachReferencesDlg.h"
#include "CategoryDialogs.h"
#include "CookbookDatabase.h"
#include "FilingDialogsFixture.h"
#include "FirstForm.h"
#include "FormListRows.h"
#include "PictureWnd.h"
#include "RecipeData.h"
#include "RecipeListForm.h"
#include "RecipeViewForm.h"
#include "ReferenceShared.h"
#include "TestSupport.h"
#include "ViewerIds.h"
#include "VListBox.h"
#include "WindowHarness.h"
#include "resource.h"

namespace fs = std::filesystem;

namespace {

class FilingRoadTest : public FilingDialogsFixture {};

TEST_F(FilingRoadTest, TwoCategoriesAndAPhotoShowInTheCategoryFormAndTheRecipeView)
{
    // Uses a real picture of the cookbook under a new name, in a folder beside the program's. The
    // file can then be shown later, and its title is not that of the picture it came from.
    fs::create_directories(m_dir.File("pictures"));
    fs::copy_file(m_dir.File("program/FAVORITE/lemntart.cmp"), m_dir.File("pictures/Pancake Stack.cmp"));
    const std::string photo = Backslashed(m_dir.File("pictures/Pancake Stack.cmp"));

    // The same record is read twice: loaded stays as it was in the cookbook, while both dialogs
    // change edited. SaveRecipe later takes the two, old and new.
    CRecipeData loaded, edited;
    LoadRecipe(loaded, 1);
    LoadRecipe(edited, 1);
    CAttachCategoriesDlg categories(MainFrame(), CAttachCategoriesDlg::kRecipe);
    categories.SetRecipe(&edited);
    // A double click on an indented row goes down into it, and one on the unindented heading goes
    // back up. So the walk is into Main Ingredient for Fruit, up again, then into Cuisine for
    // Greek. Both are attached before IDOK ends the dialog.
    Run(categories, [&](HWND d) {
        DoubleClick(d, IDC_CAT_ALL_LIST, "    Main Ingredient");
        ChooseText(d, IDC_CAT_ALL_LIST, "    Fruit");
        Press(d, IDC_CAT_ATTACH);
        DoubleClick(d, IDC_CAT_ALL_LIST, "Main Ingredient");
        DoubleClick(d, IDC_CAT_ALL_LIST, "    Cuisine");
        ChooseText(d, IDC_CAT_ALL_LIST, "    Greek");
        Press(d, IDC_CAT_ATTACH);
        Press(d, IDOK);
    });
    ASSERT_TRUE(categories.IsModified());

    // Set before the dialog runs so that it opens on the media page, where Add asks for a file.
    g_AttachRefTab = CAttachReferencesDlg::kMediaPage;
    CAttachReferencesDlg references(MainFrame(), CAttachReferencesDlg::kRecipe);
    references.SetRecipe(&edited);
    std::string label;
    // Add opens the file dialog inside this action, and the scripted path is typed there before
    // Press returns. The label is copied out here because the window is gone once the dialog has
    // closed.
    ASSERT_EQ(CAttachReferencesDlg::kClosed, RunChoosingFiles(references, {photo}, [&](HWND d) {
        Press(d, IDC_FILING_ADD);
        label = Text(d, IDC_REF_FILE_LABEL);
        Press(d, IDC_CAT_ATTACH);
        Press(d, IDC_FILING_CLOSE);
    }));
    // The label shows the name in lower case, while the stored title checked below keeps its
    // capitals.
    EXPECT_EQ("Filename: pancake stack", label);
    ASSERT_TRUE(references.IsModified());

    // What the edit form does with a changed record.
    ASSERT_EQ(0, g_pDatabase->SaveRecipe(loaded, edited));
    // The content is the bare title, without folder or extension, because the file now lies in the
    // data folder.
    EXPECT_EQ("Pancake Stack",
              Query("SELECT CONTENT FROM REFERENC INNER JOIN REFITEM ON REFERENC.REFID = REFITEM.REFID "
                    "WHERE REFITEM.LINKTYPE='R' AND REFITEM.LINKID='000001' AND REFTYPE='P'"));
    EXPECT_TRUE(fs::exists(m_dir.File("program/FAVORITE/Pancake Stack.cmp"))) << "copied into the data folder";
    // One link row for each of the two attached categories, Fruit and Greek.
    EXPECT_EQ(2, Count("SELECT COUNT(*) FROM RCP_CAT_ITEM WHERE ITEM='000001' AND CATID IN ('000015','000019')"));
    EXPECT_EQ(0, Orphans());

    // Recipes > Cuisine > Greek lists it; Main Ingredient > Fruit too.
    for (int cuisineRow : {2, 1}) {
        const int leafRow = cuisineRow == 2 ? 4 : 8;  // Greek, Fruit
        // Each walk begins at the first form, so the forms of the previous round are left one by
        // one. The second condition ends the loop when no form is current.
        while (!Current<CFirstForm>() && Navigator().GetCurrentForm())
            Command(Navigator().GetCurrentForm(), IDC_FORM_BACK);
        // The two rounds walk the rows {2, 4} for Cuisine > Greek, then {1, 8} for Main Ingredient
        // > Fruit.
        ASSERT_TRUE(WalkFromStart(ID_FIRST_RECIPES, {cuisineRow, leafRow}));
        auto* list = Current<CRecipeListForm>();
        ASSERT_NE(nullptr, list);
        const std::vector<std::string> rows = VListRows(list->GetRecipeList());
        EXPECT_NE(rows.end(), std::find(rows.begin(), rows.end(), "Buttermilk Pancakes")) << leafRow;
    }

    // The list's row opens the recipe view, whose photo is the new one.
    auto* list = Current<CRecipeListForm>();
    const std::vector<std::string> rows = VListRows(list->GetRecipeList());
    // The distance from the start is the row number. If the recipe were absent it would equal the
    // row count, but the loop above has already reported that case.
    const int row = static_cast<int>(std::find(rows.begin(), rows.end(), "Buttermilk Pancakes") - rows.begin());
    // The row is selected before the double click notice goes to the form, since the notice names
    // only the list and not a row.
    SendVListCommand(&list->GetRecipeList(), kVListSelectRow, row);
    list->SendMessage(WM_COMMAND, MAKEWPARAM(kVListControlId, LBN_DBLCLK),
                      reinterpret_cast<LPARAM>(list->GetRecipeList().m_hWnd));
    PumpAppMessages();
    auto* view = Current<CRecipeViewForm>();
    ASSERT_NE(nullptr, view);
    // An enabled photo button shows that the view found a photo for this recipe.
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(view->m_hWnd, IDC_FORM_PHOTO)));
    view->SendMessage(WM_COMMAND, ID_VIEWER_PHOTO_FIRST, 0);
    PumpAppMessages();
    ASSERT_NE(nullptr, view->GetViewerPanel().GetPictureWindow());
    EXPECT_EQ("Pancake Stack", std::string(view->GetViewerPanel().GetPhotoName().c_str()));
    // Forces a repaint and then lets messages run for 300 ms, so that reading left to painting is
    // done before the loaded name is asked for.
    view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(300);
    EXPECT_FALSE(view->GetViewerPanel().GetPictureWindow()->GetLoadedName().IsEmpty()) << "the photo file was read";
    RgbImage picture;
    ASSERT_TRUE(CaptureWindow(MainFrame()->m_hWnd, picture));
    EXPECT_TRUE(WritePngFile(ScreenshotFile("filed-recipe-photo.png"), picture));
}

}  // namespace
