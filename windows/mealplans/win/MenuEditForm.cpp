/*
 * Edits one meal plan: the form loads it through its document, the contents pane shows its texts
 * and item list, and the item panel edits the selected item. All three work on the same plan in
 * memory, so an edit is in the plan at once and reaches the database only through SaveIfModified.
 * Panel edits return to the pane through OnItemChanged, which rebuilds the list; matching a typed
 * name with a recipe or plan waits until the user leaves the item. m_lines mirrors the list rows
 * and must be rebuilt whenever items are added, moved or removed.
 */
#include "MenuEditForm.h"

#include <cstdio>
#include <cstdlib>

#include "AppGlobals.h"
#include "BrowseList.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "EditRules.h"
#include "FaceNames.h"
#include "FilingEntry.h"
#include "FindDlg.h"
#include "FindSearch.h"
#include "FormKind.h"
#include "MenuData.h"
#include "Messages.h"
#include "Navigator.h"
#include "RecipeDocuments.h"
#include "RecipeListItem.h"
#include "SpellChecker.h"
#include "System.h"
#include "ToolForm.h"
#include "resource.h"

namespace {

constexpr uint32_t kHelpMealPlanEdit = 2014;
// These limits also appear as text in the CheckFieldLength calls ("70", "4095"), so both places
// have to change together.
constexpr int kMaxName = 70;
constexpr int kMaxDescription = 4095;
constexpr int kMaxDay = 30;
constexpr int kMaxServings = 999;

// Indexes into the form's colour table: 0, 5 and 6, the three slots that have a string id in
// kEditColourIds.
enum { kFormColour, kPanelColour = 5, kPanelTextColour };

CStringArray* MealNames()
{
    // Points into the system object's own array, not to a copy, and is null while there is no
    // system object.
    return g_pSystem ? &g_pSystem->GetMealNames() : nullptr;
}

void SetTextQuietly(CWnd& edit, const char* text, bool& guard)
{
    // While the guard is set, the pane's OnCommand ignores EN_CHANGE, so text written by the
    // program is not taken for typing. The guard is cleared rather than restored, so calls must
    // not be nested on the same flag.
    guard = true;
    edit.SetWindowText(text);
    guard = false;
}

bool IsType(const CMenuItem* item, const char* type)
{
    return item && item->m_strType == type;
}

// The recipe of the item's title: its id, title and servings (those chosen
// for it while browsing, else its own); false when there is none.
bool TakeRecipeByTitle(CMenuItem& item)
{
    // The title is the search key. On failure the item is left untouched, so the caller can still
    // decide what becomes of it; on success the stored spelling replaces the typed one.
    CRecipeListItem entry;
    entry.m_strName = item.m_strText;
    if (!g_pDatabase || !g_pDatabase->GetRecipeListItem(&entry, 0) || entry.m_id.IsEmpty())
        return false;
    item.m_idItem = entry.m_id;
    item.m_strText = entry.m_strName;
    const int16_t chosen = g_pBrowseList ? g_pBrowseList->GetServings(entry.m_id) : 0;
    // With 4 servings chosen while browsing and 6 in the recipe, the item gets 4; with none chosen
    // (0) it gets 6.
    item.m_nServings = chosen > 0 ? chosen : entry.m_nServings;
    return true;
}

}  // namespace

// ---- The contents pane -----------------------------------------------------------

BEGIN_MESSAGE_MAP(CMenuContentsPane, CWnd)
END_MESSAGE_MAP()

CMenuContentsPane::CMenuContentsPane(CMenuEditForm* pForm, const RECT& rect) : m_pForm(pForm)
{
    // The window has to exist before anything below: the font is measured on its device context
    // and the fields are placed by its client width.
    CreateEx(WS_EX_CLIENTEDGE, AfxRegisterWndClass(0, ::LoadCursorA(nullptr, IDC_ARROW),
                                                   static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH))),
             "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect.left, rect.top, rect.right - rect.left,
             rect.bottom - rect.top, pForm->GetSafeHwnd(), nullptr);
    LOGFONTA face{};
    face.lfHeight = -16;
    face.lfWeight = FW_NORMAL;
    std::snprintf(face.lfFaceName, sizeof face.lfFaceName, "%s", "Times New Roman");
    m_font.CreateFontIndirect(&face);
    // The field heights are multiples of the real line height, so the font is selected just to be
    // measured. The old font goes back before the context is released.
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = ::SelectObject(dc, m_font.GetSafeHandle());
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    m_nLineHeight = metrics.tmHeight > 0 ? metrics.tmHeight : 16;
    CRect client;
    GetClientRect(&client);
    // Each field starts one pixel above the end of the one before, so that their borders overlap.
    // With h = 16 the name takes 0 to 54, the description 53 to 138, the servings 137 to 176, and
    // the list runs from 175 to the bottom.
    const int h = m_nLineHeight;
    const int width = client.Width();
    int top = 0;
    m_editName.SetCaption("Name");
    m_editName.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_CENTER | ES_AUTOVSCROLL,
                      CRect(0, top, width, top + 3 * h + 6), this, IDC_PLAN_PANE_NAME);
    top += 3 * h + 6 - 1;
    m_editDescription.SetCaption("Description");
    m_editDescription.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL |
                                 WS_VSCROLL,
                             CRect(0, top, width, top + 5 * h + 5), this, IDC_PLAN_PANE_DESCRIPTION);
    top += 5 * h + 5 - 1;
    m_editServings.SetCaption("Adjust all recipes to serve:");
    m_editServings.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_CENTER,
                          CRect(0, top, width, top + 2 * h + 7), this, IDC_PLAN_PANE_SERVINGS);
    top += 2 * h + 7 - 1;
    // There is no LBS_SORT: rows must stay in the order they are added, because a row number is
    // used as an index into m_lines. LBS_NOTIFY is what makes the list report focus and selection
    // changes to OnCommand.
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS |
                      LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT,
                  CRect(0, top, width, client.bottom), this, IDC_PLAN_PANE_ITEMS);
    // The children share m_font without owning it, so it has to live as long as their windows do.
    for (CWnd* child : {static_cast<CWnd*>(&m_editName), static_cast<CWnd*>(&m_editDescription),
                        static_cast<CWnd*>(&m_editServings), static_cast<CWnd*>(&m_list)})
        child->SetFont(&m_font);
}

CMenuContentsPane::~CMenuContentsPane()
{
    // The window goes while the members are still alive, since the child controls and their font
    // are members of this object.
    if (m_hWnd)
        DestroyWindow();
}

void CMenuContentsPane::SetModified()
{
    if (m_pForm)
        m_pForm->SetModifiedFlag();
}

void CMenuContentsPane::ShowServings()
{
    if (!m_pMealPlan)
        return;
    // Servings from 1 to 999 adjust the whole plan; 0 means that it is not adjusted. A stored
    // value outside that range, such as 1000, becomes 0 in the plan as well, without marking it as
    // modified.
    if (m_pMealPlan->m_nServings >= 1 && m_pMealPlan->m_nServings <= kMaxServings) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", static_cast<int>(m_pMealPlan->m_nServings));
        SetTextQuietly(m_editServings, text, m_bFilling);
    } else {
        m_pMealPlan->m_nServings = 0;
        SetTextQuietly(m_editServings, LoadStringById(IDS_SERVINGS_NOT_ADJUSTED), m_bFilling);
    }
}

