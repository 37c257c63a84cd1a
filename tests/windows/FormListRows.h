#pragma once
// The rows a form's lists show, read back as a user sees them: a list box's
// texts and the virtual recipe list's row texts.

#include <string>
#include <vector>

#include "ClassLibUi.h"
#include "VListBox.h"

std::vector<std::string> ListBoxRows(CListBox& list);
std::vector<std::string> VListRows(CRecipeVListBox& list);
