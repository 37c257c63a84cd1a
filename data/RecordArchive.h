#pragma once
// Archive helpers shared by the records. ArchiveFields writes or reads the
// fields in the order given, so one list states a record's archive form for
// both directions. A record id is its 7 bytes exactly as held; reading checks
// that all 7 arrived.

#include "Archive.h"
#include "File.h"
#include "RecordId.h"

[[noreturn]] inline void ThrowArchiveEnd(CArchive& ar)
{
    CFile* file = ar.GetFile();
    throw CArchiveException(CArchiveException::endOfFile,
                            file ? file->GetFilePath().c_str() : nullptr);
}

inline void StoreRecordId(CArchive& ar, const CRecordId& id)
{
    ar.Write(id.Bytes(), CRecordId::kLength + 1);
}

inline void LoadRecordId(CArchive& ar, CRecordId& id)
{
    char bytes[CRecordId::kLength + 1];
    if (ar.Read(bytes, sizeof bytes) != sizeof bytes)
        ThrowArchiveEnd(ar);
    id.SetBytes(bytes);  // always terminated, whatever the seventh byte was
}

inline void ArchiveField(CArchive& ar, CRecordId& id)
{
    if (ar.IsStoring())
        StoreRecordId(ar, id);
    else
        LoadRecordId(ar, id);
}

template <class T>
void ArchiveField(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

template <class... T>
void ArchiveFields(CArchive& ar, T&... values)
{
    (ArchiveField(ar, values), ...);
}
