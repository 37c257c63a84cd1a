#pragma once
// Composes the text of one ingredient line (amount, unit, name, preparation,
// optional mark), scaled to the wanted servings when asked, and writes a
// recipe's lines one paragraph each.

#include "CString.h"
#include "Quantity.h"
#include "ReportWriter.h"

class CCustObList;
class CIngData;

class CIngredientFormatter : public CReportWriter {
public:
    static constexpr int kFirstSize = 2000;
    static constexpr int kAmountSize = 50;  // the amount and unit texts

    // The device may be none when only FormatLine is used.
    CIngredientFormatter(COutputDevice* pDevice, const CCustObList* pIngredients, int nServings);

    // False for an empty list; else every line in list order, one paragraph each.
    bool FormatAll(const PrintLayout* pLayout);
    // The line into GetLine() (and the line buffer); writes nothing.
    void FormatLine(const CIngData& ingredient);
    // The whole composed line; the line buffer holds it cut to its 200 characters.
    const CString& GetLine() const { return m_strFormatted; }
    // A composed line as the recipe editor's list shows it: the first tab a
    // blank, up to the first line break, without trailing blanks.
    static CString ListText(CString line);

    CQuantityScaler m_scaler;
    const CCustObList* m_pIngredients;  // the recipe's, not owned
    int16_t m_nRecipeServings;

private:
    CString m_strFormatted;
};
