#pragma once
// A combo box of the cookbook's chapters in their stored order, each entry's
// item data the chapter's id number.

#include "ClassLibUi.h"
#include "RecordId.h"

// Fills the combo afresh; the index of the last entry of that chapter, -1 when none.
int FillChapterCombo(CComboBox& combo, const CRecordId& chapter);
