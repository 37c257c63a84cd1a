/*
 * Ties CDC objects to GDI device contexts and undoes at the end what was selected along the way. A
 * handle enters through Attach, which records the object in a shared handle map, and leaves
 * through Detach, which puts the original drawing objects back before giving the handle up. Pens,
 * brushes, fonts and bitmaps are selected through SelectHandle and NoteSelection, which fill the
 * slots that RestoreObjects later empties. The destructors depend on this order: Detach first,
 * then the call that deletes or releases the DC.
 */
#include "DC.h"

#include <unordered_map>

#include "HandleMap.h"
#include "Wnd.h"

IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CDC* MakeTempDC(HDC h)
{
    // The members are set directly because Attach would enter the object in the map as permanent.
    CDC* p = new CDC;
    p->m_hDC = h;
    p->m_hAttribDC = h;
    return p;
}

void ReleaseTempDC(CDC* p)
{
    // A temporary object neither restores nor deletes: the DC is someone else's.
    p->m_hDC = nullptr;
    // With both handles null the destructor has nothing to detach, so DeleteDC is not called on a
    // borrowed DC.
    p->m_hAttribDC = nullptr;
    p->m_hOrigPen = p->m_hOrigBrush = p->m_hOrigFont = p->m_hOrigBitmap = nullptr;
    p->m_hOrigPalette = nullptr;
}

namespace {

// DC objects by handle: permanent ones belong to their makers, temporary ones to the map.
HandleMap<CDC, HDC>& DCMap()
{
    // Built on the first call, so it does not depend on the order in which static objects are
    // initialized.
    static HandleMap<CDC, HDC> map(MakeTempDC, ReleaseTempDC);
    return map;
}

}  // namespace

CDC::~CDC()
{
    // For the window DCs m_hDC is already null here, because their own destructors run first and
    // detach. Their DCs must be released, not deleted.
    if (m_hDC) {
        HDC h = Detach();
        ::DeleteDC(h);
    }
}

HDC CDC::GetSafeHdc() const
{
    return this ? m_hDC : nullptr;
}

CDC* CDC::FromHandle(HDC hDC)
{
    // The result may be a temporary object, so a caller must not keep it past the next
    // DeleteTempMap.
    return DCMap().FromHandle(hDC);
}

void CDC::DeleteTempMap()
{
    DCMap().DeleteTemporaries();
}

void CDC::ForgetTemporary(HDC hDC)
{
    // A permanent entry stays, since its CDC removes it in Detach. A temporary one must go:
    // Windows can give the same handle value to a different DC later.
    if (hDC && !DCMap().FromHandlePermanent(hDC))
        DCMap().RemoveHandle(hDC);
}

BOOL CDC::Attach(HDC hDC)
{
    // Refusing null lets callers pass an API result straight in: a failed creation becomes FALSE
    // and the object stays empty.
    if (!hDC || m_hDC)
        return FALSE;
    m_hDC = m_hAttribDC = hDC;
    DCMap().SetPermanent(hDC, this);
    return TRUE;
}

HDC CDC::Detach()
{
    HDC h = m_hDC;
    if (!h)
        return nullptr;
    // Must come while m_hDC is still set, because RestoreObjects does nothing without it.
    RestoreObjects();
    if (DCMap().FromHandlePermanent(h) == this)
        DCMap().RemoveHandle(h);
    m_hDC = m_hAttribDC = nullptr;
    return h;
}

BOOL CDC::CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const DEVMODEA* lpInitData)
{
    return Attach(::CreateDCA(lpszDriverName, lpszDeviceName, lpszOutput, lpInitData));
}

BOOL CDC::CreateIC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const DEVMODEA* lpInitData)
{
    return Attach(::CreateICA(lpszDriverName, lpszDeviceName, lpszOutput, lpInitData));
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    // Without a source DC the new memory DC matches the screen.
    return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr));
}

BOOL CDC::DeleteDC()
{
    // Detach empties the object, so a second call or the destructor finds no handle and does not
    // delete it twice.
    HDC h = Detach();
    return h ? ::DeleteDC(h) : FALSE;
}

