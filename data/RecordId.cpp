#include "RecordId.h"

#include <cstdio>
#include <cstring>

CRecordId::CRecordId()
{
    std::memcpy(m_text, "000000", kLength + 1);
}

CRecordId::CRecordId(const char* text)
{
    SetText(text);
}

CRecordId::CRecordId(uint32_t number)
{
    SetNumber(number);
}

CRecordId& CRecordId::SetText(const char* text)
{
    std::memset(m_text, 0, sizeof m_text);
    if (text)
        std::strncpy(m_text, text, kLength);  // zero-pads a short text
    return *this;
}

CRecordId& CRecordId::SetFromString(CString text)
{
    return SetText(text.c_str());
}

CRecordId& CRecordId::SetNumber(uint32_t number)
{
    if (number >= 1000000)
        std::memcpy(m_text, "888888", kLength + 1);
    else
        std::snprintf(m_text, sizeof m_text, "%06lu", static_cast<unsigned long>(number));
    return *this;
}

int32_t CRecordId::GetNumber() const
{
    // Decimal value of the text as a signed 32-bit number: blanks and tabs
    // skipped, one sign, digits up to the first other character.
    const char* p = m_text;
    const char* end = m_text + kLength;
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    int64_t value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p)
        value = value * 10 + (*p - '0');  // six digits at most: no overflow
    return static_cast<int32_t>(negative ? -value : value);
}

bool CRecordId::EqualsText(const char* text) const
{
    return std::strcmp(m_text, text ? text : "") == 0;
}

int32_t CRecordId::Increment()
{
    int32_t n = GetNumber();
    if (n < 0 || static_cast<uint32_t>(n) >= kHighest)
        return -1;
    SetNumber(static_cast<uint32_t>(n) + 1u);
    return GetNumber();
}

void CRecordId::SetBytes(const char bytes[kLength + 1])
{
    std::memcpy(m_text, bytes, kLength);
    m_text[kLength] = '\0';  // the terminator is always present
}
