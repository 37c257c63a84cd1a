#pragma once
// The application on a copy of FAVORITE with the real forms, and what a user
// does in the recipe edit form: opening it on a recipe (or a new one),
// typing into a field, pressing keys that the form's accelerators take,
// clicking buttons, answering the message boxes, and reading back the
// fields, the ingredient list and the cookbook.

#include <string>
#include <vector>

#include "BrowsingFormFixture.h"

class CIngredientLineDlg;
class CRcpScrollWnd;
class CRecipeEditForm;

class EditFormFixture : public BrowsingFormFixture {
protected:
    void SetUp() override;
    // A test that leaves the form changed is not asked about it at shutdown.
    void TearDown() override;

    // Opens the edit form on a recipe (0 for a new one); fails the test when it does not open.
    CRecipeEditForm* OpenEditor(int32_t recipeId);
    CRecipeEditForm* Form() const;
    CRcpScrollWnd* Pane() const;
    CIngredientLineDlg* LineEditor() const;
    HWND Field(unsigned id) const;
    HWND LineControl(int id) const;
    std::string FieldText(unsigned id) const { return ControlTextOf(Field(id)); }
    static std::string ControlTextOf(HWND window);
    std::vector<std::string> ListRows() const;

    // Focus on the control and the keys of the text, as typed into it.
    static void Type(HWND control, const std::string& text);
    // All of the control's text replaced by the typed text.
    static void Retype(HWND control, const std::string& text);
    // A key posted to the window with the focus (Shift or Control held when asked).
    static void Key(UINT virtualKey, bool shift = false, bool control = false);
    // A command of the form's accelerators, as the key sends it.
    void FormCommand(UINT id) const;
    // Selects only that line of the list and tells the pane, as a click does.
    void ClickLine(int line) const;
    void DoubleClickLine(int line) const;

    // A picture of the main window with the line editor (a window of its own) where it stands.
    bool SaveWithLineEditor(const std::string& path) const;

    // The first column of the first row from the cookbook file ("" when none).
    std::string Query(const std::string& sql) const;
    int Count(const std::string& table, const std::string& condition) const;
};
