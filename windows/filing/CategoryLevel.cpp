/*
 * Walks a category tree one level at a time for a list box. Begin resets the history to the root,
 * Open moves down or up by a line's item data, and Reload reads the children of m_nParentId, which
 * Lines then turns into text. The last history entry always describes the level on show once Begin
 * has run, so name, parent id and history must change together.
 */
#include "CategoryLevel.h"

#include <set>

#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "WinSeam.h"
#include "resource.h"

CString CCategoryLevel::RootName(int16_t kind)
{
    return LoadStringById(IsMealPlanKind(kind) ? IDS_TITLE_MEALPLANS : IDS_TITLE_RECIPES);
}

void CCategoryLevel::Begin(int16_t kind)
{
    m_nKind = kind;
    m_strName = RootName(kind);
    m_nParentId = 0;
    m_history.clear();
    // The root entry is never popped by Open, so there is always an entry left to climb back to.
    m_history.push_back({m_strName, 0, kind});
    Reload();
}

void CCategoryLevel::Reload()
{
    m_db.GetSubCategories(m_children, m_nParentId, TreeType(), FALSE);
}

bool CCategoryLevel::Open(uint32_t lineData)
{
    if (lineData == kHeadingLine) {
        if (AtTop())
            return false;
        // The entry dropped is the level being left; the one below it is the parent. From root,
        // Soups, Cold the heading leads back to Soups.
        m_history.pop_back();
        m_nParentId = m_history.back().id;
        m_strName = m_history.back().title;
    } else {
        const CategoryListItem* node = m_db.FindCategory(static_cast<int32_t>(lineData));
        // An unknown id leaves the level, its children and the history as they were.
        if (!node)
            return false;
        m_nParentId = static_cast<int32_t>(lineData);
        m_strName = node->m_strName;
        m_history.push_back({m_strName, m_nParentId, m_nKind});
    }
    Reload();
    return true;
}

std::vector<CategoryLine> CCategoryLevel::Lines() const
{
    std::vector<CategoryLine> lines;
    lines.push_back({m_strName, kHeadingLine});
    // Keys may have gaps, so each one up to the highest is looked up and the empty ones are passed
    // over.
    for (int key = 0; key <= m_children.GetHighestKey(); ++key)
        if (const CategoryListItem* child = m_children.Lookup(key))
            lines.push_back({CString(kIndent) + child->m_strName, static_cast<uint32_t>(child->m_id.GetNumber())});
    return lines;
}

CString CCategoryLevel::PathText(const CString& lineText, uint32_t categoryId) const
{
    std::vector<CString> names;
    CString own = lineText;
    own.TrimLeft(" ");
    names.push_back(own);
    // Up through the parents; a looping table stops where it comes back.
    std::set<int32_t> seen{static_cast<int32_t>(categoryId)};
    const CategoryListItem* node = m_db.FindCategory(static_cast<int32_t>(categoryId));
    // A parent id of 0 is the root and ends the climb; a parent id already in the set ends it too.
    while (node && node->m_idLink.GetNumber() != 0 && seen.insert(node->m_idLink.GetNumber()).second) {
        node = m_db.FindCategory(node->m_idLink.GetNumber());
        if (node)
            names.push_back(node->m_strName);
    }
    names.push_back(RootName(m_nKind));
    CString text;
    CString indent;
    // The names were gathered from the leaf upwards, so they are written in reverse, the indent
    // growing by two spaces a line.
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        // Every "&" shows as itself, not as a mnemonic.
        CString name = *it;
        name.Replace("&", "&&");
        text += indent + name + "\n";
        indent += "  ";
    }
    return text;
}
