/*
 * Supplies message boxes, string lookup, name ordering and INI settings behind one interface for
 * Windows and other platforms. The message handler, main window and resource module each live in a
 * function-local static that a setter changes and later calls read. Outside Windows, strings come
 * from a sorted table, and each profile call reads its INI file afresh into lines, searches or
 * edits those and, when writing, saves the whole file; nothing is cached between calls.
 */
#include "WinSeam.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SafeFile.h"

#ifndef _WIN32
#include "StringTableData.h"
#endif

namespace {

// A static inside the function is built on the first call, so a handler can be installed even
// while other files' globals are still being initialised.
MessageBoxHandler& CurrentHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

HINSTANCE& ResourceModule()
{
    static HINSTANCE instance = nullptr;
    return instance;
}

}  // namespace

namespace {
HWND& MainWindow()
{
    static HWND window = nullptr;
    return window;
}
}  // namespace

HWND VxcMainWindow()
{
    return MainWindow();
}

void VxcSetMainWindow(HWND window)
{
    MainWindow() = window;
}

// On Windows an unset instance means the executable's own module; setting null later brings that
// fallback back.
HINSTANCE VxcResourceInstance()
{
#ifdef _WIN32
    if (!ResourceModule())
        return GetModuleHandleA(nullptr);
#endif
    return ResourceModule();
}

void VxcSetResourceInstance(HINSTANCE instance)
{
    ResourceModule() = instance;
}

int VxcLoadString(UINT id, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
#ifdef _WIN32
    int n = LoadStringA(VxcResourceInstance(), id, buffer, size);
    if (n <= 0)
        buffer[0] = '\0';
    return n < 0 ? 0 : n;
#else
    const StringTableEntry* end = g_stringTable + g_stringTableCount;
    // This is a binary search, so the table must stay sorted by ascending id, or strings that
    // exist would be reported as missing.
    const StringTableEntry* e = std::lower_bound(g_stringTable, end, id,
        [](const StringTableEntry& s, unsigned v) { return s.id < v; });
    // The search stops at the first id not below the wanted one: with ids 10 and 20, asking for 15
    // lands on 20, hence the equality test.
    if (e == end || e->id != id) {
        buffer[0] = '\0';
        return 0;
    }
    // One byte is held back for the terminator: a text of 10 characters in a buffer of 8 is cut to
    // 7, and 7 is returned.
    int n = std::min<int>(static_cast<int>(e->length), size - 1);
    std::memcpy(buffer, e->text, n);
    buffer[n] = '\0';
    return n;
#endif
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler old = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return old;
}

int VxcMessageBox(HWND owner, const char* text, const char* caption, UINT type)
{
    // A handler receives empty strings in place of null, so it can build a std::string from either
    // directly.
    if (CurrentHandler())
        return CurrentHandler()(owner, text ? text : "", caption ? caption : "", type);
#ifdef _WIN32
    return MessageBoxA(owner, text, caption, type);
#else
    // Without a window system the box is printed and its first button answers.
    std::fprintf(stderr, "[%s] %s\n", caption ? caption : "", text ? text : "");
    // The mask drops the icon, default-button and modality bits: MB_YESNO | MB_ICONQUESTION is
    // 0x24, masked to 4, and answers IDYES. MB_OKCANCEL takes the default case.
    switch (type & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
    }
#endif
}

namespace {

// Sort keys for Windows-1252: primary the base letter, secondary the accent,
// tertiary the case (lower first). Punctuation sorts before digits, digits
// before letters, as in the Windows list order.
struct SortKey {
    int primary;
    int secondary;
    int tertiary;
};

// Example: 0xE9 (e acute) is entry 41 of the table, 'e', giving primary 1000 + 4 * 2 = 1008,
// secondary 233, tertiary 0. Plain 'e' has the same primary with secondary 0, so it sorts just
// before.
SortKey KeyOf(unsigned char c)
{
    static const char* const accented[] = {
        // 0xC0..0xFF mapped to their base letter (0 keeps the character itself)
        "AAAAAAACEEEEIIII" "DNOOOOO*OUUUUYTs" "aaaaaaaceeeeiiii" "dnooooo/ouuuuyty"};
    int base = c;
    int secondary = 0;
    if (c >= 0xC0) {
        char b = accented[0][c - 0xC0];
        // 0xD7 and 0xF7, the multiplication and division signs, sit among the letters; their marks
        // leave base at the character's own code, so they sort as punctuation.
        if (b != '*' && b != '/') {
            base = static_cast<unsigned char>(b);
            secondary = c;
        }
    } else if (c == 0x8A || c == 0x9A) {
        base = c == 0x8A ? 'S' : 's';
        secondary = c;
    } else if (c == 0x8E || c == 0x9E) {
        base = c == 0x8E ? 'Z' : 'z';
        secondary = c;
    } else if (c == 0x9F) {
        base = 'Y';
        secondary = c;
    }
    if (base >= 'a' && base <= 'z')
        return {1000 + (base - 'a') * 2, secondary, 0};
    if (base >= 'A' && base <= 'Z')
        return {1000 + (base - 'A') * 2, secondary, 1};
    // Byte codes end at 255, so digits at 900 to 909 and letters from 1000 up cannot collide with
    // them.
    if (base >= '0' && base <= '9')
        return {900 + (base - '0'), 0, 0};
    return {base, 0, 0};  // punctuation and controls by code, before digits
}

}  // namespace

