/*
 * Rewrites connect texts that name a data source noted in this process. OdbcNoteDataSource fills a
 * map, OdbcPlanConnect swaps a noted name for its driver and database, and OdbcRestoreDataSource
 * puts the name back afterwards. The plan's dsn links the two steps: when it is empty, the text
 * was left alone. One mutex guards the map.
 */
#include "OdbcDataSources.h"

#include "ConnectText.h"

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
    // Only ASCII letters are folded, so keys do not depend on the locale; a null name is treated
    // as an empty one.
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

}  // namespace

void OdbcNoteDataSource(const char* name, const char* driver, const char* database)
{
    std::lock_guard<std::mutex> lock(Guard());
    Sources()[Folded(name)] = Noted{CString(driver), CString(database)};
}

CString OdbcNotedDatabase(const char* name)
{
    std::lock_guard<std::mutex> lock(Guard());
    auto it = Sources().find(Folded(name));
    return it == Sources().end() ? CString() : it->second.database;
}

OdbcConnectPlan OdbcPlanConnect(const CString& connect)
{
    OdbcConnectPlan plan{connect, CString()};
    bool hasDsn = false;
    bool hasDriver = false;
    CString dsn = ConnectValue(connect, "DSN", &hasDsn);
    ConnectValue(connect, "DRIVER", &hasDriver);
    if (!hasDsn || hasDriver)
        return plan;
    Noted noted;
    {
        std::lock_guard<std::mutex> lock(Guard());
        auto it = Sources().find(Folded(dsn));
        if (it == Sources().end())
            return plan;
        // Copied out so that the text is built after the lock is released.
        noted = it->second;
    }
    // The driver reads no braces: values holding a separator cannot be
    // spelled out, and the ini file serves.
    if (noted.driver.FindOneOf(";{}") >= 0 || noted.database.FindOneOf(";{}") >= 0)
        return plan;
    // With driver D and file /d/a.db noted for Sales, DSN=Sales; becomes
    // DRIVER={D};Database=/d/a.db;NoCreat=1; while a Database or NoCreat already in the text is
    // kept.
    CString text = CString("DRIVER={") + noted.driver + "};" + WithoutConnectKey(connect, "DSN");
    bool has = false;
    ConnectValue(connect, "Database", &has);
    if (!has)
        text += CString("Database=") + noted.database + ";";
    ConnectValue(connect, "NoCreat", &has);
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
    // A non-empty DSN in the completed text wins; an empty one is replaced by dsn.
    CString given = ConnectValue(completed, "DSN", &hasDsn);
    if (hasDsn && !given.IsEmpty())
        return completed;
    return CString("DSN=") + dsn + ";" + WithoutConnectKey(completed, "DSN");
}
