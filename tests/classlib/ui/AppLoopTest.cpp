// The application's message loop: messages are dispatched, idle processing runs
// when the queue is empty, and the loop ends when the main window goes.

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "UiTestResources.h"
#include "UiTestWindows.h"

namespace {

TEST(AppLoop, IdleRunsAfterTheQueueEmptiesAndTheLoopEndsOnQuit)
{
    UiFixtureWindows windows;
    ASSERT_NE(windows.OpenDocument(), nullptr);
    // Messages left from opening the document are handled first, so they do not mix with what Run
    // is measured on.
    DrainMessages();
    CTestApp& app = TestApp();
    app.m_idleCounts.clear();
    app.m_quitWhenIdleDone = true;
    app.m_quitCode = 7;
    ClearLog();
    // Posted rather than sent: the command waits in the queue, so its log entry proves that Run
    // dispatched it.
    windows.Frame()->PostMessage(WM_COMMAND, ID_ROUTE_VIEW);
    EXPECT_EQ(app.Run(), 7);
    EXPECT_EQ(LogText(), "view:48200");
    // Stops the test here if there are fewer than two counts, as the next lines index both.
    ASSERT_GE(app.m_idleCounts.size(), 2u);
    EXPECT_EQ(app.m_idleCounts[0], 0);
    EXPECT_EQ(app.m_idleCounts[1], 1);
}

TEST(AppLoop, ClosingTheMainWindowEndsTheLoop)
{
    UiFixtureWindows windows;
    // A baseline instead of zero, so documents alive before this test do not matter.
    int docsBefore = CTestDoc::s_nLive;
    ASSERT_NE(windows.OpenDocument(), nullptr);
    DrainMessages();
    CTestApp& app = TestApp();
    // The handle is copied now because closing destroys the window, and IsWindow needs only the
    // old value.
    HWND main = windows.Frame()->m_hWnd;
    EXPECT_EQ(VxcMainWindow(), main) << "the main frame owns the program's message boxes";
    windows.Frame()->PostMessage(WM_CLOSE);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_FALSE(::IsWindow(main));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(VxcMainWindow(), nullptr);
    EXPECT_EQ(CTestDoc::s_nLive, docsBefore) << "the documents went with their frames";
}

TEST(AppLoop, MessageBoxesOfTheLibraryGoThroughTheSeam)
{
    UiFixtureWindows windows;
    struct Row {
        UINT type;
        int answer;
    } rows[] = {{MB_YESNOCANCEL, IDCANCEL}, {MB_OK | MB_ICONSTOP, IDOK}};
    for (const Row& row : rows) {
        // A new script for each row keeps the box count at one.
        MessageBoxScript boxes;
        boxes.Answer(row.answer);
        EXPECT_EQ(AfxMessageBox("Save changes now?", row.type), row.answer);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].caption, "UI Test");
        EXPECT_EQ(boxes.Boxes()[0].type, row.type) << "no icon is added";
    }
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    // No caption is passed, so the box must get its default one.
    windows.Frame()->MessageBox("Hello");
    EXPECT_EQ(boxes.Boxes()[0].caption, "UI Test");
}

}  // namespace
