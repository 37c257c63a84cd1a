#pragma once
// Record field exchange: a record set's DoFieldExchange names, in column order,
// the members that hold its fields (and, after SetFieldType(param), the members
// that hold its parameters); the record set moves values between those members
// and the statement.

#include <vector>

#include "CString.h"
#include "ObArray.h"
#include "OdbcApi.h"
#include "Time.h"

class CRecordset;

// The member's type, which decides how its column is read and written.
enum class RfxKind { Text, Short, Long, Single, Double, Bool, Byte, Date, Binary, Skip };

struct RfxBinding {
    RfxKind kind;
    CString name;      // the column as it stands in a statement
    void* value;       // the member, owned by the record set
    int maxLength;     // texts and bytes: the column's size (never a cut on reading)
    short columnType;  // SQL type of parameters and written values
};

class CFieldExchange {
public:
    enum FieldType { noFieldType = -1, outputColumn = 0, param = 1 };

    explicit CFieldExchange(CRecordset* prs) : m_prs(prs) {}
    CFieldExchange(const CFieldExchange&) = delete;
    CFieldExchange& operator=(const CFieldExchange&) = delete;

    void SetFieldType(UINT nFieldType) { m_nFieldType = nFieldType; }
    void Bind(RfxKind kind, const char* name, void* value, int maxLength, short columnType);
    // A result column with no member: the next field keeps its column number.
    void SkipColumn();

    CRecordset* m_prs;
    UINT m_nFieldType = outputColumn;
    std::vector<RfxBinding> m_fields;
    std::vector<RfxBinding> m_params;
};

// Texts are read whole whatever nMaxLength says; it is the size given to the
// driver for parameters and written values.
void RFX_Text(CFieldExchange* pFX, const char* szName, CString& value, int nMaxLength = 255,
              int nColumnType = SQL_VARCHAR);
void RFX_Int(CFieldExchange* pFX, const char* szName, int16_t& value);    // 16-bit
void RFX_Long(CFieldExchange* pFX, const char* szName, int32_t& value);   // 32-bit
void RFX_Single(CFieldExchange* pFX, const char* szName, float& value);
void RFX_Double(CFieldExchange* pFX, const char* szName, double& value);
void RFX_Bool(CFieldExchange* pFX, const char* szName, BOOL& value);
void RFX_Byte(CFieldExchange* pFX, const char* szName, BYTE& value);
// A local date and time; nColumnType SQL_DATE writes the date alone.
void RFX_Date(CFieldExchange* pFX, const char* szName, CTime& value,
              int nColumnType = SQL_TIMESTAMP);
void RFX_Binary(CFieldExchange* pFX, const char* szName, CByteArray& value, int nMaxLength = 255,
                int nColumnType = SQL_LONGVARBINARY);
