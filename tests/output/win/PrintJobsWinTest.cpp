// Printing for real under Wine: the print preferences and page set-up dialogs
// driven as a user would, a recipe with the two recipes it uses printed through
// the private print server's PDF queue, and front-and-back cards in landscape.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "DialogScript.h"
#include "PrintJobs.h"
#include "PrintSetup.h"
#include "PrinterOutput.h"
#include "RecipeData.h"
#include "ReportFixture.h"
#include "TextTestSupport.h"
#include "WindowHarness.h"

namespace {

class PrintJobsWinTest : public ReportFixture {
protected:
    // The base fixture comes first, then the print host, then the parent window. TearDown undoes
    // these in the opposite order, so the window is gone before the host is unset.
    void SetUp() override
    {
        ReportFixture::SetUp();
        InstallWindowsPrintHost();
        m_main = std::make_unique<RecordingParent>();
    }
    void TearDown() override
    {
        m_main.reset();
        SetPrintJobHost(nullptr);
        ReportFixture::TearDown();
    }
    CRecipeData Lasagne()
    {
        CRecipeData r;
        r.m_idRecipe = CRecordId("000017");
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
        // failed load the test goes on with whatever the record holds.
        EXPECT_EQ(g_pDatabase->LoadRecipe(r, RECIPE_PART_MAIN | RECIPE_PART_INGREDIENTS | RECIPE_PART_NUTRITION), 0);
        return r;
    }
    // Clears the queue's earlier "recipes" documents.
    void EmptyQueueFolder()
    {
        // FromQueue asks for a document by the name "recipes" alone, so its tests call this before
        // printing. With -f, rm also succeeds when there is nothing to delete.
        RunUnix("home=$(getent passwd $(id -un) | cut -d: -f6); rm -f $home/PDF/recipes*.pdf");
    }
    // The queue's PDF of the job, moved into the build folder; pdfinfo and text read back.
    void FromQueue(const std::string& name)
    {
        const std::string pdf = OutputDir() + "/" + name + ".pdf";
        // A failed ASSERT leaves only this function, not the calling test. m_info and m_text then
        // stay empty, and the caller's own checks on them fail too.
        ASSERT_TRUE(TakeQueuedPdf("recipes", pdf)) << "no PDF from the queue";
        ASSERT_EQ(0, RunUnix("pdfinfo " + pdf + " > " + pdf + ".info && pdftotext " + pdf + " " + pdf + ".txt"));
        m_info = ReadFileText(pdf + ".info");
        m_text = ReadFileText(pdf + ".txt");
    }
    std::string Field(const std::string& key) const { return PdfInfoField(m_info, key); }
    // Answers the Print dialog with OK on the default printer.
    int PrepareWithOk()
    {
        DialogScript script;
        // The answer is registered before PreparePrinter opens the dialog. Callers expect 1 and
        // then check g_hPrinterDC, which the print job needs.
        script.OnDialog("Print", [](HWND dlg) { ClickButton(FindChild(dlg, IDOK)); });
        int result = PreparePrinter();
        EXPECT_TRUE(script.Done());
        return result;
    }

    std::unique_ptr<RecordingParent> m_main;
    std::string m_info, m_text;
};

}  // namespace

