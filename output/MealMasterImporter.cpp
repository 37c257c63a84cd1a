#include "MealMasterImporter.h"

#include <memory>

#include "AmountText.h"
#include "IngData.h"
#include "MealMasterFormat.h"
#include "RecipeData.h"
#include "resource.h"

namespace {

constexpr size_t kRightColumn = 41;
constexpr size_t kTwoColumnLength = 52;
constexpr size_t kTitleLength = 70;

// "Title: " starting at one of the line's first seven positions.
bool FindTitle(const std::string& line, std::string& title)
{
    size_t at = line.find("Title: ");
    if (at == std::string::npos || at > 6)
        return false;
    title = TrimRightBlanks(line.substr(at + 7)).substr(0, kTitleLength);
    return true;
}

}  // namespace

bool IsMealMasterHeader(const std::string& line)
{
    if (line.compare(0, 5, "-----") != 0 && line.compare(0, 5, "MMMMM") != 0)
        return false;
    CString lower = line.c_str();
    lower.MakeLower();
    return lower.Find("meal-master") >= 0;
}

int CMealMasterImporter::IsValidFile()
{
    if (!m_pStream || !IsGood()) {
        SetError(kImportReadFailed);
        return 0;
    }
    return FirstNonBlankLine() && IsMealMasterHeader(m_Line) ? 1 : 0;
}

int CMealMasterImporter::ReadTitles()
{
    if (!StartTitleScan())
        return GetTitleCount();
    bool have = ReadLine(m_Line);
    while (have) {
        if (!IsMealMasterHeader(m_Line)) {
            have = ReadLine(m_Line);
            continue;
        }
        // The title stands on the second line after the header; a file
        // without the usual blank line between them has it on the first.
        std::string title;
        bool found = false;
        for (int i = 0; i < 2 && !found && (have = ReadLine(m_Line)); ++i) {
            if (IsMealMasterHeader(m_Line))
                break;
            found = FindTitle(m_Line, title);
        }
        if (found && !title.empty())
            AddTitle(CString(title), Tell());
        if (found)
            have = ReadLine(m_Line);
    }
    return EndTitleScan();
}

void CMealMasterImporter::FlushPending(CRecipeData& recipe)
{
    FinishLine(m_Right);
    while (!m_Pending.IsEmpty())
        recipe.GetIngredients().AddTail(m_Pending.RemoveHead());
}

void CMealMasterImporter::FinishLine(OpenLine& open)
{
    CIngData* line = open.line;
    open.line = nullptr;
    if (!line)
        return;
    std::string field = TrimRightBlanks(open.field);
    if (!open.more.empty()) {
        // Continued: a name cut over lines, or the preparation of a name
        // that ended on the first line.
        std::string joined = field + " " + open.more;
        if (field.find(';') == std::string::npos) {
            CIngData probe;
            probe.m_strName = CString(joined);
            if (FindIngredient(&probe) != 1) {
                probe.m_strName = CString(field);
                if (FindIngredient(&probe) == 1)
                    joined = field + "; " + open.more;
            }
        }
        field = joined;
    }
    size_t semi = field.find(';');
    if (semi != std::string::npos) {
        line->m_strName = CString(field.substr(0, semi));
        line->m_strPreparation = CString(TrimLeftBlanks(field.substr(semi + 1)));
    } else {
        line->m_strName = CString(field);
    }
    ReadRangeMaximum(line);
    std::string name = line->m_strName.str();
    // Without a code, a unit the cookbook knows may open the name ("2 cloves
    // garlic", "1 imperial pint milk"): the longest of up to three words.
    if (line->m_strUnit.IsEmpty()) {
        std::vector<size_t> blanks;
        for (size_t at = name.find(' '); at != std::string::npos && blanks.size() < 3; at = name.find(' ', at + 1))
            if (at > 0 && name[at - 1] != ' ')
                blanks.push_back(at);
        for (size_t i = blanks.size(); i-- > 0;) {
            line->m_strUnit = CString(name.substr(0, blanks[i]));
            if (FindUnit(line)) {
                line->m_strName = CString(TrimLeftBlanks(name.substr(blanks[i] + 1)));
                break;
            }
            line->m_strUnit.Empty();
            line->m_idUnit.SetText("000001");
        }
    }
    ResolveLine(line);
}

