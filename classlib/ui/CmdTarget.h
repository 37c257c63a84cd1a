#pragma once
// Objects that take commands through their message maps (windows, documents,
// templates, the application), and the state object of command-update handlers.

#include "CString.h"
#include "MessageMap.h"
#include "Object.h"

class CMenu;
class CWnd;

// Filled in when a route is only asked whether some target would take a command.
struct CmdHandlerInfo {
    CCmdTarget* pTarget = nullptr;
    VxcPmsg pmf = nullptr;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Looks (nID, nCode) up in this object's message maps. nCode is CN_COMMAND, a
    // control notification code or CN_UPDATE_COMMAND_UI (pExtra then is the
    // CCmdUI*). With pHandlerInfo the handler is only found, not called.
    // Targets that pass commands on (views, frames, documents) override this.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, CmdHandlerInfo* pHandlerInfo);

    // The wait cursor, counted so that nested waits end together.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;

    // Searches a map chain for a message or command row.
    static const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT nMessage, UINT nCode,
                                                   UINT nID);
    friend class CWnd;
};

// The state of one user-interface item (menu item or dialog button) while the
// command route is asked how to show it.
class CCmdUI {
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;          // position in the menu, when a menu item
    CMenu* m_pMenu = nullptr;   // the menu that holds the item, or null
    CMenu* m_pSubMenu = nullptr; // set when the item is a popup; m_nID is its first item's id
    CWnd* m_pOther = nullptr;   // the control, when not a menu item
    UINT m_nIndexMax = 0;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);   // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(const char* lpszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's route; with no handler and bDisableIfNoHndler the item is
    // disabled unless some target has a command handler for it. TRUE when handled.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};

// How many wait cursors are open now (windows keep it up over themselves).
int VxcWaitCursorDepth();

// Shows the wait cursor for the life of the object.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};

// Command ids the library's frames and help know.
#ifndef ID_HELP_INDEX
#define ID_HELP_INDEX 0xE142
#endif
#ifndef ID_HELP_USING
#define ID_HELP_USING 0xE143
#endif
#ifndef ID_CONTEXT_HELP
#define ID_CONTEXT_HELP 0xE144
#endif
#ifndef ID_HELP
#define ID_HELP 0xE145
#endif
#ifndef ID_DEFAULT_HELP
#define ID_DEFAULT_HELP 0xE146
#endif
#ifndef AFX_IDM_FIRST_MDICHILD
#define AFX_IDM_FIRST_MDICHILD 0xFF00
#endif
#ifndef AFX_IDW_PANE_FIRST
#define AFX_IDW_PANE_FIRST 0xE900
#endif
