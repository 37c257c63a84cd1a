// MUSCROLL.DLL: its class while loaded, and the steps a spin control sends the
// edit it is tied to.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "MicroScroll.h"
#include "TestSupport.h"
#include "WindowHarness.h"

namespace {

constexpr int kSpinWidth = 16;
constexpr int kSpinHeight = 24;
// Longer than several repeat intervals: a control still stepping shows within it.
constexpr DWORD kQuietMs = 600;

class Library {
public:
    explicit Library(const std::string& name) : m_module(LoadLibraryA(name.c_str())) {}
    ~Library() { Free(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    HMODULE Get() const { return m_module; }
    void Free()
    {
        if (m_module)
            FreeLibrary(m_module);
        m_module = nullptr;
    }

private:
    HMODULE m_module;
};

bool ClassRegistered(WNDCLASSEXA* info = nullptr)
{
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    // Looked up under the test's own instance: only a global class is found so.
    BOOL found = GetClassInfoExA(GetModuleHandleA(nullptr), MICROSCROLL_CLASS, &wc);
    if (info)
        *info = wc;
    return found != FALSE;
}

struct Scroll {
    WORD code;
    WORD position;
    HWND from;
};

// A top-level window holding two edits that record the WM_VSCROLL they get, and a
// spin control beside them.
class SpinHost {
public:
    SpinHost()
    {
        m_host = CreateWindowExA(0, "STATIC", "spin host", WS_POPUP, 20, 20, 200, 80, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ShowWindow(m_host, SW_SHOWNOACTIVATE);  // an activated window is slow to go under Xvfb
        for (int i = 0; i < 2; ++i) {
            m_edits[i] = CreateWindowExA(0, "EDIT", "5", WS_CHILD | WS_VISIBLE | WS_BORDER, 10 + 60 * i, 10, 50, 24,
                                         m_host, reinterpret_cast<HMENU>(static_cast<INT_PTR>(184 + i)),
                                         GetModuleHandleA(nullptr), nullptr);
            SetWindowLongPtrA(m_edits[i], GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&m_received[i]));
            m_editProc = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrA(m_edits[i], GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingEditProc)));
        }
        m_spin = CreateWindowExA(0, MICROSCROLL_CLASS, "", WS_CHILD | WS_VISIBLE, 130, 10, kSpinWidth, kSpinHeight,
                                 m_host, reinterpret_cast<HMENU>(185), GetModuleHandleA(nullptr), nullptr);
        s_editProc = m_editProc;
    }
    ~SpinHost()
    {
        if (m_host)
            DestroyWindow(m_host);
    }
    SpinHost(const SpinHost&) = delete;
    SpinHost& operator=(const SpinHost&) = delete;

    HWND Spin() const { return m_spin; }
    HWND Edit(int i) const { return m_edits[i]; }
    std::vector<Scroll>& Received(int i) { return m_received[i]; }

private:
    static LRESULT CALLBACK RecordingEditProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_VSCROLL) {
            auto* log = reinterpret_cast<std::vector<Scroll>*>(GetWindowLongPtrA(w, GWLP_USERDATA));
            log->push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
        }
        return CallWindowProcA(s_editProc, w, message, wParam, lParam);
    }

    static WNDPROC s_editProc;
    HWND m_host = nullptr;
    HWND m_edits[2] = {};
    HWND m_spin = nullptr;
    WNDPROC m_editProc = nullptr;
    std::vector<Scroll> m_received[2];
};

WNDPROC SpinHost::s_editProc = nullptr;

std::vector<WORD> Codes(const std::vector<Scroll>& scrolls)
{
    std::vector<WORD> codes;
    for (const Scroll& s : scrolls)
        codes.push_back(s.code);
    return codes;
}

// Rows of the topmost and bottom-most dark pixels in a part of a picture, with their
// widths: an arrow pointing up is narrow at the top, one pointing down at the bottom.
struct Arrowhead {
    int darkPixels = 0;
    int topWidth = 0;
    int bottomWidth = 0;
};