void CMenuContentsPane::FillControls()
{
    if (!m_pMealPlan)
        return;
    ShowServings();
    // An empty plan gets one blank item so that the list has a row to edit. Blank items are left
    // out when saving, so this does not count as a change.
    if (m_pMealPlan->GetItems().IsEmpty())
        AppendEmptyItem(*m_pMealPlan);
    // The old pointer may belong to the items of the plan shown before.
    m_pCurItem = nullptr;
    RefillList();
    ShowTexts();
}

void CMenuContentsPane::TakeFields()
{
    if (!m_pMealPlan)
        return;
    // Copies both texts into the plan before it is saved or passed to another dialog.
    m_editName.GetWindowText(m_pMealPlan->m_strName);
    m_editDescription.GetWindowText(m_pMealPlan->m_strDescription);
}

int CMenuContentsPane::SelectedPosition() const
{
    // Turns the selected row into the item's place in the plan. The two differ because the list
    // also has heading rows. The result is -1 without a selection or a list window.
    const int sel = m_list.GetSafeHwnd() ? m_list.GetCurSel() : -1;
    if (sel < 0 || sel >= static_cast<int>(m_lines.size()))
        return -1;
    return m_lines[static_cast<size_t>(sel)].position;
}

void CMenuContentsPane::RefillList()
{
    if (!m_pMealPlan)
        return;
    CWaitCursor wait;
    // This has to be read before m_lines is replaced, as the old rows give the position its
    // meaning. Callers that have inserted or deleted items clear the selection first, because the
    // remembered position would then point at a different item.
    const int remembered = SelectedPosition();
    const int previous = m_list.GetCurSel();
    m_list.ResetContent();
    m_lines = BuildPlanLines(*m_pMealPlan, MealNames());
    for (const PlanLine& line : m_lines) {
        // Items are indented by four spaces to set them off from the headings.
        CString text = line.code == kPlanLineItem ? CString("    ") + line.text : line.text;
        m_list.AddString(text);
    }
    const int line = remembered >= 0 ? LineOfPosition(m_lines, remembered) : -1;
    // The selection follows the item even if a new day or meal has moved its row. If the item is
    // not found, the same row number is kept while it still exists, otherwise nothing is selected.
    m_list.SetCurSel(line >= 0 ? line : previous < static_cast<int>(m_lines.size()) ? previous : -1);
}

void CMenuContentsPane::SelectPosition(int position, int fallbackLine)
{
    // Tries the row of the given position, then the fallback row. If that row is a heading the
    // search moves down: with a heading in row 2 and an item in row 3, row 3 is selected. Running
    // past the end gives the last row.
    int line = LineOfPosition(m_lines, position);
    if (line < 0)
        line = fallbackLine;
    // Past headings, onto an item.
    while (line >= 0 && line < static_cast<int>(m_lines.size()) && m_lines[static_cast<size_t>(line)].code != kPlanLineItem)
        ++line;
    if (line >= static_cast<int>(m_lines.size()))
        line = static_cast<int>(m_lines.size()) - 1;
    m_list.SetCurSel(line);
}

void CMenuContentsPane::LoadSelectedIntoPanel()
{
    // Switches the current item to the selected row and drops any pending lookup, so MoveDown and
    // MoveUp run the lookup before they come here.
    m_pCurItem = m_pMealPlan ? PlanItemAt(*m_pMealPlan, SelectedPosition()) : nullptr;
    m_bLookupPending = FALSE;
    if (m_pForm && m_bPanelShown)
        m_pForm->GetViewerPanel().LoadMenuItemPanel(m_pCurItem);
}

