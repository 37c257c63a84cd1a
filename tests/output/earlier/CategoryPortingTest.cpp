// Categories, references and photos of recipes read from the earlier
// products' cookbooks, filed into a copy of the default cookbook.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CategoryListItem.h"
#include "CustObArray.h"
#include "ListItem.h"
#include "Database.h"
#include "MediaCopy.h"
#include "OdbcTestEnv.h"
#include "PortingFixture.h"
#include "resource.h"

namespace fs = std::filesystem;

namespace {

using Paths = std::vector<std::vector<std::string>>;

struct SourceCase {
    const char* folder;
    const char* file;
    UINT kind;
    UINT type;
    const char* root;
    const char* photos;  // the folder the photos are read from, under the source's
};

const SourceCase kLarderon = {"larderon", "LR4001.DBF", kSourceKindFoxPro, kSourceLarderonImport,
                              "Larderon Import", ""};
const SourceCase kTreeSources[] = {
    {"marjolane", "LR4001.DBF", kSourceKindFoxPro, kSourceMarjolaneImport, "Marjolane Import", "BITMAPS"},
    {"marjolane", "LR4001.DBF", kSourceKindFoxPro, kSourceMarjolaneMaster, "Marjolane Master", "BITMAPS"},
    {"provendra", "FAVORITE.MDB", kSourceKindProvendra, kSourceProvendraImport, "Provendra Import", ""},
};

class CategoryPortingTest : public PortingTest {
protected:
    std::unique_ptr<CArbiter> Open(const SourceCase& source)
    {
        m_sourceFolder = CopySource(source.folder);
        return Attach(source.kind, source.type, m_sourceFolder + "/" + source.file);
    }

    Paths Flat(CArbiter& engine, const char* recipe)
    {
        CCustObList categories;
        EXPECT_TRUE(engine.ImportCategories(recipe, categories)) << recipe;
        return CategoryPaths(categories);
    }

    Paths Tree(CArbiter& engine, const char* recipe)
    {
        CCustObList categories;
        EXPECT_TRUE(engine.ImportHierarchicalCategories(recipe, categories)) << recipe;
        return CategoryPaths(categories);
    }

    int CountNamed(const char* name) { return Count("HICAT", std::string("NAME='") + name + "'"); }

