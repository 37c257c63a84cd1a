// The splash program: shows the picture in a borderless topmost window, starts the
// main program and waits until the main program tells it to go.

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

#include "MainProgramLauncher.h"
#include "SplashResources.h"
#include "SplashRules.h"

namespace {

const char kClassName[] = "TessalynSplashWindow";
const char kKillMessageName[] = "KILL_SPLASH_SCREEN";
const char kBringToTopMessageName[] = "BRING_TO_TOP";
// Only one splash program runs at a time; this object marks the running one.
const char kInstanceMutexName[] = "TessalynSplashProgram";

constexpr int kTitleLength = 120;
constexpr int kMainProgramNameSize = 13;  // 8.3 name and its terminator

struct BitmapDeleter {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using BitmapHandle = std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter>;

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using KernelHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

// The program's one window and what it shows.
struct SplashState {
    BitmapHandle bitmap;
    SIZE bitmapSize{};
    UINT killMessage = 0;
    UINT bringToTopMessage = 0;
    HWND window = nullptr;
    bool closeOnInput = true;
};

SplashState g_splash;

LRESULT EndSplash()
{
    // The bitmap goes now; the window goes with the program once the loop ends.
    g_splash.bitmap.reset();
    PostQuitMessage(0);
    return 0;
}

class PaintScope {
public:
    explicit PaintScope(HWND window) : m_window(window), m_dc(BeginPaint(window, &m_paint)) {}
    ~PaintScope() { EndPaint(m_window, &m_paint); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC Dc() const { return m_dc; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
    HDC m_dc;
};

// A memory DC with one object selected into it, put back before the DC goes.
class MemoryDcWith {
public:
    MemoryDcWith(HDC reference, HGDIOBJ object) : m_dc(CreateCompatibleDC(reference))
    {
        if (m_dc)
            m_old = SelectObject(m_dc, object);
    }
    ~MemoryDcWith()
    {
        if (m_old)
            SelectObject(m_dc, m_old);
        if (m_dc)
            DeleteDC(m_dc);
    }
    MemoryDcWith(const MemoryDcWith&) = delete;
    MemoryDcWith& operator=(const MemoryDcWith&) = delete;
    bool Valid() const { return m_old != nullptr; }
    HDC Dc() const { return m_dc; }

private:
    HDC m_dc;
    HGDIOBJ m_old = nullptr;
};

void PaintSplash(HWND window)
{
    PaintScope paint(window);
    if (!g_splash.bitmap)
        return;
    MemoryDcWith memory(paint.Dc(), g_splash.bitmap.get());
    if (memory.Valid())
        BitBlt(paint.Dc(), 0, 0, g_splash.bitmapSize.cx, g_splash.bitmapSize.cy, memory.Dc(), 0, 0, SRCCOPY);
}

LRESULT CALLBACK SplashWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != 0 && message == g_splash.killMessage)
        return EndSplash();
    switch (message) {
    case WM_PAINT:
        PaintSplash(window);
        return 0;
    case WM_CHAR:
    case WM_LBUTTONDOWN:
        if (g_splash.closeOnInput)
            return EndSplash();
        break;
    case WM_DESTROY:
        return EndSplash();
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterSplashClass(HINSTANCE instance)
{
    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = SplashWndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = kClassName;
    return RegisterClassA(&wc) != 0;
}

bool CreateSplashWindow(HINSTANCE instance, int showCommand)
{
    g_splash.bitmap.reset(LoadBitmapA(instance, MAKEINTRESOURCEA(IDB_SPLASH)));
    if (!g_splash.bitmap)
        return false;
    BITMAP info{};
    if (!GetObjectA(g_splash.bitmap.get(), sizeof info, &info))
        return false;
    g_splash.bitmapSize = {info.bmWidth, info.bmHeight};

    g_splash.killMessage = RegisterWindowMessageA(kKillMessageName);
    g_splash.bringToTopMessage = RegisterWindowMessageA(kBringToTopMessageName);

    SplashOrigin origin = CentredSplashOrigin(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                              info.bmWidth, info.bmHeight);
    char title[kTitleLength + 1] = "";
    LoadStringA(instance, IDS_SPLASH_TITLE, title, sizeof title);

    g_splash.window = CreateWindowExA(WS_EX_TOPMOST, kClassName, title, WS_POPUP | WS_VISIBLE | WS_DLGFRAME,
                                      origin.x, origin.y, info.bmWidth, info.bmHeight, nullptr, nullptr,
                                      instance, nullptr);
    if (!g_splash.window)
        return false;
    ShowWindow(g_splash.window, showCommand);
    UpdateWindow(g_splash.window);
    return true;
}

void StartMainProgram(const std::string& name, int showCommand)
{
    // The main program lies beside the splash program.
    const std::string path = ProgramFolder() + name;
    if (IsProgramRunning(path)) {
        if (g_splash.bringToTopMessage)
            PostMessageA(HWND_BROADCAST, g_splash.bringToTopMessage, 0, 0);
        return;
    }
    // A failed start is not reported: the splash stays until it is closed.
    StartProgram(path, showCommand);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand)
{
    // Every copy opens one named mutex; finding it already there means another copy
    // runs. When it cannot be made at all, the splash shows rather than stay away.
    KernelHandle instanceMark(CreateMutexA(nullptr, FALSE, kInstanceMutexName));
    if (instanceMark && GetLastError() == ERROR_ALREADY_EXISTS)
        return 0;

    if (!RegisterSplashClass(instance))
        return 0;
    if (!CreateSplashWindow(instance, showCommand))
        return 0;

    if (CommandLineKeepsSplash(commandLine ? commandLine : ""))
        g_splash.closeOnInput = false;

    char mainProgram[kMainProgramNameSize] = "";
    if (LoadStringA(instance, IDS_SPLASH_MAIN_PROGRAM, mainProgram, sizeof mainProgram) == 0)
        return 0;
    StartMainProgram(mainProgram, showCommand);

    MSG msg{};
    int got;
    while ((got = GetMessageA(&msg, nullptr, 0, 0)) != 0) {
        if (got == -1)
            return 0;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}
