/*
 * Compares and archives the list item classes. Each level handles its base part first and then
 * adds its own fields, so a change in CItem or CListItem reaches the classes derived from it. One
 * Serialize serves both storing and loading, which makes the order of its calls the stored format:
 * moving a field would make existing archives read wrongly.
 */
#include "ListItem.h"

#include "RecordArchive.h"

IMPLEMENT_SERIAL(CItem, CObject, 5)
IMPLEMENT_SERIAL(CListItem, CItem, 5)
IMPLEMENT_SERIAL(CIngItem, CListItem, 5)
IMPLEMENT_SERIAL(RefListItem, CListItem, 5)
IMPLEMENT_SERIAL(TOCListItem, CListItem, 5)
IMPLEMENT_SERIAL(MenuListItem, CListItem, 5)
IMPLEMENT_SERIAL(CLinkItem, CItem, 5)

namespace {

bool SameName(const CString& a, const CString& b)
{
    return VxcCompareNames(a, b) == 0;
}

}  // namespace

bool CItem::IsEqual(const CItem& other) const
{
    return m_id.EqualsText(other.m_id) && m_cKind == other.m_cKind;
}

void CItem::Serialize(CArchive& ar)
{
    ArchiveFields(ar, m_id, m_cKind);
}

bool CListItem::IsEqual(const CListItem& other) const
{
    // The owner's number counts here but is not archived, so an item stored with a number other
    // than 0 differs from the copy read into a new item.
    return CItem::IsEqual(other) && m_lData == other.m_lData && SameName(m_strName, other.m_strName) &&
           m_nIndex == other.m_nIndex;
}

void CListItem::Serialize(CArchive& ar)
{
    CItem::Serialize(ar);
    // The stored index is 16 bits wide: a position past the largest it can
    // hold is stored as that largest (the owner numbers its items again).
    int16_t index = static_cast<int16_t>(m_nIndex > INT16_MAX ? INT16_MAX : m_nIndex < INT16_MIN ? INT16_MIN : m_nIndex);
    ArchiveFields(ar, m_strName, m_id, index);  // the id twice: the second copy wins
    // For example, position 40000 is stored as 32767 and read back as that. Storing leaves the
    // member itself unchanged.
    if (ar.IsLoading())
        m_nIndex = index;
}

bool CIngItem::IsEqual(const CIngItem& other) const
{
    // The second text must match exactly, while the name is compared in list order through
    // SameName.
    return CListItem::IsEqual(other) && m_strText2 == other.m_strText2;
}

void CIngItem::Serialize(CArchive& ar)
{
    CListItem::Serialize(ar);
    ArchiveField(ar, m_strText2);
}

bool RefListItem::IsEqual(const RefListItem& other) const
{
    return CListItem::IsEqual(other) && m_strContent == other.m_strContent;
}

void RefListItem::Serialize(CArchive& ar)
{
    CListItem::Serialize(ar);
    ArchiveField(ar, m_strContent);
}

// Adds nothing to the CListItem form, as the class has no fields of its own.
void TOCListItem::Serialize(CArchive& ar)
{
    CListItem::Serialize(ar);
}

bool MenuListItem::IsEqual(const MenuListItem& other) const
{
    return CListItem::IsEqual(other) && m_nServings == other.m_nServings;
}

void MenuListItem::Serialize(CArchive& ar)
{
    CListItem::Serialize(ar);
    ArchiveField(ar, m_nServings);
}

bool CLinkItem::IsEqual(const CLinkItem& other) const
{
    return CItem::IsEqual(other) && m_idLink.EqualsText(other.m_idLink);
}

void CLinkItem::Serialize(CArchive& ar)
{
    CItem::Serialize(ar);
    ArchiveField(ar, m_idLink);
}
