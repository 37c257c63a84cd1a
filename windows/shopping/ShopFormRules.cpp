/*
 * Turns combo positions, line codes, typed names and list selections into plain values, with no
 * window involved. SortForEntry and EntryForSort are the two directions of one mapping and must
 * agree on kSortFixedEntries. Most functions depend on their arguments alone; the two globals
 * merely hold the current sort between openings.
 */
#include "ShopFormRules.h"

#include <cctype>

int16_t g_nShopSortMode = 0;
int32_t g_lShopSortStore = 0;

ShopSort SortForEntry(int entry, int32_t itemData, ShopSort current)
{
    if (entry < 0)
        return current;
    if (entry < kSortFixedEntries)
        return {static_cast<int16_t>(entry), 0};
    // Entries from 3 up are stores, told apart by item data: entry 4 with data 17 gives mode 3,
    // store 17.
    return {3, itemData};
}

// With stores 5, 9 and 12, a sort by store 9 is found at index 1 and gives entry 3 + 1 = 4.
int EntryForSort(ShopSort sort, const std::vector<int32_t>& storeIds)
{
    if (sort.mode >= 0 && sort.mode < kSortFixedEntries)
        return sort.mode;
    if (sort.mode != 3)
        return -1;
    for (size_t i = 0; i < storeIds.size(); ++i)
        if (storeIds[i] == sort.store)
            return kSortFixedEntries + static_cast<int>(i);
    return -1;
}

bool DetailAllowed(int16_t mode)
{
    return mode == 0 || mode == 1;
}

bool UnassignedAllowed(int16_t mode)
{
    return mode == 3;
}

LineButtons ButtonsForLineCode(int16_t code)
{
    switch (code) {
    case 28: return {false, true};
    case 30: return {true, true};
    default: return {};
    }
}

ListNameProblem CheckListName(const char* name)
{
    CString text = name ? name : "";
    if (text.IsEmpty())
        return ListNameProblem::empty;
    // Characters are checked before length, so a ten-character name with a hyphen reports
    // badCharacter. The cast keeps negative char values out of isalnum, where they are undefined.
    for (int i = 0; i < text.GetLength(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(text[i])))
            return ListNameProblem::badCharacter;
    if (text.GetLength() > kMaxListName)
        return ListNameProblem::tooLong;
    return ListNameProblem::none;
}

CString ListNameOfFile(const char* fileName)
{
    CString text = fileName ? fileName : "";
    int dot = text.Find('.');
    return dot < 0 ? text : text.Left(dot);
}

int FindListName(const std::vector<CString>& names, const char* name)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i].CompareNoCase(name ? name : "") == 0)
            return static_cast<int>(i);
    return -1;
}

SectionButtons ButtonsForSections(int assignedCount, const std::vector<int>& assignedSelected, int allSelectedCount)
{
    SectionButtons b;
    const bool any = !assignedSelected.empty();
    b.remove = any;
    b.up = any && assignedSelected.front() != 0;
    // Down is refused only when the last entry alone is selected: of 4 entries, position 3 by
    // itself disables it, while 2 and 3 together do not.
    b.down = any && !(assignedSelected.size() == 1 && assignedSelected.front() == assignedCount - 1);
    b.add = allSelectedCount > 0;
    return b;
}
