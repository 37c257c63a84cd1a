#pragma once
// A numeric edit lets through only the characters of its mask and steps its
// number with a spin control; the spin control is the "MicroScroll" window of
// MUSCROLL.DLL, which the owner ties to the edit (WM_USER + 1 with the edit's
// handle) and which then sends the edit WM_VSCROLL line steps.

#include <cstdint>

#include "ClassLibUi.h"
#include "EditRules.h"

// The notification code a numeric edit sends its parent when it refuses
// input; a parent answering -1 silences the beep.
const WORD kNumericEditRejected = 0x8000;

class CNumericEdit : public CEdit {
public:
    CNumericEdit() = default;

    // style: the window style's high word (its low word is 0).
    BOOL Create(WORD style, uint16_t mask, const RECT& rect, CWnd* pParent, UINT nID);
    // FALSE when the dialog has no such control.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent, uint16_t mask);
    void SetRange(int16_t minimum, int16_t maximum);
    uint16_t GetMask() const { return m_nMask; }

    // Tells the parent (code 0x8000) and beeps unless it answers -1.
    virtual void RejectInput();

    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

protected:
    DECLARE_MESSAGE_MAP()

private:
    uint16_t m_nMask = 0;
    int16_t m_nMin = 0;
    int16_t m_nMax = 32767;
};

class CSpinControl : public CWnd {
    DECLARE_DYNAMIC(CSpinControl)
public:
    CSpinControl() = default;

    BOOL Create(DWORD style, const RECT& rect, CWnd* pParent, UINT nID);
    // Ties the spin control to the edit: its arrows step the edit's number.
    void SetPartner(CWnd* pEdit);
};
