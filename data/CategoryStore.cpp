// Category tree storage: single nodes read and written, a node inserted and
// linked at the end of its parent's child chain, a node deleted with its
// whole subtree and the links around it repaired, the link rows between items
// and categories, and each category's has-items flags.
//
// The tree is linked by REL_INDEX keys, so a damaged table can loop: every
// walk here visits a node at most once. A record's statements run in one
// transaction.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CategoryArray.h"
#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "Exceptions.h"
#include "GenericRecordset.h"
#include "MultiRecordColumn.h"
#include "PortRecordset.h"
#include "RecordWrite.h"
#include "SchemaIds.h"
#include "SqlText.h"
#include "resource.h"

namespace {

// The link table, the has-items flag and the table the category lives in, by
// the kind letter of the items.
struct LinkKind {
    char letter;
    UINT linkTable;
    UINT flagColumn;  // 0: the kind has no flag
    UINT categoryTable;
    UINT categoryKey;
};

const LinkKind kLinkKinds[] = {
    {'R', kRecipeCategoryItems, kCategoryHasRecipes, kCategoryTable, kCategoryId},
    {'M', kMealPlanCategoryItems, kCategoryHasMenus, kCategoryTable, kCategoryId},
    {'I', kIngredientCategoryItems, 0, kBasicTable, kBasicId},
};

const LinkKind* FindLinkKind(char letter)
{
    for (const LinkKind& kind : kLinkKinds)
        if (kind.letter == letter)
            return &kind;
    return nullptr;
}

// The link kind of an item kind that has a flag (R or M), when the cookbook
// can be written (else the read-only message); the main record set is closed.
const LinkKind* WritableLinkKind(CCookbookDatabase& db, char letter)
{
    const LinkKind* link = FindLinkKind(letter);
    if (!link || !link->flagColumn || !CanWriteCookbook(db))
        return nullptr;
    if (CPortRecordset* rs = db.GetMainRecordset(); rs && rs->IsOpen())
        rs->Close();
    return link;
}

// GetSubCategories' kinds: 1 recipe categories, 2 meal-plan categories.
int TreeKind(char letter)
{
    return letter == 'R' ? 1 : (letter == 'M' ? 2 : 0);
}

CString Number(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

const UINT kLinkColumns[] = {kCatItemCategory, kCatItemItem};

}  // namespace

CategoryListItem& CRMDatabase::LoadCategory(CategoryListItem& node)
{
    if (node.m_id.GetNumber() == 0) {
        node.Clear();
        return node;
    }
    CloseMain();
    if (!m_pMainRecordset || !OpenTable(kCategoryTable, IdCondition(kCategoryId, node.m_id.GetText()))) {
        node.Clear();
        return node;
    }
    CPortRecordset& rs = *m_pMainRecordset;
    if (rs.IsBOF() && rs.IsEOF())
        node.Clear();
    else
        ReadCategoryRow(node, rs);
    CloseMain();
    return node;
}

int16_t CRMDatabase::GetHighestRelIndex()
{
    CloseMain();
    int16_t highest = 0;
    CString table = SchemaName(kCategoryTable);
    CString column = SchemaName(kCategoryRelIndex);
    CString max = "Max(" + table + "." + column + ")";
    CString sql = "SELECT " + max + " AS " + column + " FROM " + table + " HAVING " + max + " IS NOT NULL";
    CStringList columns;
    columns.AddTail(column);
    CPortRecordset& rs = *m_pMainRecordset;
    rs.m_nParams = 0;
    // A failed read is not "no categories yet": key 1 would be given again.
    if (!rs.OpenQuery(table, sql, &columns)) {
        m_nHighestRelIndex = -1;
        return -1;
    }
    if (!(rs.IsBOF() && rs.IsEOF()) && !rs.GetShortById(kCategoryRelIndex, highest))
        highest = -1;
    rs.Close();
    m_nHighestRelIndex = highest;
    return highest;
}

int32_t CRMDatabase::LookupCategory(CategoryListItem& node)
{
    if (node.m_id.GetNumber() != 0) {
        CRecordId found;
        if (!LookupValue(kCategoryTable, kCategoryId, node.m_id.GetText(), kCategoryId, found))
            return 0;
        return found.GetNumber();
    }
    CCategoryArray& tree = LoadCategoryTree();
    for (int key = 0; key <= tree.GetHighestKey(); ++key) {
        const CategoryListItem* other = tree.Lookup(key);
        // The two trees are apart: a meal-plan category is no match for a
        // recipe category of the same name.
        if (other && other->m_cKind == node.m_cKind && other->m_idLink.EqualsText(node.m_idLink) &&
            other->m_strName.CompareNoCase(node.m_strName) == 0)
            return other->m_id.GetNumber();
    }
    return 0;
}

// The node's HICAT row: INSERT under a new id (which the node receives) when
// its id is 0, else UPDATE.
static BOOL WriteCategoryRow(CCookbookDatabase& db, CategoryListItem& node)
{
    const bool isNew = node.m_id.GetNumber() == 0;
    CRecordId id = node.m_id;
    if (isNew && !TakeNextId(db, kCategoryTable, kCategoryId, id))
        return FALSE;
    CColumnValues values(db, kCategoryTable);
    values.Key(kCategoryId, id, isNew)
        .Id(kCategoryParent, node.m_idLink)
        .Text(kCategoryName, node.m_strName)
        .Letter(kCategoryType, node.m_cKind)
        .Short(kCategoryHasRecipes, node.m_nHasRecipes)
        .Short(kCategoryHasMenus, node.m_nHasMenus)
        .Short(kCategoryRelIndex, node.m_nRelIndex)
        .Short(kCategoryFirstKid, node.m_nFirstKid)
        .Short(kCategorySibling, node.m_nSibling);
    if (!values.Write())
        return FALSE;
    node.m_id = id;
    return TRUE;
}

// Takes the stored node out of its chain: its parent's first child, or the
// sibling before it, then points past it.
static BOOL UnlinkCategory(CCookbookDatabase& db, const CategoryListItem& stored)
{
    if (stored.m_idLink.GetNumber() != 0) {
        CategoryListItem parent;
        parent.m_id = stored.m_idLink;
        db.LoadCategory(parent);
        if (parent.m_id.GetNumber() == 0)
            return FALSE;
        if (parent.m_nFirstKid == stored.m_nRelIndex) {
            CColumnValues firstKid(db, kCategoryTable);
            firstKid.Short(kCategoryFirstKid, stored.m_nSibling).Key(kCategoryId, parent.m_id, false);
            if (!firstKid.Write())
                return FALSE;
        }
    }
    CColumnValues sibling(db, kCategoryTable);
    sibling.Short(kCategorySibling, stored.m_nSibling);
    return sibling.Write(IdCondition(kCategorySibling, Number(stored.m_nRelIndex)));
}

// Links the node under key at the end of its parent's child chain (or of the
// top-level chain), changing the cached nodes and storing each one changed.
// A chain that comes back on itself is cut where it loops, and the node goes
// there.
static BOOL AppendToChain(CCookbookDatabase& db, const CategoryListItem& node, int16_t key)
{
    CCategoryArray& cache = db.LoadCategoryTree();
    if (cache.IsEmpty())
        return TRUE;
    CategoryListItem* parent = node.m_idLink.GetNumber() != 0 ? db.FindCategory(node.m_idLink.GetNumber()) : nullptr;
    CategoryListItem* chain = nullptr;
    if (parent) {
        if (parent->m_nFirstKid == CategoryListItem::kNoNode) {
            parent->m_nFirstKid = key;
            if (!db.SaveCategory(*parent))
                return FALSE;
        }
        if (parent->m_nFirstKid != key)
            chain = cache.Lookup(parent->m_nFirstKid);
    } else {
        for (int k = 0; k <= cache.GetHighestKey() && !chain; ++k) {
            CategoryListItem* top = cache.Lookup(k);
            if (top && top->m_idLink.GetNumber() == 0 && top->m_nRelIndex != key)
                chain = top;
        }
    }
    std::set<int> seen{key};
    while (chain && seen.insert(chain->m_nRelIndex).second) {
        CategoryListItem* next =
            chain->m_nSibling == CategoryListItem::kNoNode ? nullptr : cache.Lookup(chain->m_nSibling);
        if (chain->m_nSibling == CategoryListItem::kNoNode || (next && seen.count(next->m_nRelIndex))) {
            chain->m_nSibling = key;
            return db.SaveCategory(*chain);
        }
        chain = next;  // a link to no cached node ends the walk unchanged
    }
    return TRUE;
}

void CCookbookDatabase::ReloadCategoryTree()
{
    m_bReloadCategories = 1;
    m_CategoryCache.DeleteAll();
    LoadCategoryTree();
}

// SaveCategory of a node whose parent changed: out of the old chain and to
// the end of the new one, in one transaction; never below itself.
static BOOL MoveCategory(CCookbookDatabase& db, CategoryListItem& node, const CategoryListItem& stored)
{
    db.LoadCategoryTree();
    std::set<int32_t> seen;
    for (int32_t up = node.m_idLink.GetNumber(); up != 0 && seen.insert(up).second;) {
        if (up == node.m_id.GetNumber())
            return FALSE;
        const CategoryListItem* ancestor = db.FindCategory(up);
        up = ancestor ? ancestor->m_idLink.GetNumber() : 0;
    }
    CRecordTransaction transaction(db);
    node.m_nRelIndex = stored.m_nRelIndex;
    node.m_nSibling = CategoryListItem::kNoNode;
    BOOL ok = UnlinkCategory(db, stored) && WriteCategoryRow(db, node);
    // The chains changed in the table: the node is linked from a fresh read.
    if (ok)
        db.ReloadCategoryTree();
    ok = ok && AppendToChain(db, node, node.m_nRelIndex);
    if (!transaction.Finish(ok))
        return FALSE;
    db.ReloadCategoryTree();
    return TRUE;
}

BOOL CRMDatabase::SaveCategory(CategoryListItem& node)
{
    if (!CanWriteCookbook(*this))
        return FALSE;
    CloseMain();
    if (node.m_id.GetNumber() != 0) {
        CategoryListItem stored;
        stored.m_id = node.m_id;
        LoadCategory(stored);
        if (stored.m_id.GetNumber() != 0 && stored.m_idLink.DiffersText(node.m_idLink))
            return MoveCategory(*this, node, stored);
    }
    return WriteCategoryRow(*this, node);
}

BOOL CRMDatabase::InsertCategory(CategoryListItem& node)
{
    if (!CanWriteCookbook(*this))
        return FALSE;
    CRecordTransaction transaction(*this);
    const CategoryListItem before = node;
    LoadCategoryTree();
    const int16_t highest = GetHighestRelIndex();
    if (int32_t existing = LookupCategory(node)) {
        node.m_id.SetNumber(static_cast<uint32_t>(existing));
        LoadCategory(node);
        return transaction.Finish(TRUE);
    }
    if (highest < 0 || highest >= 32767)
        return transaction.Finish(FALSE);  // unreadable (shown), or the 16-bit keys are used up
    const int16_t key = static_cast<int16_t>(highest + 1);
    node.m_nRelIndex = key;
    node.m_nFirstKid = CategoryListItem::kNoNode;
    node.m_nSibling = CategoryListItem::kNoNode;
    node.m_id.SetNumber(0);
    CloseMain();
    // The parent and sibling nodes change in the cache itself, so cache and
    // table agree without a reload.
    BOOL ok = AppendToChain(*this, node, key) && WriteCategoryRow(*this, node);
    if (!transaction.Finish(ok)) {
        node = before;
        return FALSE;
    }
    m_nHighestRelIndex = key;
    m_CategoryCache.AddItem(new CategoryListItem(node));
    return TRUE;
}

BOOL CRMDatabase::DeleteCategory(CategoryListItem& node)
{
    if (node.m_id.GetNumber() == 0 || !TreeKind(node.m_cKind))
        return FALSE;
    if (!CanWriteCookbook(*this))
        return FALSE;
    // The stored node, not the caller's copy, tells where it is linked.
    CategoryListItem target;
    target.m_id = node.m_id;
    LoadCategory(target);
    if (target.m_id.GetNumber() == 0)
        return FALSE;

    CRecordTransaction transaction(*this);
    // The subtree, level by level; a node reached twice (a looping table) is
    // deleted once.
    std::vector<CategoryListItem> pending;
    std::set<std::string> seen{target.m_id.GetText()};
    auto gather = [&](const CategoryListItem& parent) -> bool {
        const int kind = TreeKind(parent.m_cKind);
        if (!kind)
            return false;
        CCategoryArray children;
        GetSubCategories(children, parent.m_id.GetNumber(), kind, FALSE);
        for (int k = 0; k <= children.GetHighestKey(); ++k)
            if (const CategoryListItem* child = children.Lookup(k))
                if (seen.insert(child->m_id.GetText()).second)
                    pending.push_back(*child);
        return true;
    };
    BOOL ok = gather(target);
    for (size_t i = 0; ok && i < pending.size(); ++i) {
        const CategoryListItem child = pending[i];
        ok = gather(child) &&
             DeleteRecordRows(*this, kCategoryTable, kCategoryId, child.m_id);
    }

    ok = ok && UnlinkCategory(*this, target);
    ok = ok && DeleteRecordRows(*this, kCategoryTable, kCategoryId, target.m_id) && DeleteOrphanCategoryItems('R') &&
         DeleteOrphanCategoryItems('M');
    if (!transaction.Finish(ok))
        return FALSE;
    ReloadCategoryTree();
    return TRUE;
}

BOOL CRMDatabase::DeleteOrphanCategoryItems(char kind)
{
    const LinkKind* link = FindLinkKind(kind);
    if (!link)
        return FALSE;
    if (!CanWriteCookbook(*this))
        return FALSE;
    CString categoryTable = SchemaName(link->categoryTable);
    CString condition = SchemaName(kCatItemCategory) + " NOT IN (SELECT " + categoryTable + "." +
                        SchemaName(link->categoryKey) + " FROM " + categoryTable + ")";
    return ExecuteStatement(BuildDelete(SchemaName(link->linkTable), condition));
}

BOOL CRMDatabase::UpdateCategoryFlags(CCustObList& links, char kind)
{
    if (links.IsEmpty())
        return TRUE;
    const LinkKind* link = WritableLinkKind(*this, kind);
    if (!link)
        return FALSE;
    CString linkTable = SchemaName(link->linkTable);
    CStringList columns;
    columns.AddTail(SchemaName(kCatItemCategory));
    for (POSITION pos = links.GetHeadPosition(); pos;) {
        const auto* category = dynamic_cast<const CItem*>(links.GetNext(pos));
        if (!category)
            continue;
        // One row is enough to tell.
        CPortRecordset& rs = *m_pMainRecordset;
        rs.m_nParams = 0;
        CString sql = BuildSelect(linkTable, &columns, IdCondition(kCatItemCategory, category->m_id.GetText()), nullptr) +
                      " LIMIT 1";
        if (!rs.OpenQuery(linkTable, sql, &columns))
            return FALSE;
        const int used = rs.IsBOF() && rs.IsEOF() ? 0 : 1;
        rs.Close();
        CColumnValues flag(*this, kCategoryTable);
        flag.Short(link->flagColumn, static_cast<int16_t>(used)).Key(kCategoryId, category->m_id, false);
        if (!flag.Write())
            return FALSE;
    }
    m_bReloadCategories = 1;
    return TRUE;
}

BOOL CCookbookDatabase::SaveCategoryItems(const CRecordId& itemId, CCustObList& links, char kind,
                                          BOOL keepCategoryTree)
{
    if (links.IsEmpty() || !links.GetHead())
        return TRUE;
    const LinkKind* link = FindLinkKind(kind);
    if (!link || !link->flagColumn)
        return FALSE;
    int count = 0;
    for (POSITION pos = links.GetHeadPosition(); pos;)
        if (dynamic_cast<const CItem*>(links.GetNext(pos)))
            ++count;
    if (count > 32767)
        return FALSE;
    CloseMain();
    CPortRecordset* rs = m_pMainRecordset.get();
    if (!rs || !DescribeTable(*rs, link->linkTable))
        return FALSE;
    CMultiRecordColumn columns[2];
    BOOL ok = InitColumnBuffers(*rs, kLinkColumns, columns, 2, static_cast<int16_t>(count));
    rs->Close();
    if (!ok)
        return FALSE;
    for (POSITION pos = links.GetHeadPosition(); pos;) {
        const auto* category = dynamic_cast<const CItem*>(links.GetNext(pos));
        if (!category)
            continue;
        columns[0].SetRecordId(category->m_id);
        columns[1].SetRecordId(itemId);
    }
    // Every row must go in: one failure fails the whole list.
    ok = InsertBufferedRows(*this, link->linkTable, columns, 2, count);
    if (!keepCategoryTree) {
        if (ok)
            ok = UpdateCategoryFlags(links, kind);
        m_bReloadCategories = 1;
        LoadCategoryTree();
    }
    return ok;
}

BOOL CCookbookDatabase::DeleteCategoryItems(const CRecordId& itemId, char kind)
{
    if (itemId.GetNumber() == 0)
        return TRUE;
    const LinkKind* link = WritableLinkKind(*this, kind);
    if (!link)
        return FALSE;
    CString table = SchemaName(link->linkTable);
    try {
        return ExecuteSQL(BuildDelete(table, IdCondition(kCatItemItem, itemId.GetText())));
    } catch (const CDBException& e) {
        ReportRecordsetFailure(IDS_SQL_ERROR_DELETING, table, e);
    }
    return FALSE;
}
