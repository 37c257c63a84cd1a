// The plain text and Rich Text file devices, paragraph by paragraph.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FileOutput.h"
#include "ParaFormat.h"
#include "PrintJobs.h"
#include "ReportFixture.h"
#include "TestSupport.h"

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Hands over an opened file that the output device then owns. A failed open is reported without
// stopping, as a function that returns a value cannot use the ASSERT macros.
std::unique_ptr<CReportFile> OpenFile(const std::string& path)
{
    auto f = std::make_unique<CReportFile>();
    EXPECT_TRUE(f->Open(path.c_str()));
    return f;
}

ParaFormat OfType(int16_t type)
{
    ParaFormat f;
    f.nTypeCode = type;
    return f;
}

// The body of a Rich Text document: what follows the 58-line head, without "}}".
std::string RtfBody(const std::string& text)
{
    // Each round moves just past one line end, so after 58 rounds pos stands on the first
    // character of the body.
    size_t pos = 0;
    for (int i = 0; i < 58; ++i)
        pos = text.find('\n', pos) + 1;
    std::string body = text.substr(pos);
    EXPECT_EQ(body.substr(body.size() - 2), "}}");
    return body.substr(0, body.size() - 2);
}

}  // namespace

TEST(RtfFileOutput, ParagraphsAreConverted)
{
    // Expected prefixes for the paragraph types used below: type 0 gives style 0, type 10 the
    // ingredient style, type 12 the nutrition style. The device writes a prefix when the type
    // changes, not for each paragraph.
    const std::string style0 = "\\pard\\plain \\s0 \\f4\\fs20 ";
    const std::string ingredient = "\\pard\\plain \\s23\\fi-720\\li720 \\b\\f4\\fs20 ";
    const std::string nutrition = "\\pard\\plain \\s31 \\f4\\fs20\\cf11\\tx1980\\tqdec\\tx2700\\tx2880\\tqdec\\tx3600";
    struct Paragraph {
        const char* text;
        int16_t type;
    };
    // Each row is a list of paragraphs and the exact body they must give. The literals with
    // accented letters are split before the final e because a hex escape takes in every hex digit
    // that follows it.
    struct Row {
        const char* what;
        std::vector<Paragraph> paragraphs;
        std::string body;
    } rows[] = {
        {"braces and backslashes are escaped", {{"a\\b{c}", 0}}, style0 + "a\\\\b\\{c\\}\\par \n"},
        {"a tab eats the blanks after it", {{"x\t   y", 0}}, style0 + "x\\tab y\\par \n"},
        {"a line feed ends a source line; a closing one ends the paragraph", {{"one\r\ntwo\n", 0}},
         style0 + "one\\par\ntwo\\par\n"},
        {"an empty text is only the paragraph end", {{"", 0}}, style0 + "\\par \n"},
        {"one style for a run of the same type", {{"1 cup", 10}, {"2 eggs", 10}, {"Calories", 12}, {"3 figs", 10}},
         ingredient + "1 cup\\par \n2 eggs\\par \n" + nutrition + "Calories\\par \n" + ingredient + "3 figs\\par \n"},
        {"accented letters pass as they are", {{"Cr\xe8me br\xfbl\xe9" "e", 7}},
         "\\pard\\plain \\s24\\qc\\sb240\\sa120 \\b\\f4\\fs28 Cr\xe8me br\xfbl\xe9" "e\\par \n"},
    };
    for (const Row& row : rows) {
        TempDir dir;
        std::string path = dir.File("x.rtf");
        {
            // The inner block ends the device's life before the file is read; the closing braces
            // and the finished file are there only after that.
            CRtfFileOutput out(OpenFile(path));
            for (const Paragraph& p : row.paragraphs) {
                ParaFormat f = OfType(p.type);
                out.WriteText(p.text, &f);
            }
        }
        EXPECT_EQ(RtfBody(ReadText(path)), row.body) << row.what;
    }
}

TEST(RtfFileOutput, LongParagraphsGetSoftBreaksOnly)
{
    TempDir dir;
    std::string path = dir.File("long.rtf");
    std::string words;
    // Forty words of five characters, blank included, give exactly 200 characters.
    while (words.size() < 200)
        words += "word ";
    {
        CRtfFileOutput out(OpenFile(path));
        out.WriteText(words.c_str());
    }
    std::string body = RtfBody(ReadText(path));
    // Breaks after the blank that passes 60 counted characters, then every 61 or so.
    EXPECT_EQ(body.find('\n'), std::string("\\pard\\plain \\s0 \\f4\\fs20 ").size() + 65);
    // Rich Text readers ignore bare line ends, so taking them out must give back the paragraph
    // exactly, with every blank kept.
    std::string joined;
    for (char c : body)
        if (c != '\n')
            joined += c;
    EXPECT_EQ(joined, "\\pard\\plain \\s0 \\f4\\fs20 " + words + "\\par ") << "the text itself is unchanged";
}

TEST(RtfFileOutput, RulesAndPageBreaksLeaveTheNextTextWhole)
{
    TempDir dir;
    std::string path = dir.File("rule.rtf");
    {
        CRtfFileOutput out(OpenFile(path));
        out.WriteText("before");
        out.WriteRule(2);
        out.WriteText("after the rule");
        out.NewPage();
        out.WriteText("next page");
    }
    std::string body = RtfBody(ReadText(path));
    // The text must follow the line end directly with its first letter in place, and without a new
    // style prefix, since the paragraph type has not changed.
    EXPECT_NE(body.find("\\par\nafter the rule\\par "), std::string::npos) << body;
    EXPECT_NE(body.find("\\page\nnext page"), std::string::npos) << body;
    EXPECT_EQ(body.find('\x0c'), std::string::npos) << "no form feed in Rich Text";
}

