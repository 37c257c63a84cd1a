/*
 * Reads recipes from MasterCook text exports. ReadTitles scans for header lines and records each
 * title with the position just after it; ReadBody starts from such a position and takes the parts
 * in their fixed order, from source to directions. The dash rule above the ingredients is measured
 * first, and ParseIngredient cuts the lines after it by those columns. A missing label sets an
 * error and ends the body with 0, while what was read before stays in the recipe.
 */
#include "MasterCookImporter.h"

#include <memory>

#include "AmountText.h"
#include "IngData.h"
#include "RecipeData.h"
#include "resource.h"

namespace {

constexpr size_t kTitleLength = 70;
// The same width as the exporter's "%-32s" category slots.
constexpr size_t kCategoryWidth = 32;

bool Contains(const std::string& line, const char* text, size_t from = 0)
{
    return line.find(text, from) != std::string::npos;
}

}  // namespace

bool IsMasterCookHeader(const std::string& line)
{
    // "*  Exported from  MasterCook  *", "* Exported from MasterCook Mac *", and
    // the form this program wrote before, "*  Exported from Marjolane for
    // MasterCook II  *": a line of notes that names the program is none.
    std::string text = TrimBlanks(line);
    // The size check keeps front() off an empty text and stops a lone "*" from counting as both
    // ends.
    if (text.size() < 2 || text.front() != '*' || text.back() != '*')
        return false;
    size_t from = text.find("Exported from");
    return from != std::string::npos && text.find("MasterCook", from) != std::string::npos;
}

int CMasterCookImporter::IsValidFile()
{
    if (!m_pStream || !IsGood())
        return 0;
    return FirstNonBlankLine() && IsMasterCookHeader(m_Line) ? 1 : 0;
}

int CMasterCookImporter::ReadTitles()
{
    if (!StartTitleScan())
        return GetTitleCount();
    while (ReadLine(m_Line)) {
        if (!IsMasterCookHeader(TrimLeftBlanks(m_Line)))
            continue;
        // The title stands on the second line after the header, with one line between them that is
        // skipped unread.
        if (!ReadLine(m_Line) || !ReadLine(m_Line))
            break;
        // A recipe with an empty title is not listed. Tell() is taken after the title line, where
        // ReadBody expects to find the source next.
        std::string title = TrimBlanks(m_Line).substr(0, kTitleLength);
        if (!title.empty())
            AddTitle(CString(title), Tell());
    }
    return EndTitleScan();
}

// For the exporter's rule of 8, 20 and 18 dashes the groups are 0 to 8, 9 to 29 and 30 to 48, each
// end being one past the last dash. The members change only when all three groups are found.
bool CMasterCookImporter::MeasureColumns(const std::string& rule)
{
    size_t at[6];
    size_t pos = 0;
    for (int group = 0; group < 3; ++group) {
        size_t start = rule.find('-', pos);
        if (start == std::string::npos)
            return false;
        size_t end = rule.find_first_not_of('-', start);
        if (end == std::string::npos)
            end = rule.size();
        at[2 * group] = start;
        at[2 * group + 1] = end;
        pos = end;
    }
    m_nAmountStart = at[0];
    m_nAmountEnd = at[1];
    m_nMeasureStart = at[2];
    m_nMeasureEnd = at[3];
    m_nIngredientStart = at[4];
    return true;
}

void CMasterCookImporter::ParseIngredient(const std::string& tabbed, CRecipeData& recipe)
{
    // The rule was measured with its tabs expanded, so the line needs the same before it is cut.
    std::string text = TrimRightBlanks(ExpandTabs(tabbed));
    if (IsBlankText(text))
        return;
    auto line = std::make_unique<CIngData>();
    std::string amount, measure, field;
    if (text.size() <= m_nIngredientStart) {
        // Short of the ingredient column: a name alone, out of its place.
        field = TrimBlanks(text);
    } else {
        amount = text.substr(0, m_nAmountEnd);
        measure = TrimBlanks(text.substr(m_nMeasureStart, m_nMeasureEnd - m_nMeasureStart));
        field = TrimRightBlanks(text.substr(m_nIngredientStart));
    }
    // A heading between groups, as the exporter writes it: "-----text-----".
    if (IsBlankText(amount) && measure.empty() && field.size() > 10 && field.compare(0, 5, "-----") == 0 &&
        field.compare(field.size() - 5, 5, "-----") == 0) {
        // More than ten characters means some text between the dashes: "-----Sauce-----" has 15
        // and gives "Sauce".
        line->m_strPreparation = CString(field.substr(5, field.size() - 10));
        recipe.GetIngredients().AddTail(line.release());
        return;
    }
    std::string prep;
    // The first " -- " parts name and preparation; later ones stay in the preparation.
    size_t dashes = field.find(" -- ");
    if (dashes != std::string::npos) {
        prep = TrimRightBlanks(field.substr(dashes + 4));
        field = TrimRightBlanks(field.substr(0, dashes));
        // The flag as the exporter writes it (" -- optional" after the
        // preparation, or the word alone) leaves the rest of the text; a
        // preparation that says so among other words keeps them all.
        static const std::string kMark = " -- optional";
        if (prep == "optional" || prep == "(optional)") {
            line->m_nOptional = 1;
            prep.clear();
        } else if (prep.size() > kMark.size() && prep.compare(prep.size() - kMark.size(), kMark.size(), kMark) == 0) {
            line->m_nOptional = 1;
            // "Onion -- chopped -- optional" arrives here as "chopped -- optional" and leaves
            // "chopped" with the flag set.
            prep = TrimRightBlanks(prep.substr(0, prep.size() - kMark.size()));
        } else if (Contains(prep, "optional")) {
            line->m_nOptional = 1;
        }
    }
    ParseAmountRange(amount.c_str(), &line->m_dMinQty, &line->m_dMaxQty);
    line->m_strUnit = CString(measure);
    line->m_strName = CString(field);
    line->m_strPreparation = CString(prep);
    // Both calls get nothing but the line, so its fields have to be filled first.
    ReadRangeMaximum(line.get());
    ResolveLine(line.get());
    recipe.GetIngredients().AddTail(line.release());
}

