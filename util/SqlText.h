#pragma once
// The one formatter of SQL string literals, and the date form of range
// conditions. Every value that comes from outside reaches a statement through
// QuoteForSql (between apostrophes) or as a bound parameter.

#include "CString.h"

// Doubles every apostrophe, so the text is one SQL string literal's body and
// reads back exactly as it was. The text is quoted once: a caller that quotes an
// already quoted text gets the apostrophes doubled again.
void QuoteForSql(CString& text);
// The quoted literal: "'" + the text with its apostrophes doubled + "'".
CString SqlLiteral(const char* text);
// The one column = value condition: column + "=" + SqlLiteral(value). A quoted
// number compares equal to a number column's value (the column's type
// decides), so every key is written this way whatever its column holds.
CString SqlEquals(const char* column, const char* value);
// A LIKE condition on a text the user typed: the text stays a literal.
// prefix: "column LIKE 'text%'"; otherwise "column LIKE '%text%'". The
// text's "%" and "_" are no wildcards: "50%" gives "LIKE '%50!%%' ESCAPE '!'".
CString SqlLike(const char* column, const char* text, bool prefix);

// A 10-character date mm/dd/yyyy (any separators) becomes yyyy-mm-dd and 1 is
// returned; any other text (another length, or a non-digit where the digits
// stand) is left unchanged and 0 is returned.
int FormatSqlDate(CString& text);