BOOL CMenuContentsPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // A nonzero lParam marks a message from a control; menu and accelerator commands go to the
    // base class.
    if (lParam != 0) {
        switch (id) {
        case IDC_PLAN_PANE_NAME:
        case IDC_PLAN_PANE_DESCRIPTION:
        case IDC_PLAN_PANE_SERVINGS:
            if (code == EN_SETFOCUS) {
                // Moving to one of the plan's own fields closes the item panel, except while the
                // Find dialog is open, when the panel holds itself open through this flag.
                if (!m_bHoldPanel)
                    HidePanel();
            } else if (code == EN_CHANGE && !m_bFilling) {
                if (id == IDC_PLAN_PANE_NAME)
                    OnNameChange();
                else if (id == IDC_PLAN_PANE_DESCRIPTION)
                    OnDescriptionChange();
                else
                    OnServingsChange();
            }
            return TRUE;
        case IDC_PLAN_PANE_ITEMS:
            if (code == LBN_SETFOCUS)
                OnListFocus();
            else if (code == LBN_SELCHANGE)
                OnListSelChange();
            return TRUE;
        default:
            break;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

void CMenuContentsPane::OnNameChange()
{
    // The text is read after the length check, so the plan takes whatever the check leaves in the
    // field.
    CheckFieldLength(&m_editName, kMaxName, "Name", "70");
    if (m_pMealPlan)
        m_editName.GetWindowText(m_pMealPlan->m_strName);
    SetModified();
}

void CMenuContentsPane::OnDescriptionChange()
{
    CheckFieldLength(&m_editDescription, kMaxDescription, "Description", "4095");
    if (m_pMealPlan)
        m_editDescription.GetWindowText(m_pMealPlan->m_strDescription);
    SetModified();
}

void CMenuContentsPane::OnServingsChange()
{
    if (!m_pMealPlan)
        return;
    CString text;
    m_editServings.GetWindowText(text);
    int16_t value = 0;
    const ServingsText kind = ReadServingsText(text, value);
    // A field emptied in the middle of typing stores nothing: the plan keeps its last number until
    // a new one is typed.
    if (kind == ServingsText::Empty)
        return;
    if (kind == ServingsText::Number) {
        // A typed 0 is valid and switches the adjustment off, so the field shows the wording for
        // that instead of the digit. The list is rebuilt because its lines are made from the plan.
        m_pMealPlan->m_nServings = value;
        if (value == 0)
            SetTextQuietly(m_editServings, LoadStringById(IDS_SERVINGS_NOT_ADJUSTED), m_bFilling);
        RefillList();
        SetModified();
        return;
    }
    ShowServingsRangeMessage();
    m_pMealPlan->m_nServings = 0;
    SetTextQuietly(m_editServings, LoadStringById(IDS_SERVINGS_NOT_ADJUSTED), m_bFilling);
    // The whole text is selected, so the next key replaces the wording.
    m_editServings.SetSel(0, -1);
    if (kind == ServingsText::NotNumber)
        RefillList();
    // The plan's servings changed to 0: the change is offered for saving.
    SetModified();
}

void CMenuContentsPane::OnListFocus()
{
    if (!m_pMealPlan || !m_pForm)
        return;
    int line = -1;
    // With the left button down, the focus came from a click and the list may still have its old
    // selection, so the row under the cursor is searched for. Keyboard focus keeps the current
    // row.
    if (::GetKeyState(VK_LBUTTON) & 0x8000) {
        POINT cursor;
        ::GetCursorPos(&cursor);
        // GetItemRect works in client coordinates, so the cursor position has to be converted
        // first.
        m_list.ScreenToClient(&cursor);
        for (int i = 0; i < m_list.GetCount(); ++i) {
            CRect rect;
            m_list.GetItemRect(i, &rect);
            if (rect.PtInRect(cursor)) {
                line = i;
                break;
            }
        }
    }
    if (line < 0)
        line = m_list.GetCurSel();
    // With no row clicked or selected the first one is used, after a blank item is added if the
    // list has none.
    if (line < 0) {
        if (m_list.GetCount() == 0) {
            AppendEmptyItem(*m_pMealPlan);
            RefillList();
        }
        line = 0;
    }
    m_list.SetCurSel(line);
    m_pCurItem = PlanItemAt(*m_pMealPlan, SelectedPosition());
    m_bLookupPending = FALSE;
    m_bPanelShown = TRUE;
    // The form turns the viewer buttons off before the item panel takes over the viewer.
    m_pForm->SetPanelShown(TRUE);
    m_pForm->GetViewerPanel().ShowMenuItemPanel(m_pCurItem, this);
}

void CMenuContentsPane::OnListSelChange()
{
    if (m_bPanelShown)
        LoadSelectedIntoPanel();
}

void CMenuContentsPane::HidePanel()
{
    if (!m_bPanelShown || !m_pForm)
        return;
    // The lookup runs while the item is still current and the panel still counts as shown, because
    // it may replace the item and reload the panel.
    if (m_bLookupPending)
        RunLookup();
    // Cleared before the viewer hides the panel, so a focus change during the hiding that calls
    // this method again returns at once.
    m_bPanelShown = FALSE;
    m_pForm->GetViewerPanel().HideMenuItemPanel(m_pForm, m_pForm->GetListItem().m_id);
    m_pForm->SetPanelShown(FALSE);
}

void CMenuContentsPane::OnItemChanged(BOOL lookupPending)
{
    if (!m_pCurItem || !m_pMealPlan)
        return;
    SetModified();
    // An item without text has nothing to look up.
    if (m_pCurItem->m_strText.IsEmpty()) {
        m_bLookupPending = FALSE;
        RefillList();
        return;
    }
    // The name is not looked up at each key: the flag waits for MoveDown, MoveUp or HidePanel. The
    // list is rebuilt at once, as the text, day or meal may have changed its row.
    m_bLookupPending = lookupPending;
    RefillList();
}

bool CMenuContentsPane::AddPlanItems(const MenuListItem& other)
{
    // RunLookup calls this with the plan and current item present. Position and row are taken
    // before any change, to find the place again afterwards.
    const int position = PositionOfItem(*m_pMealPlan, m_pCurItem);
    const int line = m_list.GetCurSel();
    if (ShowMessageById(m_hWnd, m_pCurItem->m_strText, IDS_PLAN_ITEMS_ADDED, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return false;
    CMenuData source;
    source.m_idMenu = other.m_id;
    if (!g_pDatabase || g_pDatabase->LoadMealPlan(source) == 2)
        return false;
    int at = position;
    // The copies go in front of the item that named the plan and push it down. With that item at
    // position 3 and two items to add, they go to 3 and 4, at ends as 5, and the naming item now
    // at 5 is deleted. The copies keep their own day and meal.
    for (POSITION pos = source.GetItems().GetHeadPosition(); pos;)
        if (const auto* item = dynamic_cast<const CMenuItem*>(source.GetItems().GetNext(pos)))
            InsertPlanItem(*m_pMealPlan, at++, new CMenuItem(*item));
    DeletePlanItem(*m_pMealPlan, at);
    // The item it pointed to has just been deleted. The selection is cleared as well, so that
    // RefillList does not look for an outdated position.
    m_pCurItem = nullptr;
    m_bLookupPending = FALSE;
    m_list.SetCurSel(-1);
    RefillList();
    SelectPosition(position, line >= 0 ? line : m_list.GetCount() - 1);
    LoadSelectedIntoPanel();
    SetModified();
    return true;
}

void CMenuContentsPane::LookUpCurrentItem()
{
    if (!m_pCurItem || !m_pMealPlan)
        return;
    // Used after a plan is picked in the Find dialog: the name is settled, so the lookup need not
    // wait until the item is left.
    SetModified();
    RunLookup();
}

void CMenuContentsPane::ShowTexts()
{
    if (!m_pMealPlan)
        return;
    SetTextQuietly(m_editName, m_pMealPlan->m_strName, m_bFilling);
    SetTextQuietly(m_editDescription, m_pMealPlan->m_strDescription, m_bFilling);
}

void CMenuContentsPane::RunLookup()
{
    // Cleared first, so that the same name is not looked up again from a nested call or the next
    // move.
    m_bLookupPending = FALSE;
    if (!m_pCurItem || !g_pDatabase || m_pCurItem->m_strText.IsEmpty())
        return;
    if (IsType(m_pCurItem, "R")) {
        // A recipe name that is not found stays in the plan as plain text without a record id.
        if (!TakeRecipeByTitle(*m_pCurItem)) {
            ShowMessageById(m_hWnd, nullptr, IDS_RECIPE_TO_TEXT, MB_OK | MB_ICONEXCLAMATION);
            m_pCurItem->m_strType = "E";
            m_pCurItem->m_idItem = CRecordId();
        }
    } else if (IsType(m_pCurItem, "M")) {
        // FindMealPlan gets a name with 0 here, while the calls that pass 1 give it an id. If it
        // finds nothing, the cached plans are searched without regard to case.
        const MenuListItem* other = g_pDatabase->FindMealPlan(m_pCurItem->m_strText, 0);
        if (!other) {
            for (int i = 0; !other && i < g_pDatabase->GetMealPlanCache().GetSize(); ++i) {
                const auto* plan = dynamic_cast<const MenuListItem*>(g_pDatabase->GetMealPlanCache().GetAt(i));
                if (plan && plan->m_strName.CompareNoCase(m_pCurItem->m_strText) == 0)
                    other = plan;
            }
        }
        if (!other) {
            ShowMessageById(m_hWnd, nullptr, IDS_PLAN_TO_TEXT, MB_OK | MB_ICONEXCLAMATION);
            m_pCurItem->m_strType = "E";
            m_pCurItem->m_idItem = CRecordId();
        } else if (other->m_id.GetNumber() == m_pMealPlan->m_idMenu.GetNumber() && m_pMealPlan->m_idMenu.GetNumber()) {
            CString text = m_pCurItem->m_strText + LoadStringById(IDS_PLAN_INTO_ITSELF);
            VxcMessageBox(m_hWnd, text, LoadStringById(kProductCaption), MB_OK | MB_ICONEXCLAMATION);
            m_pCurItem->m_strText.Empty();
            m_pCurItem->m_strType = "E";
            m_pCurItem->m_idItem = CRecordId();
        } else {
            // other points into the database's own data, and AddPlanItems asks the user and loads
            // a plan before it is done, so it gets a copy.
            const MenuListItem copy(*other);
            m_pCurItem->m_idItem = copy.m_id;
            // On success the list and panel have already been reloaded and the item is gone, so
            // nothing is left to do. If the user cancels, the item stays as a reference to the
            // plan.
            if (AddPlanItems(copy))
                return;
        }
    }
    RefillList();
    if (m_bPanelShown && m_pForm)
        m_pForm->GetViewerPanel().LoadMenuItemPanel(m_pCurItem);
}

void CMenuContentsPane::NextField(bool forward)
{
    static const UINT kFields[4] = {IDC_PLAN_PANE_NAME, IDC_PLAN_PANE_DESCRIPTION, IDC_PLAN_PANE_SERVINGS, IDC_PLAN_PANE_ITEMS};
    HWND focus = ::GetFocus();
    // -1 stands for a focus outside the four fields, as in the item panel; both Tab and Shift+Tab
    // then lead to the name. Otherwise the order wraps: forward from the list to the name,
    // backward from the name to the list.
    int current = -1;
    for (int i = 0; i < 4; ++i)
        if (focus && focus == ::GetDlgItem(m_hWnd, static_cast<int>(kFields[i])))
            current = i;
    int next = 0;
    if (forward)
        next = current < 0 || current == 3 ? 0 : current + 1;
    else
        next = current < 0 ? 0 : current == 0 ? 3 : current - 1;
    CWnd* field = GetDlgItem(kFields[next]);
    if (!field)
        return;
    // Focus has side effects through OnCommand: the list opens the item panel, the other three
    // fields close it.
    field->SetFocus();
    if (kFields[next] == IDC_PLAN_PANE_SERVINGS)
        m_editServings.SetSel(0, -1);
}

void CMenuContentsPane::MoveDown()
{
    if (!m_bPanelShown) {
        // The key is sent straight to the control, past PreTranslateMessage, so it does not come
        // back here. Enter also arrives as this call and so acts as Down.
        if (HWND focus = ::GetFocus())
            ::SendMessageA(focus, WM_KEYDOWN, VK_DOWN, 0);
        return;
    }
    if (m_bLookupPending)
        RunLookup();
    // The last-row test below needs current rows, and the lookup may have replaced one item with
    // several.
    RefillList();
    // The list shows the items by day and meal: the new item joins the last
    // line's day and meal, so that it comes right below it.
    if (m_pMealPlan && m_list.GetCurSel() == m_list.GetCount() - 1) {
        AppendEmptyItem(*m_pMealPlan, PlanItemAt(*m_pMealPlan, SelectedPosition()));
        RefillList();
    }
    m_list.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    // The list has moved its selection by now, and the panel follows it.
    LoadSelectedIntoPanel();
}

void CMenuContentsPane::MoveUp()
{
    if (!m_bPanelShown) {
        if (HWND focus = ::GetFocus())
            ::SendMessageA(focus, WM_KEYDOWN, VK_UP, 0);
        return;
    }
    if (m_bLookupPending)
        RunLookup();
    // There is no wrapping: on the first row the list stays where it is.
    m_list.SendMessage(WM_KEYDOWN, VK_UP, 0);
    LoadSelectedIntoPanel();
}

void CMenuContentsPane::DeleteItem()
{
    const int line = m_list.GetCurSel();
    // The current row and its position are taken together, before the deletion changes what they
    // mean.
    const int position = SelectedPosition();
    if (!m_pMealPlan || line < 0 || position < 0)
        return;
    DeletePlanItem(*m_pMealPlan, position);
    m_pCurItem = nullptr;
    SetModified();
    // The next item moves up into the deleted row, so the same row is chosen again. When the last
    // row goes, the one above is taken: deleting row 5 of 0 to 5 gives 4. The list has not been
    // refilled yet, so GetCount is still the old count.
    int next = line;
    if (m_pMealPlan->GetItems().IsEmpty()) {
        AppendEmptyItem(*m_pMealPlan);
        next = 0;
    } else if (line == m_list.GetCount() - 1) {
        next = line - 1;
    }
    m_list.SetCurSel(-1);
    RefillList();
    SelectPosition(-1, next < 0 ? 0 : next);
    LoadSelectedIntoPanel();
}

void CMenuContentsPane::InsertItem()
{
    const int line = m_list.GetCurSel();
    const int position = SelectedPosition();
    if (!m_pMealPlan || line < 0 || position < 0)
        return;
    const CMenuItem* before = PlanItemAt(*m_pMealPlan, position);
    auto* item = new CMenuItem;
    item->m_strType = "E";
    // The new item takes the day and meal of the selected one, so it appears right above it and
    // not under another heading. The plan is not marked as modified, because a blank item is not
    // saved; typing in it marks the plan.
    if (before) {
        item->m_nDay = before->m_nDay;
        item->m_nMeal = before->m_nMeal;
    }
    InsertPlanItem(*m_pMealPlan, position, item);
    m_list.SetCurSel(-1);
    RefillList();
    SelectPosition(position, line);
    LoadSelectedIntoPanel();
}

// ---- The item panel --------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMenuItemPanel, CMenuItemSidePanel)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CMenuItemPanel::CMenuItemPanel(CWnd* pForm, const RECT& rect)
{
    // Creates the panel window and its font, so it has to come before any child control.
    m_look.CreatePanel(*this, pForm, rect);
    CFont* font = &m_look.Font();
    // The label objects are kept in m_labels, because destroying a CStatic would also destroy its
    // window.
    auto label = [this, font](const char* text, int l, int t, int r, int b, DWORD style = SS_LEFT) {
        auto control = std::make_unique<CStatic>();
        control->Create(text, WS_CHILD | WS_VISIBLE | style, CRect(l, t, r, b), this);
        control->SetFont(font);
        m_labels.push_back(std::move(control));
    };
    // Wider than the classic layout where a label's text would be cut.
    label("Day:", 10, 8, 40, 28);
    // The style is passed as its high word: 0x50810000 becomes 0x5081. Edit styles such as
    // ES_CENTER lie in the low word and would be lost, so they are added to the window afterwards.
    m_editDay.Create(HIWORD(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP), kCharDigits, CRect(42, 8, 72, 28), this,
                     IDC_ITEM_DAY);
    ::SetWindowLongA(m_editDay.m_hWnd, GWL_STYLE, ::GetWindowLongA(m_editDay.m_hWnd, GWL_STYLE) | ES_CENTER | ES_AUTOHSCROLL);
    m_editDay.SetRange(0, kMaxDay);
    if (m_spinDay.Create(WS_CHILD | WS_VISIBLE, CRect(72, 8, 84, 28), this, IDC_ITEM_DAY_SPIN))
        m_spinDay.SetPartner(&m_editDay);
    label("Meal:", 96, 8, 130, 28);
    m_comboMeal.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(132, 8, 242, 124),
                       this, IDC_ITEM_MEAL);
    label("Name:", 10, 36, 50, 56);
    m_editName.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, CRect(52, 36, 242, 56), this,
                      IDC_ITEM_NAME);
    m_group.Create("Item Type", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(10, 64, 242, 136), this, 0xFFFF);
    // WS_GROUP starts the radio group and the two buttons after it have no WS_GROUP, so Windows
    // unchecks the others when one is clicked.
    m_radioRecipe.Create("Recipe", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON,
                         CRect(21, 84, 121, 102), this, IDC_ITEM_RECIPE);
    m_radioPlan.Create("Meal Plan", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(131, 84, 231, 102), this,
                       IDC_ITEM_MEALPLAN);
    m_radioText.Create("Text", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(21, 110, 121, 128), this,
                       IDC_ITEM_TEXT);
    label("Servings:", 10, 144, 68, 164);
    m_editServings.Create(HIWORD(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP), kCharDigits,
                          CRect(70, 144, 106, 164), this, IDC_ITEM_SERVINGS);
    m_editServings.SetRange(1, kMaxServings);
    if (m_spinServings.Create(WS_CHILD | WS_VISIBLE, CRect(106, 144, 118, 164), this, IDC_ITEM_SERVINGS_SPIN))
        m_spinServings.SetPartner(&m_editServings);
    m_btnDelete.Create("Delete Item", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(6, 172, 82, 196),
                       this, IDC_ITEM_DELETE);
    m_btnInsert.Create("Insert Item", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(86, 172, 162, 196),
                       this, IDC_ITEM_INSERT);
    m_btnFind.Create("Find Item", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, CRect(166, 172, 242, 196),
                     this, IDC_ITEM_FIND);
    for (CWnd* control :
         {static_cast<CWnd*>(&m_editDay), static_cast<CWnd*>(&m_comboMeal), static_cast<CWnd*>(&m_editName),
          static_cast<CWnd*>(&m_group), static_cast<CWnd*>(&m_radioRecipe), static_cast<CWnd*>(&m_radioPlan),
          static_cast<CWnd*>(&m_radioText), static_cast<CWnd*>(&m_editServings), static_cast<CWnd*>(&m_btnDelete),
          static_cast<CWnd*>(&m_btnInsert), static_cast<CWnd*>(&m_btnFind)})
        if (control->GetSafeHwnd())
            control->SetFont(font);
}

CMenuItemPanel::~CMenuItemPanel()
{
    // The window is destroyed while the control members still exist.
    if (m_hWnd)
        DestroyWindow();
}

CMenuContentsPane* CMenuItemPanel::Pane() const
{
    // Gives null when no contents pane is set; the callers test for that.
    return dynamic_cast<CMenuContentsPane*>(m_pPane);
}

void CMenuItemPanel::EnableControls(BOOL enable)
{
    for (CWnd* control : {static_cast<CWnd*>(&m_editDay), static_cast<CWnd*>(&m_comboMeal),
                          static_cast<CWnd*>(&m_editName), static_cast<CWnd*>(&m_radioRecipe),
                          static_cast<CWnd*>(&m_radioPlan), static_cast<CWnd*>(&m_radioText),
                          static_cast<CWnd*>(&m_btnDelete), static_cast<CWnd*>(&m_btnInsert),
                          static_cast<CWnd*>(&m_btnFind), static_cast<CWnd*>(&m_spinDay)})
        if (control->GetSafeHwnd())
            control->EnableWindow(enable);
    // A plan adjusted to one servings count for all its recipes has no servings per item.
    const CMenuContentsPane* pane = Pane();
    // With the plan set to serve 4, for instance, the servings field stays disabled even when the
    // other controls are enabled.
    const bool adjusted = pane && pane->GetMealPlan() && pane->GetMealPlan()->m_nServings != 0;
    m_editServings.EnableWindow(enable && !adjusted);
    if (m_spinServings.GetSafeHwnd())
        m_spinServings.EnableWindow(enable && !adjusted);
}

void CMenuItemPanel::SetTypeButtons()
{
    m_radioRecipe.SetCheck(0);
    m_radioPlan.SetCheck(0);
    m_radioText.SetCheck(0);
    if (!m_pItem)
        return;
    // Without a record id the type is still open, so all three buttons can be chosen. Find makes
    // sense for a recipe or a plan but not for text.
    if (m_pItem->m_idItem.GetNumber() == 0) {
        m_radioRecipe.EnableWindow(TRUE);
        m_radioPlan.EnableWindow(TRUE);
        m_radioText.EnableWindow(TRUE);
        // A typed name not looked up yet keeps its chosen type.
        CButton& checked = IsType(m_pItem, "R") ? m_radioRecipe : IsType(m_pItem, "M") ? m_radioPlan : m_radioText;
        checked.SetCheck(1);
        m_btnFind.EnableWindow(&checked != &m_radioText);
        return;
    }
    // An item tied to a record keeps the type of that record: the other two buttons are disabled.
    // An unknown type leaves all three unchecked.
    CButton* only = IsType(m_pItem, "R") ? &m_radioRecipe : IsType(m_pItem, "M") ? &m_radioPlan
                    : IsType(m_pItem, "E") ? &m_radioText : nullptr;
    if (!only)
        return;
    for (CButton* radio : {&m_radioRecipe, &m_radioPlan, &m_radioText})
        radio->EnableWindow(radio == only);
    only->SetCheck(1);
}

void CMenuItemPanel::LoadControls()
{
    // Setting the fields raises the same notifications as typing. While this flag is set OnCommand
    // passes them on, so showing an item does not change it or mark the plan. m_pItem must not be
    // null here.
    m_bLoading = true;
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(m_pItem->m_nDay));
    m_editDay.SetWindowText(text);
    m_editName.SetWindowText(m_pItem->m_strText);
    std::snprintf(text, sizeof text, "%d", static_cast<int>(m_pItem->m_nServings));
    m_editServings.SetWindowText(text);
    // The meal names are added once, on the first load, and stay in the combo for later items.
    if (m_comboMeal.GetCount() == 0)
        if (CStringArray* meals = MealNames())
            for (int i = 0; i < meals->GetSize(); ++i)
                m_comboMeal.AddString(meals->GetAt(i));
    m_comboMeal.SetCurSel(m_pItem->m_nMeal);
    SetTypeButtons();
    m_bLoading = false;
}

void CMenuItemPanel::SetItem(CMenuItem* pItem)
{
    // The item belongs to the plan; the panel just writes into it. The pane has to give a new
    // item, or null, whenever it deletes this one.
    m_pItem = pItem;
    if (m_pItem) {
        EnableControls(TRUE);
        LoadControls();
        m_editName.SetFocus();
        return;
    }
    // Null shows a blank, disabled panel and returns the focus to the list, so that the keyboard
    // still has somewhere to work.
    EnableControls(FALSE);
    m_bLoading = true;
    m_editDay.SetWindowText("");
    m_editName.SetWindowText("");
    m_editServings.SetWindowText("");
    m_comboMeal.SetCurSel(-1);
    SetTypeButtons();
    m_bLoading = false;
    if (CMenuContentsPane* pane = Pane())
        pane->GetItemList().SetFocus();
}

void CMenuItemPanel::Changed(BOOL lookupPending)
{
    if (CMenuContentsPane* pane = Pane())
        pane->OnItemChanged(lookupPending);
}

void CMenuItemPanel::OnDayChange()
{
    CString text;
    m_editDay.GetWindowText(text);
    // An empty field reads as day 0.
    const long day = std::strtol(text, nullptr, 10);
    if (day >= 0 && day <= kMaxDay) {
        m_pItem->m_nDay = static_cast<int16_t>(day);
        Changed(TRUE);
        return;
    }
    ShowMessageById(m_hWnd, nullptr, IDS_DAY_RANGE, MB_OK | MB_ICONEXCLAMATION);
    // Written without m_bLoading, unlike the reset in OnServingsChange: the notification this text
    // raises is let through to this method and stores 30.
    m_editDay.SetWindowText("30");
    m_editDay.SetSel(0, -1);
}

void CMenuItemPanel::OnNameChange()
{
    CheckFieldLength(&m_editName, kMaxName, "Recipe or meal plan name", "70");
    m_editName.GetWindowText(m_pItem->m_strText);
    // A typed name stands for nothing until it is looked up again.
    if (!IsType(m_pItem, "E"))
        m_pItem->m_idItem = CRecordId();
    Changed(TRUE);
}

void CMenuItemPanel::OnServingsChange()
{
    CString text;
    m_editServings.GetWindowText(text);
    const long servings = std::strtol(text, nullptr, 10);
    // 0 and an empty field are both accepted as 0. A number such as 1000 brings the message, and
    // the reset is made under m_bLoading because the value is stored directly below.
    if (servings < 0 || servings > kMaxServings) {
        ShowServingsRangeMessage();
        m_bLoading = true;
        m_editServings.SetWindowText("0");
        m_bLoading = false;
        m_editServings.SetSel(0, -1);
        m_pItem->m_nServings = 0;
    } else {
        m_pItem->m_nServings = static_cast<int16_t>(servings);
    }
    // Servings do not affect which record the name stands for, so no lookup is asked for.
    Changed(FALSE);
}

void CMenuItemPanel::OnMealChosen()
{
    const int sel = m_comboMeal.GetCurSel();
    if (sel >= 0)
        m_pItem->m_nMeal = static_cast<int16_t>(sel);
    Changed(TRUE);
}

void CMenuItemPanel::OnType(const char* type)
{
    m_btnFind.EnableWindow(std::string(type) != "E");
    // Clicking the button that is already chosen also sends BN_CLICKED; it must not count as a
    // change.
    if (m_pItem->m_strType == type)
        return;
    m_pItem->m_strType = type;
    if (std::string(type) == "E")
        m_pItem->m_idItem = CRecordId();
    Changed(TRUE);
}

void CMenuItemPanel::OnFindItem()
{
    CMenuContentsPane* pane = Pane();
    if (!m_pItem || !pane)
        return;
    const bool recipe = IsType(m_pItem, "R");
    if (!recipe && !IsType(m_pItem, "M"))
        return;  // text is not looked for
    // g_FindTab works both ways: it picks the page the dialog opens with (0 recipes, 1 meal
    // plans), and after the dialog it tells which page the result came from, which may be another
    // one.
    g_FindTab = recipe ? 0 : 1;
    CFindDlg dialog(m_pItem->m_strText, TRUE, this);
    // The focus passes the pane's fields as the dialog ends: the item stays open.
    pane->HoldPanel(true);
    const INT_PTR answer = dialog.DoModal();
    pane->HoldPanel(false);
    m_editName.SetFocus();
    if (answer != IDOK || !m_pItem)
        return;
    // The found entry is reached through the dialog, so its name is copied while the dialog object
    // still exists.
    const auto* found = dynamic_cast<const CListItem*>(dialog.m_pSelectedItem);
    if (!found)
        return;
    m_pItem->m_strType = g_FindTab == 0 ? "R" : g_FindTab == 1 ? "M" : "E";
    m_pItem->m_strText = found->m_strName;
    if (g_FindTab == 0) {
        if (!TakeRecipeByTitle(*m_pItem)) {
            ShowMessageById(m_hWnd, m_pItem->m_strText, IDS_FOUND_RECIPE_MISSING, MB_OK | MB_ICONEXCLAMATION);
            LoadControls();
            return;
        }
        LoadControls();
        // The recipe is already matched, so no lookup is left pending.
        Changed(FALSE);
        return;
    }
    if (g_FindTab == 1) {
        // A plan stands for its items: they come in at once, or the item turns to text.
        m_pItem->m_idItem = CRecordId();
        LoadControls();
        // The lookup may delete the item m_pItem pointed to and put others in its place, so
        // nothing here may use it afterwards.
        pane->LookUpCurrentItem();
        return;
    }
    m_pItem->m_idItem = CRecordId();
    LoadControls();
    Changed(FALSE);
}

BOOL CMenuItemPanel::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // Messages that do not come from a control, and those raised while fields are being loaded, go
    // to the base class.
    if (lParam == 0 || m_bLoading)
        return CWnd::OnCommand(wParam, lParam);
    CMenuContentsPane* pane = Pane();
    // These three buttons come before the item test: the pane checks its own selection, and
    // OnFindItem tests the item itself.
    switch (id) {
    case IDC_ITEM_DELETE:
        if (code == BN_CLICKED && pane)
            pane->DeleteItem();
        return TRUE;
    case IDC_ITEM_INSERT:
        if (code == BN_CLICKED && pane)
            pane->InsertItem();
        return TRUE;
    case IDC_ITEM_FIND:
        if (code == BN_CLICKED)
            OnFindItem();
        return TRUE;
    default:
        break;
    }
    // The handlers below use m_pItem without testing it.
    if (!m_pItem)
        return CWnd::OnCommand(wParam, lParam);
    if (id == IDC_ITEM_DAY && code == EN_CHANGE)
        OnDayChange();
    else if (id == IDC_ITEM_NAME && code == EN_CHANGE)
        OnNameChange();
    else if (id == IDC_ITEM_SERVINGS && code == EN_CHANGE)
        OnServingsChange();
    else if (id == IDC_ITEM_MEAL && (code == CBN_SELCHANGE || code == CBN_CLOSEUP))
        OnMealChosen();
    else if (id == IDC_ITEM_RECIPE && code == BN_CLICKED)
        OnType("R");
    else if (id == IDC_ITEM_MEALPLAN && code == BN_CLICKED)
        OnType("M");
    else if (id == IDC_ITEM_TEXT && code == BN_CLICKED)
        OnType("E");
    else
        return CWnd::OnCommand(wParam, lParam);
    return TRUE;
}

