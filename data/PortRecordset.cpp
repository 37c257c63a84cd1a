/*
 * Runs a query whose columns are discovered at run time and hands out the current row's values by
 * column name or string resource id. OpenQuery describes the result set, builds one CFieldValue
 * per column and then opens the recordset through RequeryOrOpen. DoFieldExchange binds those same
 * objects, so a fetch refills them and the getters read straight from them. The columns must
 * therefore outlive the open statement: OpenQuery and the destructor close before deleting them.
 * Getters return FALSE when the column is absent, but several return TRUE with the output
 * untouched when its type does not convert.
 */
#include "PortRecordset.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "OdbcError.h"
#include "TextUtil.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CPortRecordset, CGenericRecordset)

namespace {

const int kMaxColumnName = 32;
// Replaces whatever length the driver reports for SQL_LONGVARCHAR; BindField adds one, so long
// texts are bound with a maximum of 4096.
const int32_t kLongTextPrecision = 4095;
const int kParameterSize = 255;
// The describe needs the columns and, for a column without a declared type, the
// first row (the driver types it from its value); the SQLite driver would read
// the whole table otherwise.
const char kDescribeOneRow[] = " LIMIT 1";

// The leading number of a text, as atol reads it.
int64_t LeadingNumber(const CString& text)
{
    // Text that does not start with a number gives 0, "12 cups" gives 12, and values beyond 64
    // bits stop at the limit instead of wrapping.
    return std::strtoll(text.c_str(), nullptr, 10);
}

// A column's value as a whole number, by its SQL type; FALSE for types that
// hold none.
BOOL WholeNumberOf(const CFieldValue& v, int64_t& n)
{
    // Text comes first because BindField puts it in m_strText, while the numeric types below live
    // in m_value.
    if (IsSqlTextType(v.m_nSqlType)) {
        n = LeadingNumber(v.m_strText);
        return TRUE;
    }
    switch (v.m_nSqlType) {
    case SQL_INTEGER: n = v.m_value.long32; return TRUE;
    case SQL_SMALLINT: n = v.m_value.short16; return TRUE;  // signed, as stored
    case SQL_BIT: n = v.FirstShort() ? 1 : 0; return TRUE;
    case SQL_TINYINT: n = v.m_value.byte; return TRUE;
    case SQL_FLOAT:
    case SQL_REAL: n = Truncated(v.m_value.single); return TRUE;
    case SQL_DOUBLE: n = Truncated(v.m_value.real); return TRUE;
    default: return FALSE;
    }
}

// A column's value as a real, by its SQL type; FALSE for types that hold none.
BOOL RealOf(const CFieldValue& v, double& d)
{
    // Text without a number gives 0 and still counts as converted, so callers cannot tell it from
    // a stored zero.
    if (IsSqlTextType(v.m_nSqlType)) {
        d = std::strtod(v.m_strText.c_str(), nullptr);
        return TRUE;
    }
    switch (v.m_nSqlType) {
    case SQL_INTEGER: d = v.m_value.long32; return TRUE;
    case SQL_SMALLINT: d = v.m_value.short16; return TRUE;  // signed, as stored
    case SQL_BIT: d = v.FirstShort() ? 1.0 : 0.0; return TRUE;
    case SQL_TINYINT: d = v.m_value.byte; return TRUE;
    case SQL_FLOAT:
    case SQL_REAL: d = v.m_value.single; return TRUE;
    case SQL_DOUBLE: d = v.m_value.real; return TRUE;
    default: return FALSE;
    }
}

}  // namespace

// With bKeepOwner set, the base class gets no database; the pointer waits in m_pOwner until
// OpenQuery installs it.
CPortRecordset::CPortRecordset(CDatabase* pDatabase, BOOL bKeepOwner)
    : CGenericRecordset(bKeepOwner ? nullptr : pDatabase),
      m_pOwner(bKeepOwner ? pDatabase : nullptr),
      m_bHasOwner(bKeepOwner ? TRUE : FALSE)
{
}

// Close comes first because the open statement has the columns' buffers bound. The descriptors are
// owned here too, so whatever is added to m_descriptors must be heap allocated and not deleted
// elsewhere.
CPortRecordset::~CPortRecordset()
{
    Close();
    DeleteColumns();
    for (int i = 0; i < m_descriptors.GetSize(); ++i)
        delete m_descriptors[i];
    m_descriptors.RemoveAll();
}

// m_columns owns the objects and m_columnIndex points at the same ones, so both are emptied
// together; a leftover index entry would dangle.
void CPortRecordset::DeleteColumns()
{
    for (int i = 0; i < m_columns.GetSize(); ++i)
        delete m_columns[i];
    m_columns.RemoveAll();
    m_columnIndex.RemoveAll();
}

