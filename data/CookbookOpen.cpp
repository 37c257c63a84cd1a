// The concrete cookbook and opening it: the data source entry for its file, the
// connection, the schema version check and the upgrade of a version 1.2
// cookbook to 1.3, and the prepared ingredient-line query.

#include <cstdlib>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "RMDatabase.h"
#include "ConnectText.h"
#include "Exceptions.h"
#include "Messages.h"
#include "OdbcDataSources.h"
#include "OdbcInstaller.h"
#include "OdbcPaths.h"
#include "OdbcText.h"
#include "PortRecordset.h"
#include "RecordWrite.h"
#include "SchemaIds.h"
#include "SplashLink.h"
#include "VRecordset.h"
#include "resource.h"

namespace {

const char kVersion12[] = "1.2";
const char kVersion13[] = "1.3";
// The version is read as the first column into 7 bytes: at most 6 characters.
const int kVersionLength = 6;

enum class FileAccess { missing, readOnly, writable };

FileAccess TestWriteAccess(const char* path)
{
#ifdef _WIN32
    if (_access(path, 0) != 0)
        return FileAccess::missing;
    return _access(path, 2) == 0 ? FileAccess::writable : FileAccess::readOnly;
#else
    if (access(path, F_OK) != 0)
        return FileAccess::missing;
    return access(path, W_OK) == 0 ? FileAccess::writable : FileAccess::readOnly;
#endif
}

const char kDatabaseKey[] = "Database";

// The database file a connect text names (key Database=), as the program names it.
CString ConnectedFile(const CString& connect)
{
    CString file = ConnectValue(connect, kDatabaseKey);
    return file.IsEmpty() ? file : OdbcProgramPath(file);
}

void ShowDatabaseError(const CDBException& e)
{
    CString caption;
    caption.LoadString(IDS_PRODUCT_CAPTION);
    VxcMessageBox(nullptr, e.GetErrorText(), caption, MB_OK | MB_ICONEXCLAMATION);
}

// Whether name is listed by the data source as a view (and not a table).
bool IsListedAsView(CDatabase& db, const char* name)
{
    try {
        COdbcStatement st = db.AllocStatement();
        std::string driverName = OdbcTextToDriver(name, std::strlen(name));
        char viewType[] = "VIEW";
        db.CallWaiting([&] {
            return st.Check(SQLTables(st.Handle(), nullptr, 0, nullptr, 0,
                                      reinterpret_cast<SQLCHAR*>(&driverName[0]), SQL_NTS,
                                      reinterpret_cast<SQLCHAR*>(viewType), SQL_NTS));
        });
        while (db.CallWaiting([&] { return st.Fetch(); }) != SQL_NO_DATA) {
            CString listed;
            st.GetText(3, listed);
            if (listed == name)
                return true;
        }
    } catch (const CDBException&) {
    }
    return false;
}

}  // namespace

BOOL CRMDatabase::OpenCookbook(const char* path, const char* previousConnect)
{
    KillSplashScreen();
    PumpMessages();

    CString dataSource, driver;
    dataSource.LoadString(IDS_COOKBOOK_DATA_SOURCE);
    driver.LoadString(IDS_SOURCE_PROVENDRA);
    FindOdbcDriver(driver);

    if (!path || TestWriteAccess(path) == FileAccess::missing)
        return FALSE;
    if (!RegisterDataSource(IDS_SOURCE_PROVENDRA, driver, dataSource, path))
        return FALSE;
    if (OpenDataSource(IDS_COOKBOOK_DATA_SOURCE)) {
        LoadMealPlanCache(m_MealPlanCache);
        return TRUE;
    }

    if (previousConnect && *previousConnect) {
        // The entry points at the file that failed: give it back to the
        // cookbook that stays open, so the next start finds that one.
        CString previousPath = ConnectedFile(previousConnect);
        if (!previousPath.IsEmpty())
            RegisterDataSource(IDS_SOURCE_PROVENDRA, driver, dataSource, previousPath);
        // By the entry alone: the old text's values are not the driver's to read.
        try {
            Open(dataSource, FALSE, FALSE, "ODBC;");
        } catch (const CDBException&) {
        }
    }
    return FALSE;
}

