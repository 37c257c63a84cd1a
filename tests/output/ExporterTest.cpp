// The exporters as report writers: one paragraph per composed line, nothing
// for no recipe or an output that already failed.
#include <gtest/gtest.h>

#include "CaptureDevice.h"
#include "FormatTestSupport.h"
#include "MasterCookExport.h"
#include "MealMasterExport.h"
#include "RecipeFileExporters.h"
#include "TextRecipeExport.h"

namespace {

// Runs one exporter over the caller's device and gives back whatever paragraphs that device holds
// afterwards. The device comes in by reference so that a test can mark it aborted beforehand or
// look at paragraph formats later. The expected result is 0 for a written recipe and 1 for a
// refused one.
template <class Exporter>
std::vector<std::string> Written(ParagraphDevice& device, CRecipeData* recipe, int expected)
{
    Exporter exporter(&device);
    EXPECT_EQ(expected, exporter.WriteRecipe(recipe, nullptr));
    std::vector<std::string> out;
    for (const auto& p : device.paragraphs)
        out.push_back(p.text);
    return out;
}

std::vector<std::string> Texts(const RecipeLines& lines)
{
    std::vector<std::string> out;
    for (const CString& l : lines)
        out.push_back(l.str());
    return out;
}

TEST(RecipeFileExporters, OneParagraphPerLine)
{
    CRecipeData recipe;
    FillFixtureRecipe(recipe);
    RecipeLines mjt, mm, mxp;
    ComposeTextRecipe(recipe, mjt);
    ComposeMealMaster(recipe, mm);
    ComposeMasterCook(recipe, mxp);
    {
        // Each exporter gets a device of its own: Written returns everything recorded so far, so a
        // shared device would carry one format's lines into the next comparison.
        ParagraphDevice d;
        EXPECT_EQ(Texts(mjt), Written<CTextRecipeExporter>(d, &recipe, 0));
    }
    {
        ParagraphDevice d;
        EXPECT_EQ(Texts(mm), Written<CMealMasterExporter>(d, &recipe, 0));
    }
    {
        ParagraphDevice d;
        EXPECT_EQ(Texts(mxp), Written<CMasterCookExporter>(d, &recipe, 0));
        ASSERT_FALSE(d.paragraphs.empty());
        EXPECT_EQ(0, d.paragraphs[0].format.chKind) << "a plain paragraph";
    }
}

TEST(RecipeFileExporters, NothingWithoutRecipeOrAfterAFailedOutput)
{
    ParagraphDevice d;
    EXPECT_TRUE(Written<CTextRecipeExporter>(d, nullptr, 1).empty());
    CRecipeData recipe;
    // From here the recipe is not null, and the device is marked before each exporter is built on
    // it. The first call left no paragraphs behind, which the two emptiness checks below rely on.
    d.aborted = 1;
    EXPECT_TRUE(Written<CMealMasterExporter>(d, &recipe, 1).empty());
    EXPECT_TRUE(Written<CMasterCookExporter>(d, &recipe, 1).empty());
}

}  // namespace
