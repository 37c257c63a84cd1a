/*
 * Implements a byte string on top of one std::string, m_s, which holds both text and length.
 * Searches and edits check or clamp int indices before turning them into size_t, and turn npos
 * back into -1. Formatting and loading fill a separate buffer first and then assign it. GetBuffer
 * instead hands out the string's own storage, so a caller that writes there calls ReleaseBuffer
 * afterwards to set the length. Compare and the span functions work on the terminated text and
 * stop at a zero byte, which the std::string searches do not.
 */
#include "CString.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

CString::CString(const char* text) : m_s(text ? text : "") {}

// Takes at most length characters and stops earlier at a zero byte: ("abcdef", 3) and ("abc", 10)
// both give "abc". The source needs no terminator when length bytes are readable. Null text or a
// length of zero or less gives an empty string.
CString::CString(const char* text, int length)
{
    if (text && length > 0)
        m_s.assign(text, strnlen(text, static_cast<size_t>(length)));
}

CString::CString(char ch, int repeat)
{
    if (repeat > 0)
        m_s.assign(static_cast<size_t>(repeat), ch);
}

CString& CString::operator=(const char* text)
{
    m_s = text ? text : "";
    return *this;
}

CString& CString::operator=(char ch)
{
    m_s.assign(1, ch);
    return *this;
}

char CString::GetAt(int index) const
{
    // The assert stops a debug build; with NDEBUG the test below still keeps the read in bounds
    // and answers a zero character. The terminator's position counts as outside.
    assert(index >= 0 && index < GetLength());
    if (index < 0 || index >= GetLength())
        return '\0';
    return m_s[static_cast<size_t>(index)];
}

void CString::SetAt(int index, char ch)
{
    assert(index >= 0 && index < GetLength());
    if (index >= 0 && index < GetLength())
        m_s[static_cast<size_t>(index)] = ch;
}

int CString::Compare(const char* text) const
{
    return std::strcmp(c_str(), text ? text : "");
}

