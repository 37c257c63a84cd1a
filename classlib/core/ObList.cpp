/*
 * Archives object and string lists as a count followed by the elements from head to tail; loading
 * appends in that order, so the sequence survives and elements already in the list stay in front.
 */
#include "ObList.h"

#include "Archive.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrList, CObject)
IMPLEMENT_SERIAL(CStringList, CObject, 0)

void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetCount()));
        for (Node* n = m_pHead; n; n = n->pNext)
            ar << n->data;
    } else {
        // Element by element, so what was read before a failure stays listed.
        DWORD count = ar.ReadCount();
        for (DWORD i = 0; i < count; ++i)
            AddTail(ar.ReadObject(nullptr));
    }
}

void CStringList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetCount()));
        for (Node* n = m_pHead; n; n = n->pNext)
            ar << n->data;
    } else {
        DWORD count = ar.ReadCount();
        for (DWORD i = 0; i < count; ++i) {
            // AddTail copies the text into a new node, so s may end with each round.
            CString s;
            ar >> s;
            AddTail(s);
        }
    }
}
