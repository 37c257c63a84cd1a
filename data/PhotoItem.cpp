/*
 * Archives the id as text followed by three strings, in one field order for both directions.
 */
#include "PhotoItem.h"

#include "RecordArchive.h"

IMPLEMENT_SERIAL(CPhotoItem, CObject, 1)

void CPhotoItem::Serialize(CArchive& ar)
{
    CString idText(m_id.GetText());
    ArchiveField(ar, idText);
    if (ar.IsLoading())
        m_id.SetFromString(idText);
    ArchiveFields(ar, m_strText1, m_strText2, m_strText3);
}
