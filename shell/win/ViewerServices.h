#pragma once
// What the viewer panels use from above the shell: the nutrition display jobs
// of the reports and the edit forms' side panels. The program installs them
// at start-up; a member left empty is done without.

#include "ClassLibUi.h"
#include "RecordId.h"

class CIngredientSidePanel;
class CMenuData;
class CMenuItemSidePanel;
class CObArray;
class NUTRITION;
class CTextWindow;

struct ViewerServices {
    int (*displayRecipeNutrition)(CRecordId id, CTextWindow* pWindow) = nullptr;
    int (*displayMealPlanNutrition)(CMenuData& plan, CTextWindow* pWindow) = nullptr;
    int (*displayEmptyNutrition)(CTextWindow* pWindow) = nullptr;
    // A list of recipes taken together (the Specials list): its facts, and
    // the record its chart is drawn from.
    int (*displayListNutrition)(const CObArray& recipes, CTextWindow* pWindow) = nullptr;
    void (*sumListNutrition)(const CObArray& recipes, NUTRITION& total) = nullptr;
    // Hidden panels in the rectangle (the form's client coordinates).
    CIngredientSidePanel* (*makeIngredientPanel)(CWnd* pForm, const RECT& rect) = nullptr;
    CMenuItemSidePanel* (*makeMenuItemPanel)(CWnd* pForm, const RECT& rect) = nullptr;
};
void SetViewerServices(const ViewerServices& services);
const ViewerServices& GetViewerServices();
