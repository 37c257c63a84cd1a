/*
 * Shows the Find dialog and turns its controls' events into calls on the find functions. A change
 * of tab or mode stores the choice, empties the found list and text, and then sets the controls up
 * again through SetUpTab or SetUpMode. A search reads the visible entry box, shows the returned
 * messages and refills the list box from g_FindFoundList. View puts that list into line order and
 * leaves the chosen entry in m_pSelectedItem for the caller. Closing by either route passes
 * through OnDestroy, which stores the tab and text for the next opening.
 */
#include "FindDlg.h"

#include "AppGlobals.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "FindSearch.h"
#include "ListItem.h"
#include "Messages.h"
#include "WindowLayout.h"
#include "resource.h"

namespace {

const COLORREF kGrey = RGB(192, 192, 192);

// The meal plan tab has a single mode and so no button here.
const int kRadioIds[] = {IDC_FIND_RECIPE_CONTENTS, IDC_FIND_RECIPE_CATEGORY, IDC_FIND_RECIPE_INGREDIENT,
                         IDC_FIND_ING_NAME, IDC_FIND_ING_CATEGORY};

int ModeOfRadio(UINT id)
{
    switch (id) {
    case IDC_FIND_RECIPE_CONTENTS: return find::kRecipeContents;
    case IDC_FIND_RECIPE_CATEGORY: return find::kRecipeCategory;
    case IDC_FIND_RECIPE_INGREDIENT: return find::kRecipeIngredient;
    case IDC_FIND_ING_NAME: return find::kIngredientName;
    case IDC_FIND_ING_CATEGORY: return find::kIngredientCategory;
    default: return 0;
    }
}

int RadioOfMode(int mode)
{
    switch (mode) {
    case find::kRecipeContents: return IDC_FIND_RECIPE_CONTENTS;
    case find::kRecipeCategory: return IDC_FIND_RECIPE_CATEGORY;
    case find::kRecipeIngredient: return IDC_FIND_RECIPE_INGREDIENT;
    case find::kIngredientName: return IDC_FIND_ING_NAME;
    case find::kIngredientCategory: return IDC_FIND_ING_CATEGORY;
    default: return 0;
    }
}

}  // namespace

// Double-clicking a line does the same as View. The first radio range may take in other controls,
// which is harmless because OnRadio ignores an id that ModeOfRadio does not know.
BEGIN_MESSAGE_MAP(CFindDlg, CDialog)
    ON_BN_CLICKED(IDC_FIND_START, OnStartSearch)
    ON_BN_CLICKED(IDC_FIND_NARROW, OnSearchFoundList)
    ON_BN_CLICKED(IDC_FIND_VIEW, OnView)
    ON_LBN_DBLCLK(IDC_FIND_LIST, OnView)
    ON_LBN_SELCHANGE(IDC_FIND_LIST, OnListSelChange)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_FIND_RECIPE_CATEGORY, IDC_FIND_ING_CATEGORY, OnRadio)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_FIND_RECIPE_CONTENTS, IDC_FIND_RECIPE_CONTENTS, OnRadio)
    ON_CBN_SETFOCUS(IDC_FIND_FIELD, OnFieldSetFocus)
    ON_CBN_SELCHANGE(IDC_FIND_FIELD, OnFieldSelChange)
    ON_CBN_EDITUPDATE(IDC_FIND_CATEGORY, OnCategoryEditUpdate)
    ON_CBN_SELCHANGE(IDC_FIND_CATEGORY, OnCategorySelChange)
    ON_CBN_SELCHANGE(IDC_FIND_INGREDIENT_NAME, OnIngredientSelChange)
    ON_CBN_CLOSEUP(IDC_FIND_INGREDIENT_NAME, OnIngredientCloseUp)
    ON_CBN_DROPDOWN(IDC_FIND_INGREDIENT_NAME, OnIngredientDropDown)
    ON_CBN_EDITUPDATE(IDC_FIND_INGREDIENT_NAME, OnIngredientEditUpdate)
    ON_VBXEVENT(g_vbxTabActivate, IDC_FIND_TABS, OnTabActivate)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_FIND_HELP, OnHelp)
