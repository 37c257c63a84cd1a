/*
 * Wraps a GDI device context in an object whose methods mostly forward to the Windows function of
 * the same name with m_hDC filled in. The exceptions are selection, which records the original
 * objects in private slots, and the handle methods, which keep m_hDC, the slots and a map from
 * handles to objects in step. A DC is obtained by Attach, a Create method or a window DC
 * constructor, then drawn on, and given up through Detach. The three derived classes change only
 * how the DC is obtained and returned; drawing and selection are inherited.
 */
#pragma once
// Device contexts. A CDC that made or was given its DC deletes it; the window DCs
// (CPaintDC, CClientDC, CWindowDC) release theirs. Before that every DC puts back
// the pen, brush, font, bitmap and palette it had when the first object of each
// kind was selected into it, so no drawing object is left selected.

#include <windows.h>

#include "CString.h"
#include "Gdi.h"
#include "Geometry.h"
#include "Object.h"

// A forward declaration is enough, since CWnd is used here only through pointers.
class CWnd;

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)
public:
    // Null means the object holds no DC. Change it through Attach and Detach: writing it directly
    // bypasses the handle map and the restoring of selected objects.
    HDC m_hDC = nullptr;
    // Attach and Detach set it together with m_hDC. The methods of this class draw and measure
    // through m_hDC alone.
    HDC m_hAttribDC = nullptr;  // the same DC: kept for code that asks for it
    BOOL m_bPrinting = FALSE;

    CDC() = default;
    ~CDC() override;
    // Copying is forbidden because two objects with one handle would both try to delete it.
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const;  // callable on a null pointer
    // Lends the handle to Windows calls; ownership stays with the object, so the receiver must not
    // delete or release it.
    operator HDC() const { return m_hDC; }  // NOLINT

    // A temporary object for a DC nobody wraps (deleted at idle time, DC untouched).
    static CDC* FromHandle(HDC hDC);
    // Pointers to temporary objects obtained from FromHandle are invalid after this call.
    static void DeleteTempMap();
    // Drops the temporary object of a DC that is being released.
    static void ForgetTemporary(HDC hDC);

    // Returns FALSE for a null handle or when the object already holds a DC. After success the
    // object is the permanent wrapper, and a plain CDC will delete the DC in its destructor.
    BOOL Attach(HDC hDC);
    // Restores the original objects, empties the wrapper and hands the DC to the caller, who must
    // then delete or release it. Returns null if there was none.
    HDC Detach();
    BOOL CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const DEVMODEA* lpInitData);
    // An information context answers questions about a device, such as its capabilities and font
    // metrics, but cannot be drawn on.
    BOOL CreateIC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const DEVMODEA* lpInitData);
    // pDC may be null. A new memory DC holds only a one-pixel monochrome bitmap, so a real bitmap
    // must be selected before drawing.
    BOOL CreateCompatibleDC(CDC* pDC);
    // For DCs that were created. One that came from GetDC or BeginPaint has to go back through its
    // matching release call.
    BOOL DeleteDC();
    // Puts the original objects back (also done by the destructor).
    void RestoreObjects();

    int SaveDC() { return ::SaveDC(m_hDC); }
    // A negative number counts back from the latest save, so -1 undoes the last SaveDC. GDI
    // reinstates the saved objects itself; the slots for the original objects are not touched.
    BOOL RestoreDC(int nSavedDC) { return ::RestoreDC(m_hDC, nSavedDC); }
    int GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hDC, nIndex); }
    CWnd* GetWindow() const;

    // Selection: the previous object, as a temporary object when nobody wraps it.
    CPen* SelectObject(CPen* pPen);
    // The typed overloads share SelectHandle and differ only in the wrapper type they return. A
    // null argument selects nothing.
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    // The kind is found at run time from the handle, so a pen passed as a CGdiObject still lands
    // in the pen slot.
    CGdiObject* SelectObject(CGdiObject* pObject);
    // Returns the region's complexity code, or 0 for a null pointer, and not a previous object.
    int SelectObject(CRgn* pRgn);
    CGdiObject* SelectStockObject(int nIndex);
    // Palettes have their own API and slot. The colors take effect on the device only after
    // RealizePalette.
    CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
    UINT RealizePalette() { return ::RealizePalette(m_hDC); }
    // The four current-object getters ask GDI and not the slots, so they also see objects that
    // were selected through the raw handle.
    CPen* GetCurrentPen() const { return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN))); }
    CBrush* GetCurrentBrush() const { return CBrush::FromHandle(static_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH))); }
    CFont* GetCurrentFont() const { return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT))); }
    CBitmap* GetCurrentBitmap() const { return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP))); }

    // Attributes.
    COLORREF SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    // The color setters return the previous color, which lets a caller put it back after drawing.
    COLORREF SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }
    COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
    int SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }
    int GetBkMode() const { return ::GetBkMode(m_hDC); }
    int SetROP2(int nDrawMode) { return ::SetROP2(m_hDC, nDrawMode); }
    int SetPolyFillMode(int nPolyFillMode) { return ::SetPolyFillMode(m_hDC, nPolyFillMode); }
    int SetStretchBltMode(int nStretchMode) { return ::SetStretchBltMode(m_hDC, nStretchMode); }
    UINT SetTextAlign(UINT nFlags) { return ::SetTextAlign(m_hDC, nFlags); }
    // Spreads nBreakExtra over nBreakCount break characters in later text output: 12 units over 3
    // spaces widen each by 4. Passing zeros ends the justification.
    int SetTextJustification(int nBreakExtra, int nBreakCount) { return ::SetTextJustification(m_hDC, nBreakExtra, nBreakCount); }
    int SetTextCharacterExtra(int nCharExtra) { return ::SetTextCharacterExtra(m_hDC, nCharExtra); }
    COLORREF GetNearestColor(COLORREF crColor) const { return ::GetNearestColor(m_hDC, crColor); }

    // Coordinates.
    int SetMapMode(int nMapMode) { return ::SetMapMode(m_hDC, nMapMode); }
    int GetMapMode() const { return ::GetMapMode(m_hDC); }
    CPoint SetViewportOrg(int x, int y);
    // The POINT overloads forward to the coordinate versions, so a change made there covers both.
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CPoint OffsetViewportOrg(int nWidth, int nHeight);
    CPoint GetViewportOrg() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint GetWindowOrg() const;
    // Extents matter only in the isotropic and anisotropic mapping modes. In isotropic mode set
    // the window extent first, because GDI adjusts the viewport extent to keep the scales equal.
    CSize SetViewportExt(int cx, int cy);
    CSize SetWindowExt(int cx, int cy);
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const { ::LPtoDP(m_hDC, lpPoints, nCount); }
    // A RECT is four LONGs in the order left, top, right, bottom, so it can be converted in place
    // as two points. If the y axis is flipped, top may come out greater than bottom.
    void LPtoDP(LPRECT lpRect) const { ::LPtoDP(m_hDC, reinterpret_cast<LPPOINT>(lpRect), 2); }
    // A size is converted without the origins' influence, unlike a point.
    void LPtoDP(LPSIZE lpSize) const;
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const { ::DPtoLP(m_hDC, lpPoints, nCount); }
    void DPtoLP(LPRECT lpRect) const { ::DPtoLP(m_hDC, reinterpret_cast<LPPOINT>(lpRect), 2); }
    void DPtoLP(LPSIZE lpSize) const;

    // Clipping.
    int GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
    // Can only shrink the clipping area; to widen it again, select a new region or restore a saved
    // state.
    int IntersectClipRect(int x1, int y1, int x2, int y2) { return ::IntersectClipRect(m_hDC, x1, y1, x2, y2); }
    int IntersectClipRect(const RECT* lpRect) { return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    int ExcludeClipRect(int x1, int y1, int x2, int y2) { return ::ExcludeClipRect(m_hDC, x1, y1, x2, y2); }
    int ExcludeClipRect(const RECT* lpRect) { return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    // A null pointer removes the clipping region. GDI uses a copy, so the caller keeps ownership
    // of pRgn.
    int SelectClipRgn(CRgn* pRgn) { return ::SelectClipRgn(m_hDC, pRgn ? static_cast<HRGN>(pRgn->m_hObject) : nullptr); }
    BOOL PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
    BOOL RectVisible(const RECT* lpRect) const { return ::RectVisible(m_hDC, lpRect); }

    // Lines and shapes.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    // Draws from the current position up to but not including the end point, then makes that point
    // the current position.
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    // The first two points bound the ellipse and the last two give the radial lines where the
    // curve starts and ends. Chord and Pie read their arguments the same way.
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) { return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4); }
    BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) { return ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4); }
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) { return ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4); }
    BOOL Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
    BOOL Ellipse(const RECT* r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
    // Outlined with the current pen and filled with the current brush, so both must be selected
    // beforehand.
    BOOL Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
    BOOL Rectangle(const RECT* r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) { return ::RoundRect(m_hDC, x1, y1, x2, y2, x3, y3); }
    BOOL Polygon(const POINT* lpPoints, int nCount) { return ::Polygon(m_hDC, lpPoints, nCount); }
    BOOL Polyline(const POINT* lpPoints, int nCount) { return ::Polyline(m_hDC, lpPoints, nCount); }
    // lpPolyCounts holds nCount entries, one per polygon, and lpPoints holds their points one
    // after another. Counts of 3 and 4 need 7 points.
    BOOL PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount) { return ::PolyPolygon(m_hDC, lpPoints, lpPolyCounts, nCount); }
    // The brush is passed for this call only and is not selected, so nothing has to be restored.
    // The right and bottom edges are not painted.
    void FillRect(const RECT* lpRect, CBrush* pBrush) { ::FillRect(m_hDC, lpRect, pBrush ? static_cast<HBRUSH>(pBrush->m_hObject) : nullptr); }
    void FrameRect(const RECT* lpRect, CBrush* pBrush) { ::FrameRect(m_hDC, lpRect, pBrush ? static_cast<HBRUSH>(pBrush->m_hObject) : nullptr); }
    // Inverting the same rectangle twice brings back the original pixels.
    void InvertRect(const RECT* lpRect) { ::InvertRect(m_hDC, lpRect); }
    // Drawn with XOR, so a second call with the same rectangle erases the first.
    void DrawFocusRect(const RECT* lpRect) { ::DrawFocusRect(m_hDC, lpRect); }
    // Leaves the DC's background color as it was.
    void FillSolidRect(const RECT* lpRect, COLORREF clr);
    BOOL DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
    COLORREF SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
    // Gives CLR_INVALID for a point outside the clipping region.
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    BOOL FloodFill(int x, int y, COLORREF crColor) { return ::FloodFill(m_hDC, x, y, crColor); }
    // nFillType decides whether crColor is the border to stop at or the surface to replace.
    BOOL ExtFloodFill(int x, int y, COLORREF crColor, UINT nFillType) { return ::ExtFloodFill(m_hDC, x, y, crColor, nFillType); }

    // Bitmaps.
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) { return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop); }
    // pSrcDC may be null for raster operations that use no source, such as BLACKNESS.
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
    {
        return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, dwRop);
    }
    // Scales when the two sizes differ, following the stretch mode of this DC. Sizes of opposite
    // sign mirror the image.
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop)
    {
        return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, nSrcWidth,
                            nSrcHeight, dwRop);
    }
    // Draws from bits in memory, so no source DC or bitmap selection is needed. lpBitsInfo must
    // describe the layout of lpBits.
    int StretchDIBits(int x, int y, int nWidth, int nHeight, int xSrc, int ySrc, int nSrcWidth, int nSrcHeight,
                      const void* lpBits, const BITMAPINFO* lpBitsInfo, UINT iUsage, DWORD dwRop)
    {
        return ::StretchDIBits(m_hDC, x, y, nWidth, nHeight, xSrc, ySrc, nSrcWidth, nSrcHeight, lpBits, lpBitsInfo,
                               iUsage, dwRop);
    }
    int SetDIBitsToDevice(int x, int y, DWORD dwWidth, DWORD dwHeight, int xSrc, int ySrc, UINT uStartScan,
                          UINT cScanLines, const void* lpBits, const BITMAPINFO* lpBitsInfo, UINT iUsage)
    {
        return ::SetDIBitsToDevice(m_hDC, x, y, dwWidth, dwHeight, xSrc, ySrc, uStartScan, cScanLines, lpBits,
                                   lpBitsInfo, iUsage);
    }

    // Text.
    BOOL TextOut(int x, int y, LPCSTR lpszString, int nCount) { return ::TextOutA(m_hDC, x, y, lpszString, nCount); }
    // The CString overloads pass the stored length, so the text is not measured again.
    BOOL TextOut(int x, int y, const CString& str) { return TextOut(x, y, str, str.GetLength()); }
    BOOL ExtTextOut(int x, int y, UINT nOptions, const RECT* lpRect, LPCSTR lpszString, UINT nCount, const INT* lpDxWidths)
    {
        return ::ExtTextOutA(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
    }
    CSize TabbedTextOut(int x, int y, LPCSTR lpszString, int nCount, int nTabPositions, const INT* lpnTabStopPositions,
                        int nTabOrigin);
    // With DT_CALCRECT nothing is drawn and lpRect is changed to the size the text needs. A count
    // of -1 means the string ends at its terminator.
    int DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
    {
        return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
    }
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat) { return DrawText(str, str.GetLength(), lpRect, nFormat); }
    CSize GetTextExtent(LPCSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }
    // Output and attribute DC are the same here, so this is simply GetTextExtent.
    CSize GetOutputTextExtent(LPCSTR lpszString, int nCount) const { return GetTextExtent(lpszString, nCount); }
    CSize GetTabbedTextExtent(LPCSTR lpszString, int nCount, int nTabPositions, const INT* lpnTabStopPositions) const;
    BOOL GetTextMetrics(LPTEXTMETRICA lpMetrics) const { return ::GetTextMetricsA(m_hDC, lpMetrics); }
    int GetTextFace(int nCount, LPSTR lpszFacename) const { return ::GetTextFaceA(m_hDC, nCount, lpszFacename); }
    // lpBuffer needs room for nLastChar - nFirstChar + 1 values: 26 for 'A' to 'Z'.
    BOOL GetCharWidth(UINT nFirstChar, UINT nLastChar, LPINT lpBuffer) const
    {
        return ::GetCharWidthA(m_hDC, nFirstChar, nLastChar, lpBuffer);
    }

    // Printing.
    int StartDoc(LPDOCINFOA lpDocInfo) { return ::StartDocA(m_hDC, lpDocInfo); }
    int StartDoc(LPCSTR lpszDocName);
    // Pages go between StartDoc and EndDoc, each enclosed by StartPage and EndPage. AbortDoc drops
    // the job instead of finishing it.
    int StartPage() { return ::StartPage(m_hDC); }
    int EndPage() { return ::EndPage(m_hDC); }
    int EndDoc() { return ::EndDoc(m_hDC); }
    int AbortDoc() { return ::AbortDoc(m_hDC); }
    // Install the procedure before StartDoc, so that it is in place while the job is being
    // spooled.
    int SetAbortProc(ABORTPROC lpfn) { return ::SetAbortProc(m_hDC, lpfn); }
    int Escape(int nEscape, int nCount, LPCSTR lpszInData, LPVOID lpOutData)
    {
        return ::Escape(m_hDC, nEscape, nCount, lpszInData, lpOutData);
    }

