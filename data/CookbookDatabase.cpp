/*
 * Builds SQL text, runs it, and reads back single facts such as the highest id, a looked-up record
 * id or whether a table exists. The statement builders answer an empty string when no statement
 * can be formed, so callers test for that before executing. Rows held in column buffers take
 * another path: InsertColumnRows collects their values, groups neighbouring rows that have the
 * same columns and executes prepared statements through CInsertParameters. Some methods report a
 * database error and return FALSE, while others let the CDBException travel to the caller.
 * Prepared statements are kept between calls until ExecuteStatement meets one that changes the
 * schema.
 */
#include "CookbookDatabase.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>
#include <memory>
#include <new>

#include "ErrorReporter.h"
#include "FieldValue.h"
#include "MultiRecordColumn.h"
#include "OdbcText.h"
#include "OdbcError.h"
#include "PortRecordset.h"
#include "RecordWrite.h"
#include "SqlText.h"
#include "TextUtil.h"
#include "SchemaIds.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CCookbookDatabase, CDatabase)

// Known by name from start-up (never created by name).
static const CRuntimeClassRegistrar s_registerCookbookDatabase(RUNTIME_CLASS(CCookbookDatabase));

namespace {

// Stands in the result when the maximum could not be read. GetHighestId hands it out with no other
// sign of failure.
const char kHighestIdFailed[] = "999999";

// Drops the last character: the trailing separator of a built list.
CString WithoutLast(const CString& s)
{
    return s.IsEmpty() ? s : s.Left(s.GetLength() - 1);
}

}  // namespace

CCookbookDatabase* g_pDatabase = nullptr;

CCookbookDatabase::CCookbookDatabase()
{
    // A failed allocation leaves the pointer null; the reads then fail instead.
    m_pMainRecordset.reset(new (std::nothrow) CPortRecordset(this));
    m_pIngredientRecordset.reset(new (std::nothrow) CPortRecordset(this));
}

// The record sets were made with a pointer to this database, so they are freed here in a fixed
// order, before the CDatabase part is destroyed.
CCookbookDatabase::~CCookbookDatabase()
{
    m_pMainRecordset.reset();
    m_pIngredientNutritionRecordset.reset();
    m_pIngredientRecordset.reset();
    m_pAuxRecordset.reset();
}

CListItem* CCookbookDatabase::GetMealPlanAt(int index)
{
    if (index < 0 || index >= m_MealPlanCache.GetSize())
        return nullptr;
    return m_MealPlanCache.GetItem(index);
}

// A null or empty column list selects "*". The name, condition and ordering go into the text as
// they stand, so any quoting must be done beforehand; BuildLike and IdCondition produce conditions
// for this purpose.
CString CCookbookDatabase::BuildSelect(const char* name, CStringList* columns, const char* condition,
                                       const char* ordering)
{
    if (!name || !*name)
        return CString();
    CString list;
    if (columns && !columns->IsEmpty()) {
        for (POSITION pos = columns->GetHeadPosition(); pos;)
            list += columns->GetNext(pos) + ",";
        list = WithoutLast(list);
    } else {
        list = "*";
    }
    CString sql = CString("SELECT ") + list + " FROM " + name;
    if (condition && *condition)
        sql += CString(" WHERE ") + condition;
    if (ordering && *ordering)
        sql += CString(" ORDER BY ") + ordering;
    return sql;
}

CString CCookbookDatabase::BuildLike(const char* table, const char* column, const char* value, BOOL prefix)
{
    return SqlLike(CString(table) + "." + column, value, prefix != FALSE);
}

CString CCookbookDatabase::FormatSqlValue(const CFieldValue& v)
{
    return SqlValueLiteral(v);
}

