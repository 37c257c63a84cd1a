#pragma once
// What the viewer panel needs of the edit forms' side panels: the ingredient
// line panel of the recipe edit form and the item panel of the meal plan edit
// form. The panels themselves live with those forms, which install their
// makers (ViewerServices); the viewer creates, shows, loads and hides them.

#include "ClassLibUi.h"

class CIngData;
class CMenuItem;

class CEditSidePanel : public CWnd {
public:
    // The editing pane the panel works on (not owned).
    void SetPane(CWnd* pPane) { m_pPane = pPane; }
    CWnd* GetPane() const { return m_pPane; }

protected:
    CWnd* m_pPane = nullptr;
};

class CIngredientSidePanel : public CEditSidePanel {
public:
    // The line becomes current; the check boxes show its flags.
    virtual void SetIngredient(CIngData* pLine) = 0;
};

class CMenuItemSidePanel : public CEditSidePanel {
public:
    // With an item: shown and editable; with none: emptied and disabled.
    virtual void SetItem(CMenuItem* pItem) = 0;
};
