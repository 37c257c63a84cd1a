#pragma once
// What the edit forms call for their Cats and Ref buttons: the attach
// dialogs run on the form's record; true when the record was changed (the
// form then marks it modified and saves it with the rest).

class CMenuData;
class CRecipeData;
class CWnd;

bool AttachRecipeCategories(CWnd* pParent, CRecipeData& recipe);
bool AttachRecipeReferences(CWnd* pParent, CRecipeData& recipe);
bool AttachMealPlanCategories(CWnd* pParent, CMenuData& plan);
bool AttachMealPlanReferences(CWnd* pParent, CMenuData& plan);