Arrowhead FindArrow(const RgbImage& image, int top, int bottom, uint32_t ink)
{
    Arrowhead a;
    int firstRow = -1, lastRow = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.Pixel(x, y) == ink) {
                ++a.darkPixels;
                if (firstRow < 0)
                    firstRow = y;
                lastRow = y;
            }
    auto width = [&](int y) {
        int n = 0;
        for (int x = 0; y >= 0 && x < image.width; ++x)
            n += image.Pixel(x, y) == ink;
        return n;
    };
    a.topWidth = width(firstRow);
    a.bottomWidth = width(lastRow);
    return a;
}

uint32_t InkColour()
{
    COLORREF c = GetSysColor(COLOR_BTNTEXT);
    return (uint32_t{GetRValue(c)} << 16) | (uint32_t{GetGValue(c)} << 8) | GetBValue(c);
}

class MicroScrollTest : public ::testing::Test {
protected:
    Library m_library{VXC_MUSCROLL_DLL};
};

}  // namespace

TEST(MicroScrollLibrary, ClassExistsExactlyWhileLoaded)
{
    ASSERT_FALSE(ClassRegistered());
    {
        // Loaded by name from the current folder, as the program loads it from its own.
        TempDir dir;
        ASSERT_TRUE(CopyFileA(VXC_MUSCROLL_DLL, dir.File("MUSCROLL.DLL").c_str(), FALSE));
        char previous[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, previous);
        ASSERT_TRUE(SetCurrentDirectoryA(dir.Path().c_str()));
        Library library("MUSCROLL.DLL");
        SetCurrentDirectoryA(previous);
        ASSERT_TRUE(library.Get()) << GetLastError();

        WNDCLASSEXA info;
        ASSERT_TRUE(ClassRegistered(&info));
        EXPECT_TRUE(info.style & CS_GLOBALCLASS);
        HWND spin = CreateWindowExA(0, MICROSCROLL_CLASS, "", WS_POPUP, 0, 0, kSpinWidth, kSpinHeight, nullptr,
                                    nullptr, GetModuleHandleA(nullptr), nullptr);
        EXPECT_TRUE(spin);
        DestroyWindow(spin);
        library.Free();
        EXPECT_FALSE(ClassRegistered());
    }
    // A second load registers it again.
    Library again(VXC_MUSCROLL_DLL);
    ASSERT_TRUE(again.Get());
    EXPECT_TRUE(ClassRegistered());
}

TEST_F(MicroScrollTest, ClickOnAnArrowStepsTheBoundEdit)
{
    struct Row {
        POINT at;
        std::vector<WORD> codes;
    } rows[] = {
        {{8, 3}, {SB_LINEUP, SB_ENDSCROLL}},                   // the upper arrow
        {{8, kSpinHeight / 2 - 1}, {SB_LINEUP, SB_ENDSCROLL}}, // just above the middle
        {{8, kSpinHeight / 2}, {SB_LINEDOWN, SB_ENDSCROLL}},   // the middle belongs to the lower arrow
        {{8, kSpinHeight - 2}, {SB_LINEDOWN, SB_ENDSCROLL}},   // the lower arrow
        {{8, kSpinHeight + 5}, {}},                            // outside the control: nothing
        {{-3, 3}, {}},                                         // left of it: nothing
    };
    ASSERT_TRUE(m_library.Get());
    SpinHost host;
    ASSERT_TRUE(host.Spin());
    SendMessageA(host.Spin(), MSM_SETPARTNER, reinterpret_cast<WPARAM>(host.Edit(0)), 0);
    for (const Row& r : rows) {
        host.Received(0).clear();
        ClickAt(host.Spin(), r.at);
        EXPECT_EQ(r.codes, Codes(host.Received(0))) << "at " << r.at.x << "," << r.at.y;
        // Win32 packing: the code alone in wParam, the spin control in lParam.
        for (const Scroll& s : host.Received(0)) {
            EXPECT_EQ(0, s.position);
            EXPECT_EQ(host.Spin(), s.from);
        }
    }
    EXPECT_TRUE(host.Received(1).empty());
}

