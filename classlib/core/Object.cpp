/*
 * Answers type questions by following pointers between static class records, and keeps the
 * registry through which a class is found by name. Ancestry compares records by address, while the
 * registry lookup compares names. Registration and lookup share one lock.
 */
#include "Object.h"

#include <cstring>
#include <mutex>
#include <vector>

const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&)
{
}

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const
{
    return GetRuntimeClass()->IsDerivedFrom(cls);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // The walk starts at this record, so a class counts as derived from itself; a null base
    // matches nothing and gives FALSE.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base)
            return TRUE;
    return FALSE;
}

namespace {

std::vector<const CRuntimeClass*>& Registry()
{
    // Built on first use, because registrars in other source files may run before this file's own
    // statics are initialized.
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

std::mutex& RegistryLock()
{
    static std::mutex m;
    return m;
}

}  // namespace

void CRuntimeClass::Register(const CRuntimeClass* cls)
{
    std::lock_guard<std::mutex> lock(RegistryLock());
    for (const CRuntimeClass* c : Registry())
        if (c == cls)
            return;
    Registry().push_back(cls);
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className)
{
    if (!className)
        return nullptr;
    std::lock_guard<std::mutex> lock(RegistryLock());
    for (const CRuntimeClass* c : Registry())
        if (std::strcmp(c->m_lpszClassName, className) == 0)
            return c;
    return nullptr;
}
