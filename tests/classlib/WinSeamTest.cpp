#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "WinSeam.h"

TEST(StringTable, LoadsTextsByIdOnBothBuilds)
{
    char buf[64];
    EXPECT_EQ(7, VxcLoadString(24851, buf, sizeof buf));
    EXPECT_STREQ("Culinex", buf);
    // Cut to the buffer with the terminator kept.
    EXPECT_EQ(3, VxcLoadString(24851, buf, 4));
    EXPECT_STREQ("Cul", buf);
    // A missing id gives an empty text.
    EXPECT_EQ(0, VxcLoadString(1, buf, sizeof buf));
    EXPECT_STREQ("", buf);
}

TEST(NameOrder, MatchesTheListOrderOnBothBuilds)
{
    struct Row {
        const char* a;
        const char* b;
        int sign;
    } rows[] = {
        {"apple", "Banana", -1},      // case is ignored first
        {"apple", "Apple", -1},       // then lower case comes first
        {"Apple", "apples", -1},      // a prefix sorts first
        {"9 Bean Soup", "Apple", -1}, // digits before letters
        {"(Basic)", "1 Pot", -1},     // punctuation before digits
        {"\xe9" "clair", "eclair", 1}, // an accent after the plain letter
        {"\xe9" "clair", "Eggs", -1},  // but beside its base letter
        {"same", "same", 0},
        {"", "a", -1},
    };
    for (const Row& r : rows) {
        int c = VxcCompareNames(r.a, r.b);
        EXPECT_EQ(r.sign, (c > 0) - (c < 0)) << r.a << " vs " << r.b;
        int back = VxcCompareNames(r.b, r.a);
        EXPECT_EQ(-r.sign, (back > 0) - (back < 0)) << r.b << " vs " << r.a;
    }
}

TEST(ProfileStrings, ReadWriteAndRemove)
{
    TempDir dir;
    std::string ini = dir.File("test.ini");
    char buf[128];
    EXPECT_EQ(3u, GetPrivateProfileString("General", "LastUsed", "def", buf, sizeof buf, ini.c_str()));
    EXPECT_STREQ("def", buf);
    ASSERT_TRUE(WritePrivateProfileString("General", "LastUsed", "C:\\A\\B.PRV", ini.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("FAVORITE", "DataPath", "C:\\DATA", ini.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("general", "Count", "42", ini.c_str()));
    GetPrivateProfileString("GENERAL", "lastused", "", buf, sizeof buf, ini.c_str());
    EXPECT_STREQ("C:\\A\\B.PRV", buf);
    EXPECT_EQ(42u, GetPrivateProfileInt("General", "Count", 7, ini.c_str()));
    EXPECT_EQ(7u, GetPrivateProfileInt("General", "Missing", 7, ini.c_str()));
    // A value is cut to the buffer.
    EXPECT_EQ(4u, GetPrivateProfileString("FAVORITE", "DataPath", "", buf, 5, ini.c_str()));
    EXPECT_STREQ("C:\\D", buf);
    // Deleting a key, then a section.
    ASSERT_TRUE(WritePrivateProfileString("General", "Count", nullptr, ini.c_str()));
    EXPECT_EQ(7u, GetPrivateProfileInt("General", "Count", 7, ini.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("FAVORITE", nullptr, nullptr, ini.c_str()));
    GetPrivateProfileString("FAVORITE", "DataPath", "gone", buf, sizeof buf, ini.c_str());
    EXPECT_STREQ("gone", buf);
    GetPrivateProfileString("General", "LastUsed", "", buf, sizeof buf, ini.c_str());
    EXPECT_STREQ("C:\\A\\B.PRV", buf);
}

#ifndef _WIN32
// The settings file is replaced whole: a full disk leaves it byte for byte.
TEST(ProfileStrings, AFailedWriteKeepsTheFile)
{
    TempDir dir;
    std::string ini = dir.File("settings.ini");
    ASSERT_TRUE(WritePrivateProfileString("General", "LastUsed", "C:\\A\\B.PRV", ini.c_str()));
    const std::string before = ReadFileBytes(ini);
    const std::string longValue(5000, 'v');
    int written = RunWithFileSizeLimit(1024, [&] {
        return WritePrivateProfileString("General", "Notes", longValue.c_str(), ini.c_str()) ? 1 : 0;
    });
    EXPECT_EQ(0, written) << "the failure is answered";
    EXPECT_EQ(ReadFileBytes(ini), before);
    EXPECT_FALSE(FileExists(ini + ".new"));
}
#endif

TEST(MessageBoxes, GoThroughTheInstalledScript)
{
    MessageBoxScript script;
    script.Answer(IDNO);
    EXPECT_EQ(IDNO, VxcMessageBox(nullptr, "Save changes now?", "Culinex", MB_YESNOCANCEL));
    ASSERT_EQ(1u, script.Boxes().size());
    EXPECT_EQ("Save changes now?", script.Boxes()[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_YESNOCANCEL), script.Boxes()[0].type);
}
