/*
 * Runs a query through a CDatabase, caches the fetched rows in memory and copies the current row
 * into the caller's bound member variables. Open and Requery both lead to Execute, which collects
 * the bindings, builds and prepares the SQL, binds the parameters and seeks the first row. Moving
 * forward fetches as far as needed; moving back uses the cache alone. Edit or AddNew must precede
 * Update, which compares the members with the cached row and writes through a separate statement.
 * Fields, cells, null flags and dirty flags share one index, which is the result column number
 * less one.
 */
#include "Recordset.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "OdbcText.h"

IMPLEMENT_DYNAMIC(CRecordset, CObject)

namespace {

CString TrimmedLeft(const CString& s)
{
    CString t = s;
    t.TrimLeft();
    return t;
}

bool StartsWithWord(const CString& text, const char* word)
{
    int n = static_cast<int>(std::strlen(word));
    if (text.GetLength() < n || text.Left(n).CompareNoCase(word) != 0)
        return false;
    // The character after the word must not be a letter or digit, so "SELECT*" matches and
    // "SELECTION" does not.
    return text.GetLength() == n || !std::isalnum(static_cast<unsigned char>(text[n]));
}

// A statement rather than a table name.
bool IsStatement(const CString& sql)
{
    CString t = TrimmedLeft(sql);
    // A leading brace marks an ODBC escape such as {call ...}, which must go to the driver as
    // written instead of being wrapped in a SELECT.
    return (!t.IsEmpty() && t[0] == '{') || StartsWithWord(t, "SELECT");
}

// Position of keyword (a whole word, outside quotes) at or after start, or -1.
int FindKeyword(const CString& sql, const char* keyword, int start)
{
    int n = static_cast<int>(std::strlen(keyword));
    // Holds the character that ends the current quoted stretch, or 0 outside quotes. A doubled
    // quote closes and reopens at once, so in 'it''s' no keyword can be found.
    char quote = 0;
    for (int i = start; i + n <= sql.GetLength(); ++i) {
        char c = sql[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '\'' || c == '"' || c == '`') {
            quote = c;
            continue;
        }
        // A bracketed name ends with a different character than it starts with, so the closing one
        // is stored.
        if (c == '[') {
            quote = ']';
            continue;
        }
        // A match needs a non-alphanumeric neighbour or the text's edge on both sides, so ORDER is
        // not found inside "REORDERED".
        bool before = i == 0 || !std::isalnum(static_cast<unsigned char>(sql[i - 1]));
        bool after = i + n == sql.GetLength() || !std::isalnum(static_cast<unsigned char>(sql[i + n]));
        if (before && after && sql.Mid(i, n).CompareNoCase(keyword) == 0)
            return i;
    }
    return -1;
}

// The one table a simple SELECT reads, or empty for joins, lists and calls.
CString SingleTableOf(const CString& sql)
{
    if (!StartsWithWord(TrimmedLeft(sql), "SELECT"))
        return CString();
    int from = FindKeyword(sql, "FROM", 0);
    if (from < 0)
        return CString();
    int end = sql.GetLength();
    // The clause ends at the nearest following keyword. In "SELECT * FROM Recipes WHERE id=1",
    // FROM is at 9 and WHERE at 22, so the nine characters from 13 are taken and trimmed to
    // "Recipes".
    for (const char* k : {"WHERE", "ORDER", "GROUP", "HAVING", "UNION", "LIMIT"}) {
        int at = FindKeyword(sql, k, from + 4);
        if (at >= 0 && at < end)
            end = at;
    }
    CString clause = sql.Mid(from + 4, end - from - 4);
    clause.TrimLeft();
    clause.TrimRight();
    // A comma means a list, a space an alias, a join or a quoted name containing one, and a
    // parenthesis a subquery or call. An empty answer makes CanUpdate and CanAppend return false,
    // because writes need one table to name.
    if (clause.IsEmpty() || clause.FindOneOf(",() ;") >= 0)
        return CString();
    return clause;
}

// Used for parameters by BindCell. Reading takes dates as timestamps instead, whatever the
// column's date type.
SQLSMALLINT CTypeOf(RfxKind kind, short columnType)
{
    switch (kind) {
    case RfxKind::Text: return SQL_C_CHAR;
    case RfxKind::Short: return SQL_C_SSHORT;
    case RfxKind::Long: return SQL_C_SLONG;
    case RfxKind::Single: return SQL_C_FLOAT;
    case RfxKind::Double: return SQL_C_DOUBLE;
    case RfxKind::Bool: return SQL_C_SLONG;
    case RfxKind::Byte: return SQL_C_UTINYINT;
    case RfxKind::Date:
        return columnType == SQL_DATE ? SQL_C_DATE : columnType == SQL_TIME ? SQL_C_TIME : SQL_C_TIMESTAMP;
    case RfxKind::Binary: return SQL_C_BINARY;
    case RfxKind::Skip: break;
    }
    return SQL_C_CHAR;
}

// Columns that find a row again by "=": exact types, and no long texts.
bool IsRowKey(const RfxBinding& b)
{
    // Floating-point values are excluded because a value that went through the driver may not
    // compare equal to the stored one. Binary and long text columns are left out of the condition
    // as well.
    switch (b.kind) {
    case RfxKind::Text: return b.columnType != SQL_LONGVARCHAR;
    case RfxKind::Short:
    case RfxKind::Long:
    case RfxKind::Bool:
    case RfxKind::Byte:
    case RfxKind::Date: return true;
    default: return false;
    }
}

}  // namespace

CRecordset::CRecordset(CDatabase* pDatabase) : m_pDatabase(pDatabase) {}