// A primary difference decides at once; the first accent and first case difference are only
// remembered, and accent outranks case at the end. "Ab" against "aC" notes +1 for the case, then
// returns -1 because b (1002) is below c (1004). Null compares as an empty name.
int VxcCompareNames(const char* a, const char* b)
{
    const unsigned char* pa = reinterpret_cast<const unsigned char*>(a ? a : "");
    const unsigned char* pb = reinterpret_cast<const unsigned char*>(b ? b : "");
    int secondary = 0;
    int tertiary = 0;
    for (;; ++pa, ++pb) {
        // A name that is the beginning of the other sorts first, whatever accent or case
        // differences were noted: "AB" comes before "abc".
        if (!*pa || !*pb) {
            if (*pa) return 1;
            if (*pb) return -1;
            break;
        }
        SortKey ka = KeyOf(*pa);
        SortKey kb = KeyOf(*pb);
        if (ka.primary != kb.primary)
            return ka.primary < kb.primary ? -1 : 1;
        if (!secondary && ka.secondary != kb.secondary)
            secondary = ka.secondary < kb.secondary ? -1 : 1;
        if (!tertiary && ka.tertiary != kb.tertiary)
            tertiary = ka.tertiary < kb.tertiary ? -1 : 1;
    }
    return secondary ? secondary : tertiary;
}

#ifndef _WIN32
namespace {

// A small INI reader and writer with the private profile functions' rules:
// sections and keys without regard to case, values trimmed, other lines kept.
struct IniFile {
    std::vector<std::string> lines;

    explicit IniFile(const char* path)
    {
        // A file that cannot be opened leaves lines empty, so readers fall back to their defaults.
        std::ifstream in(path, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            // Binary mode leaves the CR of a CRLF ending in the line; it must go, since Save
            // appends CRLF to each line and would double it.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
    }

    static std::string Trim(const std::string& s)
    {
        size_t b = s.find_first_not_of(" \t");
        if (b == std::string::npos)
            return {};
        size_t e = s.find_last_not_of(" \t");
        return s.substr(b, e - b + 1);
    }

    static bool SameText(const std::string& a, const char* b)
    {
        return strcasecmp(a.c_str(), b) == 0;
    }

    // Index of the line "[section]", or -1.
    int FindSection(const char* section) const
    {
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string t = Trim(lines[i]);
            if (t.size() >= 2 && t.front() == '[' && t.back() == ']' &&
                SameText(Trim(t.substr(1, t.size() - 2)), section))
                return static_cast<int>(i);
        }
        return -1;
    }

    // End of the section that starts at `start` (the next section line or the end).
    int SectionEnd(int start) const
    {
        for (size_t i = start + 1; i < lines.size(); ++i) {
            std::string t = Trim(lines[i]);
            if (!t.empty() && t.front() == '[')
                return static_cast<int>(i);
        }
        return static_cast<int>(lines.size());
    }

    // Returns the line index of the first match, so later duplicates are ignored, or -1 with
    // *value untouched. The value starts after the first '=': "a=b=c" gives "b=c" for key a.
    int FindKey(int start, const char* key, std::string* value) const
    {
        int end = SectionEnd(start);
        for (int i = start + 1; i < end; ++i) {
            size_t eq = lines[i].find('=');
            if (eq == std::string::npos)
                continue;
            if (SameText(Trim(lines[i].substr(0, eq)), key)) {
                if (value)
                    *value = Trim(lines[i].substr(eq + 1));
                return i;
            }
        }
        return -1;
    }

