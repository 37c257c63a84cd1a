#pragma once
// What the application's commands ask of the form on screen: the forms that
// have a selection to report take this as a further base and answer for their
// kind (the recipe edit form its ingredient lines and paste place, the
// contents form its selection kind, the list form its recipe selection, the
// shopping form whether its selected item has an ingredient, and lays out its
// list again in a new display font).

#include <cstdint>

#include "WinSeam.h"

class CCommandForm {
public:
    virtual ~CCommandForm() = default;

    // Recipe edit form.
    virtual BOOL HasIngredientSelection() const { return FALSE; }
    virtual BOOL CanPaste() const { return FALSE; }
    // Contents form: 100 a recipe, 200 a meal plan selected, else 0.
    virtual int16_t GetSelectionKind() const { return 0; }
    // Contents form: reads the contents again (after an import or a chapter edit).
    virtual void RefreshContents() {}
    // Contents form: it can duplicate the selected recipe (its dialog is in the program).
    virtual BOOL CanDuplicate() const { return FALSE; }
    // List form: it lists recipes and one is selected.
    virtual BOOL HasRecipeSelection() const { return FALSE; }
    // Shopping form: the selected item has an ingredient (asked quietly).
    virtual BOOL HasSelectedIngredient() const { return FALSE; }
    // Shopping form: re-apply the display font to its list and refill it.
    virtual void ApplyFont() {}
};
