#pragma once
// The one conversion between the program's Windows-1252 text and the UTF-8 text
// of the SQLite driver. Every statement text, parameter and column value that
// crosses the statement boundary passes here.

#include <cstddef>
#include <string>

#include "CString.h"

// Windows-1252 to UTF-8 (every byte has a character; the five unassigned bytes
// travel as the C1 controls of the same number, as Windows maps them).
std::string OdbcTextToDriver(const char* text, size_t length);
inline std::string OdbcTextToDriver(const CString& text)
{
    return OdbcTextToDriver(text.c_str(), static_cast<size_t>(text.GetLength()));
}

// UTF-8 to Windows-1252. A character Windows-1252 cannot hold becomes "?"; a
// byte that is not part of a valid UTF-8 sequence is kept as it is (older files
// hold Windows-1252 bytes directly).
CString OdbcTextFromDriver(const char* text, size_t length);
// The same, as the bytes of a std::string.
std::string OdbcBytesFromDriver(const char* text, size_t length);
inline CString OdbcTextFromDriver(const std::string& text)
{
    return OdbcTextFromDriver(text.data(), text.size());
}