END_MESSAGE_MAP()

CFindDlg::CFindDlg(const char* initialText, BOOL bPaste, CWnd* pParent)
    : CDialog(IDD_FIND, pParent), m_strSearch(initialText ? initialText : ""), m_bPaste(bPaste)
{
    // One brush serves the dialog's whole life, since OnCtlColor hands it out on each paint and
    // the system does not free it.
    m_hbrGrey = ::CreateSolidBrush(kGrey);
}

CFindDlg::~CFindDlg()
{
    if (m_hbrGrey)
        ::DeleteObject(m_hbrGrey);
}

BOOL CFindDlg::OnInitDialog()
{
    // 1.
    CDialog::OnInitDialog();
    // Saved before SetUpTab puts the tab's own help context in its place; OnDestroy restores it.
    m_savedHelp = g_nHelpContext;
    // The member controls must be attached before SetUpTab, which already fills and shows them.
    m_field.SubclassDlgItem(IDC_FIND_FIELD, this);
    m_text.SubclassDlgItem(IDC_FIND_TEXT, this);
    m_ingredient.SubclassDlgItem(IDC_FIND_INGREDIENT_NAME, this);
    m_category.SubclassDlgItem(IDC_FIND_CATEGORY, this);
    m_list.SubclassDlgItem(IDC_FIND_LIST, this);
    FitFormToScreen(this);
    if (CWnd* owner = GetParent())
        CenterOverParent(owner, this);
    else if (CWnd* main = AfxGetMainWnd())
        CenterOverParent(main, this);
    // 2.
    SetDlgItemText(IDC_FIND_VIEW, LoadStringById(m_bPaste ? IDS_FIND_PASTE : IDS_FIND_VIEW));
    // 3.
    m_strSearch = find::ApplyOpeningRules(m_strSearch);
    // 4.
    for (UINT id = IDS_FIND_FIELD_TITLE; id <= IDS_FIND_FIELD_SOUNDS_LIKE; ++id)
        m_field.AddString(LoadStringById(id));
    // A field must be selected before SetUpTab runs, because SetUpMode picks the prompt by it.
    m_field.SetCurSel(find::kTitle);
    // 5.
    SetUpTab();
    // 6.
    if (m_tabs.Attach(this, IDC_FIND_TABS))
        m_tabs.SetCurrentTab(g_FindTab);
    // 7.
    for (POSITION pos = g_FindHistory.GetHeadPosition(); pos;)
        m_text.AddString(g_FindHistory.GetNext(pos));
    if (m_text.GetCount() > 0) {
        m_text.SetCurSel(0);
        m_text.GetLBText(0, m_strSearch);
    }
    return FALSE;  // the focus is where the mode set-up put it
}

void CFindDlg::OnOK()
{
    // Enter goes to the default button; the dialog ends only by View or Close.
    OnStartSearch();
}

void CFindDlg::SetUpTab()
{
    const int tab = g_FindTab;
    // For a tab outside 0 to 2 the controls, the mode and the help context stay as they are; the
    // list and entry box are still refreshed.
    if (tab >= 0 && tab <= 2) {
        auto show = [this](int id, bool on) {
            if (CWnd* w = GetDlgItem(id))
                w->ShowWindow(on ? SW_SHOW : SW_HIDE);
        };
        show(IDC_FIND_BY_GROUP, tab != 1);
        for (int id : {IDC_FIND_RECIPE_CONTENTS, IDC_FIND_RECIPE_CATEGORY, IDC_FIND_RECIPE_INGREDIENT, IDC_FIND_FIELD})
            show(id, tab == 0);
        show(IDC_FIND_MEALPLAN_NAME, false);
        show(IDC_FIND_MEALPLAN_RECIPE, false);
        show(IDC_FIND_ING_NAME, tab == 2);
        show(IDC_FIND_ING_CATEGORY, tab == 2);
        SetDlgItemText(IDC_FIND_FOUND_LABEL, LoadStringById(find::FoundLabelOf(tab)));
        // The mode has to be loaded before SetUpMode, which chooses the prompt and entry box from
        // m_nMode.
        m_nMode = static_cast<int16_t>(find::TabMode(tab));
        g_nHelpContext = find::HelpContextOf(tab);
    }
    RefillList();
    SetUpMode();
    if (int radio = RadioOfMode(m_nMode))
        for (int id : kRadioIds)
            CheckDlgButton(id, id == radio ? BST_CHECKED : BST_UNCHECKED);
}

