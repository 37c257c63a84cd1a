/*
 * Runs one print job on the device context in g_hPrinterDC, or records output for a window. For
 * printing, CPageOutput builds a surface and a CPrinterTarget over the same context and a shared
 * page-open flag, then starts the document. Begin shows the cancel dialog, disables the owner and
 * sets the abort procedure before StartDoc; End closes the document, undoes that set-up and
 * deletes the context. While GDI prints, the abort procedure dispatches messages, so a click in
 * the dialog can set g_bPrintCancelled, which ends the job.
 */
#include "PrinterOutput.h"

#include <cstring>

#include "OutputContext.h"
#include "TextWindow.h"
#include "Wnd.h"
#include "resource.h"

HDC g_hPrinterDC = nullptr;
HWND g_hPrintCancelDlg = nullptr;
CString g_strPrintOutput;

namespace {
void ShowPrinting(HWND dlg, const char* what)
{
    CString text = LoadStringById(IDS_PRINTING);
    text += what ? what : "";
    ::SetDlgItemTextA(dlg, IDC_PRINT_CANCEL_TEXT, text);
}

INT_PTR CALLBACK CancelDlgProc(HWND dlg, UINT message, WPARAM, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        ShowPrinting(dlg, g_szPrintDocName);
        return TRUE;
    case WM_SETTEXT:
        // The print jobs name the item being printed this way; the caption stays.
        ShowPrinting(dlg, reinterpret_cast<const char*>(lParam));
        ::SetWindowLongPtrA(dlg, DWLP_MSGRESULT, TRUE);
        return TRUE;
    case WM_COMMAND:
        // Any command counts as a cancel, so Enter and Escape do too. The owner is enabled before
        // the dialog goes; otherwise Windows could not activate it and might bring another program
        // to the front.
        g_bPrintCancelled = true;
        if (HWND owner = ::GetWindow(dlg, GW_OWNER))
            ::EnableWindow(owner, TRUE);
        ::DestroyWindow(dlg);
        g_hPrintCancelDlg = nullptr;
        return TRUE;
    default:
        return FALSE;
    }
}
}  // namespace

BOOL CALLBACK PrintAbortProc(HDC, int)
{
    MSG msg;
    while (!g_bPrintCancelled && ::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!g_hPrintCancelDlg || !::IsDialogMessageA(g_hPrintCancelDlg, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    // FALSE tells GDI to stop the job.
    return !g_bPrintCancelled;
}

CPrinterTarget::CPrinterTarget(HDC dc) : m_dc(dc) {}

CPrinterTarget::~CPrinterTarget()
{
    if (m_bStarted && !m_bEnded)
        End(g_bPrintCancelled);
}

bool CPrinterTarget::Begin(const char* docName)
{
    if (!m_dc)
        return false;
    CWnd* main = AfxGetMainWnd();
    m_owner = main ? main->GetSafeHwnd() : nullptr;
    g_hPrintCancelDlg = ::CreateDialogParamA(VxcResourceInstance(), MAKEINTRESOURCEA(IDD_PRINT_CANCEL), m_owner,
                                             CancelDlgProc, 0);
    if (m_owner)
        ::EnableWindow(m_owner, FALSE);
    ::SetAbortProc(m_dc, PrintAbortProc);
    DOCINFOA info = {};
    info.cbSize = sizeof info;  // the platform's size, not the 16-bit program's 10
    info.lpszDocName = docName;
    info.lpszOutput = g_strPrintOutput.IsEmpty() ? nullptr : static_cast<const char*>(g_strPrintOutput);
    // StartDoc returns a positive job number or an error of zero or less. After an error
    // End(false) enables the owner, removes the dialog and deletes the context.
    m_bStarted = ::StartDocA(m_dc, &info) > 0;
    if (m_bStarted) {
        ::StartPage(m_dc);
        if (m_pageOpen)
            *m_pageOpen = true;
    } else
        End(false);
    return m_bStarted;
}

void CPrinterTarget::End(bool cancelled)
{
    if (m_bEnded)
        return;
    // Set before the clean-up, so a later call, the destructor's included, cannot delete the
    // context twice.
    m_bEnded = true;
    if (m_bStarted) {
        // Without a shared flag the page counts as open.
        if (!m_pageOpen || *m_pageOpen)
            ::EndPage(m_dc);
        ::EndDoc(m_dc);
    }
    // After a cancel the dialog is gone and the owner enabled already.
    if (!cancelled) {
        if (m_owner)
            ::EnableWindow(m_owner, TRUE);
        if (g_hPrintCancelDlg)
            ::DestroyWindow(g_hPrintCancelDlg);
    }
    g_hPrintCancelDlg = nullptr;
    ::DeleteDC(m_dc);
    // A different context stored there meanwhile is kept.
    if (g_hPrinterDC == m_dc)
        g_hPrinterDC = nullptr;
}

bool CPrinterTarget::CancelPending()
{
    if (!g_hPrintCancelDlg)
        return false;
    MSG msg;
    // The click is only looked at, not removed, so the dialog still receives it and does the
    // cancelling.
    return ::PeekMessageA(&msg, ::GetDlgItem(g_hPrintCancelDlg, IDCANCEL), WM_LBUTTONDOWN, WM_LBUTTONDOWN,
                          PM_NOREMOVE) != 0;
}

// ---- The two devices of the platform -------------------------------------------------

CPageOutput::CPageOutput(const char* docName)
{
    auto surface = std::make_unique<GdiSurface>(g_hPrinterDC);
    surface->SetPrinting(true);
    auto target = std::make_unique<CPrinterTarget>(g_hPrinterDC);
    // Begin sets this flag after StartPage, and End reads it to decide whether EndPage is due.
    auto pageOpen = std::make_shared<bool>(false);
    surface->SharePageOpen(pageOpen);
    target->SharePageOpen(pageOpen);
    m_target = std::move(target);
    m_surface = std::move(surface);
    StartPrinter(docName);
}

CPageOutput::CPageOutput(CTextWindow* pWindow) : m_pWindow(pWindow ? pWindow->GetSafeHwnd() : nullptr)
{
    m_bPaged = 1;
    m_context.SetMode(OutputMode::Record);
    if (pWindow) {
        RECT rc = {};
        ::GetClientRect(pWindow->GetSafeHwnd(), &rc);
        // A client rectangle starts at 0,0, so right and bottom are its width and height.
        m_context.SetClientSize(rc.right, rc.bottom);
        pWindow->SetOutput(this);
    }
    m_context.BeginOutput(nullptr, m_pWindow, 0);
}