CRecordset::~CRecordset()
{
    // An exception leaving a destructor would end the process, so errors from Close stop here.
    try {
        Close();
    } catch (...) {
        // A destructor releases quietly.
    }
}

CString CRecordset::GetDefaultConnect()
{
    return CString("ODBC;");
}

CString CRecordset::GetDefaultSQL()
{
    return CString();
}

void CRecordset::DoFieldExchange(CFieldExchange*)
{
}

void CRecordset::OnSetOptions(SQLHSTMT hstmt)
{
    if (m_pDatabase)
        m_pDatabase->OnSetOptions(hstmt);
}

void CRecordset::OnWaitForDataSource(BOOL bStillExecuting)
{
    if (m_pDatabase)
        m_pDatabase->OnWaitForDataSource(bStillExecuting);
}

BOOL CRecordset::Open(UINT nOpenType, LPCSTR lpszSQL, DWORD dwOptions)
{
    if (m_bOpen)
        Close();
    m_nOpenType = nOpenType;
    m_dwOptions = dwOptions;
    // A record set built without a database opens its own. Close leaves m_pDatabase set, so a
    // later Open uses the same connection again.
    if (!m_pDatabase) {
        m_ownDatabase = std::make_unique<CDatabase>();
        m_ownDatabase->Open(nullptr, FALSE, FALSE, GetDefaultConnect());
        m_pDatabase = m_ownDatabase.get();
    }
    if (!m_pDatabase->IsOpen())
        throw MakeDbError(kDbErrorNotOpen, "The database is not open.");
    // Only a null pointer selects GetDefaultSQL; an empty string counts as the caller's text and
    // is rejected below.
    m_strRequestSQL = lpszSQL ? CString(lpszSQL) : GetDefaultSQL();
    if (TrimmedLeft(m_strRequestSQL).IsEmpty())
        throw MakeDbError(kDbErrorEmptySql, "The record set has no SQL statement.");
    try {
        m_pDatabase->AttachRecordset(this);
        // Set before Execute because Close detaches from the database only when this flag is true.
        // A failing query thus still undoes AttachRecordset.
        m_bOpen = true;
        Execute();
    } catch (...) {
        Close();
        throw;
    }
    return TRUE;
}

void CRecordset::Close()
{
    // The statement is given up before the m_bound buffers are cleared, since a fetch on it would
    // write into them.
    ReleaseStatement();
    m_bound.clear();
    if (m_bOpen && m_pDatabase)
        m_pDatabase->DetachRecordset(this);
    m_bOpen = false;
    m_rows.clear();
    m_fields.clear();
    m_params.clear();
    m_null.clear();
    m_dirty.clear();
    m_nCurrent = -1;
    m_editMode = EditMode::none;
    m_bAllFetched = false;
    // Both flags together mean that there is no row at all. The Move functions then have nothing
    // to do on a closed record set.
    m_bBOF = TRUE;
    m_bEOF = TRUE;
}

BOOL CRecordset::Requery()
{
    if (!m_bOpen)
        throw MakeDbError(kDbErrorNotOpen, "The record set is not open.");
    // ODBC refuses to execute a statement whose cursor is still open. Closing the cursor keeps the
    // prepared statement for Execute to run again.
    m_stmt.CloseCursor();
    Execute();
    return TRUE;
}

void CRecordset::CollectBindings()
{
    // DoFieldExchange lists names, kinds and member addresses into fx. The bindings point straight
    // at the caller's members, which must therefore stay in place while the record set is in use.
    CFieldExchange fx(this);
    DoFieldExchange(&fx);
    m_fields = std::move(fx.m_fields);
    m_params = std::move(fx.m_params);
    // The flag vectors are resized with the fields because other methods index them without
    // checking. Fields count as null until a row is loaded.
    m_null.assign(m_fields.size(), 1);
    m_dirty.assign(m_fields.size(), 0);
}

const CString& CRecordset::TableName() const
{
    // The table name is parsed on first demand and cached. Execute drops the cached name when the
    // SQL text changes.
    if (!m_bTableNameKnown) {
        m_strTableName = SingleTableOf(m_strSQL);
        m_bTableNameKnown = true;
    }
    return m_strTableName;
}

CString CRecordset::BuildSql() const
{
    CString sql = TrimmedLeft(m_strRequestSQL);
    // A plain table name is expanded from the bindings: "Recipes" with fields Name and Servings
    // becomes "SELECT Name,Servings FROM Recipes". The list keeps the binding order, which makes
    // field i result column i + 1.
    if (!IsStatement(sql)) {
        CString list;
        for (const RfxBinding& b : m_fields) {
            if (b.kind == RfxKind::Skip)
                continue;
            if (!list.IsEmpty())
                list += ",";
            list += b.name;
        }
        sql = CString("SELECT ") + (list.IsEmpty() ? CString("*") : list) + " FROM " + sql;
    }
    // Filter and sort are appended as text to full statements too, so a statement used with a
    // filter must not bring its own WHERE or ORDER BY clause.
    if (!m_strFilter.IsEmpty())
        sql += CString(" WHERE ") + m_strFilter;
    if (!m_strSort.IsEmpty())
        sql += CString(" ORDER BY ") + m_strSort;
    return sql;
}

