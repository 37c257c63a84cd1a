/*
 * Turns mouse presses on two stacked arrow buttons into WM_VSCROLL messages for a partner window.
 * A press captures the mouse, sends one step at once and starts a timer, which sends further steps
 * while the mouse stays over the pressed arrow. Release, cancel, loss of capture and disabling all
 * finish through EndPress, which sends the closing SB_ENDSCROLL. The state for this is a SpinState
 * on the heap, held by the window from WM_NCCREATE to WM_NCDESTROY. Until MSM_SETPARTNER names a
 * partner, presses are drawn but nothing is sent.
 */
#include "MicroScroll.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr UINT_PTR kRepeatTimer = 1;
// Held down, the first step repeats after a pause, then steadily.
constexpr UINT kFirstDelayMs = 400;
constexpr UINT kRepeatMs = 80;

enum class Arrow { None, Up, Down };

// Per window, behind the window's extra bytes.
struct SpinState {
    // Not owned: the partner may be destroyed first, so Scroll checks the handle before each send.
    HWND partner = nullptr;
    Arrow pressed = Arrow::None;
    bool overPressed = false;  // the mouse is still over the pressed arrow
    bool stepped = false;      // a step went out during this press
};

// A GDI object selected into a DC for a scope; a made object is deleted after.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object, bool owned) : m_dc(dc), m_object(object), m_owned(owned)
    {
        if (m_object)
            m_old = SelectObject(dc, object);
    }
    ~Selection()
    {
        // The old object goes back first, because GDI does not properly delete an object that is
        // still selected into a DC.
        if (m_old)
            SelectObject(m_dc, m_old);
        if (m_owned && m_object)
            DeleteObject(m_object);
    }
    // A copy would restore and delete the same object twice.
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_object;
    bool m_owned;
    HGDIOBJ m_old = nullptr;
};

SpinState* StateOf(HWND window)
{
    return reinterpret_cast<SpinState*>(GetWindowLongPtrA(window, 0));
}

// Halves the client height, rounding down: 25 pixels give 0 to 12 for Up and 12 to 25 for Down.
// ArrowAt uses the same middle, so the half drawn is the half that answers.
RECT ArrowRect(HWND window, Arrow arrow)
{
    RECT client;
    GetClientRect(window, &client);
    int middle = (client.bottom - client.top) / 2;
    RECT r = client;
    if (arrow == Arrow::Up)
        r.bottom = middle;
    else
        r.top = middle;
    return r;
}

Arrow ArrowAt(HWND window, POINT p)
{
    RECT client;
    GetClientRect(window, &client);
    // While the mouse is captured, points outside the window arrive too; they belong to neither
    // arrow.
    if (!PtInRect(&client, p))
        return Arrow::None;
    return p.y < (client.bottom - client.top) / 2 ? Arrow::Up : Arrow::Down;
}