// Columns and values are paired by position, so unequal counts give no statement, and the list may
// hold nothing but CFieldValue objects because the cast is unchecked. With columns A, B, C and
// values 1, none, 3 the result names only A and C and holds VALUES (1,3).
CString CCookbookDatabase::BuildInsert(const char* table, CStringList* columns, CObList* values)
{
    if (!table || !*table || !columns || !values || columns->GetCount() != values->GetCount())
        return CString();
    CString columnPart = "(";
    CString valuePart;
    POSITION c = columns->GetHeadPosition();
    POSITION v = values->GetHeadPosition();
    while (c && v) {
        const CString& name = columns->GetNext(c);
        const CFieldValue* value = static_cast<const CFieldValue*>(values->GetNext(v));
        CString literal = FormatSqlValue(*value);
        if (literal.IsEmpty())
            continue;  // a value never described: the column keeps its default
        valuePart += literal + ",";
        columnPart += CString("\"") + name + "\",";
    }
    if (valuePart.IsEmpty())
        return CString();  // every value absent: no statement could be formed
    return LoadStringById(kInsertInto) + table + WithoutLast(columnPart) + ")" + " VALUES (" +
           WithoutLast(valuePart) + ")";
}

CString CCookbookDatabase::BuildInsertColumns(const char* table, CMultiRecordColumn* columns, int count)
{
    if (!columns || !table)
        return CString();
    CString columnPart;
    CString valuePart;
    for (int i = 0; i < count; ++i) {
        CMultiRecordColumn& column = columns[i];
        // FormatValue is called once for each column, before the absent value is skipped, so that
        // the buffers stay on the same row.
        CString literal = column.FormatValue();
        if (literal.IsEmpty())
            continue;
        columnPart += CString("\"") + column.GetName() + "\",";
        valuePart += literal + ",";
    }
    if (columnPart.IsEmpty())
        return CString();
    return LoadStringById(kInsertInto) + table + " (" + WithoutLast(columnPart) + ")" + " VALUES (" +
           WithoutLast(valuePart) + ")";
}

namespace {

// The parameters of one INSERT of one or more rows, bound once to buffers of
// their own; the rows' values are then put in them.
class CInsertParameters {
public:
    // The statement's columns: those present, with their values' SQL types
    // and, for texts, the buffers' element sizes; rows times over.
    void Bind(COdbcStatement& stmt, const std::vector<CFieldValue>& values, const std::vector<char>& present,
              CMultiRecordColumn* columns, size_t rows)
    {
        m_slots.clear();
        for (size_t row = 0; row < rows; ++row) {
            for (size_t i = 0; i < values.size(); ++i) {
                if (!present[i])
                    continue;
                // Slots are added row by row and, within a row, column by column. That is the
                // order of the question marks in the statement, which the parameter numbers below
                // rely on.
                m_slots.emplace_back();
                Slot& slot = m_slots.back();
                slot.column = i;
                slot.row = row;
                SQLSMALLINT cType, sqlType;
                slot.text = !TypesOf(values[i].m_nSqlType, cType, sqlType);
                slot.type = values[i].m_nSqlType;
                // A Windows-1252 character takes up to three bytes in the driver's UTF-8.
                int32_t element = columns[i].GetElementSize();
                // A text element of 20 gives 61 bytes: 60 for the converted text and one spare,
                // which is why the size bound below is one less. A size of zero or less counts as
                // 1. Numbers get 8 bytes, enough for the widest C type in TypesOf.
                slot.buffer.assign(slot.text ? static_cast<size_t>(element > 0 ? element : 1) * 3 + 1 : 8, 0);
            }
        }
        // The slots no longer move: bind their addresses.
        SQLUSMALLINT number = 1;
        for (Slot& slot : m_slots) {
            SQLSMALLINT cType, sqlType;
            TypesOf(slot.type, cType, sqlType);
            // ODBC keeps the addresses of the buffer and the indicator and reads them at
            // execution. This object must therefore outlive the Execute call, and values may be
            // put in after binding.
            stmt.Check(SQLBindParameter(stmt.Handle(), number++, SQL_PARAM_INPUT, cType, sqlType,
                                        slot.text ? slot.buffer.size() - 1 : 0, 0, slot.buffer.data(),
                                        static_cast<SQLLEN>(slot.buffer.size()), &slot.indicator));
        }
    }