// Works in two passes: a first execution learns the column names and types, then the recordset is
// opened with those columns bound. When m_nParams is set, m_strParam must already hold the value,
// as in GetRecipeIngredientNutrition. A failure while describing is reported and returns FALSE,
// without trying the real open.
BOOL CPortRecordset::OpenQuery(const char* name, const char* sql, CStringList* columns)
{
    if (m_bHasOwner && !m_pDatabase)
        m_pDatabase = m_pOwner;
    // The old columns are the bound buffers of an earlier statement.
    if (IsOpen())
        Close();
    DeleteColumns();
    m_strName = name ? name : "";
    m_strStatement = sql ? sql : "";
    DWORD options = none;
    // The describe borrows the recordset's own statement object, so it is freed on both the
    // success and the failure path.
    COdbcStatement& stmt = Statement();
    try {
        // Thrown rather than returned so that a missing connection is reported through the same
        // handler as driver errors.
        if (!m_pDatabase || !m_pDatabase->IsOpen())
            throw MakeDbError(kDbErrorNotOpen, "The database is not open.");
        if (!stmt.IsAllocated()) {
            stmt.Allocate(m_pDatabase->GetConnectionHandle());
            OnSetOptions(stmt.Handle());
        }
        CString describe;
        if (m_nParams) {
            // A parameterized statement is described exactly as written, with no row limit added.
            // Its ? marker needs a value bound before ExecDirect runs it.
            describe = m_strStatement;
            CallWaiting([&] {
                return stmt.BindTextParameter(1, m_strParam.c_str(), static_cast<size_t>(m_strParam.GetLength()),
                                              SQL_CHAR, kParameterSize);
            });
            options = readOnly;
        } else if (!columns || columns->IsEmpty()) {
            describe = CString("SELECT * FROM ") + m_strName + kDescribeOneRow;
        } else {
            CString list;
            for (POSITION pos = columns->GetHeadPosition(); pos;) {
                if (!list.IsEmpty())
                    list += ",";
                list += columns->GetNext(pos);
            }
            // Columns A and B of table T give SELECT A,B FROM T LIMIT 1.
            describe = CString("SELECT ") + list + " FROM " + m_strName + kDescribeOneRow;
        }
        CallWaiting([&] { return stmt.ExecDirect(describe); });
        SQLSMALLINT count = 0;
        CallWaiting([&] { return stmt.NumResultCols(count); });
        // ODBC numbers result columns from 1, while the arrays here count from 0, hence the i - 1
        // below.
        for (SQLUSMALLINT i = 1; i <= static_cast<SQLUSMALLINT>(count); ++i) {
            // The smart pointer holds the column until it goes into m_columns, so a describe call
            // that throws does not leak it.
            auto column = std::make_unique<CFieldValue>();
            SQLSMALLINT type = 0, scale = 0, nullable = 0;
            SQLULEN precision = 0;
            CallWaiting([&] {
                return stmt.DescribeColumn(i, column->m_strName, type, precision, scale, nullable, kMaxColumnName);
            });
            column->m_nSqlType = type;
            // Capped before the cast, since a larger unsigned size would not fit the signed 32-bit
            // precision.
            column->m_lPrecision = precision > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int32_t>(precision);
            column->m_nScale = scale;
            column->m_nNullable = nullable;
            if (type == SQL_LONGVARCHAR)
                column->m_lPrecision = kLongTextPrecision;
            // Descriptors match columns by position, not by name, so they must follow the select
            // order. Columns past the end of the list keep their default flag.
            if (i - 1 < m_descriptors.GetSize())
                column->m_bEncrypted = static_cast<CFieldValue*>(m_descriptors[i - 1])->m_bEncrypted;
            CFieldValue* added = column.release();
            m_columns.Add(added);
            // Keyed by zero-based position, the form in which DoFieldExchange looks up
            // m_nParamColumn.
            m_columnIndex.SetAt(static_cast<WORD>(i - 1), added);
        }
        m_nBoundColumns = static_cast<WORD>(count);
        // The recordset framework expects this count to equal the number of output fields that
        // DoFieldExchange exchanges.
        m_nFields = static_cast<UINT>(count);
        stmt.Free();
    } catch (const CDBException& e) {
        ReportError(e);
        stmt.Free();
        return FALSE;
    }
    // This has to come last: opening binds fields through DoFieldExchange, which walks the columns
    // just built.
    return RequeryOrOpen(m_strName, m_strStatement, options);
}

