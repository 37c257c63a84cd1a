#pragma once
// The reader of the tagged text recipe format (".mjt"): nearly the whole
// recipe record, one tag line per field, blocks for the categories, each
// ingredient line and each reference. Categories are filed under the import
// category "Provendra Import"; unknown ingredients are added to the cookbook.

#include <cstdint>
#include <string>
#include <vector>

#include "RecipeImporter.h"

class NUTRITION;

class CTextRecipeImporter : public CRecipeFileImporter {
public:
    using CRecipeFileImporter::CRecipeFileImporter;

    // Valid when the first tag line of the file is a Recipe tag.
    int IsValidFile() override;
    int ReadTitles() override;

protected:
    int ReadBody(int64_t position, CRecipeData* recipe) override;

private:
    static constexpr int kEndLine = 22;
    static constexpr int kEndOfFile = -1;

    // The next tag line's index (its value kept for the field readers), 22 for
    // an end line, 20 for a line that is not a known tag (error 12) and -1
    // when the file ends (error 13). Other lines are skipped.
    int NextTag();
    // The next field of the value; false when there is none (error 12 unless
    // the value simply ended). After a failure every later field fails too.
    bool NextField(std::string& field);
    // n fields; false when any is missing.
    bool NextFields(int n, std::vector<std::string>& fields);
    // A text value starting with the rest of the tag line: up to its " | ",
    // or, when the line holds none, across lines up to the next "|".
    bool ReadTextValue(const std::string& first, CString& text, bool* multiLine = nullptr);
    bool ReadTextTag(CString& text);
    bool ReadNutrition(NUTRITION& nutrition);
    int ReadCategories(CRecipeData& recipe);
    int ReadIngredient(CRecipeData& recipe);
    int ReadReference(CRecipeData& recipe);
    // Fails the recipe with the code (replacing a field error).
    int Fail(int code);

    std::string m_Value;
    size_t m_nCursor = 0;
    bool m_bHasValue = false;
};

// Field conversions of the format; each answers 0 (or "Z", "000000") for a
// text that does not hold its kind of value.
double TextRecipeDouble(const std::string& field);
float TextRecipeFloat(const std::string& field);  // beyond +-1e12: 0
int16_t TextRecipeShort(const std::string& field);
char TextRecipeChar(const std::string& field);
CRecordId TextRecipeId(const std::string& field);