    // rows[r] holds the values of the statement's row r.
    void Put(const std::vector<const std::vector<CFieldValue>*>& rows)
    {
        for (Slot& slot : m_slots) {
            const CFieldValue& v = (*rows[slot.row])[slot.column];
            if (!slot.text) {
                // The whole m_value is copied whatever the type, so it must not outgrow the 8
                // bytes reserved in Bind. For a number the indicator only has to differ from
                // SQL_NULL_DATA.
                std::memcpy(slot.buffer.data(), &v.m_value, sizeof v.m_value);
                slot.indicator = 0;
                continue;
            }
            const char* text = v.m_strText.c_str();
            size_t length = static_cast<size_t>(v.m_strText.GetLength());
            // Plain ASCII reads the same in Windows-1252 and UTF-8, so conversion is needed only
            // when a byte of 0x80 or above turns up. The converted string is declared outside the
            // branch because text may point into it until the copy is done.
            size_t ascii = 0;
            while (ascii < length && static_cast<unsigned char>(text[ascii]) < 0x80)
                ++ascii;
            std::string converted;
            if (ascii < length) {
                converted = OdbcTextToDriver(text, length);
                text = converted.data();
                length = converted.size();
            }
            if (length >= slot.buffer.size())
                length = slot.buffer.size() - 1;  // the buffer's text was cut to fit already
            std::memcpy(slot.buffer.data(), text, length);
            slot.indicator = static_cast<SQLLEN>(length);
        }
    }

private:
    // The C and SQL types of a value's parameter; FALSE for a text.
    static bool TypesOf(int16_t type, SQLSMALLINT& cType, SQLSMALLINT& sqlType)
    {
        switch (type) {
        case SQL_SMALLINT: cType = SQL_C_SSHORT; sqlType = SQL_SMALLINT; return true;
        case SQL_TINYINT: cType = SQL_C_UTINYINT; sqlType = SQL_TINYINT; return true;
        case SQL_INTEGER: cType = SQL_C_SLONG; sqlType = SQL_INTEGER; return true;
        case SQL_REAL: cType = SQL_C_FLOAT; sqlType = SQL_REAL; return true;
        case SQL_DOUBLE: cType = SQL_C_DOUBLE; sqlType = SQL_DOUBLE; return true;
        // Types not listed above travel as text, and Put then takes them from m_strText instead of
        // m_value. A new numeric type needs its own case here.
        default:
            cType = SQL_C_CHAR;
            sqlType = type == SQL_LONGVARCHAR ? SQL_LONGVARCHAR : SQL_VARCHAR;
            return false;
        }
    }

    // One parameter of the statement: row and column tell Put where its value comes from, while
    // buffer and indicator are the memory the driver reads.
    struct Slot {
        size_t column = 0;
        size_t row = 0;
        int16_t type = 0;
        std::vector<char> buffer;
        SQLLEN indicator = 0;
        bool text = false;
    };
    // Must not grow or shrink between Bind and Execute, as the statement holds addresses inside
    // its elements.
    std::vector<Slot> m_slots;
};

// The engine takes at most 999 parameters in one statement.
constexpr size_t kMaxInsertParameters = 999;

}  // namespace

