// The filing dialogs' rules without a window: which names may be added,
// when a pending reference edit is asked about, how a photo's path is shown,
// and what a chosen photo is stored as (and copied to).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FilingRules.h"
#include "MediaCopy.h"
#include "TestSupport.h"

namespace {

// The result is in lower case. From three separators on, only the part up to the first one, the
// last folder and the file name remain, with "..." between. C:\DATA\PHOTOS\SOUPS\ONION.BMP has
// four, so DATA\PHOTOS drops out and c:\...\soups\onion.bmp is left.
TEST(FilingRulesTest, ShortenPathKeepsTheFirstFolderTheLastFolderAndTheFile)
{
    struct Row {
        const char* path;
        const char* shown;
    };
    // In the network path the first separator is the very first character, so only one backslash
    // stands before the dots and the server name is dropped.
    const Row rows[] = {
        {"C:\\DATA\\PHOTOS\\SOUPS\\ONION.BMP", "c:\\...\\soups\\onion.bmp"},
        {"C:\\DATA\\A.BMP", "c:\\data\\a.bmp"},          // two separators: whole
        {"C:\\DATA\\PHOTOS\\A.BMP", "c:\\...\\photos\\a.bmp"},
        {"ONION", "onion"},                              // a bare title
        {"", ""},
        {"\\\\SERVER\\SHARE\\X\\Y.CMP", "\\...\\x\\y.cmp"},
    };
    for (const Row& row : rows) {
        // Adds the row's path to a failure message, since the rows share one EXPECT_EQ.
        SCOPED_TRACE(row.path);
        EXPECT_EQ(row.shown, std::string(ShortenPath(row.path).c_str()));
    }
}

TEST(FilingRulesTest, NamesAreRefusedWhenTheListHoldsThemInAnyCase)
{
    // Shaped like the dialog's list: the heading first, then its children indented by four spaces.
    // A typed name has no indent, so the comparison has to leave the indent out: "PIES" matches "
    // Pies".
    const std::vector<CString> level = {"Sweets", "    Pies", "    Tarts"};
    struct Row {
        const char* name;
        bool levelHasItems;
        AddAnswer answer;
    };
    // The answers have an order: an empty name, then a duplicate, then a level that holds items,
    // and only then the question. "pies" on a level with items therefore gives Exists, while
    // "Cakes" there gives LevelHasItems.
    const Row categoryRows[] = {
        {"", false, AddAnswer::Nothing},
        {"PIES", false, AddAnswer::Exists},
        {"pies", true, AddAnswer::Exists},  // the duplicate is told first
        {"Sweets", false, AddAnswer::Ask},  // the heading is the level itself, no child
        {"Cakes", true, AddAnswer::LevelHasItems},
        {"Cakes", false, AddAnswer::Ask},
    };
    for (const Row& row : categoryRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.answer, DecideCategoryAdd(level, row.name, row.levelHasItems));
    }
    // Chapters form a flat list without heading or indent. "Desserts 2" is allowed because whole
    // names are compared, not beginnings.
    const std::vector<CString> chapters = {"Breads", "Desserts"};
    EXPECT_EQ(AddAnswer::Nothing, DecideChapterAdd(chapters, ""));
    EXPECT_EQ(AddAnswer::Exists, DecideChapterAdd(chapters, "dESSERTS"));
    EXPECT_EQ(AddAnswer::Ask, DecideChapterAdd(chapters, "Desserts 2"));
}

// An unmodified edit is not asked about, whatever the fields hold. A modified one is, unless it is
// a new reference with both name and content empty; "Slow" as content alone is enough to ask.
TEST(FilingRulesTest, APendingReferenceEditIsAskedAboutUnlessNothingWasTyped)
{
    struct Row {
        bool modified, adding;
        const char* name;
        const char* content;
        bool asks;
    };
    const Row rows[] = {
        {false, false, "Braising", "Slow", false},
        {true, false, "", "", true},  // an edit emptied still asks
        {true, true, "", "", false},  // a new one with nothing typed
        {true, true, "Braising", "", true},
        {true, true, "", "Slow", true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.asks, AsksToSaveReference(row.modified, row.adding, row.name, row.content))
            << row.modified << row.adding << row.name << "/" << row.content;
}

// Gives each test its own data folder with a subfolder, and a second folder beside it for photos
// chosen from elsewhere.
class PhotoStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The paths end in a slash because the tests append file names to them directly.
        m_data = m_dir.Path() + "/DATA/";
        m_elsewhere = m_dir.Path() + "/PICS/";
        std::filesystem::create_directories(m_data + "SUB");
        std::filesystem::create_directories(m_elsewhere);
    }
    TempDir m_dir;
    std::string m_data;
    std::string m_elsewhere;
};

// The photo is already where the program looks for it, so the title alone is stored and no copy is
// made.
TEST_F(PhotoStoreTest, AFileDirectlyInTheDataFolderIsStoredByItsTitle)
{
    WriteFileBytes(m_data + "ONION.CMP", "onion");
    PhotoStore result = StorePhotoFile((m_data + "ONION.CMP").c_str(), m_data.c_str());
    EXPECT_TRUE(result.ok);
    EXPECT_EQ("ONION", std::string(result.stored.c_str()));
    EXPECT_FALSE(result.copied);
}

