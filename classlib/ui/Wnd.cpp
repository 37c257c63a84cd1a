/*
 * Ties window handles to CWnd objects and turns window messages into method calls. A creation hook
 * attaches the waiting object to its window before the first message arrives and puts VxcWndProc
 * in front of the window's own procedure. From there a message goes through WindowProc to
 * OnWndMsg, which tries commands, VBX events and the message map, and what nobody handles goes to
 * the earlier procedure. The message in progress is kept in one shared variable, from which
 * Default repeats it, so all this belongs to a single thread. WM_NCDESTROY undoes the link and
 * gives the object its chance to delete itself.
 */
#include "Wnd.h"

// Map rows keep members as one pointer type and are called back by their signature.
#pragma GCC diagnostic ignored "-Wcast-function-type"

#include <cstring>
#include <list>
#include <string>

#include "Controls.h"
#include "DC.h"
#include "DataExchange.h"
#include "Exceptions.h"
#include "FrameWnd.h"
#include "Gdi.h"
#include "HandleMap.h"
#include "Menu.h"
#include "Vbx.h"
#include "WinApp.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_COMPAREITEM()
    ON_WM_DELETEITEM()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

// Called by the handle map for a window that has no object. It only stores the handle; the
// window's procedure stays as it is.
CWnd* MakeTempWnd(HWND h)
{
    CWnd* p = new CWnd;
    p->m_hWnd = h;
    return p;
}

void ReleaseTempWnd(CWnd* p)
{
    // The handle must go before the object does, because ~CWnd destroys the window of an object
    // that still holds one.
    p->m_hWnd = nullptr;
}

// Window objects by handle. Permanent objects belong to whoever made them; the map
// owns only the temporary ones (see HandleMap).
HandleMap<CWnd, HWND>& WindowMap()
{
    // Built on first use, so it is ready for whichever code asks first.
    static HandleMap<CWnd, HWND> map(MakeTempWnd, ReleaseTempWnd);
    return map;
}

// The message being handled now (the UI runs on one thread).
MSG g_currentMsg = {};

// The object that the next window created on this thread belongs to.
CWnd* g_pWndInit = nullptr;
// Set once, by whichever of HookNextCreation and VxcInstallWindowHook runs first, and then left in
// place.
HHOOK g_cbtHook = nullptr;
// The object that last lost its window (it may have deleted itself since).
CWnd* g_pLastNcDestroyed = nullptr;

// The window property under which a dialog subclassed by GrayDialogProc keeps its earlier
// procedure.
const char kGrayProcProperty[] = "VxcGrayDlgProc";
// The procedure a window had before the library's, also kept on the window itself,
// so its messages still reach it after the object has gone.
const char kSuperProcProperty[] = "VxcSuperProc";

WNDPROC SavedSuperProc(HWND hWnd)
{
    // Null when the window has no such property; callers then use DefWindowProcA.
    return reinterpret_cast<WNDPROC>(::GetPropA(hWnd, kSuperProcProperty));
}

// Puts the window's earlier procedure back in front and forgets it.
void RestoreSuperProc(HWND hWnd)
{
    WNDPROC old = SavedSuperProc(hWnd);
    // Only when the library's procedure is still the front one. If someone subclassed the window
    // later, writing the old procedure here would cut theirs out of the chain.
    if (old && reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC)) == VxcWndProc)
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
    ::RemovePropA(hWnd, kSuperProcProperty);
}

// Windows can create input method windows on its own while another window is being made. They must
// not take the object that waits for that other window.
bool IsImeClass(LPCSTR cls)
{
    // A class may be given as an atom instead of a text; such a value cannot be compared as a
    // string.
    if (!cls || IS_INTRESOURCE(cls))
        return false;
    return lstrcmpiA(cls, "IME") == 0 || lstrcmpiA(cls, "MSCTFIME UI") == 0;
}

bool IsDialogClass(LPCSTR cls)
{
    if (!cls)
        return false;
    // The dialog class can arrive as an atom or by name, and both mean the same number: 0x8002 is
    // 32770.
    if (IS_INTRESOURCE(cls))
        return reinterpret_cast<ULONG_PTR>(cls) == 0x8002;
    return lstrcmpA(cls, "#32770") == 0;
}

// Dialogs the library did not make (message boxes, common dialogs) still get the
// application's dialog background.
LRESULT CALLBACK GrayDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Read first, because the WM_NCDESTROY branch removes the property while the last line still
    // needs the procedure.
    WNDPROC old = reinterpret_cast<WNDPROC>(::GetPropA(hWnd, kGrayProcProperty));
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        CWinApp* app = AfxGetApp();
        if (app) {
            // The message numbers run in the order of the CTLCOLOR_ constants, so the difference
            // is the type: WM_CTLCOLORDLG, 0x0136, less 0x0132 gives 4, which is CTLCOLOR_DLG.
            HBRUSH b = app->GrayCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam),
                                         message - WM_CTLCOLORMSGBOX);
            // Without a brush the message goes on to the dialog's own procedure, as any other
            // does.
            if (b)
                return reinterpret_cast<LRESULT>(b);
        }
    } else if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
        ::RemovePropA(hWnd, kGrayProcProperty);
    }
    return old ? ::CallWindowProcA(old, hWnd, message, wParam, lParam) : ::DefWindowProcA(hWnd, message, wParam, lParam);
}

