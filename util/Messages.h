#pragma once
// Message boxes by string id with the product caption.

#include "WinSeam.h"

constexpr UINT kProductCaption = 24851;

// The string `id` as the text (its one "%s" filled with `argument` when given),
// captioned "Culinex", owned by `owner` or the main window.
int ShowMessageById(HWND owner, const char* argument, UINT id, UINT type);
// "Servings must be single whole number between 0 and 999."
int ShowServingsRangeMessage();

// Report writers call this at their steps ("Preparing: "); it shows nothing.
void ShowStatusText(const char* format, ...);
