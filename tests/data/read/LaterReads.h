#pragma once
// Recipe loading and opening call on reads whose modules are not in this build
// yet: a recipe's list entry by id, an item's categories and the meal plan
// cache. This database object does them as those modules will, so that the
// whole load can be tested and measured now. Drop each override when its
// module arrives.

#include <string>
#include <vector>

#include "RMDatabase.h"
#include "WinSeam.h"

class CLaterReadsDatabase : public CRMDatabase {
public:
    BOOL GetRecipeListItem(CRecipeListItem* pItem, int mode) override;
    void ReadCategoryRow(CategoryListItem& node, CPortRecordset& rs) override;
    BOOL GetItemCategories(const CRecordId& itemId, CCustObList& categories, char kind) override;
    CItemArray& LoadMealPlanCache(CItemArray& items) override;

    // The cache that opening fills.
    CItemArray& MealPlanCache() { return m_MealPlanCache; }
};

// While alive, answers OK to every message box and records its text. The
// boxes of operations not in this build are kept apart, so tests state only the
// boxes of their own behaviour.
class BoxRecorder {
public:
    BoxRecorder();
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    const std::vector<std::string>& Texts() const { return m_texts; }
    void Clear() { m_texts.clear(); }

private:
    std::vector<std::string> m_texts;
    MessageBoxHandler m_previous;
};
