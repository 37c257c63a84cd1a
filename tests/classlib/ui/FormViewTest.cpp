// A document template makes a document, its frame (a child of the MDI client) and
// a form view on a dialog template; destroying the frame takes the view and the
// document with it.

#include <gtest/gtest.h>

#include "UiTestResources.h"
#include "UiTestWindows.h"

namespace {

class FormView : public ::testing::Test {
protected:
    UiFixtureWindows m_windows;
};

TEST_F(FormView, TemplateMakesDocumentFrameAndFormOnTheDialogTemplate)
{
    int docsBefore = CTestDoc::s_nLive;
    CTestDoc* doc = m_windows.OpenDocument();
    ASSERT_NE(doc, nullptr);
    CTestForm* form = UiFixtureWindows::FormOf(doc);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(CTestDoc::s_nLive, docsBefore + 1);

    // The form: one first update, linked to its document, with the template's controls.
    EXPECT_EQ(form->m_nInitialUpdates, 1);
    EXPECT_EQ(form->GetDocument(), doc);
    EXPECT_NE(form->GetDlgItem(IDC_FORM_NAME), nullptr);
    EXPECT_EQ(form->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    // The popup template was made a child without caption.
    EXPECT_NE(form->GetStyle() & WS_CHILD, 0u);
    EXPECT_EQ(form->GetStyle() & (WS_POPUP | WS_CAPTION), 0u);
    // Its design size is the template's size in pixels.
    CRect design(0, 0, 240, 150);
    ::MapDialogRect(form->m_hWnd, &design);
    EXPECT_EQ(form->GetTotalSize(), design.Size());

    // The frame: a child of the main frame's MDI client, active, showing the form.
    CFrameWnd* frame = form->GetParentFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsKindOf(RUNTIME_CLASS(CTestChildFrame)));
    EXPECT_EQ(::GetParent(frame->m_hWnd), m_windows.Frame()->m_hWndMDIClient);
    EXPECT_EQ(frame->GetActiveView(), form);
    EXPECT_EQ(m_windows.Frame()->MDIGetActive(), frame);
    EXPECT_EQ(m_windows.Frame()->GetActiveDocument(), doc);
    // The form fills the frame's client area.
    CRect client, formRect;
    frame->GetClientRect(&client);
    form->GetWindowRect(&formRect);
    EXPECT_EQ(formRect.Size(), client.Size());
    // The document got the template's default title (its name and a count), which
    // the frames show.
    EXPECT_EQ(doc->GetTitle().Left(7), "TestDoc");
    CString title;
    m_windows.Frame()->GetWindowText(title);
    EXPECT_STREQ(title, CString("UI Test Frame - ") + doc->GetTitle());

    frame->DestroyWindow();
    DrainMessages();
    EXPECT_EQ(CTestDoc::s_nLive, docsBefore) << "the document goes with its last view";
    EXPECT_EQ(m_windows.Frame()->MDIGetActive(), nullptr);
}

TEST_F(FormView, WindowListOfTheMdiClientIsInTheSecondToLastPopup)
{
    CTestDoc* doc = m_windows.OpenDocument();
    ASSERT_NE(doc, nullptr);
    HMENU window = ::GetSubMenu(::GetMenu(m_windows.Frame()->m_hWnd), 1);
    int n = ::GetMenuItemCount(window);
    ASSERT_GE(n, 3);  // the item of the resource, a separator, the document frame
    char text[64] = {};
    ::GetMenuStringA(window, static_cast<UINT>(n - 1), text, sizeof(text), MF_BYPOSITION);
    EXPECT_EQ(text[0], '&');
    EXPECT_EQ(text[1], '1');
    EXPECT_EQ(::GetMenuItemID(window, n - 1), static_cast<UINT>(AFX_IDM_FIRST_MDICHILD));
}

TEST_F(FormView, SecondDocumentBecomesTheActiveOne)
{
    CTestDoc* first = m_windows.OpenDocument();
    CTestDoc* second = m_windows.OpenDocument();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(m_windows.Frame()->GetActiveDocument(), second);
    EXPECT_EQ(atoi(second->GetTitle().Mid(7)), atoi(first->GetTitle().Mid(7)) + 1) << "numbered on";
    // Commands go to the active one.
    ClearLog();
    m_windows.Frame()->SendMessage(WM_COMMAND, ID_ROUTE_VIEW, 0);
    ASSERT_EQ(Log().size(), 1u);
    // Closing the document closes its frame and view.
    int live = CTestDoc::s_nLive;
    second->OnCloseDocument();
    DrainMessages();
    EXPECT_EQ(CTestDoc::s_nLive, live - 1);
    EXPECT_EQ(m_windows.Frame()->GetActiveDocument(), first);
}

TEST_F(FormView, NewFormKeepsTheFocusItsFirstUpdateChose)
{
    m_windows.Frame()->ShowWindow(SW_SHOW);
    ::SetActiveWindow(m_windows.Frame()->m_hWnd);
    struct Row {
        int chosen;    // what the form's first update focuses, 0 for nothing
        int expected;  // where the focus is once the frame is active
    } rows[] = {
        {IDC_FORM_COUNT, IDC_FORM_COUNT},  // the form's choice stands
        {0, IDC_FORM_NAME},                // else the first tab stop
    };
    for (const Row& row : rows) {
        CTestForm::s_nFocusOnInit = row.chosen;
        CTestDoc* doc = m_windows.OpenDocument();
        CTestForm::s_nFocusOnInit = 0;
        ASSERT_NE(doc, nullptr);
        CTestForm* form = UiFixtureWindows::FormOf(doc);
        EXPECT_EQ(::GetFocus(), form->GetDlgItem(row.expected)->m_hWnd) << row.chosen;
        form->GetParentFrame()->DestroyWindow();
    }
}

TEST_F(FormView, UpdateAllViewsReachesTheFormsExceptTheSender)
{
    CTestDoc* first = m_windows.OpenDocument();
    ASSERT_NE(first, nullptr);
    CTestForm* form = UiFixtureWindows::FormOf(first);
    ClearLog();
    first->UpdateAllViews(nullptr, 5);
    EXPECT_EQ(LogText(), "update:5");
    ClearLog();
    first->UpdateAllViews(form, 6);  // the sender is not told
    EXPECT_EQ(LogText(), "");
}

}  // namespace
