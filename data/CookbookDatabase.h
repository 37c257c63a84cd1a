#pragma once
// The cookbook database object: one ODBC connection with the operations that
// read and write the cookbook. This file holds its SQL text building and its
// statement runners; table and column names come from the string table by id.
//
// Only FormatSqlValue, BuildInsertColumns and LookupValue quote values; every
// condition, key or value text passed to the other operations goes into the
// statement as given, so callers quote what comes from outside (QuoteForSql).

#include <cstdint>

#include "CString.h"
#include "Database.h"
#include "ObList.h"
#include "RecordId.h"

class CFieldValue;
class CMultiRecordColumn;

class CCookbookDatabase : public CDatabase {
    DECLARE_DYNAMIC(CCookbookDatabase)
public:
    CCookbookDatabase();
    ~CCookbookDatabase() override;

    // The highest value of a key column: "000000" for an empty table, 999999
    // when it cannot be read (callers then refuse to write).
    virtual CRecordId GetHighestId(UINT tableId, UINT columnId);
    // DELETE by key (and the table's type column, for the tables that have one)
    // in a transaction of its own; a database failure rolls back, FALSE, silent.
    virtual BOOL DeleteRowsInTransaction(UINT tableId, UINT keyColumnId, const char* keyText, char typeLetter);
    // "SELECT list FROM name [WHERE condition] [ORDER BY ordering]"; empty for no name.
    virtual CString BuildSelect(const char* name, CStringList* columns, const char* condition,
                                const char* ordering);
    // Finds the row whose key column holds keyText (quoted when the column is
    // text, or when keyText is not a plain number) and reads another column.
    virtual BOOL LookupValue(UINT tableId, UINT keyColumnId, const char* keyText, UINT resultColumnId,
                             CRecordId& id);
    // TRUE when the data source lists a table or view of exactly that name.
    virtual BOOL TableExists(UINT nameId);
    // "table.column LIKE 'value%'" (prefix) or "LIKE '%value%'"; value as given.
    virtual CString BuildLike(const char* table, const char* column, const char* value, BOOL prefix);
    // The INSERT of the buffers' current row (moving each buffer on); empty
    // when there are no buffers.
    virtual CString BuildInsertColumns(const char* table, CMultiRecordColumn* columns, int count);
    // INSERT with the values formatted by FormatSqlValue; a column whose value
    // is an empty text keeps its default. Empty when it could not be well formed.
    virtual CString BuildInsert(const char* table, CStringList* columns, CObList* values);
    // UPDATE; empty without a condition (an UPDATE of every row is never built).
    virtual CString BuildUpdate(const char* table, CStringList* columns, CObList* values,
                                const char* condition);
    // DELETE; empty without a condition.
    virtual CString BuildDelete(const char* table, const char* condition);
    // The four-character sound code of a name (first letter kept, then digits).
    virtual CString& MakeSoundCode(CString& code, const char* name);
    // "UPDATE table SET column=valueText WHERE keyColumn=keyText"; database
    // exceptions pass to the caller.
    virtual BOOL UpdateColumn(UINT tableId, UINT columnId, const char* valueText, UINT keyColumnId,
                              const char* keyText);
    // "(a,b)".
    virtual CString BuildColumnList(CStringList* columns);
    // The value as an SQL literal by its SQL type; the value is not changed.
    virtual CString FormatSqlValue(const CFieldValue& value);
    // The thirteen nutrient columns, then UNIT_TYPE and UNIT_QTY.
    virtual void GetNutrientColumns(CStringList& columns);
    // Prepares and executes one statement; driver failures are shown; FALSE.
    virtual BOOL ExecuteStatement(const char* sql);
};
