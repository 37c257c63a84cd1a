/*
 * Stands in for the surroundings of a text window and carries printed output back to the tests. A
 * parent window records commands and right clicks, and a second window answers drop queries with a
 * set value. On the Unix side RunUnix is the base: it starts a shell, and the exit code travels
 * through one file in OutputDir() that ReadFileText reads. That file has a fixed name, so calls
 * must follow one another and not overlap. TakeQueuedPdf does its whole wait inside a single
 * RunUnix call.
 */
#include "TextTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "CustObList.h"
#include "IngData.h"
#include "IngredientLines.h"
#include "IngredientFormatter.h"
#include "OutputDevice.h"
#include "ReportWriter.h"
#include "TestSupport.h"
#include "ToolbarButton.h"

// Built on the first call and shared by every later one, so all parents in a test run use the same
// application object.
CWinApp& TextTestApp()
{
    static CWinApp app("Text Window Test");
    return app;
}

BEGIN_MESSAGE_MAP(RecordingParent, CWnd)
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

RecordingParent::RecordingParent()
{
    TextTestApp();
    CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)), "Text Window Test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
             520, 460, nullptr, nullptr);
    TextTestApp().m_pMainWnd = this;
    VxcSetMainWindow(m_hWnd);
}

RecordingParent::~RecordingParent()
{
    // Cleared only while it still points here, so a parent made later keeps its place.
    if (TextTestApp().m_pMainWnd == this)
        TextTestApp().m_pMainWnd = nullptr;
    VxcSetMainWindow(nullptr);
    if (m_hWnd)
        DestroyWindow();
    // Empties the thread's queue so that messages posted in one test don't reach the next; a
    // WM_QUIT is taken out and dropped.
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        if (msg.message != WM_QUIT)
            ::DispatchMessageA(&msg);
}

// Keeps the command number from the low word and reports every command as handled.
BOOL RecordingParent::OnCommand(WPARAM wParam, LPARAM)
{
    commands.push_back(LOWORD(wParam));
    return TRUE;
}

namespace {
RecordingParent* s_menuOwner = nullptr;

// Runs once, from the menu's own message loop, since TrackPopupMenu doesn't return while the menu
// is open. It notes whether a menu window (class #32768) is visible, then ends the menu so the
// test can go on.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    HWND menu = ::FindWindowA("#32768", nullptr);
    if (s_menuOwner && menu && ::IsWindowVisible(menu))
        s_menuOwner->menuOpened = true;
    ::EndMenu();
}
}  // namespace

void RecordingParent::OnRButtonDown(UINT, CPoint point)
{
    rightClicks.push_back(point);
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenuA(menu, MF_STRING, 88, "Add to &Meal Plan...");
    ::AppendMenuA(menu, MF_STRING, 91, "Add to &Shopping List...");
    // The recorded point stays in client coordinates; the menu needs screen ones.
    POINT screen = point;
    ClientToScreen(&screen);
    // The timer callback has no parameter for an object, so the owner is passed through this
    // variable.
    s_menuOwner = this;
    ::SetTimer(nullptr, 0, 300, CloseMenu);
    ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, m_hWnd, nullptr);
    ::DestroyMenu(menu);
    s_menuOwner = nullptr;
}

DropTarget::DropTarget(CWnd* parent, const RECT& rect, LRESULT answer) : m_answer(answer)
{
    Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, rect, parent, 77);
}

LRESULT DropTarget::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Registering the same name gives the same number everywhere, so it doesn't matter which side
    // registers first.
    if (!g_msgDropQuery)
        g_msgDropQuery = ::RegisterWindowMessageA("WM_DROPQUERY");
    if (message == g_msgDropQuery) {
        ++asked;
        return m_answer;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}


