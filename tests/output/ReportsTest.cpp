// Every report printed to a file from a copy of the default cookbook, compared
// with golden files; the Rich Text read back by LibreOffice natively.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BrowseList.h"
#include "CalendarItem.h"
#include "CustObArray.h"
#include "FileOutput.h"
#include "ListItem.h"
#include "MealPlanReport.h"
#include "MenuData.h"
#include "MenuRecipe.h"
#include "NutritionReport.h"
#include "PrintJobs.h"
#include "RecipeData.h"
#include "RecipeListItem.h"
#include "RecipeReport.h"
#include "ReportFixture.h"
#include "ShopMgr.h"
#include "ShoppingPrint.h"

namespace {

constexpr BYTE kAllParts = RECIPE_PART_MAIN | RECIPE_PART_INGREDIENTS | RECIPE_PART_CATEGORIES |
                           RECIPE_PART_NUTRITION | RECIPE_PART_REFERENCES;
const char kLasagne[] = "000017";  // uses two other recipes, has cost, categories and nutrition

class ReportsTest : public ReportFixture {
protected:
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. A
    // failed load is reported with its id, and the test goes on with whatever r holds.
    CRecipeData LoadRecipe(const char* id)
    {
        CRecipeData r;
        r.m_idRecipe = CRecordId(id);
        EXPECT_EQ(g_pDatabase->LoadRecipe(r, kAllParts), 0) << id;
        return r;
    }
    // The report written by a function on a plain text file device.
    template <typename F>
    std::string OnTextFile(F write)
    {
        // The inner block ends the output device, which was handed the file, before ReadText opens
        // the same path; read inside the block, the text could still be incomplete. Each call uses
        // the same file name, so the result is returned as a string and not as a path.
        std::string path = m_dir.File("direct.txt");
        {
            auto f = std::make_unique<CReportFile>();
            EXPECT_TRUE(f->Open(path.c_str()));
            CTextFileOutput out(std::move(f));
            write(&out);
        }
        return ReadText(path);
    }
};

}  // namespace

TEST_F(ReportsTest, RecipeInEveryTemplate)
{
    Settings().nRecipeNutrition = 1;
    Settings().nPrintEmbedded = 0;
    CRecipeData lasagne = LoadRecipe(kLasagne);
    // The setting counts from 0 and the golden names from 1: setting 0 is compared with
    // recipe-template1.txt and setting 7 with recipe-template8.txt.
    for (int t = 0; t <= 7; ++t) {
        Settings().nRecipeTemplate = static_cast<int16_t>(t);
        std::string path = PrintTo("recipe.txt", kFormatPlainText);
        ASSERT_EQ(PrintRecipe(lasagne, nullptr), 1) << t;
        char name[40];
        std::snprintf(name, sizeof name, "recipe-template%d.txt", t + 1);
        ExpectGolden(ReadText(path), name);
    }
    // Template 0 and anything above the index card print template 1.
    Settings().nRecipeTemplate = 9;
    std::string path = PrintTo("recipe.txt", kFormatPlainText);
    PrintRecipe(lasagne, nullptr);
    ExpectGolden(ReadText(path), "recipe-template1.txt");
}

TEST_F(ReportsTest, RecipeOnScreenAndScaled)
{
    Settings().nPrintEmbedded = 1;
    CRecipeData lasagne = LoadRecipe(kLasagne);
    std::string screen = OnTextFile([&](COutputDevice* d) { WriteRecipeDisplay(lasagne, d, nullptr); });
    ExpectGolden(screen, "recipe-screen.txt");
    EXPECT_EQ(lasagne.m_strTitle, "Vegetable Lasagne") << "the used recipes do not replace the caller's";

    Settings().nPrintEmbedded = 0;
    Settings().nRecipeTemplate = 0;
    // Starts zeroed, takes the layout from the system object, and then differs from a normal print
    // only in the servings asked for.
    PrintLayout four{};
    four.layout = g_pSystem->GetLayout();
    four.nServings = 4;
    std::string scaled = OnTextFile([&](COutputDevice* d) { CRecipeReport(d).WriteRecipe(&lasagne, &four); });
    EXPECT_NE(scaled.find(" 4  Servings  (Originally served  8)\n"), std::string::npos) << scaled;
    // The recipe serves 8, as the scaled text above shows, so asking for 8 is no change. The line
    // break searched for right after "Servings" proves that no "Originally served" note follows.
    four.nServings = 8;
    std::string same = OnTextFile([&](COutputDevice* d) { CRecipeReport(d).WriteRecipe(&lasagne, &four); });
    EXPECT_NE(same.find(" 8  Servings\n"), std::string::npos);
}