void CDC::NoteSelection(HGDIOBJ previous, HGDIOBJ selected)
{
    // A null previous handle means the selection failed and the DC did not change.
    if (!previous || !selected)
        return;
    switch (::GetObjectType(selected)) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
        // Only the first selection counts. If pen A and then pen B replace the DC's own pen P, the
        // first call stores P; the second arrives with A as previous and leaves the slot alone.
        if (!m_hOrigPen) m_hOrigPen = previous;
        break;
    case OBJ_BRUSH:
        if (!m_hOrigBrush) m_hOrigBrush = previous;
        break;
    case OBJ_FONT:
        if (!m_hOrigFont) m_hOrigFont = previous;
        break;
    case OBJ_BITMAP:
        if (!m_hOrigBitmap) m_hOrigBitmap = previous;
        break;
    default:
        break;
    }
}

void CDC::RestoreObjects()
{
    if (!m_hDC)
        return;
    if (m_hOrigPen) ::SelectObject(m_hDC, m_hOrigPen);
    if (m_hOrigBrush) ::SelectObject(m_hDC, m_hOrigBrush);
    if (m_hOrigFont) ::SelectObject(m_hDC, m_hOrigFont);
    if (m_hOrigBitmap) ::SelectObject(m_hDC, m_hOrigBitmap);
    if (m_hOrigPalette) ::SelectPalette(m_hDC, m_hOrigPalette, TRUE);
    // Empty slots make a repeated call do nothing and let the next selection record a new
    // original.
    m_hOrigPen = m_hOrigBrush = m_hOrigFont = m_hOrigBitmap = nullptr;
    m_hOrigPalette = nullptr;
}

HGDIOBJ CDC::SelectHandle(HGDIOBJ h)
{
    if (!m_hDC || !h)
        return nullptr;
    HGDIOBJ previous = ::SelectObject(m_hDC, h);
    NoteSelection(previous, h);
    return previous;
}

CPen* CDC::SelectObject(CPen* pPen)
{
    return CPen::FromHandle(static_cast<HPEN>(SelectHandle(pPen ? pPen->m_hObject : nullptr)));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return CBrush::FromHandle(static_cast<HBRUSH>(SelectHandle(pBrush ? pBrush->m_hObject : nullptr)));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return CFont::FromHandle(static_cast<HFONT>(SelectHandle(pFont ? pFont->m_hObject : nullptr)));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return CBitmap::FromHandle(static_cast<HBITMAP>(SelectHandle(pBitmap ? pBitmap->m_hObject : nullptr)));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    return CGdiObject::FromHandle(SelectHandle(pObject ? pObject->m_hObject : nullptr));
}

// For a region the API returns a complexity code instead of the previous handle, so this does not
// go through SelectHandle.
int CDC::SelectObject(CRgn* pRgn)
{
    // A region is copied into the DC, nothing to restore.
    return pRgn ? static_cast<int>(reinterpret_cast<INT_PTR>(::SelectObject(m_hDC, pRgn->m_hObject))) : 0;
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return CGdiObject::FromHandle(SelectHandle(::GetStockObject(nIndex)));
}

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    if (!m_hDC || !pPalette)
        return nullptr;
    HPALETTE previous = ::SelectPalette(m_hDC, static_cast<HPALETTE>(pPalette->m_hObject), bForceBackground);
    // The first palette wins, as in NoteSelection. After a failed call previous is null and the
    // slot stays open.
    if (!m_hOrigPalette)
        m_hOrigPalette = previous;
    return CPalette::FromHandle(previous);
}

CWnd* CDC::GetWindow() const
{
    return CWnd::FromHandle(::WindowFromDC(m_hDC));
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    // Starts at zero so that a failed call gives (0, 0) and not stray values; the origin, extent
    // and position methods below do the same.
    POINT p = {0, 0};
    ::SetViewportOrgEx(m_hDC, x, y, &p);
    return CPoint(p);
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    POINT p = {0, 0};
    ::OffsetViewportOrgEx(m_hDC, nWidth, nHeight, &p);
    return CPoint(p);
}