// Passes the descriptors' names to OpenQuery as its column list; null or empty descriptors leave
// the list empty, which selects all columns. The descriptors are only read, and the encryption
// flags come from m_descriptors, not from this argument.
BOOL CPortRecordset::OpenColumns(const char* name, const char* sql, CObArray* descriptors)
{
    // The 10 is the list's allocation block size, not a limit on the number of columns.
    CStringList names(10);
    if (descriptors)
        for (int i = 0; i < descriptors->GetSize(); ++i)
            names.AddTail(static_cast<CFieldValue*>(descriptors->GetAt(i))->m_strName);
    return OpenQuery(name, sql, &names);
}

BOOL CPortRecordset::RequeryOrOpen(const char* name, const char* sql, DWORD options)
{
    return RequeryOrOpenRecordset(*this, name, sql, options);
}

// A parameterized query returns its statement unchanged, which keeps its condition and ? marker.
// Otherwise the select list is rebuilt from m_columns in the order DoFieldExchange binds them, so
// each result column lands in its own object. Columns A and B of table T give SELECT "A","B" FROM
// T.
CString CPortRecordset::GetDefaultSQL()
{
    if (m_nParams)
        return m_strStatement;
    if (m_columns.IsEmpty())
        return m_strName;
    CString sql = "SELECT ";
    for (int i = 0; i < m_columns.GetSize(); ++i) {
        if (i)
            sql += ",";
        sql += CString("\"") + static_cast<CFieldValue*>(m_columns[i])->m_strName + "\"";
    }
    return sql + " FROM " + m_strName;
}

CString CPortRecordset::GetDefaultConnect()
{
    if (m_nParams || m_columns.IsEmpty())
        return m_strStatement;
    return GetDefaultSQL();
}

// The framework calls this for binding and fetching alike. Output fields are matched to result
// columns by position, so the loop must keep the order of the select list.
void CPortRecordset::DoFieldExchange(CFieldExchange* pFX)
{
    if (m_nParams) {
        CObject* found = nullptr;
        // The parameter takes its name and type from the column at m_nParamColumn; if that
        // position is not in the index, no parameter is bound.
        if (m_columnIndex.Lookup(m_nParamColumn, found)) {
            CFieldValue* column = static_cast<CFieldValue*>(found);
            pFX->SetFieldType(CFieldExchange::param);
            CString name = CString("\"") + column->m_strName + "\"";
            // An integer column sends m_lParam and other types send m_strParam, so the caller must
            // fill the member that fits the column.
            if (column->m_nSqlType == SQL_INTEGER)
                RFX_Long(pFX, name, m_lParam);
            else  // text columns, and any other type compared with the text
                RFX_Text(pFX, name, m_strParam, column->m_lPrecision,
                         IsSqlTextType(column->m_nSqlType) ? column->m_nSqlType : SQL_VARCHAR);
        }
    }
    pFX->SetFieldType(CFieldExchange::outputColumn);
    for (int i = 0; i < m_columns.GetSize(); ++i)
        BindField(pFX, *static_cast<CFieldValue*>(m_columns[i]));
}

// Hands the framework references to the column's own members, so the object must stay alive and in
// place while the statement is open. Only the member that fits m_nSqlType is bound. Text and
// binary columns get a maximum one above their precision, for example 31 for a precision of 30.
void CPortRecordset::BindField(CFieldExchange* pFX, CFieldValue& c)
{
    CString name = CString("\"") + c.m_strName + "\"";
    if (IsSqlTextType(c.m_nSqlType)) {
        // Long texts keep their type so that writes do not look rows up by them.
        RFX_Text(pFX, name, c.m_strText, c.m_lPrecision + 1,
                 c.m_nSqlType == SQL_LONGVARCHAR ? SQL_LONGVARCHAR : SQL_VARCHAR);
        return;
    }
    switch (c.m_nSqlType) {
    case SQL_INTEGER: RFX_Long(pFX, name, c.m_value.long32); break;
    case SQL_SMALLINT: RFX_Int(pFX, name, c.m_value.short16); break;
    case SQL_FLOAT:
    case SQL_REAL: RFX_Single(pFX, name, c.m_value.single); break;
    case SQL_DOUBLE: RFX_Double(pFX, name, c.m_value.real); break;
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP: RFX_Date(pFX, name, c.m_time, c.m_nSqlType); break;
    case SQL_BIT: RFX_Bool(pFX, name, c.m_value.boolean); break;
    case SQL_TINYINT: RFX_Byte(pFX, name, c.m_value.byte); break;
    case SQL_LONGVARBINARY:
    case SQL_VARBINARY:
    case SQL_BINARY: RFX_Binary(pFX, name, c.m_bytes, c.m_lPrecision + 1, c.m_nSqlType); break;
    default: pFX->SkipColumn(); break;  // unbound; later columns keep their numbers
    }
}