TEST_F(ReportsTest, RecipeParts)
{
    CRecipeData r;
    r.m_strTitle = "Plain";
    r.m_nServings = 2;
    Settings().nRecipeTemplate = 3;  // "Template 4": cost, categories, servings, source
    struct Row {
        const char* what;
        double cost;
        const char* page;
        const char* date;
        const char* expected;   // must appear
        const char* absent;     // must not
    } rows[] = {
        {"no cost line for 0.00", 0.0, "", "", nullptr, "Cost:"},
        {"a cost with its unit", 6.5, "", "", "Cost:  $6.50 USD\n", nullptr},
        {"pages and a date are one text", 0.0, "12", "1994", "Page(s): 12\n\tDate Published: 1994\n", nullptr},
        {"a date alone has no tab", 0.0, "", "1994", "Date Published: 1994\n", "\tDate"},
    };
    // One recipe serves all the rows, so each row sets every field that varies and nothing carries
    // over from the row before. A null in the expected or absent column skips that check. With
    // page "12" and date "1994" the date follows the page on a new line after a tab; with the date
    // alone the tab must be gone.
    for (const Row& row : rows) {
        r.m_dCost = row.cost;
        r.m_strCostUnit = "USD";
        r.m_strPage = row.page;
        r.m_strDate = row.date;
        std::string text = OnTextFile([&](COutputDevice* d) { CRecipeReport(d).WriteRecipe(&r, nullptr); });
        if (row.expected) {
            EXPECT_NE(text.find(row.expected), std::string::npos) << row.what << "\n" << text;
        }
        if (row.absent) {
            EXPECT_EQ(text.find(row.absent), std::string::npos) << row.what << "\n" << text;
        }
    }
    // With neither a device nor a recipe the report must return 1 and not touch either pointer.
    CRecipeReport none(nullptr);
    EXPECT_EQ(none.WriteRecipe(nullptr, nullptr), 1);
}

