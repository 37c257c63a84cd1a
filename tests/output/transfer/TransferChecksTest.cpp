// The export file's checks, the drive's free space in 64 bits and the file
// dialogs' filters.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "TransferChecks.h"
#include "WinSeam.h"

namespace {

// The name splits at its first dot: at most eight characters may stand before it and at most three
// after it, later dots included. "a.b.c" leaves "b.c", three characters, and passes; "ab.c.def"
// leaves "c.def", five, and fails.
TEST(TransferChecks, ShortNames)
{
    struct Case {
        const char* name;
        bool valid;
    } cases[] = {
        {"recipes.mjt", true},
        {"recipes.text", false},     // four letters after the dot
        {"ninechars.txt", false},    // nine before the dot
        {"eightchr.txt", true},      // exactly 8.3
        {"noextens", true},          // no dot: eight at most
        {"noextensi", false},
        {"a.b.c", true},             // the part from the first dot counts
        {"ab.c.def", false},
        {"", true},
    };
    // An empty name passes this check, so CheckExportFile has to report an empty path by itself,
    // as kExportFileEmpty.
    for (const Case& c : cases)
        EXPECT_EQ(c.valid, IsValidShortName(c.name)) << c.name;
}

TEST(TransferChecks, FilterPairsLoseTheirBlanks)
{
    // Blanks go only where they touch a bar or a semicolon; those inside the description, as after
    // its comma, stay. The All Files pair is appended and the double bar ends the list.
    EXPECT_EQ("MealMaster (*.mm, *.txt)|*.mm;*.txt|All Files (*.*)|*.*||",
              FileDialogFilter("MealMaster (*.mm, *.txt) | *.mm ; *.txt |"));
    EXPECT_EQ("All Files (*.*)|*.*||", FileDialogFilter(""));
}

class ExportFileTest : public ::testing::Test {
protected:
    TempDir m_dir;
};

TEST_F(ExportFileTest, NamesAndFiles)
{
    const std::string existing = m_dir.File("old.txt");
    // The contents are there to be compared at the end: the check has to find out whether the file
    // is writable without emptying it.
    WriteFileBytes(existing, "kept");
    struct Case {
        std::string path;
        ExportFileCheck expected;
        const char* why;
    } cases[] = {
        {"", kExportFileEmpty, "no name"},
        {m_dir.File("recipes.text"), kExportFileBadName, "a four-letter extension"},
        {m_dir.File("ninechars.txt"), kExportFileBadName, "a nine-character base"},
        {m_dir.File("nofolder/recipes.txt"), kExportFileNoCreate, "a good name in a missing folder"},
        {m_dir.Path(), kExportFileNoCreate, "a folder"},
        {existing, kExportFileExists, "an existing writable file"},
        {m_dir.File("recipes.mm"), kExportFileOk, "a new file"},
    };
    // CheckExportFile tries a new name by really creating the file, which is how a good name in a
    // missing folder comes out as kExportFileNoCreate and not as kExportFileBadName.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CheckExportFile(c.path.c_str())) << c.why;
    EXPECT_FALSE(FileExists(m_dir.File("recipes.mm"))) << "the test file is deleted again";
    EXPECT_EQ("kept", ReadFileBytes(existing)) << "an existing file is not touched";
}

TEST_F(ExportFileTest, ReadOnlyRefusedAndOverwriteAsked)
{
    const std::string locked = m_dir.File("locked.txt");
    WriteFileBytes(locked, "old");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                             std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    const std::string open = m_dir.File("open.txt");
    WriteFileBytes(open, "old");
    std::vector<std::string> boxes;
    // The handler captures this by reference, so changing it between two calls changes the button
    // that the next box gets.
    int answer = IDNO;
    MessageBoxHandler previous = SetMessageBoxHandler([&](HWND, const char* text, const char*, UINT) {
        boxes.push_back(text);
        return answer;
    });
    // The recorded texts show that a read-only file gets its own message and no overwrite
    // question, so no answer could let it through.
    EXPECT_FALSE(ValidateExportFile(nullptr, locked.c_str()));
    EXPECT_FALSE(ValidateExportFile(nullptr, open.c_str())) << "No keeps the file";
    answer = IDYES;
    EXPECT_TRUE(ValidateExportFile(nullptr, open.c_str()));
    // The handler refers to the local boxes and answer, so the previous one must be back before
    // they go out of scope.
    SetMessageBoxHandler(std::move(previous));
    // Windows does not delete a read-only file, so write access returns before m_dir is destroyed.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ((std::vector<std::string>{"Export file is read-only.", "Export file exists. Overwrite contents?",
                                        "Export file exists. Overwrite contents?"}),
              boxes);
    // Yes only permits the overwrite; ValidateExportFile itself leaves the old contents in place.
    EXPECT_EQ("old", ReadFileBytes(open));
}