void CRecordset::Execute()
{
    // Bindings come first because BuildSql takes the column list from them and the parameter loop
    // reads m_params.
    CollectBindings();
    CString sql = BuildSql();
    if (sql != m_strSQL)
        m_bTableNameKnown = false;  // found when a write or GetTableName asks
    m_strSQL = sql;
    m_rows.clear();
    m_bAllFetched = false;
    m_editMode = EditMode::none;

    // The same text again (a requery, or an open on a text the connection
    // prepared before) runs the statement the driver already prepared.
    if (!m_stmt.IsAllocated() || m_strPreparedSQL.IsEmpty() || m_strPreparedSQL != m_strSQL) {
        // Gives the old statement back under its old text, so this must happen before
        // m_strPreparedSQL changes.
        ReleaseStatement();
        BOOL prepared = FALSE;
        m_stmt = m_pDatabase->TakePreparedStatement(m_strSQL, prepared);
        OnSetOptions(m_stmt.Handle());
        if (!prepared)
            CallWaiting([&] { return m_stmt.Prepare(m_strSQL); });
        // Recorded only once preparing has succeeded. ReleaseStatement hands back a statement only
        // when this text is set, so one that failed to prepare is freed instead of kept.
        m_strPreparedSQL = m_strSQL;
    }
    // A reused statement still holds the values of its previous run.
    m_stmt.ResetParameters();
    SQLUSMALLINT number = 1;
    // Parameter members are read at this moment, so changing them before Requery changes the
    // result. CellFromMember yields non-null cells, so a parameter is not sent as NULL.
    for (const RfxBinding& p : m_params)
        BindCell(m_stmt, number++, p, CellFromMember(p));
    CallWaiting([&] { return m_stmt.Execute(); });

    SQLSMALLINT columns = 0;
    CallWaiting([&] { return m_stmt.NumResultCols(columns); });
    // Extra result columns are allowed and stay unread; a field without a column is an error.
    if (m_fields.size() > static_cast<size_t>(columns))
        throw MakeDbError(kDbErrorFieldMismatch,
                          "The record set binds more fields than the statement has columns.");
    BindColumns();
    // The position starts before the first row. SeekForward then loads the first row or, for an
    // empty result, sets m_bEOF, and m_bBOF is added to show that there are no rows.
    m_nCurrent = -1;
    m_bBOF = FALSE;
    m_bEOF = FALSE;
    SeekForward(0);
    if (m_bEOF)
        m_bBOF = TRUE;
}

// Reads from the row the driver is currently on, so it has to run before the next Fetch. FetchRow
// uses it for unbound columns, and BoundCell for texts that did not fit their buffer.
CRecordset::Cell CRecordset::ReadColumn(const RfxBinding& b, SQLUSMALLINT column)
{
    Cell c;
    switch (b.kind) {
    case RfxKind::Text: {
        CString text;
        c.null = !m_stmt.GetText(column, text);
        c.bytes = text.str();
        break;
    }
    case RfxKind::Binary:
        c.null = !m_stmt.GetBytes(column, c.bytes);
        break;
    case RfxKind::Short: {
        SQLSMALLINT v = 0;
        c.null = !m_stmt.GetValue(column, SQL_C_SSHORT, &v, sizeof v);
        c.number = v;
        break;
    }
    case RfxKind::Long:
    case RfxKind::Bool: {
        SQLINTEGER v = 0;
        c.null = !m_stmt.GetValue(column, SQL_C_SLONG, &v, sizeof v);
        // Any nonzero number becomes 1, so a stored -1 equals the 1 that CellFromMember makes from
        // a true member and does not look like a change.
        c.number = b.kind == RfxKind::Bool ? (v != 0) : v;
        break;
    }
    case RfxKind::Byte: {
        SQLCHAR v = 0;
        c.null = !m_stmt.GetValue(column, SQL_C_UTINYINT, &v, sizeof v);
        c.number = v;
        break;
    }
    case RfxKind::Single: {
        SQLREAL v = 0;
        c.null = !m_stmt.GetValue(column, SQL_C_FLOAT, &v, sizeof v);
        c.real = v;
        break;
    }
    case RfxKind::Double: {
        SQLDOUBLE v = 0;
        c.null = !m_stmt.GetValue(column, SQL_C_DOUBLE, &v, sizeof v);
        c.real = v;
        break;
    }
    case RfxKind::Date:
        c.null = !m_stmt.GetValue(column, SQL_C_TIMESTAMP, &c.time, sizeof c.time);
        break;
    case RfxKind::Skip:
        break;
    }
    // Resets whatever the read left behind, so WriteMember gives the members of null fields a
    // uniform zero or empty value.
    if (c.null) {
        c.number = 0;
        c.real = 0.0;
        c.bytes.clear();
        c.time = SQL_TIMESTAMP_STRUCT{};
    }
    return c;
}

bool CRecordset::FetchRow()
{
    // The cursor is closed after the last row, so another Fetch would fail; the flag answers in
    // its place.
    if (m_bAllFetched)
        return false;
    if (CallWaiting([&] { return m_stmt.Fetch(); }) == SQL_NO_DATA) {
        m_bAllFetched = true;
        // Nothing more will be read: release the driver's cursor.
        m_stmt.CloseCursor();
        return false;
    }
    Row row;
    row.cells.reserve(m_fields.size());
    // Field i comes from its bound buffer if there is one, otherwise from column i + 1 through
    // ReadColumn. Either way the cell is a copy, because the next fetch overwrites the buffers.
    for (size_t i = 0; i < m_fields.size(); ++i)
        row.cells.push_back(i < m_bound.size() && m_bound[i].bound
                                ? BoundCell(i)
                                : ReadColumn(m_fields[i], static_cast<SQLUSMALLINT>(i + 1)));
    m_rows.push_back(std::move(row));
    return true;
}

