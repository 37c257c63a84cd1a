#pragma once
// The shopping form's and its dialogs' decisions that need no window: the
// sort combo's entries and what a choice sets, the Edit and Delete buttons
// by the selected line, list names typed by the user, and the buttons of the
// store sections dialog.

#include <cstdint>
#include <vector>

#include "CString.h"

// Run-long: the sort the form shows, kept from one opening to the next.
extern int16_t g_nShopSortMode;   // 0 all store sections, 1 ingredient, 2 recipe, 3 one store
extern int32_t g_lShopSortStore;  // the store's record number in mode 3, else 0

// The sort combo: three fixed entries, then one per store.
constexpr int kSortFixedEntries = 3;

struct ShopSort {
    int16_t mode = 0;
    int32_t store = 0;
};

// What choosing the entry (its item data for a store) sets; entries below 0
// choose nothing and leave `current`.
ShopSort SortForEntry(int entry, int32_t itemData, ShopSort current);
// The entry that shows the sort; -1 when its store is not among storeIds
// (the stores in the combo's order).
int EntryForSort(ShopSort sort, const std::vector<int32_t>& storeIds);
// "Detailed Items List" only for the sorts that list item by item.
bool DetailAllowed(int16_t mode);
// "Unassigned Store Sections" only when one store orders the list.
bool UnassignedAllowed(int16_t mode);

struct LineButtons {
    bool edit = false;
    bool remove = false;
};
// A recipe line can be deleted; a detail item line edited and deleted.
LineButtons ButtonsForLineCode(int16_t code);

enum class ListNameProblem { none, empty, tooLong, badCharacter };
constexpr int kMaxListName = 8;
// A list's file name: one to eight letters and digits.
ListNameProblem CheckListName(const char* name);
// The list name of a file found as "name.shp": cut at the first '.'.
CString ListNameOfFile(const char* fileName);
// The position of the name among names, compared without case, exactly; -1 when absent.
int FindListName(const std::vector<CString>& names, const char* name);

// The Assign Store Sections dialog's buttons from the two lists' selections.
struct SectionButtons {
    bool add = false;
    bool remove = false;
    bool up = false;
    bool down = false;
};
// assignedSelected: the selected positions of the assigned list, ascending.
SectionButtons ButtonsForSections(int assignedCount, const std::vector<int>& assignedSelected, int allSelectedCount);
