/*
 * Small text helpers, the media file copy and the message boxes are checked here, mostly through
 * tables of inputs and expected results. The text helpers change the caller's buffer, so the tests
 * hand them writable arrays. The copy tests build real files in a temporary folder and compare
 * bytes afterwards, above all to show that a failed copy leaves the old destination whole. The
 * message tests queue their answers before a box is shown and then read back what it said.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "MediaCopy.h"
#include "Messages.h"
#include "TestSupport.h"
#include "TextUtil.h"

TEST(TextUtil, CleanupsInPlace)
{
    char a[] = "  pie  ";
    EXPECT_STREQ("pie  ", TrimLeft(a));
    // Passing a again shows that TrimLeft moved the text to the front of the buffer: had it only
    // returned a later pointer, the result here would be "  pie".
    EXPECT_STREQ("pie", TrimRight(a));
    EXPECT_EQ(nullptr, TrimLeft(nullptr));
    EXPECT_TRUE(IsBlank(nullptr));
    EXPECT_TRUE(IsBlank("   "));
    EXPECT_FALSE(IsBlank(" x "));
    const char* p = "   7";
    EXPECT_STREQ("7", SkipSpaces(p));
    // Zeros are stripped at the start of each word, not just of the text, and a zero inside a
    // number stays: "0100" becomes "100".
    struct Row {
        const char* in;
        const char* out;
    } rows[] = {
        {"007 0100", "7 100"},
        {"0.5", ".5"},
        {"00 12", " 12"},  // a word of zeros goes, its blanks stay
        {"", ""},
    };
    for (const Row& r : rows) {
        char buf[32];
        std::strcpy(buf, r.in);
        StripLeadingZeros(buf);
        EXPECT_STREQ(r.out, buf) << r.in;
    }
    // 135 minutes are 2 * 60 + 15. 9000 minutes would be 150 hours, so the text stops at 99:00,
    // and a negative duration shows as zero.
    struct Dur {
        int16_t minutes;
        const char* text;
    } durs[] = {{135, "2:15"}, {59, "0:59"}, {9000, "99:00"}, {-5, "0:00"}};
    for (const Dur& d : durs) {
        char buf[16];
        FormatDuration(d.minutes, buf, sizeof buf);
        EXPECT_STREQ(d.text, buf) << d.minutes;
    }
}

TEST(TextUtil, FieldTextDecodesWhatWasEncoded)
{
    // The 95 printable characters fill positions 0 to 94, so the two bytes that must not change
    // start at 95.
    std::string all;
    for (int c = 32; c <= 126; ++c)
        all += static_cast<char>(c);
    all += "\x01\xe9";
    std::string coded = all;
    // Coding works in place and keeps the length, which is why the string's own buffer can be
    // passed.
    EncodeFieldText(&coded[0]);
    EXPECT_NE(all.substr(0, 95), coded.substr(0, 95));
    EXPECT_EQ("\x01\xe9", coded.substr(95));  // only printable characters change
    DecodeFieldText(&coded[0]);
    EXPECT_EQ(all, coded);
    char empty[1] = "";
    EncodeFieldText(empty);
    EXPECT_STREQ("", empty);
}

TEST(MediaCopy, CopiesAndReportsEachFailure)
{
    TempDir dir;
    std::filesystem::create_directories(dir.File("media"));
    // The explicit length keeps the zero byte inside the data; a plain literal would end at "CMP".
    // The comparison below then covers bytes past a zero.
    WriteFileBytes(dir.File("PIE.CMP"), std::string("CMP\0data", 8));
    WriteFileBytes(dir.File("TART.BMP"), "BM....");
    WriteFileBytes(dir.File("a.bmp"), "BMx");
    // For a name without an extension, the one found at the source is also put on the destination:
    // "media/PIE" becomes "media/PIE.CMP".
    struct Row {
        const char* source;
        const char* destination;
        int result;
        const char* from;  // the file that was copied, or none
        const char* made;  // the copy expected afterwards
    } rows[] = {
        {"PIE", "media/PIE", kCopied, "PIE.CMP", "media/PIE.CMP"},      // .CMP first
        {"TART", "media/TART", kCopied, "TART.BMP", "media/TART.BMP"},  // else .BMP
        {"a.bmp", "media/b.bmp", kCopied, "a.bmp", "media/b.bmp"},
        {"none.bmp", "media/x.bmp", kSourceNotFound, nullptr, nullptr},
        {"a.bmp", "nofolder/x.bmp", kDestinationFolderMissing, nullptr, nullptr},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.result, CopyMediaFile(dir.File(r.source).c_str(), dir.File(r.destination).c_str()))
            << r.source;
        if (r.from) {
            EXPECT_EQ(ReadFileBytes(dir.File(r.from)), ReadFileBytes(dir.File(r.made))) << r.source;
        }
    }
    // A destination without any folder part is refused.
    EXPECT_EQ(kDestinationFolderMissing, CopyMediaFile(dir.File("a.bmp").c_str(), "x.bmp"));
}

TEST(MediaCopy, AFailedCopyLeavesTheDestinationAndACopyOntoItselfItsBytes)
{
    TempDir dir;
    std::filesystem::create_directories(dir.File("media"));
    const std::string picture("CMP\0picture bytes", 18);
    WriteFileBytes(dir.File("media/PIE.CMP"), picture);
    // Opening the destination for writing first would empty the source, as both are the same file.
    EXPECT_EQ(kCopied, CopyMediaFile(dir.File("media/PIE.CMP").c_str(), dir.File("media/PIE.CMP").c_str()));
    EXPECT_EQ(ReadFileBytes(dir.File("media/PIE.CMP")), picture) << "copied onto itself";

    // The new copy cannot be made: a folder stands where it would go.
    WriteFileBytes(dir.File("TART.BMP"), "BM other picture");
    std::filesystem::create_directory(dir.File("media/PIE.CMP.new"));
    // The source is readable and the old destination could be replaced, so the blocked ".new" name
    // alone causes this result.
    EXPECT_EQ(kDestinationUnwritable, CopyMediaFile(dir.File("TART.BMP").c_str(), dir.File("media/PIE.CMP").c_str()));
    EXPECT_EQ(ReadFileBytes(dir.File("media/PIE.CMP")), picture) << "a failed copy keeps the old destination";
}

#ifndef _WIN32
TEST(MediaCopy, AFullDiskLeavesTheDestination)
{
    TempDir dir;
    std::filesystem::create_directories(dir.File("media"));
    WriteFileBytes(dir.File("BIG.CMP"), std::string(40000, 'b'));
    const std::string old(500, 'o');
    WriteFileBytes(dir.File("media/BIG.CMP"), old);
    // The 40000 bytes cannot fit under a limit of 4096, so the write breaks off part way. The
    // limit is there for the copy; the files are set up before it.
    int result = RunWithFileSizeLimit(
        4096, [&] { return CopyMediaFile(dir.File("BIG.CMP").c_str(), dir.File("media/BIG.CMP").c_str()); });
    EXPECT_EQ(kDestinationUnwritable, result);
    EXPECT_EQ(ReadFileBytes(dir.File("media/BIG.CMP")), old);
    // The partly written copy is removed as well, so no remnant is left beside the destination.
    EXPECT_FALSE(FileExists(dir.File("media/BIG.CMP.new")));
}
#endif

TEST(Messages, ByIdWithTheProductCaption)
{
    MessageBoxScript boxes;
    // One answer for each of the three boxes that follow.
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    ShowServingsRangeMessage();
    ShowMessageById(nullptr, nullptr, 24657, MB_OK);
    // The argument takes the place of the first %s and the second stays as it is, since only one
    // argument is given. Were the argument read as a format, its %n would make a printf function
    // write to memory.
    ShowMessageById(nullptr, "%s%n", 40, MB_OK);  // an argument is never a format
    ASSERT_EQ(3u, boxes.Boxes().size());
    EXPECT_EQ("Servings must be single whole number between 0 and 999.", boxes.Boxes()[0].text);
    EXPECT_EQ("Culinex", boxes.Boxes()[0].caption);
    EXPECT_EQ("Unknown error", boxes.Boxes()[1].text);
    EXPECT_EQ("%s%n must be %s or fewer characters.", boxes.Boxes()[2].text);

    // The script goes on recording, so this fourth box is found at index 3.
    boxes.Answer(IDOK);
    ShowCopyError(kSourceNotFound, "C:\\PIE.CMP", "D:\\X");
    EXPECT_EQ("Source file not found: C:\\PIE.CMP", boxes.Boxes()[3].text);
    EXPECT_EQ(static_cast<UINT>(MB_ICONSTOP), boxes.Boxes()[3].type);
}
