// Connect texts read one way everywhere: braced values with ";", "=" and "}"
// inside, and a driver's unbraced reply read against the value asked for.

#include <gtest/gtest.h>

#include <string>

#include "ConnectText.h"

namespace {

TEST(ConnectText, ValuesAreReadByKeyWithBracesUndone)
{
    // A value that opens with a brace runs to the first single "}", and "}}" inside stands for
    // one. So "{/a/{b}.prv}" stops at "/a/{b", and since ".prv}" follows instead of ";", it does
    // not count as ended. A brace that is never closed is plain text, and the value then stops at
    // the next ";". A missing key also answers false for ended.
    struct Row {
        const char* text;
        const char* key;
        bool found;
        const char* value;
        bool ended;
    } rows[] = {
        {"DSN=x;Database=/a/b.prv;NoCreat=1;", "Database", true, "/a/b.prv", true},
        {"dsn=x;DATABASE=/a/b.prv", "database", true, "/a/b.prv", false},
        {"DSN=x;Database={/a/b;c.prv};", "Database", true, "/a/b;c.prv", true},
        {"Database={/a/b=c}}d.prv};X=1", "Database", true, "/a/b=c}d.prv", true},
        {"Database={/a/{b}.prv}", "Database", true, "/a/{b", false},
        {"Database={/a/unclosed;X=1", "Database", true, "{/a/unclosed", true},
        {"XDatabase=/a/b.prv;", "Database", false, "", false},
        {" Database =/a/b.prv;", "Database", true, "/a/b.prv", true},
        {"ODBC;DSN=x;Database=;", "Database", true, "", true},
        {"noise;Database=/a;", "Database", true, "/a", true},
        {"", "Database", false, "", false},
    };
    for (const Row& r : rows) {
        // Starts as the opposite of the expected answer, so a call that leaves it unset fails the
        // row.
        bool found = !r.found;
        EXPECT_EQ(std::string(ConnectValue(r.text, r.key, &found).c_str()), r.value) << r.text;
        EXPECT_EQ(found, r.found) << r.text;
        EXPECT_EQ(ConnectValueEnded(r.text, r.key), r.ended) << r.text;
    }
}

TEST(ConnectText, PairsAreBracedWhenTheyMustBeAndReadBack)
{
    // Left bare, the value with ";Database=" inside would end early and add a second pair, and a
    // leading blank could be lost. Reading NoCreat as well shows that the pair closes where it
    // should and does not swallow the next one.
    for (const char* value : {"/a/b.prv", "/a/b;c.prv", "/a/b=c.prv", "/a/}b{.prv", "/a/;Database=/evil.prv", " lead"}) {
        CString text = CString("DSN=x;") + ConnectPair("Database", value) + "NoCreat=1;";
        EXPECT_EQ(std::string(ConnectValue(text, "Database").c_str()), value) << text.c_str();
        EXPECT_EQ(std::string(ConnectValue(text, "NoCreat").c_str()), "1") << text.c_str();
    }
    EXPECT_EQ(std::string(ConnectPair("Database", "/a/b.prv").c_str()), "Database=/a/b.prv;");
}

TEST(ConnectText, AKeyIsTakenOutAndTheRestKeptAsWritten)
{
    // Both DSN pairs go, whatever their case, while the braces and the missing last ";" stay. In
    // the second text "b.prv" is a piece without "=", and it too is kept.
    EXPECT_EQ(std::string(WithoutConnectKey("DSN=x;Database={a;b};dsn=y;NoCreat=1", "DSN").c_str()),
              "Database={a;b};NoCreat=1");
    EXPECT_EQ(std::string(WithoutConnectKey("DSN=;Database=/a;b.prv;StepAPI=", "DSN").c_str()),
              "Database=/a;b.prv;StepAPI=");
}

// The driver's reply does not brace: a file name with ";" is read as the one
// asked for where the reply spells it, and never as a shorter or other one.
TEST(ConnectText, AnUnbracedReplyIsReadAgainstTheFileAskedFor)
{
    struct Row {
        const char* file;
        const char* expected;  // what the reply reads as
    } rows[] = {
        {"/t/plain.prv", "/t/plain.prv"},
        {"/t/a;b.prv", "/t/a;b.prv"},
        {"/t/a;Database=/t/evil.prv", "/t/a;Database=/t/evil.prv"},
        {"/t/a=b;c=d.prv", "/t/a=b;c=d.prv"},
        {"/t/{a}.prv", "/t/{a}.prv"},
    };
    for (const Row& r : rows) {
        // Read without the file asked for, "/t/a;b.prv" would stop at "/t/a", and
        // "/t/a;Database=/t/evil.prv" would look like two Database pairs.
        std::string reply = std::string("ODBC;DSN=Book;Database=") + r.file + ";StepAPI=;NoCreat=1;PWD=";
        EXPECT_EQ(std::string(RepliedValue(reply.c_str(), "Database", r.file).c_str()), r.expected) << reply;
        // Once the reply is braced, the ordinary reader must find the same file without being told
        // its name, and the pairs on both sides must still read as before.
        CString braced = BraceRepliedValue(reply.c_str(), "Database", r.file);
        EXPECT_EQ(std::string(ConnectValue(braced, "Database").c_str()), r.file) << braced.c_str();
        EXPECT_EQ(std::string(ConnectValue(braced, "NoCreat").c_str()), "1") << braced.c_str();
        EXPECT_EQ(std::string(ConnectValue(braced, "DSN").c_str()), "Book") << braced.c_str();
    }
    // A reply that names another file is read as it is, to be refused.
    EXPECT_EQ(std::string(RepliedValue("DSN=B;Database=/t/a;StepAPI=", "Database", "/t/a;b.prv").c_str()), "/t/a");
    // Nothing in this reply spells the file asked for, so the text comes back unchanged.
    EXPECT_EQ(std::string(BraceRepliedValue("DSN=B;Database=/t/a;StepAPI=", "Database", "/t/a;b.prv").c_str()),
              "DSN=B;Database=/t/a;StepAPI=");
    // The file may also be the last thing in the reply: the end of the text closes it as ";"
    // would, and no ";" is added.
    EXPECT_EQ(std::string(BraceRepliedValue("DSN=B;Database=/t/a;b", "Database", "/t/a;b").c_str()),
              "DSN=B;Database={/t/a;b}");
}

}  // namespace