// A bare title would mean the file directly in the data folder. Since that name is held there by a
// file with other bytes, the photo stays in SUB and its full path is stored.
TEST_F(PhotoStoreTest, AFileInASubfolderOfTheDataFolderKeepsItsFolder)
{
    const std::string path = m_data + "SUB/LEEK.BMP";
    WriteFileBytes(path, "leek");
    // A copy of the same name directly in the data folder is another photo.
    WriteFileBytes(m_data + "LEEK.BMP", "other leek");
    PhotoStore result = StorePhotoFile(path.c_str(), m_data.c_str());
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.nameTaken);
    EXPECT_EQ(path, std::string(result.stored.c_str()));
    EXPECT_EQ("other leek", ReadFileBytes(m_data + "LEEK.BMP")) << "never written over";
}

// Whether a name is free depends on the bytes as well: a second choice of this photo finds an
// identical file and shares its title, whereas a different file would count as the name being
// taken.
TEST_F(PhotoStoreTest, AFileElsewhereIsCopiedIntoTheDataFolder)
{
    const std::string path = m_elsewhere + "Fig Tart.cmp";
    WriteFileBytes(path, "fig tart picture");
    PhotoStore result = StorePhotoFile(path.c_str(), m_data.c_str());
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.copied);
    EXPECT_EQ("Fig Tart", std::string(result.stored.c_str()));
    EXPECT_EQ("fig tart picture", ReadFileBytes(m_data + "Fig Tart.cmp"));
    EXPECT_TRUE(FileExists(path)) << "the chosen file stays where it was";

    // Chosen again: the same bytes are there already, nothing is copied.
    PhotoStore again = StorePhotoFile(path.c_str(), m_data.c_str());
    EXPECT_EQ("Fig Tart", std::string(again.stored.c_str()));
    EXPECT_FALSE(again.copied);
}

// A failed copy is not a failed choice: ok stays true, the full path is stored in place of the
// title, and copyResult holds the reason.
TEST_F(PhotoStoreTest, AFailedCopyKeepsThePhotoWhereItIs)
{
    const std::string path = m_elsewhere + "PEAR.BMP";
    WriteFileBytes(path, "pear");
    // This folder is not created, so the copy has nowhere to go.
    const std::string missing = m_dir.Path() + "/NO SUCH FOLDER/";
    PhotoStore result = StorePhotoFile(path.c_str(), missing.c_str());
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(kDestinationFolderMissing, result.copyResult);
    EXPECT_EQ(path, std::string(result.stored.c_str()));
}

// Here the photo itself is missing, so ok is false and nothing is stored. StorePhotoFile only
// returns the result; the user is told by ReportPhotoStore.
TEST_F(PhotoStoreTest, AMissingFileIsNotStored)
{
    PhotoStore result = StorePhotoFile((m_elsewhere + "GONE.BMP").c_str(), m_data.c_str());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.stored.IsEmpty());

    // The answer has to be scripted before ReportPhotoStore runs, because a message box waits for
    // one.
    MessageBoxScript boxes;
    boxes.Answer(1);
    ReportPhotoStore(result, "C:\\PICS\\GONE.BMP", m_data.c_str());
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("File not found:  C:\\PICS\\GONE.BMP", boxes.Boxes()[0].text);
    EXPECT_EQ("Culinex", boxes.Boxes()[0].caption);
}

// The user hears of a missing file or a taken name, but not of a plain copy. For FIG.BMP the bytes
// "photo" and "other fig" differ, so the call succeeds, shows one box and hands back the full
// path.
TEST_F(PhotoStoreTest, CheckMediaFileTellsWhatWentOtherwiseThanAsked)
{
    struct Row {
        const char* comment;
        const char* file;     // written outside the data folder ("" none)
        const char* inData;   // another file of that name in the data folder ("" none)
        bool ok;
        bool told;
        bool storedByTitle;
    };
    const Row rows[] = {
        {"copied in", "PLUM.BMP", "", true, false, true},
        {"missing", "", "", false, true, false},
        {"the name taken by another photo", "FIG.BMP", "other fig", true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.comment);
        // The row without a file still needs a path, so it gets a name that is not written to
        // disk.
        const std::string path = m_elsewhere + (*row.file ? row.file : "NONE.BMP");
        if (*row.file)
            WriteFileBytes(path, "photo");
        // Uses the same file name as the chosen photo, so that the two collide in the data folder.
        if (*row.inData)
            WriteFileBytes(m_data + row.file, row.inData);
        MessageBoxScript boxes;
        if (row.told)
            boxes.Answer(1);
        // Starts with text in it, so that the missing file row proves the call empties it.
        CString stored = "left over";
        EXPECT_EQ(row.ok, CheckMediaFile(path.c_str(), m_data.c_str(), stored));
        EXPECT_EQ(row.told ? 1u : 0u, boxes.Boxes().size());
        if (row.storedByTitle)
            EXPECT_EQ(PhotoFileTitle(path.c_str()), stored);
        else if (row.ok)
            EXPECT_EQ(path, std::string(stored.c_str()));
        else
            EXPECT_TRUE(stored.IsEmpty());
    }
}

// Both kinds of slash end a folder, and only the last dot starts the extension: x/a.b.cmp becomes
// a.b. A name without a dot stays whole.
TEST(FilingRulesTest, PhotoFileTitleDropsFoldersAndExtension)
{
    EXPECT_EQ("ONION", std::string(PhotoFileTitle("C:\\DATA\\ONION.BMP").c_str()));
    EXPECT_EQ("a.b", std::string(PhotoFileTitle("x/a.b.cmp").c_str()));
    EXPECT_EQ("noext", std::string(PhotoFileTitle("noext").c_str()));
}

}  // namespace
