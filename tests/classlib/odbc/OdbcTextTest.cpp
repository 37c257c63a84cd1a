/*
 * Checks the conversion between the program's Windows-1252 text and the UTF-8 text exchanged with
 * the ODBC driver. One table holds pairs that must convert exactly in both directions. A second
 * holds driver texts that are converted towards the program only, because turning the result back
 * would not give the same bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "OdbcText.h"

namespace {

struct TextCase {
    const char* program;  // Windows-1252
    const char* driver;   // UTF-8
    const char* why;
};

// Texts that convert both ways unchanged.
const TextCase kBothWays[] = {
    {"Apple Pie", "Apple Pie", "ASCII passes as it is"},
    {"Cr\xE8me br\xFBl\xE9" "e", "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e", "Latin-1 letters"},
    {"\x80 5", "\xE2\x82\xAC 5", "the euro sign of the 0x80 row"},
    {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D", "curly quotes"},
    {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", "unassigned bytes travel as C1 controls"},
    {"\xFF", "\xC3\xBF", "the last byte"},
    {"", "", "empty"},
};

TEST(OdbcText, ConvertsBothWaysWithoutLoss)
{
    for (const TextCase& c : kBothWays) {
        std::string program = c.program;
        // The length goes along with the pointer, so the empty row is a call with size 0.
        EXPECT_EQ(OdbcTextToDriver(program.data(), program.size()), c.driver) << c.why;
        std::string driver = c.driver;
        EXPECT_EQ(std::string(OdbcTextFromDriver(driver).c_str()), program) << c.why;
    }
}

// Driver texts the program's code page cannot hold, or that are not UTF-8.
const TextCase kIntoProgram[] = {
    {"??", "\xE6\x97\xA5\xE6\x9C\xAC", "CJK characters become one ? each"},
    {"a?b", "a\xF0\x9F\x8D\xB0" "b", "a four-byte character becomes one ?"},
    {"\xE8t\xE9", "\xE8t\xE9", "stray Windows-1252 bytes are kept as they are"},
    {"\xC0\xAF", "\xC0\xAF", "an overlong form is not decoded"},
    {"x\xE2\x82", "x\xE2\x82", "a cut sequence at the end is kept byte for byte"},
};

TEST(OdbcText, DriverTextOutsideTheCodePage)
{
    for (const TextCase& c : kIntoProgram) {
        std::string driver = c.driver;
        // Two three-byte characters give two question marks, while the invalid pair C0 AF comes
        // back as the same two bytes.
        EXPECT_EQ(std::string(OdbcTextFromDriver(driver).c_str()), c.program) << c.why;
    }
}

}  // namespace
