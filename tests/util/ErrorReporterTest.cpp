/*
 * Each test lets CErrorReporter raise its error, with message boxes answered by a script or a
 * handler instead of a user, and then reads log.txt back from disk. InFolder points the reporter
 * at a scratch folder and has to exist before the reporter is called. The folder test leaves it
 * out, so that the program folder decides where the log goes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "ErrorReporter.h"
#include "ProgramPaths.h"
#include "TestSupport.h"

namespace {

// The log goes to a scratch folder of its own.
class InFolder {
public:
    InFolder() { CErrorReporter::SetLogFolder(m_dir.Path().c_str()); }
    // The log folder is a process-wide setting, so it is unset here, before m_dir is destroyed and
    // the path stops being valid.
    ~InFolder() { CErrorReporter::SetLogFolder(nullptr); }
    std::string Log() const { return ReadFileBytes(m_dir.File("log.txt")); }
    std::string LogPath() const { return m_dir.File("log.txt"); }

private:
    TempDir m_dir;
};

// Lines of the log, whatever line end the platform's text stream writes.
std::vector<std::string> Lines(std::string s)
{
    // A line counts only once its '\n' is reached: "a\r\n\r\n" gives "a" and "", while text after
    // the last '\n' is dropped. The line counts in the tests therefore also prove that the entry
    // ends with a line end.
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == '\r')
            continue;
        if (c == '\n') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    return out;
}

}  // namespace

TEST(ErrorReporter, ShowsTheTextOfTheCodeAndLogsTheDetail)
{
    InFolder here;
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    CErrorReporter reporter;
    EXPECT_EQ(IDOK, reporter.ShowErrorById(11, "CSystem::PadIn"));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("An error occurred while reading the system data file.", boxes.Boxes()[0].text);
    EXPECT_EQ("Culinex Error Message", boxes.Boxes()[0].caption);
    EXPECT_EQ(static_cast<UINT>(MB_ICONWARNING), boxes.Boxes()[0].type);  // 0 means the default
    auto lines = Lines(here.Log());
    ASSERT_EQ(4u, lines.size());
    EXPECT_EQ(0u, lines[0].rfind("Logged on ", 0));
    // The date varies, so only its shape is checked: 10 characters of "Logged on " and 17 of date
    // and time. Index 12 is then the first slash and index 21 the first colon.
    EXPECT_EQ(std::string("Logged on 01/01/00 00:00:00").size(), lines[0].size());
    EXPECT_EQ('/', lines[0][12]);
    EXPECT_EQ(':', lines[0][21]);
    EXPECT_EQ("An error occurred while reading the system data file.", lines[1]);
    EXPECT_EQ("CSystem::PadIn", lines[2]);
    EXPECT_EQ("", lines[3]);
}

TEST(ErrorReporter, EntryWithoutDetailHasThreeLines)
{
    InFolder here;
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    CErrorReporter reporter;
    reporter.ShowErrorText("Something failed", nullptr, MB_ICONSTOP);
    EXPECT_EQ(static_cast<UINT>(MB_ICONSTOP), boxes.Boxes()[0].type);
    auto lines = Lines(here.Log());
    // Without a detail its line is left out altogether, not written empty: the heading, the text
    // and the closing blank line remain.
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("Something failed", lines[1]);
    EXPECT_EQ("", lines[2]);
}

TEST(ErrorReporter, LogIsStartedAnewPastTwentyThousandBytes)
{
    struct Row {
        size_t size;
        bool kept;
    } rows[] = {
        {20000, true},   // at the limit the log stays
        {20001, false},  // beyond it the log is deleted first
    };
    for (const Row& r : rows) {
        InFolder here;
        WriteFileBytes(here.LogPath(), std::string(r.size, 'x'));
        CErrorReporter().AppendLog("entry", nullptr);
        std::string log = here.Log();
        // A kept log holds the old bytes plus the entry and so exceeds r.size; a restarted one
        // holds just the short entry.
        EXPECT_EQ(r.kept, log.size() > r.size) << r.size;
        EXPECT_NE(std::string::npos, log.find("entry")) << r.size;
    }
}

// Not the current folder: a test run from the source tree once left its log there.
TEST(ErrorReporter, TheLogGoesToTheProgramsFolder)
{
    InitProgramFolder();
    const std::string program = GetProgramFolder();
    TempDir folder, current;
    const std::filesystem::path old = std::filesystem::current_path();
    SetProgramFolderForTest(folder.Path().c_str());
    // The current folder and the program folder must differ here, or the two checks at the end
    // could not tell them apart.
    std::filesystem::current_path(current.Path());
    CErrorReporter().AppendLog("entry", nullptr);
    std::filesystem::current_path(old);
    SetProgramFolderForTest(program.c_str());
    EXPECT_NE(std::string::npos, ReadFileBytes(folder.File("log.txt")).find("entry"));
    EXPECT_FALSE(FileExists(current.File("log.txt")));
}

#ifndef _WIN32
TEST(ErrorReporterDeathTest, FatalErrorEndsWithExitCode255)
{
    InFolder here;
    // The statement runs in a child process, so the handler is set inside it. The log reaches the
    // parent through the file on disk.
    EXPECT_EXIT(
        {
            SetMessageBoxHandler([](HWND, const char*, const char*, UINT) { return IDOK; });
            CErrorReporter().FatalError(12, "CSystem::PadOut");
        },
        ::testing::ExitedWithCode(255), "");
    EXPECT_NE(std::string::npos, here.Log().find("CSystem::PadOut"));
}
#endif
