/*
 * Sets up the windows and process-wide state that the shell tests run against, and takes most of
 * it down again by object lifetime. Constructors install the main window, the settings file, the
 * cookbook name and the help handler; the matching destructors clear or restore them, so a test
 * must keep each object in scope for as long as it needs that state. Two small window classes
 * record or react to messages, and the geometry helpers give screen coordinates for comparing or
 * aiming at windows.
 */
#include "ShellDialogTestWindows.h"

#include <gtest/gtest.h>

#include "ProgramPaths.h"
#include "Settings.h"
#include "ShellDialogTestResources.h"

CWinApp& TestApp()
{
    static CWinApp app("Shell Dialog Test");
    return app;
}

// --- main window ---------------------------------------------------------------------------

TestMainWindow::TestMainWindow()
{
    CWinApp& app = TestApp();
    app.SetDialogBkColor();
    // Hidden: showing a top-level window costs a second under Wine without a
    // window manager, and nothing here needs it on the screen.
    if (!m_wnd.CreateEx(0, AfxRegisterWndClass(0), "Test Main Window", WS_OVERLAPPEDWINDOW, 100, 80, 640, 400,
                        nullptr, nullptr)) {
        ADD_FAILURE() << "the main window could not be made";
        return;
    }
    // The framework's pointer and the program's own handle are registered separately, so the
    // destructor has to withdraw both.
    app.m_pMainWnd = &m_wnd;
    VxcSetMainWindow(m_wnd.m_hWnd);
}

TestMainWindow::~TestMainWindow()
{
    CWinApp& app = TestApp();
    // Each registration is cleared only if it still names this window, so one made later by other
    // code survives.
    if (app.m_pMainWnd == &m_wnd)
        app.m_pMainWnd = nullptr;
    if (VxcMainWindow() == m_wnd.m_hWnd)
        VxcSetMainWindow(nullptr);
    if (m_wnd.m_hWnd)
        m_wnd.DestroyWindow();
    // The main window's end posts WM_QUIT; take it out of the queue.
    MSG msg;
    // A null window takes messages for the whole thread. A WM_QUIT left behind would end the next
    // test's message loop at once; the others are still delivered.
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        if (msg.message != WM_QUIT) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
}

// --- program folder ------------------------------------------------------------------------

TestProgramFolder::TestProgramFolder()
{
    m_dir = m_tmp.Path();
    for (char& c : m_dir)
        if (c == '/')
            c = '\\';
    // SettingsFile() builds on m_dir, so the slashes must be converted before either path is
    // handed out.
    SetProgramFolderForTest(m_dir.c_str());
    SetSettingsFileOverride(SettingsFile().c_str());
    g_strCookbookName = "MINE";
}

TestProgramFolder::~TestProgramFolder()
{
    SetSettingsFileOverride(nullptr);
    g_strCookbookName = "";
}

std::string TestProgramFolder::Setting(const char* key) const
{
    char buf[300] = "";
    ::GetPrivateProfileStringA("MINE", key, "", buf, sizeof buf, SettingsFile().c_str());
    return buf;
}

void TestProgramFolder::Write(const char* key, const char* value) const
{
    ::WritePrivateProfileStringA("MINE", key, value, SettingsFile().c_str());
}

// --- help ----------------------------------------------------------------------------------

HelpRecorder::HelpRecorder()
{
    // Returning TRUE without calling the previous handler keeps the request here. The lambda holds
    // this, so the handler must be replaced before the recorder goes.
    m_previous = SetHelpHandler([this](HWND owner, const char* file, UINT command, DWORD_PTR data) {
        m_requests.push_back({owner, file, command, data});
        return TRUE;
    });
}

HelpRecorder::~HelpRecorder()
{
    SetHelpHandler(std::move(m_previous));
}

// --- utility dialog ------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CUtilTestDialog, CDialog)
    ON_CBN_EDITUPDATE(IDC_UTIL_COMBO, OnComboEditUpdate)
END_MESSAGE_MAP()

CUtilTestDialog::CUtilTestDialog(CWnd* pParent) : CDialog(IDD_UTIL_TEST, pParent)
{
}

BOOL CUtilTestDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_combo.SubclassDlgItem(IDC_UTIL_COMBO, this);
    m_sorted.SubclassDlgItem(IDC_UTIL_SORTED, this);
    return TRUE;
}

void CUtilTestDialog::OnComboEditUpdate()
{
    CompleteComboText(&m_combo, m_strText, m_strTyped);
}

// --- geometry ------------------------------------------------------------------------------

RECT WindowRectOf(HWND window)
{
    RECT r{};
    ::GetWindowRect(window, &r);
    return r;
}

POINT CentreOf(HWND window)
{
    // The main window at (100, 80), 640 x 400, spans 100..740 and 80..480, which gives (420, 280).
    RECT r = WindowRectOf(window);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT ClientCentreOf(HWND window)
{
    RECT r{};
    ::GetClientRect(window, &r);
    POINT p = {r.right / 2, r.bottom / 2};
    ::ClientToScreen(window, &p);
    return p;
}

RightClickRecorder::RightClickRecorder()
{
    if (!CreateEx(0, AfxRegisterWndClass(0), "Owner", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr))
        ADD_FAILURE() << "the recorder could not be made";
}

RightClickRecorder::~RightClickRecorder()
{
    if (m_hWnd)
        DestroyWindow();
}

LRESULT RightClickRecorder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_RBUTTONDOWN) {
        ++clicks;
        flags = wParam;
        // The casts keep the sign: a low word of 0xFFFB is -5, not 65531.
        at = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
