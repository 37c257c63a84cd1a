#pragma once
// Message maps: a plain static table per class, one row per message, command id or
// control notification naming the member that handles it. A window looks a message
// up in its own table, then in its base class's, and so on; what no table names
// goes to the default window procedure.
//
//   BEGIN_MESSAGE_MAP(CMyForm, CFormView)
//       ON_WM_PAINT()
//       ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
//       ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateFileOpen)
//       ON_BN_CLICKED(IDC_BACK, OnBack)
//   END_MESSAGE_MAP()

#include <windows.h>

#include <cstdint>

class CCmdTarget;
class CCmdUI;
class CWnd;
class CDC;
class CMenu;
class CScrollBar;
class CPoint;

// Handlers are written like the library's own: "afx_msg" marks them for a reader.
#define afx_msg

// Notification codes of the command route beside the controls' own codes.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (static_cast<UINT>(-1))

// The Win16 colour message: the seven WM_CTLCOLOR* messages of Win32 reach the
// handler of this one, with the control type as in Win16 (CTLCOLOR_DLG 4 ...).
#define VXC_WM_CTLCOLOR 0x0019
// Sent to every window after a frame's views exist, and at idle time.
#define WM_INITIALUPDATE 0x0364
#define WM_IDLEUPDATECMDUI 0x0363

using VxcPmsg = void (CCmdTarget::*)();

// How a row's member is called: what it takes and what it answers.
enum class MsgSig : int {
    End = 0,
    Cmd,             // void ()
    CmdEx,           // BOOL (UINT id): FALSE lets the command go on to the next target
    CmdRange,        // void (UINT id)
    CmdUI,           // void (CCmdUI*)
    Message,         // LRESULT (WPARAM, LPARAM)
    Create,          // int (LPCREATESTRUCT)
    Void,            // void ()
    EraseBkgnd,      // BOOL (CDC*)
    Size,            // void (UINT type, int cx, int cy)
    Move,            // void (int x, int y)
    Timer,           // void (UINT_PTR id)
    Mouse,           // void (UINT flags, CPoint point)
    Key,             // void (UINT ch, UINT repeat, UINT flags)
    Scroll,          // void (UINT code, UINT pos, CScrollBar*)
    CtlColor,        // HBRUSH (CDC*, CWnd*, UINT type)
    DrawItem,        // void (int id, LPDRAWITEMSTRUCT)
    MeasureItem,     // void (int id, LPMEASUREITEMSTRUCT)
    CompareItem,     // int (int id, LPCOMPAREITEMSTRUCT)
    DeleteItem,      // void (int id, LPDELETEITEMSTRUCT)
    InitMenuPopup,   // void (CMenu*, UINT index, BOOL system)
    MenuSelect,      // void (UINT item, UINT flags, HMENU)
    SysCommand,      // void (UINT id, LPARAM)
    BoolVoid,        // BOOL ()
    VoidBool,        // void (BOOL)
    VoidWnd,         // void (CWnd*)
    SetCursor,       // BOOL (CWnd*, UINT hitTest, UINT message)
    Activate,        // void (UINT state, CWnd* other, BOOL minimized)
    ShowWindow,      // void (BOOL show, UINT status)
    GetDlgCode,      // UINT ()
    MDIActivate,     // void (BOOL activate, CWnd* activated, CWnd* deactivated)
    VbxEvent         // void (UINT id, int event, CWnd* control, LPVOID params)
};

struct MessageMapEntry {
    UINT nMessage;          // WM_ message, WM_COMMAND for commands and notifications
    UINT nCode;             // notification code (CN_COMMAND, CN_UPDATE_COMMAND_UI, BN_CLICKED ...)
    UINT nID;               // first command or control id
    UINT nLastID;           // last id of a range (== nID otherwise)
    MsgSig nSig;
    const UINT* pRegistered; // registered message: the variable that holds its id
    VxcPmsg pfn;
    const uint16_t* pEvent;  // VBX event rows: the variable that holds the event id
};

struct MessageMap {
    const MessageMap* (*pfnGetBaseMap)();
    const MessageMapEntry* lpEntries;
};

#define VXC_PMSG(type, fn) reinterpret_cast<VxcPmsg>(static_cast<type>(fn))

