/*
 * Builds SQL fragments from raw values. SqlEquals and SqlLike both end in SqlLiteral, which quotes
 * a copy through QuoteForSql, so callers pass text that is not yet quoted. Column names go in
 * exactly as given. FormatSqlDate stands apart and rewrites a date in place.
 */
#include "SqlText.h"

#include <string>

void QuoteForSql(CString& text)
{
    if (text.Find('\'') < 0)
        return;
    std::string out;
    out.reserve(static_cast<size_t>(text.GetLength()) + 8);
    for (char c : text.str()) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    text = CString(out);
}

CString SqlLiteral(const char* text)
{
    CString body = text;
    QuoteForSql(body);
    return CString("'") + body + "'";
}

CString SqlEquals(const char* column, const char* value)
{
    return CString(column ? column : "") + "=" + SqlLiteral(value ? value : "");
}

CString SqlLike(const char* column, const char* text, bool prefix)
{
    // The text's own "%" and "_" stand for themselves: they go escaped with
    // "!" (and "!" itself doubled), and the ESCAPE clause is added only then.
    std::string body;
    bool escaped = false;
    for (const char* p = text ? text : ""; *p; ++p) {
        // "a_b" becomes "a!_b"; "!" is in the test because a bare one would be read as the escape
        // sign.
        if (*p == '%' || *p == '_' || *p == '!') {
            body += '!';
            escaped = true;
        }
        body += *p;
    }
    CString pattern = CString(prefix ? "" : "%") + CString(body.c_str()) + "%";
    CString like = CString(column ? column : "") + " LIKE " + SqlLiteral(pattern);
    if (escaped)
        like += " ESCAPE '!'";
    return like;
}

int FormatSqlDate(CString& text)
{
    if (text.GetLength() != 10)
        return 0;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (text[i] < '0' || text[i] > '9')
            return 0;
    // The separators at positions 2 and 5 are dropped unread: "03/15/2024" becomes "2024-03-15".
    text = text.Mid(6, 4) + "-" + text.Left(2) + "-" + text.Mid(3, 2);
    return 1;
}
