#pragma once
// File names as the program writes them and as the ODBC driver opens them.
// Under Wine the driver manager and the SQLite driver are Linux libraries, so a
// cookbook's Windows name (Z:\home\cook\FAVORITE.PRV) reaches them as the Unix
// name Wine maps it to (/home/cook/FAVORITE.PRV), and names the driver reports
// come back the other way. Natively and on Windows both forms are the same.

#include "CString.h"

// TRUE when the program runs under Wine with a Linux driver manager behind odbc32.
BOOL OdbcRunsUnderWine();

// The name the driver opens for a file the program names; unchanged when no
// mapping applies (or the name cannot be mapped).
CString OdbcDriverPath(const char* programPath);
// The program's name for a file the driver names.
CString OdbcProgramPath(const char* driverPath);
