/*
 * Builds ingredient lines as text and sends them to the report output. FormatAll applies the print
 * options, then has FormatLine compose each ingredient into the shared m_strFormatted and writes
 * that before the next line replaces it. FormatLine can also be used alone, with ListText making
 * its tabbed line fit for display.
 */
#include "IngredientFormatter.h"

#include <cstring>

#include "AmountText.h"
#include "CustObList.h"
#include "IngData.h"
#include "OutputDevice.h"
#include "TextUtil.h"

CIngredientFormatter::CIngredientFormatter(COutputDevice* pDevice, const CCustObList* pIngredients,
                                           int nServings)
    : CReportWriter(pDevice, kFirstSize), m_pIngredients(pIngredients),
      m_nRecipeServings(static_cast<int16_t>(nServings))
{
    m_scaler.Init(3, 0, 1, 150);
}

bool CIngredientFormatter::FormatAll(const PrintLayout* pLayout)
{
    if (!m_pIngredients || m_pIngredients->IsEmpty())
        return false;
    ApplyPrintOptions(pLayout);
    for (POSITION p = m_pIngredients->GetHeadPosition(); p;) {
        // Entries of another class are skipped, not treated as an error.
        const CIngData* ing = dynamic_cast<const CIngData*>(m_pIngredients->GetNext(p));
        if (!ing)
            continue;
        FormatLine(*ing);
        WriteText(m_strFormatted, 0);
    }
    return true;
}

CString CIngredientFormatter::ListText(CString line)
{
    const int tab = line.Find('\t');
    if (tab >= 0)
        line.SetAt(tab, ' ');
    // Cutting at the first \n and then at the first \r in the rest ends the text at whichever
    // comes first.
    for (char end : {'\n', '\r'}) {
        const int at = line.Find(end);
        if (at >= 0)
            line = line.Left(at);
    }
    line.TrimRight(" ");
    return line;
}

void CIngredientFormatter::FormatLine(const CIngData& ing)
{
    const char* optional = ing.m_nOptional ? ", (optional)" : "";
    CString name = ing.m_strName;
    const bool nameBlank = IsBlank(name);

    CString prep;
    if (!ing.m_strPreparation.IsEmpty()) {
        // With the switch set the preparation goes before the name, as in "chopped onion";
        // otherwise it follows, as in "onion, chopped". A blank name needs no separator.
        if (ing.m_nSwitch) {
            prep = ing.m_strPreparation;
            if (!nameBlank)
                prep += " ";
        } else {
            prep = nameBlank ? ing.m_strPreparation : CString(", ") + ing.m_strPreparation;
        }
    }

    CString amount;
    CString unit;
    if (m_nScaling == 1) {
        // Six servings wanted from a recipe for four give 1.5; the cast prevents integer division,
        // and a count of 0 on either side means no scaling.
        const double ratio = (m_nServings != 0 && m_nRecipeServings != 0)
                                 ? static_cast<double>(m_nServings) / m_nRecipeServings
                                 : 1.0;
        CQuantityScaler::Result r = m_scaler.ScaleIngredient(ing, ratio);
        amount = r.amount;
        unit = r.unit;
        if (ing.m_strType == "I")
            name = r.name;
    } else {
        char buffer[kAmountSize + 1] = {};
        FormatAmountRange(buffer, sizeof buffer, m_nAmountFormat != 0, ing.m_dMinQty, ing.m_dMaxQty,
                          false);
        amount = buffer;
        if (ing.m_strType == "I")
            AppendPluralSuffix(name, ing.m_dMaxQty, ing.m_strPlural, ing.m_nUnitType != 0);
        unit = ing.m_strUnit;
        // The larger quantity decides the plural, for the unit as for the name.
        if (!unit.IsEmpty())
            ApplyPluralForm(unit, ing.m_dMaxQty);
    }
    if (!unit.IsEmpty())
        unit += " ";
    // The tab is added even after an empty amount, so the amount column is always there.
    amount += "\t";
    // Comes after the name is settled, so the whole of it is in capitals.
    if (ing.m_strType == "R")
        name.MakeUpper();

    // Composed whole: the parts together can pass the 200-character line buffer.
    if (ing.m_nSwitch)
        m_strFormatted = amount + unit + prep + name + optional + "\n";
    else
        m_strFormatted = amount + unit + name + prep + optional + "\n";
    std::strncpy(m_szLine, m_strFormatted, kLineSize - 1);
    // strncpy writes no terminator when the line fills the buffer.
    m_szLine[kLineSize - 1] = '\0';
}
