// Data exchange in both directions between the form's controls and its members,
// and the checks that keep a bad value out: a message box, the focus on the
// control with its text selected, UpdateData answering FALSE.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "UiTestResources.h"
#include "UiTestWindows.h"
#include "WindowHarness.h"

namespace {

class DataExchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        CTestDoc* doc = m_windows.OpenDocument();
        ASSERT_NE(doc, nullptr);
        m_form = UiFixtureWindows::FormOf(doc);
        ASSERT_NE(m_form, nullptr);
    }

    HWND Control(int id) const { return m_form->GetDlgItem(id)->m_hWnd; }
    std::string Text(int id) const { return ControlText(Control(id)); }
    void Type(int id, const char* text) { ::SetWindowTextA(Control(id), text); }
    // Valid texts in every field, so a row changes one field only.
    void TypeValidValues()
    {
        Type(IDC_FORM_NAME, "Stew");
        Type(IDC_FORM_COUNT, "12");
        Type(IDC_FORM_RATIO, "2.5");
        Type(IDC_FORM_SMALL, "-3");
        Type(IDC_FORM_COMBO, "Thyme");
    }

    UiFixtureWindows m_windows;
    CTestForm* m_form = nullptr;
};

TEST_F(DataExchange, FirstUpdateFillsTheControlsFromTheMembers)
{
    EXPECT_EQ(Text(IDC_FORM_NAME), "Soup");
    EXPECT_EQ(Text(IDC_FORM_COUNT), "3");
    EXPECT_EQ(Text(IDC_FORM_RATIO), "0.5");
    EXPECT_EQ(Text(IDC_FORM_SMALL), "7");
    EXPECT_TRUE(IsChecked(Control(IDC_FORM_CHECK)));
    EXPECT_FALSE(IsChecked(Control(IDC_FORM_RADIO1)));
    EXPECT_FALSE(IsChecked(Control(IDC_FORM_RADIO2)));
    EXPECT_TRUE(IsChecked(Control(IDC_FORM_RADIO3)));
    EXPECT_EQ(::SendMessageA(Control(IDC_FORM_COMBO), CB_GETCURSEL, 0, 0), 1) << "Pepper is selected";
    // DDV_MaxChars limits the edit while loading.
    EXPECT_EQ(::SendMessageA(Control(IDC_FORM_NAME), EM_GETLIMITTEXT, 0, 0), 8);
}

TEST_F(DataExchange, SavingReadsTheControlsBack)
{
    TypeValidValues();
    ::SendMessageA(Control(IDC_FORM_CHECK), BM_SETCHECK, BST_UNCHECKED, 0);
    ::CheckRadioButton(m_form->m_hWnd, IDC_FORM_RADIO1, IDC_FORM_RADIO3, IDC_FORM_RADIO1);
    ASSERT_TRUE(m_form->UpdateData(TRUE));
    EXPECT_STREQ(m_form->m_strName, "Stew");
    EXPECT_EQ(m_form->m_nCount, 12);
    EXPECT_DOUBLE_EQ(m_form->m_dRatio, 2.5);
    EXPECT_EQ(m_form->m_nSmall, -3);
    EXPECT_EQ(m_form->m_nCheck, 0);
    EXPECT_EQ(m_form->m_nRadio, 0);
    EXPECT_STREQ(m_form->m_strCombo, "Thyme");

    // No radio button checked reads -1.
    ::CheckRadioButton(m_form->m_hWnd, IDC_FORM_RADIO1, IDC_FORM_RADIO3, 0);
    ASSERT_TRUE(m_form->UpdateData(TRUE));
    EXPECT_EQ(m_form->m_nRadio, -1);
}

TEST_F(DataExchange, BadValuesAreRefusedWithAMessageAndTheFocusOnTheirControl)
{
    struct Row {
        int control;
        const char* text;
        const char* message;  // what the box says
    } rows[] = {
        {IDC_FORM_COUNT, "abc", "Please enter a whole number."},                 // not a number
        {IDC_FORM_COUNT, "", "Please enter a whole number."},                    // empty
        {IDC_FORM_COUNT, "12x", "Please enter a whole number."},                 // trailing junk
        {IDC_FORM_COUNT, "99999999999", "Please enter a whole number from -2147483648 to 2147483647."},  // past int
        {IDC_FORM_COUNT, "1000", "Please enter a whole number from 1 to 999."},   // DDV_MinMaxInt, above
        {IDC_FORM_COUNT, "0", "Please enter a whole number from 1 to 999."},      // DDV_MinMaxInt, below
        {IDC_FORM_RATIO, "x", "Please enter a number."},                          // not a number
        {IDC_FORM_RATIO, "inf", "Please enter a number."},                        // no infinities
        {IDC_FORM_RATIO, "0x10", "Please enter a number."},                       // no hexadecimal
        {IDC_FORM_RATIO, "10.5", "Please enter a number from 0 to 10."},          // DDV_MinMaxDouble
        {IDC_FORM_SMALL, "40000", "Please enter a whole number from -32768 to 32767."},  // past a short
        {IDC_FORM_NAME, "Casserole", "Please enter no more than 8 characters."},  // DDV_MaxChars
    };
    // Keyboard focus needs a shown, active main window.
    m_windows.Frame()->ShowWindow(SW_SHOW);
    ::SetActiveWindow(m_windows.Frame()->m_hWnd);
    for (const Row& row : rows) {
        TypeValidValues();
        // The edit's own limit would cut the text; the check is for texts set otherwise.
        ::SendMessageA(Control(IDC_FORM_NAME), EM_LIMITTEXT, 0, 0);
        Type(row.control, row.text);
        int countBefore = m_form->m_nCount;
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_FALSE(m_form->UpdateData(TRUE)) << row.text;
        ASSERT_EQ(boxes.Boxes().size(), 1u) << row.text;
        EXPECT_EQ(boxes.Boxes()[0].text, row.message) << row.text;
        EXPECT_EQ(boxes.Boxes()[0].caption, "UI Test");
        EXPECT_EQ(::GetFocus(), Control(row.control)) << row.text;
        DWORD start = 0, end = 0;
        ::SendMessageA(Control(row.control), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u) << row.text;
        EXPECT_EQ(end, static_cast<DWORD>(lstrlenA(row.text))) << "the whole text is selected: " << row.text;
        // The exchange stopped at the bad value: nothing after it was read.
        if (row.control == IDC_FORM_NAME) {
            EXPECT_EQ(m_form->m_nCount, countBefore);
        }
    }
}

