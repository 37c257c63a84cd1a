#pragma once
// The ingredient dialog's arithmetic and name rules below the window:
// nutrient values are stored per 100 grams, arrive from the cookbook
// per gram and are shown for the gram basis the user chose; the basis must be
// 1 to 999; a name is taken by the first ingredient that begins with it.

#include "CString.h"
#include "ListItem.h"
#include "Nutrition.h"

class CCookbookDatabase;

namespace ingredient {

constexpr double kLowestBasis = 1.0;
constexpr double kHighestBasis = 999.0;
constexpr double kDefaultBasis = 100.0;

// What the boxes show for a record holding per-gram values: calories
// recomputed (unless read-only), then everything times the basis when it is
// above 0.
NUTRITION Shown(const NUTRITION& perGram);
// The shown values (the basis in m_fUnitQty) made per 100 grams: times 100,
// then divided by the basis when it is 1 or more.
void ToStored(NUTRITION& shown);
// The gram basis check of every update of its box.
bool BasisAccepted(double value);

// The ingredient whose name equals the text apart from case, found as the
// first ingredient whose name begins with it (SearchIngredients, prefix,
// first row); false when there is none.
bool FindByName(CCookbookDatabase& db, const CString& name, CIngItem& found);

enum class SaveCheck { kFine, kNoName, kNameTaken };
// Save steps 1 and 2: a name is needed, and it may not be another
// ingredient's (any ingredient's for a record without an id).
SaveCheck CheckSave(CCookbookDatabase& db, const CString& name, const CRecordId& recordId);

}  // namespace ingredient
