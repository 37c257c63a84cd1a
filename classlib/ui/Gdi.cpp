/*
 * Creates GDI objects, records which C++ object owns each handle, and finds an object for a bare
 * handle. The creation methods pass their new handle to Attach, which enters it in one map shared
 * by all types; Detach removes the entry, and deletion goes through Detach. FromHandle searches
 * that map first and otherwise supplies a temporary object from a map of its own type.
 * DeleteTempMap empties those temporary maps, so keep the handle rather than a pointer from
 * FromHandle.
 */
#include "Gdi.h"

#include <unordered_map>
#include <vector>

#include "DC.h"
#include "HandleMap.h"
#include "WinApp.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {

// Objects that wrap a handle they own; the map only points at them.
std::unordered_map<HGDIOBJ, CGdiObject*>& PermanentObjects()
{
    // Built at first use, so an object attached during static initialization elsewhere finds the
    // map ready.
    static std::unordered_map<HGDIOBJ, CGdiObject*> map;
    return map;
}

// Each type has a separate temporary map with no common base, so a map leaves a function here that
// can empty it.
std::vector<void (*)()>& TempMapCleaners()
{
    static std::vector<void (*)()> cleaners;
    return cleaners;
}

template <class T>
T* MakeTemp(HGDIOBJ h)
{
    // The handle is set directly and not through Attach, so a temporary object never counts as an
    // owner.
    T* p = new T;
    p->m_hObject = h;
    return p;
}

// With the handle cleared, the destructor's DeleteObject finds nothing to delete.
template <class T>
void ReleaseTemp(T* p)
{
    p->m_hObject = nullptr;  // the handle is not ours to delete
}

// Temporary objects of one type, owned by the map until idle time.
template <class T>
HandleMap<T, HGDIOBJ>& TempMap()
{
    // The initializer runs once for each type, so each cleaner is registered once. The map is
    // never deleted and therefore outlives the static objects that may still use it at exit.
    static HandleMap<T, HGDIOBJ>* map = [] {
        auto* m = new HandleMap<T, HGDIOBJ>(&MakeTemp<T>, &ReleaseTemp<T>);
        TempMapCleaners().push_back([] { TempMap<T>().DeleteTemporaries(); });
        return m;
    }();
    return *map;
}

template <class T>
T* TypedFromHandle(HGDIOBJ h)
{
    if (!h)
        return nullptr;
    auto it = PermanentObjects().find(h);
    // The owner counts only if it has the requested type: CBrush::FromHandle on a handle owned by
    // a CPen falls through to a temporary CBrush, while CGdiObject::FromHandle accepts either.
    if (it != PermanentObjects().end())
        if (T* typed = dynamic_cast<T*>(it->second))
            return typed;
    return TempMap<T>().FromHandle(h);
}

}  // namespace

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

HGDIOBJ CGdiObject::GetSafeHandle() const
{
    return this ? m_hObject : nullptr;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return TypedFromHandle<CGdiObject>(hObject);
}

void CGdiObject::DeleteTempMap()
{
    for (auto clean : TempMapCleaners())
        clean();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    // A null handle is how a failed GDI call arrives here, so the creation methods return FALSE
    // for it. An object that already holds a handle refuses another; call DeleteObject first to
    // use it again.
    if (!hObject || m_hObject)
        return FALSE;
    m_hObject = hObject;
    PermanentObjects()[hObject] = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    if (h) {
        auto it = PermanentObjects().find(h);
        // Two objects can hold the same handle, as GetStockObject returns the same one each time.
        // If A and then B attach it, the map names B, and detaching A must leave B's entry alone.
        if (it != PermanentObjects().end() && it->second == this)
            PermanentObjects().erase(it);
    }
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject()
{
    // The map entry goes before the handle does, because Windows may give the same value to a new
    // object later.
    HGDIOBJ h = Detach();
    return h ? ::DeleteObject(h) : FALSE;
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    // Stock objects are never deleted by Windows; deleting one is harmless.
    return Attach(::GetStockObject(nIndex));
}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    // A constructor cannot report failure; m_hObject is null if the pen could not be made.
    CreatePen(nPenStyle, nWidth, crColor);
}

CPen* CPen::FromHandle(HPEN hPen) { return TypedFromHandle<CPen>(hPen); }
BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) { return Attach(::CreatePen(nPenStyle, nWidth, crColor)); }
BOOL CPen::CreatePenIndirect(const LOGPEN* lpLogPen) { return Attach(::CreatePenIndirect(lpLogPen)); }