POINT PointOf(LPARAM lParam)
{
    return {static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
}

// The send returns only after the partner has handled it, and the partner may meanwhile disable
// this control or take the capture. Callers therefore look at state.pressed again afterwards.
void Scroll(HWND window, SpinState& state, WORD code)
{
    if (state.partner && IsWindow(state.partner))
        SendMessageA(state.partner, WM_VSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(window));
}

void Step(HWND window, SpinState& state)
{
    // Set before the send, so that a press ended by the partner during this step still gets its
    // SB_ENDSCROLL.
    state.stepped = true;
    Scroll(window, state, state.pressed == Arrow::Up ? SB_LINEUP : SB_LINEDOWN);
}

// The one way out of a press. A second call finds no pressed arrow and returns, so several ending
// messages for one press do no harm.
void EndPress(HWND window, SpinState& state)
{
    if (state.pressed == Arrow::None)
        return;
    // Cleared first: releasing the capture below comes back here as WM_CAPTURECHANGED.
    state.pressed = Arrow::None;
    KillTimer(window, kRepeatTimer);
    if (GetCapture() == window)
        ReleaseCapture();
    if (std::exchange(state.stepped, false))
        Scroll(window, state, SB_ENDSCROLL);
    InvalidateRect(window, nullptr, FALSE);
}

void DrawArrowButton(HDC dc, RECT r, bool up, bool pushed, bool enabled)
{
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    RECT edge = r;
    DrawEdge(dc, &edge, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    // An odd-width triangle, centred, nudged one pixel when pushed.
    int width = r.right - r.left;
    int height = r.bottom - r.top;
    // Setting the lowest bit makes the base odd, which puts the tip on a middle column. A button
    // 17 wide and 12 high gives min(17, 24) / 2 = 8, so base 9, height 5, left offset 4 and top
    // offset 3. The floor of 3 keeps a triangle in very small buttons.
    int base = std::max(3, (std::min(width, height * 2) / 2) | 1);
    int tall = (base + 1) / 2;
    int left = r.left + (width - base) / 2 + (pushed ? 1 : 0);
    int top = r.top + (height - tall) / 2 + (pushed ? 1 : 0);
    POINT tip[3];
    if (up) {
        tip[0] = {left, top + tall - 1};
        tip[1] = {left + base - 1, top + tall - 1};
        tip[2] = {left + base / 2, top};
    } else {
        tip[0] = {left, top};
        tip[1] = {left + base - 1, top};
        tip[2] = {left + base / 2, top + tall - 1};
    }
    int colour = enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
    Selection brush(dc, GetSysColorBrush(colour), false);  // system brushes are not deleted
    // Polygon outlines with the pen and fills with the brush, so both need the same colour.
    Selection pen(dc, CreatePen(PS_SOLID, 1, GetSysColor(colour)), true);
    Polygon(dc, tip, 3);
}

void Draw(HWND window, HDC dc)
{
    const SpinState* state = StateOf(window);
    bool enabled = IsWindowEnabled(window) != FALSE;
    for (Arrow arrow : {Arrow::Up, Arrow::Down}) {
        bool pushed = state && state->pressed == arrow && state->overPressed;
        DrawArrowButton(dc, ArrowRect(window, arrow), arrow == Arrow::Up, pushed, enabled);
    }
}

LRESULT CALLBACK MicroScrollProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        // Owned by the window: freed on WM_NCDESTROY.
        auto state = std::make_unique<SpinState>();
        SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(state.release()));
        return DefWindowProcA(window, message, wParam, lParam);
    }
    SpinState* state = StateOf(window);
    if (!state)
        return DefWindowProcA(window, message, wParam, lParam);

    switch (message) {
    // A null handle unties the control. A change during a press sends the remaining steps, and the
    // end, to the new partner.
    case MSM_SETPARTNER: {
        HWND previous = state->partner;
        state->partner = reinterpret_cast<HWND>(wParam);
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_LBUTTONDOWN: {
        Arrow arrow = ArrowAt(window, PointOf(lParam));
        // A press already under way is kept; a second one does not restart it.
        if (arrow == Arrow::None || state->pressed != Arrow::None)
            return 0;
        state->pressed = arrow;
        state->overPressed = true;
        state->stepped = false;
        // With the capture, the release arrives here even when the mouse has left the window.
        SetCapture(window);
        InvalidateRect(window, nullptr, FALSE);
        Step(window, *state);
        if (state->pressed != Arrow::None)  // the partner may have ended the press
            SetTimer(window, kRepeatTimer, kFirstDelayMs, nullptr);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (state->pressed != Arrow::None) {
            // Dragging off the arrow pauses the steps and dragging back resumes them; the press
            // and its timer go on meanwhile.
            bool over = ArrowAt(window, PointOf(lParam)) == state->pressed;
            if (over != state->overPressed) {
                state->overPressed = over;
                InvalidateRect(window, nullptr, FALSE);
            }
        }
        return 0;
    case WM_TIMER:
        if (wParam != kRepeatTimer)
            break;
        // A WM_TIMER already queued can still arrive after KillTimer.
        if (state->pressed == Arrow::None) {
            KillTimer(window, kRepeatTimer);
            return 0;
        }
        if (state->overPressed)
            Step(window, *state);
        // Setting the same timer id replaces the 400 ms pause with 80 ms, so steps go out at about
        // 0, 400, 480 and 560 ms. It is set after the step, so the partner's own handling time is
        // not counted in the interval.
        if (state->pressed != Arrow::None)
            SetTimer(window, kRepeatTimer, kRepeatMs, nullptr);
        return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
        EndPress(window, *state);
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != window)
            EndPress(window, *state);
        return 0;
    // A disabled window gets no mouse input, so a press left open would not see its release.
    case WM_ENABLE:
        if (!wParam)
            EndPress(window, *state);
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the buttons cover the whole client area
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        Draw(window, dc);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        Draw(window, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_NCDESTROY:
        KillTimer(window, kRepeatTimer);
        // Cleared before the delete, so that a later message finds null and goes to
        // DefWindowProcA.
        SetWindowLongPtrA(window, 0, 0);
        delete state;
        return DefWindowProcA(window, message, wParam, lParam);
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

bool RegisterMicroScrollClass(HINSTANCE module)
{
    WNDCLASSA wc{};
    wc.style = CS_GLOBALCLASS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MicroScrollProc;
    // Room for the state pointer that StateOf reads at offset 0.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = module;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = MICROSCROLL_CLASS;
    return RegisterClassA(&wc) != 0;
}

// Windows refuses this while a window of the class still exists.
void UnregisterMicroScrollClass(HINSTANCE module)
{
    UnregisterClassA(MICROSCROLL_CLASS, module);
}
