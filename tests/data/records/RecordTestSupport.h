#pragma once
// Helpers for the record tests: expected archive bytes written field by
// field, archives over memory in both directions, and a fake record set row.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Archive.h"
#include "File.h"
#include "Object.h"
#include "RowSource.h"

// Builds the bytes of an archive form, little-endian, in the archive's own
// encodings (see Archive.h).
class Bytes {
public:
    Bytes& U8(uint8_t v);
    Bytes& U16(uint16_t v);
    Bytes& I16(int16_t v) { return U16(static_cast<uint16_t>(v)); }
    Bytes& U32(uint32_t v);
    Bytes& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
    Bytes& F32(float v);
    Bytes& F64(double v);
    Bytes& Zeros(size_t n) { m_s.append(n, '\0'); return *this; }
    // A record id: up to six characters, zero-padded to 7 bytes.
    Bytes& Id(const char* text);
    // A text with its one-byte (or 0xFF and 16-bit) length.
    Bytes& Text(const std::string& text);
    // The tag of a class seen for the first time: 0xFFFF, schema, name.
    Bytes& NewClass(uint16_t schema, const char* name);
    // The tag of a class seen before, by its index.
    Bytes& OldClass(uint16_t index) { return U16(static_cast<uint16_t>(0x8000 | index)); }
    Bytes& Append(const Bytes& other) { m_s += other.m_s; return *this; }
    const std::string& str() const { return m_s; }

private:
    std::string m_s;
};

// The bytes that write(CArchive&) stores.
template <class Write>
std::string StoreWith(Write write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return std::string(reinterpret_cast<const char*>(file.GetData()), file.GetLength());
}

// Runs read(CArchive&) over the bytes; false unless every byte was read.
template <class Read>
bool LoadWith(const std::string& bytes, Read read)
{
    std::string copy(bytes);
    CMemFile file(reinterpret_cast<BYTE*>(copy.empty() ? nullptr : &copy[0]),
                  static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
    const bool all = ar.IsBufferEmpty() && file.GetPosition() == file.GetLength();
    ar.Close();
    return all;
}

// An object's own form (its Serialize, no class tag) and reading it back.
std::string StoreForm(CObject& object);
bool LoadForm(CObject& object, const std::string& bytes);

// An object reference (class tag, then the form), and reading one back: of
// the requested class (0: any), or as T. Bytes left over give 0.
std::string StoreObject(const CObject* object);
std::unique_ptr<CObject> LoadAnyObject(const std::string& bytes, const CRuntimeClass* requested);
template <class T>
std::unique_ptr<T> LoadObject(const std::string& bytes)
{
    const CRuntimeClass* cls = T().GetRuntimeClass();
    return std::unique_ptr<T>(static_cast<T*>(LoadAnyObject(bytes, cls).release()));
}

// A row of a record set: columns by name; the getters look the name up by
// the string id they are given, so a wrong id finds nothing.
class FakeRow : public CRowSource {
public:
    FakeRow& Text(const char* column, const char* value);
    FakeRow& Number(const char* column, int32_t value);
    FakeRow& Date(const char* column, CTime value);

    BOOL GetRecordIdById(UINT nColumnId, CRecordId& rValue) override;
    BOOL GetTextById(UINT nColumnId, CString& rValue) override;
    BOOL GetShortById(UINT nColumnId, int16_t& rValue) override;
    BOOL GetShortValueById(UINT nColumnId, int16_t& rValue) override;
    BOOL GetCharById(UINT nColumnId, char& rValue) override;
    BOOL GetDateById(UINT nColumnId, CTime& rValue) override;

private:
    struct Column {
        enum Kind { kText, kNumber, kDate } kind;
        std::string text;
        int32_t number = 0;
        CTime date;
    };
    const Column* Find(UINT nColumnId) const;

    std::map<std::string, Column> m_columns;
};
