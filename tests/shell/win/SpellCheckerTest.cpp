// The spell checker over the real vtspell.dll: a missing library and its
// message, the check dialog finding a misspelt word and replacing it, a word
// added to the custom dictionary accepted by the next check after the library
// was unloaded, the working buffer, and stopping when the user cancels.

#include <gtest/gtest.h>

#include <string>

#include "CString.h"
#include "DialogScript.h"
#include "ProgramPaths.h"
#include "ShellDialogTestWindows.h"
#include "SpellChecker.h"
#include "TestSupport.h"
#include "VtSpellResource.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

const char kCheckTitle[] = "Check Spelling";

std::string Windows(std::string path)
{
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

// ASSERT_TRUE returns from this helper only: after a failed copy the test is marked as failed, but
// SetUp carries on.
void CopyInto(const std::string& from, const std::string& to)
{
    ASSERT_TRUE(::CopyFileA(from.c_str(), to.c_str(), FALSE)) << from;
}

// A program folder with the library and its dictionaries, made the current
// folder as the program's start-up makes it.
class SpellCheckerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = Windows(m_dir.Path());
        ::CreateDirectoryA((m_folder + "\\resource").c_str(), nullptr);
        CopyInto(VTSPELL_DLL, m_folder + "\\vtspell.dll");
        CopyInto(std::string(VTSPELL_DICT_DIR) + "/american.vtd", m_folder + "\\resource\\american.vtd");
        CopyInto(std::string(VTSPELL_DICT_DIR) + "/cooking.vtd", m_folder + "\\resource\\cooking.vtd");
        SetProgramFolderForTest(m_folder.c_str());
        char current[MAX_PATH] = {};
        ::GetCurrentDirectoryA(sizeof current, current);
        // The current folder belongs to the whole process. TearDown runs before the members are
        // destroyed, so the temporary folder is no longer current when m_dir goes.
        m_previous = current;
        ::SetCurrentDirectoryA(m_folder.c_str());
    }
    void TearDown() override { ::SetCurrentDirectoryA(m_previous.c_str()); }

    // Checks `text` with its room, as the edit forms do.
    int16_t Check(CSpellChecker& checker, CString& text, int16_t& flags)
    {
        // The size covers the text plus room to grow, because corrections are written into the
        // same buffer and may be longer than the words they replace.
        int32_t size = text.GetLength() + CSpellChecker::kCorrectionRoom;
        int16_t result = checker.CheckText(text.GetBuffer(size), size, flags);
        // Sets the length again from the terminating zero; without it the string would keep its
        // old length after "egggs" became "eggs".
        text.ReleaseBuffer();
        return result;
    }

    TestMainWindow m_main;
    TempDir m_dir;
    std::string m_folder;
    std::string m_previous;
};

TEST_F(SpellCheckerTest, AMissingLibraryIsNamedAndNothingIsCalled)
{
    ::DeleteFileA((m_folder + "\\vtspell.dll").c_str());
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    {
        // The library is loaded during construction, so the failure can be read before any other
        // call. The calls that follow must return 0 quietly: the single box counted after the
        // block comes from ReportLoadError alone.
        CSpellChecker checker;
        EXPECT_EQ(checker.GetState(), CDLLLoader::kLoadFailed);
        EXPECT_EQ(checker.GetLoadError(), 2) << "file not found";
        EXPECT_EQ(checker.GetSpeller(), CSpellChecker::kNoSpeller);
        EXPECT_EQ(checker.OpenDictionaries(), 0);
        EXPECT_EQ(checker.Info(vtspell::kInfoStatus), 0);
        char text[16] = "egggs";
        int16_t flags = 0;
        EXPECT_EQ(checker.CheckText(text, sizeof text, flags), 0);
        EXPECT_EQ(flags, 0);
        checker.ReportLoadError();
    }
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "File was not found: vtspell.dll");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Culinex");
    // The low four bits of a message box type hold the button set; the mask drops the icon and
    // other flags.
    EXPECT_EQ(boxes.Boxes()[0].type & 0xF, static_cast<UINT>(MB_OK));

    // The edit forms' check reports it the same way and goes on without spelling.
    boxes.Answer(IDOK);
    CString texts[1] = {"Whisk the egggs."};
    CString* list[1] = {&texts[0]};
    bool changed = false;
    EXPECT_EQ(CheckSpelling(list, 1, changed), 0);
    EXPECT_FALSE(changed);
    // The script keeps its earlier box, so a count of 2 means one new message from this call.
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

