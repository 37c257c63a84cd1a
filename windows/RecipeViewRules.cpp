/*
 * Settles small questions for the recipe view from its arguments alone. The print mask is built
 * first and then tested for parts beyond the base. FindPlanRecipe uses StripServingsSuffix to get
 * from a displayed line back to a plan item.
 */
#include "RecipeViewRules.h"

namespace {

constexpr BYTE kPrintBase = RECIPE_PART_MAIN | RECIPE_PART_INGREDIENTS;
constexpr int kFirstTemplateWithCategories = 2;
constexpr int kLastTemplateWithCategories = 3;

}  // namespace

BYTE RecipePrintParts(bool withNutrition, int recipeTemplate)
{
    BYTE parts = kPrintBase;
    if (withNutrition)
        parts |= RECIPE_PART_NUTRITION;
    if (recipeTemplate >= kFirstTemplateWithCategories && recipeTemplate <= kLastTemplateWithCategories)
        parts |= RECIPE_PART_CATEGORIES;
    return parts;
}

bool PrintNeedsLoad(BYTE printParts)
{
    return (printParts & (RECIPE_PART_NUTRITION | RECIPE_PART_CATEGORIES)) != 0;
}

StepButtons ButtonsAfterStep(StepButtons before, bool forward, int16_t result)
{
    StepButtons after = before;
    if (forward) {
        // Opens even when the step reports that nothing moved; only the button of the direction
        // taken depends on the result.
        after.prev = true;
        if (result == STEP_NOW_LAST || result == STEP_AT_LAST)
            after.next = false;
    } else {
        after.next = true;
        if (result == STEP_NOW_FIRST || result == STEP_AT_FIRST)
            after.prev = false;
    }
    return after;
}

CString StripServingsSuffix(const char* lineText)
{
    CString text(lineText ? lineText : "");
    if (text.IsEmpty() || text[text.GetLength() - 1] != ')')
        return text;
    // The servings are the last parenthesised part: a name may hold brackets
    // of its own.
    int open = text.ReverseFind('(');
    if (open < 0)
        return text;
    // "Pie (Apple)  (4)" is cut to "Pie (Apple)" once the trim has removed the blanks before the
    // bracket.
    CString name = text.Left(open);
    name.TrimRight();
    return name;
}

const CMenuItem* FindPlanRecipe(const CMenuData& plan, const char* lineText)
{
    // The line as it stands first: a recipe whose own name ends in brackets
    // and that shows no servings.
    const CString texts[] = {CString(lineText ? lineText : ""), StripServingsSuffix(lineText)};
    const CCustObList& items = plan.GetItems();
    // The texts form the outer loop, so an exact match late in the plan beats a stripped match
    // earlier on. The item returned still belongs to the plan.
    for (const CString& name : texts) {
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            auto* item = dynamic_cast<const CMenuItem*>(items.GetNext(pos));
            if (item && item->m_strType == "R" && item->m_strText == name)
                return item;
        }
    }
    return nullptr;
}