HBRUSH CMenuItemPanel::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (HBRUSH brush = m_look.CtlColor(pDC, nCtlColor))
        return brush;
    return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CMenuItemPanel::OnDestroy()
{
    CWnd::OnDestroy();
    m_look.Release();
}

// ---- The form ----------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CMenuEditForm, CFormView)

BEGIN_MESSAGE_MAP(CMenuEditForm, CFormView)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_COMMAND(IDC_FORM_BACK, OnBack)
    ON_COMMAND(IDC_MEALPLAN_SAVE, OnSave)
    ON_COMMAND(IDC_MEALPLAN_CATS, OnCategories)
    ON_COMMAND(IDC_MEALPLAN_REF, OnReferences)
    ON_COMMAND(IDM_TOOLS_SPELL_CHECK, OnSpellCheck)
END_MESSAGE_MAP()

const UINT kEditColourIds[kColourTableSize] = {IDS_COLOURS_VIEW, 0, 0, 0, 0, IDS_COLOURS_VIEW_2, IDS_COLOURS_VIEW_3,
                                               0, 0, 0, 0};

CMenuEditForm::CMenuEditForm()
    : CFormView(IDD_MEALPLAN_EDIT_FORM), m_colours(kEditColourIds, {kFormColour, kPanelTextColour, kFormColour})
{
    // Held for as long as the form is open; OnDestroy puts the earlier topic back.
    m_helpTopic.Keep(kHelpMealPlanEdit);
}

