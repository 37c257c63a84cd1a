/*
 * Drives a list control from a separately loaded DLL by window messages, while the rows themselves
 * come from a cached record source. Opening or resetting the source is followed by a message to
 * the control, which then asks the host window for rows; the host passes those requests to the
 * list's Dispatch. The drag layer turns mouse notifications into row selection and drags, and the
 * face layer paints rows with text fetched back from the control. A list must be subclassed before
 * it is opened, and a use count ties the DLL's lifetime to the list objects.
 */
#include "VListBox.h"

#include "RecipeListItem.h"
#include "RecordId.h"
#include "ToolbarButton.h"
#include "WindowLayout.h"

IMPLEMENT_DYNAMIC(CVListBase, CListBox)
IMPLEMENT_DYNAMIC(CVListBox, CVListBase)
IMPLEMENT_DYNAMIC(CDragVListBox, CVListBox)
IMPLEMENT_DYNAMIC(CFaceVListBox, CDragVListBox)
IMPLEMENT_DYNAMIC(CRecipeVListBox, CFaceVListBox)

int16_t g_nVListUseCount = 0;

namespace {

const char kLibraryName[] = "TNVLIST.DLL";
const int kRatingRowHeight = 20;

int16_t g_bVListLoaded = 0;
HMODULE g_hVListLibrary = nullptr;

// Clearing the handle and the flag lets LoadVListLibrary load the DLL again when a list is made
// after the last one went.
void FreeVListLibrary()
{
    if (g_bVListLoaded) {
        ::FreeLibrary(g_hVListLibrary);
        g_hVListLibrary = nullptr;
        g_bVListLoaded = 0;
    }
}

}  // namespace

void LoadVListLibrary()
{
    if (!g_bVListLoaded) {
        g_hVListLibrary = ::LoadLibraryA(kLibraryName);
        g_bVListLoaded = 1;
    }
}

HMODULE GetVListLibrary()
{
    return g_bVListLoaded ? g_hVListLibrary : nullptr;
}

BOOL SendVListCommand(CWnd* pList, UINT command, int32_t argument)
{
    if (!pList || !pList->GetSafeHwnd())
        return FALSE;
    LRESULT answer = ::SendMessageA(pList->GetSafeHwnd(), VLM_COMMAND, command, static_cast<LPARAM>(argument));
    // Only the low word decides: an answer of 0x00050000 gives TRUE, an answer of 1 gives FALSE.
    return LOWORD(answer) == 0;
}

// ---------------------------------------------------------------------------
// CVListBase

WNDPROC CVListBase::s_pfnSaved = nullptr;

int32_t CVListBase::GetCurrentRow()
{
    return static_cast<int32_t>(SendMessage(VLM_GETCURRENT));
}

void CVListBase::SetSavedWndProc(WNDPROC proc)
{
    s_pfnSaved = proc;
}

// MFC stores the procedure it replaces here when a control is subclassed and the slot is still
// null, and passes unhandled messages on to it. The slot must therefore not outlive the DLL that
// holds the procedure.
WNDPROC* CVListBase::GetSuperWndProcAddr()
{
    return &s_pfnSaved;
}

int CVListBase::GetOwnControlId() const
{
    // 0 until the list is attached to a control.
    return m_hWnd ? ::GetDlgCtrlID(m_hWnd) : 0;
}

// ---------------------------------------------------------------------------
// CVListBox

CVListBox::CVListBox()
{
    if (++g_nVListUseCount == 1)
        LoadVListLibrary();
}

CVListBox::~CVListBox()
{
    if (--g_nVListUseCount == 0) {
        FreeVListLibrary();
        // The next subclassing takes the procedure of the library loaded then.
        SetSavedWndProc(nullptr);
    }
}

void CVListBox::Open(const CRecordId& key)
{
    if (m_Source.Open(key) == 0)
        SendMessage(VLM_OPENED);
}

void CVListBox::Reset()
{
    // The cache goes first, so that the rows the control asks for after the message are read anew.
    // Item pointers taken from GetItem before this call are no longer valid.
    m_Source.GetCache().Empty();
    SendMessage(VLM_RESET);
}

CSortedRecipeListItem* CVListBox::GetItem(int32_t row)
{
    return m_Source.GetAt(row);
}

