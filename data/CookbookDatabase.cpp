#include "CookbookDatabase.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <new>

#include "ErrorReporter.h"
#include "FieldValue.h"
#include "MultiRecordColumn.h"
#include "OdbcError.h"
#include "PortRecordset.h"
#include "SqlText.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CCookbookDatabase, CDatabase)

// Known by name from start-up (never created by name).
static const CRuntimeClassRegistrar s_registerCookbookDatabase(RUNTIME_CLASS(CCookbookDatabase));

namespace {

// String ids of the schema names these operations use.
enum : UINT {
    kInsertInto = 9003,   // "INSERT INTO "
    kUpdateSet = 9004,    // "UPDATE %s SET %s"
    kDeleteFrom = 9005,   // "DELETE FROM "
    kCalendarTable = 9051,
    kCalendarItemType = 9212,
    kQuantityTable = 9024,
    kQuantityType = 9302,
    kQuantityItem = 9303,
    kRefItemTable = 9048,
    kRefItemLinkType = 9401,
    kMealPlanItemTable = 9064,
    kMealPlanItemType = 9362,
    kFirstNutrient = 9415,  // PROTEIN
    kLastNutrient = 9427,   // SUGARS
    kUnitType = 9435,
    kUnitQuantity = 9436,
};

const char kHighestIdFailed[] = "999999";

// Drops the last character: the trailing separator of a built list.
CString WithoutLast(const CString& s)
{
    return s.IsEmpty() ? s : s.Left(s.GetLength() - 1);
}

// A decimal number, nothing else: safe to stand unquoted in a condition.
bool IsPlainNumber(const char* text)
{
    if (!text || !*text)
        return false;
    const char* p = text;
    if (*p == '-' || *p == '+')
        ++p;
    bool digits = false;
    for (; *p; ++p) {
        if (std::isdigit(static_cast<unsigned char>(*p)))
            digits = true;
        else if (*p != '.')
            return false;
    }
    return digits;
}

}  // namespace

CCookbookDatabase* g_pDatabase = nullptr;

CCookbookDatabase::CCookbookDatabase()
{
    // A failed allocation leaves the pointer null; the reads then fail instead.
    m_pMainRecordset.reset(new (std::nothrow) CPortRecordset(this));
    m_pIngredientRecordset.reset(new (std::nothrow) CPortRecordset(this));
}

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
    CString left = CString(table) + "." + column + " LIKE ";
    return prefix ? left + "'" + value + "%'" : left + "'%" + value + "%'";
}

CString CCookbookDatabase::FormatSqlValue(const CFieldValue& v)
{
    CString s;
    switch (v.m_nSqlType) {
    case SQL_BIT:
        s.Format("%u", static_cast<unsigned>(static_cast<uint16_t>(v.FirstShort())));
        return s;
    case SQL_TINYINT:
        // A number column: the byte as a decimal number, never a bare character.
        s.Format("%u", static_cast<unsigned>(v.m_value.byte));
        return s;
    case SQL_INTEGER:
        s.Format("%ld", static_cast<long>(v.m_value.long32));
        return s;
    case SQL_SMALLINT:
        s.Format("%d", v.m_value.short16);
        return s;
    case SQL_FLOAT:
    case SQL_REAL:
        s.Format("%f", static_cast<double>(v.m_value.single));
        return s;
    case SQL_DOUBLE:
        s.Format("%lf", v.m_value.real);
        return s;
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
        break;
    default:
        if (!IsSqlTextType(v.m_nSqlType))
            return CString("''");  // no literal of its own: left out of an INSERT
        break;
    }
    if (v.m_strText == "NULL")
        return CString("NULL");
    return SqlLiteral(v.m_strText);
}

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
        if (literal == "''")
            continue;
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
        CString text = column.FormatValue();
        if (text.IsEmpty())
            continue;
        columnPart += CString("\"") + column.GetName() + "\",";
        valuePart += (IsSqlTextType(column.GetSqlType()) ? SqlLiteral(text) : text) + ",";
    }
    if (columnPart.IsEmpty())
        return CString();
    return LoadStringById(kInsertInto) + table + " (" + WithoutLast(columnPart) + ")" + " VALUES (" +
           WithoutLast(valuePart) + ")";
}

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
        assignments += name + "=" + FormatSqlValue(*value) + ",";
    }
    if (assignments.IsEmpty())
        return CString();
    CString head;
    head.Format(LoadStringById(kUpdateSet), table, WithoutLast(assignments).c_str());
    return head + " WHERE " + condition;
}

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
    for (UINT id = kFirstNutrient; id <= kLastNutrient; ++id)
        columns.AddTail(LoadStringById(id));
    columns.AddTail(LoadStringById(kUnitType));
    columns.AddTail(LoadStringById(kUnitQuantity));
}

