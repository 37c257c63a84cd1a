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

class CIngData;

class CMealMasterImporter : public CRecipeFileImporter {
public:
    using CRecipeFileImporter::CRecipeFileImporter;

    // Valid when the first non-blank line is a header line (below).
    int IsValidFile() override;
    int ReadTitles() override;

protected:
    int ReadBody(int64_t position, CRecipeData* recipe) override;

private:
    // One column of an ingredient line (its text from the amount on) into
    // the target list; the right-hand column of a two-column line into the
    // pending list.
    // A column's last line, its name field still open to continuation lines.
    struct OpenLine {
        CIngData* line = nullptr;  // owned by its list
        std::string field;         // its name column
        std::string more;          // what its continuation lines added
    };
    void ParseIngredient(const std::string& text, bool wholeLine, CCustObList& target, OpenLine& open);
    // The open line's name and preparation split and mapped onto the cookbook.
    void FinishLine(OpenLine& open);
    void FlushPending(CRecipeData& recipe);

    CCustObList m_Pending;  // right-hand column lines, held until their group ends
    OpenLine m_Left;
    OpenLine m_Right;
};

// The line begins with "-----" or "MMMMM" and names the program ("Meal-Master",
// in any case).
bool IsMealMasterHeader(const std::string& line);