TEST_F(PrintJobsWinTest, PrintPreferencesChangeTheNextPrint)
{
    {
        DialogScript script;
        script.OnDialog("Print Preferences", [](HWND dlg) {
            // The starting states matter because a click turns a box over: 547 and 549 must be
            // checked here for the clicks below to clear them.
            EXPECT_EQ(ComboBoxItems(FindChild(dlg, 546)).size(), 8u);
            EXPECT_EQ(::SendMessageA(FindChild(dlg, 546), CB_GETCURSEL, 0, 0), 0);
            EXPECT_TRUE(IsChecked(FindChild(dlg, 547)));
            EXPECT_TRUE(IsChecked(FindChild(dlg, 548)));
            EXPECT_TRUE(IsChecked(FindChild(dlg, 549)));
            EXPECT_FALSE(IsChecked(FindChild(dlg, 543)));
            EXPECT_TRUE(IsChecked(FindChild(dlg, 541)));
            SaveWindowPng(dlg, OutputDir() + "/print-preferences.png");
            ClickButton(FindChild(dlg, 547));  // no recipes within recipes
            ClickButton(FindChild(dlg, 549));  // not one recipe per page
            ::SendMessageA(FindChild(dlg, 546), CB_SETCURSEL, 7, 0);  // "Index Card Template"
            // CB_SETCURSEL sends no selection notification, so the dialog learns of row 7 only by
            // reading the list itself.
            ClickButton(FindChild(dlg, IDOK));
        });
        ASSERT_EQ(CPrintPrefsDlg::Run(Settings()), IDOK);
    }
    // The setting is the row counted from 0, while the expected file's name counts from 1: row 7
    // is template8.
    EXPECT_EQ(Settings().nRecipeTemplate, 7);
    EXPECT_EQ(Settings().nPrintEmbedded, 0);
    // This setting is the opposite of its box: clearing 549 stores 1, and 0 means one recipe per
    // page.
    EXPECT_EQ(Settings().nOnePerPageInverse, 1);

    CRecipeData lasagne = Lasagne();
    std::string path = PrintTo("card.txt", kFormatPlainText);
    // With used recipes turned off the job answers 1. With them on it answers 0, as the embedded
    // test below expects.
    ASSERT_EQ(PrintRecipe(lasagne, nullptr), 1);
    ExpectGolden(ReadText(path), "recipe-template8.txt");

    // Cancel after changing everything leaves the settings as they were.
    DialogScript cancel;
    cancel.OnDialog("Print Preferences", [](HWND dlg) {
        ClickButton(FindChild(dlg, 548));
        ClickButton(FindChild(dlg, 543));
        ::SendMessageA(FindChild(dlg, 546), CB_SETCURSEL, 2, 0);
        ClickButton(FindChild(dlg, IDCANCEL));
    });
    EXPECT_EQ(CPrintPrefsDlg::Run(Settings()), IDCANCEL);
    // Template 7 is the choice from the first run, not the row 2 picked before Cancel.
    EXPECT_EQ(Settings().nRecipeTemplate, 7);
    EXPECT_EQ(Settings().nRecipeNutrition, 1);
    EXPECT_EQ(Settings().nMealPlanRecipes, 0);
}

TEST_F(PrintJobsWinTest, PageSetupChecksTheMarginsAgainstThePaper)
{
    MessageBoxScript boxes;
    // The answer is queued before the dialog runs, because the message box opens inside the first
    // click on OK.
    boxes.Answer(IDOK);
    DialogScript script;
    script.OnDialog("Page Setup", [](HWND dlg) {
        EXPECT_EQ(ListBoxItems(FindChild(dlg, 537)).size(), 6u);
        ::SendMessageA(FindChild(dlg, 537), LB_SETCURSEL, 4, 0);  // "Avery 5389 4x6 Post Card"
        SetControlText(FindChild(dlg, 538), "0.25");
        SetControlText(FindChild(dlg, 540), "0.25");
        SetControlText(FindChild(dlg, 539), "3");
        SetControlText(FindChild(dlg, 541), "2.5");
        ClickButton(FindChild(dlg, IDOK));  // refused: message 194, the dialog stays
        EXPECT_TRUE(::IsWindow(dlg));
        // Only these two margins change between the refused OK and the accepted one, so they are
        // the pair that the message is about.
        SetControlText(FindChild(dlg, 539), "0.25");
        SetControlText(FindChild(dlg, 541), "0.25");
        ClickButton(FindChild(dlg, IDOK));
    });
    ASSERT_EQ(CPageSetupDlg::Run(Settings()), IDOK);
    // Exactly one box shows that the second OK passed without a message.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Sum of left and right margins too large for page size.  Reduce size of left or "
                                     "right margin.");
    EXPECT_EQ(Settings().nPaperType, 4);
    // Nobody typed the size or the card count: they follow from the paper row chosen in the list.
    EXPECT_EQ(Settings().dPageWidth, 6.0);
    EXPECT_EQ(Settings().dPageHeight, 4.0);
    EXPECT_EQ(Settings().nCardsPerSheet, 2);
    EXPECT_EQ(Settings().dLeftMargin, 0.25);
}

