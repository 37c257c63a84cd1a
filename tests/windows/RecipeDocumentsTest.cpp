// The documents on the default cookbook in the application: the view's parts
// of a recipe with its photo reference, whose file the cookbook's folder
// holds as the picture loader looks for it; a meal plan read each time; and
// nothing written to or read from a document's archive.

#include <gtest/gtest.h>

#include <string>

#include "AppFixture.h"
#include "Archive.h"
#include "ChildProcess.h"
#include "CookbookPaths.h"
#include "File.h"
#include "ListItem.h"
#include "ProgramPaths.h"
#include "RecipeDocuments.h"

namespace {

class RecipeDocumentsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        StartNormally();
        // The photos beside the cookbook, as the build ships them.
        std::string shipped = VXC_COOKBOOK_FAVORITE;
        shipped = WindowsPath(shipped.substr(0, shipped.find_last_of('/')));
        for (const char* photo : {"lemntart.cmp", "ratatoui.bmp"})
            ASSERT_TRUE(::CopyFileA((shipped + "\\" + photo).c_str(), ProgramFile(std::string("FAVORITE\\") + photo).c_str(),
                                    FALSE))
                << photo;
    }
    // The file the picture loader opens for the recipe's first photo.
    static std::string PhotoFile(const CRecipeData& recipe, const char* extension)
    {
        const CRefList& refs = recipe.GetReferences();
        for (int i = 0; i < refs.GetSize(); ++i) {
            const RefListItem* ref = refs.GetItem(i);
            if (ref && ref->m_cKind == 'P') {
                CString path;
                ResolveMediaPath(path, ref->m_strContent, extension);
                return path.c_str();
            }
        }
        return "";
    }
};

TEST_F(RecipeDocumentsTest, TheViewsPartsOfARecipeAndItsPhotoFiles)
{
    CRecipeData* tart = CRcpDoc::LoadRecipe(CRecordId("000039"), 0x19);
    ASSERT_NE(nullptr, tart);
    EXPECT_EQ(&g_CurrentRecipe, tart);
    EXPECT_EQ(CString("Lemon Tart"), tart->m_strTitle);
    EXPECT_EQ(0x19, tart->m_byLoadedParts);
    EXPECT_GT(tart->GetIngredients().GetCount(), 0);
    std::string cmp = PhotoFile(*tart, ".cmp");
    EXPECT_TRUE(FileExists(cmp)) << cmp;

    // The other way of the loader: a bitmap, and no compressed photo beside it.
    CRecipeData* ratatouille = CRcpDoc::LoadRecipe(CRecordId("000029"), 0x19);
    ASSERT_NE(nullptr, ratatouille);
    EXPECT_EQ(CString("Ratatouille"), ratatouille->m_strTitle);
    EXPECT_FALSE(FileExists(PhotoFile(*ratatouille, ".cmp")));
    std::string bmp = PhotoFile(*ratatouille, ".bmp");
    EXPECT_TRUE(FileExists(bmp)) << bmp;

    EXPECT_EQ(nullptr, CRcpDoc::LoadRecipe(CRecordId("000999"), 0x19)) << "no such recipe";
    EXPECT_NE(nullptr, CRcpDoc::LoadRecipe(CRecordId("000039"), 0x19));
}

TEST_F(RecipeDocumentsTest, MealPlansAndTheArchives)
{
    CMenuDoc plans;
    CMenuData* plan = plans.LoadMealPlan(CRecordId("000002"));
    ASSERT_NE(nullptr, plan);
    EXPECT_EQ(&plans.GetMealPlan(), plan);
    EXPECT_EQ(CString("Lazy Sunday Brunch"), plan->m_strName);
    EXPECT_GT(plan->GetItems().GetCount(), 0);
    EXPECT_EQ(nullptr, plans.LoadMealPlan(CRecordId("000999")));
    EXPECT_TRUE(plans.GetMealPlan().m_strName.IsEmpty()) << "emptied before the read";

    CRcpDoc recipe;
    for (CDocument* doc : {static_cast<CDocument*>(&recipe), static_cast<CDocument*>(&plans)}) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            doc->Serialize(ar);
        }
        EXPECT_EQ(0u, file.GetLength());
        CArchive in(&file, CArchive::load);
        doc->Serialize(in);
    }
}

}  // namespace