TEST_F(ReportsTest, NutritionFacts)
{
    ExpectGolden(OnTextFile([&](COutputDevice* d) { CNutritionReport(d).WriteRecipeNutrition(CRecordId(kLasagne)); }),
                 "nutrition-narrow.txt");
    // The wide panel is given the nutrition itself and not a recipe id, so the recipe has to be
    // loaded first.
    CRecipeData lasagne = LoadRecipe(kLasagne);
    ExpectGolden(OnTextFile([&](COutputDevice* d) { CNutritionReport(d).WriteWidePanel(*lasagne.GetNutrition()); }),
                 "nutrition-wide.txt");

    // Round values that make the label's arithmetic easy to check. 13 g of fat at 9 calories a
    // gram gives 117, and 20% means a daily value of 65 g (13 / 65). 2400 mg of sodium and 800 of
    // calcium are each a full day, 100%.
    NUTRITION n;
    n.m_fTotalFat = 13;
    n.m_fSodium = 2400;
    n.m_fCalcium = 800;
    std::string label = OnTextFile([&](COutputDevice* d) { CNutritionReport(d).WriteNarrowPanel(n); });
    EXPECT_NE(label.find("Calories from Fat  117\n"), std::string::npos) << label;
    EXPECT_NE(label.find("Total Fat\t\t13\tg\t20%\n"), std::string::npos);
    EXPECT_NE(label.find("Sodium\t\t2400\tmg\t100%\n"), std::string::npos);
    EXPECT_NE(label.find("Calcium  100%"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this asks that the label
    // begins with this line, with no title before it.
    EXPECT_EQ(label.rfind("Amount Per Serving\n", 0), 0u);
}

TEST_F(ReportsTest, ListNutritionIsThePerServingSumOfItsRecipes)
{
    // The expected sum is built by hand: each recipe is added once, and the totals are
    // recalculated and clamped a single time after the last addition.
    NUTRITION expected;
    for (const char* id : {"000001", kLasagne})
        expected.Add(*LoadRecipe(id).GetNutrition());
    expected.Recalculate();
    expected.ClampValues();
    // Guards the comparisons below, which would also hold if both sides were empty.
    ASSERT_GT(expected.m_fCalories, 0);

    // The Specials list's entries and a recipe list's give the same sum; an
    // entry whose recipe is gone adds nothing.
    CMenuRecipeList specials;
    // The 4 given here must not weigh the pancakes more heavily: the expected sum holds each
    // recipe's nutrition once, whatever number its entry carries.
    specials.AddRecipe(4, CRecordId("000001"), "Buttermilk Pancakes");
    specials.AddRecipe(0, CRecordId(kLasagne), "Vegetable Lasagne");
    specials.AddRecipe(0, CRecordId("999990"), "Gone");
    CRecipeList recipes;
    for (const char* id : {"000001", kLasagne}) {
        auto* entry = new CRecipeListItem;
        entry->m_id = CRecordId(id);
        recipes.Add(entry);
    }
    NUTRITION fromSpecials, fromRecipes, fromNone;
    SumRecipeListNutrition(specials, fromSpecials);
    SumRecipeListNutrition(recipes, fromRecipes);
    EXPECT_TRUE(fromSpecials == expected);
    EXPECT_TRUE(fromRecipes == expected);
    CMenuRecipeList none;
    // An empty list must leave the result equal to a newly made NUTRITION.
    SumRecipeListNutrition(none, fromNone);
    EXPECT_TRUE(fromNone == NUTRITION());
    // The list report must match the narrow panel of the sum character for character, so it may
    // add no heading or recipe names of its own.
    EXPECT_EQ(OnTextFile([&](COutputDevice* d) { CNutritionReport(d).WriteRecipeListNutrition(specials); }),
              OnTextFile([&](COutputDevice* d) { CNutritionReport(d).WriteNarrowPanel(expected); }));
}

TEST_F(ReportsTest, MealPlanAndSpecials)
{
    Settings().nMealPlanNutrition = 1;
    CMenuData plan;
    plan.m_idMenu = CRecordId("000002");
    ASSERT_EQ(g_pDatabase->LoadMealPlan(plan), 0);
    std::string path = PrintTo("plan.txt", kFormatPlainText);
    ASSERT_EQ(PrintMealPlan(plan, nullptr), 1);
    ExpectGolden(ReadText(path), "mealplan.txt");

    CMenuRecipeList specials;
    specials.Add(new CMenuRecipe(0, CRecordId("000001"), "Buttermilk Pancakes"));
    specials.Add(new CMenuRecipe(0, CRecordId("000017"), "Vegetable Lasagne"));
    // The hex escape ends before the p, which is not a hex digit, so the title holds the single
    // byte EA, an e with circumflex in Windows-1252. It checks that such a character reaches the
    // printed file.
    specials.Add(new CMenuRecipe(0, CRecordId("000006"), "Cr\xeapes with Lemon and Sugar"));
    path = PrintTo("specials.txt", kFormatPlainText);
    ASSERT_EQ(PrintSpecials(specials, nullptr), 1);
    ExpectGolden(ReadText(path), "personal-list.txt");
}

TEST_F(ReportsTest, MealPlanItemRules)
{
    CMenuData plan;
    plan.m_strName = "Rules";
    plan.m_nServings = 6;
    struct Item {
        const char* type;
        const char* text;
        int16_t servings, meal, day;
    } items[] = {
        {"R", "Soup", 2, 1, 0},        // no day in a plan with days: day 1
        {"R", "Bread", 2, 1, 1},       // same day and meal: no new headings
        {"E", "Bring a^", 0, 0, 2},    // the caret joins the next text item
        {"E", "blanket", 0, 0, 2},
        {"I", "apples", 0, 9, 2},      // a meal above 6 gets no heading
    };
    // The order of the rows is part of the test, and AddTail keeps it. Bread must come straight
    // after Soup to show that a repeated day and meal brings no new headings, and "blanket"
    // straight after "Bring a^" to be joined to it.
    for (const Item& i : items) {
        auto* item = new CMenuItem;
        item->m_strType = i.type;
        item->m_strText = i.text;
        item->m_nServings = i.servings;
        item->m_nMeal = i.meal;
        item->m_nDay = i.day;
        plan.GetItems().AddTail(item);
    }
    std::string text = OnTextFile([&](COutputDevice* d) { CMealPlanReport(d).WriteScreen(&plan, nullptr); });
    ExpectGolden(text, "mealplan-rules.txt");
}

TEST_F(ReportsTest, CalendarMonth)
{
    CItemArray entries;
    ASSERT_TRUE(g_pDatabase->GetCalendarEntries("2025-03-01", "2025-03-31", entries));
    // Makes sure the month really has entries before its pages are compared, so that a nearly
    // empty calendar stops the test here.
    ASSERT_GE(entries.GetSize(), 5);
    std::string path = PrintTo("calendar.txt", kFormatPlainText);
    ASSERT_EQ(PrintCalendar(entries, nullptr), 1);
    ExpectGolden(ReadText(path), "calendar-march.txt");
    path = PrintTo("calnut.txt", kFormatPlainText);
    ASSERT_EQ(PrintCalendarNutrition(entries), 1);
    ExpectGolden(ReadText(path), "calendar-nutrition.txt");
    // With the entries gone the job must still write a file, holding a message in place of the
    // calendar.
    entries.DeleteAll();
    path = PrintTo("empty.txt", kFormatPlainText);
    PrintCalendar(entries, nullptr);
    EXPECT_NE(ReadText(path).find("No calendar items."), std::string::npos);
}

TEST_F(ReportsTest, ChapterBooklet)
{
    Settings().nOnePerPageInverse = 0;
    Settings().nChapterCount = 0;  // 0 prints once
    std::string path = PrintTo("chapter.txt", kFormatPlainText);
    ASSERT_EQ(PrintChapter(6), 1);
    ExpectGolden(ReadText(path), "chapter-desserts.txt");
    Settings().nChapterCount = 2;
    PrintTo("chapter.txt", kFormatPlainText);
    PrintChapter(6);
    std::string twice = ReadText(path);
    // The file is compared with its own first half doubled, so an odd length or any difference
    // between the halves fails. A file that still held the earlier single copy as well would have
    // three copies and fail too.
    std::string once = ReadText(path).substr(0, twice.size() / 2);
    EXPECT_EQ(twice, once + once) << "two identical copies";

    // Servings chosen in a recipe list reach the booklet; the others keep their own.
    CBrowseList browse;
    // The global points at a local object, so it must be cleared before the test returns. No
    // ASSERT may stand between here and the clearing, since a failing one would leave the function
    // with the pointer still set.
    g_pBrowseList = &browse;
    CRecipeListItem pudding;
    pudding.m_id = CRecordId("000040");  // Cardamom Rice Pudding, 4 servings
    // 10 differs from the recipe's own 4, so the booklet must show both numbers: "10  Servings
    // (Originally served  4)".
    pudding.m_nChosenServings = 10;
    browse.SetServings(pudding);
    Settings().nChapterCount = 1;
    PrintTo("chapter.txt", kFormatPlainText);
    PrintChapter(6);
    g_pBrowseList = nullptr;
    std::string scaled = ReadText(path);
    EXPECT_NE(scaled.find("10  Servings  (Originally served  4)"), std::string::npos);
    EXPECT_EQ(scaled.find("Originally served  8"), std::string::npos) << "the apple pie keeps its own";
}

TEST_F(ReportsTest, ExportAndPrintFailures)
{
    // The array holds the addresses of the local items below, and both exports in this test use
    // it. Number 999 stands for a recipe that is not in the cookbook; the export must pass over
    // it, go on to the next one and still return 1.
    CObArray selected;
    TOCListItem a("Buttermilk Pancakes", 1, 'R'), gone("Deleted", 999, 'R'), c("Shakshuka", 4, 'R');
    selected.Add(&a);
    selected.Add(&gone);
    selected.Add(&c);
    std::string path = PrintTo("export.txt", kFormatPlainText);
    EXPECT_EQ(ExportRecipes(selected, nullptr), 1);
    std::string text = ReadText(path);
    EXPECT_NE(text.find("Buttermilk Pancakes"), std::string::npos);
    EXPECT_NE(text.find("Shakshuka"), std::string::npos) << "the missing recipe is skipped";

    // The recipe text formats go through their exporters, one recipe without the ones it uses.
    CRecipeData lasagne = LoadRecipe(kLasagne);
    // Used recipes are switched on, so the missing tomato sauce title below shows that this format
    // leaves them out whatever the setting says.
    Settings().nPrintEmbedded = 1;
    path = PrintTo("lasagne.mm", kFormatMealMaster);
    EXPECT_EQ(PrintRecipe(lasagne, nullptr), 1);
    text = ReadText(path);
    EXPECT_NE(text.find("---------- Exported from"), std::string::npos) << text;
    EXPECT_NE(text.find("Title: Vegetable Lasagne"), std::string::npos) << text;
    EXPECT_EQ(text.find("Title: Basic Tomato Sauce"), std::string::npos) << "no used recipes in a recipe file";
    path = PrintTo("export.mjt", kFormatTagged);
    EXPECT_EQ(ExportRecipes(selected, nullptr), 1);
    EXPECT_NE(ReadText(path).find("Shakshuka"), std::string::npos);

    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    // The folder "nofolder" is never made, so the file cannot be opened. The job must then return
    // 0 after showing exactly one message box, which the script answers with OK.
    PrintTo("nofolder/x.txt", kFormatPlainText);
    EXPECT_EQ(PrintRecipe(lasagne, nullptr), 0);
    // A fatal check, because the next line reads the first box and there must be one.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text.rfind("Unable to open file:  ", 0), 0u);
}

TEST_F(ReportsTest, ShoppingListPrintout)
{
    CShopMgr manager;
    manager.OpenList("week");  // a list with no file yet: an empty one
    ASSERT_TRUE(manager.AddRecipeById(kLasagne, 4, nullptr));
    std::string path = PrintTo("shopping.txt", kFormatPlainText);
    ASSERT_TRUE(PrintShoppingList(manager, CShopMgr::kByIngredient, 0));
    std::string text = ReadText(path);
    EXPECT_NE(text.find("Summary of Ingredients"), std::string::npos) << text;
    // The singular is searched for because it also matches "lasagne sheets", so the test does not
    // depend on the amount.
    EXPECT_NE(text.find("lasagne sheet"), std::string::npos) << text;
    EXPECT_NE(text.find("mozzarella cheese"), std::string::npos) << text;
}

// The Rich Text as LibreOffice reads it: the paragraphs of our plain text,
// and one page for the recipe and each recipe it uses.
#ifndef _WIN32
namespace {

// Splits at line feeds and form feeds, turns each run of blanks into one space, trims both ends
// and drops empty lines. "\tSalt \xa0 2\f\n" gives the single paragraph "Salt 2".
std::vector<std::string> Paragraphs(const std::string& text)
{
    std::vector<std::string> out;
    std::string cur;
    auto flush = [&] {
        std::string norm;
        bool blank = false;
        for (char c : cur) {
            bool ws = c == ' ' || c == '\t' || c == '\r' || c == '\xa0';
            if (ws) {
                // A blank is only remembered here and written when the next visible character
                // comes. Leading blanks are never remembered and trailing ones never written.
                blank = !norm.empty();
            } else {
                if (blank)
                    norm += ' ';
                blank = false;
                norm += c;
            }
        }
        if (!norm.empty())
            out.push_back(norm);
        cur.clear();
    };
    for (char c : text) {
        if (c == '\n' || c == '\f')
            flush();
        else
            cur += c;
    }
    // Takes in the last line when the text does not end with a line break.
    flush();
    return out;
}

// Returns what the command prints on standard output. The exit status is dropped, and a command
// that cannot be started gives the same empty string as a silent one, so callers must judge by the
// output or by the files made.
std::string Shell(const std::string& command)
{
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    pclose(p);
    return out;
}

}  // namespace

TEST_F(ReportsTest, RichTextAsLibreOfficeReadsIt)
{
    // "command -v" prints the program's path when it is found and nothing otherwise.
    if (Shell("command -v soffice").empty())
        GTEST_FAIL() << "LibreOffice (soffice) is not installed; tools/setup.sh installs it";
    Settings().nPrintEmbedded = 1;
    Settings().nRecipeNutrition = 1;
    Settings().nRecipeTemplate = 0;
    CRecipeData lasagne = LoadRecipe(kLasagne);
    std::string rtf = PrintTo("lasagne.rtf", kFormatRichText);
    ASSERT_EQ(PrintRecipe(lasagne, nullptr), 0) << "with used recipes the job answers 0";
    // Printed with the same settings as the Rich Text, so the two files should hold the same
    // paragraphs.
    std::string txt = PrintTo("lasagne.txt", kFormatPlainText);
    PrintRecipe(lasagne, nullptr);

    // A profile inside the test's folder keeps the conversion apart from the user's own
    // LibreOffice settings and from an instance already running on them.
    std::string profile = "-env:UserInstallation=file://" + m_dir.File("lo-profile");
    // A separate output folder is needed because the converted text is also called lasagne.txt and
    // would otherwise replace the plain text it is compared with.
    std::string out = m_dir.File("lo");
    Shell("cd '" + m_dir.Path() + "' && soffice --headless " + profile + " --convert-to txt:Text --outdir '" + out +
        "' '" + rtf + "' >/dev/null 2>&1");
    // Runs after the text conversion has ended, since both use the same profile.
    Shell("cd '" + m_dir.Path() + "' && soffice --headless " + profile + " --convert-to pdf --outdir '" + out +
        "' '" + rtf + "' >/dev/null 2>&1");
    ASSERT_TRUE(FileExists(out + "/lasagne.txt"));
    // LibreOffice writes UTF-8 after a byte-order mark, and runs of blanks as
    // six-per-em spaces; our text is Windows-1252.
    std::string converted = Shell("sed -e '1s/^\xEF\xBB\xBF//' -e 's/\xE2\x80\x86/ /g' '" + out +
                                  "/lasagne.txt' | iconv -f UTF-8 -t WINDOWS-1252");
    // Both sides are normalised, so tabs, spacing and page breaks do not count; the words, the
    // order of the paragraphs and the places where they break do.
    EXPECT_EQ(Paragraphs(converted), Paragraphs(ReadText(txt)));
    std::string info = Shell("pdfinfo '" + out + "/lasagne.pdf'");
    size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    // Adding 6 steps over "Pages:", and atoi skips the blanks before the number. The 3 pages are
    // the lasagne and the two recipes it uses.
    EXPECT_EQ(std::atoi(info.c_str() + pages + 6), 3) << info;
}
#endif
