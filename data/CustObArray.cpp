/*
 * Empties, sorts into, searches, compares and archives arrays that own their elements.
 * Destructors, DeleteAll and loading all delete through DeleteElements. The current index
 * m_nCurrent is a position, whereas an item's m_nIndex is a stored number that need not match its
 * position unless renumbered; SelectByIndex turns the second into the first. Serialize must read
 * its fields in the order it writes them.
 */
#include "CustObArray.h"

#include <algorithm>
#include <memory>

#include "Archive.h"
#include "RecordArchive.h"

IMPLEMENT_SERIAL(CCustObArray, CObArray, 5)
IMPLEMENT_SERIAL(CRecipeList, CCustObArray, 5)

CCustObArray::~CCustObArray()
{
    CCustObArray::DeleteAll();
}

void CCustObArray::DeleteElements()
{
    // Detach first: an element's destructor never sees itself still listed.
    std::vector<CObject*> elements;
    elements.swap(m_data);
    for (CObject* p : elements)
        delete p;
}

void CCustObArray::DeleteAll()
{
    if (GetSize() == 0)
        return;
    DeleteElements();
    m_nCurrent = 0;
}

int CCustObArray::AddSorted(CListItem* pItem, BOOL bRenumber)
{
    if (!pItem)
        return -1;
    int placed = -1;
    // Relies on the list being sorted already. Adding a second "Mint" to Basil, Mint, Thyme puts
    // it at 2; the size is read again each pass, so Thyme, now at 3, is still reached and
    // renumbered. Items before the insertion keep their index.
    for (int i = 0; i < GetSize(); ++i) {
        CListItem* element = GetItem(i);
        if (placed < 0) {
            if (element && VxcCompareNames(element->m_strName, pItem->m_strName) > 0) {
                InsertAt(i, pItem);
                placed = i;
                if (!bRenumber)
                    return placed;
                pItem->m_nIndex = i;
            }
        } else if (element) {
            element->m_nIndex = i;
        }
    }
    if (placed < 0) {
        placed = Add(pItem);
        if (bRenumber)
            pItem->m_nIndex = placed;
    }
    return placed;
}

void CCustObArray::SelectByIndex(int32_t nValue)
{
    for (int i = 0; i < GetSize(); ++i) {
        const CListItem* element = GetItem(i);
        if (element && element->m_nIndex == nValue)
            m_nCurrent = i;
    }
}

void CCustObArray::SetCurrent(int nPosition)
{
    if (nPosition >= 0 && nPosition < GetSize())
        m_nCurrent = nPosition;
}

BOOL CCustObArray::IsEqual(const CCustObArray& other) const
{
    if (GetSize() != other.GetSize())
        return FALSE;
    for (int i = 0; i < GetSize(); ++i) {
        CObject* a = GetAt(i);
        CObject* b = other.GetAt(i);
        // Also accepts two nulls; a null against an item fails the casts below.
        if (a == b)
            continue;
        const CItem* ia = dynamic_cast<const CItem*>(a);
        const CItem* ib = dynamic_cast<const CItem*>(b);
        if (!ia || !ib || !ia->IsEqual(*ib))
            return FALSE;
    }
    return TRUE;
}

void CCustObArray::RemoveNulls()
{
    // Later elements move down, but m_nCurrent and the items' m_nIndex keep their values.
    m_data.erase(std::remove(m_data.begin(), m_data.end(), nullptr), m_data.end());
}

void CCustObArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetSize()));
        for (CObject* p : m_data)
            ar.WriteObject(p);
        ar << m_lOwner << static_cast<int16_t>(m_nCurrent <= INT16_MAX ? m_nCurrent : 0);
        return;
    }
    DeleteAll();
    // One element at a time: a damaged count cannot make us reserve more than
    // the file holds, and what was read before a failure is owned here.
    const DWORD count = ar.ReadCount();
    for (DWORD i = 0; i < count; ++i)
        AdoptLoaded(ar.ReadOwnedObject(m_pElementClass));  // a back reference would be owned twice
    int16_t current = 0;
    ar >> m_lOwner >> current;
    // Checked against what was really loaded: with three elements, 3 or -1 becomes 0.
    m_nCurrent = (current >= 0 && current < GetSize()) ? current : 0;
}

CRecipeList::CRecipeList() : CCustObArray(RUNTIME_CLASS(CRecipeListItem))
{
}

CRefList::CRefList() : CCustObArray(RUNTIME_CLASS(RefListItem))
{
}

CRefList::~CRefList()
{
    // Runs while this class is still whole; the base destructor then finds an empty array and
    // returns at once.
    CRefList::DeleteAll();
}

void CRefList::DeleteAll()
{
    DeleteElements();
    m_nCurrent = 0;
}

void CRefList::CopyFrom(const CRefList& other)
{
    // Copying onto itself would delete the items before they could be read.
    if (&other == this)
        return;
    DeleteAll();
    // Sized up front so that a null in the source leaves a gap and later copies keep their
    // positions. The owner number is not copied.
    SetSize(other.GetSize());
    for (int i = 0; i < other.GetSize(); ++i)
        if (const RefListItem* source = other.GetItem(i))
            SetAt(i, new RefListItem(*source));
}

CItemArray::CItemArray() : CCustObArray(RUNTIME_CLASS(CListItem))
{
}

CListItem* CItemArray::FindByIndex(int32_t nValue) const
{
    // Stops at the first match, unlike SelectByIndex, which ends on the last one.
    for (int i = 0; i < GetSize(); ++i) {
        CListItem* element = GetItem(i);
        if (element && element->m_nIndex == nValue)
            return element;
    }
    return nullptr;
}
