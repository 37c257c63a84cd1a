// The ingredient line editor over a line of the edit form's list, and the
// side panel beside it: quantities, units and names as typed and as found,
// the lines it walks through, the lines deleted, inserted and cut, and a
// line that stands for another recipe.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CustObList.h"
#include "EditFormFixture.h"
#include "EditSidePanels.h"
#include "IngData.h"
#include "IngredientLineDlg.h"
#include "RcpScrollWnd.h"
#include "RecipeData.h"
#include "RecipeEditForm.h"
#include "TestSupport.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

constexpr int32_t kChili = 16;
constexpr int32_t kShepherdsPie = 21;  // a line that stands for a recipe

class IngredientLineTest : public EditFormFixture {
protected:
    HWND UnitEdit() const { return ::GetWindow(LineControl(IDC_LINE_UNIT), GW_CHILD); }
    HWND NameEdit() const { return ::GetWindow(LineControl(IDC_LINE_INGREDIENT), GW_CHILD); }
    HWND PanelControl(int id) const
    {
        return Pane() && Pane()->GetSidePanel() ? ::GetDlgItem(Pane()->GetSidePanel()->m_hWnd, id) : nullptr;
    }
    CIngData* Line(int index) const
    {
        CCustObList& lines = Form()->GetWorkingRecipe()->GetIngredients();
        POSITION pos = lines.FindIndex(index);
        return pos ? dynamic_cast<CIngData*>(lines.GetAt(pos)) : nullptr;
    }
    bool Visible(HWND window) const { return ::IsWindowVisible(window) != FALSE; }
};

