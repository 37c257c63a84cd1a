/*
 * Shows a list whose rows stay with the parent window: this window keeps only the count, the top
 * row, the current row and the texts near the screen. Count asks the parent for the number of
 * rows, at first need or when told of a change, and RowText asks for single texts, each by a
 * synchronous message carrying a VListNotify. Keys, mouse and scroll bar act through SetTop and
 * Select, which mark the window for repainting. Paint then fetches the texts it lacks, draws the
 * rows and trims the store. All of it works on one VListState, held by the window from WM_NCCREATE
 * to WM_NCDESTROY.
 */
#include "VList.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "VListProtocol.h"

namespace {

const int kDefaultRowHeight = 16;
const int kWheelRows = 3;

struct VListState {
    HWND hwnd = nullptr;
    int32_t count = 0;
    int32_t top = 0;
    // -1 for none, otherwise a row below count; Select and Count keep it so.
    int32_t current = -1;
    int rowHeight = 0;  // 0 until set or taken from the font
    HFONT font = nullptr;
    // False until the parent has been asked, so creating the window sends no request;
    // EnsureCounted asks at first need.
    bool counted = false;
    bool focus = false;
    // Texts of the rows asked for, by row; kept for the rows near the screen.
    std::map<int32_t, std::string> rows;
};

VListState* StateOf(HWND hwnd)
{
    return reinterpret_cast<VListState*>(::GetWindowLongPtrA(hwnd, 0));
}

// True only when every one of the bits is set.
bool HasStyle(HWND hwnd, DWORD bits)
{
    return (static_cast<DWORD>(::GetWindowLongPtrA(hwnd, GWL_STYLE)) & bits) == bits;
}

// A height set by message wins; otherwise the font is measured once and the result kept, two
// pixels added: a 13-pixel font gives 15. The result is above 0 in every case, which the divisions
// by it rely on.
int RowHeight(VListState& s)
{
    if (s.rowHeight > 0)
        return s.rowHeight;
    HDC dc = ::GetDC(s.hwnd);
    // The metrics are those of the font selected into the DC, so the list's own font goes in
    // before they are read.
    HGDIOBJ old = s.font ? ::SelectObject(dc, s.font) : nullptr;
    TEXTMETRICA tm{};
    int height = ::GetTextMetricsA(dc, &tm) ? tm.tmHeight + 2 : kDefaultRowHeight;
    if (old)
        ::SelectObject(dc, old);
    ::ReleaseDC(s.hwnd, dc);
    s.rowHeight = height > 0 ? height : kDefaultRowHeight;
    return s.rowHeight;
}

int ClientHeight(HWND hwnd)
{
    RECT rc;
    ::GetClientRect(hwnd, &rc);
    return rc.bottom - rc.top;
}

// Whole rows on screen (at least 1): the page of the page keys.
int32_t PageRows(VListState& s)
{
    // A client 100 high with rows of 16 has 6 whole rows. The minimum of 1 keeps the page keys
    // moving in a very low window.
    return std::max(1, ClientHeight(s.hwnd) / RowHeight(s));
}

// Rows drawn, the partly visible last one included, within the count.
int32_t DrawnRows(VListState& s)
{
    const int h = RowHeight(s);
    // Rounds up to include the cut row: (100 + 15) / 16 = 7. With 10 rows and top at 5, only 5 are
    // left to draw.
    int32_t n = (ClientHeight(s.hwnd) + h - 1) / h;
    return std::max<int32_t>(0, std::min<int32_t>(n, s.count - s.top));
}

LRESULT AskParent(VListState& s, UINT message, VListNotify& n)
{
    n.controlId = static_cast<uint16_t>(::GetDlgCtrlID(s.hwnd));
    // Set to failure beforehand, so a parent that does not handle the request reads as having no
    // answer. The structure is the caller's local, valid only during the send.
    n.status = -1;
    return ::SendMessageA(::GetParent(s.hwnd), message, 0, reinterpret_cast<LPARAM>(&n));
}

// Reports in the manner of a standard list box, and only when the window has the LBS_NOTIFY style.
void Notify(VListState& s, WORD code)
{
    if (HasStyle(s.hwnd, LBS_NOTIFY))
        ::SendMessageA(::GetParent(s.hwnd), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(s.hwnd), code),
                       reinterpret_cast<LPARAM>(s.hwnd));
}

