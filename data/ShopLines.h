#pragma once
// The lines of a shopping list as the shopping window shows them and the
// printout writes them: paragraphs with a format, an item code and the item
// data, skipped lines and rules. The window and the report output turn them
// into their own paragraphs; the data layer decides what they say.

#include <cstdint>
#include <vector>

#include "CString.h"

enum class ShopFormat : int16_t {
    kCurrent,      // the device's own format
    kTitle,        // bold, centred, 160 %
    kSection,      // bold, left, 140 %
    kGroup,        // bold, left, 100 %
    kItem,         // hanging, first tab 5, 100 %
    kCheckList,    // hanging, tabs 2, 4 and 8, 100 % (the pantry and frequent printout)
};

// Item codes: what a line stands for, so that a selected line can be acted on.
constexpr int16_t kShopCodeText = 0;      // titles, headings, texts; data 0
constexpr int16_t kShopCodeRecipe = 28;   // a recipe entry; data its value
constexpr int16_t kShopCodeDetail = 30;   // a detail line; data the item's number
constexpr int16_t kShopCodeSummary = 31;  // a summary line; data the item's number
constexpr int16_t kShopCodeChecked = 32;  // an item with a check mark; data its number

struct ShopLine {
    enum Kind : int16_t { kParagraph, kSkip, kRule };

    Kind kind = kParagraph;
    ShopFormat format = ShopFormat::kCurrent;
    CString text;
    int16_t code = kShopCodeText;
    int32_t data = 0;
    int16_t ruleWeight = 0;
};

using ShopLines = std::vector<ShopLine>;

// One entry of the pantry or frequent list box: its text and check mark.
struct ShopCheckEntry {
    CString text;      // as the list box shows it
    CString itemText;  // the item's own text ("Pantry Item", "Frequent Item")
    bool checked = false;
};

// The printout of the pantry or frequent list: FALSE with "This list contains
// no items.  Nothing will be printed." for no entries; else the title (the
// document name too) and the lines.
BOOL BuildCheckListLines(const std::vector<ShopCheckEntry>& entries, CString& title, ShopLines& lines);