// Begins no transaction: when a later group fails, the rows of earlier groups stay unless the
// caller has one open. Zero rows, or rows without any value, succeed without executing anything.
BOOL CCookbookDatabase::InsertColumnRows(const char* table, CMultiRecordColumn* columns, int count, int rows)
{
    if (!columns || !table || count <= 0)
        return FALSE;
    // Every row's values first (each buffer moving on), as BuildInsertColumns
    // takes them; rows without any value are left out.
    struct Row {
        std::vector<CFieldValue> values;
        std::vector<char> present;
    };
    std::vector<Row> all;
    for (int row = 0; row < rows; ++row) {
        Row r;
        r.values.resize(static_cast<size_t>(count));
        r.present.resize(static_cast<size_t>(count));
        bool any = false;
        // GetFieldValue must run for every column, even once a value was found, because each call
        // moves that column's buffer on. A short-circuiting || would leave the later columns a row
        // behind.
        for (int i = 0; i < count; ++i)
            any |= (r.present[i] = columns[i].GetFieldValue(r.values[i]) ? 1 : 0) != 0;
        if (any)
            all.push_back(std::move(r));
    }
    CPortRecordset reporter(this);
    CString preparedSql;
    COdbcStatement stmt;
    // Gives the statement back for reuse after success and after a failed execution alike. The SQL
    // text is set only once preparation succeeded, so a statement that could not be prepared is
    // not kept, and emptying the text makes a second call harmless.
    auto keep = [&] {
        if (stmt.IsAllocated() && !preparedSql.IsEmpty())
            KeepPreparedStatement(preparedSql, std::move(stmt));
        preparedSql.Empty();
    };
    try {
        // Rows with the same columns go in one statement: the driver prepares
        // each statement again for every execution.
        for (size_t at = 0; at < all.size();) {
            const std::vector<char>& present = all[at].present;
            CString names, marks;
            size_t used = 0;
            for (int i = 0; i < count; ++i) {
                if (!present[i])
                    continue;
                names += CString(names.IsEmpty() ? "\"" : ",\"") + columns[i].GetName() + "\"";
                marks += marks.IsEmpty() ? "?" : ",?";
                ++used;
            }
            // Rows without values were dropped, so used is at least 1 and the division holds. Two
            // columns allow 999 / 2 = 499 rows, or 998 parameters; a row with more than 999
            // columns still goes alone.
            const size_t most = std::max<size_t>(1, kMaxInsertParameters / used);
            size_t end = at + 1;
            // Only neighbours are joined, which keeps the rows in their order: column patterns A,
            // A, B, A make three statements.
            while (end < all.size() && end - at < most && all[end].present == present)
                ++end;
            CString tuples;
            for (size_t r = at; r < end; ++r)
                tuples += CString(r == at ? "(" : ",(") + marks + ")";
            CString sql = LoadStringById(kInsertInto) + table + " (" + names + ") VALUES " + tuples;
            BOOL prepared = FALSE;
            // The SQL text is the key for reuse, and it includes the number of tuples, so groups
            // of different sizes have separate prepared statements.
            stmt = TakePreparedStatement(sql, prepared);
            if (!prepared)
                CallWaiting([&] { return stmt.Prepare(sql); });
            preparedSql = sql;
            // These buffers last for one pass of the loop only, so a statement taken from the kept
            // ones is bound again before each execution.
            CInsertParameters parameters;
            parameters.Bind(stmt, all[at].values, present, columns, end - at);
            std::vector<const std::vector<CFieldValue>*> values;
            for (size_t r = at; r < end; ++r)
                values.push_back(&all[r].values);
            parameters.Put(values);
            CallWaiting([&] { return stmt.Execute(); });
            keep();
            at = end;
        }
    } catch (const CDBException& e) {
        keep();
        return reporter.ReportError(e);
    }
    return TRUE;
}

// The condition is mandatory, so a missing one can't turn into an update of the whole table.
// Unlike BuildInsert, which skips a column without a literal, a single such value here cancels the
// statement.
CString CCookbookDatabase::BuildUpdate(const char* table, CStringList* columns, CObList* values,
                                       const char* condition)
{
    if (!table || !*table || !columns || !values || columns->GetCount() != values->GetCount() || !condition ||
        !*condition)
        return CString();
    CString assignments;
    POSITION c = columns->GetHeadPosition();
    POSITION v = values->GetHeadPosition();
    while (c && v) {
        const CString& name = columns->GetNext(c);
        const CFieldValue* value = static_cast<const CFieldValue*>(values->GetNext(v));
        CString literal = FormatSqlValue(*value);
        if (literal.IsEmpty())
            return CString();  // no value to set: no statement rather than a wrong one
        assignments += name + "=" + literal + ",";
    }
    if (assignments.IsEmpty())
        return CString();
    CString head;
    // The format text must take exactly two strings, table then assignments. Values are passed as
    // arguments and the condition is appended afterwards, so a percent sign in either is not read
    // as a format.
    head.Format(LoadStringById(kUpdateSet), table, WithoutLast(assignments).c_str());
    return head + " WHERE " + condition;
}

// Refuses an empty condition, since the statement would otherwise clear the table.
CString CCookbookDatabase::BuildDelete(const char* table, const char* condition)
{
    if (!table || !*table || !condition || !*condition)
        return CString();
    return LoadStringById(kDeleteFrom) + table + " WHERE " + condition;
}

CString CCookbookDatabase::BuildColumnList(CStringList* columns)
{
    CString list;
    if (columns)
        for (POSITION pos = columns->GetHeadPosition(); pos;)
            list += columns->GetNext(pos) + ",";
    return CString("(") + WithoutLast(list) + ")";
}