// SetUpMode shows the box chosen here and RunSearch reads it, so the text searched for is the one
// the user sees.
CWnd* CFindDlg::EntryBox(int mode)
{
    switch (find::BoxOf(mode)) {
    case find::kCategoryBox: return &m_category;
    case find::kIngredientNameBox: return &m_ingredient;
    default: return &m_text;
    }
}

void CFindDlg::SetUpMode(bool moveFocus)
{
    const int field = m_field.GetCurSel();
    SetDlgItemText(IDC_FIND_PROMPT, LoadStringById(find::PromptOf(m_nMode, field)));
    CWnd* box = EntryBox(m_nMode);
    for (CWnd* w : {static_cast<CWnd*>(&m_text), static_cast<CWnd*>(&m_ingredient), static_cast<CWnd*>(&m_category)})
        w->ShowWindow(w == box ? SW_SHOW : SW_HIDE);
    // The categories are loaded on the first use of a category mode; afterwards the box is no
    // longer empty and this is skipped. Each line's data points to an entry of the database's own
    // list, which the dialog does not own.
    if ((m_nMode == find::kRecipeCategory || m_nMode == find::kIngredientCategory) && m_category.GetCount() == 0 &&
        g_pDatabase) {
        CWaitCursor wait;
        CCustObList& basics = g_pDatabase->GetBasicIngredients();
        for (POSITION pos = basics.GetHeadPosition(); pos;) {
            auto* item = dynamic_cast<CListItem*>(basics.GetNext(pos));
            if (!item)
                continue;
            int line = m_category.AddString(item->m_strName);
            if (line >= 0)
                m_category.SetItemDataPtr(line, item);
        }
        if (basics.GetCount() > 1)
            m_category.SetCurSel(0);
    }
    if (m_nMode == find::kRecipeIngredient || m_nMode == find::kIngredientName)
        m_ingredient.SetText(m_strSearch);
    // Written after any SetCurSel above, so the search text, even an empty one, replaces the name
    // that the selection put in the box.
    box->SetWindowText(m_strSearch);
    // OnFieldSetFocus passes false, since moving the focus would take it from the field box the
    // user has just entered.
    if (moveFocus && m_nMode != find::kFieldFocus)
        GotoDlgCtrl(box);
}

void CFindDlg::RefillList()
{
    m_list.ResetContent();
    if (!g_FindFoundList.IsEmpty()) {
        SetDlgItemInt(IDC_FIND_COUNT, static_cast<UINT>(g_FindFoundList.GetCount()), FALSE);
        for (POSITION pos = g_FindFoundList.GetHeadPosition(); pos;) {
            CObject* o = g_FindFoundList.GetNext(pos);
            auto* item = dynamic_cast<CListItem*>(o);
            if (!item)
                continue;
            // A sorted box may place the name anywhere, so the entry's pointer goes with the line.
            // OnView reads these pointers back to learn the order on screen.
            int line = m_list.AddString(item->m_strName);
            if (line >= 0)
                m_list.SetItemDataPtr(line, o);
        }
    } else {
        // This line stands for no entry. OnView leaves before reading any line while the found
        // list is empty.
        m_list.AddString(LoadStringById(IDS_FIND_NONE_LINE));
        SetDlgItemText(IDC_FIND_COUNT, "0");
    }
    // With nothing found there is nothing to narrow or view, so both buttons are disabled.
    const BOOL any = !g_FindFoundList.IsEmpty();
    if (CWnd* w = GetDlgItem(IDC_FIND_NARROW))
        w->EnableWindow(any);
    if (CWnd* w = GetDlgItem(IDC_FIND_VIEW))
        w->EnableWindow(any);
}

