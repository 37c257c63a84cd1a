#include "CustObList.h"


#include "Archive.h"

IMPLEMENT_SERIAL(CCustObList, CObList, 5)

CCustObList::~CCustObList()
{
    DeleteAll();
}

void CCustObList::DeleteAll()
{
    while (!IsEmpty())
        delete RemoveHead();
}

void CCustObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CObList::Serialize(ar);
        return;
    }
    DeleteAll();
    const DWORD count = ar.ReadCount();
    for (DWORD i = 0; i < count; ++i) {
        // Only an object made by this read: a back reference would be owned twice.
        CObject* p = ar.ReadOwnedObject(m_pElementClass);
        if (!p)
            continue;  // the records walk their lists without null checks
        AddTail(p);
    }
}