void ReportWindowException(const char* text)
{
    VxcMessageBox(VxcMainWindow(), text, AfxGetAppName(), MB_OK | MB_ICONSTOP);
}

}  // namespace

// Windows calls this for each window about to be created on the thread, before the window gets its
// first message. An object attached here therefore sees WM_NCCREATE and WM_CREATE too.
LRESULT CALLBACK VxcCbtHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND) {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        LPCREATESTRUCTA cs = reinterpret_cast<LPCBT_CREATEWNDA>(lParam)->lpcs;
        if (g_pWndInit && !IsImeClass(cs->lpszClass)) {
            CWnd* p = g_pWndInit;
            // Cleared before attaching, so that a window created in the course of this one does
            // not claim the same object.
            g_pWndInit = nullptr;
            p->AttachAndSubclass(hWnd);
        } else if (IsDialogClass(cs->lpszClass) && AfxGetApp() && AfxGetApp()->m_hDlgBkBrush &&
                   !CWnd::FromHandlePermanent(hWnd)) {
            // Reached for dialogs without a library object, and only once a background has been
            // set.
            LONG_PTR old = ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GrayDialogProc));
            ::SetPropA(hWnd, kGrayProcProperty, reinterpret_cast<HANDLE>(old));
        }
    }
    // The other hooks are always asked as well; their answer decides whether the creation may go
    // on.
    return ::CallNextHookEx(g_cbtHook, nCode, wParam, lParam);
}

void CWnd::HookNextCreation()
{
    // One hook for the whole run of the thread; it acts only while g_pWndInit is set
    // (and on dialogs of others, for their background).
    if (!g_cbtHook)
        g_cbtHook = ::SetWindowsHookExA(WH_CBT, VxcCbtHook, nullptr, ::GetCurrentThreadId());
    // Only one object can wait at a time, so this has to come directly before the call that
    // creates its window.
    g_pWndInit = this;
}

void VxcInstallWindowHook()
{
    if (!g_cbtHook)
        g_cbtHook = ::SetWindowsHookExA(WH_CBT, VxcCbtHook, nullptr, ::GetCurrentThreadId());
}

CWnd* VxcLastNcDestroyed()
{
    // Meant for comparing addresses after a failed creation. The object may no longer exist, so
    // the pointer must not be followed.
    return g_pLastNcDestroyed;
}

void VxcCancelWindowHook()
{
    // The hook itself stays installed; only the waiting object is dropped.
    g_pWndInit = nullptr;
}

LRESULT CALLBACK VxcWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only permanent objects receive messages; a temporary one merely wraps a handle.
    CWnd* p = CWnd::FromHandlePermanent(hWnd);
    if (!p) {
        // The object let go of a window that still has the library's procedure.
        WNDPROC old = SavedSuperProc(hWnd);
        // Windows expects properties to be removed before the window is gone. The procedure was
        // read above and is still called for this message.
        if (message == WM_NCDESTROY)
            ::RemovePropA(hWnd, kSuperProcProperty);
        return old ? ::CallWindowProcA(old, hWnd, message, wParam, lParam)
                   : ::DefWindowProcA(hWnd, message, wParam, lParam);
    }

    // Handlers often send further messages, which come through here and overwrite the shared
    // variable. Putting it back lets a later Default in the outer handler repeat the right
    // message.
    MSG saved = g_currentMsg;
    g_currentMsg.hwnd = hWnd;
    g_currentMsg.message = message;
    g_currentMsg.wParam = wParam;
    g_currentMsg.lParam = lParam;
    LRESULT result = 0;
    // Library and standard exceptions stop here, because they must not travel through the Windows
    // code that called this procedure.
    try {
        result = p->WindowProc(message, wParam, lParam);
    } catch (const CUserException&) {
        // already reported to the user
    } catch (const CException& e) {
        ReportWindowException(e.GetErrorText());
        // An answer of -1 makes the creation fail. An unfinished WM_PAINT needs its area marked as
        // painted, or Windows would send it again at once and the error box would keep coming
        // back.
        if (message == WM_CREATE)
            result = -1;
        else if (message == WM_PAINT)
            ::ValidateRect(hWnd, nullptr);
    } catch (const std::exception& e) {
        ReportWindowException(e.what());
        if (message == WM_CREATE)
            result = -1;
        else if (message == WM_PAINT)
            ::ValidateRect(hWnd, nullptr);
    }
    g_currentMsg = saved;

    if (message == WM_NCDESTROY) {
        // The window is gone: forget it, stop the loop when it was the main
        // window, and let the object delete itself if it is one that does.
        p = CWnd::FromHandlePermanent(hWnd);
        if (p && p->m_hWnd == hWnd) {
            RestoreSuperProc(hWnd);
            WindowMap().RemoveHandle(hWnd);
            // Cleared before PostNcDestroy: if that deletes the object, ~CWnd finds no handle and
            // leaves the dying window alone.
            p->m_hWnd = nullptr;
            CWinApp* app = AfxGetApp();
            if (app && app->m_pMainWnd == p) {
                app->m_pMainWnd = nullptr;
                ::PostQuitMessage(0);
            }
            if (VxcMainWindow() == hWnd)
                VxcSetMainWindow(nullptr);
            // Noted before PostNcDestroy, after which p may point to nothing. The lines below use
            // only locals.
            g_pLastNcDestroyed = p;
            p->PostNcDestroy();
        } else {
            WindowMap().RemoveHandle(hWnd);
        }
    }
    return result;
}

