#pragma once
// The cancel dialog of long imports and exports (dialog 641): two status lines
// and a Cancel button. The work polls it with SetStatus before each step and
// stops when that answers nonzero; the owner deletes it at the end. The parent
// is disabled while it exists. One cancel dialog at a time.

#include <cstdint>

#include "CString.h"
#include "Controls.h"
#include "Dialog.h"

// Cleared when a cancel dialog is made, set by its Cancel button.
extern int16_t g_bCancelled;

class CCancelDlg : public CDialog {
public:
    CCancelDlg(CWnd* pParent, const char* title);
    ~CCancelDlg() override;

    // Shows the text on line 1 (static 747) or, for any other line, line 2
    // (static 748) and lets pending messages through, so that the window paints
    // and a click on Cancel is handled. Returns the cancel flag; once it is set,
    // returns it at once and leaves the lines as they are.
    int16_t SetStatus(const char* text, int nLine);

    // The dialog is never modal.
    INT_PTR DoModal() override { return -1; }

    BOOL OnInitDialog() override;
    // The Cancel button (command 3), Escape and the close box: the work is to
    // stop; the window stays until its owner deletes it.
    void OnCancel() override;

    BOOL IsClosed() const { return m_bClosed; }

protected:
    void PostNcDestroy() override { m_bClosed = TRUE; }

private:
    // Dispatches what is queued; keys pass the dialog first, so Escape and
    // Enter reach the Cancel button.
    void PumpMessagesForCancel();

    CStatic m_line1;
    CStatic m_line2;
    int16_t m_bClosed = FALSE;
    CString m_strTitle;
    CWnd* m_pParent;

    DECLARE_MESSAGE_MAP()
};
