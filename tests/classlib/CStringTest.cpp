/*
 * Runs the string class through tables of small cases: a row pairs a function that builds or
 * queries a string with the result it must give, or two texts with the signs of their comparisons.
 * Text and number results have separate tables because their functions return different types. The
 * loop under a table runs its rows, so a new case needs only a new row.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "CString.h"

TEST(CStringMembers, TextResults)
{
    // Shared by the rows that capture by reference; it is const, so no row can change what a later
    // one sees. Rows that modify a string build their own.
    const CString s("abcdef");
    struct Row {
        const char* what;
        // Out-of-range arguments are clamped, not refused. Mid(-1, 2) starts at 0 and still takes
        // two characters, giving ab; Mid(2, 100) stops at the end with cdef; a negative count
        // gives an empty text.
        std::function<CString()> run;
        // Replace goes on after the text it has put in: aa with a replaced by aa becomes aaaa and
        // ends, although the new text holds the pattern. A null replacement removes the matches.
        const char* expected;
    } rows[] = {
        {"Mid with a count", [&] { return s.Mid(1, 2); }, "bc"},
        {"Mid to the end", [&] { return s.Mid(4); }, "ef"},
        {"Mid from a negative start", [&] { return s.Mid(-1, 2); }, "ab"},
        {"Mid past the end", [&] { return s.Mid(10); }, ""},
        {"Mid with a count past the end", [&] { return s.Mid(2, 100); }, "cdef"},
        {"Mid with a negative count", [&] { return s.Mid(2, -1); }, ""},
        {"Left", [&] { return s.Left(3); }, "abc"},
        {"Left negative", [&] { return s.Left(-1); }, ""},
        {"Left past the end", [&] { return s.Left(100); }, "abcdef"},
        {"Right", [&] { return s.Right(2); }, "ef"},
        {"Right 0", [&] { return s.Right(0); }, ""},
        {"Right past the length", [&] { return s.Right(9); }, "abcdef"},
        {"SpanIncluding", [] { return CString("abcxab").SpanIncluding("abc"); }, "abc"},
        {"SpanExcluding", [] { return CString("ab,cd").SpanExcluding(",;"); }, "ab"},
        {"MakeUpper", [] { CString t("aBc1-z"); t.MakeUpper(); return t; }, "ABC1-Z"},
        {"MakeLower", [] { CString t("aBC1-Z"); t.MakeLower(); return t; }, "abc1-z"},
        {"MakeReverse", [] { CString t("abc"); t.MakeReverse(); return t; }, "cba"},
        {"TrimLeft of blanks, tabs and line ends", [] { CString t(" \t x \r\n"); t.TrimLeft(); return t; }, "x \r\n"},
        {"TrimRight of blanks, tabs and line ends", [] { CString t(" \t x \r\n"); t.TrimRight(); return t; }, " \t x"},
        {"TrimLeft of given characters", [] { CString t("abcab"); t.TrimLeft("ab"); return t; }, "cab"},
        {"TrimRight of given characters", [] { CString t("abcab"); t.TrimRight("ab"); return t; }, "abc"},
        {"Trim of a text of blanks only", [] { CString t("   "); t.TrimRight(); return t; }, ""},
        {"Replace texts", [] { CString t("abcabab"); t.Replace("ab", "x"); return t; }, "xcxx"},
        {"Replace by a text holding the pattern", [] { CString t("aa"); t.Replace("a", "aa"); return t; }, "aaaa"},
        {"Replace by nothing", [] { CString t("a-b-c"); t.Replace("-", nullptr); return t; }, "abc"},
        {"Replace characters", [] { CString t("a.b.c"); t.Replace('.', ','); return t; }, "a,b,c"},
        {"Remove characters", [] { CString t("a b c"); t.Remove(' '); return t; }, "abc"},
        {"Insert inside", [] { CString t("ad"); t.Insert(1, "bc"); return t; }, "abcd"},
        {"Insert past the end appends", [] { CString t("ab"); t.Insert(100, "c"); return t; }, "abc"},
        {"Delete with a count", [] { CString t("abcd"); t.Delete(1, 2); return t; }, "ad"},
        {"Delete past the end changes nothing", [] { CString t("ab"); t.Delete(5); return t; }, "ab"},
        {"Format", [] { CString t; t.Format("%d-%s-%05.1f", 7, "x", 2.5); return t; }, "7-x-002.5"},
        {"Format with a percent sign", [] { CString t; t.Format("%d%%", 50); return t; }, "50%"},
        {"from a null text", [] { return CString(static_cast<const char*>(nullptr)); }, ""},
        {"from a repeated character", [] { return CString('x', 3); }, "xxx"},
        {"from a text and a length", [] { return CString("abc", 2); }, "ab"},
        {"from a length past a terminator", [] { return CString("a\0bc", 4); }, "a"},
        {"concatenation", [] { return CString("a") + "b" + 'c' + CString("d"); }, "abcd"},
        {"a character before a text", [] { return 'x' + CString("y"); }, "xy"},
        {"+= of each kind", [] { CString t("a"); t += "b"; t += 'c'; t += CString("d"); return t; }, "abcd"},
        {"assignment of a character", [] { CString t("abc"); t = 'z'; return t; }, "z"},
        {"SetAt", [] { CString t("abc"); t.SetAt(1, 'X'); return t; }, "aXc"},
        {"GetBuffer then ReleaseBuffer", [] {
             CString t("ab");
             // Asks for room for 10 characters, of which the copy uses 6 and a terminator.
             // ReleaseBuffer, called without a length, then finds the new length by measuring up
             // to that terminator.
             std::strcpy(t.GetBuffer(10), "longer");
             t.ReleaseBuffer();
             return t;
         }, "longer"},
        {"ReleaseBuffer with a length", [] {
             CString t;
             // These 5 bytes are copied without a terminator, so ReleaseBuffer is told the length;
             // 3 cuts the text to abc.
             std::memcpy(t.GetBufferSetLength(5), "abcde", 5);
             t.ReleaseBuffer(3);
             return t;
         }, "abc"},
        {"LoadString by id", [] { CString t; t.LoadString(24851); return t; }, "Culinex"},
        {"LoadString of a missing id empties", [] { CString t("x"); t.LoadString(1); return t; }, ""},
    };
    // The string that run returns is a temporary, but it lives until the check is done, so c_str
    // stays valid.
    for (const Row& r : rows)
        EXPECT_STREQ(r.expected, r.run().c_str()) << r.what;
}

TEST(CStringMembers, NumberResults)
{
    // Positions count from the start of the string even when a search begins later or runs
    // backwards: Find('c', 3) gives 5, not 2, and ReverseFind('a') gives 3.
    const CString s("abcabc");
    struct Row {
        const char* what;
        std::function<int()> run;
        // An empty pattern counts 0 replacements, since it would otherwise match everywhere
        // without moving on. The pattern ab is found three times in abcabab, at 0, 3 and 5.
        int expected;
    } rows[] = {
        {"GetLength", [&] { return s.GetLength(); }, 6},
        {"Find a character", [&] { return s.Find('c'); }, 2},
        {"Find a character from a start", [&] { return s.Find('c', 3); }, 5},
        {"Find a character not there", [&] { return s.Find('z'); }, -1},
        {"Find from past the end", [&] { return s.Find('a', 7); }, -1},
        {"Find a text", [&] { return s.Find("ca"); }, 2},
        {"Find a text from a start", [&] { return s.Find("bc", 2); }, 4},
        {"Find a null text", [&] { return s.Find(static_cast<const char*>(nullptr)); }, -1},
        {"ReverseFind", [&] { return s.ReverseFind('a'); }, 3},
        {"FindOneOf", [&] { return s.FindOneOf("xc"); }, 2},
        {"GetAt", [&] { return static_cast<int>(s.GetAt(1)); }, 'b'},
        {"Replace counts", [] { CString t("abcabab"); return t.Replace("ab", "x"); }, 3},
        {"Replace of an empty pattern does nothing", [] { CString t("ab"); return t.Replace("", "x"); }, 0},
        {"Remove counts", [] { CString t("a b c"); return t.Remove(' '); }, 2},
        {"Insert gives the new length", [] { CString t("ab"); return t.Insert(1, "xyz"); }, 5},
        {"Delete gives the new length", [] { CString t("abcd"); return t.Delete(0, 3); }, 1},
        {"LoadString reports a missing id", [] { CString t; return static_cast<int>(t.LoadString(1)); }, 0},
        {"IsEmpty", [] { return static_cast<int>(CString().IsEmpty()); }, 1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.expected, r.run()) << r.what;
}

TEST(CStringMembers, Comparisons)
{
    // The columns part where case matters: apple against Banana is 1 by bytes, as 0x61 comes after
    // 0x42, but -1 in the other two, where a comes before b.
    struct Row {
        const char* a;
        const char* b;
        int compare;    // byte-wise
        int noCase;     // ignoring case
        int collate;    // list order
    } rows[] = {
        {"abc", "abc", 0, 0, 0},
        {"abc", "abd", -1, -1, -1},
        {"ABC", "abc", -1, 0, 1},     // upper case sorts before in bytes, after in the list order
        {"apple", "Banana", 1, -1, -1},
        {"", "a", -1, -1, -1},
        {"ab", "a", 1, 1, 1},
    };
    // Reduces a result to -1, 0 or 1, because only its sign carries meaning.
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const Row& r : rows) {
        CString a(r.a);
        EXPECT_EQ(r.compare, sign(a.Compare(r.b))) << r.a << " / " << r.b;
        EXPECT_EQ(r.noCase, sign(a.CompareNoCase(r.b))) << r.a << " / " << r.b;
        EXPECT_EQ(r.collate, sign(a.Collate(r.b))) << r.a << " / " << r.b;
        // The operators follow the byte-wise column: for ABC and abc, == is false and < is true,
        // although the result ignoring case is 0. The first two checks put the plain text on
        // either side of the operator.
        EXPECT_EQ(r.compare == 0, a == r.b);
        EXPECT_EQ(r.compare == 0, r.b == a);
        EXPECT_EQ(r.compare != 0, a != CString(r.b));
        EXPECT_EQ(r.compare < 0, a < CString(r.b));
        EXPECT_EQ(r.compare > 0, a > CString(r.b));
        EXPECT_EQ(r.compare <= 0, a <= CString(r.b));
        EXPECT_EQ(r.compare >= 0, a >= CString(r.b));
    }
}