void CRecordset::ReleaseStatement()
{
    // A prepared statement goes back to the open connection for reuse under its text. Free handles
    // the remaining cases, such as a failed prepare or a closed database.
    if (m_stmt.IsAllocated() && !m_strPreparedSQL.IsEmpty() && m_pDatabase && m_pDatabase->IsOpen())
        m_pDatabase->KeepPreparedStatement(m_strPreparedSQL, std::move(m_stmt));
    m_stmt.Free();
    m_strPreparedSQL.Empty();
}

void CRecordset::BindColumns()
{
    // A statement taken over from the connection may still carry column bindings, and the buffers
    // bound here before are about to be released. The driver has to forget both.
    SQLFreeStmt(m_stmt.Handle(), SQL_UNBIND);
    m_bound.clear();
    // Without this ability no column is bound and FetchRow reads them all through ReadColumn. It
    // is needed because BoundCell may read a bound column a second time.
    if (!m_pDatabase || !m_pDatabase->CanGetBoundData())
        return;
    // Sized once before binding, because the driver keeps the addresses of the buffers and
    // indicators. Growing or reassigning m_bound while the statement is bound would leave it
    // writing to freed memory.
    m_bound.resize(m_fields.size());
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const RfxBinding& b = m_fields[i];
        BoundColumn& column = m_bound[i];
        SQLSMALLINT cType = SQL_C_CHAR;
        size_t size = 0;
        switch (b.kind) {
        // The size is four bytes per character plus the terminator, held between 64 and 1024: a
        // length of 10 gives 41 and so 64, 50 gives 201, and 300 gives 1201 and so 1024.
        case RfxKind::Text:
            // Room for the usual value in the driver's encoding; longer ones
            // are read again whole.
            size = static_cast<size_t>(std::clamp(4 * b.maxLength + 1, 64, 1024));
            break;
        case RfxKind::Short: cType = SQL_C_SSHORT; size = sizeof(SQLSMALLINT); break;
        case RfxKind::Long:
        case RfxKind::Bool: cType = SQL_C_SLONG; size = sizeof(SQLINTEGER); break;
        case RfxKind::Byte: cType = SQL_C_UTINYINT; size = sizeof(SQLCHAR); break;
        case RfxKind::Single: cType = SQL_C_FLOAT; size = sizeof(SQLREAL); break;
        case RfxKind::Double: cType = SQL_C_DOUBLE; size = sizeof(SQLDOUBLE); break;
        case RfxKind::Date: cType = SQL_C_TIMESTAMP; size = sizeof(SQL_TIMESTAMP_STRUCT); break;
        case RfxKind::Binary:
        case RfxKind::Skip: continue;  // read with SQLGetData
        }
        column.buffer.assign(size, 0);
        SQLRETURN rc = SQLBindCol(m_stmt.Handle(), static_cast<SQLUSMALLINT>(i + 1), cType, column.buffer.data(),
                                  static_cast<SQLLEN>(size), &column.indicator);
        // A refused binding is not an error; FetchRow falls back to ReadColumn for that field.
        column.bound = SQL_SUCCEEDED(rc);
    }
}

CRecordset::Cell CRecordset::BoundCell(size_t field)
{
    const BoundColumn& column = m_bound[field];
    const RfxBinding& b = m_fields[field];
    Cell c;
    if (column.indicator == SQL_NULL_DATA) {
        c.null = true;
        return c;
    }
    c.null = false;
    const char* data = column.buffer.data();
    switch (b.kind) {
    case RfxKind::Text:
        // The indicator gives the value's full length without the terminator. A 64-byte buffer
        // holds at most 63 bytes of text, so an indicator of 64 already means that it was cut.
        if (column.indicator == SQL_NO_TOTAL || column.indicator < 0 ||
            static_cast<size_t>(column.indicator) >= column.buffer.size())
            return ReadColumn(b, static_cast<SQLUSMALLINT>(field + 1));  // cut short: read it whole
        c.bytes = OdbcBytesFromDriver(data, static_cast<size_t>(column.indicator));
        break;
    case RfxKind::Short: {
        SQLSMALLINT v;
        // The buffer is plain bytes, so the value is copied out instead of being read through a
        // cast pointer.
        std::memcpy(&v, data, sizeof v);
        c.number = v;
        break;
    }
    case RfxKind::Long:
    case RfxKind::Bool: {
        SQLINTEGER v;
        std::memcpy(&v, data, sizeof v);
        c.number = b.kind == RfxKind::Bool ? (v != 0) : v;
        break;
    }
    case RfxKind::Byte: c.number = static_cast<unsigned char>(data[0]); break;
    case RfxKind::Single: {
        SQLREAL v;
        std::memcpy(&v, data, sizeof v);
        c.real = v;
        break;
    }
    case RfxKind::Double: std::memcpy(&c.real, data, sizeof c.real); break;
    case RfxKind::Date: std::memcpy(&c.time, data, sizeof c.time); break;
    case RfxKind::Binary:
    case RfxKind::Skip: break;
    }
    return c;
}

void CRecordset::FetchAll()
{
    while (FetchRow()) {
    }
}

void CRecordset::SeekForward(LONG index)
{
    // Looks for the first undeleted row at or after index and fetches whenever i runs past the
    // cache. Skipping deleted rows can itself trigger more fetches.
    for (LONG i = index < 0 ? 0 : index;; ++i) {
        while (static_cast<size_t>(i) >= m_rows.size())
            if (!FetchRow()) {
                // The end position is one past the last cached row. With five rows it is 5, so
                // MovePrev continues at row 4.
                m_nCurrent = static_cast<LONG>(m_rows.size());
                m_bEOF = TRUE;
                ClearFields();
                return;
            }
        if (!m_rows[static_cast<size_t>(i)].deleted) {
            m_nCurrent = i;
            m_bEOF = FALSE;
            m_bBOF = FALSE;
            LoadCurrent();
            return;
        }
    }
}

