#pragma once
// Moves ingredient lines of the recipe being edited between the recipe
// editor's ingredient list box (line n shows the recipe's n-th ingredient
// line) and the system clipboard: whole lines in the private format
// "PRV_Ingredient" and their list box texts as plain text. Made on the stack
// for one Cut, Copy or Paste.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "IngData.h"
#include "IngredientRecord.h"

class CListBox;
class CRecipeData;

class CIngredientClipboard {
public:
    // 1 when copied and when nothing is selected (the clipboard is left as it
    // was); 0 when the clipboard cannot be opened or memory cannot be had.
    int16_t Copy(CListBox& list, CRecipeData& recipe);
    // Copy, then the selected lines leave the recipe and the list box; how
    // many were removed (0 when the copy failed: nothing is removed).
    int16_t Cut(CListBox& list, CRecipeData& recipe);
    // The private format's lines as new lines, inserted above the first
    // selected line (appended without a selection) in clipboard order; how
    // many. 0 when the clipboard cannot be opened, holds no such data, or holds
    // a damaged record (then nothing is inserted).
    int16_t Paste(CListBox& list, CRecipeData& recipe);
    // The private format's lines as new lines, in clipboard order; empty in
    // the cases Paste answers 0.
    std::vector<std::unique_ptr<CIngData>> ReadLines();
    // Inserts the line before the recipe line of the first selected list box
    // line (at the end without one) with its composed text, the first tab a
    // blank; the recipe takes it.
    void InsertLine(CListBox& list, CRecipeData& recipe, std::unique_ptr<CIngData> line);

    // The CF_TEXT block of the selected lines, or none when the text is empty
    // or memory cannot be had.
    HGLOBAL BuildText(CListBox& list) const;
    void PackLine(const CIngData& line);
    static bool UnpackLine(const uint8_t* record, CIngData& line);
    static int FindFirstSelected(CListBox& list);

    const uint8_t* GetRecord() const { return m_record; }

private:
    int16_t m_nSelected = 0;  // records a copy writes
    uint8_t m_record[kIngredientRecordSize] = {};
};
