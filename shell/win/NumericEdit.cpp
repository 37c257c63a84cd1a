/*
 * Lets typed characters through by a mask and steps the edit's number when line scrolls arrive. A
 * refused character and a step that cannot be made both end in RejectInput, so the parent hears of
 * them in the same way. The mask comes with Create or SubclassDlgItem, the limits for stepping
 * with SetRange.
 */
#include "NumericEdit.h"

IMPLEMENT_DYNAMIC(CSpinControl, CWnd)

namespace {

const char kSpinClass[] = "MicroScroll";
const UINT kSetPartner = WM_USER + 1;

}  // namespace

BEGIN_MESSAGE_MAP(CNumericEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

BOOL CNumericEdit::Create(WORD style, uint16_t mask, const RECT& rect, CWnd* pParent, UINT nID)
{
    m_nMask = mask;
    // The style moves into the high word: 0x5000 becomes 0x50000000, which is WS_CHILD |
    // WS_VISIBLE.
    return CWnd::Create("EDIT", nullptr, static_cast<DWORD>(style) << 16, rect, pParent, nID);
}

BOOL CNumericEdit::SubclassDlgItem(UINT nID, CWnd* pParent, uint16_t mask)
{
    m_nMask = mask;
    return CEdit::SubclassDlgItem(nID, pParent);
}

void CNumericEdit::SetRange(int16_t minimum, int16_t maximum)
{
    m_nMin = minimum;
    m_nMax = maximum;
}

void CNumericEdit::RejectInput()
{
    HWND parent = ::GetParent(m_hWnd);
    LRESULT answer = parent ? ::SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), kNumericEditRejected),
                                             reinterpret_cast<LPARAM>(m_hWnd))
                            : 0;
    // Without a parent the answer counts as 0, so the beep still sounds.
    if (answer != -1)
        ::MessageBeep(static_cast<UINT>(-1));
}

void CNumericEdit::OnChar(UINT nChar, UINT, UINT)
{
    // Default hands the message on to the edit's own procedure; a refused character does not get
    // that far.
    if (CharacterAllowed(m_nMask, static_cast<unsigned char>(nChar)))
        Default();
    else
        RejectInput();
}

void CNumericEdit::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    if (nSBCode != SB_LINEUP && nSBCode != SB_LINEDOWN)
        return;
    SetFocus();
    HWND parent = ::GetParent(m_hWnd);
    BOOL isNumber = FALSE;
    // The call gives 0 for text that is no number, so isNumber is needed to tell that from a real
    // 0.
    const int number = static_cast<int>(::GetDlgItemInt(parent, GetDlgCtrlID(), &isNumber, TRUE));
    int result = 0;
    if (SpinStep(nSBCode, isNumber != FALSE, number, m_nMin, m_nMax, result) == SpinOutcome::stepped)
        ::SetDlgItemInt(parent, GetDlgCtrlID(), static_cast<UINT>(result), TRUE);
    else
        RejectInput();
    // With the whole text selected, the next typed character replaces the number.
    SetSel(0, -1);
}

BOOL CSpinControl::Create(DWORD style, const RECT& rect, CWnd* pParent, UINT nID)
{
    return CWnd::Create(kSpinClass, nullptr, style, rect, pParent, nID);
}

void CSpinControl::SetPartner(CWnd* pEdit)
{
    SendMessage(kSetPartner, reinterpret_cast<WPARAM>(pEdit ? pEdit->GetSafeHwnd() : nullptr), 0);
}
