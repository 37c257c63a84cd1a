// Meal plan reads: the cache of every meal plan's name, id and servings (the
// windows look plans up by name and id all the time), loading one meal plan
// with its items, categories and references, the meal plans of a category, and
// the calendar's entries of a date range.

#include <memory>

#include <vector>

#include "BrowseLink.h"
#include "CalendarItem.h"
#include "RMDatabase.h"
#include "ListItem.h"
#include "MenuData.h"
#include "PortRecordset.h"
#include "PortRowSource.h"
#include "SqlText.h"
#include "SchemaIds.h"

namespace {

const int kCacheGrowBy = 50;

// The cached plan with that record id. The callers that hold an id look it up
// here rather than through FindMealPlan's mode 1, which would also take a plan
// whose name happens to be that id.
const MenuListItem* FindCachedPlanById(const CItemArray& cache, const char* id)
{
    for (int i = 0; i < cache.GetSize(); ++i) {
        const MenuListItem* plan = dynamic_cast<const MenuListItem*>(cache.GetAt(i));
        if (plan && plan->m_id.EqualsText(id))
            return plan;
    }
    return nullptr;
}

}  // namespace

CItemArray& CCookbookDatabase::LoadMealPlanCache(CItemArray& items)
{
    CloseMain();
    if (!items.IsEmpty())
        items.DeleteAll();
    if (!m_pMainRecordset)
        return items;
    CString table = LoadStringById(kMealPlanTable);
    CString sql = BuildSelect(table, nullptr, nullptr, LoadStringById(kMealPlanName));
    CPortRecordset& rs = *m_pMainRecordset;
    rs.m_nParams = 0;
    BOOL opened = rs.OpenQuery(table, sql, nullptr);
    items.SetSize(0, kCacheGrowBy);
    if (!opened)
        return items;
    for (int32_t row = 0; !rs.IsEOF(); ++row) {
        auto item = std::make_unique<MenuListItem>();
        rs.GetTextById(kMealPlanName, item->m_strName);
        rs.GetRecordIdById(kMealPlanId, item->m_id);
        rs.GetShortById(kMealPlanServings, item->m_nServings);
        item->m_cKind = 'M';
        item->m_nIndex = row;
        items.Add(item.get());
        item.release();
        rs.MoveNext();
    }
    return items;
}

CItemArray& CCookbookDatabase::GetMealPlanCache()
{
    if (m_MealPlanCache.IsEmpty())
        LoadMealPlanCache(m_MealPlanCache);
    else if (m_bRefreshMealPlans)
        RefreshMealPlanCache();
    m_bRefreshMealPlans = 0;
    return m_MealPlanCache;
}

void CCookbookDatabase::RefreshMealPlanCache()
{
    m_bRefreshMealPlans = 0;
    CItemArray fresh;
    LoadMealPlanCache(fresh);
    std::vector<CObject*> kept;
    for (int i = 0; i < fresh.GetSize(); ++i) {
        auto* entry = dynamic_cast<MenuListItem*>(fresh.GetAt(i));
        MenuListItem* old = nullptr;
        for (int j = 0; entry && !old && j < m_MealPlanCache.GetSize(); ++j) {
            auto* candidate = dynamic_cast<MenuListItem*>(m_MealPlanCache.GetAt(j));
            if (candidate && candidate->m_id.EqualsText(entry->m_id.GetText())) {
                old = candidate;
                m_MealPlanCache.SetAt(j, nullptr);
            }
        }
        if (old) {
            *old = *entry;  // the same object, with what is stored now
            kept.push_back(old);
        } else {
            kept.push_back(entry);
            fresh.SetAt(i, nullptr);
        }
    }
    // What is left in the old cache are plans that are gone.
    m_MealPlanCache.DeleteAll();
    for (CObject* entry : kept)
        m_MealPlanCache.Add(entry);
}

MenuListItem* CCookbookDatabase::FindMealPlan(const char* key, int mode)
{
    CItemArray& cache = GetMealPlanCache();
    if (!key || (mode != 0 && mode != 1))
        return nullptr;
    for (int i = 0; i < cache.GetSize(); ++i) {
        MenuListItem* plan = dynamic_cast<MenuListItem*>(cache.GetAt(i));
        if (!plan)
            continue;
        if (mode == 1 && plan->m_id.EqualsText(key))
            return plan;
        if (plan->m_strName == key)
            return plan;
    }
    return nullptr;
}

CItemArray* CCookbookDatabase::GetMealPlans(int32_t categoryId, BOOL byCategory)
{
    // The meal plans of one category are kept by the browse context, which
    // fills them through FillMealPlanList.
    if (byCategory) {
        CBrowseLink* browse = GetBrowseLink();
        return browse ? browse->MealPlansOfCategory(categoryId) : nullptr;
    }
    return &GetMealPlanCache();
}

