#pragma once
// The category cache: an owning array of category nodes with a map from a
// 16-bit key (a node's REL_INDEX, or a position) to a node, and the highest
// key entered so far (-1 when none).
//
// The array owns every node held in the array or in the map, each once
// however many keys or positions hold it. A key that gets another node lets
// go of the one it held, which is deleted when nothing else holds it.

#include <cstdint>

#include "CategoryListItem.h"
#include "CustObArray.h"
#include "Maps.h"

class CCategoryArray : public CCustObArray {
public:
    CCategoryArray();
    ~CCategoryArray() override;

    // When the array or map holds nodes: deletes each node once, empties the
    // array and the map and sets the highest key to -1. Otherwise untouched.
    void DeleteAll() override;
    // Enters the node under its REL_INDEX (raising the highest key) and
    // appends it. The array owns it.
    void AddItem(CategoryListItem* pItem);
    // With no node at the position (or a REL_INDEX beyond the last position)
    // as AddItem; otherwise the node at the position takes a copy of the
    // given node's contents. Either way the map then holds the given node
    // under the key position, the highest key is raised to the position, and
    // the array owns the given node.
    void SetItem(int nPosition, CategoryListItem* pItem);
    // The node held under the key, or 0.
    CategoryListItem* Lookup(int nKey) const;
    // Inserts copies of the other array's nodes at the position, each held in
    // the map under its own position; the other array keeps its nodes.
    void InsertItems(int nPosition, const CCategoryArray& other);

    int16_t GetHighestKey() const { return m_nHighestKey; }
    CategoryListItem* GetItem(int nPosition) const
    {
        return dynamic_cast<CategoryListItem*>(GetAt(nPosition));
    }

protected:
    void AdoptLoaded(CObject* pObject) override;

private:
    // Holds the node under the key; the node the key held before is deleted
    // unless the array or another key still holds it.
    void Enter(int nKey, CategoryListItem* pItem);
    void RaiseHighestKey(int nKey);
    bool HeldElsewhere(const CObject* pNode, WORD exceptKey) const;

    CMapWordToOb m_Map{10};
    int16_t m_nHighestKey = -1;
};
