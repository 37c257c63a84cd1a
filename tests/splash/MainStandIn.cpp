// Stands in for the main program in the splash program's tests, under its file
// name vxcmgr.exe. It writes what happened to it, one line each, into
// "standin.log" beside itself:
//   start show=N        its window is up; N is the show-window value (-1: none)
//   BRING_TO_TOP        the registered message arrived
// With a file "standin-kills-splash" beside it, it posts "KILL_SPLASH_SCREEN" to all
// top-level windows once its window is up, as the main program does.
// It ends on WM_CLOSE, or by itself after a while so a failed test leaves nothing.

#include <windows.h>

#include <string>

namespace {

const char kClassName[] = "VxcMainProgramStandIn";
constexpr UINT_PTR kGiveUpTimer = 1;
constexpr UINT kGiveUpMs = 60000;

UINT g_bringToTop = 0;
std::string g_folder;

void Record(const std::string& line)
{
    HANDLE file = CreateFileA((g_folder + "standin.log").c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    std::string text = line + "\r\n";
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

LRESULT CALLBACK StandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != 0 && message == g_bringToTop) {
        Record("BRING_TO_TOP");
        return 0;
    }
    switch (message) {
    case WM_TIMER:
        if (wParam == kGiveUpTimer)
            DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

std::string OwnFolder()
{
    char path[MAX_PATH] = "";
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s(path, n);
    size_t slash = s.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : s.substr(0, slash + 1);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    g_folder = OwnFolder();
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;

    g_bringToTop = RegisterWindowMessageA("BRING_TO_TOP");
    WNDCLASSA wc{};
    wc.lpfnWndProc = StandInProc;
    wc.hInstance = instance;
    wc.lpszClassName = kClassName;
    if (!RegisterClassA(&wc))
        return 1;
    HWND window = CreateWindowExA(0, kClassName, "Vexlor Culinex", WS_OVERLAPPED, 0, 0, 200, 100, nullptr, nullptr,
                                  instance, nullptr);
    if (!window)
        return 1;
    SetTimer(window, kGiveUpTimer, kGiveUpMs, nullptr);
    // Written once the window exists, so a test that reads it can find the window.
    Record("start show=" + std::to_string(show));
    if (GetFileAttributesA((g_folder + "standin-kills-splash").c_str()) != INVALID_FILE_ATTRIBUTES)
        PostMessageA(HWND_BROADCAST, RegisterWindowMessageA("KILL_SPLASH_SCREEN"), 0, 0);

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
