#pragma once
// The type and lists the browsing forms share: the serif title and sort
// label, the bold face of their lists, a recipe list that shows ratings and
// drags, and the sort combo's choice kept in the browse context.

#include <cstdint>

#include "ClassLibUi.h"
#include "Face.h"

class CDragPermission;
class CRecipeVListBox;

BOOL CreateTitleFont(CFont& font);
BOOL CreateSortFont(CFont& font);
// The face of a form's lists, the text in the given colour.
FaceDescription ListFace(COLORREF text);
// The category tree's level list: the same face, larger and not bold.
FaceDescription LevelListFace(COLORREF text);

// A form's recipe list on its dialog control, over the given kind of source.
void SetupRecipeList(CRecipeVListBox& list, CWnd* form, int nControlId, int16_t source, const FaceDescription& face,
                     COLORREF normal, COLORREF selected, CDragPermission* dragSource);

// The combo's choice into sort and the browse context; FALSE when there is
// none or it is the order already showing.
BOOL TakeSortChoice(const CComboBox& combo, int16_t& sort);
