/*
 * Walks an open record set from its current row to the end and appends one new item per row to the
 * list.
 */
#include "ReferenceRows.h"

#include <memory>

#include "CustObArray.h"
#include "ListItem.h"
#include "PortRecordset.h"
#include "SchemaIds.h"

void AppendReferenceRows(CPortRecordset& rs, CRefList& list)
{
    for (; !rs.IsEOF(); rs.MoveNext()) {
        auto reference = std::make_unique<RefListItem>();
        rs.GetRecordIdById(kReferenceId, reference->m_id);
        rs.GetTextById(kReferenceName, reference->m_strName);
        rs.GetTextById(kReferenceContent, reference->m_strContent);
        rs.GetCharById(kReferenceType, reference->m_cKind);
        list.Add(reference.get());
        // Released only after Add, so an exception there still frees the item.
        reference.release();
    }
}