int32_t CVListBox::GetItemRect(VListNotify& record)
{
    return static_cast<int32_t>(SendMessage(VLM_GETROWRECT, 0, reinterpret_cast<LPARAM>(&record)));
}

int32_t CVListBox::GetRowCount()
{
    return static_cast<int32_t>(SendMessage(VLM_GETCOUNT));
}

int32_t CVListBox::GetTopRow()
{
    return static_cast<int32_t>(SendMessage(VLM_GETTOPROW));
}

int32_t CVListBox::GetVisibleRows()
{
    return static_cast<int32_t>(SendMessage(VLM_GETVISIBLEROWS));
}

// ---------------------------------------------------------------------------
// CDragVListBox

bool CDragVListBox::DragAllowed() const
{
    return m_bDragEnabled && m_pPermission && m_pPermission->CanDrag();
}

// Asks the control for the rectangle of each visible row in turn. With top row 10, 5 visible rows
// and 12 rows in all it tests rows 10 and 11; a visible count of 0 still tests the top row.
int32_t CDragVListBox::HitTest(POINT point)
{
    const int32_t top = GetTopRow();
    const int32_t count = GetRowCount();
    const int32_t shown = GetVisibleRows();
    for (int32_t row = top; row < top + (shown > 0 ? shown : 1) && row < count; ++row) {
        RECT rc{};
        VListNotify record{};
        record.value = row;
        // The control writes the rectangle through the text pointer. One it leaves zeroed contains
        // no point, so that row is passed over.
        record.text = &rc;
        GetItemRect(record);
        if (::PtInRect(&rc, point))
            return row;
    }
    return -1;
}

int CDragVListBox::OnMouse(unsigned message, uintptr_t keys, int x, int y)
{
    const POINT point{x, y};
    switch (message) {
    case VLN_LBUTTONDOWN: return OnLButtonDown(keys, point);
    case VLN_LBUTTONUP: return OnLButtonUp(keys, point);
    case VLN_MOUSEMOVE: return OnMouseMove(keys, point);
    case VLN_RBUTTONDOWN: return OnRButtonDown(keys, point);
    default: return 1;
    }
}

int CDragVListBox::OnLButtonDown(uintptr_t, POINT point)
{
    if (!DragAllowed())
        return 1;
    // The pressed row is the one a drop acts on; the blank area selects none.
    const int32_t row = HitTest(point);
    // A press on the blank area sends -1 too, which clears the selection, but starts no drag.
    SendVListCommand(this, kVListSelectRow, row);
    if (row != -1) {
        m_bDragging = 1;
        DragProtocol::Begin(this);
    }
    return 1;
}

int CDragVListBox::OnMouseMove(uintptr_t, POINT point)
{
    if (m_bDragging != 1)
        return 1;
    POINT screen = point;
    ::ClientToScreen(m_hWnd, &screen);
    RECT own;
    ::GetWindowRect(m_hWnd, &own);
    // Inside the list the drag always moves on. Outside it, a point with no window under it is
    // ignored.
    if (!::PtInRect(&own, screen) && !::WindowFromPoint(screen))
        return 1;
    DragProtocol::Move(this, screen);
    return 0;
}

int CDragVListBox::OnLButtonUp(uintptr_t, POINT point)
{
    if (!DragAllowed())
        return 1;
    // The drag is ended before the command is sent, so mouse moves that arrive while the parent
    // handles the drop are not taken for dragging.
    m_bDragging = 0;
    POINT screen = point;
    ::ClientToScreen(m_hWnd, &screen);
    // A command of 0 means that nothing is to be done. Any other is sent, not posted, so the
    // parent has handled the drop when this returns.
    if (UINT command = DragProtocol::End(screen))
        ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, command, 0);
    return 1;
}

int CDragVListBox::OnRButtonDown(uintptr_t keys, POINT point)
{
    // A right press while the left button is held is not passed on, so it cannot open a menu
    // during a drag.
    if (keys & MK_LBUTTON)
        return 1;
    // WM_RBUTTONDOWN carries client coordinates of the window that receives it, so the point is
    // converted from the list to the parent. Posting lets this notification finish before the
    // parent acts on the press.
    HWND parent = ::GetParent(m_hWnd);
    ::MapWindowPoints(m_hWnd, parent, &point, 1);
    ::PostMessageA(parent, WM_RBUTTONDOWN, keys, MAKELPARAM(point.x, point.y));
    return 1;
}

