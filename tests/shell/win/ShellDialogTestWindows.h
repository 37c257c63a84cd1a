#pragma once
// What the shell dialog tests share: the application object, a hidden main
// window to own and centre the dialogs over, a program folder with a settings
// file of the test's own, a recorder of help requests, and a dialog holding the
// controls the window utilities work on.

#include <string>
#include <vector>

#include "ClassLibUi.h"
#include "DialogUtil.h"
#include "TestSupport.h"

CWinApp& TestApp();

// A plain top-level window at (100, 80), 640 x 400, made the main window.
class TestMainWindow {
public:
    TestMainWindow();
    ~TestMainWindow();
    TestMainWindow(const TestMainWindow&) = delete;
    TestMainWindow& operator=(const TestMainWindow&) = delete;
    CWnd* Get() { return &m_wnd; }
    HWND Handle() const { return m_wnd.m_hWnd; }

private:
    CWnd m_wnd;
};

// The program folder and the settings file in a fresh folder; the open
// cookbook is "MINE". Paths use backslashes, as the program's do.
class TestProgramFolder {
public:
    TestProgramFolder();
    ~TestProgramFolder();
    TestProgramFolder(const TestProgramFolder&) = delete;
    TestProgramFolder& operator=(const TestProgramFolder&) = delete;
    std::string Path(const std::string& rest) const { return m_dir + "\\" + rest; }
    std::string SettingsFile() const { return Path("VXCULINX.INI"); }
    // The value in [MINE], "" when missing.
    std::string Setting(const char* key) const;
    void Write(const char* key, const char* value) const;

private:
    TempDir m_tmp;
    std::string m_dir;
};

// Records every help request while it lives.
class HelpRecorder {
public:
    struct Request {
        HWND owner;
        std::string file;
        UINT command;
        DWORD_PTR data;
    };
    HelpRecorder();
    ~HelpRecorder();
    HelpRecorder(const HelpRecorder&) = delete;
    HelpRecorder& operator=(const HelpRecorder&) = delete;
    const std::vector<Request>& Requests() const { return m_requests; }

private:
    std::vector<Request> m_requests;
    HelpHandler m_previous;
};

// Completes the first combo box's text on every edit update, as the forms do.
class CUtilTestDialog : public CDialog {
public:
    explicit CUtilTestDialog(CWnd* pParent);
    BOOL OnInitDialog() override;

    CComboBox m_combo;    // unsorted
    CComboBox m_sorted;   // CBS_SORT
    CBitmapButton m_button;
    CString m_strText;    // the completed text
    CString m_strTyped;   // the text as typed at the last completion

protected:
    afx_msg void OnComboEditUpdate();
    DECLARE_MESSAGE_MAP()
};

RECT WindowRectOf(HWND window);
// The centre of the window, and of the parent's client area, in screen pixels.
POINT CentreOf(HWND window);
POINT ClientCentreOf(HWND window);

// A hidden popup that records the right-button presses posted to it, as a
// form does for the menus of its children.
class RightClickRecorder : public CWnd {
public:
    RightClickRecorder();
    ~RightClickRecorder() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int clicks = 0;
    WPARAM flags = 0;
    POINT at{};
};
