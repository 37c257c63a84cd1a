/*
 * Finds, reads, drives and photographs windows, both of this process and of others. Waiting rests
 * on PumpUntil, which keeps dispatching this thread's messages while it polls a condition, so
 * windows owned by the test stay alive during a wait. Input helpers build the message parameters
 * and pass them to Deliver, which either sends, returning after the window has handled the
 * message, or posts, returning at once. Captures go through an off-screen bitmap into an RgbImage
 * that the PNG writer can save.
 */
#include "WindowHarness.h"

#include <algorithm>

namespace {

constexpr DWORD kPollMs = 10;
constexpr UINT kTextTimeoutMs = 5000;  // a window that does not answer gives no text

// Milliseconds left until a deadline, never negative.
DWORD Remaining(ULONGLONG deadline)
{
    ULONGLONG now = GetTickCount64();
    // The comparison comes first because the unsigned difference would wrap once the deadline has
    // passed.
    return now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
}

void WaitForInput(DWORD milliseconds)
{
    // Returns early when input arrives, so messages are not held up for the whole interval.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, QS_ALLINPUT);
}

// The result depends on the way chosen: Post reports only whether the message was queued, Send
// gives the window's own answer.
LRESULT Deliver(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Delivery how)
{
    if (how == Delivery::Post)
        return PostMessageA(window, message, wParam, lParam);
    return SendMessageA(window, message, wParam, lParam);
}

LPARAM PointParam(POINT p)
{
    // Each coordinate keeps its low 16 bits, so points left of or above the client area survive:
    // (-1, 5) becomes 0x0005FFFF.
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(p.x)), static_cast<WORD>(static_cast<SHORT>(p.y)));
}

// lParam of a key message: repeat count 1, the scan code, and for key-up the
// previous-state and transition bits.
LPARAM KeyParam(UINT virtualKey, bool up)
{
    UINT scan = MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC);
    // For Enter, scan code 0x1C, key-down gives 0x001C0001 and key-up 0xC01C0001.
    LPARAM p = 1 | (static_cast<LPARAM>(scan & 0xFF) << 16);
    if (up)
        p |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
    return p;
}

// The character an unshifted key types, 0 when it types none.
char CharacterOfKey(UINT virtualKey)
{
    switch (virtualKey) {
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return '\x1b';
    case VK_SPACE: return ' ';
    default: break;
    }
    // Virtual key codes of letters are the capitals, while the key without Shift types the small
    // letter.
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return static_cast<char>(virtualKey - 'A' + 'a');
    if (virtualKey >= '0' && virtualKey <= '9')
        return static_cast<char>(virtualKey);
    UINT c = MapVirtualKeyA(virtualKey, MAPVK_VK_TO_CHAR) & 0x7FFF;  // high bit: dead key
    return c >= 32 && c < 256 ? static_cast<char>(c) : 0;
}

class ScreenDc {
public:
    ScreenDc() : m_dc(GetDC(nullptr)) {}
    ~ScreenDc()
    {
        if (m_dc)
            ReleaseDC(nullptr, m_dc);
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    HDC Get() const { return m_dc; }

private:
    HDC m_dc;
};

// A 32-bit top-down DIB section selected into a memory DC.
class CaptureSurface {
public:
    CaptureSurface(HDC reference, int width, int height) : m_width(width), m_height(height)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        // A negative height puts the top row first, the order RgbImage uses.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_dc = CreateCompatibleDC(reference);
        m_bitmap = CreateDIBSection(reference, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        if (m_dc && m_bitmap)
            m_old = SelectObject(m_dc, m_bitmap);
    }
    ~CaptureSurface()
    {
        // A bitmap cannot be deleted properly while it is selected in a DC, so the old one goes
        // back in first.
        if (m_old)
            SelectObject(m_dc, m_old);
        if (m_bitmap)
            DeleteObject(m_bitmap);
        if (m_dc)
            DeleteDC(m_dc);
    }
    CaptureSurface(const CaptureSurface&) = delete;
    CaptureSurface& operator=(const CaptureSurface&) = delete;

    // m_old is set only if both the DC and the bitmap were made and the selection worked, so it
    // stands for all three.
    bool Valid() const { return m_old != nullptr && m_bits != nullptr; }
    HDC Dc() const { return m_dc; }