CPoint CDC::GetViewportOrg() const
{
    POINT p = {0, 0};
    ::GetViewportOrgEx(m_hDC, &p);
    return CPoint(p);
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT p = {0, 0};
    ::SetWindowOrgEx(m_hDC, x, y, &p);
    return CPoint(p);
}

CPoint CDC::GetWindowOrg() const
{
    POINT p = {0, 0};
    ::GetWindowOrgEx(m_hDC, &p);
    return CPoint(p);
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    SIZE s = {0, 0};
    ::SetViewportExtEx(m_hDC, cx, cy, &s);
    return CSize(s);
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    SIZE s = {0, 0};
    ::SetWindowExtEx(m_hDC, cx, cy, &s);
    return CSize(s);
}

void CDC::LPtoDP(LPSIZE lpSize) const
{
    // Converting two points and subtracting cancels the origins. With a viewport origin of (100,
    // 50) and no scaling, a size of 20 by 10 gives (100, 50) and (120, 60), so it stays 20 by 10.
    POINT p[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    ::LPtoDP(m_hDC, p, 2);
    lpSize->cx = p[1].x - p[0].x;
    lpSize->cy = p[1].y - p[0].y;
}

void CDC::DPtoLP(LPSIZE lpSize) const
{
    POINT p[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    ::DPtoLP(m_hDC, p, 2);
    lpSize->cx = p[1].x - p[0].x;
    lpSize->cy = p[1].y - p[0].y;
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT p = {0, 0};
    ::MoveToEx(m_hDC, x, y, &p);
    return CPoint(p);
}

CPoint CDC::GetCurrentPosition() const
{
    POINT p = {0, 0};
    ::GetCurrentPositionEx(m_hDC, &p);
    return CPoint(p);
}

void CDC::FillSolidRect(const RECT* lpRect, COLORREF clr)
{
    // Opaque text output with no characters paints just the rectangle in the background color, so
    // no brush has to be created.
    COLORREF old = ::SetBkColor(m_hDC, clr);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

CSize CDC::TabbedTextOut(int x, int y, LPCSTR lpszString, int nCount, int nTabPositions,
                         const INT* lpnTabStopPositions, int nTabOrigin)
{
    // The API packs both extents into one value, width in the low word and height in the high
    // word.
    LONG r = ::TabbedTextOutA(m_hDC, x, y, lpszString, nCount, nTabPositions, lpnTabStopPositions, nTabOrigin);
    return CSize(static_cast<DWORD>(r));
}

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const
{
    SIZE s = {0, 0};
    ::GetTextExtentPoint32A(m_hDC, lpszString, nCount, &s);
    return CSize(s);
}

CSize CDC::GetTabbedTextExtent(LPCSTR lpszString, int nCount, int nTabPositions, const INT* lpnTabStopPositions) const
{
    DWORD r = ::GetTabbedTextExtentA(m_hDC, lpszString, nCount, nTabPositions, lpnTabStopPositions);
    return CSize(r);
}

int CDC::StartDoc(LPCSTR lpszDocName)
{
    DOCINFOA di = {};
    // The API needs the structure size; the zeroed output name sends the job to the DC's own
    // device.
    di.cbSize = sizeof(di);
    di.lpszDocName = lpszDocName;
    return ::StartDocA(m_hDC, &di);
}

// --- window DCs ------------------------------------------------------------------------

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr)
{
    // If BeginPaint fails, Attach refuses the null handle and the destructor then skips EndPaint.
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    if (Detach())
        ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr)
{
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    // Detach puts the original objects back while the DC is still valid, and returns the handle
    // that ReleaseDC needs.
    if (HDC h = Detach())
        ::ReleaseDC(m_hWnd, h);
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr)
{
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
    if (HDC h = Detach())
        ::ReleaseDC(m_hWnd, h);
}
