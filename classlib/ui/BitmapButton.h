#pragma once
// An owner-drawn push button (BS_OWNERDRAW) that shows one of four bitmaps: up,
// down (pressed), focused and disabled. The bitmaps are the program's bitmap
// resources; a missing focused or disabled bitmap falls back to the up bitmap.

#include "Controls.h"
#include "Gdi.h"

// Marks an owner-drawn button's focus, when it has it, as a push button does.
void DrawButtonFocus(const DRAWITEMSTRUCT* item);

class CBitmapButton : public CButton {
    DECLARE_DYNAMIC(CBitmapButton)
public:
    CBitmapButton() = default;

    // By resource name (the usual way) or id; nullptr or 0 for a face not given.
    BOOL LoadBitmaps(LPCSTR lpszBitmapResource, LPCSTR lpszBitmapResourceSel = nullptr,
                     LPCSTR lpszBitmapResourceFocus = nullptr, LPCSTR lpszBitmapResourceDisabled = nullptr);
    BOOL LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel = 0, UINT nIDBitmapResourceFocus = 0,
                     UINT nIDBitmapResourceDisabled = 0);
    // Binds the dialog's button nID and loads the bitmaps named after the button's
    // text with the suffixes U, D, F and X.
    BOOL AutoLoad(UINT nID, CWnd* pParent);
    // Makes the button as large as its up bitmap.
    void SizeToContent();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    CBitmap m_bitmap;
    CBitmap m_bitmapSel;
    CBitmap m_bitmapFocus;
    CBitmap m_bitmapDisabled;
};