void CRecordset::SeekBackward(LONG index)
{
    // Rows before the position are already cached, so nothing is fetched here; an index past the
    // end is pulled back to the last cached row.
    if (index >= static_cast<LONG>(m_rows.size()))
        index = static_cast<LONG>(m_rows.size()) - 1;
    for (LONG i = index; i >= 0; --i) {
        if (!m_rows[static_cast<size_t>(i)].deleted) {
            m_nCurrent = i;
            m_bBOF = FALSE;
            m_bEOF = FALSE;
            LoadCurrent();
            return;
        }
    }
    // Position -1 lies before the first row, so MoveNext from here starts at row 0.
    m_nCurrent = -1;
    m_bBOF = TRUE;
    ClearFields();
}

void CRecordset::MoveFirst()
{
    if (!m_bOpen)
        return;
    m_editMode = EditMode::none;
    m_bBOF = FALSE;
    m_bEOF = FALSE;
    // If no undeleted row exists, SeekForward sets m_bEOF, and both flags then report an empty
    // set.
    SeekForward(0);
    if (m_bEOF)
        m_bBOF = TRUE;
}

void CRecordset::MoveNext()
{
    if (!m_bOpen || m_bEOF)
        return;  // moving past the end is the caller's mistake; the position stays
    m_editMode = EditMode::none;
    SeekForward(m_nCurrent + 1);
}

void CRecordset::MovePrev()
{
    // From the end position this reaches the last undeleted row; at the beginning it does nothing.
    if (!m_bOpen || m_bBOF)
        return;
    m_editMode = EditMode::none;
    SeekBackward(m_nCurrent - 1);
}

void CRecordset::MoveLast()
{
    if (!m_bOpen)
        return;
    m_editMode = EditMode::none;
    // The last row is known only once the driver has no more, so the whole result is read into
    // memory.
    FetchAll();
    m_bBOF = FALSE;
    m_bEOF = FALSE;
    SeekBackward(static_cast<LONG>(m_rows.size()) - 1);
    if (m_bBOF)
        m_bEOF = TRUE;
}

void CRecordset::Move(LONG nRows)
{
    // Moves in single steps so that deleted rows do not count, and stops early at either end. A
    // negative count moves backwards.
    for (; nRows > 0 && !m_bEOF; --nRows)
        MoveNext();
    for (; nRows < 0 && !m_bBOF; ++nRows)
        MovePrev();
}

BOOL CRecordset::IsDeleted() const
{
    // Delete leaves the position on the removed row, so this stays true until the caller moves.
    // The range test covers the positions before the first row and past the last.
    return m_nCurrent >= 0 && static_cast<size_t>(m_nCurrent) < m_rows.size() &&
           m_rows[static_cast<size_t>(m_nCurrent)].deleted;
}

void CRecordset::LoadCurrent()
{
    const Row& row = m_rows[static_cast<size_t>(m_nCurrent)];
    // Overwrites the members, so unsaved changes in them are lost. The dirty marks go too, because
    // members and cached row now agree.
    for (size_t i = 0; i < m_fields.size(); ++i)
        WriteMember(i, row.cells[i]);
    m_dirty.assign(m_fields.size(), 0);
}

void CRecordset::ClearFields()
{
    Cell empty;
    for (size_t i = 0; i < m_fields.size(); ++i)
        WriteMember(i, empty);
    m_dirty.assign(m_fields.size(), 0);
}

CRecordset::Cell CRecordset::ReadMember(size_t field) const
{
    const RfxBinding& b = m_fields[field];
    Cell c = CellFromMember(b);
    // A null field's member holds the empty value; once the caller gives it
    // another value the field is no longer null. (A zero or empty value given
    // to a null field needs SetFieldNull(pv, FALSE) to be written.)
    if (m_null[field] && SameValue(b.kind, c, NullImage(b)))
        return Cell();
    return c;
}

CRecordset::Cell CRecordset::NullImage(const RfxBinding& b)
{
    Cell c;
    c.null = false;
    // A date is compared after conversion to local calendar fields, so the empty CTime has to take
    // the same route through CellFromMember. The probe points at a local variable and serves for
    // this one call.
    if (b.kind == RfxKind::Date) {
        CTime empty;
        RfxBinding probe = b;
        probe.value = &empty;
        return CellFromMember(probe);
    }
    return c;
}

CRecordset::Cell CRecordset::CellFromMember(const RfxBinding& b)
{
    Cell c;
    c.null = false;
    switch (b.kind) {
    case RfxKind::Text: c.bytes = static_cast<const CString*>(b.value)->str(); break;
    case RfxKind::Binary: {
        const CByteArray* a = static_cast<const CByteArray*>(b.value);
        // An empty array stays a non-null value of zero length, and its data pointer is not
        // touched.
        if (a->GetSize())
            c.bytes.assign(reinterpret_cast<const char*>(a->GetData()), static_cast<size_t>(a->GetSize()));
        break;
    }
    case RfxKind::Short: c.number = *static_cast<const int16_t*>(b.value); break;
    case RfxKind::Long: c.number = *static_cast<const int32_t*>(b.value); break;
    case RfxKind::Bool: c.number = *static_cast<const BOOL*>(b.value) ? 1 : 0; break;
    case RfxKind::Byte: c.number = *static_cast<const BYTE*>(b.value); break;
    case RfxKind::Single: c.real = *static_cast<const float*>(b.value); break;
    case RfxKind::Double: c.real = *static_cast<const double*>(b.value); break;
    case RfxKind::Date: {
        struct tm t = {};
        static_cast<const CTime*>(b.value)->GetLocalTm(&t);
        // struct tm counts years from 1900 and months from 0, so 95 and 0 become 1995 and 1.
        c.time.year = static_cast<SQLSMALLINT>(t.tm_year + 1900);
        c.time.month = static_cast<SQLUSMALLINT>(t.tm_mon + 1);
        c.time.day = static_cast<SQLUSMALLINT>(t.tm_mday);
        c.time.hour = static_cast<SQLUSMALLINT>(t.tm_hour);
        c.time.minute = static_cast<SQLUSMALLINT>(t.tm_min);
        c.time.second = static_cast<SQLUSMALLINT>(t.tm_sec);
        break;
    }
    case RfxKind::Skip: break;
    }
    return c;
}