CMenuEditForm::~CMenuEditForm() = default;

void CMenuEditForm::OnInitialUpdate()
{
    CNavigator::ScaleFormFont(this);
    SetScrollSizes(MM_TEXT, CSize(0, 0));
    // The viewer panel has to exist before the OnUpdate call at the end, which shows the plan's
    // photos and texts in it.
    m_ViewerPanel.Create(this, FORM_MEALPLAN_EDIT);
    m_ViewerPanel.SetColors(m_colours[kPanelColour], m_colours[kPanelTextColour]);
    // A hidden control of the dialog template marks where the pane goes; its screen rectangle is
    // converted to the form's coordinates.
    if (CWnd* placeholder = GetDlgItem(IDC_VIEW_TEXT)) {
        placeholder->GetWindowRect(&m_rectList);
        ScreenToClient(&m_rectList);
        placeholder->ShowWindow(SW_HIDE);
    }
    m_pContents = std::make_unique<CMenuContentsPane>(this, m_rectList);
    SetupBitmapButton(this, m_btnBack, IDC_FORM_BACK, "BACKUP", "BACKDN", "BACKUP", "BACKGR");
    m_viewerButtons.Setup(this);
    if (g_pNavigator)
        g_pNavigator->SetCurrentForm(this);
    UpdateWindow();
    // Called directly because an earlier OnUpdate returns while there is no pane, so this is the
    // call that first loads the plan.
    OnUpdate(nullptr, 0, nullptr);
}

