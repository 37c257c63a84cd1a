// The shopping list's summary and the lines of the window and the printout.

#include <algorithm>

#include "AmountText.h"
#include "CookbookDatabase.h"
#include "ListItem.h"
#include "Messages.h"
#include "Quantity.h"
#include "ShopMgr.h"
#include "resource.h"

namespace {

constexpr int kAmountRoom = 40;

// Text order that folds the case of A to Z only, as the lists always have.
int CompareFolded(const char* a, const char* b)
{
    // The bytes are compared as unsigned, so those above 127 come after plain letters whether or
    // not char is signed. "Flour" and "flour" compare equal. "Oat" comes before "Oats", because
    // its closing zero is smaller than S.
    for (;; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(*a);
        unsigned char cb = static_cast<unsigned char>(*b);
        if (ca >= 'a' && ca <= 'z')
            ca = static_cast<unsigned char>(ca - 'a' + 'A');
        if (cb >= 'a' && cb <= 'z')
            cb = static_cast<unsigned char>(cb - 'a' + 'A');
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

CString UpperFolded(const CString& text)
{
    // The same fold as in CompareFolded, so texts that sort as equal also give the same heading.
    CString upper = text;
    for (int i = 0; i < upper.GetLength(); ++i)
        if (upper[i] >= 'a' && upper[i] <= 'z')
            upper.SetAt(i, static_cast<char>(upper[i] - 'a' + 'A'));
    return upper;
}

// Name, then unit type (smaller first), then unit text.
int CompareIngredient(const CShoppingListItem& a, const CShoppingListItem& b)
{
    // This order puts lines of one name and unit type next to each other. BuildSummary relies on
    // that, as it compares a line only with the summary item before it.
    if (int c = CompareFolded(a.Name(), b.Name()))
        return c;
    if (a.Line().m_nUnitType != b.Line().m_nUnitType)
        return a.Line().m_nUnitType < b.Line().m_nUnitType ? -1 : 1;
    return CompareFolded(a.Line().m_strUnit, b.Line().m_strUnit);
}

void AddParagraph(ShopLines& lines, ShopFormat format, const CString& text, int16_t code = kShopCodeText,
                  int32_t data = 0)
{
    ShopLine line;
    line.format = format;
    line.text = text;
    line.code = code;
    line.data = data;
    lines.push_back(line);
}

void AddSkip(ShopLines& lines)
{
    ShopLine line;
    line.kind = ShopLine::kSkip;
    lines.push_back(line);
}

void AddSection(ShopLines& lines, UINT headingId)
{
    AddSkip(lines);
    AddParagraph(lines, ShopFormat::kSection, LoadStringById(headingId));
    ShopLine rule;
    rule.kind = ShopLine::kRule;
    rule.ruleWeight = 2;
    lines.push_back(rule);
}

double MaxOrMin(const CIngData& line)
{
    // A maximum of 0 means that none was given.
    return line.m_dMaxQty != 0 ? line.m_dMaxQty : line.m_dMinQty;
}

// Adds S into the summary item T; false when S must start an item of its own.
bool Merge(CShoppingListItem& t, const CShoppingListItem& s)
{
    const CIngData& sl = s.Line();
    CIngData& tl = t.Line();
    // The line disappears into T: salt without an amount adds nothing to 1 teaspoon of salt, and
    // needs no line of its own.
    if (sl.m_dMinQty + sl.m_dMaxQty == 0)
        return true;  // nothing to add
    if (tl.m_dMinQty + tl.m_dMaxQty == 0) {
        // The whole of S is taken over, its unit included, so no conversion is needed. The mark is
        // set afterwards because the assignment would overwrite it.
        t = s;  // T had no amount of its own
        t.m_nMerged = 1;
        return true;
    }
    // A line whose maximum is missing has one amount: its minimum.
    const double sMax = MaxOrMin(sl);
    // Both maxima are taken before T's minimum grows. With T at 2 and no maximum, and S at 3, the
    // result is 5 to 5; worked out after the addition, T's maximum would already be 5 and the sum
    // 8.
    const double tMax = MaxOrMin(tl);
    double f = 1.0;
    if (tl.m_idUnit != sl.m_idUnit) {
        // Units can be converted only within one unit type, and T's factor is the divisor, so it
        // must not be 0. A pair that fails here is kept as two lines.
        if (tl.m_nUnitType != sl.m_nUnitType || tl.m_dUnitFactor1 == 0)
            return false;
        // With a factor of 3 for S and 1 for T, f is 3, so 2 of S's unit add 6 of T's.
        f = sl.m_dUnitFactor1 / tl.m_dUnitFactor1;
    }
    tl.m_dMinQty += sl.m_dMinQty * f;
    tl.m_dMaxQty = tMax + sMax * f;
    // Set for a sum in one and the same unit too. It makes ItemText send the total through the
    // scaler instead of printing the stored amount and unit.
    t.m_nConverted = 1;
    t.m_nMerged = 1;
    return true;
}

}  // namespace

BOOL CShopMgr::FormatLines(ShopLines& lines, int16_t nLayout, int32_t lStore)
{
    // Layout, store and print mode are kept in members because the writing methods below read them
    // from there. They must be set before WriteList is called.
    m_nLayout = nLayout;
    m_lStore = lStore;
    m_nPrinting = 0;
    lines.clear();
    WriteList(lines, m_SummaryList);
    return TRUE;
}

BOOL CShopMgr::PrintLines(ShopLines& lines, int16_t nLayout, int32_t lStore)
{
    m_nLayout = nLayout;
    m_lStore = lStore;
    m_nPrinting = 1;
    lines.clear();
    CShoppingList summary;  // the window's summary keeps the numbers it shows
    WriteList(lines, summary);
    m_nPrinting = 0;
    return TRUE;
}

void CShopMgr::WriteList(ShopLines& lines, CShoppingList& summary)
{
    if (m_nPrinting) {
        CString title = m_strListName;
        CString store;
        // The store goes into the title only for the store layout and only when the database finds
        // its name; otherwise the list name stands alone.
        if (m_nLayout == kStoreSections && g_pDatabase && g_pDatabase->GetStoreName(m_lStore, store))
            title += " - " + store;
        AddParagraph(lines, ShopFormat::kTitle, title);
    }
    // Has to run before anything is summed or written, because BuildSummary and WriteItems only
    // read the exclusion marks.
    MarkExcluded();

    // Needed at two places, the early return for an empty list and the normal path, so the user's
    // own text is printed even when there are no items. The window does not show it.
    auto writeAdditional = [&] {
        if (!m_nPrinting || m_strAdditional.IsEmpty())
            return;
        AddSection(lines, IDS_ADDITIONAL_ITEMS);
        AddSkip(lines);
        AddParagraph(lines, ShopFormat::kCurrent, m_strAdditional);
    };
    // Frequent items count only while their option is on. A list whose items are all left out is
    // not empty in this sense and still gets its headings.
    if (m_MainList.IsEmpty() && (!m_nAddFrequent || m_FrequentList.IsEmpty())) {
        AddSkip(lines);
        AddParagraph(lines, ShopFormat::kCurrent, LoadStringById(IDS_NO_SHOPPING_ITEMS));
        writeAdditional();
        return;
    }
    if (m_nRecipeNames) {
        AddSection(lines, IDS_RECIPES_INCLUDED);
        AddSkip(lines);
        for (int i = 0; i < m_Recipes.GetSize(); ++i)
            if (const RecipeListItem* entry = m_Recipes.GetEntry(i))
                AddParagraph(lines, ShopFormat::kCurrent, entry->m_strText, kShopCodeRecipe, entry->m_nValue);
    }
    if (m_nLayout == kStoreSections)
        WriteStoreSummary(lines, summary);
    else if (m_nLayout != kByRecipe)
        WriteSummary(lines, summary);
    writeAdditional();
    // The layout by recipe has no summary, so its detail is written even when the detail option is
    // off.
    if (m_nShowDetail || m_nLayout == kByRecipe)
        WriteDetail(lines);
}

void CShopMgr::MarkExcluded()
{
    // The marks stay on the items between calls, so they are cleared first. Without this an item
    // would remain hidden after the pantry option was switched off.
    for (int i = 0; i < m_MainList.GetSize(); ++i)
        if (CShoppingListItem* item = m_MainList.GetItemAt(i))
            item->m_nExcluded = 0;
    if (m_nRemovePantry) {
        for (int p = 0; p < m_PantryList.GetSize(); ++p) {
            const CShoppingListItem* pantry = m_PantryList.GetItemAt(p);
            if (!pantry || !pantry->m_nChecked)
                continue;
            for (int i = 0; i < m_MainList.GetSize(); ++i) {
                CShoppingListItem* item = m_MainList.GetItemAt(i);
                // Only the name counts, and it must match exactly; the amounts are not compared.
                // One checked "Salt" in the pantry leaves out every "Salt" of the main list,
                // however much is needed.
                if (item && item->Name() == pantry->Name())
                    item->m_nExcluded = 1;
            }
        }
    }
    for (int i = 0; i < m_FrequentList.GetSize(); ++i)
        if (CShoppingListItem* item = m_FrequentList.GetItemAt(i))
            item->m_nExcluded = item->m_nChecked ? 0 : 1;
}

CShopMgr::ItemRefs CShopMgr::Gather(const CShoppingList& list, bool withFrequent) const
{
    // The pointers are borrowed from the lists and hold only until an item is deleted. Frequent
    // items come last, so after a stable sort they follow main list items with equal keys.
    ItemRefs items;
    auto take = [&](const CShoppingList& from) {
        for (int i = 0; i < from.GetSize(); ++i)
            if (CShoppingListItem* item = from.GetItemAt(i))
                items.push_back(item);
    };
    take(list);
    if (withFrequent)
        take(m_FrequentList);
    return items;
}

void CShopMgr::SortItems(ItemRefs& items, int16_t nLayout) const
{
    // Equal keys keep their list order, so the same list always reads alike.
    switch (nLayout) {
    case kAllSections:
        std::stable_sort(items.begin(), items.end(), [](const CShoppingListItem* a, const CShoppingListItem* b) {
            int c = CompareFolded(a->Line().m_strGrouping, b->Line().m_strGrouping);
            return c != 0 ? c < 0 : CompareIngredient(*a, *b) < 0;
        });
        break;
    case kByIngredient:
        std::stable_sort(items.begin(), items.end(), [](const CShoppingListItem* a, const CShoppingListItem* b) {
            return CompareIngredient(*a, *b) < 0;
        });
        break;
    case kByRecipe:
        std::stable_sort(items.begin(), items.end(), [](const CShoppingListItem* a, const CShoppingListItem* b) {
            int c = CompareFolded(a->m_strText, b->m_strText);
            return c != 0 ? c < 0 : CompareIngredient(*a, *b) < 0;
        });
        break;
    default:
        break;  // one store's sections: list order
    }
}

void CShopMgr::BuildSummary(CShoppingList& summary)
{
    ItemRefs items = Gather(m_MainList, m_nAddFrequent != 0);
    // Always by ingredient, whatever the layout, since merging needs equal names side by side. The
    // writing methods sort the finished summary again for display.
    SortItems(items, kByIngredient);
    // Deletes the items of the previous summary, so pointers to them obtained from FindItem end
    // here.
    summary.DeleteAll();
    CShoppingListItem* last = nullptr;
    for (const CShoppingListItem* item : items) {
        // Lines left out of the output add nothing to what is bought.
        if (item->m_nExcluded)
            continue;
        CShoppingListItem working(*item, false);
        // Merging works on a copy, which leaves the list's own item unchanged. The name must match
        // exactly although the sort folds case, so "Eggs" and "eggs" stand together but stay two
        // lines. When Merge refuses, the copy starts a new item and later lines are compared with
        // that one.
        if (last && working.Name() == last->Name() && Merge(*last, working))
            continue;
        auto copy = std::make_unique<CShoppingListItem>(working, true);
        // The pointer is taken before the move, which leaves `copy` empty. The summary owns the
        // item from then on.
        last = copy.get();
        summary.AddItem(std::move(copy));
    }
}

void CShopMgr::BuildSectionOrder()
{
    m_SectionOrder.clear();
    int position = 0;
    if (g_pDatabase) {
        CCustObList& sections = g_pDatabase->GetStoreSections(m_lStore);
        for (POSITION pos = sections.GetHeadPosition(); pos;) {
            const CItem* section = dynamic_cast<const CItem*>(sections.GetNext(pos));
            if (section)
                m_SectionOrder.emplace(section->m_id.GetText(), position++);
        }
    }
    // Two sections get places 0 and 1, and the unassigned one gets 2. The plain assignment
    // overwrites a place the store itself may have given this id, so unassigned is behind all the
    // others.
    m_SectionOrder[kUnassignedSection] = position;
}

int CShopMgr::SectionPosition(const CIngData& line) const
{
    auto found = m_SectionOrder.find(line.m_idGrouping.GetText());
    // A grouping the store does not have gets the unassigned place, which is how WriteStoreSummary
    // recognises it.
    if (found != m_SectionOrder.end())
        return found->second;
    found = m_SectionOrder.find(kUnassignedSection);
    return found != m_SectionOrder.end() ? found->second : 0;
}

void CShopMgr::WriteSummary(ShopLines& lines, CShoppingList& summary)
{
    BuildSummary(summary);
    AddSection(lines, IDS_SUMMARY_OF_INGREDIENTS);
    ItemRefs items = Gather(summary, false);
    SortItems(items, m_nLayout);
    CString previousKey;
    if (WriteItems(lines, items, true, previousKey)) {
        AddSkip(lines);
        AddParagraph(lines, ShopFormat::kCurrent, LoadStringById(IDS_OPTIONAL_FOOTNOTE));
    }
}

void CShopMgr::WriteStoreSummary(ShopLines& lines, CShoppingList& summary)
{
    BuildSummary(summary);
    // Must come before the first SectionPosition call, or the places of the store used last would
    // be applied.
    BuildSectionOrder();
    AddSection(lines, IDS_SUMMARY_OF_INGREDIENTS);
    const int unassigned = m_SectionOrder[kUnassignedSection];
    ItemRefs assigned, others;
    // Items at the unassigned place are set apart. If the option for unassigned sections is off,
    // they are not written at all.
    for (CShoppingListItem* item : Gather(summary, false))
        (SectionPosition(item->Line()) != unassigned ? assigned : others).push_back(item);
    std::stable_sort(assigned.begin(), assigned.end(), [this](const CShoppingListItem* a, const CShoppingListItem* b) {
        int pa = SectionPosition(a->Line());
        int pb = SectionPosition(b->Line());
        return pa != pb ? pa < pb : CompareIngredient(*a, *b) < 0;
    });
    CString previousKey;
    bool optional = WriteItems(lines, assigned, true, previousKey);
    if (m_nUnassignedSections) {
        AddSection(lines, IDS_UNASSIGNED_SECTIONS);
        SortItems(others, kAllSections);
        // WriteItems stands on the left of || for a reason: with `optional` first, an optional
        // item among the assigned ones would end the evaluation and the unassigned items would
        // never be written.
        optional = WriteItems(lines, others, true, previousKey) || optional;
    }
    if (optional) {
        AddSkip(lines);
        AddParagraph(lines, ShopFormat::kCurrent, LoadStringById(IDS_OPTIONAL_FOOTNOTE));
    }
}

void CShopMgr::WriteDetail(ShopLines& lines)
{
    AddSection(lines, IDS_INGREDIENT_DETAIL);
    // Takes the list's own items rather than the summary, so each recipe's share shows as a
    // separate line. In the store layout SortItems keeps list order, so a group heading can appear
    // more than once.
    ItemRefs items = Gather(m_MainList, m_nAddFrequent != 0);
    SortItems(items, m_nLayout);
    CString previousKey;
    WriteItems(lines, items, false, previousKey);
}

// Writes each item that is not left out under its group heading; true when
// any of them is optional.
bool CShopMgr::WriteItems(ShopLines& lines, const ItemRefs& items, bool summary, CString& previousKey)
{
    bool optional = false;
    for (const CShoppingListItem* item : items) {
        optional = optional || item->Line().m_nOptional != 0;
        if (item->m_nExcluded)
            continue;
        WriteGroupHeading(lines, *item, previousKey);
        // A check mark goes before the kind of line when the code is chosen. The number stored
        // with it is the one FindItem takes, so a selected line leads back to its item.
        int16_t code = item->m_nChecked ? kShopCodeChecked : summary ? kShopCodeSummary : kShopCodeDetail;
        AddParagraph(lines, ShopFormat::kItem, ItemText(*item, summary), code, static_cast<int32_t>(item->GetId()));
    }
    return optional;
}

void CShopMgr::WriteGroupHeading(ShopLines& lines, const CShoppingListItem& item, CString& previousKey)
{
    if (m_nLayout == kByIngredient)
        return;
    // The key is folded before it is compared, so "Dairy" followed by "dairy" gives a single
    // heading, DAIRY. The caller's key starts empty, so items without a grouping at the top get no
    // heading.
    CString key = UpperFolded(m_nLayout == kByRecipe ? item.m_strText : item.Line().m_strGrouping);
    if (key == previousKey)
        return;
    previousKey = key;
    AddSkip(lines);
    AddParagraph(lines, ShopFormat::kGroup, key);
}

CString CShopMgr::ItemText(const CShoppingListItem& item, bool summary) const
{
    const CIngData& line = item.Line();
    CString text;
    if (!line.m_strName.IsEmpty()) {
        if (summary)
            text = "[ ]\t";
        CString name, amount, unit;
        // A merged total may fit its stored unit badly, so the scaler supplies name, amount and
        // unit together. Otherwise the item's own values are printed, with name and unit put in
        // the plural according to the maximum.
        if (item.m_nConverted) {
            CQuantityScaler scaler;
            scaler.Init(3, 0, 1, 150);
            CQuantityScaler::Result r = scaler.ScaleIngredient(line, 1.0);
            name = r.name;
            amount = r.amount;
            unit = r.unit;
        } else {
            name = line.m_strName;
            AppendPluralSuffix(name, line.m_dMaxQty, line.m_strPlural, line.m_nUnitType != 0);
            char buffer[kAmountRoom + 1];
            FormatAmountRange(buffer, sizeof buffer, false, line.m_dMinQty, line.m_dMaxQty, true);
            amount = buffer;
            if (!line.m_strUnit.IsEmpty()) {
                unit = line.m_strUnit;
                ApplyPluralForm(unit, line.m_dMaxQty);
            }
        }
        text += name;
        if (!line.m_strPreparation.IsEmpty())
            text += ", " + line.m_strPreparation;
        CString trimmed = amount;
        trimmed.TrimLeft();
        trimmed.TrimRight();
        // Tested on the trimmed copy so that an amount of blanks leaves no stray comma. Name
        // Flour, preparation sifted, amount 2 and unit cups give "Flour, sifted, 2 cups".
        if (!trimmed.IsEmpty())
            text += ", " + amount;
        text += " ";
        text += unit;
    } else if (!line.m_strPreparation.IsEmpty()) {
        text = line.m_strPreparation;
    }
    // A detail line names its recipe in brackets, except in the layout by recipe, where the
    // heading already does. Summary lines mark an optional item with a short "+", which the
    // footnote explains.
    if (!summary && m_nLayout != kByRecipe) {
        text += "  (" + item.m_strText + ")";
        if (line.m_nOptional)
            text += ", Optional";
    } else {
        if (line.m_nOptional)
            text += "+";
        if (item.m_nChecked)
            text += " ++";
    }
    return text;
}

BOOL BuildCheckListLines(const std::vector<ShopCheckEntry>& entries, CString& title, ShopLines& lines)
{
    lines.clear();
    if (entries.empty()) {
        ShowMessageById(nullptr, nullptr, IDS_NOTHING_TO_PRINT, MB_OK);
        return FALSE;
    }
    char buffer[32];
    // The first entry alone decides the title, so the entries must all come from one list. Any
    // text other than the frequent item label gives the pantry title.
    UINT titleId = entries.front().itemText == LoadStringById(IDS_FREQUENT_ITEM) ? IDS_FREQUENT_ITEMS_LIST
                                                                                 : IDS_PANTRY_ITEMS_LIST;
    VxcLoadString(titleId, buffer, sizeof buffer);
    title = buffer;
    AddParagraph(lines, ShopFormat::kTitle, title);
    AddSkip(lines);
    for (const ShopCheckEntry& entry : entries) {
        // A checked Salt becomes "[", tab, "x", tab, "]", tab, "Salt". The three tabs go with the
        // three tab stops of kCheckList, so the brackets line up whether or not there is an x.
        CString text = "[\t";
        text += entry.checked ? "x" : " ";
        text += "\t]\t" + entry.text;
        AddParagraph(lines, ShopFormat::kCheckList, text);
    }
    return TRUE;
}
