#pragma once
// What the text window and printing tests share: the application object, a
// parent window that records what its child sends it, a sample recipe written
// through the report writer, and Unix tools run from under Wine.

#include <windows.h>

#include <string>
#include <vector>

#include "ClassLibUi.h"

class COutputDevice;

CWinApp& TextTestApp();

// A top-level window that keeps the commands and right clicks it receives; a right
// click opens its popup menu there, as the forms do.
class RecordingParent : public CWnd {
public:
    RecordingParent();
    ~RecordingParent() override;

    std::vector<UINT> commands;
    std::vector<POINT> rightClicks;
    bool menuOpened = false;  // the popup menu was on the screen

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()
};

// A window that answers the drop query with a fixed value.
class DropTarget : public CWnd {
public:
    DropTarget(CWnd* parent, const RECT& rect, LRESULT answer);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT m_answer;
    int asked = 0;
};

// Title (clickable, centred, large), servings, the ingredient lines through the
// ingredient formatter (type 10 for the card block), a rule and the directions.
void WriteSampleRecipe(COutputDevice* device, const char* title, int directionParagraphs);

// Runs a shell command line on the Unix side and waits; its exit code.
int RunUnix(const std::string& command);
// A Unix path (as the build folder is given) for the Unix side, and its file read whole.
std::string ReadFileText(const std::string& path);
std::string OutputDir();  // <build>/text-output, made on first use

// Waits up to a minute for a PDF of the print queue's folder whose name begins
// with the prefix (the newest first; with a marker file, only those written
// after it; with a text, only one that holds it) and moves it to the Unix path.
// False when none came.
bool TakeQueuedPdf(const std::string& prefix, const std::string& to, const std::string& newerThan = "",
                   const std::string& holding = "");
// A field of pdfinfo's output ("Pages", "Page size"); empty when it is not there.
std::string PdfInfoField(const std::string& info, const std::string& key);