void CMenuEditForm::OnUpdate(CView*, LPARAM, CObject*)
{
    if (!m_pContents)
        return;  // before the initial update
    // Starts from a blank entry, so nothing of the previous plan remains when the id is 0 or
    // unknown. An id without a stored entry is still kept, and LoadPlan tries it.
    m_listItem = MenuListItem();
    m_listItem.m_cKind = 'M';
    const CRecordId id = g_pNavigator ? g_pNavigator->GetMealPlanId() : CRecordId();
    if (id.GetNumber() != 0 && g_pDatabase)
        if (const MenuListItem* stored = g_pDatabase->FindMealPlan(id.GetText(), 1))
            m_listItem = *stored;
    if (id.GetNumber() != 0 && m_listItem.m_id.GetNumber() == 0)
        m_listItem.m_id = id;
    // The flag is reset without saving, so unsaved edits do not survive an update.
    m_bModified = 0;
    if (LoadPlan())
        m_pContents->GetNameEdit().SetFocus();
}

bool CMenuEditForm::LoadPlan()
{
    CWaitCursor wait;
    auto* doc = dynamic_cast<CMenuDoc*>(GetDocument());
    m_pMealPlan = doc ? doc->LoadMealPlan(m_listItem.m_id) : nullptr;
    if (!m_pMealPlan) {
        // The pane would otherwise keep a pointer to the previous plan. With null, its methods
        // that need a plan return early.
        m_pContents->SetMealPlan(nullptr);
        ShowMessageById(m_hWnd, nullptr, IDS_MEALPLAN_NOT_FOUND, MB_OK);
        return false;
    }
    // The pane must have the plan before FillControls, which does nothing without one.
    m_pContents->SetMealPlan(m_pMealPlan);
    m_pContents->FillControls();
    ShowInViewer();
    return true;
}

