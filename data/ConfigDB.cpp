/*
 * Connects to a configuration data source on construction and looks up installed ODBC drivers by
 * name. A failed connection is caught as a CDBException and recorded in m_bOpen, so whoever makes
 * the object must test that flag before using it.
 */
#include "ConfigDB.h"

#include "Exceptions.h"
#include "OdbcInstaller.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CConfigDB, CDatabase)

namespace {
const char kConfigDriver[] = "Provendra Driver";
const char kFoxProDriver[] = "FoxPro";
const UINT kProductCaption = 24851;
}  // namespace

CConfigDB::CConfigDB(const char* dataSource) : m_tableList(10), m_bOpen(1)
{
    Open(dataSource);
}

CConfigDB::~CConfigDB()
{
    // RemoveAll only empties the pointer array, so the descriptors have to be deleted one by one
    // before it.
    for (int i = 0; i < m_descriptors.GetSize(); ++i)
        delete m_descriptors[i];
    m_descriptors.RemoveAll();
}

BOOL CConfigDB::Open(const char* dataSource)
{
    try {
        CDatabase::Open(dataSource, FALSE, FALSE, "ODBC;");
        // A later open that succeeds (after the import registered the source)
        // must report the connection, not the earlier failure.
        m_bOpen = 1;
    } catch (const CDBException& e) {
        if (e.m_nRetCode != SQL_ERROR)
            VxcMessageBox(VxcMainWindow(), e.GetErrorText(), LoadStringById(kProductCaption), MB_OK);
        m_bOpen = 0;
    }
    // The wanted name is set afresh before each search because FindOdbcDriver replaces it with
    // what it found, possibly nothing.
    m_strDriverName = kConfigDriver;
    FindOdbcDriver(m_strDriverName);
    return m_bOpen;
}

BOOL CConfigDB::GetDriverName(UINT sourceKind)
{
    const char* text = nullptr;
    if (sourceKind == IDS_SOURCE_ACCESS_DATA)
        text = kConfigDriver;
    else if (sourceKind == IDS_SOURCE_FOXPRO)
        text = kFoxProDriver;
    else
        return FALSE;
    m_strSourceDriverName = text;
    FindOdbcDriver(m_strSourceDriverName);
    return TRUE;
}
