/*
 * Holds the table that describes the editing pane's fields and the text rules applied to them. The
 * control id is the key throughout: FindRecipeField turns it into a table entry and
 * RecipeFieldText into the recipe string behind the field. The remaining functions work on plain
 * texts and line counts, so they need neither a window nor a recipe.
 */
#include "RecipeFields.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "RecipeData.h"
#include "RecipeTime.h"
#include "resource.h"

namespace {

// The order matters: the ingredient list must stay at index kIngredientListField. Column and
// columns describe the rows, so the three times, as 1, 2 and 3 of 3, share one row.
const RecipeFieldSpec kFields[kRecipeFieldCount] = {
    {IDC_PANE_TITLE, "Title", 2, 1, 1, kFieldHeading, FieldKind::growing, 70, true},
    {IDC_PANE_SUBTITLE, "Subtitle", 2, 1, 1, kFieldHeading, FieldKind::growing, 70, true},
    {IDC_PANE_INTRO, "Introduction", 4, 1, 1, kFieldLong, FieldKind::growing, 4095, false},
    {IDC_PANE_SERVINGS, "Servings", 2, 1, 2, kFieldShort, FieldKind::servings, 0, false},
    {IDC_PANE_YIELD, "Yield", 2, 2, 2, kFieldShort, FieldKind::text, 20, true},
    {IDC_PANE_LINES, "", 2, 1, 1, kFieldList, FieldKind::lines, 0, false},
    {IDC_PANE_DIRECTIONS, "Directions", 7, 1, 1, kFieldLong, FieldKind::growing, 4095, false},
    {IDC_PANE_PREP_TIME, "Prep Time", 2, 1, 3, kFieldShort, FieldKind::time, 5, false},
    {IDC_PANE_COOK_TIME, "Cook Time", 2, 2, 3, kFieldShort, FieldKind::time, 5, false},
    {IDC_PANE_STAND_TIME, "Stand Time", 2, 3, 3, kFieldShort, FieldKind::time, 5, false},
    {IDC_PANE_COST, "Cost", 2, 1, 2, kFieldShort, FieldKind::cost, 0, true},
    {IDC_PANE_COST_UNIT, "Cost Unit", 2, 2, 2, kFieldShort, FieldKind::text, 20, true},
    {IDC_PANE_SOURCE, "Source", 2, 1, 1, kFieldLong, FieldKind::growing, 70, true},
    {IDC_PANE_DATE, "Date", 2, 1, 2, kFieldShort, FieldKind::text, 8, true},
    {IDC_PANE_PAGE, "Page", 2, 2, 2, kFieldShort, FieldKind::text, 8, true},
};

}  // namespace

const RecipeFieldSpec* RecipeFieldTable()
{
    return kFields;
}

const RecipeFieldSpec* FindRecipeField(unsigned id)
{
    for (const RecipeFieldSpec& f : kFields)
        if (f.id == id)
            return &f;
    return nullptr;
}

CString* RecipeFieldText(CRecipeData& r, unsigned id)
{
    // The pointer leads into the recipe itself: writing through it changes the recipe, and it is
    // valid only as long as the recipe is.
    switch (id) {
    case IDC_PANE_TITLE: return &r.m_strTitle;
    case IDC_PANE_SUBTITLE: return &r.m_strSubtitle;
    case IDC_PANE_INTRO: return &r.m_strIntro;
    case IDC_PANE_DIRECTIONS: return &r.m_strDirections;
    case IDC_PANE_YIELD: return &r.m_strYieldUnit;
    case IDC_PANE_PREP_TIME: return &r.m_strPrepTime;
    case IDC_PANE_COOK_TIME: return &r.m_strCookTime;
    case IDC_PANE_STAND_TIME: return &r.m_strStandTime;
    case IDC_PANE_COST_UNIT: return &r.m_strCostUnit;
    case IDC_PANE_SOURCE: return &r.m_strSource;
    case IDC_PANE_DATE: return &r.m_strDate;
    case IDC_PANE_PAGE: return &r.m_strPage;
    default: return nullptr;
    }
}

ServingsVerdict JudgeServings(const char* text, int16_t& servings)
{
    // The zeroed buffer is one longer than what strncpy may fill, so the text always ends. A null
    // text stays empty and gets the verdict nothing.
    char read[16] = {};
    if (text)
        std::strncpy(read, text, sizeof read - 1);
    if (!read[0])
        return ServingsVerdict::nothing;
    // Signs, blanks and points are refused here too, so "-4" and "2.5" are notDigits and not
    // outOfRange.
    for (const char* p = read; *p; ++p)
        if (!std::isdigit(static_cast<unsigned char>(*p)))
            return ServingsVerdict::notDigits;
    const long number = std::strtol(read, nullptr, 10);
    // "0" and "1000" fall outside; servings is left as it was unless the text is accepted.
    if (number < 1 || number > 999)
        return ServingsVerdict::outOfRange;
    servings = static_cast<int16_t>(number);
    return ServingsVerdict::accepted;
}

CString WithoutLineBreaks(const char* text)
{
    CString result;
    // Nothing takes the place of a dropped character: "a", tab, "b" becomes "ab".
    for (const char* p = text ? text : ""; *p; ++p)
        if (*p != '\r' && *p != '\n' && *p != '\t')
            result += *p;
    return result;
}

CString NormalizedTime(const char* text)
{
    int hours = 0;
    int minutes = 0;
    // Hours and minutes start at 0 and a null text is parsed as an empty one.
    ParseMinutes(text ? text : "", hours, minutes);
    return CString(FormatMinutes(hours, minutes));
}

int16_t LinesAfterTyping(int16_t lines, int caretLine)
{
    return caretLine + 1 == lines ? static_cast<int16_t>(lines + 1) : lines;
}

int16_t LinesAfterLoading(int16_t lines, int lineCount)
{
    // A text of 7 lines makes a 7 line field 8 high, while one of 3 lines leaves it at 7.
    return lineCount + 1 > lines ? static_cast<int16_t>(lineCount + 1) : lines;
}