// Undoes the link before destroying the window, so the messages of the destruction go to the
// earlier procedure and not to a half-destroyed object. An object that merely borrowed a handle
// must clear m_hWnd first, or it takes the window down with it.
CWnd::~CWnd()
{
    if (!m_hWnd)
        return;
    HWND h = m_hWnd;
    if (WindowMap().FromHandlePermanent(h) == this) {
        RestoreSuperProc(h);
        WindowMap().RemoveHandle(h);
    }
    m_hWnd = nullptr;
    if (::IsWindow(h))
        ::DestroyWindow(h);
}

// Gives the permanent object if there is one, else a temporary one that lasts until the next idle
// clean-up. Do not store the result.
CWnd* CWnd::FromHandle(HWND hWnd)
{
    return WindowMap().FromHandle(hWnd);
}

// For code that needs the program's own object: it gives null for windows the library merely knows
// by handle.
CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    return WindowMap().FromHandlePermanent(hWnd);
}

void CWnd::DeleteTempMap()
{
    // Called from CWinApp::OnIdle with count 1, when the queue is empty. Permanent objects are not
    // affected.
    WindowMap().DeleteTemporaries();
}

HWND CWnd::GetSafeHwnd() const
{
    return this ? m_hWnd : nullptr;
}

BOOL CWnd::Attach(HWND hWnd)
{
    // One object has at most one window and one window at most one permanent object; a request
    // that breaks this is refused and changes nothing.
    if (!hWnd || m_hWnd || WindowMap().FromHandlePermanent(hWnd))
        return FALSE;
    // The window's procedure is not replaced. To receive the messages of a foreign window, use
    // SubclassWindow.
    WindowMap().SetPermanent(hWnd, this);
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    // Leaves the window and its procedure as they are. Messages that still reach VxcWndProc find
    // no object and go on to the saved procedure.
    HWND h = m_hWnd;
    if (h)
        WindowMap().RemoveHandle(h);
    m_hWnd = nullptr;
    return h;
}

void CWnd::AttachAndSubclass(HWND hWnd)
{
    // The map entry comes before the new procedure, since VxcWndProc finds the object through the
    // map.
    WindowMap().SetPermanent(hWnd, this);
    m_hWnd = hWnd;
    WNDPROC old = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(VxcWndProc)));
    // A window that was detached still has the library's procedure. Saving that as its own
    // predecessor would make it call itself without end.
    if (old == VxcWndProc)
        return;
    ::SetPropA(hWnd, kSuperProcProperty, reinterpret_cast<HANDLE>(old));
    // The procedure is kept twice: in this slot for DefWindowProc, and as a window property for
    // the time after the object has let go.
    WNDPROC* slot = GetSuperWndProcAddr();
    if (slot)
        *slot = old;
}

