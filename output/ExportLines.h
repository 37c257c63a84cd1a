#pragma once
// What the recipe file exporters share. Each exporter composes a recipe's
// lines as a pure function of the record (ComposeTextRecipe,
// ComposeMealMaster, ComposeMasterCook); the lines are then written one by
// one, each ending in CR LF. Every line is built without a fixed buffer.

#include <iosfwd>
#include <vector>

#include "CString.h"
#include "Maps.h"

class CObList;

using RecipeLines = std::vector<CString>;

// The names of at most the first five entries of a category list (null
// entries count towards the five) as keys of the map, each once.
void CollectCategoryNames(const CObList& categories, CMapStringToPtr& names);
// The map's names in its own order.
std::vector<CString> CategoryNamesOf(const CMapStringToPtr& names);
// Appends the text as lines: each line end in it (CR LF, LF or CR) starts a
// new line, as the plain text output writes a text with line breaks.
void AppendTextLines(RecipeLines& lines, const CString& text);
// Every line followed by CR LF.
void WriteRecipeLines(std::ostream& out, const RecipeLines& lines);
class CIngData;
// One line per ingredient line of the list that the format writes (an empty
// text from lineOf: the line is left out).
void AppendIngredientLines(RecipeLines& lines, const CObList& ingredients, CString (*lineOf)(const CIngData&));
// The text without its trailing blanks.
CString TrimmedRight(const CString& text);

// A line without ingredient whose preparation holds the name the reader did
// not know ("name+" or "name+, preparation"): the name and the rest. False
// for any other preparation text.
bool SplitMovedName(const CString& preparation, CString& name, CString& rest);
// A heading between ingredient groups: no name, no amount, and a
// preparation text that is not a moved name.
bool IsHeadingLine(const CIngData& line);
// The line's name and preparation as a file writes them: a moved name is a
// name again.
void NameAndPreparation(const CIngData& line, CString& name, CString& preparation);
// A range (a minimum above zero and below the maximum).
bool IsAmountRange(const CIngData& line);
// Every category name of the list in its order, each once (case aside).
std::vector<CString> AllCategoryNames(const CObList& categories);