    void CopyTo(RgbImage& image) const
    {
        // GDI may still hold drawing calls in a batch; they must be finished before the bits are
        // read directly.
        GdiFlush();
        image.width = m_width;
        image.height = m_height;
        image.rgb.resize(static_cast<size_t>(m_width) * m_height * 3);
        for (int i = 0; i < m_width * m_height; ++i) {
            // Pixels lie in memory as blue, green, red and an unused byte. At 32 bits a pixel the
            // rows have no padding, so one running index covers the picture.
            const uint8_t* bgra = m_bits + i * 4;
            image.rgb[i * 3] = bgra[2];
            image.rgb[i * 3 + 1] = bgra[1];
            image.rgb[i * 3 + 2] = bgra[0];
        }
    }

private:
    int m_width;
    int m_height;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    uint8_t* m_bits = nullptr;
};

struct FindState {
    const WindowQuery* query;
    std::vector<HWND> found;
};

// Empty or zero query fields match anything. Class names are compared without regard to case,
// titles exactly, and only the first 511 characters of a caption are read, so a longer query title
// never matches.
bool Matches(HWND window, const WindowQuery& query)
{
    if (query.visibleOnly && !IsWindowVisible(window))
        return false;
    if (query.processId && ProcessOf(window) != query.processId)
        return false;
    if (!query.className.empty() && lstrcmpiA(ClassNameOf(window).c_str(), query.className.c_str()) != 0)
        return false;
    if (!query.title.empty()) {
        char title[512] = "";
        GetWindowTextA(window, title, sizeof title);
        if (query.title != title)
            return false;
    }
    return true;
}

BOOL CALLBACK CollectMatching(HWND window, LPARAM param)
{
    auto* state = reinterpret_cast<FindState*>(param);
    if (Matches(window, *state->query))
        state->found.push_back(window);
    return TRUE;
}

struct ChildSearch {
    int id;
    HWND found;
};

BOOL CALLBACK FindById(HWND window, LPARAM param)
{
    auto* search = reinterpret_cast<ChildSearch*>(param);
    if (GetDlgCtrlID(window) == search->id) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

std::vector<std::string> ItemTexts(HWND control, UINT countMessage, UINT lengthMessage, UINT textMessage)
{
    std::vector<std::string> items;
    LRESULT count = SendMessageA(control, countMessage, 0, 0);
    // An error count is negative and leaves the list empty.
    for (LRESULT i = 0; i < count; ++i) {
        LRESULT length = SendMessageA(control, lengthMessage, static_cast<WPARAM>(i), 0);
        if (length < 0) {
            // An item whose length cannot be read still gets an empty entry, so positions in the
            // result equal the control's item indexes.
            items.emplace_back();
            continue;
        }
        // The extra character is room for the terminating null that the control writes; the resize
        // below drops it.
        std::string text(static_cast<size_t>(length) + 1, '\0');
        LRESULT got = SendMessageA(control, textMessage, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&text[0]));
        text.resize(got > 0 ? static_cast<size_t>(got) : 0);
        items.push_back(text);
    }
    return items;
}

}  // namespace

void PumpQueuedMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Not ours to eat: leave it for the loop that asked for it.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void PumpFor(DWORD milliseconds)
{
    ULONGLONG deadline = GetTickCount64() + milliseconds;
    // Even a time of 0 pumps the queue, and the call after the loop handles what arrived during
    // the last wait.
    do {
        PumpQueuedMessages();
        WaitForInput(std::min(kPollMs, Remaining(deadline)));
    } while (Remaining(deadline) > 0);
    PumpQueuedMessages();
}

// The condition is tested before the deadline, so a timeout of 0 still gives one check and a
// change during the last wait is not missed. The short wait interval matters for conditions such
// as a process ending, which send this thread no message. INFINITE has no special meaning here; it
// counts as about 49 days.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        PumpQueuedMessages();
        if (done())
            return true;
        if (Remaining(deadline) == 0)
            return false;
        WaitForInput(std::min(kPollMs, Remaining(deadline)));
    }
}

std::vector<HWND> FindTopLevelWindows(const WindowQuery& query)
{
    FindState state{&query, {}};
    EnumWindows(CollectMatching, reinterpret_cast<LPARAM>(&state));
    return state.found;
}

