#pragma once
// Helpers for tests of archived forms: bytes written by hand as hex, and
// archives over memory files in both directions.

#include <cstdlib>
#include <string>

#include "Archive.h"
#include "File.h"

// "FF 00 41" -> the three bytes; blanks are ignored.
std::string Hex(const char* text);
// The bytes as hex pairs, for failure messages.
std::string ToHex(const std::string& bytes);
// Text of the given length made of a repeating pattern.
std::string Pattern(size_t length);

// The bytes that write(CArchive&) stores.
template <class Write>
std::string Store(Write write, int bufSize = 4096)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, bufSize);
        write(ar);
        ar.Close();
    }
    return std::string(reinterpret_cast<const char*>(file.GetData()), file.GetLength());
}

// Runs read(CArchive&) over the bytes.
template <class Read>
void Load(const std::string& bytes, Read read, int bufSize = 4096)
{
    CMemFile file(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                  static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load, bufSize);
    read(ar);
    ar.Close();
}