WNDPROC* CWnd::GetSuperWndProcAddr()
{
    // An address rather than the value, since AttachAndSubclass writes through it and
    // DefWindowProc reads through it.
    return &m_pfnSuper;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // The same one-to-one rule as in Attach. The window must already exist; one made by CreateEx
    // is attached by the hook.
    if (!hWnd || m_hWnd || WindowMap().FromHandlePermanent(hWnd))
        return FALSE;
    AttachAndSubclass(hWnd);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (!pParent || !pParent->m_hWnd)
        return FALSE;
    // FALSE when the parent has no such control, so a caller can test for a missing item.
    HWND h = ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
    return h ? SubclassWindow(h) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    HWND h = m_hWnd;
    if (!h)
        return nullptr;
    // Unlike Detach this also gives the window its earlier procedure back. The window lives on and
    // its handle goes to the caller.
    RestoreSuperProc(h);
    WindowMap().RemoveHandle(h);
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTA& cs)
{
    // An override can fill in a class or alter the other fields, since CreateEx creates the window
    // from this structure alone.
    if (!cs.lpszClass) {
        // The library's default class: double clicks, arrow cursor, window colour.
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    }
    return TRUE;
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // The rectangle gives corners while CreateEx wants a size: 10, 20, 110, 70 becomes position
    // 10, 20 with a size of 100 by 50. For a child window the menu parameter carries the control
    // id.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    // Everything is gathered here first so that PreCreateWindow can change any of it.
    CREATESTRUCTA cs = {};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        // No window will ever send WM_NCDESTROY for this object, so the clean-up is called
        // directly. An object that deletes itself is gone after this, and the caller must not
        // touch it.
        PostNcDestroy();
        return FALSE;
    }
    // Comes after PreCreateWindow, so that a window made in there does not take this object.
    HookNextCreation();
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                  cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // If creation fails before the hook runs, for instance for an unknown class, the object would
    // otherwise still be waiting and the next unrelated window would take it.
    g_pWndInit = nullptr;
    // On failure after WM_NCCREATE the object may have deleted itself (PostNcDestroy).
    return hWnd != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    // The object is informed by the messages of the destruction; its m_hWnd becomes null in
    // VxcWndProc.
    if (!m_hWnd)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // The result is filled in only when a handler was found; otherwise the window's earlier
    // procedure decides.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Windows of the library's own classes have DefWindowProcA as their earlier procedure, and
    // controls such as buttons have their real one, which does their work.
    WNDPROC* slot = GetSuperWndProcAddr();
    if (slot && *slot)
        return ::CallWindowProcA(*slot, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Repeats the message with its original parameters. Values a handler has changed in its own
    // arguments do not get through; for those call DefWindowProc.
    return DefWindowProc(g_currentMsg.message, g_currentMsg.wParam, g_currentMsg.lParam);
}

