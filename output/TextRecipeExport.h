#pragma once
// The lines of one recipe entry of the tagged text recipe format.

#include "ExportLines.h"

class CRecipeData;

constexpr int kTextRecipeOneLineText = 160;  // longer texts take three lines

void ComposeTextRecipe(const CRecipeData& recipe, RecipeLines& lines);
// A text tag: on one line for up to 160 characters, else the tag alone, the
// text, and " | " (with ">" when closing) on lines of their own.
void AppendTagText(RecipeLines& lines, int tag, const CString& text, bool closing);