    // The file is replaced whole: a failed write leaves every setting as it was.
    bool Save(const char* path) const
    {
        std::string text;
        for (const std::string& l : lines)
            text += l + "\r\n";
        return CSafeFile::WriteWhole(path, text.data(), text.size()) != FALSE;
    }
};

}  // namespace

DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultText,
                              LPSTR buffer, DWORD size, LPCSTR file)
{
    if (!buffer || size == 0)
        return 0;
    IniFile ini(file);
    std::string result;
    // A null section lists the section names and a null key lists the keys of one section; each
    // name is stored with its own zero byte.
    if (!section) {
        for (const std::string& l : ini.lines) {
            std::string t = IniFile::Trim(l);
            if (t.size() >= 2 && t.front() == '[' && t.back() == ']')
                result += t.substr(1, t.size() - 2) + '\0';
        }
    } else {
        int s = ini.FindSection(section);
        if (s >= 0 && !key) {
            int end = ini.SectionEnd(s);
            for (int i = s + 1; i < end; ++i) {
                size_t eq = ini.lines[i].find('=');
                if (eq != std::string::npos)
                    result += IniFile::Trim(ini.lines[i].substr(0, eq)) + '\0';
            }
        } else if (s < 0 || ini.FindKey(s, key, &result) < 0) {
            // The default is trimmed like a stored value, and matching quotes around it come off
            // below as well.
            result = defaultText ? IniFile::Trim(defaultText) : "";
        }
        if (key) {
            // A value in matching quotes loses them.
            if (result.size() >= 2 && (result.front() == '"' || result.front() == '\'') &&
                result.back() == result.front())
                result = result.substr(1, result.size() - 2);
            size_t n = std::min<size_t>(result.size(), size - 1);
            std::memcpy(buffer, result.data(), n);
            buffer[n] = '\0';
            return static_cast<DWORD>(n);
        }
    }
    // Lists end with two zero bytes; a cut list keeps them.
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    // Sections A and BC make 5 bytes: A, 0, B, C, 0. With size 5 only A, 0, B fit, two zeros
    // follow, and the result 3, which is size - 2, tells the caller that the list was cut.
    size_t n = std::min<size_t>(result.size(), size - 2);
    std::memcpy(buffer, result.data(), n);
    buffer[n] = '\0';
    buffer[n + 1] = '\0';
    return static_cast<DWORD>(n < result.size() ? size - 2 : n);
}

UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR file)
{
    char buf[64];
    // Length 0 covers a missing section or key and also an empty value, so all of these give the
    // default.
    if (!GetPrivateProfileString(section, key, "", buf, sizeof buf, file))
        return static_cast<UINT>(defaultValue);
    // Text that does not start with a number gives 0, not the default; "12px" gives 12, and "-1"
    // wraps to 4294967295.
    return static_cast<UINT>(std::strtol(buf, nullptr, 10));
}

BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file)
{
    if (!section || !file)
        return FALSE;
    IniFile ini(file);
    int s = ini.FindSection(section);
    if (!key) {  // removes the whole section
        if (s >= 0)
            ini.lines.erase(ini.lines.begin() + s, ini.lines.begin() + ini.SectionEnd(s));
        return ini.Save(file);
    }
    if (s < 0) {
        // Removing a key from an absent section succeeds without touching the file.
        if (!value)
            return TRUE;
        ini.lines.push_back(std::string("[") + section + "]");
        s = static_cast<int>(ini.lines.size()) - 1;
    }
    int k = ini.FindKey(s, key, nullptr);
    if (!value) {
        if (k >= 0)
            ini.lines.erase(ini.lines.begin() + k);
    } else if (k >= 0) {
        // The line is rewritten whole, so the caller's spelling of the key replaces the old one,
        // as does the spacing around '='.
        ini.lines[k] = std::string(key) + "=" + value;
    } else {
        int end = ini.SectionEnd(s);
        // The bound s + 1 stops the walk at the header, so the first key of a blank section lands
        // right beneath it.
        while (end > s + 1 && IniFile::Trim(ini.lines[end - 1]).empty())
            --end;  // keep the blank line between sections after the new key
        ini.lines.insert(ini.lines.begin() + end, std::string(key) + "=" + value);
    }
    return ini.Save(file);
}
#endif