const MSG* CWnd::GetCurrentMessage()
{
    // Points to the shared variable, so its content changes while a handler sends messages and is
    // restored afterwards. Copy it to keep it.
    return &g_currentMsg;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    // FALSE means not consumed, so the message is offered to the next parent and finally
    // dispatched.
    return FALSE;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        // Commands have a route of their own, through OnCmdMsg, so that classes can pass them on
        // to other targets. They do not use the message rows below.
        if (OnCommand(wParam, lParam)) {
            *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    static const UINT s_vbxEvent = ::RegisterWindowMessageA(VBX_EVENT_MESSAGE);
    // Registering can fail and give 0, which is also the number of WM_NULL; the second test keeps
    // such messages out.
    if (message == s_vbxEvent && s_vbxEvent != 0)
        return OnVbxEvent(wParam, lParam, pResult);
    // While a wait cursor is wanted the message is answered here, or the default handling would
    // put the class cursor back at the next mouse move.
    if (message == WM_SETCURSOR && VxcWaitCursorDepth() > 0) {
        ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
        *pResult = TRUE;
        return TRUE;
    }
    return DispatchMapped(message, wParam, lParam, pResult);
}

// Finds the handler of a control's event by event number and control id. TRUE tells the control
// that a handler ran; the handler itself returns nothing.
BOOL CWnd::OnVbxEvent(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* ev = reinterpret_cast<VBXEVENT*>(lParam);
    // The size field shows whether the sender was built with the same structure.
    if (!ev || ev->cbSize != sizeof(VBXEVENT))
        return FALSE;
    const uint16_t eventId = AfxFindVBEvent(ev->pszEventName);
    // 0 stands for an event name that is not known, so no row can match it.
    if (eventId == 0)
        return FALSE;
    const UINT id = static_cast<UINT>(wParam);
    // Searches from the most derived class towards the base, so a derived class's row hides the
    // one it inherits. A row covers all ids from nID to nLastID.
    for (const MessageMap* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const MessageMapEntry* e = map->lpEntries; e->nSig != MsgSig::End; ++e) {
            if (e->nSig != MsgSig::VbxEvent || !e->pEvent || *e->pEvent != eventId || id < e->nID || id > e->nLastID)
                continue;
            // May be a temporary object that is valid only while the event is handled.
            CWnd* control = FromHandle(ev->hWnd);
            (this->*reinterpret_cast<void (CWnd::*)(UINT, int, CWnd*, LPVOID)>(e->pfn))(id, eventId, control, ev);
            *pResult = TRUE;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CWnd::DispatchMapped(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Win32 splits the Win16 colour message in seven; they share one row.
    UINT lookup = message;
    UINT ctlColorType = 0;
    // For WM_CTLCOLORSTATIC, 0x0138, the type is 6, which is CTLCOLOR_STATIC. The type is passed
    // to the handler as its third argument.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        lookup = VXC_WM_CTLCOLOR;
        ctlColorType = message - WM_CTLCOLORMSGBOX;
    }
    const MessageMapEntry* e = FindMessageEntry(GetMessageMap(), lookup, 0, 0);
    if (!e)
        return FALSE;

    // Handlers without a return value leave this at 0, the usual answer for a message that was
    // processed.
    LRESULT r = 0;
    CCmdTarget* t = this;
    // The row stores the method under a common type. Each case turns it back into the signature
    // nSig names, so row and method must agree exactly; nothing checks that here.
    VxcPmsg f = e->pfn;
    switch (e->nSig) {
    case MsgSig::Message:
        r = (t->*reinterpret_cast<LRESULT (CCmdTarget::*)(WPARAM, LPARAM)>(f))(wParam, lParam);
        break;
    case MsgSig::Create:
        r = (this->*reinterpret_cast<int (CWnd::*)(LPCREATESTRUCT)>(f))(reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case MsgSig::Void:
        (this->*reinterpret_cast<void (CWnd::*)()>(f))();
        break;
    case MsgSig::EraseBkgnd:
        // The DC object is a wrapper found by handle; Windows owns the DC.
        r = (this->*reinterpret_cast<BOOL (CWnd::*)(CDC*)>(f))(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
        break;
    case MsgSig::Size:
        (this->*reinterpret_cast<void (CWnd::*)(UINT, int, int)>(f))(static_cast<UINT>(wParam), LOWORD(lParam),
                                                                       HIWORD(lParam));
        break;
    // Positions are signed, since a window can lie left of or above the origin: a low word of
    // 0xFFF6 must arrive as -10 and not as 65526. Sizes above have no sign.
    case MsgSig::Move:
        (this->*reinterpret_cast<void (CWnd::*)(int, int)>(f))(static_cast<short>(LOWORD(lParam)),
                                                             static_cast<short>(HIWORD(lParam)));
        break;
    case MsgSig::Timer:
        (this->*reinterpret_cast<void (CWnd::*)(UINT_PTR)>(f))(static_cast<UINT_PTR>(wParam));
        break;
    case MsgSig::Mouse:
        (this->*reinterpret_cast<void (CWnd::*)(UINT, CPoint)>(f))(static_cast<UINT>(wParam), CPoint(lParam));
        break;
    // The low word of lParam is the repeat count, the high word holds the key flags.
    case MsgSig::Key:
        (this->*reinterpret_cast<void (CWnd::*)(UINT, UINT, UINT)>(f))(static_cast<UINT>(wParam), LOWORD(lParam),
                                                                        HIWORD(lParam));
        break;
    case MsgSig::Scroll:
        // Win32: code and 16-bit position in wParam, the scroll bar in lParam.
        (this->*reinterpret_cast<void (CWnd::*)(UINT, UINT, CScrollBar*)>(f))(
            LOWORD(wParam), HIWORD(wParam),
            static_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam))));
        break;
    case MsgSig::CtlColor:
        r = reinterpret_cast<LRESULT>((this->*reinterpret_cast<HBRUSH (CWnd::*)(CDC*, CWnd*, UINT)>(f))(
            CDC::FromHandle(reinterpret_cast<HDC>(wParam)), CWnd::FromHandle(reinterpret_cast<HWND>(lParam)),
            ctlColorType));
        break;
    case MsgSig::DrawItem:
        (this->*reinterpret_cast<void (CWnd::*)(int, LPDRAWITEMSTRUCT)>(f))(
            static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        // TRUE tells Windows that the owner has dealt with the item; the handler has no result of
        // its own. The measure and delete cases do the same.
        r = TRUE;
        break;
    case MsgSig::MeasureItem:
        (this->*reinterpret_cast<void (CWnd::*)(int, LPMEASUREITEMSTRUCT)>(f))(
            static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        r = TRUE;
        break;
    case MsgSig::CompareItem:
        // Here the handler's own result counts, because it gives the sort order of the two items.
        r = (this->*reinterpret_cast<int (CWnd::*)(int, LPCOMPAREITEMSTRUCT)>(f))(
            static_cast<int>(wParam), reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        break;
    case MsgSig::DeleteItem:
        (this->*reinterpret_cast<void (CWnd::*)(int, LPDELETEITEMSTRUCT)>(f))(
            static_cast<int>(wParam), reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        r = TRUE;
        break;
    case MsgSig::InitMenuPopup:
        (this->*reinterpret_cast<void (CWnd::*)(CMenu*, UINT, BOOL)>(f))(
            CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)), LOWORD(lParam), HIWORD(lParam));
        break;
    case MsgSig::MenuSelect:
        // Win32: item and flags in wParam, the menu in lParam.
        (this->*reinterpret_cast<void (CWnd::*)(UINT, UINT, HMENU)>(f))(LOWORD(wParam), HIWORD(wParam),
                                                                         reinterpret_cast<HMENU>(lParam));
        break;
    case MsgSig::SysCommand:
        (this->*reinterpret_cast<void (CWnd::*)(UINT, LPARAM)>(f))(static_cast<UINT>(wParam), lParam);
        break;
    case MsgSig::BoolVoid:
        r = (this->*reinterpret_cast<BOOL (CWnd::*)()>(f))();
        break;
    case MsgSig::VoidBool:
        (this->*reinterpret_cast<void (CWnd::*)(BOOL)>(f))(static_cast<BOOL>(wParam));
        break;
    case MsgSig::VoidWnd:
        (this->*reinterpret_cast<void (CWnd::*)(CWnd*)>(f))(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
        break;
    case MsgSig::SetCursor:
        r = (this->*reinterpret_cast<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(f))(
            CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
        break;
    // The low word of wParam is the kind of activation, the high word tells whether the window is
    // minimized.
    case MsgSig::Activate:
        (this->*reinterpret_cast<void (CWnd::*)(UINT, CWnd*, BOOL)>(f))(
            LOWORD(wParam), CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), HIWORD(wParam));
        break;
    case MsgSig::ShowWindow:
        (this->*reinterpret_cast<void (CWnd::*)(BOOL, UINT)>(f))(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
        break;
    case MsgSig::GetDlgCode:
        r = (this->*reinterpret_cast<UINT (CWnd::*)()>(f))();
        break;
    case MsgSig::MDIActivate: {
        // Win32: wParam the child losing activation, lParam the one gaining it.
        HWND deactivated = reinterpret_cast<HWND>(wParam);
        HWND activated = reinterpret_cast<HWND>(lParam);
        (this->*reinterpret_cast<void (CWnd::*)(BOOL, CWnd*, CWnd*)>(f))(
            activated == m_hWnd, CWnd::FromHandle(activated), CWnd::FromHandle(deactivated));
        break;
    }
    default:
        // A row with a signature not listed here counts as unhandled, and the message takes its
        // default way.
        return FALSE;
    }
    *pResult = r;
    return TRUE;
}

// Splits WM_COMMAND into id and notification code and sends it along the command route. A
// control's own notification keeps its code; the rest becomes CN_COMMAND.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    int nCode = HIWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    // Menus (code 0) and accelerators (code 1) have no control; a command sent by
    // the program with a value in lParam is a command too.
    if (!hWndCtrl || !::IsWindow(hWndCtrl)) {
        if (nID == 0)
            return FALSE;
        // An accelerator arrives with code 1 and a menu item with 0. Mapping both to one code lets
        // a single row serve either.
        nCode = CN_COMMAND;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*)
{
    // FALSE leaves the message to the parent; a control class that draws or measures itself
    // overrides this.
    return FALSE;
}

BOOL CWnd::ReflectChildNotify(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Only a permanent object can have an override worth asking; a bare control is left to the
    // parent.
    CWnd* child = FromHandlePermanent(hWndChild);
    return child ? child->OnChildNotify(message, wParam, lParam, pResult) : FALSE;
}

// --- owner draw: handed to the control or menu object -------------------------

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDIS)
{
    if (lpDIS->CtlType == ODT_MENU) {
        // For a menu, hwndItem holds the menu's handle and not a window.
        CMenu* menu = CMenu::FromHandlePermanent(reinterpret_cast<HMENU>(lpDIS->hwndItem));
        if (menu) {
            menu->DrawItem(lpDIS);
            return;
        }
    } else {
        LRESULT r = 0;
        // The original wParam is taken from the message being handled, since the handler's
        // arguments do not carry it in full.
        if (ReflectChildNotify(lpDIS->hwndItem, WM_DRAWITEM, g_currentMsg.wParam,
                               reinterpret_cast<LPARAM>(lpDIS), &r))
            return;
    }
    Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMIS)
{
    if (lpMIS->CtlType == ODT_MENU) {
        // Windows does not say which menu is being measured, only the item's id, so the menu is
        // looked up by item.
        CMenu* menu = CMenu::FindPermanentWithItem(lpMIS->itemID);
        if (menu) {
            menu->MeasureItem(lpMIS);
            return;
        }
    } else {
        // The structure names the control by id only.
        HWND hCtl = ::GetDlgItem(m_hWnd, nIDCtl);
        LRESULT r = 0;
        if (hCtl && ReflectChildNotify(hCtl, WM_MEASUREITEM, g_currentMsg.wParam, reinterpret_cast<LPARAM>(lpMIS), &r))
            return;
    }
    Default();
}

int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT lpCIS)
{
    LRESULT r = 0;
    // The control's result is passed on as the order of the items.
    if (ReflectChildNotify(lpCIS->hwndItem, WM_COMPAREITEM, g_currentMsg.wParam, reinterpret_cast<LPARAM>(lpCIS), &r))
        return static_cast<int>(r);
    return static_cast<int>(Default());
}

void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT lpDIS)
{
    LRESULT r = 0;
    if (ReflectChildNotify(lpDIS->hwndItem, WM_DELETEITEM, g_currentMsg.wParam, reinterpret_cast<LPARAM>(lpDIS), &r))
        return;
    Default();
}

// --- colours ---------------------------------------------------------------------

HBRUSH CWnd::GrayCtlColor(HDC hDC, HWND hWndCtl, UINT nCtlColor)
{
    // Without an application object there is no background, and null sends the caller to the
    // default colours.
    CWinApp* app = AfxGetApp();
    return app ? app->GrayCtlColor(hDC, hWndCtl, nCtlColor) : nullptr;
}

BOOL CWnd::WantsDialogBackground() const
{
    // An override that answers TRUE makes OnCtlColor use the application's background for its
    // controls.
    return FALSE;
}

HBRUSH CWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (WantsDialogBackground()) {
        HBRUSH b = GrayCtlColor(pDC ? pDC->m_hDC : nullptr, pWnd ? pWnd->m_hWnd : nullptr, nCtlColor);
        // No background was set, or this control keeps its own look, so Windows chooses the
        // colours below.
        if (b)
            return b;
    }
    return reinterpret_cast<HBRUSH>(Default());
}

// --- plain default handlers -------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// These handlers repeat the current message to the window's earlier procedure, so a derived
// handler that calls its base gets the normal behaviour at that point. The arguments it passes are
// ignored; the original ones are used.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
BOOL CWnd::OnQueryEndSession() { return static_cast<BOOL>(Default()); }
void CWnd::OnEndSession(BOOL) { Default(); }
BOOL CWnd::OnQueryNewPalette() { return static_cast<BOOL>(Default()); }
void CWnd::OnPaletteChanged(CWnd*) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }

