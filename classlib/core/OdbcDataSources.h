#pragma once
// The data sources this process registered. The Linux driver manager keeps
// what it read of odbc.ini for 20 seconds in a cache of its own, which no
// installer call clears: a data source registered (or pointed at another file)
// right after a lookup would be missed, or open the old file. So a connect by
// the name of a data source registered here goes to its driver directly with
// the attributes spelled out (the driver manager looks a name up even when a
// driver is given), and the name is put back into the completed connect text.

#include "CString.h"

// Notes the attributes written for data source name (the file as the driver
// names it).
void OdbcNoteDataSource(const char* name, const char* driver, const char* database);

// The file noted for data source name, or empty when this process noted none.
CString OdbcNotedDatabase(const char* name);

struct OdbcConnectPlan {
    CString text;  // what the driver manager is given
    CString dsn;   // the data source name taken out of it, or empty
};

// For a connect text (without "ODBC;") that names a noted data source and no
// driver: the text with the name replaced by the noted attributes.
OdbcConnectPlan OdbcPlanConnect(const CString& connect);
// The driver's completed connect text with the data source name put back.
CString OdbcRestoreDataSource(const CString& completed, const CString& dsn);
