#pragma once

#include <functional>
// What the list and view forms do alike with the viewer panel beside them:
// the N, P and I buttons with the lights above them, the panel's menu
// commands, and the item's context menu at a right click.

#include <cstdint>

#include "ClassLibUi.h"
#include "RecordId.h"
#include "TwoStateButton.h"

class CViewerPanel;
class MenuListItem;

class CViewerButtons {
public:
    // N, P and I and their lights with their faces; the lights show nothing
    // to choose yet.
    void Setup(CWnd* pForm);
    // N, P and I enabled by the availability flags of CViewerPanel::ShowItem;
    // each light shows whether its content is there, and the light of the
    // panel's present mode is pressed.
    void SetPanel(int flags);
    // The light of the viewer mode pressed, the other two released.
    void Press(int16_t mode);
    // The panel's commands; TRUE when the id was one of them. N, P and I open
    // their menus at the button; the menus' information texts, photos and the
    // nutrition facts or chart of the recipe (or, without one, of the meal
    // plan) each press their light; a related recipe or meal plan opens,
    // nothing for a link whose target is gone.
    BOOL RunCommand(CViewerPanel& panel, UINT id, bool recipe, const CRecordId& recipeId, const MenuListItem* pPlan);
    // The light of viewer mode 1 (nutrition), 2 (photo) or 3 (information).
    const CTwoStateButton& Light(int16_t mode) const { return m_lights[mode - 1]; }

private:
    BOOL RunButton(CViewerPanel& panel, UINT id);
    BOOL RunMenuCommand(CViewerPanel& panel, UINT id, bool recipe, const CRecordId& recipeId, const MenuListItem* pPlan);

    CWnd* m_pForm = nullptr;
    CBitmapButton m_buttons[3];
    CTwoStateButton m_lights[3];
};

// The tool bar's Related button follows the item's related entries.
void EnableRelatedButton(int related);
// The item's context menu at a point of the form's client area.
void ShowViewerItemMenu(CViewerPanel& panel, CWnd* pForm, int16_t formKind, CPoint point);

// The kitchen reference: the cooking help file at its index, under a wait cursor.
void ShowKitchenReference(HWND owner);
// Print with recipes: print runs with the meal plans' recipes printed too,
// and the user's own setting comes back afterwards, whatever it was.
void PrintWithRecipes(const std::function<void()>& print);