#define DECLARE_MESSAGE_MAP()                                  \
protected:                                                     \
    static const MessageMap* GetThisMessageMap();              \
    const MessageMap* GetMessageMap() const override;

// The table is built on first use inside a function, so registered message ids and
// member pointers need no particular order of static construction.
// The rows keep every member as one pointer type; the row's signature says how it
// is called back, so the casts are sound and their warning is kept quiet here.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); }  \
    _Pragma("GCC diagnostic push")                                                    \
    _Pragma("GCC diagnostic ignored \"-Wcast-function-type\"")                        \
    const MessageMap* theClass::GetThisMessageMap()                                   \
    {                                                                                 \
        typedef theClass ThisClass;                                                   \
        typedef baseClass TheBaseClass;                                               \
        (void)sizeof(ThisClass);                                                      \
        static const MessageMapEntry s_entries[] = {

#define END_MESSAGE_MAP()                                                             \
            {0, 0, 0, 0, MsgSig::End, nullptr, nullptr}};                             \
        static const MessageMap s_map = {&TheBaseClass::GetThisMessageMap, s_entries}; \
        return &s_map;                                                                \
    }                                                                                 \
    _Pragma("GCC diagnostic pop")

// Commands (menus, accelerators, buttons) and their update handlers.
#define ON_COMMAND(id, fn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), MsgSig::Cmd, nullptr, VXC_PMSG(void (CCmdTarget::*)(), &ThisClass::fn)},
#define ON_COMMAND_EX(id, fn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), MsgSig::CmdEx, nullptr, VXC_PMSG(BOOL (CCmdTarget::*)(UINT), &ThisClass::fn)},
#define ON_COMMAND_RANGE(first, last, fn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(first), (UINT)(last), MsgSig::CmdRange, nullptr, VXC_PMSG(void (CCmdTarget::*)(UINT), &ThisClass::fn)},
#define ON_UPDATE_COMMAND_UI(id, fn) \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), MsgSig::CmdUI, nullptr, VXC_PMSG(void (CCmdTarget::*)(CCmdUI*), &ThisClass::fn)},
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, fn) \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(first), (UINT)(last), MsgSig::CmdUI, nullptr, VXC_PMSG(void (CCmdTarget::*)(CCmdUI*), &ThisClass::fn)},

// Control notifications (WM_COMMAND with the control's id and code).
#define ON_CONTROL(code, id, fn) \
    {WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(id), MsgSig::Cmd, nullptr, VXC_PMSG(void (CCmdTarget::*)(), &ThisClass::fn)},
#define ON_CONTROL_RANGE(code, first, last, fn) \
    {WM_COMMAND, (UINT)(code), (UINT)(first), (UINT)(last), MsgSig::CmdRange, nullptr, VXC_PMSG(void (CCmdTarget::*)(UINT), &ThisClass::fn)},
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_BN_SETFOCUS(id, fn) ON_CONTROL(BN_SETFOCUS, id, fn)
#define ON_BN_KILLFOCUS(id, fn) ON_CONTROL(BN_KILLFOCUS, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_MAXTEXT(id, fn) ON_CONTROL(EN_MAXTEXT, id, fn)
#define ON_EN_ERRSPACE(id, fn) ON_CONTROL(EN_ERRSPACE, id, fn)
#define ON_EN_HSCROLL(id, fn) ON_CONTROL(EN_HSCROLL, id, fn)
#define ON_EN_VSCROLL(id, fn) ON_CONTROL(EN_VSCROLL, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_LBN_SELCANCEL(id, fn) ON_CONTROL(LBN_SELCANCEL, id, fn)
#define ON_LBN_SETFOCUS(id, fn) ON_CONTROL(LBN_SETFOCUS, id, fn)
#define ON_LBN_KILLFOCUS(id, fn) ON_CONTROL(LBN_KILLFOCUS, id, fn)
#define ON_LBN_ERRSPACE(id, fn) ON_CONTROL(LBN_ERRSPACE, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_DBLCLK(id, fn) ON_CONTROL(CBN_DBLCLK, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_EDITUPDATE(id, fn) ON_CONTROL(CBN_EDITUPDATE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_CBN_SELENDCANCEL(id, fn) ON_CONTROL(CBN_SELENDCANCEL, id, fn)
#define ON_CBN_ERRSPACE(id, fn) ON_CONTROL(CBN_ERRSPACE, id, fn)

