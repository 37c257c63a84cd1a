#pragma once
// The test-local ODBC set-up: an odbcinst.ini that registers the program's
// driver names on the SQLite 3 ODBC driver, and an odbc.ini for the data
// sources tests register, both in a folder of the test's build folder. Nothing
// is written to the user's home.

#include <string>
#include <vector>

// The driver names registered, as the program's string table spells them.
extern const char* const kTestOdbcAccessDriver;  // "Provendra Access Driver (*.prv)"
extern const char* const kTestOdbcConfigDriver;  // a name holding "Provendra Driver"
extern const char* const kTestOdbcFoxProDriver;  // "Provendra FoxPro Driver (*.dbf)"

class OdbcTestEnv {
public:
    // Writes both files on the first call and points the driver manager at
    // them. Natively that sets ODBCSYSINI and ODBCINI before the first ODBC
    // call. Under Wine a variable set inside the process never reaches the
    // Linux driver manager, so the test's CTest environment must carry them
    // (vxc_test ENV); their absence fails here.
    static const OdbcTestEnv& Get();

    const std::string& Folder() const { return m_folder; }        // program form
    const std::string& OdbcIni() const { return m_odbcIni; }
    const std::string& OdbcInstIni() const { return m_odbcInstIni; }

private:
    OdbcTestEnv();
    std::string m_folder;
    std::string m_odbcIni;
    std::string m_odbcInstIni;
};

// An "ODBC;" connect text that opens the SQLite file at path (the program's
// form of its name) without a data source; create lets the driver make it.
std::string SqliteConnectText(const std::string& path, bool create = false);
// The same through another of the registered driver names.
std::string SqliteConnectTextFor(const char* driver, const std::string& path);
// Makes a new SQLite file at path holding what the statements build.
void CreateSqliteFile(const std::string& path, const std::vector<std::string>& statements);