void CMenuEditForm::ShowInViewer()
{
    int related = 0;
    m_nContentFlags = 0;
    // While an item is being edited the panel takes the place of the plan's photos and texts, and
    // the content flags stay 0.
    if (!m_pContents->IsPanelShown())
        m_ViewerPanel.ShowItem(this, m_listItem.m_id, &m_pMealPlan->GetReferences(), &m_nContentFlags, &related);
    SetPanelShown(m_pContents->IsPanelShown());
}

void CMenuEditForm::SetPanelShown(BOOL shown)
{
    // m_nContentFlags is kept, so the right buttons come back once the panel closes.
    m_viewerButtons.SetPanel(shown ? 0 : m_nContentFlags);
}

int16_t CMenuEditForm::SaveIfModified()
{
    // IDYES means that the plan was written. IDCANCEL covers all other outcomes: nothing to save,
    // no name, a name already in use or a failed write.
    if (!m_bModified || !m_pMealPlan || !g_pDatabase)
        return IDCANCEL;
    m_pContents->TakeFields();
    CString name = m_pMealPlan->m_strName;
    // The trimmed copy serves the tests below; the plan itself is written with the name as typed.
    name.TrimLeft();
    name.TrimRight();
    if (name.IsEmpty()) {
        ShowMessageById(m_hWnd, nullptr, IDS_PLAN_NEEDS_NAME, MB_OK | MB_ICONEXCLAMATION);
        return IDCANCEL;
    }
    // Plans are found by name: a name another plan has is refused.
    CItemArray& cache = g_pDatabase->GetMealPlanCache();
    for (int i = 0; i < cache.GetSize(); ++i) {
        const auto* other = dynamic_cast<const MenuListItem*>(cache.GetAt(i));
        // The plan's own entry is skipped by id, otherwise a second save would be refused for its
        // own name. Upper and lower case count as the same.
        if (other && other->m_id.GetNumber() != m_pMealPlan->m_idMenu.GetNumber() &&
            other->m_strName.CompareNoCase(name) == 0) {
            ShowMessageById(m_hWnd, nullptr, IDS_PLAN_NOT_SAVED, MB_OK | MB_ICONEXCLAMATION);
            return IDCANCEL;
        }
    }
    // Items without text are not written; the plan shown keeps them until it is read again.
    CMenuData written(*m_pMealPlan);
    written.GetItems().DeleteAll();
    for (POSITION pos = m_pMealPlan->GetItems().GetHeadPosition(); pos;)
        if (const auto* item = dynamic_cast<const CMenuItem*>(m_pMealPlan->GetItems().GetNext(pos)))
            if (!item->m_strText.IsEmpty())
                written.GetItems().AddTail(new CMenuItem(*item));
    // A plan with id 0 is added as a new record; any other id replaces the existing one.
    const BOOL saved = written.m_idMenu.GetNumber() == 0 ? g_pDatabase->UpdateMealPlan(written, TRUE)
                                                         : g_pDatabase->ReplaceMealPlan(written);
    if (!saved) {
        ShowMessageById(m_hWnd, nullptr, IDS_PLAN_NOT_SAVED, MB_OK | MB_ICONEXCLAMATION);
        return IDCANCEL;
    }
    // The new id goes back into the plan shown, so that the next save replaces the record instead
    // of adding another.
    m_pMealPlan->m_idMenu = written.m_idMenu;
    m_bModified = 0;
    return IDYES;
}

