#pragma once
// What the list and view forms do alike with the viewer panel beside them:
// the N, P and I buttons, the panel's menu commands, and the item's context
// menu at a right click.

#include <cstdint>

#include "ClassLibUi.h"
#include "RecordId.h"

class CViewerPanel;
class MenuListItem;

// N, P and I enabled by the availability flags of CViewerPanel::ShowItem.
void SetViewerButtons(CWnd* pForm, int flags);
// The tool bar's Related button follows the item's related entries.
void EnableRelatedButton(int related);
// N, P and I open their menus at the button; TRUE when the id was one of them.
BOOL RunViewerButton(CViewerPanel& panel, CWnd* pForm, UINT id);
// The panel's menu commands: information texts, photos and the nutrition facts
// or chart of the recipe (or, without one, of the meal plan). TRUE when handled.
BOOL RunViewerMenuCommand(CViewerPanel& panel, CWnd* pForm, UINT id, bool recipe, const CRecordId& recipeId,
                          const MenuListItem* pPlan);
// The item's context menu at a point of the form's client area.
void ShowViewerItemMenu(CViewerPanel& panel, CWnd* pForm, int16_t formKind, CPoint point);