// --- data exchange and command updates --------------------------------------------

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    // One DoDataExchange serves both directions; the flag tells it whether to read the controls
    // into the members or the members into the controls.
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;  // the failing exchange has told the user and moved the focus
    }
    return TRUE;
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        UINT id = static_cast<UINT>(::GetDlgCtrlID(h));
        // Controls with id 0 or 0xFFFF, such as plain labels, cannot be told apart by id and so
        // have no command of their own.
        if (id == 0 || LOWORD(id) == 0xFFFF)
            continue;
        CCmdUI state;
        state.m_nID = id;
        // Often a temporary object, good for this update only.
        state.m_pOther = FromHandle(h);
        // Only push buttons are disabled for want of a handler; check boxes and
        // the rest keep what the program set.
        BOOL disable = FALSE;
        // DLGC_BUTTON is also answered by check boxes and radio buttons, so the type in the low
        // style bits decides: BS_DEFPUSHBUTTON, 1, can be disabled, while BS_AUTOCHECKBOX, 3, is
        // left alone.
        if (bDisableIfNoHndler && (::SendMessageA(h, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)) {
            UINT style = static_cast<UINT>(::GetWindowLongPtrA(h, GWL_STYLE)) & 0x0F;
            disable = style == BS_PUSHBUTTON || style == BS_DEFPUSHBUTTON || style == BS_OWNERDRAW;
        }
        state.DoUpdate(pTarget, disable);
    }
}

