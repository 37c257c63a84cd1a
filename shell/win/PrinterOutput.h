#pragma once
// Printing through the text engine: the printer device context prepared by the
// print set-up, the cancel dialog shown while a document prints, and the abort
// procedure that keeps it answering.

#include <windows.h>

#include <memory>

#include "CString.h"
#include "GdiSurface.h"
#include "PageOutput.h"

// The printer the print set-up prepared; a printer device takes it and deletes
// it when the document ends (the variable is then 0).
extern HDC g_hPrinterDC;
// The cancel dialog while a document prints, 0 otherwise.
extern HWND g_hPrintCancelDlg;
// When set, the next printed document goes to this file (DOCINFO.lpszOutput)
// instead of the printer's queue.
extern CString g_strPrintOutput;

class CPrinterTarget : public PrintTarget {
public:
    explicit CPrinterTarget(HDC dc);
    ~CPrinterTarget() override;
    CPrinterTarget(const CPrinterTarget&) = delete;
    CPrinterTarget& operator=(const CPrinterTarget&) = delete;

    bool Begin(const char* docName) override;
    void End(bool cancelled) override;
    bool CancelPending() override;

    // The DOCINFO size the document was started with.
    static int DocInfoSize() { return sizeof(DOCINFOA); }
    // The surface's page state: the document's end closes only a page that is open.
    void SharePageOpen(std::shared_ptr<bool> open) { m_pageOpen = std::move(open); }

private:
    HDC m_dc;
    HWND m_owner = nullptr;
    bool m_bStarted = false;
    bool m_bEnded = false;
    std::shared_ptr<bool> m_pageOpen;
};

// The abort procedure: lets the cancel dialog and the windows have their messages.
BOOL CALLBACK PrintAbortProc(HDC dc, int code);
