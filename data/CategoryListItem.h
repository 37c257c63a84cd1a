#pragma once
// One node of the category tree (a HICAT row): id CATID, link id PARENTID,
// kind TYPE ("R" recipe or "M" meal plan category). The tree is linked by
// keys: FIRSTKID and SIBLING hold REL_INDEX values of other nodes, -1 for none.

#include <cstdint>

#include "ListItem.h"

class CRowSource;

class CategoryListItem : public CLinkItem {
    DECLARE_SERIAL(CategoryListItem)
public:
    static constexpr int16_t kNoNode = -1;

    CategoryListItem() = default;
    CategoryListItem(const CategoryListItem&) = default;
    CategoryListItem& operator=(const CategoryListItem&) = default;

    void CopyFrom(const CategoryListItem& other) { *this = other; }
    bool IsEqual(const CategoryListItem& other) const;
    bool IsNotEqual(const CategoryListItem& other) const { return !IsEqual(other); }
    void Clear() { *this = CategoryListItem(); }
    // CLinkItem form, name, then the five 16-bit values in declaration order.
    void Serialize(CArchive& ar) override;

    // Reads the current HICAT row.
    void Exchange(CRowSource& row);

    CString m_strName;
    int16_t m_nHasRecipes = 0;
    int16_t m_nHasMenus = 0;
    int16_t m_nRelIndex = 0;         // the node's own key
    int16_t m_nFirstKid = kNoNode;   // key of the first child
    int16_t m_nSibling = kNoNode;    // key of the next sibling
};
