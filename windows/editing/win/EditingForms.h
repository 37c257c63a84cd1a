#pragma once
// Registers the recipe edit form's template with the navigator and gives the
// viewer panel its maker of the ingredient side panel.

class CNavigator;

void RegisterEditingForms(CNavigator& navigator);
