/*
 * Lets tests reach SQLite files through ODBC under the program's driver names. Building a connect
 * text first forces the one-time set-up, which settles the ini paths, registers each name on one
 * driver library and empties the data source list. CreateSqliteFile opens its database through
 * such a text and runs the SQL on it.
 */
#include "OdbcTestEnv.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "Database.h"
#include "OdbcPaths.h"
#include "SafeFile.h"
#include "TestSupport.h"

const char* const kTestOdbcAccessDriver = "Provendra Access Driver (*.prv)";
const char* const kTestOdbcConfigDriver = "Provendra Driver (*.mdb)";
// The earlier products' FoxPro tables: our stand-ins are SQLite files too.
const char* const kTestOdbcFoxProDriver = "Provendra FoxPro Driver (*.dbf)";

namespace {

std::string SqliteDriverLibrary()
{
    const char* v = std::getenv("VXC_SQLITE_ODBC_DRIVER");
    // An empty variable counts as unset.
    return v && *v ? v : "/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so";
}

void WriteAtomically(const std::string& path, const std::string& text)
{
    if (!CSafeFile::WriteWhole(path.c_str(), text.data(), text.size()))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace

OdbcTestEnv::OdbcTestEnv()
{
    const char* sysIni = std::getenv("ODBCSYSINI");
    const char* userIni = std::getenv("ODBCINI");
#ifdef _WIN32
    if (!sysIni || !*sysIni || !userIni || !*userIni)
        throw std::runtime_error(
            "ODBCSYSINI and ODBCINI must be set in the test's environment (vxc_test ENV): "
            "Wine does not pass variables set inside the process to the driver manager");
    m_folder = OdbcProgramPath(sysIni).c_str();
    m_odbcIni = OdbcProgramPath(userIni).c_str();
#else
    if (sysIni && *sysIni) {
        m_folder = sysIni;
    } else {
        // Reached for an empty variable too, which is why setenv is told to overwrite (1).
        m_folder = (std::filesystem::current_path() / "odbc").generic_string();
        setenv("ODBCSYSINI", m_folder.c_str(), 1);
    }
    if (userIni && *userIni) {
        m_odbcIni = userIni;
    } else {
        m_odbcIni = m_folder + "/odbc.ini";
        setenv("ODBCINI", m_odbcIni.c_str(), 1);
    }
#endif
    // The folder must be there before the ini files are written; an existing one is no error.
    std::filesystem::create_directories(m_folder);
    m_odbcInstIni = m_folder + "/odbcinst.ini";
    std::string lib = SqliteDriverLibrary();
    std::string inst;
    for (const char* name : {kTestOdbcAccessDriver, kTestOdbcConfigDriver, kTestOdbcFoxProDriver})
        inst += std::string("[") + name + "]\nDescription=SQLite 3 for the tests\nDriver=" + lib + "\n\n";
    WriteAtomically(m_odbcInstIni, inst);
    // Data sources start afresh with every test program.
    WriteAtomically(m_odbcIni, "");
}

const OdbcTestEnv& OdbcTestEnv::Get()
{
    // Built on the first call only; if the constructor throws, the next call tries again.
    static OdbcTestEnv env;
    return env;
}

namespace {

std::string ConnectText(const char* driver, const std::string& path, bool create)
{
    // Called for its side effect: the driver name in the text means nothing until it is
    // registered.
    OdbcTestEnv::Get();
    // The flag is inverted: create true gives NoCreat=0, false gives NoCreat=1.
    return std::string("ODBC;DRIVER={") + driver + "};Database=" + OdbcDriverPath(path.c_str()).c_str() +
           ";NoCreat=" + (create ? "0" : "1") + ";";
}

}  // namespace

std::string SqliteConnectText(const std::string& path, bool create)
{
    return ConnectText(kTestOdbcAccessDriver, path, create);
}

std::string SqliteConnectTextFor(const char* driver, const std::string& path)
{
    return ConnectText(driver, path, false);
}

void CreateSqliteFile(const std::string& path, const std::vector<std::string>& statements)
{
    // Tables of an old file would clash with the statements, so it goes first; a missing file is
    // fine. The open below must then pass create as true.
    std::remove(path.c_str());
    CDatabase db;
    db.Open(nullptr, FALSE, FALSE, SqliteConnectText(path, true).c_str());
    for (const std::string& s : statements)
        db.ExecuteSQL(s.c_str());
    db.Close();
}
