#pragma once
// The ODBC installer: which drivers are installed, and the data source entry
// of a cookbook file. The SQLite driver has no set-up entry, so a data source is
// written key by key (Driver=, Database=, NoCreat=1) rather than configured.
//
// Natively, and on Windows, the installer calls reach the driver manager's own
// store. Under Wine, odbc32 forwards to the Linux driver manager (unixODBC) but
// odbccp32 keeps a registry of its own that unixODBC never reads, so this module
// reads and writes unixODBC's ini files itself: data sources in $ODBCINI (else
// ~/.odbc.ini), drivers in $ODBCSYSINI/odbcinst.ini (else /etc/odbcinst.ini),
// reached through Wine's mapping of Unix paths. Both builds leave the same
// entries behind.

#include <vector>

#include "CString.h"
#include "WinSeam.h"

// The names of the installed drivers, in the driver manager's order.
std::vector<CString> InstalledOdbcDrivers();

// text becomes the full name of the first installed driver whose name
// contains it (case counts), or empty when none does.
void FindOdbcDriver(CString& text);

// Registers data source name for the cookbook at path (or, for the FoxPro
// kinds, the folder of its tables; a table set held in one SQLite file is
// that file) with the driver. Database= holds the name
// the driver opens (the Unix name under Wine); the path keeps its case. Nonzero
// on success.
BOOL RegisterDataSource(UINT kind, const char* driver, const char* name, const char* path);

// A key of a data source's entry ("" when there is none), in the program's text.
CString ReadDataSourceValue(const char* name, const char* key);
