/*
 * Checks that CSystem keeps its options in a fixed-size file in the current folder, reading them
 * when an object is built and writing them when it is destroyed or Write() is called. Each test
 * therefore moves into a temporary folder first, and uses inner scopes to end one object's life
 * before the file is inspected or a second object reads it. A failed write must leave the earlier
 * file as it was, byte for byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "System.h"
#include "TestSupport.h"

namespace {

// CSystem is given no path, so the process's current folder decides which file it uses. The
// destructor body goes back to the old folder before the members are destroyed, so the temporary
// folder is no longer current when m_dir goes.
class InFolder {
public:
    InFolder() : m_old(std::filesystem::current_path()) { std::filesystem::current_path(m_dir.Path()); }
    ~InFolder() { std::filesystem::current_path(m_old); }
    std::string Path() const { return m_dir.File(CSystem::kFileName); }

private:
    TempDir m_dir;
    std::filesystem::path m_old;
};

}  // namespace

TEST(SystemData, MissingFileGivesTheDefaultsAndIsWrittenOnExit)
{
    InFolder here;
    {
        CSystem sys;
        const SystemSettings& s = sys.GetSettings();
        EXPECT_DOUBLE_EQ(8.5, s.dPageWidth);
        EXPECT_DOUBLE_EQ(11.0, s.dPageHeight);
        EXPECT_EQ(1, s.nCardsPerSheet);
        EXPECT_DOUBLE_EQ(0.75, s.dRightMargin);
        EXPECT_EQ(1, s.nPrintEmbedded);
        EXPECT_EQ(1, s.nRecipeNutrition);
        EXPECT_EQ(1, s.nChapterCount);
        EXPECT_EQ(-16, s.font.lfHeight);
        EXPECT_EQ(120, s.font.lfWidth);
        EXPECT_EQ(400, s.font.lfWeight);
        EXPECT_EQ(0x12, s.font.lfPitchAndFamily);
        EXPECT_STREQ("Times New Roman", s.font.lfFaceName);
        EXPECT_EQ(1, s.nMealPlanNutrition);
        EXPECT_EQ(1000, sys.GetLayout().nWord0);
        EXPECT_EQ(150, sys.GetLayout().nSeasoningPercent);
        EXPECT_EQ(1, sys.GetLayout().nBeep);
    }
    std::string bytes = ReadFileBytes(here.Path());
    // A 106-byte header and three blocks of 512 bytes: 106 + 3 * 512 = 1642. The blocks start at
    // 106, 618 and 1130, and their used parts are 28, 138 and 348 bytes.
    ASSERT_EQ(1642u, bytes.size());
    EXPECT_EQ(26, bytes[100]);
    EXPECT_EQ(0, bytes[101]);
    // Both numbers are little-endian: e8 03 is 0x03E8 and 00 02 is 0x0200.
    EXPECT_EQ(std::string("\xe8\x03\x00\x02", 4), bytes.substr(102, 4));  // version 1000, block 512
    // Padding is 254 and not masked.
    EXPECT_EQ(std::string(484, '\xfe'), bytes.substr(106 + 28, 484));
    EXPECT_EQ(std::string(374, '\xfe'), bytes.substr(618 + 138, 374));
    EXPECT_EQ(std::string(164, '\xfe'), bytes.substr(1130 + 348, 164));
    // The blocks are masked: the page width's bytes are not plain.
    double width = 8.5;
    EXPECT_NE(0, std::memcmp(bytes.data() + 618, &width, 8));
}

TEST(SystemData, ChangesSurviveARunIncludingControlBytes)
{
    InFolder here;
    {
        CSystem sys;
        sys.GetSettings().dPageWidth = 5.0;
        sys.GetSettings().nPaperType = 10;        // a line feed in the block
        sys.GetSettings().nPrintToFile = 26;      // an end-of-file mark
        sys.GetLayout().nWord4 = 0x0A1A;
        // Index 347 is the last used byte of the third block; padding follows it.
        sys.GetThirdBlock()[347] = 13;
    }
    CSystem again;
    EXPECT_DOUBLE_EQ(5.0, again.GetSettings().dPageWidth);
    EXPECT_EQ(10, again.GetSettings().nPaperType);
    EXPECT_EQ(26, again.GetSettings().nPrintToFile);
    EXPECT_EQ(0x0A1A, again.GetLayout().nWord4);
    EXPECT_EQ(13, again.GetThirdBlock()[347]);
    EXPECT_EQ(1000, again.GetFileVersion());
}

TEST(SystemData, ForeignOrDamagedFilesGiveTheDefaults)
{
    struct Row {
        const char* what;
        void (*damage)(std::string&);
        double width;  // expected page width after reading
    } rows[] = {
        {"version 999", [](std::string& b) { b[102] = '\xe7'; }, 8.5},
        {"cut inside the settings block", [](std::string& b) { b.resize(700); }, 8.5},
        {"untouched", [](std::string&) {}, 6.0},
    };
    for (const Row& r : rows) {
        InFolder here;
        {
            CSystem sys;
            sys.GetSettings().dPageWidth = 6.0;
        }
        std::string bytes = ReadFileBytes(here.Path());
        r.damage(bytes);
        WriteFileBytes(here.Path(), bytes);
        // Declared after the folder guard and so destroyed before it, which sends the write on
        // exit to the temporary folder too.
        CSystem sys;
        EXPECT_DOUBLE_EQ(r.width, sys.GetSettings().dPageWidth) << r.what;
    }
}

TEST(SystemData, AFailedWriteKeepsEveryOption)
{
    InFolder here;
    {
        CSystem sys;
        sys.GetSettings().dPageWidth = 6.25;
        ASSERT_TRUE(sys.Write());
    }
    const std::string saved = ReadFileBytes(here.Path());
    ASSERT_EQ(static_cast<size_t>(CSystem::kFileSize), saved.size());

    // The new file cannot be made: a folder stands where it would go.
    std::filesystem::create_directory(here.Path() + ".new");
    {
        // This object must be gone before the blocking folder is removed, or its write on exit
        // could succeed and store 4.0.
        CSystem sys;
        sys.GetSettings().dPageWidth = 4.0;
        EXPECT_FALSE(sys.Write());
    }
    EXPECT_EQ(ReadFileBytes(here.Path()), saved);
    std::filesystem::remove(here.Path() + ".new");

#ifndef _WIN32
    // A full disk part-way through the file.
    int written = RunWithFileSizeLimit(1000, [] {
        CSystem sys;
        sys.GetSettings().dPageWidth = 4.0;
        return sys.Write() ? 1 : 0;
    });
    EXPECT_EQ(0, written) << "the short write is reported";
    EXPECT_EQ(ReadFileBytes(here.Path()), saved);
    EXPECT_FALSE(FileExists(here.Path() + ".new"));
#endif
    CSystem reread;
    EXPECT_DOUBLE_EQ(6.25, reread.GetSettings().dPageWidth);
}

TEST(SystemData, SeasoningPercentBelowTwoBecomes150)
{
    for (int16_t stored : {0, 1, 2}) {
        InFolder here;
        {
            CSystem sys;
            sys.GetLayout().nSeasoningPercent = stored;
        }
        CSystem sys;
        // 2 is the lowest percentage kept as stored; 0 and 1 are replaced on reading.
        EXPECT_EQ(stored < 2 ? 150 : 2, sys.GetLayout().nSeasoningPercent) << stored;
    }
}

TEST(SystemData, MealNamesAreAddedOnce)
{
    InFolder here;
    CSystem sys;
    EXPECT_EQ(7, sys.GetMealNames().GetSize());
    // Asked for a second time because a list filled again on each call would now hold 14 names.
    EXPECT_EQ(7, sys.GetMealNames().GetSize());
    EXPECT_STREQ("None", sys.GetMealNames()[0]);
    EXPECT_STREQ("Afternoon Snack", sys.GetMealNames()[4]);
    EXPECT_STREQ("Evening Snack", sys.GetMealNames()[6]);
}