HWND FindTopLevelWindow(const WindowQuery& query)
{
    std::vector<HWND> found = FindTopLevelWindows(query);
    return found.empty() ? nullptr : found.front();
}

HWND WaitForTopLevelWindow(const WindowQuery& query, DWORD timeoutMs)
{
    HWND found = nullptr;
    // The lambda stores each result in found, which is therefore still null after a timeout.
    PumpUntil([&] { return (found = FindTopLevelWindow(query)) != nullptr; }, timeoutMs);
    return found;
}

bool WaitForWindowGone(HWND window, DWORD timeoutMs)
{
    return PumpUntil([&] { return !IsWindow(window); }, timeoutMs);
}

HWND FindChild(HWND parent, int controlId)
{
    // GetDlgItem sees direct children only; the enumeration below also reaches controls nested in
    // panels or child dialogs and stops at the first with this id.
    if (HWND direct = GetDlgItem(parent, controlId))
        return direct;
    ChildSearch search{controlId, nullptr};
    EnumChildWindows(parent, FindById, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string ClassNameOf(HWND window)
{
    char name[256] = "";
    int n = GetClassNameA(window, name, sizeof name);
    return std::string(name, n > 0 ? static_cast<size_t>(n) : 0);
}

DWORD ProcessOf(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

std::string ControlText(HWND control)
{
    // Another process's window title is read without a message, so a busy
    // message loop over there cannot make it come back empty.
    DWORD owner = 0;
    GetWindowThreadProcessId(control, &owner);
    if (owner && owner != GetCurrentProcessId()) {
        int n = GetWindowTextLengthA(control);
        std::string title(static_cast<size_t>(n) + 1, '\0');
        int got = GetWindowTextA(control, &title[0], n + 1);
        title.resize(static_cast<size_t>(got > 0 ? got : 0));
        // A length of 0 counts as an empty title. Only when a non-empty one could not be read does
        // the code go on to ask by message.
        if (got > 0 || n == 0)
            return title;
    }
    DWORD_PTR length = 0;
    // The timeout keeps a window that has stopped answering from blocking the test; the result is
    // then an empty string.
    if (!SendMessageTimeoutA(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTextTimeoutMs, &length))
        return {};
    std::string text(length + 1, '\0');
    DWORD_PTR got = 0;
    if (!SendMessageTimeoutA(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0]), SMTO_ABORTIFHUNG,
                             kTextTimeoutMs, &got))
        return {};
    // The smaller of the two counts wins, so neither the terminator nor unused buffer space ends
    // up in the text.
    text.resize(std::min<size_t>(got, length));
    return text;
}

std::vector<std::string> ListBoxItems(HWND listBox)
{
    return ItemTexts(listBox, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

std::vector<std::string> ComboBoxItems(HWND comboBox)
{
    return ItemTexts(comboBox, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

bool IsChecked(HWND button)
{
    // The third state of a three-state button counts as not checked.
    return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void ClickButton(HWND button)
{
    // Returns only after the click has been handled. If it opens a modal dialog in this thread,
    // something such as a DialogScript must already be in place to answer it.
    SendMessageA(button, BM_CLICK, 0, 0);
}

void MouseDown(HWND window, POINT client, Delivery how)
{
    // MK_LBUTTON says the button is down during this message; MouseUp passes 0 because it is
    // released by then. The real cursor does not move.
    Deliver(window, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(client), how);
}

void MouseMove(HWND window, POINT client, WPARAM buttons, Delivery how)
{
    // A drag needs MK_LBUTTON in buttons, since many windows read the button state from there.
    Deliver(window, WM_MOUSEMOVE, buttons, PointParam(client), how);
}

void MouseUp(HWND window, POINT client, Delivery how)
{
    Deliver(window, WM_LBUTTONUP, 0, PointParam(client), how);
}

void ClickAt(HWND window, POINT client, Delivery how)
{
    MouseDown(window, client, how);
    MouseUp(window, client, how);
}

void RightClickAt(HWND window, POINT client, Delivery how)
{
    Deliver(window, WM_RBUTTONDOWN, MK_RBUTTON, PointParam(client), how);
    Deliver(window, WM_RBUTTONUP, 0, PointParam(client), how);
}

void PressKey(HWND window, UINT virtualKey, Delivery how)
{
    Deliver(window, WM_KEYDOWN, virtualKey, KeyParam(virtualKey, false), how);
    // Keys without a character, such as the arrows, get only the down and up messages.
    if (char c = CharacterOfKey(virtualKey))
        Deliver(window, WM_CHAR, static_cast<unsigned char>(c), KeyParam(virtualKey, false), how);
    Deliver(window, WM_KEYUP, virtualKey, KeyParam(virtualKey, true), how);
}

void TypeText(HWND window, const std::string& text, Delivery how)
{
    for (char c : text) {
        SHORT scan = VkKeyScanA(c);
        // The high byte, which holds the Shift state, is dropped: 'a' and 'A' give the same key
        // messages and differ only in WM_CHAR. A character no key types gives -1 and is delivered
        // as WM_CHAR alone.
        UINT virtualKey = scan == -1 ? 0 : static_cast<UINT>(scan & 0xFF);
        if (virtualKey)
            Deliver(window, WM_KEYDOWN, virtualKey, KeyParam(virtualKey, false), how);
        // Going through unsigned char keeps codes above 127 from being sign-extended: 0xE9 stays
        // 0xE9.
        Deliver(window, WM_CHAR, static_cast<unsigned char>(c), KeyParam(virtualKey, false), how);
        if (virtualKey)
            Deliver(window, WM_KEYUP, virtualKey, KeyParam(virtualKey, true), how);
    }
}

void SetControlText(HWND control, const std::string& text)
{
    SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

LRESULT SendCommand(HWND target, int id, int notifyCode, HWND control)
{
    // The id goes in the low word and the code in the high word, so id 101 with code 1 makes
    // 0x00010065.
    return SendMessageA(target, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(notifyCode)),
                        reinterpret_cast<LPARAM>(control));
}

LRESULT SendNotification(HWND control, int notifyCode)
{
    // Tells the parent what the control itself would report, without changing the control's state;
    // set that first if the handler reads it.
    return SendCommand(GetParent(control), GetDlgCtrlID(control), notifyCode, control);
}

// Takes the whole window, frame and title bar included, by a route that depends on who owns it and
// whether it is visible. The image is written only after a copy has succeeded, so a failure leaves
// it as it was.
bool CaptureWindow(HWND window, RgbImage& image)
{
    RECT bounds;
    if (!IsWindow(window) || !GetWindowRect(window, &bounds))
        return false;
    int width = bounds.right - bounds.left;
    int height = bounds.bottom - bounds.top;
    if (width <= 0 || height <= 0)
        return false;
    ScreenDc screen;
    CaptureSurface surface(screen.Get(), width, height);
    if (!screen.Get() || !surface.Valid())
        return false;
    bool ok = false;
    if (ProcessOf(window) == GetCurrentProcessId()) {
        if (IsWindowVisible(window)) {
            // Paint what is pending, then read the window's own surface, children
            // included, even where other windows cover it.
            RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            // GetWindowDC covers the frame as well as the client area, matching the size taken
            // from GetWindowRect.
            HDC own = GetWindowDC(window);
            ok = own && BitBlt(surface.Dc(), 0, 0, width, height, own, 0, 0, SRCCOPY);
            if (own)
                ReleaseDC(window, own);
        } else {
            // A hidden window has nothing on screen to copy, so it is asked to draw itself into
            // the surface.
            ok = PrintWindow(window, surface.Dc(), 0) != FALSE;
        }
    } else {
        // Device contexts do not cross processes: another process's window is read
        // back from the screen, where it must be uncovered.
        ok = BitBlt(surface.Dc(), 0, 0, width, height, screen.Get(), bounds.left, bounds.top,
                    SRCCOPY | CAPTUREBLT) != FALSE;
    }
    if (!ok)
        return false;
    surface.CopyTo(image);
    return true;
}

bool SaveWindowPng(HWND window, const std::string& path)
{
    RgbImage image;
    return CaptureWindow(window, image) && WritePngFile(path, image);
}

// Add the result to a client point to find its pixel in a capture: with the window at (100, 50)
// and its client area starting at (108, 81) on screen, the offset is (8, 31).
POINT ClientOriginInCapture(HWND window)
{
    RECT bounds{};
    GetWindowRect(window, &bounds);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    return {origin.x - bounds.left, origin.y - bounds.top};
}
