#pragma once
// The key of every cookbook record: six decimal digits held as text.

#include <cstdint>

#include "CString.h"

class CRecordId {
public:
    static constexpr int kLength = 6;
    static constexpr uint32_t kHighest = 999999;

    CRecordId();
    explicit CRecordId(const char* text);
    explicit CRecordId(uint32_t number);

    CRecordId& SetText(const char* text);
    CRecordId& SetFromString(CString text);
    CRecordId& SetNumber(uint32_t number);

    const char* GetText() const { return m_text; }
    int32_t GetNumber() const;

    bool EqualsText(const char* text) const;
    bool EqualsText(const CRecordId& other) const { return EqualsText(other.m_text); }
    bool DiffersText(const CRecordId& other) const { return !EqualsText(other); }
    bool EqualsNumber(int32_t number) const { return GetNumber() == number; }
    bool DiffersNumber(int32_t number) const { return GetNumber() != number; }
    bool IsEmpty() const { return GetNumber() == 0; }

    // Next id; its number is returned. An id at 999999 or above has no next id:
    // it stays as it is and -1 is returned, so an overflow never yields the
    // text "888888" that a stored record may already carry.
    int32_t Increment();

    // The 7 bytes as held (archive forms write them exactly).
    const char* Bytes() const { return m_text; }
    void SetBytes(const char bytes[kLength + 1]);

    friend bool operator==(const CRecordId& a, const CRecordId& b) { return a.EqualsText(b); }
    friend bool operator!=(const CRecordId& a, const CRecordId& b) { return !a.EqualsText(b); }

private:
    char m_text[kLength + 1];
};

static_assert(sizeof(CRecordId) == 7, "a record id is exactly 7 bytes");
