#include "WindowLayout.h"

#include <cstring>

CSize g_sizeFormArea;
CSize g_sizeFormDesign;
float g_fScaleX = 1.0f;
float g_fScaleY = 1.0f;
CFont* g_pScaledFormFont = nullptr;

namespace {

// The edit control inside a combo box has this id; it keeps its place.
constexpr int kComboEditId = 1001;
// A combo box's window covers its drop-down list: six visible heights.
constexpr int kComboListHeights = 6;

CString ClassOf(HWND hWnd)
{
    char name[32] = {};
    ::GetClassNameA(hWnd, name, sizeof name);
    return name;
}

// The window's rectangle in the client coordinates of its parent (of the
// screen for a top-level window).
CRect RectInParent(HWND hWnd)
{
    CRect r;
    ::GetWindowRect(hWnd, &r);
    HWND parent = ::GetParent(hWnd);
    if (parent && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&r), 2);
    return r;
}

struct ScaleContext {
    SIZE design;
};

BOOL CALLBACK ScaleOneChild(HWND hChild, LPARAM lParam)
{
    return ScaleChildWindowProc(hChild, reinterpret_cast<ScaleContext*>(lParam)->design);
}

LOGFONTA FontOf(CWnd* pWnd)
{
    LOGFONTA lf;
    std::memset(&lf, 0, sizeof lf);
    HFONT font = reinterpret_cast<HFONT>(pWnd->SendMessage(WM_GETFONT));
    if (!font)
        font = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
    ::GetObjectA(font, sizeof lf, &lf);
    return lf;
}

}  // namespace

void CenterOverParent(CWnd* pParent, CWnd* pWnd)
{
    if (!pWnd || !pWnd->GetSafeHwnd())
        return;
    HWND parent = pParent ? pParent->GetSafeHwnd() : nullptr;
    if (!parent) {
        CWnd* main = AfxGetMainWnd();
        parent = main ? main->GetSafeHwnd() : nullptr;
    }
    CRect client;
    if (parent)
        ::GetClientRect(parent, &client);
    else
        client.SetRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    CRect window;
    pWnd->GetWindowRect(&window);
    POINT at = {(client.Width() - window.Width()) / 2, (client.Height() - window.Height()) / 2};
    if (parent)
        ::ClientToScreen(parent, &at);
    // A child window moves in its own parent's coordinates.
    HWND own = ::GetParent(pWnd->m_hWnd);
    if (own && (pWnd->GetStyle() & WS_CHILD))
        ::ScreenToClient(own, &at);
    pWnd->MoveWindow(at.x, at.y, window.Width(), window.Height(), TRUE);
}

LONG ScaleFontMeasure(LONG value, float ratio)
{
    // Rounded to the nearest whole pixel. Font heights are mostly negative
    // (character heights), and adding a half to them before truncating toward
    // zero would shrink a font at a ratio of 1.0.
    float scaled = static_cast<float>(value) * ratio;
    return static_cast<LONG>(scaled < 0 ? scaled - 0.5f : scaled + 0.5f);
}

void ApplyScaledFont(CWnd* pWnd)
{
    LOGFONTA lf = FontOf(pWnd);
    lf.lfHeight = ScaleFontMeasure(lf.lfHeight, g_fScaleY);
    lf.lfWidth = ScaleFontMeasure(lf.lfWidth, g_fScaleX);
    delete g_pScaledFormFont;
    g_pScaledFormFont = new CFont;
    if (!g_pScaledFormFont->CreateFontIndirect(&lf)) {
        delete g_pScaledFormFont;
        g_pScaledFormFont = nullptr;
        return;
    }
    pWnd->SetFont(g_pScaledFormFont, TRUE);
}

void ScaleChildWindows(CWnd* pWnd, SIZE designSize)
{
    ScaleContext context{designSize};
    ::EnumChildWindows(pWnd->m_hWnd, ScaleOneChild, reinterpret_cast<LPARAM>(&context));
}

BOOL ScaleChildWindowProc(HWND hChild, SIZE design)
{
    CRect old = RectInParent(hChild);
    HWND parent = ::GetParent(hChild);
    // The inner window of a virtual list box follows the list box itself.
    if (parent && ClassOf(parent).CompareNoCase("VList") == 0) {
        CRect outer;
        ::GetWindowRect(parent, &outer);
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&outer), 2);
        ::MoveWindow(hChild, outer.left, outer.top, outer.Width(), outer.Height(), FALSE);
        return TRUE;
    }
    CString cls = ClassOf(hChild);
    if (cls.CompareNoCase("Edit") == 0 && ::GetDlgCtrlID(hChild) == kComboEditId)
        return TRUE;

    const CSize& area = g_sizeFormArea;
    bool narrower = design.cx > 0 && area.cx < design.cx;
    bool lower = design.cy > 0 && area.cy < design.cy;
    CRect r = old;
    if (narrower) {
        r.left = ::MulDiv(old.left, area.cx, design.cx);
        r.right = ::MulDiv(old.right, area.cx, design.cx);
    }
    if (lower)
        r.top = ::MulDiv(old.top, area.cy, design.cy);
    if (cls.CompareNoCase("ComboBox") == 0) {
        // Scaled by the vertical ratio whether or not the height changes.
        int height = design.cy > 0 ? ::MulDiv(old.Height(), area.cy, design.cy) : old.Height();
        r.bottom = r.top + kComboListHeights * height;
    } else if (lower) {
        r.bottom = ::MulDiv(old.bottom, area.cy, design.cy);
    }
    if (g_pScaledFormFont)
        ::SendMessageA(hChild, WM_SETFONT, reinterpret_cast<WPARAM>(g_pScaledFormFont->m_hObject), TRUE);
    ::MoveWindow(hChild, r.left, r.top, r.Width(), r.Height(), FALSE);
    return TRUE;
}

void FitFormToScreen(CWnd* pWnd)
{
    if (!pWnd || !pWnd->GetSafeHwnd())
        return;
    CRect window = RectInParent(pWnd->m_hWnd);
    CSize design = window.Size();
    if (design.cx <= g_sizeFormArea.cx && design.cy <= g_sizeFormArea.cy)
        return;
    if (design.cx > g_sizeFormArea.cx) {
        window.right = window.left + g_sizeFormArea.cx;
        g_fScaleX = static_cast<float>(g_sizeFormArea.cx) / static_cast<float>(design.cx);
    }
    if (design.cy > g_sizeFormArea.cy) {
        window.bottom = window.top + g_sizeFormArea.cy;
        g_fScaleY = static_cast<float>(g_sizeFormArea.cy) / static_cast<float>(design.cy);
    }
    ApplyScaledFont(pWnd);
    pWnd->MoveWindow(&window, TRUE);
    ScaleChildWindows(pWnd, design);
}

void ResetFormScaling()
{
    delete g_pScaledFormFont;
    g_pScaledFormFont = nullptr;
    g_fScaleX = 1.0f;
    g_fScaleY = 1.0f;
    g_sizeFormDesign = CSize();
}
