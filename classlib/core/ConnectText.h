#pragma once
// The one reading of ODBC connect texts: "KEY=value;KEY=value", keys without
// regard to case, a value in braces ("{a;b=c}}d}", with "}}" for "}") holding
// what would otherwise end it.
//
// The driver answers with its values unbraced, so a value of its reply that
// holds ";" cannot be told from the next attribute by the text alone: the
// reply is read against the value the caller knows it asked for.

#include <cstddef>
#include <vector>

#include "CString.h"

struct ConnectAttribute {
    CString key;    // as written, trimmed
    CString value;  // braces and "}}" undone
    bool ended;     // a ";" followed the value
    size_t begin;   // the attribute's span in the text, its ";" included
    size_t end;
};

std::vector<ConnectAttribute> ParseConnectText(const char* text);

// The value of key (the first that is there), found telling whether it is.
CString ConnectValue(const char* text, const char* key, bool* found = nullptr);
// Whether the key's value was followed by a ";".
bool ConnectValueEnded(const char* text, const char* key);
// The text without the key's attributes; the rest is kept as it is written.
CString WithoutConnectKey(const char* text, const char* key);
// "KEY=value;" with the value braced when it needs to be.
CString ConnectPair(const char* key, const char* value);

// The value of the key's first attribute in a driver's reply: expected when
// the reply spells it there (unbraced, ";" and all) followed by ";" or the
// end; otherwise the value as ParseConnectText reads it.
CString RepliedValue(const char* reply, const char* key, const char* expected);
// The reply with the key's first value braced where the reply spells value
// unbraced (RepliedValue's reading), so that it reads back whole; otherwise
// the reply as it was.
CString BraceRepliedValue(const char* reply, const char* key, const char* value);