void CFindDlg::Tell(UINT id, const CString& argument, bool productCaption)
{
    // Only this branch uses the argument; the ordinary box shows the string as it is.
    if (productCaption)
        ShowMessageById(m_hWnd, argument.IsEmpty() ? nullptr : argument.c_str(), id, MB_OK);
    else
        AfxMessageBox(LoadStringById(id), MB_OK);
}

void CFindDlg::RunSearch(bool narrow)
{
    if (!UpdateData(TRUE))
        return;
    if (m_nMode < 1 || m_nMode > 7)
        return;
    EntryBox(m_nMode)->GetWindowText(m_strSearch);
    std::vector<find::Message> messages;
    {
        // The inner block ends the wait cursor before any message box opens.
        CWaitCursor wait;
        if (!g_pDatabase)
            return;
        // Worked out before the call because Search changes the found list: narrowing five entries
        // down to none still counts as run. The test mirrors the early returns in Search, so the
        // box gains a line just when the history does.
        const bool ran = !m_strSearch.IsEmpty() && !(narrow && g_FindFoundList.IsEmpty());
        messages = find::Search(*g_pDatabase, g_FindTab, m_nMode, m_strSearch, m_field.GetCurSel(), narrow);
        if (ran) {
            // 8. The text heads the free-text box's lines too.
            m_text.InsertString(0, m_strSearch);
            m_text.SetCurSel(0);
        }
    }
    for (const find::Message& m : messages)
        Tell(m.id, m.argument, m.productCaption);
    // Refilled even after a message, since the search may have emptied or changed the list before
    // reporting.
    RefillList();
}

void CFindDlg::OnStartSearch()
{
    RunSearch(false);
}

void CFindDlg::OnSearchFoundList()
{
    RunSearch(true);
}

void CFindDlg::OnView()
{
    // With no results View only closes the dialog, and the caller sees a cancel.
    if (g_FindFoundList.IsEmpty()) {
        EndDialog(IDCANCEL);
        return;
    }
    std::vector<CObject*> lines;
    for (int i = 0; i < m_list.GetCount(); ++i)
        lines.push_back(static_cast<CObject*>(m_list.GetItemDataPtr(i)));
    find::ReorderFoundList(lines);
    m_pSelectedItem = nullptr;
    int i = 0;
    for (POSITION pos = g_FindFoundList.GetHeadPosition(); pos; ++i) {
        CObject* o = g_FindFoundList.GetNext(pos);
        // If the selected line matches no position the pointer stays null while the dialog still
        // ends with OK, so callers must test it.
        if (i == m_nSelected)
            m_pSelectedItem = o;
    }
    EndDialog(IDOK);
}

void CFindDlg::OnListSelChange()
{
    // Without a selection the box returns a negative number, and the last line chosen stays in
    // force.
    int line = m_list.GetCurSel();
    if (line >= 0)
        m_nSelected = static_cast<int16_t>(line);
}

void CFindDlg::OnRadio(UINT nID)
{
    const int mode = ModeOfRadio(nID);
    if (!mode)
        return;
    m_nMode = static_cast<int16_t>(mode);
    for (int id : kRadioIds)
        CheckDlgButton(id, static_cast<UINT>(id) == nID ? BST_CHECKED : BST_UNCHECKED);
    // The stored mode, the list and the text are all reset before the two calls below, which
    // display them.
    find::ChooseMode(g_FindTab, mode);
    m_strSearch.Empty();
    RefillList();
    SetUpMode();
}

