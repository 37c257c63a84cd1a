#pragma once
// The reader of MasterCook text exports (".mxp"): title, source, servings,
// preparation time, categories, ingredient columns measured on the dash rule
// under their heading, and directions. Categories are filed under
// "MasterCook Import".

#include <cstdint>
#include <string>

#include "RecipeImporter.h"

class CMasterCookImporter : public CRecipeFileImporter {
public:
    using CRecipeFileImporter::CRecipeFileImporter;

    // Valid when the first non-blank line is a header line (below).
    int IsValidFile() override;
    int ReadTitles() override;

protected:
    int ReadBody(int64_t position, CRecipeData* recipe) override;

private:
    // The five column positions on the dash rule; false when it has fewer
    // than three groups of dashes.
    bool MeasureColumns(const std::string& rule);
    void ParseIngredient(const std::string& text, CRecipeData& recipe);

    // Start and end of the first and second dash group, start of the third.
    size_t m_nAmountStart = 0;
    size_t m_nAmountEnd = 0;
    size_t m_nMeasureStart = 0;
    size_t m_nMeasureEnd = 0;
    size_t m_nIngredientStart = 0;
};

// A line "* Exported from ... MasterCook ... *" (blanks around it allowed).
bool IsMasterCookHeader(const std::string& line);