int CCookbookDatabase::FillMealPlanList(CItemArray& items, int32_t categoryId)
{
    items.DeleteAll();
    const CItemArray& cache = GetMealPlanCache();
    CStringList ids(10);
    GetCategoryItemsById(ids, CRecordId(static_cast<uint32_t>(categoryId < 0 ? 0 : categoryId)), "M");
    for (POSITION pos = ids.GetHeadPosition(); pos;) {
        const CString& id = ids.GetNext(pos);
        if (const MenuListItem* plan = FindCachedPlanById(cache, id)) {
            auto copy = std::make_unique<MenuListItem>(*plan);
            items.AddSorted(copy.get(), FALSE);
            copy.release();
        }
    }
    return items.GetSize();
}

int CCookbookDatabase::LoadMealPlan(CMenuData& plan)
{
    CPortRecordset own(this);
    if (plan.m_idMenu.GetNumber() == 0)
        return 0;
    const CString id = plan.m_idMenu.GetText();

    CloseMain();
    if (m_pMainRecordset && OpenTable(kMealPlanTable, IdCondition(kMealPlanId, id)) &&
        !(m_pMainRecordset->IsBOF() && m_pMainRecordset->IsEOF())) {
        // Without a MENU row the record keeps what it held.
        CPortRecordset& rs = *m_pMainRecordset;
        uint16_t servings = 0;
        rs.GetRecordIdById(kMealPlanId, plan.m_idMenu);
        rs.GetTextById(kMealPlanName, plan.m_strName);
        rs.GetTextById(kMealPlanDescription, plan.m_strDescription);
        if (rs.GetWordById(kMealPlanServings, servings))
            plan.m_nServings = static_cast<int16_t>(servings);
    }
    CloseMain();

    CString items = LoadStringById(kMealPlanItemTable);
    CString order = LoadStringById(kMenuItemDay) + "," + LoadStringById(kMenuItemMeal) + "," + LoadStringById(kMenuItemNumber);
    CString sql = BuildSelect(items, nullptr, IdCondition(kMenuItemMenu, id), order);
    own.m_nParams = 0;
    if (!own.OpenQuery(items, sql, nullptr))
        return 2;

    // Loading again replaces the items instead of adding them a second time.
    // A plan without items still has its categories and references.
    CCustObList& list = plan.GetItems();
    list.DeleteAll();
    CPortRowSource row(own);
    for (; !own.IsEOF(); own.MoveNext()) {
        auto item = std::make_unique<CMenuItem>();
        item->ReadItemRow(row);
        // An item that stands for another meal plan shows that plan's current
        // name; a plan that is gone leaves the stored text.
        if (!item->m_strType.IsEmpty() && item->m_strType[0] == 'M') {
            if (const MenuListItem* other = FindCachedPlanById(GetMealPlanCache(), item->m_idItem.GetText()))
                item->m_strText = other->m_strName;
        }
        list.AddTail(item.get());
        item.release();
    }
    own.Close();

    if (!GetItemCategories(plan.m_idMenu, plan.GetCategories(), 'M')) {
        plan.Clear();
        return 2;
    }
    GetReferencesOfType(plan.GetReferences(), plan.m_idMenu.GetNumber(), 'M');
    return 0;
}

BOOL CRMDatabase::GetCalendarEntries(const char* firstDate, const char* lastDate, CItemArray& entries)
{
    CloseMain();
    if (!m_pMainRecordset)
        return FALSE;
    // Dates are ISO texts (yyyy-mm-dd) in the cookbook, so text order is date
    // order and both ends are included.
    CString date = CString("\"") + LoadStringById(kCalendarDate) + "\"";
    CString condition = date + ">=" + SqlLiteral(firstDate ? firstDate : "") + " AND " + date + "<=" +
                        SqlLiteral(lastDate ? lastDate : "");
    CString table = LoadStringById(kCalendarTable);
    CString order = LoadStringById(kCalendarDate) + "," + LoadStringById(kCalendarMeal);
    CString sql = BuildSelect(table, nullptr, condition, order);
    CPortRecordset& rs = *m_pMainRecordset;
    rs.m_nParams = 0;
    if (!rs.OpenQuery(table, sql, nullptr))
        return FALSE;
    CPortRowSource row(rs);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        auto entry = std::make_unique<CCalendarItem>();
        entry->Exchange(row);
        entries.Add(entry.get());
        entry.release();
    }
    return TRUE;
}