void CFindDlg::OnFieldSetFocus()
{
    if (g_FindTab != 0)
        return;
    // Mode 0 holds only while the controls are set up. The last two lines of this method make it
    // recipe contents again, because RunSearch refuses mode 0.
    m_nMode = find::kFieldFocus;
    find::ChooseMode(0, find::kFieldFocus);
    m_strSearch.Empty();
    RefillList();
    SetUpMode(false);
    CheckDlgButton(IDC_FIND_RECIPE_CONTENTS, BST_CHECKED);
    CheckDlgButton(IDC_FIND_RECIPE_CATEGORY, BST_UNCHECKED);
    CheckDlgButton(IDC_FIND_RECIPE_INGREDIENT, BST_UNCHECKED);
    g_FindRecipeMode = find::kRecipeContents;
    m_nMode = find::kRecipeContents;
}

void CFindDlg::OnFieldSelChange()
{
    // The prompt follows the field (Title Sounds Like has its own).
    if (m_nMode == find::kRecipeContents || m_nMode == find::kFieldFocus)
        SetDlgItemText(IDC_FIND_PROMPT, LoadStringById(find::PromptOf(m_nMode, m_field.GetCurSel())));
}

void CFindDlg::OnCategoryEditUpdate()
{
    CompleteComboText(&m_category, m_strTyped, m_strPrevTyped);
}

// The chosen name is also copied to the free-text box, which is hidden in the category and
// ingredient modes. RunSearch reads the visible box, so the copy is not what those modes search
// for. False means nothing was selected and text is unchanged.
bool CFindDlg::TakeSelection(CComboBox& list, CString& text)
{
    int line = list.GetCurSel();
    if (line < 0)
        return false;
    list.GetLBText(line, text);
    m_text.SetWindowText(text);
    return true;
}

void CFindDlg::OnCategorySelChange()
{
    CString text;
    // The chosen name also counts as typed text, the string OnCategoryEditUpdate passes to
    // CompleteComboText.
    if (TakeSelection(m_category, text))
        m_strTyped = text;
}

void CFindDlg::OnIngredientSelChange()
{
    CString text;
    TakeSelection(m_ingredient, text);
}

void CFindDlg::OnIngredientCloseUp()
{
    CString text;
    if (TakeSelection(m_ingredient, text))
        m_strSearch = text;
}

void CFindDlg::OnIngredientDropDown()
{
    m_ingredient.OnDropDown();
}

void CFindDlg::OnIngredientEditUpdate()
{
    // The control handles the edit first, so the text read next is the one it leaves in the box.
    m_ingredient.OnEditUpdate();
    m_ingredient.GetWindowText(m_strSearch);
}

void CFindDlg::OnTabActivate(UINT, int, CWnd*, LPVOID lpParams)
{
    // The new tab must be stored first, because SetUpTab reads g_FindTab. Clearing the text keeps
    // the old tab's words out of the new entry box.
    find::ActivateTab(static_cast<int>(VbxEventNumParam(lpParams, 0)));
    m_strSearch.Empty();
    SetUpTab();
}

HBRUSH CFindDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Radio buttons and group boxes can ask for their colour as static controls, so the message
    // type alone does not tell them from labels; the window class does. A class name too long for
    // the buffer is cut short and cannot equal "Button".
    if (pWnd && pDC && (nCtlColor == CTLCOLOR_BTN || nCtlColor == CTLCOLOR_STATIC)) {
        char cls[16] = "";
        ::GetClassNameA(pWnd->m_hWnd, cls, sizeof cls);
        if (::lstrcmpiA(cls, "Button") == 0) {
            pDC->SetBkMode(TRANSPARENT);
            return m_hbrGrey;
        }
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CFindDlg::OnDestroy()
{
    CDialog::OnDestroy();
    g_nHelpContext = m_savedHelp;
    // The next opening compares its tab and text with these to decide whether the found list is
    // kept.
    find::RememberOnClose(m_strSearch);
}

void CFindDlg::OnClose()
{
    // The cancel result tells the caller to open nothing, but the found list itself is kept.
    EndDialog(IDCANCEL);
}

void CFindDlg::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}
