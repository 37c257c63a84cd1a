#pragma once
// What the meal plan window tests share: typing into an edit as a user types,
// and a stored plan read back whole by its name.

#include <string>

#include <windows.h>

class CMenuData;

// Typing over an edit's whole text (a multi-line edit tells its parent of a
// change only for typing).
void Retype(HWND edit, const std::string& text);
// The stored plan of that name, read whole; false when there is none.
bool ReadPlan(const char* name, CMenuData& plan);