protected:
    // Remembers what was selected before the first object of its kind.
    void NoteSelection(HGDIOBJ previous, HGDIOBJ selected);
    // Common path of the object selections: refuses a missing DC or handle, selects, then records
    // the previous object.
    HGDIOBJ SelectHandle(HGDIOBJ h);

private:
    // Null means that no object of this kind has been selected through this wrapper since the last
    // restore. The slots only borrow their handles and never delete them.
    HGDIOBJ m_hOrigPen = nullptr;
    HGDIOBJ m_hOrigBrush = nullptr;
    HGDIOBJ m_hOrigFont = nullptr;
    HGDIOBJ m_hOrigBitmap = nullptr;
    HPALETTE m_hOrigPalette = nullptr;
    friend CDC* MakeTempDC(HDC);
    // Needs access to the private slots. A friend declared here belongs to the global namespace,
    // so the definitions cannot move into an anonymous one.
    friend void ReleaseTempDC(CDC*);
};

// The DC of a WM_PAINT: BeginPaint in the constructor, EndPaint in the destructor.
class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    // Use it only while handling WM_PAINT, because BeginPaint also validates the update region.
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
    // Filled by BeginPaint; rcPaint tells a handler which part needs painting. EndPaint needs the
    // same structure, so leave it unchanged.
    PAINTSTRUCT m_ps = {};

protected:
    // Kept as a handle because the destructor needs the window again and should not depend on the
    // CWnd object still being there.
    HWND m_hWnd = nullptr;
};

// A window's client-area DC (the screen's for no window), released at the end.
class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    // The window passed to GetDC, which ReleaseDC needs again; null stands for the screen.
    HWND m_hWnd = nullptr;
};

// A window's whole-window DC, released at the end.
class CWindowDC : public CDC {
    DECLARE_DYNAMIC(CWindowDC)
public:
    // The DC covers the frame and caption too, with its origin at the window's top left corner and
    // not the client area's.
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd = nullptr;
};
