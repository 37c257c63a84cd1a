#pragma once
// The native build's copy of the resource string table (generated at build time).

struct StringTableEntry {
    unsigned id;
    const char* text;  // Windows-1252 bytes
    unsigned length;
};

extern const StringTableEntry g_stringTable[];  // sorted by id
extern const unsigned g_stringTableCount;
