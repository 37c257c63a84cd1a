#pragma once
// The connection to the configuration database that the import of earlier
// products' cookbooks works from. It connects when it is made, finds the
// installed ODBC drivers the import needs, and carries the descriptors and the
// table list the import fills.

#include <cstdint>

#include "CString.h"
#include "Database.h"
#include "ObArray.h"
#include "ObList.h"

class CConfigDB : public CDatabase {
    DECLARE_DYNAMIC(CConfigDB)
public:
    explicit CConfigDB(const char* dataSource);
    ~CConfigDB() override;

    // Connects to the data source ("ODBC;", not exclusive, not read-only); the
    // open flag tells whether it is connected. A failure other than SQL_ERROR
    // is shown. Either way the driver name is looked up again.
    virtual BOOL Open(const char* dataSource);
    // 24835 looks for "Provendra Driver", 24836 for "FoxPro": TRUE with the
    // source driver name set (empty when none is installed); other kinds FALSE.
    virtual BOOL GetDriverName(UINT sourceKind);
    virtual CStringList* GetTableList() { return &m_tableList; }

    CObArray m_descriptors;   // owned; filled by the import
    CStringList m_tableList;  // filled by the import
    int16_t m_bOpen;          // 1 while connected
    CString m_strDriverName;        // installed driver holding "Provendra Driver", or empty
    CString m_strSourceDriverName;  // the last driver GetDriverName found
};