namespace {
// Only the library's own windows: Windows' controls do not know these messages.
void SendToDescendants(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    for (HWND h = ::GetWindow(parent, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        // A foreign window does not get the message itself, but its children are still searched,
        // so a library window inside it is reached.
        if (CWnd::FromHandlePermanent(h))
            ::SendMessageA(h, message, wParam, lParam);
        // The message may have destroyed the window, hence the test before going into it.
        if (bDeep && ::IsWindow(h))
            SendToDescendants(h, message, wParam, lParam, TRUE);
    }
}
}  // namespace

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    SendToDescendants(m_hWnd, message, wParam, lParam, bDeep);
}

// --- the rest of the window functions ----------------------------------------------

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD style = GetStyle();
    // Removal comes first, so a bit named in both arguments ends up set.
    DWORD newStyle = (style & ~dwRemove) | dwAdd;
    if (style == newStyle)
        return FALSE;
    ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(newStyle));
    // Some style changes, such as borders, show only after SetWindowPos; callers pass
    // SWP_FRAMECHANGED for those. Position, size and order stay as they are.
    if (nFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

void CWnd::GetWindowText(CString& rString) const
{
    int n = ::GetWindowTextLengthA(m_hWnd);
    char* buf = rString.GetBufferSetLength(n);
    // One more than the length, for the closing zero. The length Windows announces can be larger
    // than the text, so the string is cut to what was really copied.
    int got = ::GetWindowTextA(m_hWnd, buf, n + 1);
    rString.ReleaseBuffer(got);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    HWND h = ::GetDlgItem(m_hWnd, nID);
    rString.Empty();
    if (!h)
        return 0;
    CWnd tmp;
    // Borrows the control's handle without entering it in the map. It must be cleared again below,
    // because the destructor would otherwise destroy the control.
    tmp.m_hWnd = h;
    tmp.GetWindowText(rString);
    tmp.m_hWnd = nullptr;
    return rString.GetLength();
}

int CWnd::GetCheckedRadioButton(int nIDFirst, int nIDLast) const
{
    // The ids of a group must be consecutive. The first checked one wins, and 0 means that none
    // is.
    for (int id = nIDFirst; id <= nIDLast; ++id)
        if (::IsDlgButtonChecked(m_hWnd, id))
            return id;
    return 0;
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const
{
    // The result wraps a font the window is using; it may be a temporary object.
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // Null is also the value of HWND_TOP, so without SWP_NOZORDER the window moves to the top.
    HWND after = pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr;
    return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, nFlags);
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    HWND over = pAlternateOwner ? pAlternateOwner->m_hWnd : nullptr;
    // Without a given window a child is centred over its parent, a popup over its owner, and one
    // without an owner in the work area of the screen.
    if (!over)
        over = (GetStyle() & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    CRect area;
    if (over) {
        ::GetWindowRect(over, &area);
    } else {
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    }
    CRect me;
    ::GetWindowRect(m_hWnd, &me);
    // For an area from 100 to 900 and a window 200 wide this gives 100 + (800 - 200) / 2 = 400.
    int x = area.left + (area.Width() - me.Width()) / 2;
    int y = area.top + (area.Height() - me.Height()) / 2;
    // The sums above are in screen coordinates, but a child is placed in those of its parent's
    // client area.
    if (GetStyle() & WS_CHILD) {
        POINT p = {x, y};
        ::ScreenToClient(::GetParent(m_hWnd), &p);
        x = p.x;
        y = p.y;
    }
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CFrameWnd* CWnd::GetParentFrame() const
{
    // The search begins at the parent, so a frame does not find itself. Null when no window above
    // is a frame.
    for (HWND h = ::GetParent(m_hWnd); h; h = ::GetParent(h)) {
        CWnd* p = FromHandlePermanent(h);
        if (p && p->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(p);
    }
    return nullptr;
}

CWnd* CWnd::GetTopLevelParent() const
{
    HWND h = m_hWnd;
    // Stops at the first window that is not a child, which can be this window itself.
    while (h && (::GetWindowLongPtrA(h, GWL_STYLE) & WS_CHILD))
        h = ::GetParent(h);
    return FromHandle(h);
}

CMenu* CWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    return ::SetMenu(m_hWnd, pMenu ? pMenu->m_hMenu : nullptr);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

CDC* CWnd::GetDC()
{
    // Each successful call needs a ReleaseDC, which also drops the wrapper made here.
    return CDC::FromHandle(::GetDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    if (!pDC || !pDC->m_hDC)
        return 0;
    // The handle is copied first because forgetting the temporary object may delete pDC.
    HDC h = pDC->m_hDC;
    CDC::ForgetTemporary(h);
    return ::ReleaseDC(m_hWnd, h);
}

CDC* CWnd::BeginPaint(LPPAINTSTRUCT lpPaint)
{
    // Must be paired with EndPaint using the same structure; CPaintDC is the simpler way.
    return CDC::FromHandle(::BeginPaint(m_hWnd, lpPaint));
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    // This window is the owner, so it is disabled while the box is up. A null caption becomes the
    // application's title.
    return VxcMessageBox(m_hWnd, lpszText, lpszCaption ? lpszCaption : AfxGetAppName(), nType);
}

BOOL CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    CWinApp* app = AfxGetApp();
    // Uses the application's help file, with this window rather than the main window as the one
    // asking for help.
    return ::WinHelpA(m_hWnd, app ? app->m_pszHelpFilePath : nullptr, nCmd, dwData);
}

// --- window classes -----------------------------------------------------------------

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    // One class per combination, named after it; the names live for the whole run.
    static std::list<std::string> names;
    // Room for the longest name: 4 characters of prefix, four handles of up to 16 digits, 8 digits
    // of style and 4 colons make 80, plus the closing zero.
    char name[96];
    wsprintfA(name, "Vxc:%p:%x:%p:%p:%p", AfxGetInstanceHandle(), nClassStyle, hCursor, hbrBackground, hIcon);
    // Equal arguments give the same pointer as before, so calling this for every window adds no
    // further classes.
    for (const std::string& n : names)
        if (n == name)
            return n.c_str();
    WNDCLASSA wc = {};
    if (!::GetClassInfoA(AfxGetInstanceHandle(), name, &wc)) {
        wc.style = nClassStyle;
        wc.lpfnWndProc = ::DefWindowProcA;  // the library's procedure is put in front per window
        wc.hInstance = AfxGetInstanceHandle();
        wc.hIcon = hIcon;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.lpszClassName = name;
        // Null leaves the window without a class, and its creation then fails.
        if (!::RegisterClassA(&wc))
            return nullptr;
    }
    // A list never moves its elements, so the pointers handed out earlier stay valid when it
    // grows.
    names.emplace_back(name);
    return names.back().c_str();
}