void WriteSampleRecipe(COutputDevice* device, const char* title, int directionParagraphs)
{
    CReportWriter w(device, 2000);
    w.SetStyle(2, 'c', 0, 160, 19, 1, -1);
    w.WriteText(title, 0);
    w.SetStyle(1, 'c', 0, 100, 0, 0, -1);
    w.WriteText("Serves 4", 1);
    CCustObList list;
    list.AddTail(NewIngredientLine(2, "cup", "flour", "sifted"));
    list.AddTail(NewIngredientLine(1.5, "tsp", "baking powder", ""));
    list.AddTail(NewIngredientLine(3, "", "eggs", "beaten"));
    list.AddTail(NewIngredientLine(1, "cup", "milk", ""));
    list.AddTail(NewIngredientLine(0.5, "tsp", "salt", ""));
    list.AddTail(NewIngredientLine(2, "tbsp", "butter", "melted"));
    CIngredientFormatter ing(device, &list, 4);
    ing.SetStyle(0, 'h', 6, 100, 10, 0, -1);
    ing.FormatAll(nullptr);
    w.SetStyle(0, 0, 0, 100, 0, 0, -1);
    device->WriteRule(1);
    w.SetStyle(0, 'i', 2, 100, 0, 0, -1);
    // Numbered from 1, so finding the last "Step N." in the output shows that the whole text
    // arrived.
    for (int i = 1; i <= directionParagraphs; ++i) {
        char text[400];
        std::snprintf(text, sizeof text,
                      "Step %d. Mix the flour, baking powder and salt in a large bowl; beat the eggs with "
                      "the milk and the melted butter and stir them into the dry ingredients until just "
                      "combined.",
                      i);
        w.WriteText(text, 0);
    }
}

// The old code file is deleted first, so a code found afterwards comes from this run. The command
// is placed between double quotes and should quote with single ones.
int RunUnix(const std::string& command)
{
    // Wine starts a Unix program given by its path on the Unix drive. The exit code
    // comes back through a file: the Unix side's own PATH, not Wine's.
    const std::string rcFile = OutputDir() + "/unix-rc.txt";
    ::DeleteFileA(rcFile.c_str());
    std::string line = "Z:\\bin\\sh -c \"PATH=/usr/bin:/bin; " + command + "; echo $? > " + rcFile + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    std::vector<char> buf(line.begin(), line.end());
    buf.push_back('\0');
    if (!::CreateProcessA(nullptr, buf.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return -1;
    ::WaitForSingleObject(pi.hProcess, 120000);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
    // The process handle may signal before the Unix side is done writing.
    for (int i = 0; i < 100 && ::GetFileAttributesA(rcFile.c_str()) == INVALID_FILE_ATTRIBUTES; ++i)
        ::Sleep(50);
    const std::string rc = ReadFileText(rcFile);
    // No code within about 5 seconds (100 waits of 50 ms) counts as failure, like a process that
    // didn't start.
    return rc.empty() ? -1 : std::atoi(rc.c_str());
}

bool TakeQueuedPdf(const std::string& prefix, const std::string& to, const std::string& newerThan,
                   const std::string& holding)
{
    const std::string candidates = newerThan.empty()
                                       ? "ls -t $home/PDF/" + prefix + "*.pdf 2>/dev/null"
                                       : "find $home/PDF -name '" + prefix + "*.pdf' -newer " + newerThan + " 2>/dev/null";
    // The text is a grep pattern within single quotes, not a literal string.
    const std::string holds = holding.empty() ? "" : " && pdftotext $f - 2>/dev/null | grep -q '" + holding + "'";
    // The file is whole a moment after it is first seen with content.
    return RunUnix("(home=$(getent passwd $(id -un) | cut -d: -f6); for i in $(seq 120); do for f in $(" + candidates +
                   "); do if test -s $f" + holds + "; then sleep 1; mv $f " + to +
                   " && exit 0; fi; done; sleep 0.5; done; exit 1)") == 0;
}

std::string PdfInfoField(const std::string& info, const std::string& key)
{
    const size_t at = info.find(key + ":");
    if (at == std::string::npos)
        return "";
    // For "Pages:   1" the search starts at 5 + 1 = 6, just past the colon, and skips the padding;
    // the value runs to the line's end.
    const size_t start = info.find_first_not_of(' ', at + key.size() + 1);
    return info.substr(start, info.find('\n', start) - start);
}

std::string ReadFileText(const std::string& path)
{
    // Binary mode keeps the bytes unchanged. A file that can't be opened gives an empty string,
    // which RunUnix relies on.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string OutputDir()
{
    std::string dir = BuildDir() + "/text-output";
    ::CreateDirectoryA(dir.c_str(), nullptr);
    return dir;
}
