#pragma once
// Ingredient lines for the tests of the report writers.

#include "IngData.h"

// A counted line (the scaler keeps its unit): amount, unit, name, preparation.
inline CIngData* NewIngredientLine(double amount, const char* unit, const char* name, const char* prep)
{
    CIngData* l = new CIngData;
    l->m_dMinQty = l->m_dMaxQty = amount;
    l->m_strUnit = unit;
    l->m_strName = name;
    l->m_strPreparation = prep;
    l->m_nUnitType = 5;
    return l;
}
