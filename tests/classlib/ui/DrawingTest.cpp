// Device contexts put back what was selected into them; the form and an
// owner-drawn list paint for real, checked on a screenshot of the main window
// written under the test's working folder.

#include <gtest/gtest.h>

#include "PngImage.h"
#include "TestSupport.h"
#include "UiTestResources.h"
#include "UiTestWindows.h"
#include "WindowHarness.h"

namespace {

TEST(Drawing, DcPutsBackTheObjectsSelectedIntoIt)
{
    HDC memory = ::CreateCompatibleDC(nullptr);
    ASSERT_NE(memory, nullptr);
    const UINT kinds[] = {OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP};
    HGDIOBJ original[4];
    for (int i = 0; i < 4; ++i)
        original[i] = ::GetCurrentObject(memory, kinds[i]);

    CPen pen(PS_SOLID, 2, RGB(128, 128, 128));
    CBrush brush(RGB(255, 0, 0));
    CFont font;
    LOGFONTA lf = {};
    lf.lfHeight = 14;
    lstrcpyA(lf.lfFaceName, "Arial");
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    CBitmap bitmap;
    {
        CDC screen;
        screen.Attach(::GetDC(nullptr));
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 8, 8));
        ::ReleaseDC(nullptr, screen.Detach());
    }
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(memory));
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        CFont* before = dc.SelectObject(&font);
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(before->m_hObject, original[2]) << "the previous font comes back as an object";
        dc.SelectObject(&bitmap);
        dc.SelectObject(&pen);  // a second selection of a kind keeps the first original
        EXPECT_EQ(::GetCurrentObject(memory, OBJ_PEN), pen.m_hObject);
        EXPECT_EQ(dc.Detach(), memory);
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(::GetCurrentObject(memory, kinds[i]), original[i]) << "kind " << kinds[i];
    // Not selected anywhere any more, so they can go.
    EXPECT_TRUE(pen.DeleteObject());
    EXPECT_TRUE(brush.DeleteObject());
    EXPECT_TRUE(font.DeleteObject());
    EXPECT_TRUE(bitmap.DeleteObject());
    ::DeleteDC(memory);
}

TEST(Drawing, DrawingObjectsWrapAndReleaseTheirHandles)
{
    CBrush brush(RGB(1, 2, 3));
    LOGBRUSH lb = {};
    ASSERT_TRUE(brush.GetLogBrush(&lb));
    EXPECT_EQ(lb.lbColor, RGB(1, 2, 3));
    // The permanent object answers for its handle; an unknown handle gets a temporary.
    EXPECT_EQ(CBrush::FromHandle(brush), &brush);
    HBRUSH loose = ::CreateSolidBrush(RGB(9, 9, 9));
    CBrush* temp = CBrush::FromHandle(loose);
    ASSERT_NE(temp, nullptr);
    EXPECT_NE(temp, &brush);
    EXPECT_EQ(temp->m_hObject, loose);
    TestApp().OnIdle(1);  // temporaries go, the handle stays
    LOGBRUSH still = {};
    EXPECT_EQ(::GetObjectA(loose, sizeof(still), &still), static_cast<int>(sizeof(still)));
    ::DeleteObject(loose);

    CRgn a, b, both;
    ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
    ASSERT_TRUE(b.CreateRectRgn(5, 5, 20, 20));
    ASSERT_TRUE(both.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(both.CombineRgn(&a, &b, RGN_AND), SIMPLEREGION);
    EXPECT_TRUE(both.PtInRegion(7, 7));
    EXPECT_FALSE(both.PtInRegion(2, 2));
}

TEST(Drawing, ScreenshotShowsTheFormOnTheDialogBackground)
{
    UiFixtureWindows windows;
    // A background no other window of the test has, so the picture proves it.
    const COLORREF kBackground = RGB(200, 220, 240);
    TestApp().SetDialogBkColor(kBackground, RGB(0, 0, 0));
    CTestDoc* doc = windows.OpenDocument();
    ASSERT_NE(doc, nullptr);
    CTestForm* form = UiFixtureWindows::FormOf(doc);
    form->m_list.AddString("Egg");
    form->m_list.AddString("Flour");
    windows.Frame()->ShowWindow(SW_SHOW);
    windows.Frame()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(200);

    const std::string path = "ui_form.png";
    ASSERT_TRUE(SaveWindowPng(windows.Frame()->m_hWnd, path));
    RgbImage image;
    std::string error;
    ASSERT_TRUE(DecodeStoredPng(ReadFileBytes(path), image, error)) << error;
    CRect frameRect;
    windows.Frame()->GetWindowRect(&frameRect);
    EXPECT_EQ(image.width, frameRect.Width());
    EXPECT_EQ(image.height, frameRect.Height());

    // A point of the form between its controls, and one inside the first list item.
    auto pixelAt = [&](CWnd* wnd, POINT client) {
        POINT p = client;
        wnd->ClientToScreen(&p);
        return image.Pixel(p.x - frameRect.left, p.y - frameRect.top);
    };
    CRect empty(200, 130, 200, 130);  // dialog units, right of the list, below the combo
    ::MapDialogRect(form->m_hWnd, &empty);
    EXPECT_EQ(pixelAt(form, empty.TopLeft()), 0xC8DCF0u) << "the dialog background";
    CRect item;
    form->m_list.GetItemRect(0, &item);
    EXPECT_EQ(pixelAt(&form->m_list, CPoint(item.right - 3, item.top + 2)), 0xFFFFA0u) << "drawn by the list object";
}

}  // namespace
