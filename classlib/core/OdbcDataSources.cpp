#include "OdbcDataSources.h"

#include <map>
#include <mutex>
#include <string>

namespace {

struct Noted {
    CString driver;
    CString database;
};

std::string Folded(const char* text)
{
    std::string s = text ? text : "";
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::mutex& Guard()
{
    static std::mutex m;
    return m;
}

std::map<std::string, Noted>& Sources()
{
    static std::map<std::string, Noted> sources;  // names compare without regard to case
    return sources;
}

// The value of attribute key in "KEY=value;KEY=value", or "" (found tells).
CString Attribute(const CString& connect, const char* key, bool& found)
{
    std::string wanted = Folded(key);
    int start = 0;
    found = false;
    while (start < connect.GetLength()) {
        int end = connect.Find(';', start);
        if (end < 0)
            end = connect.GetLength();
        CString pair = connect.Mid(start, end - start);
        int eq = pair.Find('=');
        if (eq > 0) {
            CString name = pair.Left(eq);
            name.TrimLeft();
            name.TrimRight();
            if (Folded(name) == wanted) {
                found = true;
                return pair.Mid(eq + 1);
            }
        }
        start = end + 1;
    }
    return CString();
}

}  // namespace

void OdbcNoteDataSource(const char* name, const char* driver, const char* database)
{
    std::lock_guard<std::mutex> lock(Guard());
    Sources()[Folded(name)] = Noted{CString(driver), CString(database)};
}

// connect without its attribute key.
CString WithoutAttribute(const CString& connect, const char* key)
{
    std::string wanted = Folded(key);
    CString out;
    int start = 0;
    while (start < connect.GetLength()) {
        int end = connect.Find(';', start);
        if (end < 0)
            end = connect.GetLength();
        CString pair = connect.Mid(start, end - start);
        int eq = pair.Find('=');
        CString name = eq > 0 ? pair.Left(eq) : CString();
        name.TrimLeft();
        name.TrimRight();
        if (!pair.IsEmpty() && Folded(name) != wanted)
            out += pair + ";";
        start = end + 1;
    }
    return out;
}

OdbcConnectPlan OdbcPlanConnect(const CString& connect)
{
    OdbcConnectPlan plan{connect, CString()};
    bool hasDsn = false;
    bool hasDriver = false;
    CString dsn = Attribute(connect, "DSN", hasDsn);
    Attribute(connect, "DRIVER", hasDriver);
    if (!hasDsn || hasDriver)
        return plan;
    Noted noted;
    {
        std::lock_guard<std::mutex> lock(Guard());
        auto it = Sources().find(Folded(dsn));
        if (it == Sources().end())
            return plan;
        noted = it->second;
    }
    // Values holding a separator cannot be spelled out; the ini file then serves.
    if (noted.driver.FindOneOf(";{}") >= 0 || noted.database.Find(';') >= 0)
        return plan;
    CString text = CString("DRIVER={") + noted.driver + "};" + WithoutAttribute(connect, "DSN");
    bool has = false;
    Attribute(connect, "Database", has);
    if (!has)
        text += CString("Database=") + noted.database + ";";
    Attribute(connect, "NoCreat", has);
    if (!has)
        text += "NoCreat=1;";
    plan.text = text;
    plan.dsn = dsn;
    return plan;
}

CString OdbcRestoreDataSource(const CString& completed, const CString& dsn)
{
    if (dsn.IsEmpty())
        return completed;
    bool hasDsn = false;
    CString given = Attribute(completed, "DSN", hasDsn);
    if (hasDsn && !given.IsEmpty())
        return completed;
    return CString("DSN=") + dsn + ";" + WithoutAttribute(completed, "DSN");
}