TEST_F(MicroScrollTest, BindingAnswersThePreviousEditAndMovesTheSteps)
{
    ASSERT_TRUE(m_library.Get());
    SpinHost host;
    POINT up{8, 3};
    // Not yet bound: a click goes nowhere.
    ClickAt(host.Spin(), up);
    EXPECT_TRUE(host.Received(0).empty());
    EXPECT_TRUE(host.Received(1).empty());

    EXPECT_EQ(0, SendMessageA(host.Spin(), MSM_SETPARTNER, reinterpret_cast<WPARAM>(host.Edit(0)), 0));
    LRESULT previous = SendMessageA(host.Spin(), MSM_SETPARTNER, reinterpret_cast<WPARAM>(host.Edit(1)), 0);
    EXPECT_EQ(reinterpret_cast<LRESULT>(host.Edit(0)), previous);
    ClickAt(host.Spin(), up);
    EXPECT_TRUE(host.Received(0).empty());
    EXPECT_EQ((std::vector<WORD>{SB_LINEUP, SB_ENDSCROLL}), Codes(host.Received(1)));

    // An edit that is gone is not written to.
    DestroyWindow(host.Edit(1));
    ClickAt(host.Spin(), up);
    EXPECT_TRUE(IsWindow(host.Spin()));
}

TEST_F(MicroScrollTest, HoldingAnArrowRepeatsUntilRelease)
{
    ASSERT_TRUE(m_library.Get());
    SpinHost host;
    SendMessageA(host.Spin(), MSM_SETPARTNER, reinterpret_cast<WPARAM>(host.Edit(0)), 0);
    std::vector<Scroll>& got = host.Received(0);
    POINT down{8, kSpinHeight - 4};

    MouseDown(host.Spin(), down);
    ASSERT_EQ(1u, got.size()) << "the first step comes with the press";
    ASSERT_TRUE(PumpUntil([&] { return got.size() >= 4; })) << "no repeat while held";

    // Dragged off the arrow, the steps pause; back on it, they go on.
    MouseMove(host.Spin(), {8, kSpinHeight + 20}, MK_LBUTTON);
    size_t paused = got.size();
    PumpFor(kQuietMs);
    EXPECT_EQ(paused, got.size());
    MouseMove(host.Spin(), down, MK_LBUTTON);
    ASSERT_TRUE(PumpUntil([&] { return got.size() > paused; }));

    MouseUp(host.Spin(), down);
    size_t released = got.size();
    PumpFor(kQuietMs);
    ASSERT_EQ(released, got.size()) << "still stepping after release";
    for (size_t i = 0; i + 1 < got.size(); ++i)
        EXPECT_EQ(SB_LINEDOWN, got[i].code) << i;
    EXPECT_EQ(SB_ENDSCROLL, got.back().code);
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(MicroScrollTest, DrawsTwoArrowButtons)
{
    ASSERT_TRUE(m_library.Get());
    SpinHost host;
    RgbImage idle;
    ASSERT_TRUE(CaptureWindow(host.Spin(), idle));
    ASSERT_EQ(kSpinWidth, idle.width);
    ASSERT_EQ(kSpinHeight, idle.height);
    const uint32_t ink = InkColour();
    Arrowhead up = FindArrow(idle, 0, kSpinHeight / 2, ink);
    Arrowhead down = FindArrow(idle, kSpinHeight / 2, kSpinHeight, ink);
    EXPECT_GT(up.darkPixels, 3);
    EXPECT_GT(down.darkPixels, 3);
    EXPECT_LT(up.topWidth, up.bottomWidth) << "upper arrow points up";
    EXPECT_GT(down.topWidth, down.bottomWidth) << "lower arrow points down";

    // Held down, only the pressed button changes its face.
    MouseDown(host.Spin(), {8, 3});
    RgbImage pressed;
    ASSERT_TRUE(CaptureWindow(host.Spin(), pressed));
    MouseUp(host.Spin(), {8, 3});
    const size_t half = idle.rgb.size() / 2;
    EXPECT_NE(std::vector<uint8_t>(idle.rgb.begin(), idle.rgb.begin() + half),
              std::vector<uint8_t>(pressed.rgb.begin(), pressed.rgb.begin() + half));
    EXPECT_EQ(std::vector<uint8_t>(idle.rgb.begin() + half, idle.rgb.end()),
              std::vector<uint8_t>(pressed.rgb.begin() + half, pressed.rgb.end()));
}
