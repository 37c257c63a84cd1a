/*
 * Converts nutrient values between the cookbook's per-gram form, the amount shown and the stored
 * per-100-gram form, and checks ingredient names before a save. Shown and ToStored both take the
 * gram basis from m_fUnitQty, while CheckSave relies on FindByName.
 */
#include "IngredientValues.h"

#include "CookbookDatabase.h"
#include "CustObList.h"

namespace ingredient {

NUTRITION Shown(const NUTRITION& perGram)
{
    NUTRITION shown(perGram);
    shown.Recalculate();
    if (shown.m_fUnitQty > 0.0f)
        shown.Multiply(static_cast<double>(shown.m_fUnitQty));
    return shown;
}

void ToStored(NUTRITION& shown)
{
    // A value of 25 shown for 50 grams becomes 2500 and then 50 per 100 grams.
    shown.Multiply(100.0);
    if (shown.m_fUnitQty >= 1.0f)
        shown.Divide(static_cast<double>(shown.m_fUnitQty));
}

bool BasisAccepted(double value)
{
    return value >= kLowestBasis && value <= kHighestBasis;
}

bool FindByName(CCookbookDatabase& db, const CString& name, CIngItem& found)
{
    if (name.IsEmpty())
        return false;
    CCustObList results;
    db.SearchIngredients(results, name, TRUE, FALSE);
    db.CloseRecordsets();
    if (results.IsEmpty())
        return false;
    auto* first = dynamic_cast<CIngItem*>(results.GetHead());
    if (!first || first->m_strName.CompareNoCase(name) != 0)
        return false;
    found = *first;
    return true;
}

SaveCheck CheckSave(CCookbookDatabase& db, const CString& name, const CRecordId& recordId)
{
    if (name.IsEmpty())
        return SaveCheck::kNoName;
    CIngItem existing;
    // A record may keep its own name: record 12 passes when the match is also 12, but a new record
    // with id 0 fails on a match.
    if (FindByName(db, name, existing) &&
        (recordId.GetNumber() == 0 || existing.m_id.GetNumber() != recordId.GetNumber()))
        return SaveCheck::kNameTaken;
    return SaveCheck::kFine;
}

}  // namespace ingredient
