#pragma once
// The application on FAVORITE with the real browsing forms, and the steps a
// user takes through them: a command or a click on a form, the category
// trees walked row by row from the start form, a click on a clickable line of
// the recipe view's text, and what that text shows.

#include <initializer_list>
#include <string>
#include <vector>

#include "AppFixture.h"

class CListBox;
class CRecipeViewForm;

class BrowsingFormFixture : public AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    template <typename Form>
    Form* Current() const
    {
        return dynamic_cast<Form*>(Navigator().GetCurrentForm());
    }
    // A button's command as its click sends it, then what it queued.
    static void Command(CWnd* form, UINT id);
    // The start form's command (Recipes or Meal Plans), then each row of the
    // category form shown in turn; false when a step did not reach a form.
    bool WalkFromStart(UINT startCommand, std::initializer_list<int> rows);
    static std::vector<std::string> Rows(CListBox& list);
    static std::string ControlText(CWnd* form, UINT id);
    // The view's text window, one paragraph a line.
    static std::string Paragraphs(CRecipeViewForm* view);
    // A click (or a double click) on the first clickable line whose text
    // begins with the given text; false when no such line is shown.
    static bool ClickLine(CRecipeViewForm* view, const std::string& text, bool twice = false);
    // The help file and command that the form's command asks for (none: "" and 0).
    struct AskedHelp {
        std::string file;
        UINT command = 0;
    };
    static AskedHelp HelpAskedBy(CWnd* form, UINT command);
};
