/*
 * Turns a recipe into lines of tagged text, with " | " after the tag and after a field.
 * ComposeTextRecipe builds them in a fixed order from small helpers: the heading texts,
 * categories, ingredient blocks, nutrition, directions and references. CTextRecipeImporter reads
 * fields by position, so a change to their order or number here needs the same change there. A
 * line that starts with ">" closes the category list, an ingredient, a reference or the whole
 * entry.
 */
#include "TextRecipeExport.h"

#include "IngData.h"
#include "ListItem.h"
#include "Nutrition.h"
#include "RecipeData.h"
#include "TextRecipeTags.h"

namespace {

CString Tag(int index)
{
    return CString(TextRecipeTagText(index)) + kTextRecipeBar;
}

CString Field(const CString& text)
{
    return text + kTextRecipeBar;
}

CString Number(const char* format, double value)
{
    CString s;
    s.Format(format, value);
    return Field(s);
}

CString Short(int value)
{
    CString s;
    s.Format("%d", value);
    return Field(s);
}

CString NutritionLine(int tag, const NUTRITION* n)
{
    // Stands in when the recipe or ingredient has no nutrition: the line still gets its 13 fields
    // (11 nutrients, unit type, unit quantity), the number ReadNutrition asks for.
    NUTRITION empty;
    if (!n)
        n = &empty;
    CString line = Tag(tag);
    for (int i = 0; i < 11; ++i)
        line += Number("%.3f", *n->Nutrient(i));
    line += Number("%.3f", n->m_fUnitType);
    line += Number("%.3f", n->m_fUnitQty);
    return line + ">";
}

// Photo, sound and video references carry their file name alone.
CString ReferenceContent(const RefListItem& ref)
{
    const CString& content = ref.m_strContent;
    if (ref.m_cKind != 'P' && ref.m_cKind != 'S' && ref.m_cKind != 'V')
        return content;
    int slash = content.ReverseFind('\\');
    // "C:\pics\tart.jpg" becomes "tart.jpg"; a path that ends in a backslash has no file name
    // after it and is kept whole.
    if (slash >= 0 && slash < content.GetLength() - 1)
        return content.Mid(slash + 1);
    return content;
}

}  // namespace

void AppendTagText(RecipeLines& lines, int tag, const CString& text, bool closing)
{
    if (text.GetLength() <= kTextRecipeOneLineText) {
        AppendTextLines(lines, Tag(tag) + Field(text) + (closing ? ">" : ""));
        return;
    }
    lines.push_back(Tag(tag));
    AppendTextLines(lines, text);
    // The line starts with the blank of " | ", so the importer does not take its ">" for the end
    // of a block. ReadTextValue stops at the bar, and NextTag then skips the " >" that is left.
    lines.push_back(CString(kTextRecipeBar) + (closing ? ">" : ""));
}

void ComposeTextRecipe(const CRecipeData& r, RecipeLines& lines)
{
    AppendTagText(lines, kTagRecipe, "Marjolane - Recipe Text Export", false);
    AppendTagText(lines, kTagVersion, "1.0", true);
    lines.emplace_back();
    AppendTagText(lines, kTagTitle, r.m_strTitle, true);
    AppendTagText(lines, kTagSubtitle, r.m_strSubtitle, true);
    AppendTagText(lines, kTagIntroduction, r.m_strIntro, true);
    AppendTagText(lines, kTagSource, r.m_strSource, true);
    CString servings;
    // The step through uint16_t keeps the number within 16 bits: -1 is written as 65535, where a
    // direct cast to unsigned would give 4294967295. TextRecipeShort turns it back into -1.
    servings.Format("%u", static_cast<unsigned>(static_cast<uint16_t>(r.m_nServings)));
    lines.push_back(Tag(kTagServings) + Field(servings) + ">");
    AppendTextLines(lines, Tag(kTagTimings) + Field(r.GetPrepTime()) + Field(r.GetCookTime()) +
                               Field(r.GetStandTime()) + ">");
    lines.push_back(Tag(kTagCost) + Number("%f", r.m_dCost) + ">");
    AppendTagText(lines, kTagYield, r.m_strYieldUnit, true);

    lines.push_back(Tag(kTagCategories));
    CMapStringToPtr names(10);
    CollectCategoryNames(r.GetCategories(), names);
    for (const CString& name : CategoryNamesOf(names))
        AppendTextLines(lines, Field(name));
    lines.emplace_back(">");
    lines.emplace_back();

    const CCustObList& ingredients = r.GetIngredients();
    for (POSITION pos = ingredients.GetHeadPosition(); pos;) {
        const auto* l = dynamic_cast<const CIngData*>(ingredients.GetNext(pos));
        if (!l)
            continue;
        // An ingredient is a block: this opening tag, four tagged lines and a closing ">". Name,
        // unit and seasoning appear on two of the lines, and the importer keeps the value it reads
        // last.
        lines.push_back(Tag(kTagIngredient));
        AppendTextLines(lines, Tag(kTagIngredientLine) + Field(l->m_strName) + Field(l->m_strPlural) +
                                   Field(l->m_strType) + Number("%.3f", l->m_dPieceWeight) +
                                   Number("%.3f", l->m_dLiquidWeight) + Number("%.3f", l->m_dDryWeight) +
                                   Short(l->m_nSeasoning) + Field(l->m_strGrouping) +
                                   Field(l->m_idGrouping.GetText()) + ">");
        lines.push_back(NutritionLine(kTagIngredientNutrition, l->PeekNutrition()));
        AppendTextLines(lines, Tag(kTagUnit) + Field(l->m_strUnit) + Field(l->m_idUnit.GetText()) +
                                   Short(l->m_nUnitType) + Number("%.3f", l->m_dUnitFactor1) +
                                   Number("%.3f", l->m_dUnitFactor2) + Short(l->m_nSystem) + ">");
        // The larger quantity comes before the smaller one, as ReadIngredient expects.
        AppendTextLines(lines, Tag(kTagQuantity) + Number("%.3f", l->m_dMaxQty) + Number("%.3f", l->m_dMinQty) +
                                   Field(l->m_strUnit) + Field(l->m_strName) + Field(l->m_strPreparation) +
                                   Short(l->m_nSeasoning) + Short(l->m_nSwitch) + ">");
        lines.emplace_back(">");
        lines.emplace_back();
    }

    lines.push_back(NutritionLine(kTagRecipeNutrition, r.PeekNutrition()));
    AppendTagText(lines, kTagDirections, r.m_strDirections, true);
    const CRefList& refs = r.GetReferences();
    for (int i = 0; i < refs.GetSize(); ++i) {
        const RefListItem* ref = refs.GetItem(i);
        if (!ref)
            continue;
        AppendTextLines(lines, Tag(kTagReference) + Field(CString(ref->m_cKind, 1)) + Field(ref->m_strName));
        // The content goes on a line of its own after the kind and name, which makes the importer
        // read it as running text up to the next bar.
        AppendTextLines(lines, Field(ReferenceContent(*ref)));
        lines.emplace_back(">");
    }
    // Closes the entry opened by the recipe tag at the top; ReadBody reports success when it
    // reaches this line.
    lines.emplace_back(">");
    lines.emplace_back();
}