void UpdateScrollBar(VListState& s)
{
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    // With SIF_DISABLENOSCROLL an unneeded bar is greyed instead of hidden, so the client width
    // stays the same.
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    // The range includes its end, so 50 rows give 49. With a page of 6, Windows lets the thumb
    // reach 49 - 6 + 1 = 44, the same highest top row that SetTop allows.
    si.nMax = s.count > 0 ? s.count - 1 : 0;
    si.nPage = static_cast<UINT>(PageRows(s));
    si.nPos = s.top;
    ::SetScrollInfo(s.hwnd, SB_VERT, &si, TRUE);
}

// Also drops the kept texts, since a row number may now stand for another row, and clears a
// current row that no longer exists. The top row is not moved here; VLM_RESET calls SetTop
// afterwards.
void Count(VListState& s)
{
    VListNotify n{};
    AskParent(s, VLN_COUNT, n);
    s.count = n.status == 0 && n.value > 0 ? n.value : 0;
    s.counted = true;
    s.rows.clear();
    if (s.current >= s.count)
        s.current = -1;
    UpdateScrollBar(s);
}

void EnsureCounted(VListState& s)
{
    if (!s.counted)
        Count(s);
}

// The row's text, asked for when it is not kept: first and last by their own
// requests, a neighbour of a kept row as next or previous, anything else by
// number. 0 when the parent has no such row.
const std::string* RowText(VListState& s, int32_t row)
{
    if (row < 0 || row >= s.count)
        return nullptr;
    auto kept = s.rows.find(row);
    if (kept != s.rows.end())
        return &kept->second;
    VListNotify n{};
    UINT request = VLN_GOTO;
    n.index = row;
    // The request is chosen by what is kept. In a list of 100 with row 20 kept, row 21 goes out as
    // VLN_NEXT with index 20 and value 21. Row 0 is tested before the last row, so a list of one
    // row asks for its first.
    if (row == 0) {
        request = VLN_FIRST;
        n.index = 0;
    } else if (row == s.count - 1) {
        request = VLN_LAST;
    } else if (s.rows.count(row - 1)) {
        request = VLN_NEXT;
        n.index = row - 1;
    } else if (s.rows.count(row + 1)) {
        request = VLN_PREV;
        n.index = row + 1;
    }
    n.value = row;
    AskParent(s, request, n);
    // The parent has to write back the row it found; for VLN_NEXT and VLN_PREV the index went out
    // as the neighbour's. A failed row is not kept, so the next call asks again.
    if (n.status != 0 || n.index != row)
        return nullptr;
    // Copied at once: the text belongs to the parent.
    std::string text = n.text ? std::string(static_cast<const char*>(n.text)) : std::string();
    // The pointer stays good while other rows are added, as map entries do not move. It ends when
    // TrimRows or Count erases the row.
    return &(s.rows[row] = std::move(text));
}

// Keeps the texts of the rows within a screen of the top.
void TrimRows(VListState& s)
{
    // With top at 50 and 6 whole rows, page is 7 and rows 43 to 64 stay. Scrolling a little either
    // way then finds its texts, or at least a neighbour to ask from.
    const int32_t page = PageRows(s) + 1;
    const int32_t low = s.top - page, high = s.top + 2 * page;
    for (auto it = s.rows.begin(); it != s.rows.end();)
        it = it->first < low || it->first > high ? s.rows.erase(it) : std::next(it);
}

// Works for rows off the screen too: with top at 5 and height 16, row 7 spans 32 to 48 and row 4
// spans -16 to 0.
RECT RowRect(VListState& s, int32_t row)
{
    RECT rc;
    ::GetClientRect(s.hwnd, &rc);
    const int h = RowHeight(s);
    rc.top = static_cast<LONG>((row - s.top) * h);
    rc.bottom = rc.top + h;
    return rc;
}

// Every scroll ends here, so callers may pass a row out of range. With 50 rows and a page of 6 the
// highest top is 44; a list shorter than the page stays at 0. An unchanged top returns without
// touching the bar or the screen.
void SetTop(VListState& s, int32_t top)
{
    const int32_t highest = std::max<int32_t>(0, s.count - PageRows(s));
    top = std::max<int32_t>(0, std::min(top, highest));
    if (top == s.top)
        return;
    s.top = top;
    UpdateScrollBar(s);
    ::InvalidateRect(s.hwnd, nullptr, TRUE);
}

