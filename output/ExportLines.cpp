#include "ExportLines.h"

#include <ostream>

#include "CategoryListItem.h"
#include "IngData.h"
#include "ObList.h"

void CollectCategoryNames(const CObList& categories, CMapStringToPtr& names)
{
    int taken = 0;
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
            if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
        } else {
            piece += c;
        }
    }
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
