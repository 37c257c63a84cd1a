#pragma once
// The reader of MealMaster text files: title, categories, servings,
// ingredient lines in one or two columns with headings between their
// groups, and directions. Categories are filed under "MealMaster Import";
// an ingredient the cookbook does not know moves into the preparation.

#include <cstdint>
#include <string>
#include <vector>

#include "CustObList.h"
#include "RecipeImporter.h"

class CMealMasterImporter : public CRecipeFileImporter {
public:
    using CRecipeFileImporter::CRecipeFileImporter;

    // Valid when the first non-blank line begins with "-----" and holds "Meal-Master".
    int IsValidFile() override;
    int ReadTitles() override;

protected:
    int ReadBody(int64_t position, CRecipeData* recipe) override;

private:
    // One column of an ingredient line (its text from the amount on) into
    // the target list; the right-hand column of a two-column line into the
    // pending list.
    void ParseIngredient(const std::string& text, bool wholeLine, CCustObList& target);
    void FlushPending(CRecipeData& recipe);

    CCustObList m_Pending;  // right-hand column lines, held until their group ends
};

// The line holds "Meal-Master" after its leading "-----".
bool IsMealMasterHeader(const std::string& line);