// Any message by number, and messages registered at run time (the row keeps the
// address of the variable, so an id registered after the table was built still counts).
#define ON_MESSAGE(message, fn) \
    {(UINT)(message), 0, 0, 0, MsgSig::Message, nullptr, VXC_PMSG(LRESULT (CCmdTarget::*)(WPARAM, LPARAM), &ThisClass::fn)},
#define ON_REGISTERED_MESSAGE(idVariable, fn) \
    {0xC000, 0, 0, 0, MsgSig::Message, &(idVariable), VXC_PMSG(LRESULT (CCmdTarget::*)(WPARAM, LPARAM), &ThisClass::fn)},

// An event of a VBX control (Vbx.h): the row keeps the address of the variable
// that holds the event's id (AfxRegisterVBEvent), as the id is given at run time.
#define VXC_WM_VBXEVENT 0x0365
#define ON_VBXEVENT(eventIdVariable, id, fn) \
    {VXC_WM_VBXEVENT, 0, (UINT)(id), (UINT)(id), MsgSig::VbxEvent, nullptr, \
     VXC_PMSG(void (CCmdTarget::*)(UINT, int, CWnd*, LPVOID), &ThisClass::fn), &(eventIdVariable)},

// Window messages with their usual handler names.
#define VXC_ON_WM(msg, sig, type, fn) {(UINT)(msg), 0, 0, 0, sig, nullptr, VXC_PMSG(type, &ThisClass::fn)},
#define ON_WM_CREATE() VXC_ON_WM(WM_CREATE, MsgSig::Create, int (CWnd::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_DESTROY() VXC_ON_WM(WM_DESTROY, MsgSig::Void, void (CWnd::*)(), OnDestroy)
#define ON_WM_NCDESTROY() VXC_ON_WM(WM_NCDESTROY, MsgSig::Void, void (CWnd::*)(), OnNcDestroy)
#define ON_WM_CLOSE() VXC_ON_WM(WM_CLOSE, MsgSig::Void, void (CWnd::*)(), OnClose)
#define ON_WM_PAINT() VXC_ON_WM(WM_PAINT, MsgSig::Void, void (CWnd::*)(), OnPaint)
#define ON_WM_ERASEBKGND() VXC_ON_WM(WM_ERASEBKGND, MsgSig::EraseBkgnd, BOOL (CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_SIZE() VXC_ON_WM(WM_SIZE, MsgSig::Size, void (CWnd::*)(UINT, int, int), OnSize)
#define ON_WM_MOVE() VXC_ON_WM(WM_MOVE, MsgSig::Move, void (CWnd::*)(int, int), OnMove)
#define ON_WM_TIMER() VXC_ON_WM(WM_TIMER, MsgSig::Timer, void (CWnd::*)(UINT_PTR), OnTimer)
#define ON_WM_LBUTTONDOWN() VXC_ON_WM(WM_LBUTTONDOWN, MsgSig::Mouse, void (CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() VXC_ON_WM(WM_LBUTTONUP, MsgSig::Mouse, void (CWnd::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() VXC_ON_WM(WM_LBUTTONDBLCLK, MsgSig::Mouse, void (CWnd::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() VXC_ON_WM(WM_RBUTTONDOWN, MsgSig::Mouse, void (CWnd::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP() VXC_ON_WM(WM_RBUTTONUP, MsgSig::Mouse, void (CWnd::*)(UINT, CPoint), OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() VXC_ON_WM(WM_RBUTTONDBLCLK, MsgSig::Mouse, void (CWnd::*)(UINT, CPoint), OnRButtonDblClk)
#define ON_WM_MOUSEMOVE() VXC_ON_WM(WM_MOUSEMOVE, MsgSig::Mouse, void (CWnd::*)(UINT, CPoint), OnMouseMove)
#define ON_WM_KEYDOWN() VXC_ON_WM(WM_KEYDOWN, MsgSig::Key, void (CWnd::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_KEYUP() VXC_ON_WM(WM_KEYUP, MsgSig::Key, void (CWnd::*)(UINT, UINT, UINT), OnKeyUp)
#define ON_WM_CHAR() VXC_ON_WM(WM_CHAR, MsgSig::Key, void (CWnd::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_SYSKEYDOWN() VXC_ON_WM(WM_SYSKEYDOWN, MsgSig::Key, void (CWnd::*)(UINT, UINT, UINT), OnSysKeyDown)
#define ON_WM_VSCROLL() VXC_ON_WM(WM_VSCROLL, MsgSig::Scroll, void (CWnd::*)(UINT, UINT, CScrollBar*), OnVScroll)
#define ON_WM_HSCROLL() VXC_ON_WM(WM_HSCROLL, MsgSig::Scroll, void (CWnd::*)(UINT, UINT, CScrollBar*), OnHScroll)
#define ON_WM_CTLCOLOR() VXC_ON_WM(VXC_WM_CTLCOLOR, MsgSig::CtlColor, HBRUSH (CWnd::*)(CDC*, CWnd*, UINT), OnCtlColor)
#define ON_WM_DRAWITEM() VXC_ON_WM(WM_DRAWITEM, MsgSig::DrawItem, void (CWnd::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_WM_MEASUREITEM() VXC_ON_WM(WM_MEASUREITEM, MsgSig::MeasureItem, void (CWnd::*)(int, LPMEASUREITEMSTRUCT), OnMeasureItem)
#define ON_WM_COMPAREITEM() VXC_ON_WM(WM_COMPAREITEM, MsgSig::CompareItem, int (CWnd::*)(int, LPCOMPAREITEMSTRUCT), OnCompareItem)
#define ON_WM_DELETEITEM() VXC_ON_WM(WM_DELETEITEM, MsgSig::DeleteItem, void (CWnd::*)(int, LPDELETEITEMSTRUCT), OnDeleteItem)
#define ON_WM_INITMENUPOPUP() VXC_ON_WM(WM_INITMENUPOPUP, MsgSig::InitMenuPopup, void (CWnd::*)(CMenu*, UINT, BOOL), OnInitMenuPopup)
#define ON_WM_MENUSELECT() VXC_ON_WM(WM_MENUSELECT, MsgSig::MenuSelect, void (CWnd::*)(UINT, UINT, HMENU), OnMenuSelect)
#define ON_WM_SYSCOMMAND() VXC_ON_WM(WM_SYSCOMMAND, MsgSig::SysCommand, void (CWnd::*)(UINT, LPARAM), OnSysCommand)
#define ON_WM_QUERYENDSESSION() VXC_ON_WM(WM_QUERYENDSESSION, MsgSig::BoolVoid, BOOL (CWnd::*)(), OnQueryEndSession)
#define ON_WM_ENDSESSION() VXC_ON_WM(WM_ENDSESSION, MsgSig::VoidBool, void (CWnd::*)(BOOL), OnEndSession)
#define ON_WM_QUERYNEWPALETTE() VXC_ON_WM(WM_QUERYNEWPALETTE, MsgSig::BoolVoid, BOOL (CWnd::*)(), OnQueryNewPalette)
#define ON_WM_PALETTECHANGED() VXC_ON_WM(WM_PALETTECHANGED, MsgSig::VoidWnd, void (CWnd::*)(CWnd*), OnPaletteChanged)
#define ON_WM_SETFOCUS() VXC_ON_WM(WM_SETFOCUS, MsgSig::VoidWnd, void (CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_KILLFOCUS() VXC_ON_WM(WM_KILLFOCUS, MsgSig::VoidWnd, void (CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_SETCURSOR() VXC_ON_WM(WM_SETCURSOR, MsgSig::SetCursor, BOOL (CWnd::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_ACTIVATE() VXC_ON_WM(WM_ACTIVATE, MsgSig::Activate, void (CWnd::*)(UINT, CWnd*, BOOL), OnActivate)
#define ON_WM_SHOWWINDOW() VXC_ON_WM(WM_SHOWWINDOW, MsgSig::ShowWindow, void (CWnd::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_GETDLGCODE() VXC_ON_WM(WM_GETDLGCODE, MsgSig::GetDlgCode, UINT (CWnd::*)(), OnGetDlgCode)
#define ON_WM_MDIACTIVATE() VXC_ON_WM(WM_MDIACTIVATE, MsgSig::MDIActivate, void (CWnd::*)(BOOL, CWnd*, CWnd*), OnMDIActivate)