int CString::CompareNoCase(const char* text) const
{
    // tolower is defined only for unsigned char values and EOF, and a plain char above 0x7F may be
    // negative. The case mapping follows the C locale.
    const unsigned char* a = reinterpret_cast<const unsigned char*>(c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(text ? text : "");
    for (;; ++a, ++b) {
        int ca = std::tolower(*a);
        int cb = std::tolower(*b);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // The two characters are equal here, so a zero means both texts end together. A shorter
        // text has already differed through its terminator.
        if (!ca)
            return 0;
    }
}

CString CString::Mid(int first) const
{
    // A negative start counts as 0 before the rest is measured: in "abcde", Mid(2) asks for 3
    // characters and Mid(-1) for 5. A start past the end makes the count negative, which the other
    // overload answers with an empty string.
    return Mid(first, GetLength() - std::max(first, 0));
}

CString CString::Mid(int first, int count) const
{
    first = std::max(first, 0);
    // substr throws for a start past the end, so that case leaves first. A count running past the
    // end is cut by substr itself.
    if (first >= GetLength() || count <= 0)
        return CString();
    return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const
{
    if (count <= 0)
        return CString();
    return CString(m_s.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    // A larger count would make the unsigned subtraction below wrap around.
    if (count >= GetLength())
        return *this;
    return CString(m_s.substr(m_s.size() - static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const char* chars) const
{
    // strspn counts the leading characters that occur in chars, so "12ab" with "0123456789" gives
    // "12". chars must not be null.
    return Left(static_cast<int>(std::strspn(c_str(), chars)));
}

CString CString::SpanExcluding(const char* chars) const
{
    return Left(static_cast<int>(std::strcspn(c_str(), chars)));
}

void CString::MakeUpper()
{
    for (char& c : m_s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void CString::MakeLower()
{
    for (char& c : m_s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

void CString::MakeReverse()
{
    std::reverse(m_s.begin(), m_s.end());
}

static const char kWhite[] = " \t\r\n\v\f";

void CString::TrimLeft() { TrimLeft(kWhite); }
void CString::TrimRight() { TrimRight(kWhite); }

void CString::TrimLeft(const char* chars)
{
    size_t b = m_s.find_first_not_of(chars);
    // npos means that only characters of the set were found, so the whole text goes.
    m_s.erase(0, b == std::string::npos ? m_s.size() : b);
}

void CString::TrimRight(const char* chars)
{
    size_t e = m_s.find_last_not_of(chars);
    // e is the last character to keep: for "ab  " it is 1 and erasing starts at 2.
    m_s.erase(e == std::string::npos ? 0 : e + 1);
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start > GetLength())
        return -1;
    size_t p = m_s.find(ch, static_cast<size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const char* sub, int start) const
{
    // A start equal to the length is allowed; an empty sub is found right there.
    if (!sub || start < 0 || start > GetLength())
        return -1;
    size_t p = m_s.find(sub, static_cast<size_t>(start));
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char ch) const
{
    size_t p = m_s.rfind(ch);
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const char* chars) const
{
    size_t p = m_s.find_first_of(chars ? chars : "");
    return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Replace(const char* from, const char* to)
{
    // An empty pattern matches at every position, so the loop below would never end.
    if (!from || !*from)
        return 0;
    // Copies, because from or to may point into this string's own text, which the loop changes.
    std::string f(from), t(to ? to : "");
    int n = 0;
    // The search resumes behind the inserted text, so replacements are not replaced again: "a" to
    // "aa" turns "aba" into "aabaa" and counts 2.
    for (size_t p = m_s.find(f); p != std::string::npos; p = m_s.find(f, p + t.size())) {
        m_s.replace(p, f.size(), t);
        ++n;
    }
    return n;
}

int CString::Replace(char from, char to)
{
    int n = 0;
    for (char& c : m_s)
        if (c == from) {
            c = to;
            ++n;
        }
    return n;
}

int CString::Remove(char ch)
{
    size_t before = m_s.size();
    // std::remove only moves the kept characters forward; erase then cuts off the leftover tail.
    m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
    return static_cast<int>(before - m_s.size());
}

int CString::Insert(int index, const char* text)
{
    index = std::clamp(index, 0, GetLength());
    m_s.insert(static_cast<size_t>(index), text ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // A count past the end removes just what is there. A bad index leaves the text alone, and the
    // current length is returned either way.
    if (index >= 0 && index < GetLength() && count > 0)
        m_s.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    // Measuring uses up a va_list, so it runs on a copy and args stays fresh for the real
    // formatting.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) {
        m_s.clear();
        return;
    }
    // One byte more for the terminator that vsnprintf writes. As m_s changes only after
    // formatting, an argument may point to this string's own text.
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    m_s.assign(buf.data(), static_cast<size_t>(n));
}

BOOL CString::LoadString(UINT id)
{
    // Most texts are short: a buffer on the stack first; the longest texts
    // of the table are a few thousand characters (SQL texts).
    char small[512];
    int n = VxcLoadString(id, small, static_cast<int>(sizeof small));
    // A length of 511 or more may mean a text cut to fit, so it is loaded again into the larger
    // buffer.
    if (n < static_cast<int>(sizeof small) - 1) {
        m_s.assign(small, static_cast<size_t>(n > 0 ? n : 0));
        return n > 0;
    }
    std::vector<char> buf(8192);
    n = VxcLoadString(id, buf.data(), static_cast<int>(buf.size()));
    m_s.assign(buf.data(), static_cast<size_t>(n > 0 ? n : 0));
    return n > 0;
}

char* CString::GetBuffer(int minLength)
{
    // Only ever grows the string. The added characters are zeros, which lets ReleaseBuffer(-1)
    // find the end when the filler writes less than it asked for.
    if (minLength > GetLength())
        m_s.resize(static_cast<size_t>(minLength));
    return &m_s[0];
}

char* CString::GetBufferSetLength(int length)
{
    m_s.resize(static_cast<size_t>(std::max(length, 0)));
    return &m_s[0];
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        newLength = static_cast<int>(strnlen(m_s.c_str(), m_s.size()));
    // Can shorten the string but not lengthen it: a newLength above the current size is cut to
    // that size.
    m_s.resize(static_cast<size_t>(std::min<int>(newLength, static_cast<int>(m_s.size()))));
}

// Two CStrings are compared over their full length, zero bytes included; the forms below that use
// Compare stop at the first zero byte.
bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }

CString LoadStringById(UINT id)
{
    CString s;
    s.LoadString(id);
    return s;
}