void CRecordset::WriteMember(size_t field, const Cell& c)
{
    const RfxBinding& b = m_fields[field];
    // The null flag is set here along with the member, which keeps the two in step for ReadMember.
    m_null[field] = c.null ? 1 : 0;
    switch (b.kind) {
    case RfxKind::Text: *static_cast<CString*>(b.value) = CString(c.bytes); break;
    case RfxKind::Binary: {
        CByteArray* a = static_cast<CByteArray*>(b.value);
        a->SetSize(static_cast<int>(c.bytes.size()));
        if (!c.bytes.empty())
            std::memcpy(a->GetData(), c.bytes.data(), c.bytes.size());
        break;
    }
    case RfxKind::Short: *static_cast<int16_t*>(b.value) = static_cast<int16_t>(c.number); break;
    case RfxKind::Long: *static_cast<int32_t*>(b.value) = static_cast<int32_t>(c.number); break;
    case RfxKind::Bool: *static_cast<BOOL*>(b.value) = c.number ? TRUE : FALSE; break;
    case RfxKind::Byte: *static_cast<BYTE*>(b.value) = static_cast<BYTE>(c.number); break;
    case RfxKind::Single: *static_cast<float*>(b.value) = static_cast<float>(c.real); break;
    case RfxKind::Double: *static_cast<double*>(b.value) = c.real; break;
    // A null cell has zero for month and day, which is no calendar date, so the empty CTime is
    // used instead.
    case RfxKind::Date:
        *static_cast<CTime*>(b.value) =
            c.null ? CTime()
                   : CTime(c.time.year, c.time.month, c.time.day, c.time.hour, c.time.minute, c.time.second);
        break;
    case RfxKind::Skip: break;
    }
}

bool CRecordset::SameValue(RfxKind kind, const Cell& a, const Cell& b)
{
    // Null differs from an empty text or a zero, while two nulls are equal whatever else their
    // cells hold.
    if (a.null != b.null)
        return false;
    if (a.null)
        return true;
    switch (kind) {
    case RfxKind::Text:
    case RfxKind::Binary: return a.bytes == b.bytes;
    // Exact comparison works because an untouched float or double returns from its member with the
    // same value.
    case RfxKind::Single:
    case RfxKind::Double: return a.real == b.real;
    case RfxKind::Date:
        // Fractions of a second are ignored, since the members cannot hold them and unchanged
        // dates would otherwise look edited.
        return a.time.year == b.time.year && a.time.month == b.time.month && a.time.day == b.time.day &&
               a.time.hour == b.time.hour && a.time.minute == b.time.minute && a.time.second == b.time.second;
    default: return a.number == b.number;
    }
}

size_t CRecordset::FieldOf(const void* pv) const
{
    // Fields are identified by the address of their member. An unbound pointer gives the field
    // count, which IsFieldNull answers with FALSE.
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].value == pv)
            return i;
    return m_fields.size();
}

void CRecordset::SetFieldNull(void* pv, BOOL bNull)
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        // A null pv addresses all fields except the skipped ones.
        if (m_fields[i].kind == RfxKind::Skip || (pv && m_fields[i].value != pv))
            continue;
        if (bNull) {
            WriteMember(i, Cell());
        } else {
            // The member keeps its value, which now counts as real. This is how a 0 in a formerly
            // null field reaches the table.
            m_null[i] = 0;
        }
        m_dirty[i] = 1;
    }
}

BOOL CRecordset::IsFieldNull(void* pv) const
{
    size_t i = FieldOf(pv);
    return i < m_fields.size() && m_null[i];
}

void CRecordset::SetFieldDirty(void* pv, BOOL bDirty)
{
    // Clearing the mark does not hold back a changed value, because Update also compares the
    // member with the cached row.
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].kind != RfxKind::Skip && (!pv || m_fields[i].value == pv))
            m_dirty[i] = bDirty ? 1 : 0;
}

BOOL CRecordset::CanUpdate() const
{
    // Joins and calls have no single table name and are therefore read-only. The appendOnly option
    // blocks Edit and Delete here but not AddNew, which asks CanAppend.
    return m_bOpen && m_pDatabase && m_pDatabase->CanUpdate() && !TableName().IsEmpty() &&
           !(m_dwOptions & (readOnly | appendOnly));
}

BOOL CRecordset::CanAppend() const
{
    return m_bOpen && m_pDatabase && m_pDatabase->CanUpdate() && !TableName().IsEmpty() &&
           !(m_dwOptions & readOnly);
}

void CRecordset::RequireCurrentRow() const
{
    if (!m_bOpen)
        throw MakeDbError(kDbErrorNotOpen, "The record set is not open.");
    if (m_bBOF || m_bEOF || IsDeleted())
        throw MakeDbError(kDbErrorNoCurrentRecord, "No current record.");
}