TEST_F(IngredientLineTest, QuantitiesUnitsAndNamesAsTypedAndFound)
{
    ASSERT_NE(nullptr, OpenEditor(kChili));
    DoubleClickLine(0);
    ASSERT_NE(nullptr, LineEditor());
    EXPECT_EQ("1", ControlTextOf(LineControl(IDC_LINE_QUANTITY)));
    EXPECT_EQ("tablespoon", ControlTextOf(LineControl(IDC_LINE_UNIT)));
    EXPECT_EQ("vegetable oil", ControlTextOf(LineControl(IDC_LINE_INGREDIENT)));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(Form()->m_hWnd, IDC_FORM_NUTRITION))) << "N, P and I are off meanwhile";
    EXPECT_TRUE(Visible(Pane()->GetSidePanel()->m_hWnd)) << "the side panel takes the viewer's place";
    EXPECT_FALSE(::IsWindowEnabled(PanelControl(IDC_PANEL_NEW_INGREDIENT))) << "its dialog is not in the program yet";
    PumpFor(300);
    EXPECT_TRUE(SaveWithLineEditor(ScreenshotFile("recipe-edit-line-editor.png")));

    // A range, stored as both ends and shown again by the amount formatter.
    Retype(LineControl(IDC_LINE_QUANTITY), "1 1/2 to 2");
    EXPECT_EQ(1.5, Line(0)->m_dMinQty);
    EXPECT_EQ(2.0, Line(0)->m_dMaxQty);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Retype(LineControl(IDC_LINE_QUANTITY), "3000000000");
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Quantity too large.", boxes.Boxes()[0].text);
        EXPECT_EQ("", ControlTextOf(LineControl(IDC_LINE_QUANTITY)));
        EXPECT_EQ(0.0, Line(0)->m_dMinQty);
    }
    Retype(LineControl(IDC_LINE_QUANTITY), "1 1/2 to 2");
    // A unit in capitals and in the plural is found and takes its plural form.
    Retype(UnitEdit(), "TEASPOONS");
    Key(VK_DOWN);
    EXPECT_EQ(1, Pane()->GetCurrentIndex()) << "Down commits and goes on";
    EXPECT_EQ("000002", std::string(Line(0)->m_idUnit.GetText()));
    EXPECT_EQ("teaspoon", std::string(Line(0)->m_strUnit)) << "the line keeps the unit as stored";
    Key(VK_UP);
    EXPECT_EQ(0, Pane()->GetCurrentIndex());
    EXPECT_EQ("1 1/2 to 2", ControlTextOf(LineControl(IDC_LINE_QUANTITY)));
    // Up on the first line commits and stays.
    Key(VK_UP);
    EXPECT_EQ(0, Pane()->GetCurrentIndex());

    // A unit no one knows keeps the editor on the line.
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        boxes.Answer(IDOK);
        Retype(UnitEdit(), "handful");
        Key(VK_DOWN);
        Key(VK_RETURN);
        ASSERT_EQ(2u, boxes.Boxes().size());
        EXPECT_EQ("Invalid unit.  Select from list.", boxes.Boxes()[0].text);
        EXPECT_EQ(0, Pane()->GetCurrentIndex()) << "Down and Enter wait for a valid line";
    }
    // An empty unit is the unit that stands for none.
    Retype(UnitEdit(), "");
    // The plural of an ingredient finds it, among the sound-alike candidates; the line shows the name.
    Retype(NameEdit(), "Onions");
    Key(VK_DOWN);
    EXPECT_EQ("000001", std::string(Line(0)->m_idUnit.GetText()));
    EXPECT_EQ("000040", std::string(Line(0)->m_idItem.GetText()));
    EXPECT_EQ("onion", std::string(Line(0)->m_strName));
    EXPECT_EQ("s", std::string(Line(0)->m_strPlural)) << "the ingredient's data come with it";

    // A name the cookbook lacks: No keeps the editor there with the focus in
    // the name; Yes adds it.
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        Retype(NameEdit(), "dragon fruit");
        Key(VK_DOWN);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Ingredient name not found.  Add it now?", boxes.Boxes()[0].text);
        EXPECT_EQ(1, Pane()->GetCurrentIndex());
        EXPECT_EQ(NameEdit(), ::GetFocus());
    }
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        Key(VK_DOWN);
        EXPECT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ(2, Pane()->GetCurrentIndex());
    }
    EXPECT_EQ(1, Count("INGREDNT", "NAME='dragon fruit'"));
    EXPECT_EQ(Query("SELECT INGREDIENT FROM INGREDNT WHERE NAME='dragon fruit'"), std::string(Line(1)->m_idItem.GetText()));

    // Ctrl+C in the editor does nothing to the lines.
    const size_t rows = ListRows().size();
    Key('C', false, true);
    Key('V', false, true);
    EXPECT_EQ(rows, ListRows().size());
}