BOOL CRMDatabase::OpenDataSource(UINT nDataSourceId)
{
    CString dataSource;
    dataSource.LoadString(nDataSourceId);
    CString connect = "ODBC;DSN=" + dataSource;

    const CString registered = ReadDataSourceValue(dataSource, kDatabaseKey);
    if (!m_bImportSource && registered.IsEmpty())
        return FALSE;

    m_pAuxRecordset.reset();
    if (IsOpen())
        Close();

    try {
        Open(nullptr, FALSE, FALSE, connect);
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        return FALSE;
    }

    // The driver spells its reply's values unbraced: a file name holding ";"
    // is read as the one the entry names, and braced so it reads back whole.
    // What this process registered, else what the entry says (another
    // program may point the entry elsewhere meanwhile).
    CString asked = OdbcNotedDatabase(dataSource);
    if (asked.IsEmpty())
        asked = registered;
    CString opened = RepliedValue(GetConnect(), kDatabaseKey, asked);
    if (!asked.IsEmpty() && opened != asked) {
        Close();  // not the file asked for: nothing of it is used
        return FALSE;
    }
    m_strConnect = BraceRepliedValue(m_strConnect, kDatabaseKey, opened);
    CString file = opened.IsEmpty() ? opened : OdbcProgramPath(opened);
    switch (TestWriteAccess(file)) {
    case FileAccess::missing:
        Close();
        return FALSE;
    case FileAccess::readOnly:
        m_bUpdatable = FALSE;
        KillSplashScreen();
        ShowMessageById(nullptr, nullptr, IDS_COOKBOOK_READ_ONLY, MB_OK);
        PumpMessages();
        break;
    case FileAccess::writable:
        break;
    }

    if (m_bImportSource) {
        if (!TableExists(kNewShowIngredients) && !TableExists(kNewShowIngredientsNoStores))
            m_bUpgradeError = 1;
    } else if (!CheckVersion()) {
        return FALSE;
    }
    if (!m_bImportSource && CanUpdate())
        EnsureListOrderIndexes(*this);

    CPortRecordset* rs = m_pIngredientRecordset.get();
    if (!rs)
        return FALSE;
    if (rs->IsOpen())
        rs->Close();
    CString name, sql;
    GetIngredientQuery(name, sql);
    rs->m_nParams = 1;
    rs->m_strParam = CRecordId().GetText();
    rs->m_nParamColumn = 0;
    if (!rs->OpenQuery(name, sql, nullptr))
        return FALSE;

    m_bReloadChapters = 1;
    m_bReloadCategories = 1;
    return TRUE;
}

BOOL CRMDatabase::CheckVersion()
{
    COdbcStatement st;
    try {
        st = AllocStatement();
    } catch (const CDBException&) {
        return FALSE;
    }

    CString version;
    auto readVersion = [&]() -> bool {
        CallWaiting([&] { return st.Execute(); });
        if (CallWaiting([&] { return st.Fetch(); }) == SQL_NO_DATA)
            return false;
        st.GetText(1, version);
        version = version.Left(kVersionLength);
        st.CloseCursor();
        return !version.IsEmpty();
    };

    try {
        CString sql = "SELECT * FROM " + SchemaName(kDbVersionTable);
        CallWaiting([&] { return st.Prepare(sql); });
        if (!readVersion()) {
            st.Free();
            Close();
            return FALSE;
        }
    } catch (const CDBException&) {
        st.Free();
        Close();
        return FALSE;
    }

    if (version == kVersion12) {
        if (CanUpdate())
            UpgradeSchema();
        else
            m_bUpgradeError = 1;
    } else if (version == kVersion13 && !HasUpgradeViews()) {
        // A 1.3 cookbook whose views are gone (or were never made) would fail
        // every open: make them again, or read through the older query.
        if (CanUpdate())
            UpgradeSchema();
        else
            m_bUpgradeError = 1;
    } else if (version == kVersion13 && CanUpdate() && ViewDropsLines()) {
        // Views that hide stored lines would let the next save delete them.
        // A read-only cookbook keeps its views: nothing can be saved there.
        UpgradeSchema();
    }
    if (m_bUpgradeError)
        return TRUE;

    try {
        if (!readVersion() || version != kVersion13) {
            st.Free();
            Close();
            return FALSE;
        }
    } catch (const CDBException&) {
        st.Free();
        Close();
        return FALSE;
    }
    st.Free();
    return TRUE;
}

BOOL CRMDatabase::HasUpgradeViews()
{
    return TableExists(kNewShowIngredients) && TableExists(kNewShowIngredientsNoStores);
}

BOOL CRMDatabase::ViewDropsLines()
{
    CString lines = SchemaName(kNewShowIngredients);
    CString stored = "SELECT COUNT(*) FROM " + SchemaName(kQuantityTable) + " WHERE " + IdCondition(kQuantityType, "I");
    auto count = [&](const CString& sql, long& value) {
        COdbcStatement st = AllocStatement();
        CallWaiting([&] { return st.ExecDirect(sql.c_str()); });
        if (CallWaiting([&] { return st.Fetch(); }) == SQL_NO_DATA)
            return false;
        CString text;
        st.GetText(1, text);
        value = std::atol(text);
        return true;
    };
    try {
        long inView = 0, inTable = 0;
        return count("SELECT COUNT(*) FROM " + lines, inView) && count(stored, inTable) && inView < inTable;
    } catch (const CDBException&) {
        // A view that cannot be read at all is made again too.
        return TRUE;
    }
}

