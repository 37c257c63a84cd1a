/*
 * Turns values into the bytes an archive would hold, runs objects through archives over such
 * bytes, and answers record set getters from a map of columns. The wider number writers split
 * their value and end in the one-byte writer, so the low byte comes first whatever the host's byte
 * order. Storing and loading pass a callback to the header's archive templates. A fake row is
 * filled by chained setters first; its getters then turn a string id into a column name and return
 * FALSE when no such column was set.
 */
#include "RecordTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "DataClasses.h"

namespace {

// The run-time classes must be known before any archive is read.
class RegisterClasses : public ::testing::Environment {
public:
    void SetUp() override { RegisterDataClasses(); }
};

::testing::Environment* const s_registerClasses =
    ::testing::AddGlobalTestEnvironment(new RegisterClasses);

}  // namespace

Bytes& Bytes::U8(uint8_t v)
{
    m_s.push_back(static_cast<char>(v));
    return *this;
}

Bytes& Bytes::U16(uint16_t v)
{
    return U8(static_cast<uint8_t>(v)).U8(static_cast<uint8_t>(v >> 8));
}

Bytes& Bytes::U32(uint32_t v)
{
    return U16(static_cast<uint16_t>(v)).U16(static_cast<uint16_t>(v >> 16));
}

Bytes& Bytes::F32(float v)
{
    uint32_t u;
    // Copies the bit pattern and does not convert the value: 1.0f is 0x3F800000 and is stored as
    // 00 00 80 3F.
    std::memcpy(&u, &v, 4);
    return U32(u);
}

Bytes& Bytes::F64(double v)
{
    uint64_t u;
    std::memcpy(&u, &v, 8);
    return U32(static_cast<uint32_t>(u)).U32(static_cast<uint32_t>(u >> 32));
}

Bytes& Bytes::Id(const char* text)
{
    // At most six characters are copied into seven zeroed bytes, so the last byte stays zero and a
    // longer text is cut.
    char bytes[7] = {};
    std::strncpy(bytes, text, 6);
    m_s.append(bytes, 7);
    return *this;
}

Bytes& Bytes::Text(const std::string& text)
{
    // 0xFF marks the long form, so 254 is the longest one-byte length; a text of 255 starts with
    // FF FF 00.
    if (text.size() < 0xFF)
        U8(static_cast<uint8_t>(text.size()));
    else
        U8(0xFF).U16(static_cast<uint16_t>(text.size()));
    m_s += text;
    return *this;
}

Bytes& Bytes::NewClass(uint16_t schema, const char* name)
{
    U16(0xFFFF).U16(schema).U16(static_cast<uint16_t>(std::strlen(name)));
    m_s += name;
    return *this;
}

std::string StoreForm(CObject& object)
{
    return StoreWith([&](CArchive& ar) { object.Serialize(ar); });
}

bool LoadForm(CObject& object, const std::string& bytes)
{
    return LoadWith(bytes, [&](CArchive& ar) { object.Serialize(ar); });
}

std::string StoreObject(const CObject* object)
{
    return StoreWith([&](CArchive& ar) { ar.WriteObject(object); });
}

std::unique_ptr<CObject> LoadAnyObject(const std::string& bytes, const CRuntimeClass* requested)
{
    std::unique_ptr<CObject> result;
    const bool all = LoadWith(bytes, [&](CArchive& ar) { result.reset(ar.ReadObject(requested)); });
    // Bytes left over mean the form was misread, so the object is dropped and the caller gets
    // null.
    if (!all)
        result.reset();
    return result;
}

FakeRow& FakeRow::Text(const char* column, const char* value)
{
    // Setting a column again reuses its entry, and the last setter decides its kind.
    Column& c = m_columns[column];
    c.kind = Column::kText;
    c.text = value;
    return *this;
}

FakeRow& FakeRow::Number(const char* column, int32_t value)
{
    Column& c = m_columns[column];
    c.kind = Column::kNumber;
    c.number = value;
    return *this;
}

FakeRow& FakeRow::Date(const char* column, CTime value)
{
    Column& c = m_columns[column];
    c.kind = Column::kDate;
    c.date = value;
    return *this;
}

const FakeRow::Column* FakeRow::Find(UINT nColumnId) const
{
    auto found = m_columns.find(LoadStringById(nColumnId).str());
    return found == m_columns.end() ? nullptr : &found->second;
}

BOOL FakeRow::GetRecordIdById(UINT nColumnId, CRecordId& rValue)
{
    const Column* c = Find(nColumnId);
    if (!c)
        return FALSE;
    // Text is read as a decimal number, so "000012" gives 12; a date gives 0.
    int32_t n = c->kind == Column::kNumber ? c->number
                : c->kind == Column::kText ? std::atoi(c->text.c_str())
                                          : 0;
    rValue.SetNumber(static_cast<uint32_t>(n));
    return TRUE;
}

BOOL FakeRow::GetTextById(UINT nColumnId, CString& rValue)
{
    const Column* c = Find(nColumnId);
    if (!c)
        return FALSE;
    rValue = c->kind == Column::kText ? c->text.c_str() : "";
    return TRUE;
}

BOOL FakeRow::GetShortById(UINT nColumnId, int16_t& rValue)
{
    const Column* c = Find(nColumnId);
    if (!c)
        return FALSE;
    // A date column leaves rValue as it was but still returns TRUE.
    if (c->kind == Column::kNumber)
        rValue = static_cast<int16_t>(c->number);
    else if (c->kind == Column::kText)
        rValue = static_cast<int16_t>(std::atoi(c->text.c_str()));
    return TRUE;
}

BOOL FakeRow::GetShortValueById(UINT nColumnId, int16_t& rValue)
{
    const Column* c = Find(nColumnId);
    if (!c)
        return FALSE;
    // Unlike GetShortById, this gives 0 for a text column and does not parse it.
    rValue = c->kind == Column::kNumber ? static_cast<int16_t>(c->number) : 0;
    return TRUE;
}

BOOL FakeRow::GetCharById(UINT nColumnId, char& rValue)
{
    const Column* c = Find(nColumnId);
    if (!c)
        return FALSE;
    if (c->kind == Column::kText) {
        // An empty text has no first character and is reported like an absent column.
        if (c->text.empty())
            return FALSE;
        rValue = c->text[0];
    } else {
        rValue = static_cast<char>(c->number);
    }
    return TRUE;
}

BOOL FakeRow::GetDateById(UINT nColumnId, CTime& rValue)
{
    const Column* c = Find(nColumnId);
    if (!c)
        return FALSE;
    if (c->kind == Column::kDate)
        rValue = c->date;
    return TRUE;
}
