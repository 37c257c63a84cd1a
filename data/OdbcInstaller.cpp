#include "OdbcInstaller.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "OdbcApi.h"
#include "OdbcDataSources.h"
#include "OdbcPaths.h"
#include "OdbcText.h"
#include "SafeFile.h"
#include "resource.h"

#include <odbcinst.h>

namespace {

const char kKeyDriver[] = "Driver";
const char kKeyDatabase[] = "Database";
const char kKeyNoCreate[] = "NoCreat";
const char kFoxProTable[] = "LR4001.DBF";

// A table set held in one SQLite file (what stands in for a FoxPro folder
// here): the driver opens that file, not its folder.
bool IsSqliteFile(const char* path)
{
    static const char kHeader[] = "SQLite format 3";
    char head[sizeof kHeader] = {};
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return false;
    size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    return got == sizeof head && std::memcmp(head, kHeader, sizeof kHeader) == 0;
}

// The driver manager on the other side is a Linux library: it reads UTF-8.
bool DriverSideIsUnix()
{
#ifdef _WIN32
    return OdbcRunsUnderWine() != FALSE;
#else
    return true;
#endif
}

CString ToDriverText(const CString& text)
{
    return DriverSideIsUnix() ? CString(OdbcTextToDriver(text)) : text;
}

CString FromDriverText(const std::string& text)
{
    return DriverSideIsUnix() ? OdbcTextFromDriver(text) : CString(text);
}

// ---- unixODBC's ini files, read and written directly (the Wine build) ----
#ifdef _WIN32

std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r\n");
    size_t e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

bool SameNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// "[name]" gives the section's name; anything else gives "".
std::string SectionOf(const std::string& line)
{
    std::string t = Trim(line);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']')
        return t.substr(1, t.size() - 2);
    return std::string();
}

// The file's lines; a missing file has none. FALSE when it is there but
// could not be read: it is then never written from what was read.
bool ReadLines(const std::string& path, std::vector<std::string>& lines)
{
    lines.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES)
            return false;
        DWORD why = GetLastError();
        return why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return !in.bad();
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    ReadLines(path, lines);
    return lines;
}

// The user's every data source is in this file: a new one, synced, renamed over.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines)
        text += l + '\n';
    return CSafeFile::WriteWhole(path.c_str(), text.data(), text.size()) != FALSE;
}

// Replaces section name (or adds it at the end) with the given keys.
bool ReplaceSection(const std::string& path, const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& keys)
{
    std::vector<std::string> lines;
    if (!ReadLines(path, lines))
        return false;
    std::vector<std::string> out;
    bool inside = false;
    for (const std::string& l : lines) {
        std::string section = SectionOf(l);
        if (!section.empty())
            inside = SameNoCase(section, name);
        if (!inside)
            out.push_back(l);
    }
    while (!out.empty() && Trim(out.back()).empty())
        out.pop_back();
    if (!out.empty())
        out.push_back(std::string());
    out.push_back("[" + name + "]");
    for (const auto& k : keys)
        out.push_back(k.first + "=" + k.second);
    return WriteLines(path, out);
}

std::string ReadKey(const std::string& path, const std::string& name, const std::string& key)
{
    bool inside = false;
    for (const std::string& l : ReadLines(path)) {
        std::string section = SectionOf(l);
        if (!section.empty()) {
            inside = SameNoCase(section, name);
            continue;
        }
        if (!inside)
            continue;
        std::string t = Trim(l);
        if (t.empty() || t[0] == ';' || t[0] == '#')
            continue;
        size_t eq = t.find('=');
        if (eq != std::string::npos && SameNoCase(Trim(t.substr(0, eq)), key))
            return Trim(t.substr(eq + 1));
    }
    return std::string();
}

std::string Environment(const char* name)
{
    char value[1024];
    DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    return n > 0 && n < sizeof value ? std::string(value, n) : std::string();
}