// Compares names exactly, including case, and returns the first match when a result set repeats a
// name. The pointer still belongs to m_columns and is invalid after the next OpenQuery.
CFieldValue* CPortRecordset::FindColumn(const char* name) const
{
    if (!name)
        return nullptr;
    for (int i = 0; i < m_columns.GetSize(); ++i) {
        CFieldValue* c = static_cast<CFieldValue*>(m_columns[i]);
        if (c->m_strName == name)
            return c;
    }
    return nullptr;
}

BOOL CPortRecordset::GetFieldByName(const char* name, CFieldValue& out)
{
    CFieldValue* c = FindColumn(name);
    if (!c)
        return FALSE;
    out.CopyFrom(*c);
    return TRUE;
}

// Loads the resource string on first use and keeps it under its id, so reading many rows does not
// load the same name again.
const CString& CPortRecordset::ColumnName(UINT id)
{
    auto it = m_names.find(id);
    if (it == m_names.end())
        it = m_names.emplace(id, LoadStringById(id)).first;
    return it->second;
}

BOOL CPortRecordset::GetFieldById(UINT id, CFieldValue& out)
{
    return GetFieldByName(ColumnName(id), out);
}

// Accepts text and numeric columns: "000123" gives 123, -5 gives 0 and 5000000000 gives
// 4294967295. Empty text and types without a whole number give id 0 and still return TRUE.
BOOL CPortRecordset::GetRecordIdByName(const char* name, CRecordId& out)
{
    CFieldValue* c = FindColumn(name);
    if (!c)
        return FALSE;
    int64_t n = 0;
    if (IsSqlTextType(c->m_nSqlType) && c->m_strText.IsEmpty())
        n = 0;
    else if (!WholeNumberOf(*c, n))
        n = 0;
    // No record id is negative; numbers past 32 bits read as the overflow id.
    if (n < 0)
        n = 0;
    if (n > 0xFFFFFFFFLL)
        n = 0xFFFFFFFFLL;
    out.SetNumber(static_cast<uint32_t>(n));
    return TRUE;
}

BOOL CPortRecordset::GetRecordIdById(UINT id, CRecordId& out)
{
    return GetRecordIdByName(ColumnName(id), out);
}

BOOL CPortRecordset::GetText(const char* name, CString& out, bool byId)
{
    CFieldValue* c = FindColumn(name);
    if (!c)
        return FALSE;
    // BindField fills m_strText only for text types, so a numeric column is not turned into digits
    // here.
    out = c->m_strText;
    // Only columns flagged as encrypted are decoded, and the kind of lookup decides for which
    // sources: by id, all but IDS_SOURCE_ACCESS_DATA; by name, just IDS_SOURCE_FOXPRO. Any other
    // source is thus decoded by id but returned as stored by name.
    bool decode = c->m_bEncrypted &&
                  (byId ? m_nSource != IDS_SOURCE_ACCESS_DATA : m_nSource == IDS_SOURCE_FOXPRO);
    if (decode && !out.IsEmpty()) {
        // Decoding happens in place on the caller's copy. The column keeps its stored form, so
        // reading it twice does not decode it twice.
        char* buffer = out.GetBuffer(out.GetLength());
        DecodeFieldText(buffer);
        out.ReleaseBuffer();
    }
    return TRUE;
}

BOOL CPortRecordset::GetTextByName(const char* name, CString& out)
{
    return GetText(name, out, false);
}

BOOL CPortRecordset::GetTextById(UINT id, CString& out)
{
    return GetText(ColumnName(id), out, true);
}

// Leaves the reading to FirstShort without checking the SQL type here; GetShortByName is the
// variant that converts texts and reals.
BOOL CPortRecordset::GetShortValueByName(const char* name, int16_t& out)
{
    CFieldValue* c = FindColumn(name);
    if (!c)
        return FALSE;
    out = c->FirstShort();
    return TRUE;
}

BOOL CPortRecordset::GetShortValueById(UINT id, int16_t& out)
{
    return GetShortValueByName(ColumnName(id), out);
}

// Likewise relies on FirstLong; TRUE says only that the column exists.
BOOL CPortRecordset::GetLongValueByName(const char* name, int32_t& out)
{
    CFieldValue* c = FindColumn(name);
    if (!c)
        return FALSE;
    out = c->FirstLong();
    return TRUE;
}

BOOL CPortRecordset::GetLongValueById(UINT id, int32_t& out)
{
    return GetLongValueByName(ColumnName(id), out);
}