void CMealMasterImporter::ParseIngredient(const std::string& text, bool wholeLine, CCustObList& target,
                                          OpenLine& open)
{
    if (text.size() < 8)
        return;
    std::string amount = text.substr(0, 7);
    std::string code = text.substr(8, 2);
    code.resize(2, ' ');
    // The name field of a two-column line is 28 characters wide; a line of
    // one column keeps its whole name.
    std::string field =
        text.size() > 11 ? TrimRightBlanks(wholeLine ? text.substr(11) : text.substr(11, 28)) : std::string();
    if (IsBlankText(amount) && IsBlankText(code)) {
        if (IsBlankText(field))
            return;  // a column left empty
        // "-" in the name column continues the line above in this column.
        if (field[0] == '-' && open.line) {
            std::string more = TrimLeftBlanks(field.substr(1));
            open.more = open.more.empty() ? more : open.more + " " + more;
            return;
        }
    }
    FinishLine(open);
    auto line = std::make_unique<CIngData>();
    ParseAmountRange(amount.c_str(), &line->m_dMinQty, &line->m_dMaxQty);
    if (const char* unit = MealMasterUnitName(code))
        line->m_strUnit = unit;
    else if (!IsBlankText(code))
        line->m_strUnit = CString(TrimBlanks(code));  // a code of no table: its text stays
    open.line = line.get();
    open.field = field;
    open.more.clear();
    target.AddTail(line.release());
}

int CMealMasterImporter::ReadBody(int64_t position, CRecipeData* recipe)
{
    EnsureImportCategory(IDS_IMPORT_CATEGORY_MEALMASTER);
    m_Left = OpenLine();
    m_Right = OpenLine();
    Seek(position);
    UpdateProgress(LoadStringById(IDS_IMPORT_CATEGORIES_STEP), 2);

    std::string line;
    size_t at;
    if (!ReadLine(line) || (at = line.find("ategories: ")) == std::string::npos) {
        SetError(kImportBadCategories);
        return 0;
    }
    std::string names = line.substr(at + 11);
    for (size_t start = 0; start <= names.size();) {
        size_t comma = names.find(',', start);
        std::string name = TrimLeftBlanks(names.substr(start, comma == std::string::npos ? std::string::npos
                                                                                          : comma - start));
        if (!IsBlankText(name) && !AddRecipeCategory(*recipe, CString(name))) {
            SetError(kImportBadCategories);
            return 0;
        }
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }

    m_Pending.DeleteAll();
    if (ReadLine(line))
        recipe->m_nServings = ReadServingsDigits(line.c_str());

    bool have = SkipBlankLines(line);
    if (UpdateProgress(LoadStringById(IDS_IMPORT_INGREDIENTS_STEP), 2))
        return 0;
    std::vector<std::string> directions;
    bool ended = false;
    // The next recipe's header inside this one: its end line is missing.
    bool nextRecipe = false;
    while (have) {
        // Columns are counted with the tabs expanded.
        std::string raw = TrimRightBlanks(line);
        line = TrimRightBlanks(ExpandTabs(line));
        MealMasterLineClass cls = ClassifyMealMasterLine(line);
        if ((nextRecipe = IsMealMasterHeader(line)))
            break;
        if (cls == kMmEnd) {
            ended = true;
            break;
        }
        if (cls == kMmText) {
            directions.push_back(raw);
            have = ReadLine(line);
            break;
        }
        if (cls == kMmIngredient) {
            bool twoColumns = line.size() > kTwoColumnLength;
            ParseIngredient(line, !twoColumns, recipe->GetIngredients(), m_Left);
            if (twoColumns)
                ParseIngredient(line.substr(kRightColumn), false, m_Pending, m_Right);
        } else if (cls == kMmHeading) {
            FinishLine(m_Left);
            FlushPending(*recipe);
            auto heading = std::make_unique<CIngData>();
            size_t first = line.find_first_not_of('-');
            size_t last = line.find_last_not_of('-');
            size_t marks = line.compare(0, 5, "MMMMM") == 0 ? line.find_first_not_of('-', 5) : first;
            heading->m_strPreparation = CString(line.substr(marks, last - marks + 1));
            recipe->GetIngredients().AddTail(heading.release());
        }
        have = ReadLine(line);
    }

    FinishLine(m_Left);
    FinishLine(m_Right);
    if (!ended && !nextRecipe) {
        // Blank lines before the directions; after a first direction line
        // they part its paragraphs.
        if (have && directions.empty() && IsBlankText(line))
            have = SkipBlankLines(line);
        UpdateProgress(LoadStringById(IDS_IMPORT_DIRECTIONS_STEP), 2);
        // Direction lines keep their line breaks; a line that looks like an
        // ingredient ("  350 F for 1 hour") is a direction too.
        while (have) {
            line = TrimRightBlanks(line);
            MealMasterLineClass cls = ClassifyMealMasterLine(line);
            if (IsMealMasterHeader(line))
                break;
            if (cls == kMmEnd || cls == kMmHeading) {
                ended = true;
                break;
            }
            directions.push_back(line);
            have = ReadLine(line);
        }
    }
    FlushPending(*recipe);

    CString text;
    for (size_t i = 0; i < directions.size(); ++i) {
        if (i)
            text += "\r\n";
        text += directions[i].c_str();
    }
    TrimTrailingLineEnds(text);
    recipe->m_strDirections = text;
    if (!ended) {
        SetError(kImportUnexpectedEnd);
        return 0;
    }
    return GetError() == kImportOk ? 1 : 0;
}