void CMenuEditForm::OnSave()
{
    CWaitCursor wait;
    if (SaveIfModified() != IDYES)
        return;
    // g_pDatabase needs no test here, as IDYES is not returned without a database.
    if (const MenuListItem* stored = g_pDatabase->FindMealPlan(m_pMealPlan->m_idMenu.GetText(), 1))
        m_listItem = *stored;
    m_listItem.m_nServings = m_pMealPlan->m_nServings;
    if (g_pNavigator)
        g_pNavigator->SetMealPlanId(m_listItem.m_id);
    // The item panel holds a pointer to an item, so the viewer lets it go before the plan is read
    // again. Focusing the list afterwards opens the panel through OnListFocus, on an item of the
    // newly read plan.
    const BOOL panel = m_pContents->IsPanelShown();
    if (panel)
        m_ViewerPanel.HideMenuItemPanel(this, m_listItem.m_id);
    LoadPlan();
    if (panel)
        m_pContents->GetItemList().SetFocus();
}

void CMenuEditForm::OnBack()
{
    if (g_pNavigator)
        g_pNavigator->Navigate(NAV_BACK);
}

void CMenuEditForm::OnCategories()
{
    if (!m_pMealPlan)
        return;
    // The texts are taken first so that the dialog gets the plan as it appears on screen. The plan
    // is marked as modified only if the call reports success.
    m_pContents->TakeFields();
    if (AttachMealPlanCategories(this, *m_pMealPlan))
        SetModifiedFlag();
}

void CMenuEditForm::OnReferences()
{
    if (!m_pMealPlan)
        return;
    m_pContents->TakeFields();
    if (AttachMealPlanReferences(this, *m_pMealPlan)) {
        SetModifiedFlag();
        // The photos and texts the viewer offers follow the references.
        ShowInViewer();
    }
}

void CMenuEditForm::OnSpellCheck()
{
    if (!m_pMealPlan)
        return;
    m_pContents->TakeFields();
    // The speller gets pointers to the plan's own strings, so corrections go straight into the
    // plan. Empty texts are left out; if both are empty, the check counts as complete.
    std::vector<CString*> texts;
    for (CString* text : {&m_pMealPlan->m_strDescription, &m_pMealPlan->m_strName})
        if (!text->IsEmpty())
            texts.push_back(text);
    bool changed = false;
    const int16_t result =
        texts.empty() ? 1 : CheckSpelling(texts.data(), static_cast<int>(texts.size()), changed, kMealPlanSpellHelp);
    if (changed)
        SetModifiedFlag();
    if (!result) {
        ShowMessageById(m_hWnd, nullptr, IDS_PLAN_SPELL_FAILED, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    ShowMessageById(m_hWnd, nullptr, IDS_SPELL_COMPLETE, MB_OK);
    // The corrections are in the plan but not yet in the fields, and the next TakeFields would
    // overwrite them with the old text.
    if (changed)
        m_pContents->ShowTexts();
}

BOOL CMenuEditForm::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // The order counts: tool bar commands first, then the viewer buttons, then help; what is left
    // goes to the message map.
    if (CToolForm::ForwardToolCommand(wParam, lParam))
        return TRUE;
    if (m_viewerButtons.RunCommand(m_ViewerPanel, id, false, CRecordId(), &m_listItem))
        return TRUE;
    if (id == ID_FORM_HELP) {
        OpenHelpTopic(m_hWnd);
        return TRUE;
    }
    return CFormView::OnCommand(wParam, lParam);
}

BOOL CMenuEditForm::PreTranslateMessage(MSG* pMsg)
{
    // Keys are caught before the controls see them, so that the pane's fields and the item panel
    // work as one form. Returning TRUE consumes the key.
    if (pMsg->message == WM_KEYDOWN && m_pContents && m_pContents->GetSafeHwnd()) {
        HWND focus = ::GetFocus();
        CMenuItemSidePanel* panel = m_ViewerPanel.GetMenuItemPanel();
        const bool inPane = focus && ::IsChild(m_pContents->m_hWnd, focus);
        const bool inPanel = focus && panel && panel->GetSafeHwnd() && ::IsChild(panel->m_hWnd, focus);
        // A drop-down list open in the panel keeps its own keys.
        const bool listOpen = inPanel && ::SendMessageA(::GetParent(focus), CB_GETDROPPEDSTATE, 0, 0);
        if ((inPane || inPanel) && !listOpen) {
            const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
            const HWND description = m_pContents->GetDescriptionEdit().m_hWnd;
            switch (pMsg->wParam) {
            case VK_TAB:
                // Tab moves forward and Shift+Tab backward through the pane's four fields.
                m_pContents->NextField(!shift);
                return TRUE;
            case VK_RETURN:
                // The description has several lines, so Enter, Up and Down keep their usual
                // meaning there.
                if (focus == description)
                    break;  // a new line of the description
                m_pContents->MoveDown();
                return TRUE;
            case VK_DOWN:
                if (focus == description)
                    break;
                m_pContents->MoveDown();
                return TRUE;
            case VK_UP:
                if (focus == description)
                    break;
                m_pContents->MoveUp();
                return TRUE;
            // Consumed without any action, so Escape does not reach the control or the framework.
            case VK_ESCAPE:
                return TRUE;
            default:
                break;
            }
        }
    }
    // Help works with the focus anywhere in the form, not just in the pane or the panel.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1) {
        OpenHelpTopic(m_hWnd);
        return TRUE;
    }
    return CFormView::PreTranslateMessage(pMsg);
}

HBRUSH CMenuEditForm::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = m_colours.CtlColor(pDC, nCtlColor);
    return brush ? brush : CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CMenuEditForm::OnDestroy()
{
    CFormView::OnDestroy();
    ReleaseObject();
    // The pane holds a plain pointer to this form, so its window and object go here, while the
    // form object still exists. The later steps release what the constructor set up: the colour
    // brushes and the help topic.
    if (m_pContents && m_pContents->GetSafeHwnd())
        m_pContents->DestroyWindow();
    m_pContents.reset();
    m_colours.DeleteBrushes();
    m_helpTopic.Restore();
}
