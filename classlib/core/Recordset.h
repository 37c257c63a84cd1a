#pragma once
// The class library's ODBC record set: a snapshot of a statement's rows. Rows
// are fetched forward as the record set moves and kept, so it scrolls both ways
// on any driver and sees its own edits. Edit, AddNew, Update and Delete write
// through searched statements on the record set's one table; the row to change
// is found by its original values, and a change that would touch no row or more
// than one is refused with CDBException before anything is written.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CString.h"
#include "Database.h"
#include "FieldExchange.h"
#include "Object.h"
#include "OdbcApi.h"
#include "OdbcHandles.h"

class CRecordset : public CObject {
    DECLARE_DYNAMIC(CRecordset)
public:
    enum OpenType { dynaset = 0, snapshot = 1, forwardOnly = 2 };
    enum OpenOptions { none = 0x0, readOnly = 0x0004, appendOnly = 0x0008 };

    explicit CRecordset(CDatabase* pDatabase = nullptr);
    ~CRecordset() override;
    CRecordset(const CRecordset&) = delete;
    CRecordset& operator=(const CRecordset&) = delete;

    // lpszSQL: a SELECT, a "{call ...}", or a table name (its fields are then
    // selected by name); null takes GetDefaultSQL. m_strFilter and m_strSort
    // are added as WHERE and ORDER BY. Throws CDBException on failure.
    virtual BOOL Open(UINT nOpenType = snapshot, LPCSTR lpszSQL = nullptr, DWORD dwOptions = none);
    virtual void Close();
    // Runs the statement again with the current parameters, filter and sort.
    virtual BOOL Requery();

    BOOL IsOpen() const { return m_bOpen; }
    // A closed record set, and one without rows, is at its beginning and end.
    BOOL IsBOF() const { return m_bBOF; }
    BOOL IsEOF() const { return m_bEOF; }
    BOOL IsDeleted() const;
    BOOL CanUpdate() const;
    BOOL CanAppend() const;
    BOOL CanScroll() const { return m_nOpenType != forwardOnly; }
    BOOL CanTransact() const { return m_pDatabase && m_pDatabase->CanTransact(); }
    // Rows seen so far (all of them once the end was reached).
    LONG GetRecordCount() const { return static_cast<LONG>(m_rows.size()); }

    void MoveFirst();
    void MoveNext();
    void MovePrev();
    void MoveLast();
    void Move(LONG nRows);

    virtual void AddNew();
    virtual void Edit();
    // Writes the pending AddNew or Edit; FALSE when nothing was pending or
    // changed. Throws CDBException when the driver or the row check refuses.
    virtual BOOL Update();
    virtual void Delete();
    void CancelUpdate();

    // pv: a member named in DoFieldExchange, or null for every field.
    void SetFieldNull(void* pv, BOOL bNull = TRUE);
    BOOL IsFieldNull(void* pv) const;
    void SetFieldDirty(void* pv, BOOL bDirty = TRUE);

    const CString& GetSQL() const { return m_strSQL; }
    const CString& GetTableName() const { return TableName(); }
    SQLHSTMT GetStatementHandle() const { return m_stmt.Handle(); }

    virtual CString GetDefaultConnect();
    virtual CString GetDefaultSQL();
    virtual void DoFieldExchange(CFieldExchange* pFX);
    virtual void OnSetOptions(SQLHSTMT hstmt);
    virtual void OnWaitForDataSource(BOOL bStillExecuting);

    CDatabase* m_pDatabase;
    CString m_strFilter;
    CString m_strSort;
    UINT m_nFields = 0;  // fields of the derived class, as it counts them
    UINT m_nParams = 0;  // parameters of the derived class

protected:
    // The record set's statement, for derived classes that prepare or describe
    // on it while the record set is closed.
    COdbcStatement& Statement() { return m_stmt; }
    template <class Call>
    SQLRETURN CallWaiting(Call call)
    {
        SQLRETURN rc;
        while ((rc = call()) == SQL_STILL_EXECUTING)
            OnWaitForDataSource(TRUE);
        OnWaitForDataSource(FALSE);
        return rc;
    }

private:
    // One value of a row as read from the driver.
    struct Cell {
        bool null = true;
        int64_t number = 0;
        double real = 0.0;
        std::string bytes;  // texts in Windows-1252, or binary data
        SQL_TIMESTAMP_STRUCT time{};
    };
    struct Row {
        std::vector<Cell> cells;
        bool deleted = false;
    };
    enum class EditMode { none, edit, addNew };

    void Execute();
    void CollectBindings();
    CString BuildSql() const;
    bool FetchRow();
    void FetchAll();
    Cell ReadColumn(const RfxBinding& b, SQLUSMALLINT column);
    // Binds the fields to buffers of their own, so one fetch fills a row; a
    // text longer than its buffer is read again whole (SQLGetData).
    void BindColumns();
    // Gives the statement back to the connection's kept ones (or drops it).
    void ReleaseStatement();
    Cell BoundCell(size_t field);
    // Moves to the first undeleted row at or after (or before) index.
    void SeekForward(LONG index);
    void SeekBackward(LONG index);
    void LoadCurrent();
    void ClearFields();
    Cell ReadMember(size_t field) const;
    static Cell CellFromMember(const RfxBinding& b);
    static Cell NullImage(const RfxBinding& b);
    void WriteMember(size_t field, const Cell& c);
    static bool SameValue(RfxKind kind, const Cell& a, const Cell& b);
    size_t FieldOf(const void* pv) const;
    void RequireCurrentRow() const;

    CString BuildRowCondition(const Row& row, std::vector<std::pair<size_t, Cell>>& keys) const;
    void BindCell(COdbcStatement& stmt, SQLUSMALLINT number, const RfxBinding& b, const Cell& c);
    void CheckSingleRow(const CString& condition, const std::vector<std::pair<size_t, Cell>>& keys);
    void RunWrite(const CString& sql, const std::vector<std::pair<size_t, Cell>>& values,
                  bool expectOneRow);

    // A field's buffer while the columns are bound.
    struct BoundColumn {
        bool bound = false;
        std::vector<char> buffer;
        SQLLEN indicator = 0;
    };

    COdbcStatement m_stmt;
    CString m_strPreparedSQL;  // the text m_stmt holds prepared, run again unprepared
    std::vector<BoundColumn> m_bound;
    std::unique_ptr<CDatabase> m_ownDatabase;  // made from GetDefaultConnect when none was given
    std::vector<RfxBinding> m_fields;
    std::vector<RfxBinding> m_params;
    std::vector<Row> m_rows;
    std::vector<char> m_null;   // per field: the member stands for SQL NULL
    std::vector<char> m_dirty;  // per field: written by the pending Update
    CString m_strRequestSQL;
    CString m_strSQL;
    // The one table of the statement, or empty; worked out when first asked.
    const CString& TableName() const;
    mutable CString m_strTableName;
    mutable bool m_bTableNameKnown = false;
    UINT m_nOpenType = snapshot;
    DWORD m_dwOptions = none;
    LONG m_nCurrent = -1;
    LONG m_nBeforeAddNew = -1;
    EditMode m_editMode = EditMode::none;
    bool m_bOpen = false;
    bool m_bAllFetched = false;
    BOOL m_bBOF = TRUE;
    BOOL m_bEOF = TRUE;
};