void CRecordset::Edit()
{
    RequireCurrentRow();
    if (!CanUpdate())
        throw MakeDbError(kDbErrorNotUpdatable, "The record set cannot be updated.");
    // The members are not reloaded, but marks set before this call are lost, so SetFieldNull and
    // SetFieldDirty belong after Edit.
    m_editMode = EditMode::edit;
    m_dirty.assign(m_fields.size(), 0);
}

void CRecordset::AddNew()
{
    if (!CanAppend())
        throw MakeDbError(kDbErrorNotUpdatable, "The record set cannot be appended to.");
    // Remembered so that CancelUpdate can return to it, including when Update has finished an
    // insert. No current row is needed, so AddNew also works on an empty set.
    m_nBeforeAddNew = m_nCurrent;
    m_editMode = EditMode::addNew;
    ClearFields();
    m_null.assign(m_fields.size(), 1);
}

void CRecordset::CancelUpdate()
{
    EditMode mode = m_editMode;
    m_editMode = EditMode::none;
    if (mode == EditMode::addNew)
        m_nCurrent = m_nBeforeAddNew;
    if (mode != EditMode::none) {
        // The members are restored from the cache, which discards the caller's changes. Before the
        // first row or past the last there is nothing to restore, so they are cleared.
        if (m_nCurrent >= 0 && static_cast<size_t>(m_nCurrent) < m_rows.size())
            LoadCurrent();
        else
            ClearFields();
    }
}

// The statement keeps the values it is given, so the local variables below may disappear on
// return.
void CRecordset::BindCell(COdbcStatement& stmt, SQLUSMALLINT number, const RfxBinding& b, const Cell& c)
{
    SQLSMALLINT cType = CTypeOf(b.kind, b.columnType);
    SQLSMALLINT sqlType = b.columnType;
    if (c.null) {
        stmt.BindNullParameter(number, cType, sqlType, b.maxLength > 0 ? b.maxLength : 1);
        return;
    }
    switch (b.kind) {
    case RfxKind::Text:
        stmt.BindTextParameter(number, c.bytes.data(), c.bytes.size(), sqlType,
                               b.maxLength > 0 ? static_cast<SQLULEN>(b.maxLength) : 0);
        break;
    case RfxKind::Binary:
        stmt.BindBytesParameter(number, c.bytes.data(), c.bytes.size(), sqlType);
        break;
    case RfxKind::Short: {
        SQLSMALLINT v = static_cast<SQLSMALLINT>(c.number);
        stmt.BindNumberParameter(number, cType, sqlType, &v, sizeof v);
        break;
    }
    case RfxKind::Long:
    case RfxKind::Bool: {
        SQLINTEGER v = static_cast<SQLINTEGER>(c.number);
        // The value is a 0 or 1 held as an integer, so it is declared as one whatever type the
        // binding names.
        stmt.BindNumberParameter(number, cType, b.kind == RfxKind::Bool ? SQL_INTEGER : sqlType, &v, sizeof v);
        break;
    }
    case RfxKind::Byte: {
        SQLCHAR v = static_cast<SQLCHAR>(c.number);
        stmt.BindNumberParameter(number, cType, sqlType, &v, sizeof v);
        break;
    }
    case RfxKind::Single: {
        SQLREAL v = static_cast<SQLREAL>(c.real);
        stmt.BindNumberParameter(number, cType, sqlType, &v, sizeof v);
        break;
    }
    case RfxKind::Double:
        stmt.BindNumberParameter(number, cType, sqlType, &c.real, sizeof c.real);
        break;
    case RfxKind::Date:
        // A DATE column gets just year, month and day, and a TIME column just the clock part, so
        // the parameter has the column's form in assignments and in row conditions.
        if (cType == SQL_C_DATE) {
            SQL_DATE_STRUCT d{c.time.year, c.time.month, c.time.day};
            stmt.BindNumberParameter(number, cType, sqlType, &d, sizeof d);
        } else if (cType == SQL_C_TIME) {
            SQL_TIME_STRUCT t{c.time.hour, c.time.minute, c.time.second};
            stmt.BindNumberParameter(number, cType, sqlType, &t, sizeof t);
        } else {
            stmt.BindNumberParameter(number, cType, sqlType, &c.time, sizeof c.time);
        }
        break;
    case RfxKind::Skip:
        break;
    }
}

CString CRecordset::BuildRowCondition(const Row& row, std::vector<std::pair<size_t, Cell>>& keys) const
{
    CString condition;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (!IsRowKey(m_fields[i]))
            continue;
        if (!condition.IsEmpty())
            condition += " AND ";
        // In SQL, "=" is not true for NULL, so null cells are tested with IS NULL and take no
        // parameter. A row with Name "Soup" and null Servings gives "Name=? AND Servings IS NULL"
        // and one key.
        if (row.cells[i].null) {
            condition += m_fields[i].name + " IS NULL";
        } else {
            condition += m_fields[i].name + "=?";
            // Keys are collected in the order of their question marks. The values come from the
            // cached row, because the members may already hold the edited ones.
            keys.emplace_back(i, row.cells[i]);
        }
    }
    if (condition.IsEmpty())
        throw MakeDbError(kDbErrorNoRowKey, "No column of the record set identifies its rows.");
    return condition;
}

