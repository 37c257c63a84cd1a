#pragma once
// The machine checks of start-up: a usable TEMP folder with room to spare,
// and file sharing (a byte lock on a work file).

#include <cstdint>

#include "ClassLibUi.h"

// 2 MB: below it the TEMP drive only gets a warning.
constexpr uint64_t kRecommendedTempSpace = 2097152;

// FALSE when TEMP is not set, names no drive, or its free space cannot be
// read (each with its message); a drive with less than 2 MB free only warns.
BOOL CheckTempSpace(CWnd* pMainFrame);
// FALSE when one byte of "share.chk" cannot be locked (for want of file
// sharing with its message). When the file can be neither opened nor made the
// test is skipped.
BOOL CheckShareInstalled(CWnd* pMainFrame);

// The drive letter of a TEMP value (upper-cased) and the free bytes there.
// FALSE when the value holds no ':' or the space cannot be read.
BOOL ReadTempSpace(const char* temp, uint64_t& freeBytes);
// The free space is counted in 64 bits, so a drive of more than 4 GB does not
// wrap into a low figure.
inline bool TempSpaceIsLow(uint64_t freeBytes)
{
    return freeBytes < kRecommendedTempSpace;
}
