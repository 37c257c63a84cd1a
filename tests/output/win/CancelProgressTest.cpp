// An import under the real cancel dialog: it shows each title and step, and
// the user's Cancel stops the import with error 10.
#include <gtest/gtest.h>

#include "CancelDlgProgress.h"
#include "ClassLibUi.h"
#include "FakeCookbook.h"
#include "FormatTestSupport.h"
#include "MealMasterImporter.h"
#include "ProgressCancelDlg.h"
#include "RecipeImport.h"
#include "TestSupport.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

// The application object is built on the first call and then lives until the process ends. The
// test calls this before it opens the dialog.
CWinApp& App()
{
    static CWinApp app("Format Import Test");
    return app;
}

// One complete recipe from header line to closing dashes, so joined results read as one file:
// three of them give three titles.
std::string Recipe(const char* title)
{
    return FileOf({"", "---------- Recipe via Meal-Master (tm) v8.02", "", std::string("      Title: ") + title,
                   " Categories: Pies", "   Servings: 2", "", "Mix.", "-----"});
}

TEST(CancelDlgProgress, ImportShowsItsStepsAndStopsAtCancel)
{
    App();
    CFakeCookbook db;
    CMealMasterImporter importer(&db);
    ASSERT_EQ(1, importer.OpenBytes(Recipe("First") + Recipe("Second") + Recipe("Third")));
    ASSERT_EQ(3, importer.ReadTitles());
    std::unique_ptr<CImportProgress> progress = MakeCancelDlgProgress(nullptr, "Importing Recipes");
    ASSERT_TRUE(progress);
    // The window handle is taken now because the move below leaves progress empty. The importer
    // then owns the dialog.
    HWND w = static_cast<CCancelDlgProgress*>(progress.get())->Dialog()->m_hWnd;
    importer.StartProgress(std::move(progress));
    EXPECT_EQ("Importing Recipes", ControlText(w));

    // Index 0 is the first title read. The dialog keeps the last title and step after the import
    // returns, so they can be checked here.
    ImportOutcome out = ImportRecipes(importer, db, {0}, TOCListItem());
    EXPECT_EQ(1, out.imported);
    EXPECT_EQ("First", ControlText(FindChild(w, IDC_CANCEL_LINE1)));
    EXPECT_EQ("Processing directions...", ControlText(FindChild(w, IDC_CANCEL_LINE2)));
    SaveWindowPng(w, BuildDir() + "/format-import-progress.png");

    // The click comes before the second import starts, so neither of its two recipes is stored.
    SendNotification(FindChild(w, IDC_CANCEL_BUTTON), BN_CLICKED);
    out = ImportRecipes(importer, db, {1, 2}, TOCListItem());
    EXPECT_TRUE(out.cancelled);
    EXPECT_EQ(0, out.imported);
    EXPECT_EQ(10, importer.GetError());
    EXPECT_STREQ("Import aborted at user request.", importer.GetErrorText());
    EXPECT_EQ("Aborting...", ControlText(FindChild(w, IDC_CANCEL_LINE1)));
    // Ending the progress destroys the window. The one stored recipe is from the first run.
    importer.EndProgress();
    EXPECT_FALSE(::IsWindow(w));
    EXPECT_EQ(1u, db.m_Stored.size());
}

}  // namespace