CBrush::CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
CBrush::CBrush(int nIndex, COLORREF crColor) { CreateHatchBrush(nIndex, crColor); }
CBrush::CBrush(CBitmap* pBitmap) { CreatePatternBrush(pBitmap); }
CBrush* CBrush::FromHandle(HBRUSH hBrush) { return TypedFromHandle<CBrush>(hBrush); }
BOOL CBrush::CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }
BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor) { return Attach(::CreateHatchBrush(nIndex, crColor)); }
BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap)
{
    return pBitmap ? Attach(::CreatePatternBrush(static_cast<HBITMAP>(pBitmap->m_hObject))) : FALSE;
}
BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush) { return Attach(::CreateBrushIndirect(lpLogBrush)); }
// The colour is read once, so the brush does not follow a later change of the system colours.
BOOL CBrush::CreateSysColorBrush(int nIndex) { return Attach(::CreateSolidBrush(::GetSysColor(nIndex))); }

CFont* CFont::FromHandle(HFONT hFont) { return TypedFromHandle<CFont>(hFont); }
BOOL CFont::CreateFontIndirect(const LOGFONTA* lpLogFont) { return Attach(::CreateFontIndirectA(lpLogFont)); }
BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCSTR lpszFacename)
{
    return Attach(::CreateFontA(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline, cStrikeOut,
                                nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily, lpszFacename));
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap) { return TypedFromHandle<CBitmap>(hBitmap); }
BOOL CBitmap::LoadBitmap(LPCSTR lpszResourceName)
{
    return Attach(::LoadBitmapA(AfxGetResourceHandle(), lpszResourceName));
}
BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    return Attach(::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource)));
}
BOOL CBitmap::LoadOEMBitmap(UINT nIDBitmap)
{
    // A null instance selects the bitmaps predefined by Windows instead of the program's own.
    return Attach(::LoadBitmapA(nullptr, MAKEINTRESOURCEA(nIDBitmap)));
}
BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits)
{
    return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}
BOOL CBitmap::CreateBitmapIndirect(const BITMAP* lpBitmap) { return Attach(::CreateBitmapIndirect(lpBitmap)); }
BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    // The format follows the object selected in the DC: a fresh memory DC holds a monochrome
    // bitmap and so gives a monochrome result; pass a screen DC for colour.
    return pDC ? Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight)) : FALSE;
}
BOOL CBitmap::CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight)
{
    // An ordinary compatible bitmap is made, so its contents are not discarded by the system.
    return pDC ? Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight)) : FALSE;
}
CSize CBitmap::GetBitmapDimension() const
{
    // Stays 0 by 0 if the call fails.
    SIZE s = {0, 0};
    ::GetBitmapDimensionEx(*this, &s);
    return CSize(s);
}

CPalette* CPalette::FromHandle(HPALETTE hPalette) { return TypedFromHandle<CPalette>(hPalette); }
BOOL CPalette::CreatePalette(const LOGPALETTE* lpLogPalette) { return Attach(::CreatePalette(lpLogPalette)); }
int CPalette::GetEntryCount() const
{
    // For a palette, Windows writes just the number of entries, as one WORD.
    WORD n = 0;
    return GetObject(sizeof(n), &n) ? n : 0;
}

CRgn* CRgn::FromHandle(HRGN hRgn) { return TypedFromHandle<CRgn>(hRgn); }
BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateRectRgn(x1, y1, x2, y2)); }
BOOL CRgn::CreateRectRgnIndirect(const RECT* lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }
BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateEllipticRgn(x1, y1, x2, y2)); }
BOOL CRgn::CreateEllipticRgnIndirect(const RECT* lpRect) { return Attach(::CreateEllipticRgnIndirect(lpRect)); }
BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nMode)
{
    return Attach(::CreatePolygonRgn(lpPoints, nCount, nMode));
}
BOOL CRgn::CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return Attach(::CreateRoundRectRgn(x1, y1, x2, y2, x3, y3));
}
int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode)
{
    // The result replaces the region held here, so this object must already have one, for example
    // from CreateRectRgn(0, 0, 0, 0). A null operand suits only modes that ignore it, such as
    // RGN_COPY with no second region.
    return ::CombineRgn(*this, pRgn1 ? static_cast<HRGN>(pRgn1->m_hObject) : nullptr,
                        pRgn2 ? static_cast<HRGN>(pRgn2->m_hObject) : nullptr, nCombineMode);
}
int CRgn::CopyRgn(const CRgn* pRgnSrc)
{
    // Copies the shape into the region already held here; the two handles stay separate. pRgnSrc
    // must not be null.
    return ::CombineRgn(*this, static_cast<HRGN>(pRgnSrc->m_hObject), nullptr, RGN_COPY);
}
BOOL CRgn::EqualRgn(const CRgn* pRgn) const
{
    return ::EqualRgn(*this, static_cast<HRGN>(pRgn->m_hObject));
}