TEST_F(SpellCheckerTest, LoadErrorsHaveTheirMessages)
{
    struct Row {
        DWORD system;
        uint16_t code;
        UINT message;
    };
    // Each row goes through two steps: the system error becomes a load code, and the code picks a
    // message. ERROR_MOD_NOT_FOUND, for example, becomes 2, and 2 gives 10001, the same as for a
    // missing file.
    const Row rows[] = {
        {ERROR_FILE_NOT_FOUND, 2, 10001},
        {ERROR_MOD_NOT_FOUND, 2, 10001},   // what Wine reports for a missing library
        {ERROR_PATH_NOT_FOUND, 3, 10002},
        {ERROR_ACCESS_DENIED, 5, 10003},
        {ERROR_NOT_ENOUGH_MEMORY, 8, 10005},
        {ERROR_BAD_EXE_FORMAT, 11, 10007},
        {ERROR_DLL_INIT_FAILED, 20, 10014},
        {ERROR_GEN_FAILURE, 31, 10016},    // no message of its own
    };
    for (const Row& r : rows) {
        EXPECT_EQ(CDLLLoader::LoadErrorFromSystem(r.system), r.code) << r.system;
        EXPECT_EQ(CDLLLoader::MessageIdForLoadError(r.code), r.message) << r.system;
    }
    // Codes 0 and 21 come from no row above, so their messages are checked directly.
    EXPECT_EQ(CDLLLoader::MessageIdForLoadError(0), 10000u);
    EXPECT_EQ(CDLLLoader::MessageIdForLoadError(21), 10015u);

    // A text longer than the shared message helper's room comes out whole.
    WriteFileBytes(m_dir.File("notadll.dll"), "MZ this is not a library");
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    CDLLLoader loader(IDS_SPELL_LIBRARY);
    // The file exists but is no valid library, so this failure is about its contents and not a
    // missing file.
    loader.Load((m_folder + "\\notadll.dll").c_str());
    EXPECT_EQ(loader.GetState(), CDLLLoader::kLoadFailed);
    loader.ReportLoadError();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The folder differs from run to run, so the test looks for the full path inside the message
    // instead of comparing the whole text.
    EXPECT_NE(boxes.Boxes()[0].text.find(m_folder + "\\notadll.dll"), std::string::npos) << boxes.Boxes()[0].text;
}

TEST_F(SpellCheckerTest, FindsAMisspeltWordAndReplacesIt)
{
    CSpellChecker checker;
    ASSERT_EQ(checker.GetState(), CDLLLoader::kLoaded);
    EXPECT_NE(checker.GetSpeller(), CSpellChecker::kNoSpeller);
    ASSERT_NE(checker.OpenDictionaries(), 0);
    EXPECT_NE(checker.GetMainDictionary(), 0);
    EXPECT_NE(checker.GetCustomDictionary(), 0);
    EXPECT_NE(checker.GetCookingDictionary(), 0);

    // The space after \xE9 also ends the hex escape; a letter from a to f there would be read as
    // part of it. Only one dialog is scripted, so the accented word has to pass as correct.
    CString text = "Whisk the egggs with sugar.\r\nSaut\xE9 the shallots.";
    std::string word, context;
    std::vector<std::string> suggestions;
    int16_t flags = 0;
    {
    // The inner block ends this script before the empty one below is made, so the two are never
    // active together.
    DialogScript script;
    // The handler copies what the dialog shows into the locals, because the dialog is gone by the
    // time Check returns and the values are compared.
    script.OnDialog(kCheckTitle, [&](HWND dialog) {
        word = ControlText(FindChild(dialog, IDC_VTSPELL_WORD));
        context = ControlText(FindChild(dialog, IDC_VTSPELL_CONTEXT));
        suggestions = ListBoxItems(FindChild(dialog, IDC_VTSPELL_SUGGESTIONS));
        SaveWindowPng(dialog, BuildDir() + "/spell-check-dialog.png");
        // The user picks the first suggestion and clicks Change.
        HWND list = FindChild(dialog, IDC_VTSPELL_SUGGESTIONS);
        ::SendMessageA(list, LB_SETCURSEL, 0, 0);
        // LB_SETCURSEL sends no LBN_SELCHANGE of its own, so the notification is sent by hand, as
        // a user's click would cause it.
        SendNotification(list, LBN_SELCHANGE);
        ClickButton(FindChild(dialog, IDC_VTSPELL_CHANGE));
    });
    EXPECT_EQ(Check(checker, text, flags), 1);
    EXPECT_TRUE(script.Done());
    }
    EXPECT_EQ(word, "egggs");
    EXPECT_EQ(context, "Whisk the egggs with sugar.") << "the line, cut at the program's line break";
    ASSERT_FALSE(suggestions.empty());
    EXPECT_EQ(suggestions.front(), "eggs");
    EXPECT_EQ(std::string(text), "Whisk the eggs with sugar.\r\nSaut\xE9 the shallots.");
    // Only the lowest bit is tested; it reports that the text was changed.
    EXPECT_EQ(flags & 1, 1);
    EXPECT_EQ(checker.Info(vtspell::kInfoStatus), 0);

    // A text the library leaves unchanged: 1, and the flags untouched.
    int16_t untouched = 0;
    CString clean = "Beat the eggs.";
    DialogScript none;
    EXPECT_EQ(Check(checker, clean, untouched), 1);
    EXPECT_EQ(untouched, 0);
}