TEST_F(PrintJobsWinTest, ARecipeWithTheRecipesItUsesPrintsThreePages)
{
    Settings().nPrintEmbedded = 1;
    // 0 puts each recipe on a page of its own, so the lasagne and the two recipes it uses make the
    // three pages expected below.
    Settings().nOnePerPageInverse = 0;
    Settings().nRecipeNutrition = 1;
    Settings().nRecipeTemplate = 0;
    EmptyQueueFolder();
    ASSERT_EQ(PrepareWithOk(), 1);
    ASSERT_NE(g_hPrinterDC, nullptr) << "no default printer: is the print server up?";
    CRecipeData lasagne = Lasagne();
    EXPECT_EQ(PrintRecipe(lasagne, nullptr), 0) << "with used recipes the job answers 0";
    FromQueue("embedded");
    EXPECT_EQ(Field("Pages"), "3") << m_info;
    for (const char* title : {"Vegetable Lasagne", "Basic Tomato Sauce", "Amount Per Serving"})
        EXPECT_NE(m_text.find(title), std::string::npos) << title << "\n" << m_text;
    // This relies on the title checks above: a missing sauce would give npos, which is greater
    // than any position, and would pass here.
    EXPECT_LT(m_text.find("Vegetable Lasagne"), m_text.find("Basic Tomato Sauce"));
}

// Each recipe of the chapter starts a page; the break after the last one opens
// no page of its own, so the booklet ends on printed text.
TEST_F(PrintJobsWinTest, AChapterEndsOnItsLastRecipe)
{
    Settings().nOnePerPageInverse = 0;
    Settings().nChapterCount = 1;
    // The marker is made before the job starts, so this job's PDF is newer than it.
    // EmptyQueueFolder would not help here, as it deletes only names that begin with "recipes".
    const std::string marker = OutputDir() + "/chapter.mark";
    ASSERT_EQ(0, RunUnix("touch " + marker));
    ASSERT_EQ(PrepareWithOk(), 1);
    ASSERT_NE(g_hPrinterDC, nullptr) << "no default printer: is the print server up?";
    ASSERT_EQ(PrintChapter(6), 1);
    const std::string pdf = OutputDir() + "/chapter-desserts.pdf";
    ASSERT_TRUE(TakeQueuedPdf("Chapter", pdf, marker, "Cardamom")) << "no PDF from the queue";
    ASSERT_EQ(0, RunUnix("pdfinfo " + pdf + " > " + pdf + ".info"));
    // A missing page count reads as 0 and fails the next check. The minimum is 1 contents page
    // plus 8 recipes, and longer recipes may add more.
    const int pages = std::atoi(PdfInfoField(ReadFileText(pdf + ".info"), "Pages").c_str());
    EXPECT_GE(pages, 9) << "the contents and eight recipes";
    const std::string last = pdf + ".last.txt";
    // The same number for -f and -l limits the text to the last page.
    ASSERT_EQ(0, RunUnix("pdftotext -f " + std::to_string(pages) + " -l " + std::to_string(pages) + " " + pdf +
                         " " + last));
    std::string text = ReadFileText(last);
    // pdftotext ends a page with a form feed, so even a blank page gives some text. Only what is
    // left without white space counts as print.
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) || c == '\f'; }),
               text.end());
    EXPECT_FALSE(text.empty()) << "page " << pages << " is blank";
}

TEST_F(PrintJobsWinTest, FrontAndBackCardsPrintInLandscape)
{
    // The settings are filled in directly, without the page set-up dialog, so size and card count
    // must be set to match the paper type by hand.
    Settings().nPaperType = 5;  // "Insignia  2-3x5  Front and Back"
    Settings().nPageValue = 1;
    Settings().nCardsPerSheet = 2;
    Settings().dPageWidth = 5;
    Settings().dPageHeight = 3;
    Settings().nPrintEmbedded = 0;
    Settings().nRecipeTemplate = 7;
    EmptyQueueFolder();
    ASSERT_EQ(PrepareWithOk(), 1);
    ASSERT_NE(g_hPrinterDC, nullptr);
    CRecipeData lasagne = Lasagne();
    EXPECT_EQ(PrintRecipe(lasagne, nullptr), 1);
    FromQueue("front-and-back");
    const std::string size = Field("Page size");
    const int width = std::atoi(size.c_str());
    // The field reads like "612 x 792 pts": atoi stops at the first space for the width, and the
    // height starts three characters after the " x " is found.
    const int height = std::atoi(size.c_str() + size.find(" x ") + 3);
    const int rotation = std::atoi(Field("Page rot").c_str());
    // Landscape can show as a wide page or as a turned upright one, so 612 x 792 with a rotation
    // of 90 passes as well as 792 x 612 with 0.
    EXPECT_TRUE(width > height || rotation == 90 || rotation == 270) << m_info;
    EXPECT_NE(m_text.find("Vegetable Lasagne"), std::string::npos) << m_text;
}
