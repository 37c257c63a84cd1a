#include "ObjectHolder.h"

CObjectHolder::~CObjectHolder()
{
    ReleaseObject();
}

BOOL CObjectHolder::CanStartDrag()
{
    return FALSE;
}

void CObjectHolder::HoldObject(CObject* pObject)
{
    if (pObject == m_pObject)
        return;
    ReleaseObject();
    m_pObject = pObject;
}

void CObjectHolder::ReleaseObject()
{
    CObject* held = m_pObject;
    m_pObject = nullptr;  // before the delete: a window may ask its form while it goes
    delete held;
}
