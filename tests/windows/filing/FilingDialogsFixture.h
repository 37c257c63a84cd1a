#pragma once
// The filing dialogs run modally in the application on a copy of FAVORITE:
// each dialog is acted on from inside its modal loop as a user acts on it
// (a line chosen, a double click, a button pressed, a name typed), its
// questions answered from a script, and the cookbook read back through SQL.

#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include "BrowsingFormFixture.h"

class CDialog;
class CRecipeData;

class FilingDialogsFixture : public BrowsingFormFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the dialog; the action works on its window from inside the modal loop.
    INT_PTR Run(CDialog& dialog, const std::function<void(HWND)>& action);
    // The same, and the file dialogs the action opens get each path in turn
    // typed into their name box (an empty one cancels).
    INT_PTR RunChoosingFiles(CDialog& dialog, const std::vector<std::string>& paths,
                             const std::function<void(HWND)>& action);

    static HWND Item(HWND dialog, int id);
    static std::vector<std::string> Lines(HWND dialog, int list);
    // Selects the line (as a click does, with its selection notice).
    static void Choose(HWND dialog, int list, int line);
    // Selects the first line with that text.
    static void ChooseText(HWND dialog, int list, const std::string& text);
    static void DoubleClick(HWND dialog, int list, const std::string& text);
    static void Press(HWND dialog, int id);
    // A click on the page's tab of the dialog's tab control.
    static void ClickTab(HWND dialog, int page);
    static void Type(HWND dialog, int id, const std::string& text);
    static std::string Text(HWND dialog, int id);
    static bool Enabled(HWND dialog, int id);
    static bool Visible(HWND dialog, int id);

    // The first column of the first row of a query on the open cookbook.
    std::string Query(const std::string& sql);
    int Count(const std::string& sql) { return std::stoi(Query(sql)); }
    // Rows left behind: links to categories, recipes or references that are
    // gone, and category flags that do not match the links.
    int Orphans();

    // A recipe of FAVORITE read as the edit form reads it.
    void LoadRecipe(CRecipeData& recipe, uint32_t id);
};
