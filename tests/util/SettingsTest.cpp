/*
 * Settings are written to and read from an INI file in a temporary program folder, and the paths
 * built from them are compared as whole strings. ProgramFolder sets up the process-wide state this
 * needs: the program folder, the settings file and the cookbook name. One has to be alive before a
 * test reads or writes a setting. Within a test the steps build on each other, since a value once
 * written stays in force for the later lookups.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ProgramPaths.h"
#include "Settings.h"
#include "TestSupport.h"

namespace {

// A program folder and settings file of the test's own.
class ProgramFolder {
public:
    ProgramFolder()
    {
        m_dir = m_tmp.Path();
        // Expected paths are compared character by character, so the temporary path must use the
        // same separator as the code under test.
        for (char& c : m_dir)
            if (c == '/' || c == '\\')
                c = kPathSep;
        SetProgramFolderForTest(m_dir.c_str());
        SetSettingsFileOverride(Path("VXCULINX.INI").c_str());
        // GetDataPath takes no section; the tests write its value under "MINE", so the cookbook
        // name has to be the same.
        g_strCookbookName = "MINE";
    }
    ~ProgramFolder()
    {
        SetSettingsFileOverride(nullptr);
        g_strCookbookName = "";
    }
    std::string Path(const std::string& rest) const { return m_dir + kPathSep + rest; }
    void Make(const std::string& rest) const
    {
        // The parent folders come first, because writing a file does not create them.
        std::filesystem::create_directories(std::filesystem::path(Path(rest)).parent_path());
        WriteFileBytes(Path(rest), "x");
    }

private:
    TempDir m_tmp;
    std::string m_dir;
};

// Lets one expected path serve every platform: "data|x" becomes data, kPathSep, x.
std::string Sep(std::string s)
{
    for (char& c : s)
        if (c == '|')
            c = kPathSep;
    return s;
}

}  // namespace

TEST(Settings, ReadWriteAndTheFolderRule)
{
    ProgramFolder prog;
    CString v = "fallback";
    ReadSetting(IDS_KEY_DATAPATH, "MINE", v);
    EXPECT_STREQ("fallback", v);  // a missing key keeps the default
    WriteSetting(IDS_KEY_DATAPATH, "D:\\BOOKS\\MINE.PRV", "MINE");
    ReadSetting(IDS_KEY_DATAPATH, "MINE", v);
    EXPECT_STREQ("D:\\BOOKS\\", v);  // only the folder is written
    WriteSetting(IDS_KEY_SHOPFILE, "shopping", "Shopping");
    ReadSetting(IDS_KEY_SHOPFILE, "Shopping", v);
    EXPECT_STREQ("shopping", v);

    // Three states in turn: nothing recorded, a recorded path with no file behind it, and a
    // recorded path whose file exists. Only the last one counts.
    EXPECT_FALSE(LastUsedFileExists());
    WriteLastUsed(prog.Path("nothing.prv").c_str());
    EXPECT_FALSE(LastUsedFileExists());
    prog.Make("book.prv");
    WriteLastUsed(prog.Path("book.prv").c_str());
    EXPECT_TRUE(LastUsedFileExists());
    EXPECT_EQ(prog.Path("book.prv"), ReadLastUsed().str());
}

TEST(Settings, DataPathDefaultsToTheProgramsFavoriteFolder)
{
    ProgramFolder prog;
    EXPECT_EQ(prog.Path(Sep("FAVORITE|")), GetDataPath().str());
    WriteSetting(IDS_KEY_DATAPATH, prog.Path(Sep("data|book.prv")).c_str(), "MINE");
    EXPECT_EQ(prog.Path(Sep("data|")), GetDataPath().str());
}

TEST(ProgramPaths, MakePathAndSeparators)
{
    // The separator and the dot are added only where missing, so "X" with "TXT" and "X|" with
    // ".TXT" give the same path. A null extension adds no dot either.
    EXPECT_EQ(Sep("D:|X|LIST.TXT"), MakePath(Sep("D:|X").c_str(), "LIST", "TXT").str());
    EXPECT_EQ(Sep("D:|X|LIST.TXT"), MakePath(Sep("D:|X|").c_str(), "LIST", ".TXT").str());
    EXPECT_EQ(Sep("D:|X|LIST"), MakePath(Sep("D:|X").c_str(), "LIST", nullptr).str());
    CString p = "C:\\A\\";
    StripTrailingBackslash(p);
    EXPECT_STREQ("C:\\A", p);
    AppendBackslash(p);
    EXPECT_EQ(std::string("C:\\A") + kPathSep, p.str());
    // An empty path stays empty; a lone separator would turn it into the root folder.
    CString empty;
    AppendBackslash(empty);
    EXPECT_STREQ("", empty);
}

TEST(ProgramPaths, ResolveMediaPathFollowsTheLookupRule)
{
    ProgramFolder prog;
    CString out;
    ResolveMediaPath(out, "D:\\PICS\\A.BMP", ".bmp");
    EXPECT_STREQ("D:\\PICS\\A.BMP", out);  // a full path stays as it is
    ResolveMediaPath(out, "!CLOCK", ".bmp");
    EXPECT_EQ(prog.Path(Sep("resource|CLOCK.bmp")), out.str());
    ResolveMediaPath(out, "FAVORITE", ".PRV");
    EXPECT_EQ(prog.Path(Sep("FAVORITE|FAVORITE.PRV")), out.str());
    // The result lies in the same folder as the line before, but by another route: no data path is
    // set yet, and its default is the FAVORITE folder.
    ResolveMediaPath(out, "FAVORITE", ".prv");  // not the cookbook extension: a media file
    EXPECT_EQ(prog.Path(Sep("FAVORITE|FAVORITE.prv")), out.str());

    // Neither folder holds the file: the data folder, until a media folder is set.
    WriteSetting(IDS_KEY_DATAPATH, prog.Path(Sep("data|x")).c_str(), "MINE");
    ResolveMediaPath(out, "cake", ".bmp");
    EXPECT_EQ(prog.Path(Sep("data|cake.bmp")), out.str());
    WriteSetting(IDS_KEY_MEDIAPATH, prog.Path(Sep("media|x")).c_str(), "MINE");
    ResolveMediaPath(out, "cake.BMP", ".bmp");  // the extension is not added twice
    EXPECT_EQ(prog.Path(Sep("media|cake.BMP")), out.str());
    // A file in the data folder wins over the media folder.
    prog.Make(Sep("data|cake.bmp"));
    // The media path is still set from the step above, so this result shows the order of the
    // lookup and not a missing setting.
    ResolveMediaPath(out, "cake", ".bmp");
    EXPECT_EQ(prog.Path(Sep("data|cake.bmp")), out.str());
}