void CCookbookDatabase::GetNutrientColumns(CStringList& columns)
{
    columns.RemoveAll();
    // Relies on the ids from kNutritionProtein to kNutritionSugars being consecutive and each
    // naming a nutrient column; an unrelated id put between them would become a column too.
    for (UINT id = kNutritionProtein; id <= kNutritionSugars; ++id)
        columns.AddTail(LoadStringById(id));
    columns.AddTail(LoadStringById(kNutritionUnitType));
    columns.AddTail(LoadStringById(kNutritionUnitQty));
}

BOOL CCookbookDatabase::ExecuteStatement(const char* sql)
{
    // This record set is never opened; it serves only to report an error.
    CPortRecordset rs(this);
    // Descriptions and prepared statements made for the old table layout are dropped before the
    // change runs, so they go even if it then fails.
    if (ChangesSchema(sql)) {
        ForgetDescriptions();
        ForgetPreparedStatements();
    }
    try {
        COdbcStatement stmt = AllocStatement();
        CallWaiting([&] { return stmt.Prepare(sql ? sql : ""); });
        CallWaiting([&] { return stmt.Execute(); });
    } catch (const CDBException& e) {
        return rs.ReportError(e);
    }
    return TRUE;
}

// The cached types count only for the description generation they were read in. A new generation
// or a closed database empties the whole cache, so the returned reference must not be held across
// another call.
CCookbookDatabase::ColumnTypes& CCookbookDatabase::ColumnTypesOf(UINT tableId)
{
    if (m_nColumnTypesGeneration != GetDescriptionGeneration() || !IsOpen()) {
        m_columnTypes.clear();
        m_nColumnTypesGeneration = GetDescriptionGeneration();
    }
    return m_columnTypes[tableId];
}

CRecordId CCookbookDatabase::GetHighestId(UINT tableId, UINT columnId)
{
    CRecordId id(kHighestIdFailed);
    ReadHighestId(tableId, columnId, id);
    return id;
}

// Succeeds with 0 for an empty table, whether the engine returns no row or one NULL read as empty
// text; ids 3 and 7 give 7. The failure text is set before the query, so each FALSE return leaves
// it in place.
BOOL CCookbookDatabase::ReadHighestId(UINT tableId, UINT columnId, CRecordId& highest)
{
    CString table = LoadStringById(tableId);
    CString column = LoadStringById(columnId);
    // Without a HAVING the engine finds the maximum in the key's index
    // instead of reading every row; an empty table gives one NULL.
    CString sql = CString("SELECT Max(") + table + "." + column + ") AS " + column + " FROM " + table;
    CPortRecordset rs(this);
    CStringList columns(10);
    columns.AddTail(column);
    highest.SetText(kHighestIdFailed);
    if (!rs.OpenQuery(table, sql, &columns))
        return FALSE;
    BOOL read = TRUE;
    CString text;
    if (rs.IsBOF() && rs.IsEOF())
        highest.SetNumber(0);
    else if (!rs.GetTextById(columnId, text))
        read = FALSE;
    else if (text.IsEmpty())
        highest.SetNumber(0);
    else
        highest.SetText(text);
    rs.Close();
    return read;
}

BOOL CCookbookDatabase::DeleteRowsInTransaction(UINT tableId, UINT keyColumnId, const char* keyText,
                                                char typeLetter)
{
    // Zero means the key alone selects the rows. Otherwise the type letter narrows them: the
    // quantity table keyed by kQuantityItem deletes only that letter's rows, but keyed by another
    // column it ignores the letter, as the meal plan items do for 'Z'.
    UINT typeColumn = 0;
    switch (tableId) {
    case kQuantityTable: typeColumn = keyColumnId == kQuantityItem ? UINT(kQuantityType) : 0u; break;
    case kRefItemTable: typeColumn = kRefItemLinkType; break;
    case kCalendarTable: typeColumn = kCalendarItemType; break;
    case kMealPlanItemTable: typeColumn = typeLetter == 'Z' ? 0u : UINT(kMenuItemType); break;
    default: break;
    }
    CString condition = IdCondition(keyColumnId, keyText);
    if (typeColumn)
        condition += CString(" AND ") + IdCondition(typeColumn, CString(typeLetter, 1));
    CString sql = BuildDelete(LoadStringById(tableId), condition);
    if (sql.IsEmpty())
        return FALSE;

    // Only a transaction begun here is ended here; on any failure it is
    // rolled back and the caches are read again.
    CRecordTransaction transaction(*this, CRecordTransaction::kSilent);
    try {
        return transaction.Finish(ExecuteSQL(sql));
    } catch (const CDBException&) {
        return transaction.Finish(FALSE);
    }
}

