#pragma once
// What every write of a cookbook record shares: one transaction around all of
// the record's statements, the refusal of a read-only cookbook, the next free
// record id, and the typed column values of an INSERT or UPDATE.

#include <cstdint>

#include "CString.h"
#include "Collections.h"
#include "Exceptions.h"
#include "ObList.h"
#include "RecordId.h"

class CCookbookDatabase;
class CMultiRecordColumn;
class CPortRecordset;

// All statements of one record commit together or not at all. Only the
// outermost transaction of a nested write is real: a write that runs inside
// another (a chapter delete deleting its recipes) adds its statements to it,
// and its failure fails the outer one. A transaction that is not finished
// with success is rolled back, exceptions included; after a rollback the
// database object rereads its caches on their next use, since they may hold
// what was rolled back.
//
// The one transaction of the data layer, for reads too (the reads of one
// recipe see one state of the cookbook and store what they compute). Shown
// failures (a refused begin or commit) go through the database's message;
// a silent one only answers FALSE.
class CRecordTransaction {
public:
    enum Failures { kShowFailures, kSilent };
    explicit CRecordTransaction(CCookbookDatabase& db, Failures failures = kShowFailures);
    ~CRecordTransaction();
    CRecordTransaction(const CRecordTransaction&) = delete;
    CRecordTransaction& operator=(const CRecordTransaction&) = delete;

    // Commits when ok (an inner transaction leaves that to the outer one),
    // else rolls back; TRUE only when ok and the commit succeeded.
    BOOL Finish(BOOL ok);
    // The int form of the recipe writes: 0 commits, anything else rolls back.
    int FinishStatus(int status);

    // Whether this transaction is the real one (not inside another, and the
    // connection could begin one).
    bool IsOwner() const { return m_bOwner; }
    // The database's failure of the begin, the commit or the rollback, when
    // there was one (kept for callers that show it their own way).
    const CDBException* GetFailure() const { return m_bFailed ? &m_failure : nullptr; }

private:
    void RollbackQuietly();
    void Report(const CDBException& e);

    CCookbookDatabase& m_db;
    Failures m_failures;
    bool m_bOwner = false;
    bool m_bFinished = false;
    bool m_bFailed = false;
    CDBException m_failure;
};

// FALSE, after the read-only message (597), when the cookbook cannot be written.
BOOL CanWriteCookbook(CCookbookDatabase& db);

// The highest id of the table's key column plus one. FALSE when the ids are
// used up (the highest is 999999: the message 31600 is shown) or the highest
// could not be read (its message was shown); id is then unchanged.
BOOL TakeNextId(CCookbookDatabase& db, UINT tableId, UINT columnId, CRecordId& id);

// DELETE of the rows whose key column holds the id (and, with a type column,
// whose type is the letter), for the record being written: it runs inside
// the record's transaction, and a failure is shown.
BOOL DeleteRecordRows(CCookbookDatabase& db, UINT tableId, UINT keyColumnId, const CRecordId& key,
                      UINT typeColumnId = 0, char type = 0);

// Opens the table on the record set with no rows, only to learn the columns'
// types and sizes; failures are shown. FALSE when it could not be opened.
BOOL DescribeTable(CPortRecordset& rs, UINT tableId);

// Sets each buffer up for rows rows of its column as the open record set
// describes it; FALSE when a column is not there.
BOOL InitColumnBuffers(CPortRecordset& described, const UINT* columnIds, CMultiRecordColumn* buffers, int count,
                       int16_t rows);
// InitColumnBuffers for the table's columns as the database described them:
// the table is described once while the descriptions stay current (a
// statement that changes the schema forgets them). Failures are shown.
BOOL InitTableBuffers(CCookbookDatabase& db, UINT tableId, const UINT* columnIds, CMultiRecordColumn* buffers,
                      int count, int16_t rows);
// One INSERT per buffered row (each buffer's next row), stopping at the first
// failure, which was shown; TRUE when every row was written.
BOOL InsertBufferedRows(CCookbookDatabase& db, UINT tableId, CMultiRecordColumn* buffers, int count, int rows);

// The typed values of one INSERT or UPDATE, each described by its column of
// the table (opened on the database object's main record set), in the order
// they are added. Texts are cut to the column's size; quoting is left to the
// statement builders.
class CColumnValues {
public:
    CColumnValues(CCookbookDatabase& db, UINT tableId);
    ~CColumnValues();
    CColumnValues(const CColumnValues&) = delete;
    CColumnValues& operator=(const CColumnValues&) = delete;

    // A record by its key: a new one (inserted) takes the key as its first
    // value; an existing one is updated in the row with that key.
    CColumnValues& Key(UINT keyColumnId, const CRecordId& id, bool isNew);
    CColumnValues& Text(UINT columnId, const char* text);
    CColumnValues& Id(UINT columnId, const CRecordId& id) { return Text(columnId, id.GetText()); }
    CColumnValues& Letter(UINT columnId, char letter);
    CColumnValues& Short(UINT columnId, int16_t value);
    CColumnValues& Double(UINT columnId, double value);
    // A value of the given SQL type that the column's description does not
    // decide (the calendar's date is written as quoted text).
    CColumnValues& Typed(UINT columnId, int16_t sqlType, const char* text);

    // The INSERT, or the UPDATE of the keyed row or of the rows the condition
    // selects; FALSE when the table or a column could not be described or the
    // statement failed (its message was shown).
    BOOL Write(const char* condition = nullptr);

private:
    class CFieldValue* Describe(UINT columnId);

    CCookbookDatabase& m_db;
    CPortRecordset* m_rs;
    CString m_strTable;
    CStringList m_names;
    CObList m_values;  // CFieldValue, owned
    BOOL m_bComplete = FALSE;
    UINT m_nKeyColumn = 0;
    CRecordId m_key;
};
