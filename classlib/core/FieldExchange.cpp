/*
 * Collects what a record set's DoFieldExchange names into two lists, one for result columns and
 * one for parameters. Each RFX function passes a member's address and type to Bind, which picks
 * the list by the current field type. No value moves here.
 */
#include "FieldExchange.h"

// Keeps the member's address, so the member must outlive the binding. With noFieldType set the
// call is dropped.
void CFieldExchange::Bind(RfxKind kind, const char* name, void* value, int maxLength,
                          short columnType)
{
    RfxBinding b{kind, CString(name), value, maxLength, columnType};
    if (m_nFieldType == param)
        m_params.push_back(b);
    else if (m_nFieldType == outputColumn)
        m_fields.push_back(b);
}

// Entries stand for columns by position: a long, a skip and a text put the text at the third
// column. Parameters have no such gaps, so there the call does nothing.
void CFieldExchange::SkipColumn()
{
    if (m_nFieldType == outputColumn)
        m_fields.push_back({RfxKind::Skip, CString(), nullptr, 0, 0});
}

// The address becomes a void*, so kind alone tells later code the member's type; each function
// here must pair the two correctly.
void RFX_Text(CFieldExchange* pFX, const char* szName, CString& value, int nMaxLength,
              int nColumnType)
{
    pFX->Bind(RfxKind::Text, szName, &value, nMaxLength, static_cast<short>(nColumnType));
}

void RFX_Int(CFieldExchange* pFX, const char* szName, int16_t& value)
{
    pFX->Bind(RfxKind::Short, szName, &value, 0, SQL_SMALLINT);
}

void RFX_Long(CFieldExchange* pFX, const char* szName, int32_t& value)
{
    pFX->Bind(RfxKind::Long, szName, &value, 0, SQL_INTEGER);
}

void RFX_Single(CFieldExchange* pFX, const char* szName, float& value)
{
    pFX->Bind(RfxKind::Single, szName, &value, 0, SQL_REAL);
}

void RFX_Double(CFieldExchange* pFX, const char* szName, double& value)
{
    pFX->Bind(RfxKind::Double, szName, &value, 0, SQL_DOUBLE);
}

void RFX_Bool(CFieldExchange* pFX, const char* szName, BOOL& value)
{
    pFX->Bind(RfxKind::Bool, szName, &value, 0, SQL_BIT);
}

void RFX_Byte(CFieldExchange* pFX, const char* szName, BYTE& value)
{
    pFX->Bind(RfxKind::Byte, szName, &value, 0, SQL_TINYINT);
}

void RFX_Date(CFieldExchange* pFX, const char* szName, CTime& value, int nColumnType)
{
    pFX->Bind(RfxKind::Date, szName, &value, 0, static_cast<short>(nColumnType));
}

void RFX_Binary(CFieldExchange* pFX, const char* szName, CByteArray& value, int nMaxLength,
                int nColumnType)
{
    pFX->Bind(RfxKind::Binary, szName, &value, nMaxLength, static_cast<short>(nColumnType));
}