    std::string m_sourceFolder;
};

TEST_F(CategoryPortingTest, FlatCategoriesHangBelowTheTopLevelOfTheirParentNumber)
{
    auto engine = Open(kLarderon);
    ASSERT_TRUE(engine);
    const int before = Count("HICAT");
    // No links: nothing is made, not even the root.
    EXPECT_EQ(Paths{}, Flat(*engine, "000005"));
    EXPECT_EQ(before, Count("HICAT"));
    EXPECT_EQ(0, CountNamed("Larderon Import"));

    // Parent 0 below the root, 12 below Basic Ingredients, 13 below LR3.x
    // Import; the category linked twice is listed once, the one whose parent
    // text is empty not at all.
    const Paths walnut = {{"Larderon Import", "Loaves"},
                          {"Larderon Import", "Basic Ingredients", "Nut Breads"},
                          {"Larderon Import", "LR3.x Import", "Rye"}};
    EXPECT_EQ(walnut, Flat(*engine, "000001"));
    // Parent 40 is taken as 11.
    EXPECT_EQ((Paths{{"Larderon Import", "LR3.x Import", "Soups"}}), Flat(*engine, "000003"));

    // Later recipes with the same categories make none.
    const int after = Count("HICAT");
    EXPECT_EQ((Paths{{"Larderon Import", "LR3.x Import", "Rye"}}), Flat(*engine, "000002"));
    EXPECT_EQ(walnut, Flat(*engine, "000001"));
    EXPECT_EQ(after, Count("HICAT"));
    EXPECT_EQ(1, CountNamed("Larderon Import"));
    EXPECT_EQ(1, CountNamed("LR3.x Import"));

    // A new engine on the same cookbook finds them again by name and parent.
    auto again = Open(kLarderon);
    ASSERT_TRUE(again);
    EXPECT_EQ(walnut, Flat(*again, "000001"));
    EXPECT_EQ(after, Count("HICAT"));
}

TEST_F(CategoryPortingTest, FlatCategoryOfParentZeroTakesATopLevelCategoryOfTheSameName)
{
    CategoryListItem own;
    own.m_strName = "LOAVES";
    own.m_cKind = 'R';
    ASSERT_TRUE(m_db->InsertCategory(own));
    auto engine = Open(kLarderon);
    ASSERT_TRUE(engine);
    const Paths paths = Flat(*engine, "000001");
    ASSERT_EQ(3u, paths.size());
    EXPECT_EQ(std::vector<std::string>{"LOAVES"}, paths[0]);
    EXPECT_EQ(1, Count("HICAT", "NAME='Loaves'"));  // compared without regard to case: no second one
}

TEST_F(CategoryPortingTest, CategoryChainsComeOverBelowTheSourceTypesRoot)
{
    for (const SourceCase& source : kTreeSources) {
        SCOPED_TRACE(source.root);
        FreshTarget();
        auto engine = Open(source);
        ASSERT_TRUE(engine);
        const std::string root = source.root;
        const int before = Count("HICAT");
        EXPECT_EQ(Paths{}, Tree(*engine, "000005"));
        EXPECT_EQ(before, Count("HICAT"));
        EXPECT_EQ(0, CountNamed(source.root));

        // The link to a category whose parent is 999999 gives nothing; the
        // others come over with their whole chain.
        const Paths walnut = {{root, "Courses", "Breads", "Rye Breads"}, {root, "Cuisines", "Nordic"}};
        EXPECT_EQ(walnut, Tree(*engine, "000001"));
        const int after = Count("HICAT");
        EXPECT_EQ((Paths{{root, "Courses", "Breads", "Rye Breads"}}), Tree(*engine, "000002"));
        // A link to a category the source does not have is passed over.
        EXPECT_EQ((Paths{{root, "Courses", "Soups"}}), Tree(*engine, "000004"));
        EXPECT_EQ(after + 1, Count("HICAT"));  // Soups alone is new
        EXPECT_EQ(1, CountNamed("Courses"));
        EXPECT_EQ(0, Count("HICAT", "PARENTID='999999' AND NAME<>'Detached'"));
    }
}

// A chain whose top has a parent the source's tree lacks (it hangs below a
// detached category) is filed below the import's root; a loop in the source's
// tree ends where it comes back.
TEST_F(CategoryPortingTest, ChainsOfABrokenSourceTreeEndBelowTheRoot)
{
    const SourceCase& source = kTreeSources[0];
    m_sourceFolder = CopySource(source.folder);
    const std::string file = m_sourceFolder + "/" + source.file;
    {
        CDatabase db;
        db.Open(nullptr, FALSE, FALSE, SqliteConnectTextFor(kTestOdbcFoxProDriver, file).c_str());
        // Plain Broth: linked to the category below the detached one.
        db.ExecuteSQL("INSERT INTO LR4004 VALUES ('000011', '000008', 'R', '000005')");
        // Courses (1) below Rye Breads (3), which is below Breads, below Courses.
        db.ExecuteSQL("UPDATE LR4017 SET PARENT_ID='000003' WHERE HCAT_ID='000001'");
        db.Close();
    }
    auto engine = Attach(source.kind, source.type, file);
    ASSERT_TRUE(engine);
    const std::string root = source.root;
    EXPECT_EQ((Paths{{root, "Old Favourites"}}), Tree(*engine, "000005"));
    EXPECT_EQ((Paths{{root, "Courses", "Breads", "Rye Breads"}}), Tree(*engine, "000002"));
}

TEST_F(CategoryPortingTest, ReferencesOfKeptKindsAreStoredAnewAndTheirPhotosCopied)
{
    for (const SourceCase& source : kTreeSources) {
        SCOPED_TRACE(source.root);
        FreshTarget();
        auto engine = Open(source);
        ASSERT_TRUE(engine);
        const int before = Count("REFERENC");
        // Two references of kind U in a row both go; the photo the source
        // lacks is passed over.
        CRefList references;
        ASSERT_TRUE(engine->ImportReferences("000008", references));
        ASSERT_EQ(3, references.GetSize());
        const char* expected[][3] = {
            {"P", "Tart photo", "TART.BMP"}, {"T", "Pastry tip", "Chill the pastry."}, {"P", "Lost photo", "GONE.BMP"}};
        for (int i = 0; i < 3; ++i) {
            const RefListItem* r = references.GetItem(i);
            EXPECT_EQ(expected[i][0][0], r->m_cKind);
            EXPECT_STREQ(expected[i][1], r->m_strName.c_str());
            EXPECT_STREQ(expected[i][2], r->m_strContent.c_str());
            // The id is the open cookbook's new reference.
            const std::string id = r->m_id.GetText();
            EXPECT_EQ(expected[i][2], Query("SELECT CONTENT FROM REFERENC WHERE REFID='" + id + "'"));
            EXPECT_EQ(std::string(1, expected[i][0][0]), Query("SELECT REFTYPE FROM REFERENC WHERE REFID='" + id + "'"));
        }
        EXPECT_EQ(before + 3, Count("REFERENC"));
        const std::string photo = (fs::path(m_sourceFolder) / source.photos / "TART.BMP").string();
        EXPECT_EQ(ReadFileBytes(photo), ReadFileBytes(m_targetFolder + "/TART.BMP"));
        EXPECT_FALSE(FileExists(m_targetFolder + "/GONE.BMP"));
        EXPECT_TRUE(m_boxes.empty());

        // Serving and video references are kept too.
        CRefList soup;
        ASSERT_TRUE(engine->ImportReferences("000003", soup));
        ASSERT_EQ(2, soup.GetSize());
        EXPECT_EQ('S', soup.GetItem(0)->m_cKind);
        EXPECT_EQ('V', soup.GetItem(1)->m_cKind);
        CRefList none;
        EXPECT_TRUE(engine->ImportReferences("000005", none));
        EXPECT_EQ(0, none.GetSize());
    }
}

// A photo of the same name that the cookbook has already is never replaced:
// the same file is left as it is, another one comes in under a free name.
TEST_F(CategoryPortingTest, APhotoNeverReplacesOneOfTheCookbooksOwn)
{
    auto engine = Open(kTreeSources[0]);
    ASSERT_TRUE(engine);
    const std::string tart = ReadFileBytes(m_sourceFolder + "/BITMAPS/TART.BMP");
    WriteFileBytes(m_targetFolder + "/TART.BMP", "the cookbook's own tart");
    WriteFileBytes(m_targetFolder + "/TART_2.BMP", "and another one");
    CRefList first;
    ASSERT_TRUE(engine->ImportReferences("000008", first));
    EXPECT_EQ("the cookbook's own tart", ReadFileBytes(m_targetFolder + "/TART.BMP"));
    EXPECT_EQ("and another one", ReadFileBytes(m_targetFolder + "/TART_2.BMP"));
    EXPECT_EQ(tart, ReadFileBytes(m_targetFolder + "/TART_3.BMP"));
    EXPECT_STREQ("TART_3.BMP", first.GetItem(0)->m_strContent.c_str());
    EXPECT_EQ("TART_3.BMP",
              Query(std::string("SELECT CONTENT FROM REFERENC WHERE REFID='") + first.GetItem(0)->m_id.GetText() + "'"));
    // The same recipe again finds its photo there and makes no fourth file.
    CRefList second;
    ASSERT_TRUE(engine->ImportReferences("000008", second));
    EXPECT_STREQ("TART_3.BMP", second.GetItem(0)->m_strContent.c_str());
    EXPECT_EQ("TART_3.BMP",
              Query(std::string("SELECT CONTENT FROM REFERENC WHERE REFID='") + second.GetItem(0)->m_id.GetText() + "'"));
    EXPECT_FALSE(FileExists(m_targetFolder + "/TART_4.BMP"));
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(CategoryPortingTest, APhotoThatCannotBeWrittenShowsTheCopyErrorAndFailsTheRecipe)
{
    auto engine = Open(kTreeSources[0]);
    ASSERT_TRUE(engine);
    // A folder under the photo's name: the copy cannot write it.
    fs::create_directories(m_targetFolder + "/TART.BMP");
    CRefList references;
    EXPECT_FALSE(engine->ImportReferences("000008", references));
    ASSERT_EQ(1u, m_boxes.size());
    EXPECT_EQ(0u, m_boxes[0].find(LoadStringById(IDS_COPY_UNWRITABLE).c_str())) << m_boxes[0];
    EXPECT_NE(std::string::npos, m_boxes[0].find("TART.BMP"));
    EXPECT_TRUE(fs::is_directory(m_targetFolder + "/TART.BMP"));
}

// A photo's stored name is a file name only: whatever folders, drives or ".."
// it carries, the copy reads from the source's photo folder and writes into
// the open cookbook's folder.
TEST_F(CategoryPortingTest, HostilePhotoNamesNeverLeaveTheTwoFolders)
{
    const SourceCase& provendra = kTreeSources[2];
    auto engine = Open(provendra);
    ASSERT_TRUE(engine);
    const fs::path inside = m_sourceFolder;
    WriteFileBytes((inside / "a.bmp").string(), "inside a");
    WriteFileBytes((inside / "x.bmp").string(), "inside x");
    WriteFileBytes((inside.parent_path() / "x.bmp").string(), "outside x");
    WriteFileBytes(m_dir.File("a.bmp"), "outside a");
    fs::create_directories(inside / "sub");
    WriteFileBytes((inside / "sub" / "a.bmp").string(), "sub a");

    struct Case {
        const char* stored;
        const char* copied;  // the file that lands in the cookbook's folder, or none
    };
    const Case cases[] = {
        {"..\\x.bmp", "x.bmp"},
        {"../x.bmp", "x.bmp"},
        {"C:\\WINDOWS\\a.bmp", "a.bmp"},
        {"C:a.bmp", "a.bmp"},
        {"sub/../../a.bmp", "a.bmp"},
        {"sub\\a.bmp", "a.bmp"},
        {"\\\\server\\share\\a.bmp", "a.bmp"},
        {"/tmp/x.bmp", "x.bmp"},
        {"/etc/passwd", nullptr},
        {"..", nullptr},
        {"..\\", nullptr},
        {"", nullptr},
    };
    const auto isCookbook = [](const std::string& name) { return name.rfind("target/cook.prv", 0) == 0; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        for (const char* name : {"a.bmp", "x.bmp", "passwd"})
            fs::remove(m_targetFolder + "/" + name);
        auto before = Files();
        CRefList references;
        references.Add(new RefListItem("photo", c.stored, 0, 'P'));
        EXPECT_TRUE(engine->CopyPhotos(references));
        auto after = Files();
        for (auto it = after.begin(); it != after.end();) {
            const std::string& name = it->first;
            if (isCookbook(name)) {
                it = after.erase(it);
                continue;
            }
            auto was = before.find(name);
            if (was == before.end()) {
                ASSERT_TRUE(c.copied) << "wrote " << name;
                EXPECT_EQ(std::string("target/") + c.copied, name);
                EXPECT_EQ(ReadFileBytes((inside / c.copied).string()), it->second);
            } else {
                EXPECT_EQ(was->second, it->second) << "changed " << name;
            }
            ++it;
        }
        if (c.copied) {
            EXPECT_TRUE(FileExists(m_targetFolder + "/" + c.copied));
        }
    }
    EXPECT_TRUE(m_boxes.empty());
}

// The same through the sources themselves: a recipe whose photo references
// climb out of the photo folder in every way a name can.
TEST_F(CategoryPortingTest, HostilePhotoNamesOfASourceAreStoredAndCopiedAsFileNames)
{
    for (const SourceCase& source : {kTreeSources[0], kTreeSources[2]}) {
        SCOPED_TRACE(source.root);
        FreshTarget();
        m_sourceFolder = CopySource(std::string("damaged/hostile/") + source.folder);
        // What lies outside the photo folder, where the names point.
        WriteFileBytes(fs::path(m_sourceFolder).parent_path().string() + "/OUTSIDE.BMP", "outside");
        auto engine = Attach(source.kind, source.type, m_sourceFolder + "/" + source.file);
        ASSERT_TRUE(engine);
        const auto before = Files();
        CRefList references;
        ASSERT_TRUE(engine->ImportReferences("000008", references));
        ASSERT_EQ(10, references.GetSize());
        for (int i = 0; i < references.GetSize(); ++i) {
            const CString& content = references.GetItem(i)->m_strContent;
            EXPECT_TRUE(content == "OUTSIDE.BMP" || content == "TART.BMP") << content.c_str();
            EXPECT_EQ(content.c_str(), Query(std::string("SELECT CONTENT FROM REFERENC WHERE REFID='") +
                                             references.GetItem(i)->m_id.GetText() + "'"));
        }
        // Only the photo the photo folder holds came in; nothing else changed.
        auto after = Files();
        std::vector<std::string> added;
        for (const auto& [name, bytes] : after) {
            if (name.rfind("target/cook.prv", 0) == 0)
                continue;
            auto was = before.find(name);
            if (was == before.end())
                added.push_back(name);
            else
                EXPECT_EQ(was->second, bytes) << name;
        }
        EXPECT_EQ(std::vector<std::string>{"target/TART.BMP"}, added);
        const std::string photos = (fs::path(m_sourceFolder) / source.photos).string();
        EXPECT_EQ(ReadFileBytes(photos + "/TART.BMP"), ReadFileBytes(m_targetFolder + "/TART.BMP"));
        EXPECT_TRUE(m_boxes.empty());
    }
}

TEST_F(CategoryPortingTest, RecipeItemsLeaveAnItemArray)
{
    CArbiter engine;
    CCustObArray items;
    items.Add(new CListItem("a", 1, 'R'));
    items.Add(new CListItem("b", 2, 'M'));
    items.Add(new CListItem("c", 3, 'R'));
    items.Add(new CListItem("d", 4, 'I'));
    EXPECT_TRUE(engine.RemoveRecipeItems(items));
    ASSERT_EQ(2, items.GetSize());
    EXPECT_EQ('M', items.GetItem(0)->m_cKind);
    EXPECT_EQ('I', items.GetItem(1)->m_cKind);
}

}  // namespace
