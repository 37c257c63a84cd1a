#include "Maps.h"

#include "Archive.h"

IMPLEMENT_SERIAL(CMapStringToOb, CObject, 0)
IMPLEMENT_SERIAL(CMapStringToString, CObject, 0)
IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
IMPLEMENT_SERIAL(CMapWordToOb, CObject, 0)
IMPLEMENT_DYNAMIC(CMapWordToPtr, CObject)
IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)

// Each map is archived as a count, then key and value per association, in
// iteration order. Loading adds to what the map holds.

void CMapStringToOb::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetCount()));
        CString key;
        CObject* value;
        for (POSITION pos = GetStartPosition(); pos;) {
            GetNextAssoc(pos, key, value);
            ar << key << value;
        }
    } else {
        DWORD count = ar.ReadCount();
        for (DWORD i = 0; i < count; ++i) {
            CString key;
            ar >> key;
            CObject* value = ar.ReadObject(nullptr);
            SetAt(key, value);
        }
    }
}

void CMapStringToString::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetCount()));
        CString key;
        CString value;
        for (POSITION pos = GetStartPosition(); pos;) {
            GetNextAssoc(pos, key, value);
            ar << key << value;
        }
    } else {
        DWORD count = ar.ReadCount();
        for (DWORD i = 0; i < count; ++i) {
            CString key;
            CString value;
            ar >> key >> value;
            SetAt(key, value);
        }
    }
}

void CMapWordToOb::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetCount()));
        WORD key;
        CObject* value;
        for (POSITION pos = GetStartPosition(); pos;) {
            GetNextAssoc(pos, key, value);
            ar << key << value;
        }
    } else {
        DWORD count = ar.ReadCount();
        for (DWORD i = 0; i < count; ++i) {
            WORD key;
            ar >> key;
            CObject* value = ar.ReadObject(nullptr);
            SetAt(key, value);
        }
    }
}
