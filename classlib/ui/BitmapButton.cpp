/*
 * Loads up to four bitmaps for a button and paints the one that fits its state. LoadBitmaps or
 * AutoLoad must have loaded the up bitmap before SizeToContent or the default face has any effect.
 * DrawItem then picks a face on each paint, copies it through a memory DC and adds the focus
 * rectangle on top.
 */
#include "BitmapButton.h"

#include "DC.h"

IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

BOOL CBitmapButton::LoadBitmaps(LPCSTR lpszBitmapResource, LPCSTR lpszBitmapResourceSel,
                                LPCSTR lpszBitmapResourceFocus, LPCSTR lpszBitmapResourceDisabled)
{
    // All four old faces go first, so a face left out of this call cannot survive from an earlier
    // one.
    m_bitmap.DeleteObject();
    m_bitmapSel.DeleteObject();
    m_bitmapFocus.DeleteObject();
    m_bitmapDisabled.DeleteObject();
    if (!lpszBitmapResource || !m_bitmap.LoadBitmap(lpszBitmapResource))
        return FALSE;
    // Only the up bitmap is essential; a failure further on returns FALSE but keeps the faces that
    // did load.
    BOOL all = TRUE;
    if (lpszBitmapResourceSel && !m_bitmapSel.LoadBitmap(lpszBitmapResourceSel))
        all = FALSE;
    if (lpszBitmapResourceFocus && !m_bitmapFocus.LoadBitmap(lpszBitmapResourceFocus))
        all = FALSE;
    if (lpszBitmapResourceDisabled && !m_bitmapDisabled.LoadBitmap(lpszBitmapResourceDisabled))
        all = FALSE;
    if (m_hWnd)
        Invalidate();
    return all;
}

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel, UINT nIDBitmapResourceFocus,
                                UINT nIDBitmapResourceDisabled)
{
    return LoadBitmaps(MAKEINTRESOURCEA(nIDBitmapResource),
                       nIDBitmapResourceSel ? MAKEINTRESOURCEA(nIDBitmapResourceSel) : nullptr,
                       nIDBitmapResourceFocus ? MAKEINTRESOURCEA(nIDBitmapResourceFocus) : nullptr,
                       nIDBitmapResourceDisabled ? MAKEINTRESOURCEA(nIDBitmapResourceDisabled) : nullptr);
}

BOOL CBitmapButton::AutoLoad(UINT nID, CWnd* pParent)
{
    // Subclassing comes first because the text is read through this object's window. A later
    // failure returns FALSE with the button still subclassed.
    if (!SubclassDlgItem(nID, pParent))
        return FALSE;
    CString name;
    GetWindowText(name);
    if (name.IsEmpty())
        return FALSE;
    if (!LoadBitmaps(name + "U", name + "D", nullptr, nullptr))
        return FALSE;
    // For the text "PLAY", PLAYU and PLAYD are required, while PLAYF and PLAYX may be absent, so
    // these results are ignored.
    m_bitmapFocus.LoadBitmap(name + "F");
    m_bitmapDisabled.LoadBitmap(name + "X");
    SizeToContent();
    return TRUE;
}

void CBitmapButton::SizeToContent()
{
    BITMAP bm = {};
    if (!m_bitmap.m_hObject || !m_bitmap.GetBitmap(&bm))
        return;
    SetWindowPos(nullptr, 0, 0, bm.bmWidth, bm.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    // The face for the state: pressed, focused or disabled, else up.
    CBitmap* face = &m_bitmap;
    UINT state = lpDIS->itemState;
    if ((state & ODS_SELECTED) && m_bitmapSel.m_hObject)
        face = &m_bitmapSel;
    else if ((state & ODS_FOCUS) && m_bitmapFocus.m_hObject)
        face = &m_bitmapFocus;
    else if ((state & ODS_DISABLED) && m_bitmapDisabled.m_hObject)
        face = &m_bitmapDisabled;
    if (!face->m_hObject)
        return;
    CDC* dc = CDC::FromHandle(lpDIS->hDC);
    CDC memory;
    if (!memory.CreateCompatibleDC(dc))
        return;
    memory.SelectObject(face);
    CRect r(lpDIS->rcItem);
    // The copy is unscaled: a larger bitmap is cropped to the item, which is why SizeToContent
    // matters.
    dc->BitBlt(r.left, r.top, r.Width(), r.Height(), &memory, 0, 0, SRCCOPY);
    DrawButtonFocus(lpDIS);
}

void DrawButtonFocus(const DRAWITEMSTRUCT* item)
{
    // Inside the edge, where a standard push button draws its focus.
    constexpr int kFocusInset = 4;
    if (!(item->itemState & ODS_FOCUS))
        return;
    RECT r = item->rcItem;
    ::InflateRect(&r, -kFocusInset, -kFocusInset);
    // The inset takes 8 pixels from each dimension: a 75 by 23 button gets a 67 by 15 rectangle,
    // one of 8 or less gets none.
    if (r.right > r.left && r.bottom > r.top)
        ::DrawFocusRect(item->hDC, &r);
}