// IdCondition also writes the SET part, so it must keep giving a plain column=value text. Nothing
// is caught here: a CDBException from ExecuteSQL reaches the caller.
BOOL CCookbookDatabase::UpdateColumn(UINT tableId, UINT columnId, const char* valueText, UINT keyColumnId,
                                     const char* keyText)
{
    CString sql = CString("UPDATE ") + LoadStringById(tableId) + " SET " + IdCondition(columnId, valueText) +
                  " WHERE " + IdCondition(keyColumnId, keyText);
    return ExecuteSQL(sql);
}

// Takes the first row returned, and with no ordering in the query, which one that is stays open if
// several match. FALSE covers a failed query as well as no match, so it does not prove the value
// is absent.
BOOL CCookbookDatabase::LookupValue(UINT tableId, UINT keyColumnId, const char* keyText, UINT resultColumnId,
                                    CRecordId& id)
{
    CString table = LoadStringById(tableId);
    if (table.IsEmpty() || LoadStringById(keyColumnId).IsEmpty())
        return FALSE;  // no such name: nothing to look up
    CPortRecordset rs(this);
    if (!rs.OpenQuery(table, CString("SELECT * FROM ") + table + " WHERE " + IdCondition(keyColumnId, keyText),
                      nullptr))
        return FALSE;
    if (rs.IsBOF() && rs.IsEOF())
        return FALSE;
    return rs.GetRecordIdById(resultColumnId, id);
}

BOOL CCookbookDatabase::TableExists(UINT nameId)
{
    CString name = LoadStringById(nameId);
    COdbcStatement stmt;
    try {
        stmt = AllocStatement();
        CallWaiting([&] { return stmt.Tables(name); });
    } catch (const CDBException&) {
        // Failing to start the listing is silent, whereas a failure while reading it is shown
        // below. Both return FALSE, which therefore means "not seen" rather than "not there".
        return FALSE;
    }
    try {
        while (CallWaiting([&] { return stmt.Fetch(); }) != SQL_NO_DATA) {
            CString found;
            stmt.GetText(3, found);  // TABLE_NAME
            // The catalogue search treats the name as a pattern in which an underscore matches any
            // character, so other tables can be listed and the exact name has to be compared.
            if (found == name)
                return TRUE;
        }
    } catch (const CDBException& e) {
        CString text = LoadStringById(IDS_SQL_ERROR_VALIDATING) + name + LoadStringById(IDS_SQL_VALIDATING_SUFFIX) +
                       e.GetErrorText();
        CurrentErrorReporter().ShowErrorText(text, nullptr, MB_ICONSTOP);
    }
    return FALSE;
}

// The code is the first non-blank character in upper case and up to three class digits, padded
// with zeros: "b" gives "B000". A null or blank name gives an empty code. The code is emptied
// before the name is read, so name must not point into it.
CString& CCookbookDatabase::MakeSoundCode(CString& code, const char* name)
{
    code.Empty();
    if (!name || !*name)
        return code;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(name);
    while (*p && std::isspace(*p))
        ++p;
    if (!*p)
        return code;
    auto upper = [](unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c); };
    code += upper(*p++);
    for (; *p && code.GetLength() <= 3; ++p) {
        if (std::isspace(*p))
            continue;
        // Class 0 adds nothing, and neighbouring characters of the same class each add their
        // digit. The loop ends once the code has four characters, so the rest of a long name has
        // no effect.
        if (int soundClass = SoundClassOf(upper(*p)))
            code += static_cast<char>('0' + soundClass);
    }
    while (code.GetLength() < 4)
        code += '0';
    return code;
}