BOOL CCookbookDatabase::ExecuteStatement(const char* sql)
{
    CPortRecordset rs(this);
    try {
        COdbcStatement stmt = AllocStatement();
        CallWaiting([&] { return stmt.Prepare(sql ? sql : ""); });
        CallWaiting([&] { return stmt.Execute(); });
    } catch (const CDBException& e) {
        return rs.ReportError(e);
    }
    return TRUE;
}

CRecordId CCookbookDatabase::GetHighestId(UINT tableId, UINT columnId)
{
    CString table = LoadStringById(tableId);
    CString column = LoadStringById(columnId);
    CString highest = CString("Max(") + table + "." + column + ")";
    CString sql = CString("SELECT ") + highest + " AS " + column + " FROM " + table + " HAVING " + highest +
                  " IS NOT NULL";
    CPortRecordset rs(this);
    CStringList columns(10);
    columns.AddTail(column);
    CRecordId id(kHighestIdFailed);
    if (!rs.OpenQuery(table, sql, &columns))
        return id;
    if (rs.IsBOF() && rs.IsEOF())
        id.SetNumber(0);
    else if (!rs.GetRecordIdById(columnId, id))
        id.SetText(kHighestIdFailed);
    rs.Close();
    return id;
}

BOOL CCookbookDatabase::DeleteRowsInTransaction(UINT tableId, UINT keyColumnId, const char* keyText,
                                                char typeLetter)
{
    UINT typeColumn = 0;
    switch (tableId) {
    case kQuantityTable: typeColumn = keyColumnId == kQuantityItem ? UINT(kQuantityType) : 0u; break;
    case kRefItemTable: typeColumn = kRefItemLinkType; break;
    case kCalendarTable: typeColumn = kCalendarItemType; break;
    case kMealPlanItemTable: typeColumn = typeLetter == 'Z' ? 0u : UINT(kMealPlanItemType); break;
    default: break;
    }
    CString condition = LoadStringById(keyColumnId) + "=" + (keyText ? keyText : "");
    if (typeColumn)
        condition += CString(" AND ") + LoadStringById(typeColumn) + "=" + SqlLiteral(CString(typeLetter, 1));
    CString sql = BuildDelete(LoadStringById(tableId), condition);
    if (sql.IsEmpty())
        return FALSE;

    // Only a transaction begun here is ended here; on any failure it is rolled back.
    BOOL began = CanTransact() && BeginTrans();
    BOOL result = FALSE;
    try {
        result = ExecuteSQL(sql);
    } catch (const CDBException&) {
        if (began)
            Rollback();
        return FALSE;
    } catch (...) {
        if (began) {
            try {
                Rollback();
            } catch (...) {
            }
        }
        throw;
    }
    if (began)
        CommitTrans();
    return result;
}

BOOL CCookbookDatabase::UpdateColumn(UINT tableId, UINT columnId, const char* valueText, UINT keyColumnId,
                                     const char* keyText)
{
    CString sql = CString("UPDATE ") + LoadStringById(tableId) + " SET " + LoadStringById(columnId) + "=" +
                  (valueText ? valueText : "") + " WHERE " + LoadStringById(keyColumnId) + "=" +
                  (keyText ? keyText : "");
    return ExecuteSQL(sql);
}

BOOL CCookbookDatabase::LookupValue(UINT tableId, UINT keyColumnId, const char* keyText, UINT resultColumnId,
                                    CRecordId& id)
{
    CString table = LoadStringById(tableId);
    CPortRecordset rs(this);
    CFieldValue key;
    if (!rs.OpenQuery(table, CString("SELECT * FROM ") + table, nullptr) || !rs.GetFieldById(keyColumnId, key))
        return FALSE;
    // A number column takes a plain number as it is; anything else is quoted.
    CString value = IsSqlTextType(key.m_nSqlType) || !IsPlainNumber(keyText) ? SqlLiteral(keyText ? keyText : "")
                                                                             : CString(keyText);
    CString condition = LoadStringById(keyColumnId) + "=" + value;
    rs.Close();
    if (!rs.OpenQuery(table, CString("SELECT * FROM ") + table + " WHERE " + condition, nullptr))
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
        return FALSE;
    }
    try {
        while (CallWaiting([&] { return stmt.Fetch(); }) != SQL_NO_DATA) {
            CString found;
            stmt.GetText(3, found);  // TABLE_NAME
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

CString& CCookbookDatabase::MakeSoundCode(CString& code, const char* name)
{
    static const char* const kGroups[] = {"BFPV", "CGJKQSXZ", "DT", "L", "MN", "R"};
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
        char c = upper(*p);
        for (int g = 0; g < 6; ++g) {
            if (c && std::strchr(kGroups[g], c)) {
                code += static_cast<char>('1' + g);
                break;
            }
        }
    }
    while (code.GetLength() < 4)
        code += '0';
    return code;
}
