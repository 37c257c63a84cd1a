#pragma once
// One level of a category tree as the category dialogs walk it: the heading
// line (the level's own name), the children in key order, and the levels
// entered on the way down, so the heading line climbs back up.

#include <cstdint>
#include <vector>

#include "CString.h"
#include "CategoryArray.h"

class CCookbookDatabase;

// A line of the level's list: its text and item data.
struct CategoryLine {
    CString text;
    uint32_t data = 0;
};

class CCategoryLevel {
public:
    // Item data of the heading line; no category has this id.
    static constexpr uint32_t kHeadingLine = 999999;
    static constexpr const char* kIndent = "    ";

    explicit CCategoryLevel(CCookbookDatabase& db) : m_db(db) {}

    // Dialog kinds 0 and 2 walk the recipe tree, 1 and 3 the meal plan tree.
    static bool IsMealPlanKind(int16_t kind) { return kind == 1 || kind == 3; }
    // The database's tree type of a kind: 1 recipes, 2 meal plans.
    static int TreeType(int16_t kind) { return IsMealPlanKind(kind) ? 2 : 1; }
    static CString RootName(int16_t kind);

    // Forgets the walk and lists the top level of the kind's tree.
    void Begin(int16_t kind);
    // Reads the current level's children again (after a write).
    void Reload();
    // Opens a line by its item data: the heading climbs one level (not at the
    // top), a category goes down into its children. True when the level changed.
    bool Open(uint32_t lineData);

    // The heading, then each child in ascending key order, indented.
    std::vector<CategoryLine> Lines() const;
    // The category's place in its tree, root first, one line each, every line
    // two spaces deeper than the one above and ending in a line feed.
    CString PathText(const CString& lineText, uint32_t categoryId) const;

    bool AtTop() const { return m_history.size() <= 1; }
    int32_t ParentId() const { return m_nParentId; }
    const CString& Name() const { return m_strName; }
    int16_t Kind() const { return m_nKind; }
    int TreeType() const { return TreeType(m_nKind); }
    const CCategoryArray& Children() const { return m_children; }
    size_t Depth() const { return m_history.size(); }
    void Clear() { m_history.clear(); }

private:
    struct Entry {
        CString title;
        int32_t id;
        int16_t kind;
    };

    CCookbookDatabase& m_db;
    std::vector<Entry> m_history;
    CCategoryArray m_children;
    CString m_strName;
    int32_t m_nParentId = 0;
    int16_t m_nKind = 0;
};