TEST(RtfFileOutput, TheHeadDeclaresFontsColoursAndStyles)
{
    TempDir dir;
    // Nothing is written to this device, so the head and the closing braces must come from opening
    // and closing it alone.
    std::string path = dir.File("head.rtf");
    { CRtfFileOutput out(OpenFile(path)); }
    std::string text = ReadText(path);
    // Searching backwards from position 0 can match at the very start only, which makes this a
    // test of the file's first characters.
    EXPECT_EQ(text.rfind("{\\rtf1\\ansi \\deff4\\deflang1033\n{\\fonttbl\n", 0), 0u);
    EXPECT_NE(text.find("}{\\stylesheet {\\f4\\fs20 \\snext0 Normal;}\n"), std::string::npos);
    EXPECT_NE(text.find("OptionalIngredient;}\n}\n{\\info\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "}}");
    // The checks above compare with plain line feeds through ReadText; the real line ends show
    // only in the raw bytes.
    std::string bytes = ReadFileBytes(path);
    EXPECT_NE(bytes.find("\r\n"), std::string::npos) << "line ends are CR LF on every build";
}

TEST(TextFileOutput, OneLinePerParagraph)
{
    TempDir dir;
    std::string path = dir.File("x.txt");
    {
        CTextFileOutput out(OpenFile(path));
        out.WriteText("a long paragraph that is never broken by the device however wide the page");
        out.WriteText("two\nlines");
        // A new page leaves no trace in the expected text, a rule becomes a line of 64 dashes, and
        // an empty paragraph still gives its own line end.
        out.NewPage();
        out.WriteRule(2);
        out.WriteText("");
    }
    EXPECT_EQ(ReadText(path), "a long paragraph that is never broken by the device however wide the page\n"
                              "two\nlines\n" + std::string(64, '-') + "\n\n");
    // The sentence has 73 characters, so its CR LF must start at offset 73; an earlier one would
    // mean that the device had broken the line.
    EXPECT_EQ(ReadFileBytes(path).substr(0, 80).find("\r\n"), 73u);
}

TEST(TextFileOutput, NothingReachesTheFileUntilItIsWhole)
{
    TempDir dir;
    std::string path = dir.File("keep.txt");
    WriteFileBytes(path, "old");
    {
        CTextFileOutput out(OpenFile(path));
        out.WriteText("new");
        // The device is still open here, so the path must hold the earlier content. The new text
        // replaces it when the block ends.
        EXPECT_EQ(ReadFileBytes(path), "old");
    }
    EXPECT_EQ(ReadText(path), "new\n");
}

#ifndef _WIN32
// A full disk: the device reports the abort, the job gets 0 and the old file stays.
TEST(TextFileOutput, AFullDiskAbortsAndKeepsTheOldFile)
{
    TempDir dir;
    std::string path = dir.File("full.txt");
    WriteFileBytes(path, "old report");
    // The size limit applies to a whole process, so the test sets it in a child and leaves the
    // test runner free to write.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default going over the limit kills the process with this signal. Ignored, it lets the
        // write fail with an error that the device can report.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        auto f = std::make_unique<CReportFile>();
        if (!f->Open(path.c_str()))
            _exit(3);
        CTextFileOutput out(std::move(f));
        std::string line(100, 'x');
        int aborted = 0;
        // 2000 lines of 100 characters are far more than the 4096 bytes allowed, so the abort must
        // come early; the bound ends the loop if it never does.
        for (int i = 0; i < 2000 && !aborted; ++i) {
            out.WriteText(line.c_str());
            aborted = out.IsAborted();
        }
        // _exit skips destructors and exit handlers, so the child neither runs the parent's
        // cleanup nor flushes its copied output buffers. Code 3 means the file did not open, 1
        // that no abort was seen or Finish still succeeded, and 0 the expected outcome.
        _exit(aborted && !out.Finish() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit code, so this must hold before the code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFileBytes(path), "old report");
    EXPECT_FALSE(FileExists(path + ".new"));
}
#endif

TEST(PrintFile, TheExtensionNamesTheFormat)
{
    // Result 1 takes the name without asking, while 2 comes with one message box, answered OK
    // here. The stored name is in lower case and without trailing blanks, so "recipes.mm  "
    // becomes "recipes.mm". An extension that matches no format still yields plain text.
    struct Row {
        const char* path;
        int result;
        int16_t format;
        const char* stored;
    } rows[] = {
        {"C:\\OUT\\Menu.RTF", 1, kFormatRichText, "c:\\out\\menu.rtf"},
        {"recipes.mm  ", 1, kFormatMealMaster, "recipes.mm"},
        {"card.mxp", 1, kFormatMasterCook, "card.mxp"},
        {"recipes.txt", 1, kFormatPlainText, "recipes.txt"},
        {"recipes", 1, kFormatPlainText, "recipes"},
        // the text after the folder's dot matches no format
        {"C:\\my.docs\\recipes", 1, kFormatPlainText, "c:\\my.docs\\recipes"},
        {"notes.DBF", 2, kFormatPlainText, "notes.dbf"},
        {"tool.exe", 2, kFormatPlainText, "tool.exe"},
    };
    for (const Row& row : rows) {
        MessageBoxScript boxes;
        if (row.result == 2)
            boxes.Answer(IDOK);
        CString path = row.path;
        // Starts at a value that no row expects, so a call that leaves the format unset is
        // noticed.
        int16_t format = -1;
        EXPECT_EQ(TakePrintFileName(path, format), row.result) << row.path;
        EXPECT_EQ(format, row.format) << row.path;
        EXPECT_EQ(std::string(path.c_str()), row.stored);
        EXPECT_EQ(boxes.Boxes().size(), row.result == 2 ? 1u : 0u) << row.path;
    }
}