int CMasterCookImporter::ReadBody(int64_t position, CRecipeData* recipe)
{
    EnsureImportCategory(IDS_IMPORT_CATEGORY_MASTERCOOK);
    Seek(position);
    std::string line;
    size_t at;
    if (!SkipBlankLines(line) || (at = line.find("Recipe By     :")) == std::string::npos) {
        SetError(kImportBadSource);
        return 0;
    }
    // The label is 15 characters and a blank follows. A line that ends at the colon would make
    // substr throw, hence the size check.
    recipe->m_strSource = CString(TrimBlanks(line.size() > at + 16 ? line.substr(at + 16) : std::string()));

    if (!ReadLine(line) || (at = line.find("Serving Size  :")) == std::string::npos) {
        SetError(kImportBadServings);
        return 0;
    }
    recipe->m_nServings = ReadServingsDigits(line.c_str() + at + 15);
    // The time may share the servings line or have its own. At the end of the file the line is
    // emptied, so the check below fails.
    if (!Contains(line, "Preparation Time") && !ReadLine(line))
        line.clear();
    if ((at = line.find("Preparation Time")) == std::string::npos) {
        SetError(kImportBadPrepTime);
        return 0;
    }
    // Starts after the label, colon and blank: "Preparation Time: 0:30" gives "0:30", and a line
    // without a digit gives an empty time.
    size_t digit = line.find_first_of("0123456789", at + 18);
    recipe->m_strPrepTime = CString(digit == std::string::npos ? std::string() : line.substr(digit));

    UpdateProgress(LoadStringById(IDS_IMPORT_CATEGORIES_STEP), 2);
    if (!ReadLine(line) || (at = line.find("ategories    :")) == std::string::npos) {
        SetError(kImportBadCategories);
        return 0;
    }
    // In an exported line this begins at the blank after the colon, so the slots start at 1 and
    // 33; on continuation lines the first starts at 16.
    std::string names = line.substr(at + 14);
    for (;;) {
        // Names stand in slots of 32 characters, two to a line.
        for (size_t pos = names.find_first_not_of(' '); pos != std::string::npos;
             pos = names.find_first_not_of(' ', pos)) {
            std::string name = TrimRightBlanks(names.substr(pos, kCategoryWidth));
            if (!AddRecipeCategory(*recipe, CString(name))) {
                SetError(kImportBadCategories);
                return 0;
            }
            if (names.size() - pos <= kCategoryWidth)
                break;
            pos += kCategoryWidth;
        }
        // A blank line ends the categories; until then each further line is read as more names.
        if (!ReadLine(line) || IsBlankText(line))
            break;
        names = line;
    }

    if (UpdateProgress(LoadStringById(IDS_IMPORT_INGREDIENTS_STEP), 2))
        return 0;
    bool heading = false;
    while (!heading && ReadLine(line)) {
        size_t amount = line.find("Amount");
        if (amount == std::string::npos)
            continue;
        size_t measure = line.find("Measure", amount);
        if (measure == std::string::npos || line.find("Ingredient", measure) == std::string::npos)
            break;
        heading = true;
    }
    // The rule has to follow its heading directly, and MeasureColumns must succeed before any
    // ingredient is cut.
    if (!heading || !ReadLine(line) || TrimLeftBlanks(line).compare(0, 1, "-") != 0 ||
        !MeasureColumns(ExpandTabs(line))) {
        SetError(kImportBadIngredient);
        return 0;
    }
    while (ReadLine(line) && !IsBlankText(line))
        ParseIngredient(line, *recipe);

    UpdateProgress(LoadStringById(IDS_IMPORT_DIRECTIONS_STEP), 2);
    CString directions;
    for (bool have = SkipBlankLines(line); have; have = ReadLine(line)) {
        // The separator is skipped, not taken as the end: text after it still joins the directions
        // until the next header or the end of the file.
        if (Contains(line, "- - - - - "))
            continue;
        if (IsMasterCookHeader(line))
            break;
        directions += line.c_str();
        // A line ending in a blank runs on into the next: "Mix " and "well" become "Mix well".
        if (line.empty() || line.back() != ' ')
            directions += "\r\n";
    }
    // Drops the line ends gathered from blank lines after the last text.
    TrimTrailingLineEnds(directions);
    recipe->m_strDirections = directions;
    return GetError() == kImportOk ? 1 : 0;
}
