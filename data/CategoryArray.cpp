/*
 * Caches category nodes in an array by position and in a map by 16-bit key, and owns both sets.
 * Adding, setting and inserting nodes go through Enter, which replaces a key's node and deletes
 * the displaced one unless HeldElsewhere still finds it, and through RaiseHighestKey, which keeps
 * the upper bound for walks over the keys. Category nodes loaded from an archive take the AddItem
 * path too.
 */
#include "CategoryArray.h"

#include <algorithm>
#include <memory>
#include <vector>

CCategoryArray::CCategoryArray() : CCustObArray(RUNTIME_CLASS(CategoryListItem))
{
}

CCategoryArray::~CCategoryArray()
{
    // Runs while m_Map still exists, since nodes held by the map alone can be reached only through
    // it.
    CCategoryArray::DeleteAll();
}

void CCategoryArray::DeleteAll()
{
    if (GetSize() == 0 && m_Map.IsEmpty())
        return;
    // Every node once, whether the array, the map or both (under several
    // keys) hold it.
    std::vector<CObject*> nodes(m_data.begin(), m_data.end());
    POSITION pos = m_Map.GetStartPosition();
    while (pos) {
        WORD key;
        CObject* node;
        m_Map.GetNextAssoc(pos, key, node);
        nodes.push_back(node);
    }
    // unique drops only neighbouring duplicates, hence the sort; a node under two keys would
    // otherwise be deleted twice.
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    // Both containers are emptied before the deletes, so neither holds a dangling pointer while
    // nodes are destroyed.
    RemoveAll();
    m_Map.RemoveAll();
    m_nHighestKey = -1;
    for (CObject* node : nodes)
        delete node;
}

void CCategoryArray::AddItem(CategoryListItem* pItem)
{
    if (!pItem)
        return;
    Enter(pItem->m_nRelIndex, pItem);
    RaiseHighestKey(pItem->m_nRelIndex);
    Add(pItem);
}

void CCategoryArray::SetItem(int nPosition, CategoryListItem* pItem)
{
    if (!pItem)
        return;
    CategoryListItem* existing =
        (nPosition >= 0 && nPosition < GetSize()) ? GetItem(nPosition) : nullptr;
    if (pItem->m_nRelIndex > GetUpperBound() || !existing) {
        AddItem(pItem);
    } else if (existing != pItem) {
        existing->CopyFrom(*pItem);
    }
    Enter(nPosition, pItem);
    RaiseHighestKey(nPosition);
}

CategoryListItem* CCategoryArray::Lookup(int nKey) const
{
    CObject* node = nullptr;
    if (!m_Map.Lookup(static_cast<WORD>(nKey), node))
        return nullptr;
    return dynamic_cast<CategoryListItem*>(node);
}

void CCategoryArray::InsertItems(int nPosition, const CCategoryArray& other)
{
    if (&other == this || nPosition < 0)
        return;
    for (int i = 0; i < other.GetSize(); ++i) {
        const CategoryListItem* source = other.GetItem(i);
        // Owns the copy until InsertAt has stored it, so an exception there frees it; a null
        // source leaves an empty position without a key.
        std::unique_ptr<CategoryListItem> copy(source ? new CategoryListItem(*source) : nullptr);
        InsertAt(nPosition + i, copy.get());
        CategoryListItem* node = copy.release();
        if (node) {
            Enter(nPosition + i, node);
            RaiseHighestKey(nPosition + i);
        }
    }
}

void CCategoryArray::AdoptLoaded(CObject* pObject)
{
    if (CategoryListItem* node = dynamic_cast<CategoryListItem*>(pObject))
        AddItem(node);
    else
        Add(pObject);
}

void CCategoryArray::Enter(int nKey, CategoryListItem* pItem)
{
    const WORD key = static_cast<WORD>(nKey);
    CObject* previous = nullptr;
    const bool had = m_Map.Lookup(key, previous);
    m_Map.SetAt(key, pItem);
    // A node entered again under its own key must survive, hence the comparison with pItem.
    if (had && previous && previous != pItem && !HeldElsewhere(previous, key))
        delete previous;
}

void CCategoryArray::RaiseHighestKey(int nKey)
{
    // Keys above 32767 are capped because the field is a signed 16-bit value.
    if (nKey > m_nHighestKey)
        m_nHighestKey = static_cast<int16_t>(std::min(nKey, static_cast<int>(INT16_MAX)));
}

bool CCategoryArray::HeldElsewhere(const CObject* pNode, WORD exceptKey) const
{
    if (std::find(m_data.begin(), m_data.end(), pNode) != m_data.end())
        return true;
    POSITION pos = m_Map.GetStartPosition();
    while (pos) {
        WORD key;
        CObject* node;
        m_Map.GetNextAssoc(pos, key, node);
        if (key != exceptKey && node == pNode)
            return true;
    }
    return false;
}