// Scrolls as little as possible. A row above becomes the top one; a row below becomes the last
// whole one: with top 0 and a page of 6, row 9 makes the top 4.
void EnsureVisible(VListState& s, int32_t row)
{
    if (row < 0)
        return;
    if (row < s.top)
        SetTop(s, row);
    else if (row >= s.top + PageRows(s))
        SetTop(s, row - PageRows(s) + 1);
}

// Makes the row current (-1: none); byUser tells the parent.
void Select(VListState& s, int32_t row, bool byUser)
{
    // A row past the end becomes the last one; in an empty list that is -1, no row.
    if (row >= s.count)
        row = s.count - 1;
    if (row < -1)
        row = -1;
    if (row == s.current)
        return;
    s.current = row;
    EnsureVisible(s, row);
    ::InvalidateRect(s.hwnd, nullptr, TRUE);
    // Sent last, so a parent that asks for the current row while handling it gets the new one.
    if (byUser)
        Notify(s, LBN_SELCHANGE);
}

int32_t RowAt(VListState& s, int y)
{
    // Tested before dividing: -5 / 16 is 0 in C++, which would name the top row.
    if (y < 0)
        return -1;
    int32_t row = s.top + y / RowHeight(s);
    return row < s.count ? row : -1;
}

// The opaque, empty text output fills the whole row first. This is needed because WM_ERASEBKGND
// erases nothing.
void DrawPlainRow(VListState& s, HDC dc, const RECT& rc, const std::string& text, bool selected)
{
    ::SetBkColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    ::SetTextColor(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rc, nullptr, 0, nullptr);
    RECT inner = rc;
    inner.left += 2;
    inner.right -= 2;
    // A second column after '|' stands at the right.
    size_t bar = text.find('|');
    // Without a bar, find gives npos and substr takes the whole text. "Name|12" puts "Name" at the
    // left and "12" at the right; only the first bar divides.
    std::string left = text.substr(0, bar);
    ::DrawTextA(dc, left.c_str(), static_cast<int>(left.size()), &inner,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (bar != std::string::npos) {
        std::string right = text.substr(bar + 1);
        ::DrawTextA(dc, right.c_str(), static_cast<int>(right.size()), &inner,
                    DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (selected && s.focus)
        ::DrawFocusRect(dc, &rc);
}

void Paint(VListState& s)
{
    EnsureCounted(s);
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(s.hwnd, &ps);
    HGDIOBJ oldFont = s.font ? ::SelectObject(dc, s.font) : nullptr;
    RECT client;
    ::GetClientRect(s.hwnd, &client);
    // Taken once, so both loops and the empty area below them agree on the number of rows.
    const int32_t drawn = DrawnRows(s);
    // The texts first, in row order, so that the parent answers neighbours.
    for (int32_t i = 0; i < drawn; ++i)
        RowText(s, s.top + i);
    const bool ownerDrawn = HasStyle(s.hwnd, LBS_OWNERDRAWFIXED);
    for (int32_t i = 0; i < drawn; ++i) {
        const int32_t row = s.top + i;
        RECT rc = RowRect(s, row);
        if (ownerDrawn) {
            DRAWITEMSTRUCT di{};
            di.CtlType = ODT_LISTBOX;
            di.CtlID = static_cast<UINT>(::GetDlgCtrlID(s.hwnd));
            // With top at 20, the second row on screen goes out as 1; the parent adds
            // VLM_GETTOPROW to reach row 21.
            di.itemID = static_cast<UINT>(i);  // counted from the top row
            di.itemAction = ODA_DRAWENTIRE;
            di.itemState = (row == s.current ? ODS_SELECTED : 0) | (row == s.current && s.focus ? ODS_FOCUS : 0);
            di.hwndItem = s.hwnd;
            di.hDC = dc;
            di.rcItem = rc;
            ::SendMessageA(::GetParent(s.hwnd), WM_DRAWITEM, di.CtlID, reinterpret_cast<LPARAM>(&di));
        } else {
            // Normally kept from the loop above. A row the parent could not give is asked for once
            // more and then drawn blank.
            const std::string* text = RowText(s, row);
            DrawPlainRow(s, dc, rc, text ? *text : std::string(), row == s.current);
        }
    }
    RECT rest = client;
    // The area below the last row has to be filled here as well: 3 rows of 16 leave everything
    // from 48 down.
    rest.top = static_cast<LONG>(drawn * RowHeight(s));
    if (rest.top < rest.bottom) {
        ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
        ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rest, nullptr, 0, nullptr);
    }
    if (oldFont)
        ::SelectObject(dc, oldFont);
    ::EndPaint(s.hwnd, &ps);
    // Trimmed only after drawing, when no row's text is in use any more.
    TrimRows(s);
}

void OnScroll(VListState& s, WORD code)
{
    EnsureCounted(s);
    const int32_t page = PageRows(s);
    switch (code) {
    case SB_LINEUP: SetTop(s, s.top - 1); break;
    case SB_LINEDOWN: SetTop(s, s.top + 1); break;
    case SB_PAGEUP: SetTop(s, s.top - page); break;
    case SB_PAGEDOWN: SetTop(s, s.top + page); break;
    case SB_TOP: SetTop(s, 0); break;
    // The count lies past the last allowed top row; SetTop cuts it back.
    case SB_BOTTOM: SetTop(s, s.count); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The 32-bit position: a list may hold more rows than a word counts.
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_TRACKPOS;
        if (::GetScrollInfo(s.hwnd, SB_VERT, &si))
            SetTop(s, si.nTrackPos);
        break;
    }
    default: break;
    }
}

void OnKey(VListState& s, WPARAM key)
{
    EnsureCounted(s);
    if (s.count <= 0)
        return;
    const int32_t page = PageRows(s);
    // With no current row, the keys count from the top row on screen, and Up or Down picks that
    // row itself.
    const int32_t from = s.current < 0 ? s.top : s.current;
    int32_t to;
    switch (key) {
    case VK_UP: to = s.current < 0 ? from : from - 1; break;
    case VK_DOWN: to = s.current < 0 ? from : from + 1; break;
    case VK_PRIOR: to = from - page; break;
    case VK_NEXT: to = from + page; break;
    case VK_HOME: to = 0; break;
    case VK_END: to = s.count - 1; break;
    default: return;
    }
    // Stops at the ends: Page Up from row 3 with a page of 6 gives -3, cut to 0.
    to = std::max<int32_t>(0, std::min(to, s.count - 1));
    // The row stays the same at either end, so the parent is told nothing. The list may have been
    // scrolled away from it, though, so it is brought back into view.
    if (to == s.current) {
        EnsureVisible(s, to);
        return;
    }
    Select(s, to, true);
}

// VLM_GETROWTEXT: the row's text into the 72-byte buffer, cut to fit.
LRESULT CopyRowText(VListState& s, VListNotify* n)
{
    // In this message text is the caller's buffer, not a text from the parent.
    if (!n || !n->text)
        return 1;
    char* buffer = static_cast<char*>(n->text);
    // Emptied first, so a row that cannot be had leaves an empty string along with the answer 1.
    buffer[0] = '\0';
    EnsureCounted(s);
    const std::string* text = RowText(s, n->value);
    if (!text)
        return 1;
    // At most 71 characters are copied, leaving a byte for the closing zero.
    const size_t length = std::min(text->size(), static_cast<size_t>(kVListRowTextSize - 1));
    std::memcpy(buffer, text->data(), length);
    buffer[length] = '\0';
    return 0;
}

LRESULT CALLBACK VListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    VListState* state = StateOf(hwnd);
    if (message == WM_NCCREATE) {
        state = new VListState;
        state->hwnd = hwnd;
        ::SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(state));
        return ::DefWindowProcA(hwnd, message, wParam, lParam);
    }
    // Messages sent before WM_NCCREATE, or after WM_NCDESTROY has cleared the pointer, get the
    // default handling.
    if (!state)
        return ::DefWindowProcA(hwnd, message, wParam, lParam);
    VListState& s = *state;
    switch (message) {
    case WM_NCDESTROY:
        ::SetWindowLongPtrA(hwnd, 0, 0);
        delete state;
        return ::DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_PAINT:
        Paint(s);
        return 0;
    case WM_ERASEBKGND:
        // Reported as erased without drawing: Paint covers the whole client itself, and an erase
        // before it would flicker.
        return 1;
    case WM_SIZE:
        // The page size depends on the height. SetTop then pulls the top row back if needed: with
        // 50 rows and top 44, growing from 6 to 10 rows makes it 40. The bar is updated separately
        // because SetTop returns early when the top stays put.
        UpdateScrollBar(s);
        SetTop(s, s.top);
        return 0;
    case WM_SETFONT:
        // The font stays the sender's; it is not deleted here.
        s.font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam))
            ::InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s.font);
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        s.focus = message == WM_SETFOCUS;
        ::InvalidateRect(hwnd, nullptr, TRUE);
        Notify(s, s.focus ? LBN_SETFOCUS : LBN_KILLFOCUS);
        return 0;
    case WM_VSCROLL:
        OnScroll(s, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        // Turning the wheel forward gives a positive delta and moves the list up; two notches back
        // give -240, six rows down.
        SetTop(s, s.top - (GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA) * kWheelRows);
        return 0;
    case WM_KEYDOWN:
        OnKey(s, wParam);
        return 0;
    case WM_LBUTTONDOWN: {
        ::SetFocus(hwnd);
        // The count must be known before RowAt, which takes every row as missing while it is 0.
        EnsureCounted(s);
        int32_t row = RowAt(s, GET_Y_LPARAM(lParam));
        if (row >= 0)
            Select(s, row, true);
        ::SendMessageA(::GetParent(hwnd), VLN_LBUTTONDOWN, wParam, lParam);
        return 0;
    }
    // The first click of the pair has already selected the row, so a row that is not current, or
    // the empty area, reports nothing.
    case WM_LBUTTONDBLCLK: {
        int32_t row = RowAt(s, GET_Y_LPARAM(lParam));
        if (row >= 0 && row == s.current)
            Notify(s, LBN_DBLCLK);
        return 0;
    }
    case WM_LBUTTONUP:
        ::SendMessageA(::GetParent(hwnd), VLN_LBUTTONUP, wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
        ::SendMessageA(::GetParent(hwnd), VLN_MOUSEMOVE, wParam, lParam);
        return 0;
    case WM_RBUTTONDOWN:
        ::SendMessageA(::GetParent(hwnd), VLN_RBUTTONDOWN, wParam, lParam);
        return 0;

    case VLM_RESET:
        Count(s);
        // A list that has become shorter may leave the top row too far down; this brings it back
        // into range.
        SetTop(s, s.top);
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case VLM_OPENED:
        Count(s);
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case VLM_COMMAND:
        if (wParam != kVListSelectRow)
            return 1;
        EnsureCounted(s);
        // The program's own selection sends no LBN_SELCHANGE. A row of -1 clears it, and one past
        // the end picks the last row.
        Select(s, static_cast<int32_t>(lParam), false);
        return 0;
    case VLM_GETCURRENT:
        return s.current;
    case VLM_GETROWTEXT:
        return CopyRowText(s, reinterpret_cast<VListNotify*>(lParam));
    case VLM_GETCOUNT:
        EnsureCounted(s);
        return s.count;
    case VLM_GETROWRECT: {
        // Here text points to the RECT to fill, and value is the row, which need not be on screen.
        auto* n = reinterpret_cast<VListNotify*>(lParam);
        if (!n || !n->text)
            return -1;
        *static_cast<RECT*>(n->text) = RowRect(s, n->value);
        return 0;
    }
    case VLM_SETROWHEIGHT:
        // A height of 0 becomes the default 16, so RowHeight does not measure the font afterwards.
        s.rowHeight = LOWORD(lParam) > 0 ? LOWORD(lParam) : kDefaultRowHeight;
        UpdateScrollBar(s);
        ::InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case VLM_GETROWHEIGHT:
        return RowHeight(s);
    case VLM_GETTOPROW:
        return s.top;
    case VLM_GETVISIBLEROWS:
        return DrawnRows(s);
    default:
        return ::DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace

bool RegisterVListClass(HINSTANCE module)
{
    WNDCLASSA wc{};
    // Without CS_DBLCLKS a second quick click would arrive as another WM_LBUTTONDOWN, and
    // LBN_DBLCLK would not be sent.
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
    wc.lpfnWndProc = VListProc;
    wc.cbWndExtra = sizeof(VListState*);
    wc.hInstance = module;
    wc.hCursor = ::LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = VLIST_CLASS;
    return ::RegisterClassA(&wc) != 0;
}

void UnregisterVListClass(HINSTANCE module)
{
    ::UnregisterClassA(VLIST_CLASS, module);
}
