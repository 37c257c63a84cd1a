/*
 * Ties CMenu objects to Windows menu handles and decides which object destroys which menu. Attach,
 * reached from the create and load methods, records an object as permanent in both the handle map
 * and an ordered list, and Detach takes it out of both. Lookups for unknown handles yield
 * temporary objects that do not own their menu.
 */
#include "Menu.h"

#include <vector>

#include "HandleMap.h"
#include "WinApp.h"
#include "Wnd.h"

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace {

CMenu* MakeTempMenu(HMENU h)
{
    CMenu* p = new CMenu;
    // The handle is stored directly; Attach would register the object as permanent.
    p->m_hMenu = h;
    return p;
}

void ReleaseTempMenu(CMenu* p)
{
    // With no handle left, the destructor finds nothing to destroy and the menu lives on.
    p->m_hMenu = nullptr;
}

// Menu objects by handle: permanent ones belong to their makers, temporary ones
// to the map.
HandleMap<CMenu, HMENU>& MenuMap()
{
    static HandleMap<CMenu, HMENU> map(MakeTempMenu, ReleaseTempMenu);
    return map;
}

// The permanent objects in order of attachment, for the item search.
std::vector<CMenu*>& PermanentMenus()
{
    static std::vector<CMenu*> menus;
    return menus;
}

}  // namespace

CMenu::~CMenu()
{
    DestroyMenu();
}

HMENU CMenu::GetSafeHmenu() const
{
    return this ? m_hMenu : nullptr;
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    return MenuMap().FromHandle(hMenu);
}

CMenu* CMenu::FromHandlePermanent(HMENU hMenu)
{
    return MenuMap().FromHandlePermanent(hMenu);
}

CMenu* CMenu::FindPermanentWithItem(UINT nID)
{
    for (CMenu* m : PermanentMenus()) {
        // A menu may have been destroyed along with its window while its object is still listed.
        if (!::IsMenu(m->m_hMenu))
            continue;
        int n = ::GetMenuItemCount(m->m_hMenu);
        for (int i = 0; i < n; ++i)
            if (::GetMenuItemID(m->m_hMenu, i) == nID)
                return m;
    }
    return nullptr;
}

void CMenu::DeleteTempMap()
{
    MenuMap().DeleteTemporaries();
}

BOOL CMenu::Attach(HMENU hMenu)
{
    // A failed create or load arrives here as null and so returns FALSE.
    if (!hMenu || m_hMenu)
        return FALSE;
    m_hMenu = hMenu;
    MenuMap().SetPermanent(hMenu, this);
    PermanentMenus().push_back(this);
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU h = m_hMenu;
    // A temporary object is not the permanent entry, so it merely lets go of its handle.
    if (h && MenuMap().FromHandlePermanent(h) == this) {
        MenuMap().RemoveHandle(h);
        auto& all = PermanentMenus();
        for (auto it = all.begin(); it != all.end(); ++it)
            if (*it == this) {
                all.erase(it);
                break;
            }
    }
    m_hMenu = nullptr;
    return h;
}

BOOL CMenu::CreateMenu()
{
    return Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu()
{
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::LoadMenu(LPCSTR lpszResourceName)
{
    return Attach(::LoadMenuA(AfxGetResourceHandle(), lpszResourceName));
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    return Attach(::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource)));
}

BOOL CMenu::DestroyMenu()
{
    // Detaching first leaves no map entry pointing at a dead handle.
    HMENU h = Detach();
    // A menu already destroyed with its window is no longer a menu.
    return h && ::IsMenu(h) ? ::DestroyMenu(h) : FALSE;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // Text beyond 255 characters is cut off; a missing item gives an empty string.
    char buf[256];
    int n = ::GetMenuStringA(m_hMenu, nIDItem, buf, sizeof(buf), nFlags);
    rString = CString(buf, n > 0 ? n : 0);
    return n;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, const RECT* lpRect)
{
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd ? pWnd->m_hWnd : nullptr, lpRect);
}

// Does nothing by default, so a menu without owner-drawn items need not override it.
void CMenu::DrawItem(LPDRAWITEMSTRUCT)
{
}

void CMenu::MeasureItem(LPMEASUREITEMSTRUCT)
{
}
