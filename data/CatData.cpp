/*
 * Passes three strings through an archive in a fixed order.
 */
#include "CatData.h"

#include "RecordArchive.h"

IMPLEMENT_SERIAL(CCatData, CObject, 2)

void CCatData::Serialize(CArchive& ar)
{
    ArchiveFields(ar, m_strText1, m_strText2, m_strText3);
}
