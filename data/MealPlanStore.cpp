// Meal plan storage: a plan written with its items, category links and
// references; a stored plan replaced under its id; one item added to a plan.
// A plan's statements run in one transaction.

#include <algorithm>
#include <vector>

#include "CookbookDatabase.h"
#include "ListItem.h"
#include "MenuData.h"
#include "MultiRecordColumn.h"
#include "PortRecordset.h"
#include "RecordWrite.h"
#include "SchemaIds.h"

namespace {

// The order matters: UpdateMealPlan fills its buffers by position, so columns[2] must stay the
// servings. Reorder both together.
const UINT kPlanColumns[] = {kMealPlanId, kMealPlanName, kMealPlanServings, kMealPlanDescription};
constexpr int kPlanColumnCount = sizeof kPlanColumns / sizeof kPlanColumns[0];

// SaveMealPlanItems relies on this order in the same way, from columns[0] for the plan id to
// columns[6] for the day.
const UINT kItemColumns[] = {kMenuItemMenu, kMenuItemType, kMenuItemItem, kMenuItemString,
                             kMenuItemServings, kMenuItemMeal, kMenuItemDay};
constexpr int kItemColumnCount = sizeof kItemColumns / sizeof kItemColumns[0];

// Items go through buffers of this many rows, reused group after group.
constexpr int kItemGroup = 4;

}  // namespace

// Inserts the plan row and never updates one. With newId FALSE the row goes in under the id the
// plan already has, so a stored plan must be deleted first, as ReplaceMealPlan does.
BOOL CRMDatabase::UpdateMealPlan(CMenuData& plan, BOOL newId)
{
    if (!CanWriteCookbook(*this))
        return FALSE;
    CloseMain();
    // TakeNextId writes into plan.m_idMenu; this copy puts the old id back when the transaction
    // does not finish, so the plan does not keep an id without a row.
    const CRecordId previousId = plan.m_idMenu;
    CRecordTransaction transaction(*this);
    if (newId && !TakeNextId(*this, kMealPlanTable, kMealPlanId, plan.m_idMenu))
        return FALSE;
    CPortRecordset* rs = m_pMainRecordset.get();
    BOOL ok = rs && DescribeTable(*rs, kMealPlanTable);
    CMultiRecordColumn columns[kPlanColumnCount];
    ok = ok && InitColumnBuffers(*rs, kPlanColumns, columns, kPlanColumnCount, 1);
    // The record set was needed only to describe the columns, and is closed before the inserts
    // run.
    if (rs && rs->IsOpen())
        rs->Close();
    if (ok) {
        columns[0].SetRecordId(plan.m_idMenu);
        columns[1].SetText(plan.m_strName);
        columns[2].SetShort(plan.m_nServings);
        columns[3].SetText(plan.m_strDescription);
        // Every part must be written; a lost item fails the plan.
        ok = InsertBufferedRows(*this, kMealPlanTable, columns, kPlanColumnCount, 1) && SaveMealPlanItems(plan) &&
             SaveCategoryItems(plan.m_idMenu, plan.GetCategories(), 'M', FALSE) &&
             SaveItemReferences(plan.m_idMenu, plan.GetReferences(), 'M');
    }
    if (!transaction.Finish(ok)) {
        plan.m_idMenu = previousId;
        return FALSE;
    }
    // Reads the plans again once the save has gone through, so lookups by name or id find this
    // one. Entries of known plans stay the same objects.
    RefreshMealPlanCache();
    return TRUE;
}

// Writes the items in list order under plan.m_idMenu, which must be final by now. It stops at the
// first group that fails and leaves undoing the earlier ones to the caller's transaction.
BOOL CRMDatabase::SaveMealPlanItems(CMenuData& plan)
{
    CCustObList& list = plan.GetItems();
    std::vector<const CMenuItem*> items;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (const auto* item = dynamic_cast<const CMenuItem*>(list.GetNext(pos)))
            items.push_back(item);
    if (items.empty())
        return TRUE;
    CloseMain();
    CPortRecordset* rs = m_pMainRecordset.get();
    if (!rs || !DescribeTable(*rs, kMealPlanItemTable))
        return FALSE;
    BOOL ok = TRUE;
    for (size_t first = 0; ok && first < items.size(); first += kItemGroup) {
        // Ten items give groups starting at 0, 4 and 8 with 4, 4 and 2 rows; the buffers are set
        // up for exactly that many.
        const int rows = static_cast<int>(std::min<size_t>(kItemGroup, items.size() - first));
        CMultiRecordColumn columns[kItemColumnCount];
        ok = InitColumnBuffers(*rs, kItemColumns, columns, kItemColumnCount, static_cast<int16_t>(rows));
        for (int r = 0; ok && r < rows; ++r) {
            const CMenuItem& item = *items[first + static_cast<size_t>(r)];
            // Each setter moves its column's cursor on one row, so every column must be set once
            // per item or the values of different items would mix.
            columns[0].SetRecordId(plan.m_idMenu);
            columns[1].SetText(item.m_strType);
            columns[2].SetRecordId(item.m_idItem);
            columns[3].SetText(item.m_strText);
            columns[4].SetShort(item.m_nServings);
            columns[5].SetShort(item.m_nMeal);
            columns[6].SetShort(item.m_nDay);
        }
        ok = ok && InsertBufferedRows(*this, kMealPlanItemTable, columns, kItemColumnCount, rows);
    }
    if (rs->IsOpen())
        rs->Close();
    return ok;
}

BOOL CRMDatabase::ReplaceMealPlan(CMenuData& plan)
{
    if (plan.m_idMenu.GetNumber() == 0)
        return FALSE;
    if (!CanWriteCookbook(*this))
        return FALSE;
    // The old plan goes and the edited one comes under its id, or neither.
    CRecordTransaction transaction(*this);
    MenuListItem stored;
    stored.m_id = plan.m_idMenu;
    stored.m_cKind = 'M';
    // The delete has to come first because UpdateMealPlan inserts under the same id. If it fails,
    // the insert is skipped and Finish receives FALSE.
    return transaction.Finish(DeleteMealPlan(stored, FALSE) && UpdateMealPlan(plan, FALSE));
}

// Adds a row to a stored plan without loading it. The plan cache holds only name, id and servings,
// so it needs no refresh here.
BOOL CRMDatabase::AddMealPlanItem(const CRecordId& planId, CMenuItem& item)
{
    if (planId.GetNumber() == 0)
        return FALSE;
    if (!CanWriteCookbook(*this))
        return FALSE;
    CColumnValues values(*this, kMealPlanItemTable);
    values.Id(kMenuItemMenu, planId)
        .Text(kMenuItemType, item.m_strType)
        .Id(kMenuItemItem, item.m_idItem)
        .Text(kMenuItemString, item.m_strText)
        .Short(kMenuItemServings, item.m_nServings)
        .Short(kMenuItemMeal, item.m_nMeal)
        .Short(kMenuItemDay, item.m_nDay);
    return values.Write();
}