TEST_F(IngredientLineTest, TheSidePanelsFlagsAndARecipeLine)
{
    ASSERT_NE(nullptr, OpenEditor(kShepherdsPie));
    // Find the line that stands for a recipe.
    int recipeLine = -1;
    for (int i = 0; Line(i); ++i)
        if (Line(i)->m_strType == "R")
            recipeLine = i;
    ASSERT_GE(recipeLine, 0);
    DoubleClickLine(recipeLine);
    ASSERT_NE(nullptr, LineEditor());
    EXPECT_TRUE(Visible(LineControl(IDC_LINE_RECIPE))) << "a recipe line shows the title box";
    EXPECT_FALSE(Visible(LineControl(IDC_LINE_INGREDIENT)));
    EXPECT_TRUE(IsChecked(PanelControl(IDC_PANEL_RECIPE_LINE)));
    Key(VK_ESCAPE);

    // Alt+O toggles Optional once; a click on the box once too.
    DoubleClickLine(0);
    ASSERT_NE(nullptr, LineEditor());
    const std::string before = ListRows()[0];
    LineEditor()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PANEL_OPTIONAL, 1), 0);
    PumpAppMessages();
    EXPECT_EQ(1, Line(0)->m_nOptional);
    EXPECT_EQ(before + ", (optional)", ListRows()[0]);
    ClickButton(PanelControl(IDC_PANEL_OPTIONAL));
    PumpAppMessages();
    EXPECT_EQ(0, Line(0)->m_nOptional);
    EXPECT_EQ(before, ListRows()[0]);

    // The first line becomes a recipe line: the title box, a lookup among the
    // titles, no unit and none of an ingredient's data.
    Line(0)->m_strPlural = "es";
    ClickButton(PanelControl(IDC_PANEL_RECIPE_LINE));
    PumpAppMessages();
    EXPECT_TRUE(Visible(LineControl(IDC_LINE_RECIPE)));
    ::SetFocus(LineControl(IDC_LINE_RECIPE));
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Key(VK_DOWN);  // the ingredient's name is no recipe's title
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Recipe not found.  Retype the name or use the Find Ingredient button to locate the recipe. ",
                  boxes.Boxes()[0].text);
    }
    Retype(LineControl(IDC_LINE_RECIPE), "Basic Tomato Sauce");
    Key(VK_DOWN);
    EXPECT_EQ(1, Pane()->GetCurrentIndex());
    CIngData* line = Line(0);
    EXPECT_EQ("R", std::string(line->m_strType));
    EXPECT_EQ("000044", std::string(line->m_idItem.GetText()));
    EXPECT_EQ("000001", std::string(line->m_idUnit.GetText())) << "a recipe line has no unit";
    EXPECT_EQ("", std::string(line->m_strPlural)) << "nor another ingredient's plural";
    EXPECT_EQ(0.0, line->m_dPieceWeight);
    Key(VK_ESCAPE);
    {
        MessageBoxScript none;
        Command(Form(), IDC_EDIT_SAVE);
    }
    EXPECT_EQ("R", Query("SELECT TYPE FROM QUANTITY WHERE RECIPE='000021' AND ITEM='000044'"));
}

TEST_F(IngredientLineTest, LinesDeletedInsertedAndCut)
{
    ASSERT_NE(nullptr, OpenEditor(kChili));
    const size_t count = ListRows().size();
    // Deleting the last line makes the one above current.
    DoubleClickLine(static_cast<int>(count) - 1);
    ASSERT_NE(nullptr, LineEditor());
    SendNotification(PanelControl(IDC_PANEL_DELETE_LINE), BN_CLICKED);
    PumpAppMessages();
    EXPECT_EQ(count - 1, ListRows().size());
    EXPECT_EQ(static_cast<int16_t>(count - 2), Pane()->GetCurrentIndex());
    // Insert puts a blank line above the current one and edits it.
    SendNotification(PanelControl(IDC_PANEL_INSERT_LINE), BN_CLICKED);
    PumpAppMessages();
    EXPECT_EQ(count, ListRows().size());
    EXPECT_EQ("", ListRows()[count - 2]);
    EXPECT_TRUE(Line(static_cast<int>(count) - 2)->IsBlank());
    Key(VK_ESCAPE);

    // Cutting every line leaves one blank line.
    ::SetFocus(Field(IDC_PANE_LINES));
    ::SendMessageA(Field(IDC_PANE_LINES), LB_SETSEL, TRUE, -1);
    FormCommand(IDM_EDIT_CUT);
    EXPECT_EQ(std::vector<std::string>{""}, ListRows());
    EXPECT_EQ(1, Form()->GetWorkingRecipe()->GetIngredients().GetCount());
    // Deleting the only line leaves a blank one again.
    DoubleClickLine(0);
    ASSERT_NE(nullptr, LineEditor());
    SendNotification(PanelControl(IDC_PANEL_DELETE_LINE), BN_CLICKED);
    PumpAppMessages();
    EXPECT_EQ(std::vector<std::string>{""}, ListRows());
    Key(VK_ESCAPE);
    {
        MessageBoxScript none;
        Command(Form(), IDC_EDIT_SAVE);
    }
    EXPECT_EQ(0, Count("QUANTITY", "RECIPE='000016'")) << "the blank line is no ingredient";
}

}  // namespace
