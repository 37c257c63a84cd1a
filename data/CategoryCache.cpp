// The category tree cache: the whole HICAT table in memory, keyed by each
// node's REL_INDEX, and the tree questions answered from it (a node by id, the
// children of a node of one kind, every node), plus the categories attached to
// one recipe or meal plan.
//
// The tree is linked by keys (FIRSTKID, SIBLING), so a damaged table can link a
// chain back onto itself. Every walk here visits a key at most once and stops
// where a chain would come back to a key it has seen.

#include <memory>
#include <vector>

#include "CategoryListItem.h"
#include "RMDatabase.h"
#include "LoadStatus.h"
#include "PortRecordset.h"
#include "PortRowSource.h"
#include "SplashLink.h"
#include "SchemaIds.h"
#include "resource.h"

namespace {

// The status display of the tree read: the picture "!CLOCK", closing itself
// after 8 seconds, modeless, two lines.
const UINT kClockPicture = 77;
const int kStatusSeconds = 8;
const int kStatusLayout = 2;

const int kTableGrowBy = 20;
const char kDetachedParent[] = "999999";  // rows outside the tree

// Category ids that stand for no category.
bool IsNoCategory(int32_t id)
{
    return id == 0 || id == 999999;
}

// Keys 0 to highest seen so far on one walk.
class CVisitedKeys {
public:
    explicit CVisitedKeys(int highest) : m_seen(highest >= 0 ? static_cast<size_t>(highest) + 1 : 0) {}
    // FALSE when the key was visited before (a chain that loops).
    bool Visit(int key)
    {
        if (key < 0 || static_cast<size_t>(key) >= m_seen.size())
            return true;
        if (m_seen[static_cast<size_t>(key)])
            return false;
        m_seen[static_cast<size_t>(key)] = true;
        return true;
    }

private:
    std::vector<bool> m_seen;
};

}  // namespace

CCategoryArray& CCookbookDatabase::LoadCategoryTree()
{
    if (!m_bReloadCategories)
        return m_CategoryCache;
    std::unique_ptr<CLoadStatus> status =
        MakeLoadStatus(IDS_GETTING_INFORMATION, kClockPicture, kStatusSeconds, FALSE, kStatusLayout);
    // Let the status window paint before the read starts.
    PumpMessages();
    if (status)
        status->SetText(LoadStringById(IDS_LOADING_CATEGORIES), 2);
    m_CategoryCache.DeleteAll();
    ReadCategoryTable(m_CategoryCache);
    m_bReloadCategories = 0;
    return m_CategoryCache;
}

CategoryListItem* CCookbookDatabase::FindCategory(int32_t categoryId)
{
    if (IsNoCategory(categoryId))
        return nullptr;
    for (int key = 0; key <= m_CategoryCache.GetHighestKey(); ++key) {
        CategoryListItem* node = m_CategoryCache.Lookup(key);
        if (node && node->m_id.GetNumber() == categoryId)
            return node;
    }
    return nullptr;
}

int16_t CCookbookDatabase::GetSubCategories(CCategoryArray& target, int32_t parentId, int kind, BOOL reload)
{
    if (!target.IsEmpty())
        target.DeleteAll();
    if (reload || m_CategoryCache.IsEmpty()) {
        m_bReloadCategories = 1;
        m_CategoryCache.DeleteAll();
        LoadCategoryTree();
    }
    const int highest = m_CategoryCache.GetHighestKey();
    if (highest < 0)
        return 0;

    int key = 0;
    if (parentId != 0) {
        const CategoryListItem* parent = nullptr;
        for (int k = 0; k <= highest && !parent; ++k) {
            const CategoryListItem* node = m_CategoryCache.Lookup(k);
            if (node && node->m_id.GetNumber() == parentId)
                parent = node;
        }
        if (!parent)
            return 0;
        key = parent->m_nFirstKid;
    }

    const char letter = kind == 1 ? 'R' : (kind == 2 ? 'M' : '\0');
    CVisitedKeys visited(highest);
    while (key != CategoryListItem::kNoNode && key >= 0 && key <= highest && visited.Visit(key)) {
        const CategoryListItem* node = m_CategoryCache.Lookup(key);
        if (!node) {
            ++key;  // a gap in the keys: the walk goes on at the next key
            continue;
        }
        if (letter && node->m_cKind == letter)
            target.AddItem(new CategoryListItem(*node));
        key = node->m_nSibling;
    }
    return target.GetHighestKey();
}

int CCookbookDatabase::GetAllCategories(CCategoryArray& target, int16_t)
{
    target.DeleteAll();
    LoadCategoryTree();
    for (int key = 0; key <= m_CategoryCache.GetHighestKey(); ++key)
        if (const CategoryListItem* node = m_CategoryCache.Lookup(key))
            target.AddItem(new CategoryListItem(*node));
    return target.GetSize();
}

void CCookbookDatabase::ReadCategoryRow(CategoryListItem& node, CPortRecordset& rs)
{
    CPortRowSource row(rs);
    node.Exchange(row);
}

BOOL CCookbookDatabase::GetItemCategories(const CRecordId& itemId, CCustObList& categories, char kind)
{
    if (!categories.IsEmpty())
        categories.DeleteAll();
    CPortRecordset rs(this);
    UINT queryId = 0;
    if (kind == 'M')
        queryId = kMealPlanCategories;
    else if (kind == 'R')
        queryId = kRecipeCategories;
    if (!queryId)
        return FALSE;
    CString query = LoadStringById(queryId);
    CString sql = BuildSelect(query, nullptr, LoadStringById(kCatItemItem) + "=?", nullptr);
    // ITEM is the queries' first column, so the parameter takes its type.
    rs.m_nParams = 1;
    rs.m_nParamColumn = 0;
    rs.m_strParam = itemId.GetText();
    if (!rs.OpenQuery(query, sql, nullptr))
        return FALSE;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        auto node = std::make_unique<CategoryListItem>();
        ReadCategoryRow(*node, rs);
        categories.AddTail(node.get());
        node.release();
    }
    rs.Close();
    return TRUE;
}

CCategoryArray& CRMDatabase::ReadCategoryTable(CCategoryArray& cache)
{
    CloseMain();
    if (!m_pMainRecordset || !OpenTable(kCategoryTable))
        return cache;
    CPortRecordset& rs = *m_pMainRecordset;
    if (rs.IsBOF() && rs.IsEOF())
        return cache;
    cache.SetSize(cache.GetSize(), kTableGrowBy);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CRecordId parent;
        int16_t relIndex = -1;
        rs.GetRecordIdById(kCategoryParent, parent);
        rs.GetShortById(kCategoryRelIndex, relIndex);
        if (parent.EqualsText(kDetachedParent) || relIndex < 0)
            continue;
        auto node = std::make_unique<CategoryListItem>();
        node->m_idLink = parent;
        node->m_nRelIndex = relIndex;
        rs.GetRecordIdById(kCategoryId, node->m_id);
        rs.GetTextById(kCategoryName, node->m_strName);
        if (!rs.GetCharById(kCategoryType, node->m_cKind))
            node->m_cKind = 'R';
        rs.GetShortValueById(kCategoryHasRecipes, node->m_nHasRecipes);
        rs.GetShortValueById(kCategoryHasMenus, node->m_nHasMenus);
        rs.GetShortById(kCategoryFirstKid, node->m_nFirstKid);
        rs.GetShortById(kCategorySibling, node->m_nSibling);
        cache.AddItem(node.get());
        node.release();
        if (relIndex > m_nHighestRelIndex)
            m_nHighestRelIndex = relIndex;
    }
    return cache;
}
