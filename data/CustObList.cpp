#include "CustObList.h"

#include <unordered_set>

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
    std::unordered_set<const CObject*> held;
    for (DWORD i = 0; i < count; ++i) {
        CObject* p = ar.ReadObject(m_pElementClass);
        if (!p)
            continue;  // the records walk their lists without null checks
        if (p == this || !held.insert(p).second)
            throw CArchiveException(CArchiveException::badIndex);
        AddTail(p);
    }
}
