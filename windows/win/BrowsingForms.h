#pragma once
// Registers the templates of the browsing forms with the navigator: the
// program sets this as the navigator's form registrar before start-up.

#include "WinSeam.h"

class CNavigator;

void RegisterBrowsingForms(CNavigator& navigator);

class CRecipeListItem;
class MenuListItem;

// The add-to-shopping-list command: the form's selection, or the recipe or
// meal plan the form gives for its add-to commands, goes onto a list chosen
// in the select dialog. TRUE when the command was it.
BOOL AnswerAddToCommand(HWND form, UINT id, const CRecipeListItem* recipe = nullptr,
                        const MenuListItem* plan = nullptr);
