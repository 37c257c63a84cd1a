/*
 * Routes commands to handlers through message maps, keeps the shared wait cursor and updates the
 * state of menu items and controls. OnCmdMsg searches the object's map and its base maps, then
 * either reports the handler or calls it by its signature. CCmdUI::DoUpdate builds on this: it
 * first routes an update request with itself as the extra argument, then may ask whether a command
 * handler exists to decide on enabling. The wait cursor's depth and saved cursor are global, so
 * calls nest across objects.
 */
#include "CmdTarget.h"

// Map rows keep members as one pointer type and are called back by their signature.
#pragma GCC diagnostic ignored "-Wcast-function-type"

#include "Menu.h"
#include "Wnd.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const MessageMap* CCmdTarget::GetThisMessageMap()
{
    // The End row is the search's only stop within a map, so each table must finish with one.
    static const MessageMapEntry s_entries[] = {{0, 0, 0, 0, MsgSig::End, nullptr, nullptr}};
    static const MessageMap s_map = {nullptr, s_entries};
    return &s_map;
}

const MessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

// Rows of the nearest map are tried before its base maps, so a derived class's row hides a base
// row for the same command. Within one map the first match wins; a row covers the ids nID to
// nLastID, both included.
const MessageMapEntry* CCmdTarget::FindMessageEntry(const MessageMap* map, UINT nMessage, UINT nCode,
                                                    UINT nID)
{
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const MessageMapEntry* e = map->lpEntries; e->nSig != MsgSig::End; ++e) {
            // Registered messages get their number at run time, so the row points to the variable
            // and it is read at each search.
            UINT message = e->pRegistered ? *e->pRegistered : e->nMessage;
            if (e->pRegistered && message == 0)
                continue;  // not registered yet: matches nothing
            if (message == nMessage && e->nCode == nCode && nID >= e->nID && nID <= e->nLastID)
                return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, CmdHandlerInfo* pHandlerInfo)
{
    const MessageMapEntry* e = FindMessageEntry(GetMessageMap(), WM_COMMAND, static_cast<UINT>(nCode), nID);
    if (!e)
        return FALSE;
    // With pHandlerInfo the call is only a question: the handler is reported, not run.
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pmf = e->pfn;
        return TRUE;
    }
    switch (e->nSig) {
    case MsgSig::Cmd:
        (this->*e->pfn)();
        return TRUE;
    case MsgSig::CmdEx:
        // The handler's own result is returned, so it can answer FALSE to let the command be
        // offered elsewhere.
        return (this->*reinterpret_cast<BOOL (CCmdTarget::*)(UINT)>(e->pfn))(nID);
    case MsgSig::CmdRange:
        (this->*reinterpret_cast<void (CCmdTarget::*)(UINT)>(e->pfn))(nID);
        return TRUE;
    case MsgSig::CmdUI: {
        CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
        if (!pCmdUI)
            return FALSE;
        // Cleared before the call, so the update counts as handled unless the handler sets the
        // flag again.
        pCmdUI->m_bContinueRouting = FALSE;
        (this->*reinterpret_cast<void (CCmdTarget::*)(CCmdUI*)>(e->pfn))(pCmdUI);
        return !pCmdUI->m_bContinueRouting;
    }
    default:
        return FALSE;
    }
}

// --- wait cursor -------------------------------------------------------------

namespace {
int g_waitDepth = 0;
HCURSOR g_cursorBeforeWait = nullptr;
}  // namespace

int VxcWaitCursorDepth()
{
    return g_waitDepth;
}

void CCmdTarget::BeginWaitCursor()
{
    // Only the outermost call saves the cursor; a nested one would save the hourglass itself and
    // restore that at the end.
    if (g_waitDepth++ == 0)
        g_cursorBeforeWait = ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
    else
        ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
}

void CCmdTarget::EndWaitCursor()
{
    // A surplus call is ignored, so the depth cannot go negative and spoil the next begin.
    if (g_waitDepth == 0)
        return;
    if (--g_waitDepth == 0) {
        HCURSOR restore = g_cursorBeforeWait ? g_cursorBeforeWait
                                             : ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        ::SetCursor(restore);
        g_cursorBeforeWait = nullptr;
    }
}

void CCmdTarget::RestoreWaitCursor()
{
    if (g_waitDepth > 0)
        ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));
}

CWaitCursor::CWaitCursor()
{
    // A temporary target is enough, because the depth and saved cursor belong to no object.
    CCmdTarget().BeginWaitCursor();
}

CWaitCursor::~CWaitCursor()
{
    CCmdTarget().EndWaitCursor();
}

void CWaitCursor::Restore()
{
    CCmdTarget().RestoreWaitCursor();
}

// --- CCmdUI ------------------------------------------------------------------

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu) {
        // A popup item is enabled in its parent menu by position.
        ::EnableMenuItem(m_pMenu->GetSafeHmenu(), m_nIndex,
                         MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther && m_pOther->GetSafeHwnd()) {
        HWND h = m_pOther->GetSafeHwnd();
        // Disabling the control with the focus would leave the keyboard nowhere.
        if (!bOn && ::GetFocus() == h) {
            HWND parent = ::GetParent(h);
            if (parent)
                ::SendMessageA(parent, WM_NEXTDLGCTL, 0, FALSE);
        }
        ::EnableWindow(h, bOn);
    }
    // Set even when there was no item or window to change: DoUpdate reads it as a sign that the
    // handler decided on enabling.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu) {
        if (m_pSubMenu)
            return;  // a popup item has no check mark
        ::CheckMenuItem(m_pMenu->GetSafeHmenu(), m_nIndex,
                        MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
    } else if (m_pOther && m_pOther->GetSafeHwnd()) {
        HWND h = m_pOther->GetSafeHwnd();
        // Only windows that report themselves as buttons get BM_SETCHECK; other controls are left
        // alone.
        if (::SendMessageA(h, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON)
            ::SendMessageA(h, BM_SETCHECK, static_cast<WPARAM>(nCheck), 0);
    }
}

void CCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(const char* lpszText)
{
    if (!lpszText)
        lpszText = "";
    if (m_pMenu) {
        if (m_pSubMenu)
            return;
        HMENU menu = m_pMenu->GetSafeHmenu();
        // ModifyMenu replaces the state too: keep enabled, greyed and checked.
        UINT state = ::GetMenuState(menu, m_nIndex, MF_BYPOSITION);
        // These type bits would conflict with the MF_STRING given below.
        state &= ~(MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR | MF_POPUP);
        ::ModifyMenuA(menu, m_nIndex, MF_BYPOSITION | MF_STRING | state, m_nID, lpszText);
    } else if (m_pOther && m_pOther->GetSafeHwnd()) {
        CString current;
        m_pOther->GetWindowText(current);
        // Setting the same text again would repaint the control needlessly at each update.
        if (current != lpszText)
            m_pOther->SetWindowText(lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF || !pTarget)
        return TRUE;
    m_bEnableChanged = FALSE;
    BOOL bResult = pTarget->OnCmdMsg(m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), this, nullptr);
    // A handler that only sets a check mark or text leaves the flag FALSE, so the item is still
    // enabled or greyed by whether a command handler exists. Passing info keeps this second call
    // from running the command.
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        CmdHandlerInfo info;
        BOOL bHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(bHandler);
    }
    return bResult;
}