// unixODBC's data source file, as the program names it.
std::string UserIniPath()
{
    std::string ini = Environment("ODBCINI");
    if (!ini.empty())
        return OdbcProgramPath(ini.c_str()).c_str();
    // Wine gives the Unix home as an NT path, "\??\Z:\home\cook".
    std::string home = Environment("WINEHOMEDIR");
    if (home.compare(0, 4, "\\??\\") == 0)
        home = home.substr(4);
    return home.empty() ? std::string() : home + "\\.odbc.ini";
}

std::string DriverIniPath()
{
    std::string dir = Environment("ODBCSYSINI");
    if (dir.empty())
        dir = "/etc";
    std::string file = Environment("ODBCINSTINI");
    if (file.empty())
        file = "odbcinst.ini";
    return std::string(OdbcProgramPath(dir.c_str()).c_str()) + "\\" + file;
}
#endif

}  // namespace

std::vector<CString> InstalledOdbcDrivers()
{
    std::vector<CString> names;
#ifdef _WIN32
    if (OdbcRunsUnderWine()) {
        for (const std::string& l : ReadLines(DriverIniPath())) {
            std::string section = SectionOf(l);
            if (!section.empty() && !SameNoCase(section, "ODBC") && !SameNoCase(section, "ODBC Drivers"))
                names.push_back(FromDriverText(section));
        }
        return names;
    }
#endif
    char buffer[4096] = {};
    WORD used = 0;
    if (!SQLGetInstalledDrivers(buffer, sizeof buffer - 1, &used))
        return names;
    for (const char* p = buffer; *p && p < buffer + sizeof buffer - 1; p += std::strlen(p) + 1)
        names.push_back(FromDriverText(p));
    return names;
}

void FindOdbcDriver(CString& text)
{
    for (const CString& name : InstalledOdbcDrivers()) {
        if (name.Find(text) >= 0) {
            text = name;
            return;
        }
    }
    text.Empty();
}

BOOL RegisterDataSource(UINT kind, const char* driver, const char* name, const char* path)
{
    if (!driver || !*driver || !name || !*name || !path)
        return FALSE;
    CString target = path;
    if (kind != IDS_SOURCE_ACCESS_DATA && kind != IDS_SOURCE_PROVENDRA && !IsSqliteFile(path)) {
        // A folder of FoxPro tables, named by one of its tables or by itself.
        CString upper = target;
        upper.MakeUpper();
        for (const char* sep : {"\\", "/"}) {
            int at = upper.Find(CString(sep) + kFoxProTable);
            if (at >= 0) {
                target = target.Left(at);
                break;
            }
        }
    }
    CString driverPath = OdbcDriverPath(target);
    CString database = ToDriverText(driverPath);
    CString driverName = ToDriverText(driver);
    CString dsn = ToDriverText(name);
#ifdef _WIN32
    if (OdbcRunsUnderWine()) {
        std::string ini = UserIniPath();
        if (ini.empty())
            return FALSE;
        if (!ReplaceSection(ini, dsn.str(),
                            {{kKeyDriver, driverName.str()}, {kKeyDatabase, database.str()}, {kKeyNoCreate, "1"}}))
            return FALSE;
        OdbcNoteDataSource(name, driver, driverPath);
        return TRUE;
    }
#endif
    // A fresh entry: whatever an earlier registration left goes.
    if (!SQLWriteDSNToIni(dsn, driverName))
        return FALSE;
    if (!SQLWritePrivateProfileString(dsn, kKeyDatabase, database, "odbc.ini"))
        return FALSE;
    if (!SQLWritePrivateProfileString(dsn, kKeyNoCreate, "1", "odbc.ini"))
        return FALSE;
    // Connects by this name spell the entry out: the driver manager caches odbc.ini.
    OdbcNoteDataSource(name, driver, driverPath);
    return TRUE;
}

CString ReadDataSourceValue(const char* name, const char* key)
{
    if (!name || !key)
        return CString();
    CString dsn = ToDriverText(name);
#ifdef _WIN32
    if (OdbcRunsUnderWine()) {
        std::string ini = UserIniPath();
        return ini.empty() ? CString() : FromDriverText(ReadKey(ini, dsn.str(), key));
    }
#endif
    char value[1024] = {};
    SQLGetPrivateProfileString(dsn, key, "", value, sizeof value, "odbc.ini");
    return FromDriverText(value);
}