BOOL CRMDatabase::DropUpgradeViews()
{
    for (UINT id : {kNewShowIngredients, kNewShowIngredientsNoStores}) {
        if (TableExists(id) && !DropTable(SchemaName(id)))
            return FALSE;
    }
    return TRUE;
}

void CRMDatabase::UpgradeSchema()
{
    if (!TableExists(kNewShowIngredients) && !TableExists(kNewShowIngredientsNoStores) && !CanUpdate()) {
        m_bUpgradeError = 1;
        return;
    }

    // One transaction: a failure leaves the cookbook as it was (still 1.2 and
    // readable through the older query), never half upgraded.
    CRecordTransaction transaction(*this, CRecordTransaction::kSilent);
    auto fail = [&]() {
        m_bUpgradeError = 1;
        // A rollback that fails too leaves the upgrade error as the answer.
        transaction.Finish(FALSE);
        if (const CDBException* e = transaction.GetFailure())
            ShowDatabaseError(*e);
    };
    if (transaction.GetFailure()) {
        fail();
        return;
    }

    if (!DropUpgradeViews()) {
        fail();
        return;
    }
    CString noStores = SchemaName(kNewShowIngredientsNoStores);
    CString lines = SchemaName(kNewShowIngredients);
    try {
        ExecuteSQL("CREATE VIEW " + noStores + " AS " + SchemaName(kNoStoresSelect));
        ExecuteSQL("CREATE VIEW " + lines + " AS " + SchemaName(kNewShowIngredientsSelect));
        // The driver checks a view's text only when it is used: use it before
        // the version says the views are there.
        ExecuteSQL("SELECT * FROM " + lines + " WHERE 0=1");
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        fail();
        return;
    }
    if (!HasUpgradeViews()) {
        fail();
        return;
    }
    try {
        ExecuteSQL("UPDATE " + SchemaName(kDbVersionTable) + " SET " + IdCondition(kDbVersion, kVersion13));
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        fail();
        return;
    }
    if (!transaction.Finish(TRUE)) {
        m_bUpgradeError = 1;
        if (const CDBException* e = transaction.GetFailure())
            ShowDatabaseError(*e);
    }
}

BOOL CRMDatabase::DropTable(const char* name)
{
    // The engine refuses DROP TABLE on a view.
    CString sql = (IsListedAsView(*this, name) ? "DROP VIEW " : "DROP TABLE ") + CString(name);
    try {
        return ExecuteSQL(sql);
    } catch (const CDBException& e) {
        ShowDatabaseError(e);
        return FALSE;
    }
}

BOOL CRMDatabase::BuildIngredientViewColumns(CStringList& columns, BOOL baseTables)
{
    static const UINT kQuantityColumns[] = {kQuantityRecipe, kQuantityQuantity, kQuantityMin,
                                            kQuantityMax, kQuantityType, kQuantityItem,
                                            kQuantityUnit, kQuantityPreparation, kQuantityOptional,
                                            kQuantitySwitch};
    static const UINT kIngredientColumns[] = {kIngredientName, kIngredientPlural, kIngredientGrouping,
                                              kIngredientSeasoning, kIngredientFractional,
                                              kIngredientLiquid, kIngredientDry};
    static const UINT kUnitColumns[] = {kMiscString, kMiscValue, kMiscUnitType,
                                        kMiscFactor1, kMiscFactor2, kMiscSystem};
    CString view = SchemaName(kNewShowIngredientsNoStores);
    auto add = [&](UINT tableId, const UINT* ids, size_t count) {
        CString prefix = baseTables ? SchemaName(tableId) : view;
        for (size_t i = 0; i < count; ++i)
            columns.AddTail(prefix + "." + SchemaName(ids[i]));
    };
    add(kQuantityTable, kQuantityColumns, sizeof kQuantityColumns / sizeof *kQuantityColumns);
    add(kIngredientTable, kIngredientColumns, sizeof kIngredientColumns / sizeof *kIngredientColumns);
    add(kMiscTable, kUnitColumns, sizeof kUnitColumns / sizeof *kUnitColumns);
    return TRUE;
}

CString CRMDatabase::BuildInnerJoin(UINT table1Id, UINT column1Id, UINT table2Id, UINT column2Id)
{
    CString table1 = SchemaName(table1Id);
    CString table2 = SchemaName(table2Id);
    return table1 + " INNER JOIN " + table2 + " ON " + table1 + "." + SchemaName(column1Id) + " = " +
           table2 + "." + SchemaName(column2Id);
}
