/*
 * Runs a window class that draws a row of captioned tabs over a raised face and keeps track of the
 * current one. Each window's TabState hangs off its extra bytes from WM_NCCREATE to WM_NCDESTROY.
 * The current tab changes by two paths: program code goes through the property message and
 * OnProperty, which stays silent, while clicks, keys and the message hook go through UserActivate,
 * which raises the event. Painting, hit testing and the edge properties share TabRects, so they
 * agree on where a tab lies. RegisterTabClass has to run first, since it fetches the property
 * message's number.
 */
#include "TabControl.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "VbxProtocol.h"

namespace {

const COLORREF kFace = RGB(192, 192, 192);
const COLORREF kLight = RGB(255, 255, 255);
const COLORREF kShadow = RGB(128, 128, 128);
const COLORREF kDark = RGB(0, 0, 0);
constexpr UINT kMoveToBottom = WM_USER + 100;

// Callers may pass these numbers in place of a name, so a changed value breaks them.
enum Prop {
    kCtlName = 0, kTabCount = 1, kTabCaption = 2, kEnabled = 3, kTabLeft = 4, kTabRight = 5, kRowHeight = 6,
    kActiveTab = 24
};

struct TabState {
    std::string name;
    std::vector<std::string> captions;
    int active = 0;
    bool enabled = true;
    // Borrowed from whoever sent WM_SETFONT and not deleted here; null leaves the device context's
    // own font in use.
    HFONT font = nullptr;
};

// Zero until RegisterTabClass runs; TabProc tests for that so WM_NULL, which is also 0, is not
// taken for a property request.
UINT g_propertyMessage = 0;
// One hook serves all the controls: the first one made installs it and the last one destroyed
// removes it, as counted by g_instances.
HHOOK g_hook = nullptr;
int g_instances = 0;

// Null for messages that come before WM_NCCREATE or after WM_NCDESTROY, so TabProc tests the
// result before using it.
TabState* StateOf(HWND h)
{
    return reinterpret_cast<TabState*>(::GetWindowLongPtrA(h, 0));
}

// Must stay equal to the bottom edge in TabRects, since Paint joins the face to the tabs at this
// height. A font 13 pixels high gives 21.
int RowHeight(HWND h, TabState& s)
{
    HDC dc = ::GetDC(h);
    HGDIOBJ old = s.font ? ::SelectObject(dc, s.font) : nullptr;
    TEXTMETRICA tm;
    ::GetTextMetricsA(dc, &tm);
    if (old)
        ::SelectObject(dc, old);
    ::ReleaseDC(h, dc);
    return tm.tmHeight + 8;
}

// The rectangles of the tabs in the row, left to right.
std::vector<RECT> TabRects(HWND h, TabState& s)
{
    std::vector<RECT> out;
    HDC dc = ::GetDC(h);
    HGDIOBJ old = s.font ? ::SelectObject(dc, s.font) : nullptr;
    TEXTMETRICA tm;
    ::GetTextMetricsA(dc, &tm);
    const int height = tm.tmHeight + 8;
    int x = 2;
    // Tabs touch without a gap: captions 30 and 50 pixels wide give 2..52 and 52..122. PtInRect
    // leaves out the right edge, so pixel 52 belongs to the second tab alone.
    for (const std::string& c : s.captions) {
        SIZE size = {0, 0};
        // DrawText turns an ampersand into an underline, so it must not add to the measured width.
        std::string shown;
        for (char ch : c)
            if (ch != '&')
                shown.push_back(ch);
        ::GetTextExtentPoint32A(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
        RECT r = {x, 2, x + size.cx + 20, height};
        out.push_back(r);
        x = r.right;
    }
    if (old)
        ::SelectObject(dc, old);
    ::ReleaseDC(h, dc);
    return out;
}

// LineTo does not draw its end point, so the outlines are chained with each line starting where
// the one before stopped.
void Line(HDC dc, COLORREF colour, int x1, int y1, int x2, int y2)
{
    HPEN pen = ::CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = ::SelectObject(dc, pen);
    ::MoveToEx(dc, x1, y1, nullptr);
    ::LineTo(dc, x2, y2);
    ::SelectObject(dc, old);
    ::DeleteObject(pen);
}

void Paint(HWND h, TabState& s)
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(h, &ps);
    RECT client;
    ::GetClientRect(h, &client);
    HBRUSH face = ::CreateSolidBrush(kFace);
    ::FillRect(dc, &client, face);
    ::DeleteObject(face);
    const int row = RowHeight(h, s);
    std::vector<RECT> tabs = TabRects(h, s);

    // The face below the row: raised.
    RECT body = {client.left, row - 1, client.right, client.bottom};
    // The body starts at row - 1, one pixel up into the tab row. Light on the left and top, with
    // dark and an inner shadow on the right and bottom, makes it look raised.
    Line(dc, kLight, body.left, body.bottom - 1, body.left, body.top);
    Line(dc, kLight, body.left, body.top, body.right - 1, body.top);
    Line(dc, kDark, body.right - 1, body.top, body.right - 1, body.bottom - 1);
    Line(dc, kDark, body.right - 1, body.bottom - 1, body.left, body.bottom - 1);
    Line(dc, kShadow, body.right - 2, body.top + 1, body.right - 2, body.bottom - 2);
    Line(dc, kShadow, body.right - 2, body.bottom - 2, body.left + 1, body.bottom - 2);

    HGDIOBJ oldFont = s.font ? ::SelectObject(dc, s.font) : nullptr;
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, s.enabled ? RGB(0, 0, 0) : kShadow);
    for (size_t i = 0; i < tabs.size(); ++i) {
        RECT r = tabs[i];
        const bool current = static_cast<int>(i) == s.active;
        // The other tabs shrink and sit lower, while the current one grows over its neighbours: a
        // tab at 52..122 is drawn at 53..121, or at 50..124 when current. Only the drawing
        // changes; clicks still use the plain rectangles.
        if (!current) {
            r.top += 2;
            r.left += 1;
            r.right -= 1;
        } else {
            r.left -= 2;
            r.right += 2;
            r.top -= 2;
            // The current tab opens onto the face.
            RECT gap = {r.left + 1, row - 1, r.right - 1, row + 1};
            // Fills pixel rows row - 1 and row, which wipes out the body's light top line under
            // this tab. The body therefore has to be drawn before the tabs.
            HBRUSH b = ::CreateSolidBrush(kFace);
            ::FillRect(dc, &gap, b);
            ::DeleteObject(b);
        }
        // The other tabs stop one pixel higher, at the body's top line, so that they look closed
        // off from the face.
        const int bottom = current ? row : row - 1;
        Line(dc, kLight, r.left, bottom, r.left, r.top + 2);
        Line(dc, kLight, r.left, r.top + 2, r.left + 2, r.top);
        Line(dc, kLight, r.left + 2, r.top, r.right - 2, r.top);
        Line(dc, kDark, r.right - 2, r.top, r.right, r.top + 2);
        Line(dc, kDark, r.right, r.top + 2, r.right, bottom);
        Line(dc, kShadow, r.right - 1, r.top + 2, r.right - 1, bottom);
        RECT text = {r.left, r.top + 2, r.right, bottom};
        ::DrawTextA(dc, s.captions[i].c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        // This depends on the focus, which is why WM_SETFOCUS and WM_KILLFOCUS repaint the
        // control.
        if (current && ::GetFocus() == h) {
            RECT focus = {r.left + 4, r.top + 3, r.right - 4, bottom - 2};
            ::DrawFocusRect(dc, &focus);
        }
    }
    if (oldFont)
        ::SelectObject(dc, oldFont);
    ::EndPaint(h, &ps);
}

// The user made tab i current: the event goes to the parent.
void UserActivate(HWND h, TabState& s, int i)
{
    // Callers may pass an index just past either end, as the arrow keys do at the first and last
    // tab; it is dropped here, so arrows do not wrap. Choosing the current tab again raises no
    // event.
    if (!s.enabled || i < 0 || i >= static_cast<int>(s.captions.size()) || i == s.active)
        return;
    // Stored before the event goes out, so a handler that asks for ActiveTab gets the new tab.
    // Nothing here uses the state after the event.
    s.active = i;
    ::InvalidateRect(h, nullptr, FALSE);
    VBXEVENTPARAM p = {VBXT_NUMBER, static_cast<double>(i), nullptr};
    VbxRaiseEvent(h, "TABACTIVATE", &p, 1);
}

// A name takes precedence over the number. An unknown name gives -1, which OnProperty refuses.
int PropNumber(const VBXPROPERTY& p)
{
    if (!p.pszName)
        return p.nProp;
    static const struct {
        const char* name;
        int number;
    } names[] = {{"CtlName", kCtlName}, {"TabCount", kTabCount}, {"Tabs", kTabCount},
                 {"TabCaption", kTabCaption}, {"Enabled", kEnabled}, {"TabLeft", kTabLeft},
                 {"TabRight", kTabRight}, {"RowHeight", kRowHeight}, {"ActiveTab", kActiveTab}};
    for (const auto& n : names)
        if (::lstrcmpiA(n.name, p.pszName) == 0)
            return n.number;
    return -1;
}

// Fills both the number and its text, so the caller can read whichever form it wants.
void PutNumber(VBXPROPERTY& p, double v)
{
    p.nType = VBXT_NUMBER;
    p.dValue = v;
    std::snprintf(p.szValue, sizeof p.szValue, "%g", v);
}

void PutText(VBXPROPERTY& p, const std::string& v)
{
    p.nType = VBXT_STRING;
    // Text longer than the caller's buffer is cut to fit and still ends in a zero byte.
    std::snprintf(p.szValue, sizeof p.szValue, "%s", v.c_str());
    p.dValue = 0;
}

double NumberOf(const VBXPROPERTY& p)
{
    // Text that does not start with a number counts as 0.
    return p.nType == VBXT_STRING ? std::atof(p.szValue) : p.dValue;
}

std::string TextOf(const VBXPROPERTY& p)
{
    if (p.nType == VBXT_STRING)
        return p.szValue;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", p.dValue);
    return buf;
}

BOOL OnProperty(HWND h, TabState& s, VBXPROPERTY* p)
{
    // The size check refuses a caller whose idea of the structure differs, before any other field
    // is read.
    if (!p || p->cbSize != sizeof(VBXPROPERTY))
        return FALSE;
    const int number = PropNumber(*p);
    const bool set = p->nAction == VBXP_SET;
    switch (number) {
    case kCtlName:
        if (set)
            s.name = TextOf(*p);
        else
            PutText(*p, s.name);
        return TRUE;
    case kTabCount:
        if (set) {
            int n = static_cast<int>(NumberOf(*p));
            if (n < 0 || n > FPTAB_MAX_TABS)
                return FALSE;
            // Captions that remain are kept and added tabs start empty. The current tab is then
            // pulled back into range: going from 5 tabs to 3 with tab 4 current leaves tab 2
            // current, and with no tabs left the index rests at 0.
            s.captions.resize(static_cast<size_t>(n));
            if (s.active >= n)
                s.active = n > 0 ? n - 1 : 0;
            ::InvalidateRect(h, nullptr, TRUE);
        } else {
            PutNumber(*p, static_cast<double>(s.captions.size()));
        }
        return TRUE;
    case kTabCaption:
        // Checked against the maximum and not the present count, because setting may add tabs.
        // Setting caption 3 on a control with one tab makes four, with 1 and 2 empty; reading
        // still needs an existing tab.
        if (p->nIndex < 0 || p->nIndex >= FPTAB_MAX_TABS)
            return FALSE;
        if (set) {
            if (p->nIndex >= static_cast<int>(s.captions.size()))
                s.captions.resize(static_cast<size_t>(p->nIndex) + 1);
            s.captions[static_cast<size_t>(p->nIndex)] = TextOf(*p);
            ::InvalidateRect(h, nullptr, TRUE);
        } else {
            if (p->nIndex >= static_cast<int>(s.captions.size()))
                return FALSE;
            PutText(*p, s.captions[static_cast<size_t>(p->nIndex)]);
        }
        return TRUE;
    case kEnabled:
        if (set) {
            s.enabled = NumberOf(*p) != 0;
            ::InvalidateRect(h, nullptr, TRUE);
        } else {
            PutNumber(*p, s.enabled ? 1 : 0);
        }
        return TRUE;
    case kTabLeft:
    case kTabRight: {
        if (set || p->nIndex < 0 || p->nIndex >= static_cast<int>(s.captions.size()))
            return FALSE;
        // Measured anew on each request, so the answer follows the present font and captions.
        std::vector<RECT> tabs = TabRects(h, s);
        const RECT& r = tabs[static_cast<size_t>(p->nIndex)];
        PutNumber(*p, number == kTabLeft ? r.left : r.right);
        return TRUE;
    }
    case kRowHeight:
        if (set)
            return FALSE;
        PutNumber(*p, RowHeight(h, s));
        return TRUE;
    case kActiveTab:
        if (set) {
            int n = static_cast<int>(NumberOf(*p));
            if (n < 0 || n >= static_cast<int>(s.captions.size()))
                return FALSE;
            if (n != s.active) {
                s.active = n;  // from code: no event
                ::InvalidateRect(h, nullptr, TRUE);
            }
        } else {
            PutNumber(*p, s.active);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

// The first visible, enabled tab control among the window's descendants.
HWND FindTabIn(HWND root)
{
    // Carries the result through the enumeration's LPARAM. Returning FALSE stops at the first
    // match.
    struct Find {
        HWND found = nullptr;
        static BOOL CALLBACK Each(HWND h, LPARAM lp)
        {
            auto* f = reinterpret_cast<Find*>(lp);
            char cls[32] = "";
            ::GetClassNameA(h, cls, sizeof cls);
            // IsWindowVisible also looks at the parents, so a tab control inside a hidden window
            // is passed over.
            if (::lstrcmpiA(cls, FPTAB_CLASS) == 0 && ::IsWindowVisible(h) && ::IsWindowEnabled(h)) {
                f->found = h;
                return FALSE;
            }
            return TRUE;
        }
    } f;
    ::EnumChildWindows(root, &Find::Each, reinterpret_cast<LPARAM>(&f));
    return f.found;
}

// Ctrl+Tab and Ctrl+Shift+Tab anywhere in a window that holds a tab control.
LRESULT CALLBACK GetMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    // A message may be peeked at before it is removed; acting only on removal makes one key press
    // move one tab.
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        MSG* msg = reinterpret_cast<MSG*>(lParam);
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && (::GetKeyState(VK_CONTROL) & 0x8000) &&
            msg->hwnd) {
            HWND root = ::GetAncestor(msg->hwnd, GA_ROOT);
            HWND tab = root ? FindTabIn(root) : nullptr;
            TabState* s = tab ? StateOf(tab) : nullptr;
            if (s && s->enabled && !s->captions.empty()) {
                const int n = static_cast<int>(s->captions.size());
                const bool back = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
                // Adding n - 1 steps back without going negative: with 3 tabs, back from 0 gives
                // 2, and forward from 2 gives 0.
                UserActivate(tab, *s, (s->active + (back ? n - 1 : 1)) % n);
                // The key is used up, so dialog keyboard handling does not also move the focus.
                // This holds even when a lone tab leaves nothing to change.
                msg->message = WM_NULL;
            }
        }
    }
    return ::CallNextHookEx(g_hook, code, wParam, lParam);
}

LRESULT CALLBACK TabProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    TabState* s = StateOf(h);
    // Registered messages get their number at run time, so this cannot be a case label below.
    if (message == g_propertyMessage && g_propertyMessage && s)
        return OnProperty(h, *s, reinterpret_cast<VBXPROPERTY*>(lParam));
    switch (message) {
    case WM_NCCREATE:
        ::SetWindowLongPtrA(h, 0, reinterpret_cast<LONG_PTR>(new TabState));
        ::SetWindowLongA(h, GWL_STYLE, ::GetWindowLongA(h, GWL_STYLE) | WS_CLIPSIBLINGS);
        break;
    case WM_CREATE:
        // Bound to the creating thread, so only messages that thread retrieves are seen.
        if (g_instances++ == 0)
            g_hook = ::SetWindowsHookExA(WH_GETMESSAGE, GetMessageHook, nullptr, ::GetCurrentThreadId());
        // Behind the siblings once the dialog has made them all.
        ::PostMessageA(h, kMoveToBottom, 0, 0);
        ::SetWindowPos(h, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return 0;
    case kMoveToBottom:
        ::SetWindowPos(h, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return 0;
    case WM_WINDOWPOSCHANGING: {
        // Any change of stacking order is redirected to the bottom, so raising the control cannot
        // cover the controls on its face.
        auto* wp = reinterpret_cast<WINDOWPOS*>(lParam);
        if (!(wp->flags & SWP_NOZORDER))
            wp->hwndInsertAfter = HWND_BOTTOM;
        break;
    }
    case WM_NCDESTROY:
        if (s) {
            // The slot is cleared after the delete so that StateOf gives null for a later message.
            delete s;
            ::SetWindowLongPtrA(h, 0, 0);
            if (--g_instances == 0 && g_hook) {
                ::UnhookWindowsHookEx(g_hook);
                g_hook = nullptr;
            }
        }
        break;
    case WM_SETFONT:
        if (s) {
            s->font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam))
                ::InvalidateRect(h, nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT:
        return s ? reinterpret_cast<LRESULT>(s->font) : 0;
    case WM_ERASEBKGND:
        return 1;  // the paint fills the face
    case WM_PAINT:
        if (s) {
            Paint(h, *s);
            return 0;
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        ::InvalidateRect(h, nullptr, FALSE);
        return 0;
    case WM_ENABLE:
        ::InvalidateRect(h, nullptr, FALSE);
        return 0;
    case WM_GETDLGCODE:
        // Without this the dialog manager would use the arrow keys to move between controls and
        // WM_KEYDOWN would not see them.
        return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
        if (s && s->enabled) {
            // The casts through short keep the sign of negative coordinates.
            POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            std::vector<RECT> tabs = TabRects(h, *s);
            for (size_t i = 0; i < tabs.size(); ++i) {
                if (::PtInRect(&tabs[i], pt)) {
                    // Focus moves before the event goes out, so a handler that puts it elsewhere
                    // has the last word.
                    if (::GetWindowLongA(h, GWL_STYLE) & WS_TABSTOP)
                        ::SetFocus(h);
                    UserActivate(h, *s, static_cast<int>(i));
                    break;
                }
            }
        }
        return 0;
    case WM_KEYDOWN:
        if (s && s->enabled && !s->captions.empty()) {
            const int last = static_cast<int>(s->captions.size()) - 1;
            switch (wParam) {
            case VK_LEFT:
            case VK_UP:
                UserActivate(h, *s, s->active - 1);
                return 0;
            case VK_RIGHT:
            case VK_DOWN:
                UserActivate(h, *s, s->active + 1);
                return 0;
            case VK_HOME:
                UserActivate(h, *s, 0);
                return 0;
            case VK_END:
                UserActivate(h, *s, last);
                return 0;
            default:
                break;
            }
        }
        break;
    default:
        break;
    }
    return ::DefWindowProcA(h, message, wParam, lParam);
}

}  // namespace

bool RegisterTabClass(HINSTANCE module)
{
    g_propertyMessage = ::RegisterWindowMessageA(VBX_PROPERTY_MESSAGE);
    WNDCLASSA wc = {};
    // A global class: dialogs of the program's module make it by name.
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
    wc.lpfnWndProc = TabProc;
    // Room for the one pointer that StateOf reads at offset 0.
    wc.cbWndExtra = sizeof(void*);
    wc.hInstance = module;
    wc.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.lpszClassName = FPTAB_CLASS;
    return ::RegisterClassA(&wc) != 0;
}

// Windows refuses this while a window of the class still exists, and the module must be the one
// that registered it.
void UnregisterTabClass(HINSTANCE module)
{
    ::UnregisterClassA(FPTAB_CLASS, module);
}
