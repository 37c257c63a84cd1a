#include "RMDatabase.h"

IMPLEMENT_DYNAMIC(CRMDatabase, CCookbookDatabase)

// Known by name from start-up (never created by name).
static const CRuntimeClassRegistrar s_registerRMDatabase(RUNTIME_CLASS(CRMDatabase));

CRMDatabase::CRMDatabase()
{
    m_nHighestRelIndex = -1;
    m_lSectionStoreId = 0;
}

CRMDatabase::~CRMDatabase()
{
    // The stores first, then the sections of the store last read.
    while (!m_StoreList.CCustObList::IsEmpty())
        delete m_StoreList.RemoveHead();
    while (!m_StoreSectionList.CCustObList::IsEmpty())
        delete m_StoreSectionList.RemoveHead();
}
