#pragma once
// A record set whose columns are learnt at run time: the driver describes the
// statement, every column is bound by its SQL type into a CFieldValue, and the
// typed getters hand values out by column name or by the string id of the name,
// converted to the type the caller asks for. An optional single parameter takes
// the SQL type and size of one described column.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "CString.h"
#include "FieldValue.h"
#include "GenericRecordset.h"
#include "Maps.h"
#include "ObArray.h"
#include "ObList.h"
#include "RecordId.h"
#include "Time.h"

class CPortRecordset : public CGenericRecordset {
    DECLARE_DYNAMIC(CPortRecordset)
public:
    // On pDatabase's connection. With bKeepOwner the record set starts without
    // a connection and takes pDatabase's when it is opened.
    explicit CPortRecordset(CDatabase* pDatabase, BOOL bKeepOwner = FALSE);
    ~CPortRecordset() override;

    // Describes "SELECT * FROM name" (or the listed columns, or the statement
    // itself when there is a parameter), then opens sql with those columns.
    // Called on a closed record set. Failures are shown; FALSE.
    virtual BOOL OpenQuery(const char* name, const char* sql, CStringList* columns);
    // OpenQuery with the names of the descriptors as the column list.
    virtual BOOL OpenColumns(const char* name, const char* sql, CObArray* descriptors);
    // Requeries when open (new parameter value), else opens; failures shown.
    virtual BOOL RequeryOrOpen(const char* name, const char* sql, DWORD options);

    // Getters of the current row. Each returns FALSE, leaving its output as it
    // was, when the record set has no column of that name (compared exactly);
    // "ById" loads the name from the string table.
    virtual BOOL GetFieldByName(const char* name, CFieldValue& out);
    virtual BOOL GetFieldById(UINT id, CFieldValue& out);
    virtual BOOL GetRecordIdByName(const char* name, CRecordId& out);
    virtual BOOL GetRecordIdById(UINT id, CRecordId& out);
    virtual BOOL GetTextByName(const char* name, CString& out);
    virtual BOOL GetTextById(UINT id, CString& out);
    // The stored 16- or 32-bit value, whatever the type.
    virtual BOOL GetShortValueByName(const char* name, int16_t& out);
    virtual BOOL GetShortValueById(UINT id, int16_t& out);
    virtual BOOL GetLongValueByName(const char* name, int32_t& out);
    virtual BOOL GetLongValueById(UINT id, int32_t& out);
    virtual BOOL GetCharByName(const char* name, char& out);
    virtual BOOL GetCharById(UINT id, char& out);
    virtual BOOL GetShortByName(const char* name, int16_t& out);
    virtual BOOL GetWordByName(const char* name, uint16_t& out);
    virtual BOOL GetShortById(UINT id, int16_t& out);
    virtual BOOL GetWordById(UINT id, uint16_t& out);
    virtual BOOL GetDoubleByName(const char* name, double& out);
    virtual BOOL GetDoubleById(UINT id, double& out);
    // As GetDouble, narrowed, then clamped: below 0, above 1e12 or not a number gives 0.
    virtual BOOL GetFloatByName(const char* name, float& out);
    virtual BOOL GetFloatById(UINT id, float& out);
    virtual BOOL GetDateByName(const char* name, CTime& out);
    virtual BOOL GetDateById(UINT id, CTime& out);
    virtual BOOL GetBytesByName(const char* name, CByteArray& out);
    virtual BOOL GetBytesById(UINT id, CByteArray& out);

    CString GetDefaultSQL() override;
    CString GetDefaultConnect() override;
    void DoFieldExchange(CFieldExchange* pFX) override;
    virtual void BindField(CFieldExchange* pFX, CFieldValue& column);

    // The columns of the last describe, in column order (owned).
    CObArray m_columns;
    // Descriptors the import fills (owned); descriptor i lends column i its
    // encrypted flag.
    CObArray m_descriptors;
    // The kind of source read: 0 a cookbook, or 24835, 24836, 24838.
    UINT m_nSource = 0;
    CString m_strParam;        // the parameter when its column is text
    int32_t m_lParam = 0;      // the parameter when its column is SQL_INTEGER
    WORD m_nParamColumn = 0;   // the described column whose type the parameter takes
    static constexpr WORD kTextParameter = 0xFFFF;  // m_nParamColumn: a text, whatever the columns
    CString m_strStatement;    // the SQL text last opened
    CString m_strName;         // the table, query or view last opened
    CMapWordToOb m_columnIndex;  // column position -> its CFieldValue (not owning)

protected:
    CString MessageName() const override { return m_strName; }

private:
    CFieldValue* FindColumn(const char* name);
    // Column names by string id, loaded once per record set.
    const CString& ColumnName(UINT id);
    CFieldValue* ColumnById(UINT id);
    BOOL GetText(CFieldValue* c, CString& out, bool byId);
    BOOL GetFieldOf(CFieldValue* c, CFieldValue& out);
    BOOL GetRecordIdOf(CFieldValue* c, CRecordId& out);
    BOOL GetShortValueOf(CFieldValue* c, int16_t& out);
    BOOL GetLongValueOf(CFieldValue* c, int32_t& out);
    BOOL GetCharOf(CFieldValue* c, char& out);
    BOOL GetShortOf(CFieldValue* c, int16_t& out);
    BOOL GetWordOf(CFieldValue* c, uint16_t& out);
    BOOL GetDoubleOf(CFieldValue* c, double& out);
    BOOL GetFloatOf(CFieldValue* c, float& out);
    BOOL GetDateOf(CFieldValue* c, CTime& out);
    BOOL GetBytesOf(CFieldValue* c, CByteArray& out);

    void DeleteColumns();

    std::map<UINT, CString> m_names;
    // The columns by name (not owning), for the first m_nNamedColumns of them;
    // columns added to m_columns from outside are indexed when first looked for.
    std::unordered_map<std::string, CFieldValue*> m_byName;
    int m_nNamedColumns = 0;
    std::unordered_map<UINT, CFieldValue*> m_byId;  // found by string id (not owning)
    CString m_strDescribed;  // the text m_columns were made from
    unsigned m_nDescribedGeneration = 0;  // and the database's description generation then
    CDatabase* m_pOwner = nullptr;
    BOOL m_bHasOwner = FALSE;
};