TEST_F(DataExchange, GoodTextsOfTheNumberFieldsRead)
{
    struct Row {
        const char* count;
        int expectedCount;
        const char* ratio;
        double expectedRatio;
    } rows[] = {
        {" 7 ", 7, "1e0", 1.0},      // blanks around a number are fine; exponents too
        {"+999", 999, "10", 10.0},   // a plus sign; the upper limits themselves
        {"1", 1, "0", 0.0},          // the lower limits
        {"0042", 42, ".25", 0.25},   // leading zeros; no digit before the point
    };
    for (const Row& row : rows) {
        TypeValidValues();
        Type(IDC_FORM_COUNT, row.count);
        Type(IDC_FORM_RATIO, row.ratio);
        MessageBoxScript boxes;  // none expected
        ASSERT_TRUE(m_form->UpdateData(TRUE)) << row.count << " " << row.ratio;
        EXPECT_EQ(m_form->m_nCount, row.expectedCount);
        EXPECT_DOUBLE_EQ(m_form->m_dRatio, row.expectedRatio);
    }
}

TEST_F(DataExchange, LoadingWritesMembersBackIntoTheControls)
{
    m_form->m_strName = "Pie";
    m_form->m_nCount = -1;
    m_form->m_dRatio = 0.1;
    m_form->m_nCheck = 0;
    m_form->m_nRadio = 1;
    m_form->m_strCombo = "Salt";
    ASSERT_TRUE(m_form->UpdateData(FALSE));
    EXPECT_EQ(Text(IDC_FORM_NAME), "Pie");
    EXPECT_EQ(Text(IDC_FORM_COUNT), "-1") << "loading does not check ranges";
    EXPECT_EQ(Text(IDC_FORM_RATIO), "0.1");
    EXPECT_FALSE(IsChecked(Control(IDC_FORM_CHECK)));
    EXPECT_TRUE(IsChecked(Control(IDC_FORM_RADIO2)));
    EXPECT_FALSE(IsChecked(Control(IDC_FORM_RADIO3)));
    EXPECT_EQ(::SendMessageA(Control(IDC_FORM_COMBO), CB_GETCURSEL, 0, 0), 0);
    // A text that is not in the list still shows in a drop-down's edit.
    m_form->m_strCombo = "Basil";
    ASSERT_TRUE(m_form->UpdateData(FALSE));
    EXPECT_EQ(Text(IDC_FORM_COMBO), "Basil");
}

TEST_F(DataExchange, ListAndComboIndexesAndControlBinding)
{
    CListBox* list = static_cast<CListBox*>(m_form->GetDlgItem(IDC_FORM_LIST));
    list->AddString("one");
    list->AddString("two");
    CDataExchange save(m_form, TRUE);
    CDataExchange load(m_form, FALSE);
    int index = 1;
    DDX_LBIndex(&load, IDC_FORM_LIST, index);
    EXPECT_EQ(list->GetCurSel(), 1);
    CString text;
    DDX_LBString(&save, IDC_FORM_LIST, text);
    EXPECT_STREQ(text, "two");
    text = "one";
    DDX_LBStringExact(&load, IDC_FORM_LIST, text);
    index = -7;
    DDX_LBIndex(&save, IDC_FORM_LIST, index);
    EXPECT_EQ(index, 0);
    index = 0;
    DDX_CBIndex(&load, IDC_FORM_COMBO, index);
    index = -7;
    DDX_CBIndex(&save, IDC_FORM_COMBO, index);
    EXPECT_EQ(index, 0);

    // DDX_Control binds once; a control that another object has cannot be bound.
    CEdit edit;
    DDX_Control(&load, IDC_FORM_NAME, edit);
    EXPECT_EQ(edit.m_hWnd, Control(IDC_FORM_NAME));
    EXPECT_EQ(CWnd::FromHandlePermanent(Control(IDC_FORM_NAME)), &edit);
    CListBox other;
    EXPECT_THROW(DDX_Control(&load, IDC_FORM_LIST, other), CUserException) << "the form's list object has it";
    EXPECT_EQ(other.m_hWnd, nullptr);
    // A control the window does not have stops the exchange.
    int unused = 0;
    EXPECT_THROW(DDX_Text(&save, 1234, unused), CUserException);
    edit.UnsubclassWindow();  // the control stays with the form
}

}  // namespace
