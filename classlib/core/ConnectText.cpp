/*
 * Reads and edits connection texts such as "key=value;key={value}", where "}}" inside braces
 * stands for one "}". ParseConnectText cuts a text into attributes with their offsets, and the
 * lookups take the first one whose key matches. Removal and rebracing use the offsets to copy the
 * rest of the text unchanged, and ConnectPair writes a single attribute. RepliedValue and
 * BraceRepliedValue deal with a reply that spells an already known value without the braces it
 * needs.
 */
#include "ConnectText.h"

#include <cstring>
#include <string>

namespace {

// Folds only a to z, so the result does not depend on the locale. The equal lengths checked first
// keep both indices in range; b must not be null.
bool SameKey(const CString& a, const char* b)
{
    size_t n = std::strlen(b);
    if (static_cast<size_t>(a.GetLength()) != n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        char x = a[static_cast<int>(i)], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<ConnectAttribute> ParseConnectText(const char* text)
{
    std::vector<ConnectAttribute> out;
    const std::string s = text ? text : "";
    size_t i = 0;
    while (i < s.size()) {
        size_t eq = s.find('=', i);
        size_t semi = s.find(';', i);
        // In "abc;K=1" the ";" at 3 comes before the "=" at 5, so scanning goes on at 4.
        if (eq == std::string::npos || (semi != std::string::npos && semi < eq)) {
            // A piece without "=" is no attribute; it is passed over.
            if (semi == std::string::npos)
                break;
            i = semi + 1;
            continue;
        }
        ConnectAttribute a;
        // Taken before the key is trimmed, so blanks in front of the key belong to the attribute
        // and go when it is removed.
        a.begin = i;
        a.key = CString(s.substr(i, eq - i).c_str());
        a.key.TrimLeft();
        a.key.TrimRight();
        size_t v = eq + 1;
        while (v < s.size() && IsBlank(s[v]))
            ++v;
        std::string value;
        size_t end = v;
        bool braced = false;
        if (v < s.size() && s[v] == '{') {
            // Undoubles as it goes: "{a;b}}c}" gives "a;b}c". A single "}" ends the value; running
            // off the end leaves braced false.
            size_t j = v + 1;
            for (; j < s.size(); ++j) {
                if (s[j] != '}') {
                    value += s[j];
                } else if (j + 1 < s.size() && s[j + 1] == '}') {
                    value += '}';
                    ++j;
                } else {
                    break;
                }
            }
            braced = j < s.size();
            if (braced) {
                end = j + 1;
                while (end < s.size() && s[end] != ';')
                    ++end;  // what follows the closing brace is not the value's
            }
        }
        // Also reached when a brace is never closed: "K={ab;L=1" gives K the value "{ab" and L is
        // still read. The value starts right after "=", so leading blanks stay in it.
        if (!braced) {
            end = s.find(';', eq + 1);
            if (end == std::string::npos)
                end = s.size();
            value = s.substr(eq + 1, end - eq - 1);
        }
        a.value = CString(value.c_str());
        a.ended = end < s.size();
        // end includes the ";" when there is one. Without one, i below passes the size and the
        // loop finishes.
        a.end = a.ended ? end + 1 : end;
        out.push_back(a);
        i = end + 1;
    }
    return out;
}

CString ConnectValue(const char* text, const char* key, bool* found)
{
    for (const ConnectAttribute& a : ParseConnectText(text)) {
        if (SameKey(a.key, key)) {
            if (found)
                *found = true;
            return a.value;
        }
    }
    if (found)
        *found = false;
    return CString();
}

bool ConnectValueEnded(const char* text, const char* key)
{
    // Only the first match counts, and a missing key gives the same false as a value that runs to
    // the end of the text.
    for (const ConnectAttribute& a : ParseConnectText(text))
        if (SameKey(a.key, key))
            return a.ended;
    return false;
}

CString ConnectPair(const char* key, const char* value)
{
    std::string v = value ? value : "";
    // A bare ";" would end the value early and a leading "{" would be read as an opening brace.
    bool brace = !v.empty() && (v.find_first_of(";{}") != std::string::npos || IsBlank(v.front()) ||
                                IsBlank(v.back()));
    std::string out = std::string(key ? key : "") + "=";
    if (!brace) {
        out += v;
    } else {
        out += '{';
        // Each "}" is doubled so that the parser does not take it for the closing one: "a}b"
        // becomes "{a}}b}".
        for (char c : v) {
            out += c;
            if (c == '}')
                out += '}';
        }
        out += '}';
    }
    out += ';';
    return CString(out.c_str());
}

CString WithoutConnectKey(const char* text, const char* key)
{
    const std::string s = text ? text : "";
    std::string out;
    size_t kept = 0;
    for (const ConnectAttribute& a : ParseConnectText(text)) {
        if (!SameKey(a.key, key))
            continue;
        // kept is where the text not yet copied starts. Removing B from "A=1;B=2;C=3" copies 0 to
        // 3, moves kept to 8 and leaves "A=1;C=3". Pieces without "=" are copied too.
        out += s.substr(kept, a.begin - kept);
        kept = a.end;
    }
    out += s.substr(kept);
    return CString(out.c_str());
}

namespace {

// Where the attribute's value ends when the text spells want there unbraced
// (followed by ";" or the end), else npos.
size_t SpelledEnd(const std::string& s, const ConnectAttribute& a, const std::string& want)
{
    size_t eq = s.find('=', a.begin);
    size_t after = eq + 1 + want.size();
    // An equal comparison proves that after is at most the size, so s[after] is read only inside
    // the text. For "K=a;b;L=1" and "a;b", after is 5.
    if (want.empty() || s.compare(eq + 1, want.size(), want) != 0 || (after != s.size() && s[after] != ';'))
        return std::string::npos;
    return after;
}

const ConnectAttribute* FirstOf(const std::vector<ConnectAttribute>& all, const char* key)
{
    for (const ConnectAttribute& a : all)
        if (SameKey(a.key, key))
            return &a;
    return nullptr;
}

}  // namespace

CString RepliedValue(const char* reply, const char* key, const char* expected)
{
    const std::string s = reply ? reply : "";
    const std::string want = expected ? expected : "";
    // FirstOf returns a pointer into this vector, so it has to outlive a.
    const std::vector<ConnectAttribute> all = ParseConnectText(reply);
    const ConnectAttribute* a = FirstOf(all, key);
    if (!a)
        return CString();
    // The parser alone would cut "K=a;b" to "a"; if the expected "a;b" stands there in full, that
    // is the answer.
    return SpelledEnd(s, *a, want) != std::string::npos ? CString(want.c_str()) : a->value;
}

CString BraceRepliedValue(const char* reply, const char* key, const char* value)
{
    const std::string s = reply ? reply : "";
    const std::vector<ConnectAttribute> all = ParseConnectText(reply);
    const ConnectAttribute* a = FirstOf(all, key);
    size_t after = a ? SpelledEnd(s, *a, value ? value : "") : std::string::npos;
    // With no such key, an empty value or another spelling, the reply comes back as it was.
    if (after == std::string::npos)
        return CString(s.c_str());
    std::string pair = ConnectPair(a->key, value).c_str();
    // ConnectPair ends in ";". At the end of the reply it is dropped, as none stood there;
    // otherwise the reply's own is skipped so it is not doubled: "K=a;b;L=1" becomes
    // "K={a;b};L=1".
    if (after == s.size())
        pair.pop_back();
    else
        ++after;
    return CString((s.substr(0, a->begin) + pair + s.substr(after)).c_str());
}
