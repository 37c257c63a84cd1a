/*
 * Turns recipe data into plain text pieces for export. The Append functions add to a shared list
 * of lines, which WriteRecipeLines then sends out with a CR LF after each. NameAndPreparation and
 * IsHeadingLine both rely on SplitMovedName, which recognises an ingredient name kept in the
 * preparation text by its plus sign.
 */
#include "ExportLines.h"

#include <ostream>

#include "CategoryListItem.h"
#include "IngData.h"
#include "ObList.h"

void CollectCategoryNames(const CObList& categories, CMapStringToPtr& names)
{
    int taken = 0;
    // The limit counts list positions, not names: an item of another type uses up one of the five,
    // and equal names share one map key.
    for (POSITION pos = categories.GetHeadPosition(); pos && taken < 5; ++taken) {
        const auto* item = dynamic_cast<const CategoryListItem*>(categories.GetNext(pos));
        if (item)
            names.SetAt(item->m_strName, nullptr);
    }
}

std::vector<CString> CategoryNamesOf(const CMapStringToPtr& names)
{
    std::vector<CString> out;
    for (POSITION pos = names.GetStartPosition(); pos;) {
        CString name;
        void* value;
        names.GetNextAssoc(pos, name, value);
        out.push_back(name);
    }
    return out;
}

void AppendTextLines(RecipeLines& lines, const CString& text)
{
    std::string piece;
    const std::string& s = text.str();
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(piece);
            piece.clear();
            // A CR LF pair is one break, so "a\r\nb" gives two lines, while "a\n\nb" gives three
            // with an empty one between.
            if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
        } else {
            piece += c;
        }
    }
    // Added even when empty: an empty text yields one blank line, and so does a break at the very
    // end.
    lines.emplace_back(piece);
}

void WriteRecipeLines(std::ostream& out, const RecipeLines& lines)
{
    for (const CString& line : lines)
        out << line.str() << "\r\n";
}

void AppendIngredientLines(RecipeLines& lines, const CObList& ingredients, CString (*lineOf)(const CIngData&))
{
    for (POSITION pos = ingredients.GetHeadPosition(); pos;) {
        const auto* line = dynamic_cast<const CIngData*>(ingredients.GetNext(pos));
        CString text = line ? lineOf(*line) : CString();
        if (!text.IsEmpty())
            lines.push_back(text);
    }
}

CString TrimmedRight(const CString& text)
{
    CString t = text;
    t.TrimRight(" ");
    return t;
}

bool SplitMovedName(const CString& preparation, CString& name, CString& rest)
{
    const std::string& p = preparation.str();
    size_t at = p.find("+, ");
    // "onion+, chopped" splits into "onion" and "chopped"; a text that starts with the mark has no
    // name before it and is not split here.
    if (at != std::string::npos && at > 0) {
        name = CString(p.substr(0, at));
        rest = CString(p.substr(at + 3));
        return true;
    }
    // "onion+" is a name with no preparation, while a lone "+" fails the size test.
    if (p.size() > 1 && p.back() == '+') {
        name = CString(p.substr(0, p.size() - 1));
        rest.Empty();
        return true;
    }
    return false;
}

bool IsHeadingLine(const CIngData& line)
{
    CString name, rest;
    return line.m_strName.IsEmpty() && !line.m_strPreparation.IsEmpty() && line.m_dMaxQty == 0 &&
           line.m_dMinQty == 0 && !SplitMovedName(line.m_strPreparation, name, rest);
}

void NameAndPreparation(const CIngData& line, CString& name, CString& preparation)
{
    name = line.m_strName;
    preparation = line.m_strPreparation;
    // Without a mark the whole preparation text becomes the name, so a heading's text ends up
    // there too.
    if (name.IsEmpty() && !SplitMovedName(line.m_strPreparation, name, preparation)) {
        name = line.m_strPreparation;
        preparation.Empty();
    }
}

bool IsAmountRange(const CIngData& line)
{
    // 1 to 2 is a range; 0 to 2 and 2 to 2 are single amounts.
    return line.m_dMinQty > 0 && line.m_dMinQty < line.m_dMaxQty;
}

std::vector<CString> AllCategoryNames(const CObList& categories)
{
    std::vector<CString> out;
    std::vector<CString> seen;
    for (POSITION pos = categories.GetHeadPosition(); pos;) {
        const auto* item = dynamic_cast<const CategoryListItem*>(categories.GetNext(pos));
        if (!item || item->m_strName.IsEmpty())
            continue;
        // Lower case serves the comparison alone: "Soups" followed by "soups" yields just "Soups",
        // the first spelling.
        CString key = item->m_strName;
        key.MakeLower();
        bool again = false;
        for (const CString& s : seen)
            again = again || s == key;
        if (again)
            continue;
        seen.push_back(key);
        out.push_back(item->m_strName);
    }
    return out;
}