// Replaces the message box and the free space query for each test. A test sets m_free and m_valid
// before the call and then reads m_root, m_boxes and m_caption, so the results do not depend on
// the real drives.
class SpaceCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousBox = SetMessageBoxHandler([this](HWND, const char* text, const char* caption, UINT) {
            m_boxes.push_back(text);
            m_caption = caption;
            return IDOK;
        });
        m_previousQuery = SetFreeSpaceQuery([this](const std::string& root, uint64_t& bytes) {
            m_root = root;
            bytes = m_free;
            return m_valid;
        });
    }
    void TearDown() override
    {
        // Both replacements capture this fixture, so they must be gone before it is destroyed.
        SetFreeSpaceQuery(std::move(m_previousQuery));
        SetMessageBoxHandler(std::move(m_previousBox));
    }
    uint64_t m_free = 0;
    bool m_valid = true;
    std::string m_root, m_caption;
    std::vector<std::string> m_boxes;
    MessageBoxHandler m_previousBox;
    FreeSpaceQuery m_previousQuery;
};

TEST_F(SpaceCheckTest, EightKilobytesPerRecipeCountedIn64Bits)
{
    // Five recipes need 5 * 8192 = 40960 bytes. Cut to 32 bits, five terabytes would become 0 and
    // the 4 GB row 100, and both would be refused; counted in 64 bits they pass.
    struct Case {
        uint64_t free;
        int recipes;
        int expected;
        const char* why;
    } cases[] = {
        {5 * 8192, 5, 1, "exactly enough"},
        {5 * 8192 - 1, 5, 0, "one byte less"},
        {uint64_t(5) << 40, 5, 1, "five terabytes: no wrap to a small figure"},
        {(uint64_t(1) << 32) + 100, 5, 1, "just past 4 GB: 32 bits would see 100 bytes"},
        {0, 0, 1, "nothing to write"},
    };
    for (const Case& c : cases) {
        m_free = c.free;
        EXPECT_EQ(c.expected, CheckExportSpace(nullptr, "c:\\out\\recipes.mm", c.recipes)) << c.why;
    }
    // This is the root from the last row, as each query overwrites m_root.
    EXPECT_EQ("C:\\", m_root) << "the drive letter in upper case";
    // Of the five rows only "one byte less" may bring up a box, and its figure is 40960 - 1 =
    // 40959.
    ASSERT_EQ(1u, m_boxes.size());
    EXPECT_EQ("The selected drive has only 40959 bytes available.  Required space is 8KB per recipe.", m_boxes[0]);
    EXPECT_EQ("Culinex", m_caption);
}

TEST_F(SpaceCheckTest, InvalidDriveAndTheCurrentDrive)
{
    m_valid = false;
    EXPECT_EQ(0, CheckExportSpace(nullptr, "q:\\recipes.mm", 1));
    // m_free is still 0 here, so the text is what tells a failed query from a full drive: both
    // return 0.
    ASSERT_EQ(1u, m_boxes.size());
    EXPECT_EQ("The drive associated with the specified file is invalid.", m_boxes[0]);
    m_valid = true;
    // Exactly the space for one recipe, so the call passes without a further box.
    m_free = 8192;
    EXPECT_EQ(1, CheckExportSpace(nullptr, "recipes.mm", 1));
    EXPECT_EQ("", m_root) << "no drive named: the current one";
}

// This test stands outside the fixture, so no replacement query is installed and the figure can
// only be checked for being above zero.
TEST(SpaceCheck, TheSystemAnswersForTheCurrentDrive)
{
    uint64_t bytes = 0;
    ASSERT_TRUE(QueryDriveFreeSpace("recipes.mm", bytes));
    EXPECT_GT(bytes, 0u);
    EXPECT_FALSE(QueryDriveFreeSpace("1:\\recipes.mm", bytes)) << "not a drive letter";
}

}  // namespace