void CRecordset::CheckSingleRow(const CString& condition, const std::vector<std::pair<size_t, Cell>>& keys)
{
    // The condition may match several rows that are alike in these columns, and a write would
    // change them all. Counting first stops it before anything is altered.
    COdbcStatement stmt = m_pDatabase->AllocStatement();
    CString sql = CString("SELECT COUNT(*) FROM ") + TableName() + " WHERE " + condition;
    CallWaiting([&] { return stmt.Prepare(sql); });
    SQLUSMALLINT number = 1;
    for (const auto& k : keys)
        BindCell(stmt, number++, m_fields[k.first], k.second);
    CallWaiting([&] { return stmt.Execute(); });
    SQLINTEGER count = 0;
    if (CallWaiting([&] { return stmt.Fetch(); }) != SQL_NO_DATA)
        stmt.GetValue(1, SQL_C_SLONG, &count, sizeof count);
    if (count == 0)
        throw MakeDbError(kDbErrorNoRowsAffected, "The record is no longer in the table.");
    if (count > 1)
        throw MakeDbError(kDbErrorMultipleRowsAffected, "The record cannot be told from other records.");
}

void CRecordset::RunWrite(const CString& sql, const std::vector<std::pair<size_t, Cell>>& values,
                          bool expectOneRow)
{
    COdbcStatement stmt = m_pDatabase->AllocStatement();
    CallWaiting([&] { return stmt.Prepare(sql); });
    SQLUSMALLINT number = 1;
    // Parameters are numbered by their place in the list, so callers must build values in the
    // order of the question marks in sql.
    for (const auto& v : values)
        BindCell(stmt, number++, m_fields[v.first], v.second);
    CallWaiting([&] { return stmt.Execute(); });
    SQLLEN rows = 0;
    stmt.RowCount(rows);
    // The row count is known only after the write has run, which is why updates and deletes go
    // through CheckSingleRow first.
    if (expectOneRow && rows != 1)
        throw MakeDbError(rows == 0 ? kDbErrorNoRowsAffected : kDbErrorMultipleRowsAffected,
                          "The record could not be written.");
}

BOOL CRecordset::Update()
{
    // FALSE means that nothing was written. An exception leaves the edit mode and members as they
    // were, so the caller can correct a value and try again, or call CancelUpdate.
    if (m_editMode == EditMode::none)
        return FALSE;
    if (!m_pDatabase->CanUpdate())
        throw MakeDbError(kDbErrorNotUpdatable, "The database cannot be updated.");

    if (m_editMode == EditMode::edit) {
        Row& row = m_rows[static_cast<size_t>(m_nCurrent)];
        std::vector<std::pair<size_t, Cell>> values;
        CString assignments;
        for (size_t i = 0; i < m_fields.size(); ++i) {
            if (m_fields[i].kind == RfxKind::Skip)
                continue;
            Cell now = ReadMember(i);
            // A field is written if it is marked or differs from the cached row, so an UPDATE
            // names just those columns.
            if (!m_dirty[i] && SameValue(m_fields[i].kind, now, row.cells[i]))
                continue;
            if (!assignments.IsEmpty())
                assignments += ",";
            assignments += m_fields[i].name + "=?";
            values.emplace_back(i, now);
        }
        if (values.empty()) {
            m_editMode = EditMode::none;
            return FALSE;
        }
        std::vector<std::pair<size_t, Cell>> keys;
        CString condition = BuildRowCondition(row, keys);
        CheckSingleRow(condition, keys);
        // The SET marks precede the WHERE marks, so the keys must follow the values: with two
        // values and three keys, parameters 1 and 2 are the new values and 3 to 5 find the row.
        values.insert(values.end(), keys.begin(), keys.end());
        RunWrite(CString("UPDATE ") + TableName() + " SET " + assignments + " WHERE " + condition,
                 values, true);
        // The cache takes over the written values, because the next Edit or Delete finds the row
        // by them.
        for (size_t i = 0; i < m_fields.size(); ++i)
            if (m_fields[i].kind != RfxKind::Skip)
                row.cells[i] = ReadMember(i);
        m_editMode = EditMode::none;
        m_dirty.assign(m_fields.size(), 0);
        return TRUE;
    }

    // AddNew: the fields given a value (or marked) go into the INSERT; the others
    // keep the table's defaults.
    std::vector<std::pair<size_t, Cell>> values;
    CString columns;
    CString marks;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].kind == RfxKind::Skip)
            continue;
        Cell now = ReadMember(i);
        // A zero or empty value given to a member still reads as null and leaves the column out.
        // SetFieldNull marks the field: with FALSE that value is inserted, with TRUE an explicit
        // NULL.
        if (!m_dirty[i] && now.null)
            continue;
        if (!columns.IsEmpty()) {
            columns += ",";
            marks += ",";
        }
        columns += m_fields[i].name;
        marks += "?";
        values.emplace_back(i, now);
    }
    // An INSERT needs at least one column, so an untouched new record is dropped and the old
    // position restored.
    if (values.empty()) {
        CancelUpdate();
        return FALSE;
    }
    RunWrite(CString("INSERT INTO ") + TableName() + " (" + columns + ") VALUES (" + marks + ")", values,
             true);
    CancelUpdate();  // back to the row that was current; the new row shows after Requery
    return TRUE;
}

void CRecordset::Delete()
{
    RequireCurrentRow();
    if (!CanUpdate())
        throw MakeDbError(kDbErrorNotUpdatable, "The record set cannot be updated.");
    Row& row = m_rows[static_cast<size_t>(m_nCurrent)];
    std::vector<std::pair<size_t, Cell>> keys;
    CString condition = BuildRowCondition(row, keys);
    // The same check as for an update, so that a record with an exact double is refused instead of
    // both being removed.
    CheckSingleRow(condition, keys);
    RunWrite(CString("DELETE FROM ") + TableName() + " WHERE " + condition, keys, true);
    // The row stays in the cache under its index and is merely flagged, so other positions do not
    // shift and the seeks pass over it. The members keep their values until the next move.
    row.deleted = true;
    m_editMode = EditMode::none;
}
