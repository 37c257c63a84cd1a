/*
 * Draws a button as one of four bitmaps picked by its pressed and available flags; setting either
 * flag loads the matching bitmap and repaints at once.
 */
#include "TwoStateButton.h"

#include "EditRules.h"

void CTwoStateButton::SetBitmapNames(const char* up, const char* pressed, const char* unavailableUp,
                                     const char* unavailablePressed)
{
    m_names[0] = up ? up : "";
    m_names[1] = pressed ? pressed : "";
    m_names[2] = unavailableUp ? unavailableUp : "";
    m_names[3] = unavailablePressed ? unavailablePressed : "";
    LoadBitmaps(m_names[0].c_str());
}

BOOL CTwoStateButton::Attach(UINT nID, CWnd* pParent)
{
    if (!SubclassDlgItem(nID, pParent))
        return FALSE;
    // SizeToContent measures the loaded bitmap, so SetBitmapNames has to run before Attach.
    SizeToContent();
    EnableWindow(FALSE);
    Invalidate();
    UpdateWindow();
    return TRUE;
}

const CString& CTwoStateButton::ShownBitmap() const
{
    return m_names[TwoStateBitmapIndex(m_bPressed != 0, m_bAvailable != 0)];
}

void CTwoStateButton::Show()
{
    LoadBitmaps(ShownBitmap().c_str());
    // The flags may be set before there is a window; then the bitmap is loaded and nothing is
    // painted.
    if (m_hWnd) {
        Invalidate();
        UpdateWindow();
    }
}

void CTwoStateButton::SetPressed(BOOL pressed)
{
    m_bPressed = pressed ? 1 : 0;
    Show();
}

void CTwoStateButton::SetAvailable(BOOL available)
{
    m_bAvailable = available ? 1 : 0;
    Show();
}