// Empty text returns FALSE, just as a missing column does. Other types give the first raw byte of
// the value, not a digit: on a little-endian machine the integer 65 gives 'A'.
BOOL CPortRecordset::GetCharByName(const char* name, char& out)
{
    CFieldValue* c = FindColumn(name);
    if (!c)
        return FALSE;
    if (c->m_nSqlType == SQL_CHAR || c->m_nSqlType == SQL_VARCHAR || c->m_nSqlType == SQL_LONGVARCHAR) {
        if (c->m_strText.IsEmpty())
            return FALSE;
        out = c->m_strText[0];
        return TRUE;
    }
    out = static_cast<char>(c->m_value.raw[0]);
    return TRUE;
}

BOOL CPortRecordset::GetCharById(UINT id, char& out)
{
    return GetCharByName(ColumnName(id), out);
}

// Converts by SQL type and keeps the low 16 bits, so 40000 comes out as -25536. A type that holds
// no number, such as a date, leaves out unchanged but returns TRUE, so callers should initialize
// it first.
BOOL CPortRecordset::GetShortByName(const char* name, int16_t& out)
{
    CFieldValue* c = FindColumn(name);
    if (!c)
        return FALSE;
    int64_t n = 0;
    if (WholeNumberOf(*c, n))
        out = static_cast<int16_t>(static_cast<uint16_t>(n & 0xFFFF));
    return TRUE;
}

// The same conversion read as unsigned: 40000 stays 40000 and a stored -1 becomes 65535.
BOOL CPortRecordset::GetWordByName(const char* name, uint16_t& out)
{
    CFieldValue* c = FindColumn(name);
    if (!c)
        return FALSE;
    int64_t n = 0;
    if (WholeNumberOf(*c, n))
        out = static_cast<uint16_t>(n & 0xFFFF);
    return TRUE;
}

BOOL CPortRecordset::GetShortById(UINT id, int16_t& out)
{
    return GetShortByName(ColumnName(id), out);
}

BOOL CPortRecordset::GetWordById(UINT id, uint16_t& out)
{
    return GetWordByName(ColumnName(id), out);
}

// Applies no range check, unlike GetFloatByName, so negative and very large values pass through.
BOOL CPortRecordset::GetDoubleByName(const char* name, double& out)
{
    CFieldValue* c = FindColumn(name);
    if (!c)
        return FALSE;
    double d = 0;
    if (RealOf(*c, d))
        out = d;
    return TRUE;
}

BOOL CPortRecordset::GetDoubleById(UINT id, double& out)
{
    return GetDoubleByName(ColumnName(id), out);
}

// Out-of-range values become 0 instead of being limited: 2e12 gives 0, not 1e12. The test is
// written as a negated range because NaN fails every comparison. It also covers the caller's old
// value when the type does not convert.
BOOL CPortRecordset::GetFloatByName(const char* name, float& out)
{
    CFieldValue* c = FindColumn(name);
    if (!c)
        return FALSE;
    if (c->m_nSqlType == SQL_FLOAT || c->m_nSqlType == SQL_REAL) {
        out = c->m_value.single;
    } else {
        double d = 0;
        if (RealOf(*c, d))
            out = static_cast<float>(d);
    }
    // Nutrient values: nothing below 0, above 1e12, or not a number.
    if (!(out >= 0.0f && out <= 1e12f))
        out = 0.0f;
    return TRUE;
}

BOOL CPortRecordset::GetFloatById(UINT id, float& out)
{
    return GetFloatByName(ColumnName(id), out);
}

// A column of another type, even a text that spells a date, leaves out unchanged and still returns
// TRUE.
BOOL CPortRecordset::GetDateByName(const char* name, CTime& out)
{
    CFieldValue* c = FindColumn(name);
    if (!c)
        return FALSE;
    if (c->m_nSqlType == SQL_DATE || c->m_nSqlType == SQL_TIME || c->m_nSqlType == SQL_TIMESTAMP)
        out = c->m_time;
    return TRUE;
}

BOOL CPortRecordset::GetDateById(UINT id, CTime& out)
{
    return GetDateByName(ColumnName(id), out);
}

// Does not check the type; BindField fills m_bytes only for the binary types, so other columns
// supply nothing from the current row.
BOOL CPortRecordset::GetBytesByName(const char* name, CByteArray& out)
{
    CFieldValue* c = FindColumn(name);
    if (!c)
        return FALSE;
    out.Copy(c->m_bytes);
    return TRUE;
}

BOOL CPortRecordset::GetBytesById(UINT id, CByteArray& out)
{
    return GetBytesByName(ColumnName(id), out);
}