// ---------------------------------------------------------------------------
// CFaceVListBox

CFaceVListBox::CFaceVListBox()
{
    FaceDescription& d = m_face.Description();
    d.bitmapPosition = kBitmapLeft;
    d.bitmapSource = 0;  // the rating pictures are resources
    d.fill = 1;
    d.frame = 0;
    m_face.SetColors(RGB(255, 255, 255), RGB(0, 0, 128));
}

void CFaceVListBox::SetColors(COLORREF normal, COLORREF selected)
{
    m_face.SetColors(normal, selected);
}

void CFaceVListBox::SetFont(const LOGFONTA& font, COLORREF text)
{
    m_face.Description().font = font;
    m_crText = text;
    // Heights are only raised: 16 becomes 20, while 24 stays. The test reads m_bShowRatings now,
    // so the flag has to be set before the font.
    if (m_bShowRatings && SendMessage(VLM_GETROWHEIGHT) < kRatingRowHeight)
        SendMessage(VLM_SETROWHEIGHT, 0, MAKELPARAM(kRatingRowHeight, 0));
}

void CFaceVListBox::DrawItem(LPDRAWITEMSTRUCT di)
{
    // Windows passes an item id of -1 when there is no row to draw, as in an empty list.
    if (!di || di->itemID == static_cast<UINT>(-1))
        return;
    // The control numbers the rows it draws from its top row.
    const int32_t row = static_cast<int32_t>(di->itemID) + GetTopRow();
    char caption[kVListRowTextSize] = "";
    VListNotify record{};
    record.value = row;
    record.text = caption;
    SendMessage(VLM_GETROWTEXT, 0, reinterpret_cast<LPARAM>(&record));
    // Ends the text inside the buffer even if the control filled it completely.
    caption[sizeof caption - 1] = '\0';
    const char* picture = "";
    if (m_bShowRatings)
        if (const CSortedRecipeListItem* item = GetItem(row))
            picture = RatingBitmapName(item->m_nRating);

    // The row ends at the scroll bar.
    DRAWITEMSTRUCT item = *di;
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    item.rcItem.right = item.rcItem.left + (window.right - window.left) - ::GetSystemMetrics(SM_CXVSCROLL);
    // Every row is drawn whole; the focus is drawn over it.
    item.itemAction = ODA_DRAWENTIRE;
    // The form's list text colour on both backgrounds: its selection colour is
    // light, and white on it cannot be read.
    m_face.Description().textColour = m_crText;
    m_face.SetTexts(caption, picture);
    m_face.Draw(&item, kFaceDrawContent, kFaceOwnFont);
    if (di->itemState & ODS_FOCUS)
        ::DrawFocusRect(di->hDC, &item.rcItem);
}

// ---------------------------------------------------------------------------
// CRecipeVListBox

void CRecipeVListBox::OpenSorted(const CRecordId& key, int16_t sortType)
{
    const int made = m_Source.OpenSorted(key, sortType);
    // The sort type is stored before the control is told, because FillRow uses it to build the
    // rows that the control then asks for.
    m_nSortType = sortType;
    if (made == 0)
        SendMessage(VLM_OPENED);
}

int CRecipeVListBox::FillRow(VListNotify& record, int32_t row, CSortedRecipeListItem* item)
{
    // Without an item the row is left unanswered. Otherwise BuildRecipeRowText writes the row into
    // the item's own m_strSortText, and the answer is taken from there.
    if (!item)
        return 0;
    BuildRecipeRowText(*item, m_nSortType);
    return Answered(record, row, item->m_strSortText.c_str());
}

// ---------------------------------------------------------------------------
// CVListDialog

BOOL CVListDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    FitFormToScreen(this);
    // Subclassing comes before Open, which sends its message to the list's window. Key 0 stands
    // for all recipes.
    m_List.SubclassDlgItem(kVListControlId, this);
    m_List.Open(CRecordId(0u));
    return TRUE;
}

LRESULT CVListDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages reach the dialog before OnInitDialog has attached the list; until then they go
    // straight to CDialog.
    if (m_List.GetSafeHwnd() && m_List.Dispatch(message, wParam, lParam))
        return 1;
    return CDialog::WindowProc(message, wParam, lParam);
}
