/*
 * Gives side panels a common window, font and grey background. CreatePanel makes the brush and
 * font that CreateControls and CtlColor then use, so it has to run first; Release frees both.
 */
#include "SidePanelLook.h"

#include "FaceNames.h"

BOOL CSidePanelLook::CreatePanel(CWnd& panel, CWnd* pParent, const RECT& rect)
{
    // Brush and font are made once and kept, so creating a panel again does not attach a second
    // handle to an object that already holds one.
    if (!m_brush.GetSafeHandle())
        m_brush.CreateSolidBrush(kPanelGrey);
    if (!m_font.GetSafeHandle())
        CreateFaceFont(m_font, g_nSansFaceId, kFontHeight, FW_NORMAL);
    const LPCSTR className = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW),
                                                 static_cast<HBRUSH>(m_brush.GetSafeHandle()));
    return panel.Create(className, "", WS_CHILD | WS_BORDER | WS_CLIPSIBLINGS, rect, pParent, 0);
}

void CSidePanelLook::CreateControls(CWnd& panel, const SidePanelControl* controls, int count)
{
    for (int i = 0; i < count; ++i) {
        const SidePanelControl& c = controls[i];
        HWND control = ::CreateWindowExA(0, c.className, c.text, WS_CHILD | WS_VISIBLE | c.dwStyle, c.rect.left,
                                         c.rect.top, c.rect.right - c.rect.left, c.rect.bottom - c.rect.top,
                                         panel.m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(c.nId)),
                                         ::GetModuleHandleA(nullptr), nullptr);
        // A control that could not be made is skipped and the rest of the table still follows.
        if (control && m_font.GetSafeHandle())
            ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.GetSafeHandle()), FALSE);
    }
}

HBRUSH CSidePanelLook::CtlColor(CDC* pDC, UINT nCtlColor) const
{
    if (nCtlColor == CTLCOLOR_BTN || nCtlColor == CTLCOLOR_STATIC) {
        pDC->SetBkMode(TRANSPARENT);
        return static_cast<HBRUSH>(m_brush.GetSafeHandle());
    }
    // Null tells the caller that this look has no brush for the control, so the caller must supply
    // its own.
    return nullptr;
}

void CSidePanelLook::Release()
{
    m_brush.DeleteObject();
    m_font.DeleteObject();
}