TEST_F(SpellCheckerTest, AnAddedWordIsAcceptedAfterARestart)
{
    CString text = "Top with gremolatta.";
    {
        // The block's end destroys the checker and unloads the library, so the word can reach the
        // second checker only through the file on disk.
        CSpellChecker checker;
        ASSERT_NE(checker.OpenDictionaries(), 0);
        DialogScript script;
        script.OnDialog(kCheckTitle, [](HWND dialog) { ClickButton(FindChild(dialog, IDC_VTSPELL_ADD)); });
        int16_t flags = 0;
        EXPECT_EQ(Check(checker, text, flags), 1);
        EXPECT_TRUE(script.Done());
        // Adding a word leaves the text as it was, so no change is flagged.
        EXPECT_EQ(flags, 0);
    }
    // SetUp copies no custom.vtd, so the library made this file itself: a header line, then one
    // word to a line, each ended by a bare line feed.
    EXPECT_EQ(ReadFileBytes(m_dir.File("resource/custom.vtd")), "VTD1\ngremolatta\n");
    // The library was unloaded with the checker; the next check reads the word back.
    EXPECT_EQ(::GetModuleHandleA("vtspell.dll"), nullptr);
    CSpellChecker again;
    ASSERT_NE(again.OpenDictionaries(), 0);
    DialogScript none;  // any dialog now fails the test
    int16_t flags = 0;
    EXPECT_EQ(Check(again, text, flags), 1);
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(std::string(text), "Top with gremolatta.");
}

TEST_F(SpellCheckerTest, TheWorkingBufferIsReusedUnlessTooSmall)
{
    CSpellChecker checker;
    ASSERT_NE(checker.OpenDictionaries(), 0);
    // The array is larger than the biggest size passed, so each size given to CheckText is really
    // there. The sizes 2000, 1500 and 3000 show that the working buffer grows but does not shrink.
    char text[4000] = "Beat the eggs.";
    int16_t flags = 0;
    ASSERT_EQ(checker.CheckText(text, 2000, flags), 1);
    const char* first = checker.GetBuffer();
    EXPECT_EQ(checker.GetBufferSize(), 2000);
    ASSERT_EQ(checker.CheckText(text, 1500, flags), 1);
    EXPECT_EQ(checker.GetBuffer(), first) << "a smaller size reuses the buffer";
    EXPECT_EQ(checker.GetBufferSize(), 2000);
    ASSERT_EQ(checker.CheckText(text, 3000, flags), 1);
    // Only the size is compared here, since an allocator may hand out the old address again.
    EXPECT_EQ(checker.GetBufferSize(), 3000) << "a larger size replaces it";
    EXPECT_EQ(flags, 0);
}

TEST_F(SpellCheckerTest, ACancelStopsTheCheckOfTheRemainingTexts)
{
    // Both texts hold a misspelling, so going on to the second would raise a dialog that the
    // script does not expect.
    CString title = "Lemmon Tart";
    CString directions = "Whisk the egggs.";
    CString* texts[2] = {&title, &directions};
    DialogScript script;
    script.OnDialog(kCheckTitle, [](HWND dialog) { ClickButton(FindChild(dialog, IDCANCEL)); });
    bool changed = false;
    // A cancelled check still returns 1; that nothing was altered shows only in changed.
    EXPECT_EQ(CheckSpelling(texts, 2, changed), 1);
    EXPECT_TRUE(script.Done()) << "asked once: the second text was not checked";
    EXPECT_FALSE(changed);
    EXPECT_EQ(std::string(directions), "Whisk the egggs.");
}

TEST_F(SpellCheckerTest, AMissingDictionaryFailsTheOpening)
{
    ::DeleteFileA((m_folder + "\\resource\\cooking.vtd").c_str());
    CSpellChecker checker;
    EXPECT_EQ(checker.OpenDictionaries(), 0);
    // The result is 0 although two dictionaries opened, so a caller must go by the return value
    // and not by a single handle.
    EXPECT_NE(checker.GetMainDictionary(), 0) << "all three are tried";
    EXPECT_NE(checker.GetCustomDictionary(), 0);
    EXPECT_EQ(checker.GetCookingDictionary(), 0);
    bool changed = false;
    CString text = "egggs";
    CString* texts[1] = {&text};
    // The text is misspelt, so a check that went ahead without the third dictionary would raise a
    // dialog; the empty script makes that a failure.
    DialogScript none;
    EXPECT_EQ(CheckSpelling(texts, 1, changed), 0);
}

}  // namespace
