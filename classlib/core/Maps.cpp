/*
 * Saves and loads the maps whose contents can be archived. One template does both directions:
 * storing walks the map with its iterator, and loading reads each key, lets the value's type pick
 * a ReadValue overload, and enters the pair through SetAt.
 */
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

namespace {

void ReadValue(CArchive& ar, CObject*& value)
{
    value = ar.ReadObject(nullptr);
}

void ReadValue(CArchive& ar, CString& value)
{
    ar >> value;
}

template <class Key, class Value, class Map>
void SerializeMap(CArchive& ar, Map& map)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(map.GetCount()));
        Key key;
        Value value;
        // GetNextAssoc sets pos to null after the last association, so an empty map writes its
        // count of 0 and nothing more.
        for (POSITION pos = map.GetStartPosition(); pos;) {
            map.GetNextAssoc(pos, key, value);
            ar << key << value;
        }
    } else {
        DWORD count = ar.ReadCount();
        for (DWORD i = 0; i < count; ++i) {
            Key key;
            Value value;
            ar >> key;
            ReadValue(ar, value);
            // A key the map already holds gets the new value, so GetCount may rise by less than
            // count; a replaced object pointer is not deleted.
            map.SetAt(key, value);
        }
    }
}

}  // namespace

void CMapStringToOb::Serialize(CArchive& ar)
{
    SerializeMap<CString, CObject*>(ar, *this);
}

void CMapStringToString::Serialize(CArchive& ar)
{
    SerializeMap<CString, CString>(ar, *this);
}

void CMapWordToOb::Serialize(CArchive& ar)
{
    SerializeMap<WORD, CObject*>(ar, *this);
}
