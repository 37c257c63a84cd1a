// Reading a nutrition record from the current row of a nutrition record set.

#include "Nutrition.h"
#include "PortRecordset.h"
#include "SchemaIds.h"

void NUTRITION::Exchange(CGenericRecordset& rs)
{
    // The typed getters belong to the record sets with run-time columns.
    if (auto* row = dynamic_cast<CPortRecordset*>(&rs)) {
        for (int i = 0; i < kNutrients; ++i)
            row->GetFloatById(kNutrientColumns[i], *Nutrient(i));
        row->GetShortValueById(kNutritionReadOnly, m_nReadOnly);
        // Typed-in values keep their typed calories (Recalculate leaves them).
        if (m_nReadOnly)
            row->GetFloatById(kNutritionCalories, m_fCalories);
        row->GetFloatById(kNutritionUnitType, m_fUnitType);
        row->GetFloatById(kNutritionUnitQty, m_fUnitQty);
    }
    Recalculate();
}
