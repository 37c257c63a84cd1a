/*
 * Runs the scrolling pane in which a recipe is edited: it builds the fields, carries typing into
 * the recipe, and keeps the list box in step with the recipe's ingredient lines. One index names a
 * line in both, so each insertion or deletion touches both, and m_pCurrentLine and m_nCurrentIndex
 * are then set again. Text written by the code itself is covered by m_bLoading, which silences the
 * field handlers. While the line editor is open, moving to another line commits the one being
 * left. Height changes end in Relayout.
 */
#include "RcpScrollWnd.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "CaptionEdit.h"
#include "CustObList.h"
#include "DialogUtil.h"
#include "FaceListBox.h"
#include "IngData.h"
#include "IngredientClipboard.h"
#include "IngredientFormatter.h"
#include "IngredientLineDlg.h"
#include "Messages.h"
#include "RecipeData.h"
#include "RecipeEditForm.h"
#include "RecipeFields.h"
#include "ScopedFlag.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CRcpScrollWnd, CScrollWnd)

BEGIN_MESSAGE_MAP(CRcpScrollWnd, CScrollWnd)
    ON_CONTROL_RANGE(EN_UPDATE, IDC_PANE_TITLE, IDC_PANE_PAGE, OnFieldUpdate)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_PANE_TITLE, IDC_PANE_PAGE, OnFieldKillFocus)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_PANE_TITLE, IDC_PANE_PAGE, OnFieldSetFocus)
    ON_LBN_SELCHANGE(IDC_PANE_LINES, OnListSelChange)
    ON_LBN_DBLCLK(IDC_PANE_LINES, OnListDblClk)
    ON_LBN_SETFOCUS(IDC_PANE_LINES, OnListSetFocus)
    ON_LBN_KILLFOCUS(IDC_PANE_LINES, OnListKillFocus)
    ON_COMMAND(IDC_LINE_CLOSE, CloseLineEditor)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr int kPaneFontHeight = 16;
constexpr COLORREF kListBackground = RGB(255, 255, 255);
constexpr COLORREF kListSelection = RGB(164, 200, 240);
// FitListToItems does not let the list become shorter than this.
constexpr int16_t kListStartLines = 2;

}  // namespace

CRcpScrollWnd::CRcpScrollWnd(CRecipeEditForm* pForm, const RECT& rect, CRecipeData* pRecipe)
    : m_pForm(pForm), m_pRecipe(pRecipe)
{
    SetPaneSize(rect.right - rect.left, rect.bottom - rect.top);
    // The face description and the font are prepared before the window, because MakeField hands
    // them to the controls.
    InitFaceDescription(kBitmapLeft, kPaneFontHeight, 0, m_fontDescription);
    m_fontDescription.font.lfWeight = FW_NORMAL;
    m_fontDescription.textColour = RGB(0, 0, 0);
    m_font.CreateFontIndirect(&m_fontDescription.font);
    Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW)), "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP,
           rect, pForm, 0);
}

CRcpScrollWnd::~CRcpScrollWnd()
{
    // The editor was given raw pointers to this pane and its list, so it must go before they do.
    if (m_pLineEditor && m_pLineEditor->GetSafeHwnd())
        m_pLineEditor->DestroyWindow();
    m_pLineEditor.reset();
}

void CRcpScrollWnd::CreateFields()
{
    const RecipeFieldSpec* table = RecipeFieldTable();
    m_fields.clear();
    // The fields stand in table order. GetList relies on it through kListIndex, and NextField and
    // PreviousField walk the fields in this order.
    m_fields.resize(kRecipeFieldCount);
    for (int i = 0; i < kRecipeFieldCount; ++i) {
        Field& f = m_fields[static_cast<size_t>(i)];
        f.nId = table[i].id;
        f.nLines = table[i].lines;
        f.nColumn = table[i].column;
        f.nColumns = table[i].columns;
        f.dwStyle = table[i].style;
        f.bIsList = table[i].kind == FieldKind::lines;
        f.strLabel = table[i].label;
    }
    LayOutNewFields();
}

std::unique_ptr<CWnd> CRcpScrollWnd::MakeField(const Field& field, const RECT& rect)
{
    const DWORD common = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
    // This choice decides the class of the control, and the static casts in GetList and GetEdit
    // depend on it.
    if (field.bIsList) {
        auto list = std::make_unique<CFaceListBox>(this, m_fontDescription, kListBackground, kListSelection, 0);
        list->Create(common | field.dwStyle, rect, this, field.nId);
        list->EnableDrag(FALSE);
        return list;
    }
    auto edit = std::make_unique<CCaptionEdit>();
    edit->SetCaption(field.strLabel);
    edit->Create(common | field.dwStyle, rect, this, field.nId);
    edit->SetFont(&m_font, FALSE);
    return edit;
}

CFaceListBox* CRcpScrollWnd::GetList() const
{
    // Null until the fields have been made.
    return m_fields.size() > kListIndex ? static_cast<CFaceListBox*>(m_fields[kListIndex].pWnd.get()) : nullptr;
}

CEdit* CRcpScrollWnd::GetEdit(unsigned id) const
{
    // The list's id gives null too, since its control is not an edit.
    for (const Field& f : m_fields)
        if (f.nId == id && !f.bIsList)
            return static_cast<CEdit*>(f.pWnd.get());
    return nullptr;
}

int16_t CRcpScrollWnd::GetFieldLines(unsigned id) const
{
    for (const Field& f : m_fields)
        if (f.nId == id)
            return f.nLines;
    return 0;
}

// ---- data exchange ---------------------------------------------------------------------

void CRcpScrollWnd::LoadFields()
{
    if (!m_pRecipe)
        return;
    // Filling the edits raises EN_UPDATE, which OnFieldUpdate would otherwise take for typing and
    // mark the recipe modified.
    ScopedFlag quiet(m_bLoading);
    UpdateData(FALSE);
}

FieldCommit CRcpScrollWnd::CommitFields()
{
    // A failed exchange, such as a cost that is not a number, ends as invalid.
    if (!m_pRecipe || !UpdateData(TRUE))
        return FieldCommit::invalid;
    // The title is tested after the exchange, so with noTitle the other fields are already in the
    // recipe.
    return m_pRecipe->m_strTitle.IsEmpty() ? FieldCommit::noTitle : FieldCommit::ok;
}

void CRcpScrollWnd::DoDataExchange(CDataExchange* pDX)
{
    if (!m_pRecipe)
        return;
    CRecipeData& r = *m_pRecipe;
    if (!pDX->m_bSaveAndValidate)
        m_nServings = r.m_nServings;
    const RecipeFieldSpec* table = RecipeFieldTable();
    // Fields that have no text member in the recipe give null and are skipped; servings and cost
    // are exchanged separately below.
    for (int i = 0; i < kRecipeFieldCount; ++i)
        if (CString* text = RecipeFieldText(r, table[i].id))
            DDX_Text(pDX, static_cast<int>(table[i].id), *text);
    int servings = m_nServings;
    DDX_Text(pDX, IDC_PANE_SERVINGS, servings);
    m_nServings = static_cast<int16_t>(servings);
    DDX_Text(pDX, IDC_PANE_COST, r.m_dCost);
    if (pDX->m_bSaveAndValidate) {
        r.m_nServings = m_nServings;
        // Saving ends here: the list box holds only formatted text, and the lines themselves are
        // already in the recipe.
        return;
    }
    bool grew = false;
    const int items = FillList();
    // Rounded up to whole lines: with items 50 pixels high in all and a line height of 16, (50 +
    // 15) / 16 gives 4. Loading only lets the list grow; FitListToItems can also shrink it.
    const int16_t listLines = m_nLineHeight > 0 ? static_cast<int16_t>((items + m_nLineHeight - 1) / m_nLineHeight) : 0;
    if (listLines > m_fields[kListIndex].nLines) {
        m_fields[kListIndex].nLines = listLines;
        grew = true;
    }
    for (Field& f : m_fields) {
        if (f.bIsList || !f.pWnd)
            continue;
        const int16_t lines = LinesAfterLoading(f.nLines, static_cast<CEdit*>(f.pWnd.get())->GetLineCount());
        if (lines != f.nLines) {
            f.nLines = lines;
            grew = true;
        }
    }
    // One layout for all the fields that grew, instead of one for each.
    if (grew)
        Relayout();
}

// ---- the ingredient list ----------------------------------------------------------------

CString CRcpScrollWnd::LineText(const CIngData& line) const
{
    // Set up with the same arguments as in FillList, so that a line refreshed alone is formatted
    // on the same basis as when the whole list is filled.
    CIngredientFormatter formatter(nullptr, &m_pRecipe->GetIngredients(), m_pRecipe->m_nServings);
    formatter.FormatLine(line);
    return CIngredientFormatter::ListText(formatter.GetLine());
}

int CRcpScrollWnd::ItemHeight(int index) const
{
    CRect rect;
    // A failed AddString or InsertString gives a negative index, which ends here as height 0 and
    // adds nothing to a sum.
    if (!GetList() || GetList()->GetItemRect(index, &rect) == LB_ERR)
        return 0;
    return rect.Height();
}

int CRcpScrollWnd::AddLineText(const CIngData& line, int index)
{
    CFaceListBox* list = GetList();
    const CString text = LineText(line);
    // A negative index appends.
    const int at = index < 0 ? list->AddString(text) : list->InsertString(index, text);
    return ItemHeight(at);
}

// Rebuilds the list box from the recipe and returns the total height of the items in pixels. The
// first line becomes the current one.
int CRcpScrollWnd::FillList()
{
    CFaceListBox* list = GetList();
    list->ResetContent();
    CCustObList& lines = m_pRecipe->GetIngredients();
    m_pCurrentLine = nullptr;
    m_nCurrentIndex = -1;
    int height = 0;
    if (lines.IsEmpty()) {
        // A recipe always shows a line to type into; it joins the recipe.
        auto* blank = new CIngData;
        lines.AddTail(blank);
    }
    CIngredientFormatter formatter(nullptr, &lines, m_pRecipe->m_nServings);
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        // GetNext moves pos on before the cast is tested, so skipping an entry cannot stall the
        // loop.
        auto* line = dynamic_cast<CIngData*>(lines.GetNext(pos));
        if (!line)
            continue;
        formatter.FormatLine(*line);
        height += ItemHeight(list->AddString(CIngredientFormatter::ListText(formatter.GetLine())));
        if (!m_pCurrentLine) {
            m_pCurrentLine = line;
            m_nCurrentIndex = 0;
        }
    }
    return height;
}

CIngData* CRcpScrollWnd::LineAt(int index) const
{
    // A negative index is stopped before FindIndex; one past the end gives no position and so
    // null.
    if (!m_pRecipe || index < 0)
        return nullptr;
    CCustObList& lines = m_pRecipe->GetIngredients();
    POSITION pos = lines.FindIndex(index);
    return pos ? dynamic_cast<CIngData*>(lines.GetAt(pos)) : nullptr;
}

int CRcpScrollWnd::LineCount() const
{
    return GetList() ? GetList()->GetCount() : 0;
}

void CRcpScrollWnd::FitListToItems()
{
    // Sets the height only; callers follow with Relayout. With a line height of 16, one item of 16
    // pixels needs 1 line but gets the minimum of 2, while 70 pixels need (70 + 15) / 16 = 5.
    int total = 0;
    for (int i = 0; i < LineCount(); ++i)
        total += ItemHeight(i);
    const int lines = m_nLineHeight > 0 ? (total + m_nLineHeight - 1) / m_nLineHeight : 0;
    m_fields[kListIndex].nLines = static_cast<int16_t>(std::max<int>(kListStartLines, lines));
}

int CRcpScrollWnd::ClickedLine() const
{
    // The caret stands where a click or a key left it, whatever the mouse does now.
    CFaceListBox* list = GetList();
    if (!list || list->GetCount() == 0)
        return 0;
    // A single selected item wins over the caret. With none or several selected the caret decides,
    // and a caret outside the list gives 0. An empty list gives 0 as well, so LineAt can still
    // return null for the result.
    if (list->GetSelCount() == 1) {
        int selected = 0;
        list->GetSelItems(1, &selected);
        return selected;
    }
    const int caret = list->GetCaretIndex();
    return caret >= 0 && caret < list->GetCount() ? caret : 0;
}

void CRcpScrollWnd::SelectLine(int index)
{
    CFaceListBox* list = GetList();
    if (!list)
        return;
    // In a multiple-selection list box, -1 clears every item. Selecting from code raises no
    // LBN_SELCHANGE, so OnListSelChange is not entered again.
    list->SetSel(-1, FALSE);
    if (index >= 0 && index < list->GetCount()) {
        list->SetSel(index, TRUE);
        list->SetCaretIndex(index, FALSE);
    }
    // Only the index is set, even when it is out of range; callers set m_pCurrentLine themselves.
    m_nCurrentIndex = static_cast<int16_t>(index);
}

CIngData* CRcpScrollWnd::SetCurrentLineByIndex(int index)
{
    // An index without a line leaves the current line as it was, and that one is returned. The
    // selection in the list is not touched.
    if (CIngData* line = LineAt(index)) {
        m_pCurrentLine = line;
        m_nCurrentIndex = static_cast<int16_t>(index);
    }
    if (m_pSidePanel)
        m_pForm->GetViewerPanel().LoadIngredientPanel(m_pCurrentLine);
    return m_pCurrentLine;
}

void CRcpScrollWnd::ShowCurrentInEditor()
{
    // The selection follows the current index even when no editor is open.
    SelectLine(m_nCurrentIndex);
    if (!m_pLineEditor)
        return;
    m_pLineEditor->MoveToLine(m_nCurrentIndex);
    m_pLineEditor->LoadLine(m_pCurrentLine);
    if (m_pSidePanel)
        m_pForm->GetViewerPanel().LoadIngredientPanel(m_pCurrentLine);
}

void CRcpScrollWnd::OnListSelChange()
{
    CFaceListBox* list = GetList();
    // Read before SelectLine below changes the selection and the caret.
    const int under = ClickedLine();
    if (list->GetSelCount() != 1) {
        if (!m_bLineEditorOpen) {
            m_pCurrentLine = nullptr;
            m_nCurrentIndex = -1;
            return;
        }
        SelectLine(m_nCurrentIndex);
    }
    if (m_bLineEditorOpen) {
        // A click on the line being edited needs no commit and no reload.
        if (under == m_nCurrentIndex)
            return;
        // The line being left is committed first; an invalid one keeps the editor.
        if (!m_pLineEditor->Commit()) {
            SelectLine(m_nCurrentIndex);
            return;
        }
    }
    if (CIngData* line = LineAt(under)) {
        m_pCurrentLine = line;
        m_nCurrentIndex = static_cast<int16_t>(under);
    }
    if (m_bLineEditorOpen)
        ShowCurrentInEditor();
}

void CRcpScrollWnd::OnListDblClk()
{
    OpenLineEditor();
}

void CRcpScrollWnd::OnListSetFocus()
{
    // OnListKillFocus leaves the index at -1, so the current line is found again from the caret.
    // With the editor open the index was kept and stays.
    if (m_nCurrentIndex < 0) {
        m_nCurrentIndex = static_cast<int16_t>(ClickedLine());
        m_pCurrentLine = LineAt(m_nCurrentIndex);
    }
}

void CRcpScrollWnd::OnListKillFocus()
{
    // Opening the editor takes the focus from the list, and its line must stay current and
    // selected.
    if (m_bLineEditorOpen)
        return;
    m_nCurrentIndex = -1;
    if (GetList())
        GetList()->SetSel(-1, FALSE);
}

BOOL CRcpScrollWnd::HasSelectedLines() const
{
    return !m_bLineEditorOpen && GetList() && GetList()->GetSelCount() > 0;
}

void CRcpScrollWnd::OpenLineEditor()
{
    CFaceListBox* list = GetList();
    if (m_bLineEditorOpen || !list || list->GetCount() == 0)
        return;
    const int line = ClickedLine();
    SelectLine(line);
    // SelectLine has set the index only, so the pointer is brought into line here.
    m_pCurrentLine = LineAt(line);
    // Set before the editor is made: the popup may take the focus at once, and OnListKillFocus
    // would then clear the current index.
    m_bLineEditorOpen = TRUE;
    m_pLineEditor = std::make_unique<CIngredientLineDlg>(this, list);
    m_pSidePanel = m_pForm->GetViewerPanel().ShowIngredientPanel(m_pCurrentLine, this);
    m_pForm->EnableViewerButtons(false);
    m_pLineEditor->FocusLastField();
}

void CRcpScrollWnd::CloseLineEditor()
{
    if (!m_bLineEditorOpen || !m_pLineEditor)
        return;
    // Committing may ask; a second close meanwhile finds the editor closing.
    std::unique_ptr<CIngredientLineDlg> editor = std::move(m_pLineEditor);
    // The result is not looked at, so the editor closes whether or not the line is valid. As
    // m_pLineEditor is already empty, a refresh of the line during the commit does not load it
    // into the closing editor.
    editor->Commit();
    if (editor->GetSafeHwnd())
        editor->DestroyWindow();
    editor.reset();
    // Cleared only after the window is gone, so that a focus change during the closing does not
    // make OnListKillFocus drop the current line.
    m_bLineEditorOpen = FALSE;
    m_pForm->GetViewerPanel().HideIngredientPanel(m_pForm, m_pForm->GetRecipeId());
    m_pForm->EnableViewerButtons(true);
    m_pSidePanel = nullptr;
    if (CFaceListBox* list = GetList()) {
        // The caret's line is selected, so the list shows where the editing ended.
        const int caret = list->GetCaretIndex();
        if (caret >= 0 && caret < list->GetCount())
            list->SetSel(caret, TRUE);
    }
}

void CRcpScrollWnd::ReplaceCurrentText()
{
    CFaceListBox* list = GetList();
    if (!list || m_nCurrentIndex < 0 || !m_pCurrentLine)
        return;
    const bool selected = list->GetSel(m_nCurrentIndex) > 0;
    const int newHeight = AddLineText(*m_pCurrentLine, m_nCurrentIndex);
    const int oldHeight = ItemHeight(m_nCurrentIndex + 1);
    list->DeleteString(static_cast<UINT>(m_nCurrentIndex + 1));
    // The inserted item starts unselected, so the old item's state is carried over.
    if (selected)
        list->SetSel(m_nCurrentIndex, TRUE);
    // With an equal height nothing below the line moves. Otherwise the fields are laid out again
    // and the editor has to be put back over its line.
    if (newHeight != oldHeight) {
        FitListToItems();
        Relayout();
        if (m_pLineEditor)
            m_pLineEditor->MoveToLine(m_nCurrentIndex);
    }
}

void CRcpScrollWnd::RefreshCurrentLine(BOOL modified)
{
    if (!m_pCurrentLine)
        return;
    // The list's text comes first, then the editor and the side panel are loaded from the same
    // line. Pass FALSE for a refresh that is not an edit.
    ReplaceCurrentText();
    if (modified)
        SetModified();
    if (m_pLineEditor)
        m_pLineEditor->LoadLine(m_pCurrentLine);
    if (m_pSidePanel)
        m_pForm->GetViewerPanel().LoadIngredientPanel(m_pCurrentLine);
}

void CRcpScrollWnd::AppendBlankLine()
{
    auto* line = new CIngData;
    // The recipe's list holds the raw pointer from here on; DeleteCurrentLine is one place that
    // frees it. The current line does not change.
    m_pRecipe->GetIngredients().AddTail(line);
    AddLineText(*line);
    FitListToItems();
    Relayout();
}

void CRcpScrollWnd::DeleteCurrentLine()
{
    CFaceListBox* list = GetList();
    CCustObList& lines = m_pRecipe->GetIngredients();
    POSITION pos = m_nCurrentIndex >= 0 ? lines.FindIndex(m_nCurrentIndex) : nullptr;
    if (!pos || !list)
        return;
    // RemoveAt drops only the entry, so the object is deleted first, while its position is still
    // valid.
    delete lines.GetAt(pos);
    lines.RemoveAt(pos);
    list->DeleteString(static_cast<UINT>(m_nCurrentIndex));
    // The last line was also the only one, so its index is 0 and now names the blank.
    if (lines.IsEmpty()) {
        auto* blank = new CIngData;
        lines.AddTail(blank);
        AddLineText(*blank);
    } else if (m_nCurrentIndex >= lines.GetCount()) {
        --m_nCurrentIndex;
    }
    FitListToItems();
    Relayout();
    // Until here the pointer named the deleted line, so it is set before the editor and the panel
    // are loaded.
    m_pCurrentLine = LineAt(m_nCurrentIndex);
    ShowCurrentInEditor();
    SetModified();
}

void CRcpScrollWnd::InsertLineBefore()
{
    CCustObList& lines = m_pRecipe->GetIngredients();
    POSITION pos = m_nCurrentIndex >= 0 ? lines.FindIndex(m_nCurrentIndex) : nullptr;
    if (!pos)
        return;
    auto* line = new CIngData;
    lines.InsertBefore(pos, line);
    // The index stays the same: the new line takes it over and the former one moves down by one.
    m_pCurrentLine = line;
    AddLineText(*line, m_nCurrentIndex);
    FitListToItems();
    Relayout();
    ShowCurrentInEditor();
    SetModified();
}

void CRcpScrollWnd::CopyLines()
{
    if (CFaceListBox* list = GetList())
        CIngredientClipboard().Copy(*list, *m_pRecipe);
}

void CRcpScrollWnd::CutLines()
{
    CFaceListBox* list = GetList();
    if (!list)
        return;
    const int removed = CIngredientClipboard().Cut(*list, *m_pRecipe);
    // Nothing was cut, so the current line still holds and the recipe is not marked.
    if (removed <= 0)
        return;
    // The current line may have gone with the others.
    m_pCurrentLine = nullptr;
    m_nCurrentIndex = -1;
    FitListToItems();
    Relayout();
    SetModified();
    // Keeps the rule that there is a line to type into. AppendBlankLine fits and lays out the list
    // again itself.
    if (list->GetCount() == 0)
        AppendBlankLine();
}

void CRcpScrollWnd::PasteLines()
{
    CFaceListBox* list = GetList();
    // An open editor holds its line by index, and pasted lines could shift it.
    if (m_bLineEditorOpen || !list)
        return;
    if (CIngredientClipboard().Paste(*list, *m_pRecipe) <= 0)
        return;
    // The line the pointer named may have moved down.
    m_pCurrentLine = nullptr;
    m_nCurrentIndex = -1;
    FitListToItems();
    Relayout();
    SetModified();
}

// ---- fields ------------------------------------------------------------------------------

void CRcpScrollWnd::SetModified()
{
    if (m_pForm)
        m_pForm->SetModified();
}

void CRcpScrollWnd::GrowField(int field)
{
    Field& f = m_fields[static_cast<size_t>(field)];
    auto* edit = static_cast<CEdit*>(f.pWnd.get());
    // LineFromChar(-1) gives the zero-based line of the caret, or of the start of a selection.
    const int16_t lines = LinesAfterTyping(f.nLines, edit->LineFromChar(-1));
    if (lines != f.nLines) {
        f.nLines = lines;
        Relayout();
        // Relayout moves the fields below, so the pane and all its children are repainted at once.
        RedrawWindow(nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    EnsureVisible(field, FALSE);
}

void CRcpScrollWnd::OnFieldUpdate(UINT nId)
{
    // Ends the handling of text the code writes itself, which would otherwise come back here as an
    // edit.
    if (m_bLoading || !m_pRecipe)
        return;
    const RecipeFieldSpec* spec = FindRecipeField(nId);
    CEdit* edit = GetEdit(nId);
    if (!spec || !edit)
        return;
    CString text;
    switch (spec->kind) {
    case FieldKind::servings: {
        // At most 15 characters and the terminator are read, however long the text is.
        char typed[16] = {};
        edit->GetWindowText(typed, sizeof typed);
        int16_t servings = 0;
        const ServingsVerdict verdict = JudgeServings(typed, servings);
        // This verdict leaves the recipe as it is and does not mark it modified.
        if (verdict == ServingsVerdict::nothing)
            return;
        if (verdict == ServingsVerdict::accepted) {
            m_pRecipe->m_nServings = servings;
            break;
        }
        ShowServingsRangeMessage();
        {
            // Writing the replacement raises EN_UPDATE again; the flag keeps that from running
            // this handler a second time.
            ScopedFlag quiet(m_bLoading);
            edit->SetWindowText("1");
            edit->SetSel(0, -1);
        }
        if (verdict == ServingsVerdict::notDigits)
            return;
        break;
    }
    case FieldKind::cost: {
        edit->GetWindowText(text);
        if (text.GetLength() > kCostMaxChars) {
            ShowMessageById(m_hWnd, nullptr, IDS_COST_TOO_LARGE, MB_OK);
            ScopedFlag quiet(m_bLoading);
            text = text.Left(kCostMaxChars);
            edit->SetWindowText(text);
            edit->SetSel(kCostMaxChars, kCostMaxChars);
        }
        // A number goes to the recipe at once, so that a reload keeps it; the
        // save's exchange checks the text.
        char* end = nullptr;
        const double cost = std::strtod(text, &end);
        // The whole text must be a number: "12.5" is stored, "12x" stops at the x and is not, and
        // empty text leaves end at the start.
        if (end && end != text.c_str() && *end == '\0')
            m_pRecipe->m_dCost = cost;
        break;
    }
    default: {
        const std::string limit = std::to_string(spec->limit);
        {
            ScopedFlag quiet(m_bLoading);
            // The check may change the text in the edit, so it runs under the flag and the text is
            // read for the recipe afterwards.
            CheckFieldLength(edit, spec->limit, spec->label, limit.c_str());
        }
        if (CString* field = RecipeFieldText(*m_pRecipe, nId))
            edit->GetWindowText(*field);
        if (spec->kind == FieldKind::growing)
            GrowField(FindField(edit->m_hWnd));
        break;
    }
    }
    SetModified();
}

void CRcpScrollWnd::OnFieldKillFocus(UINT nId)
{
    if (m_bLoading || !m_pRecipe)
        return;
    const RecipeFieldSpec* spec = FindRecipeField(nId);
    CEdit* edit = GetEdit(nId);
    if (!spec || !edit)
        return;
    CString text;
    edit->GetWindowText(text);
    CString written = text;
    if (spec->kind == FieldKind::time)
        written = NormalizedTime(text);
    else if (spec->stripsBreaks)
        written = WithoutLineBreaks(text);
    else
        return;
    // Rewriting only a changed text leaves the edit alone when it is already in its final form.
    if (written != text) {
        ScopedFlag quiet(m_bLoading);
        edit->SetWindowText(written);
    }
    if (CString* field = RecipeFieldText(*m_pRecipe, nId))
        *field = written;
}

void CRcpScrollWnd::OnFieldSetFocus(UINT)
{
    // Going to any edit field of the pane ends the line editing, which commits the line.
    if (m_bLineEditorOpen)
        CloseLineEditor();
}

void CRcpScrollWnd::EnsureVisible(int field, BOOL byTop)
{
    if (field < 0 || field >= GetFieldCount())
        return;
    const Field& f = m_fields[static_cast<size_t>(field)];
    int y = f.nTop;
    if (!byTop) {
        if (f.bIsList) {
            // Without a current line, the line of the caret is used. Item rectangles are relative
            // to the list, so the top is added to that of the field.
            const int index = m_nCurrentIndex >= 0 ? m_nCurrentIndex : ClickedLine();
            CRect item;
            if (GetList()->GetItemRect(index, &item) != LB_ERR)
                y += item.top;
        } else {
            y += m_nLineHeight * static_cast<CEdit*>(f.pWnd.get())->LineFromChar(-1);
        }
    }
    ScrollPointIntoView(y);
}

void CRcpScrollWnd::FocusField(int field)
{
    const Field& f = m_fields[static_cast<size_t>(field)];
    // The focus comes first because it raises the handlers: an edit closes the line editor, and
    // the list may choose a line of its own, which the first line then replaces.
    f.pWnd->SetFocus();
    if (f.bIsList) {
        m_pCurrentLine = LineAt(0);
        SelectLine(0);
    } else {
        const FieldKind kind = FindRecipeField(f.nId)->kind;
        // These short values are selected whole, so that typing replaces them.
        if (kind == FieldKind::servings || kind == FieldKind::time || kind == FieldKind::cost)
            static_cast<CEdit*>(f.pWnd.get())->SetSel(0, -1);
    }
    EnsureVisible(field, TRUE);
}

void CRcpScrollWnd::NextField()
{
    const int focused = FindField(::GetFocus());
    // The focus is in none of the pane's fields while the editor is open, so it goes back to the
    // editor.
    if (focused < 0 && m_bLineEditorOpen && m_pLineEditor) {
        m_pLineEditor->FocusLastField();
        return;
    }
    // Wraps round: with ten fields, (9 + 1) % 10 leads from the last to the first.
    FocusField(focused < 0 ? 0 : (focused + 1) % GetFieldCount());
}

void CRcpScrollWnd::PreviousField()
{
    const int focused = FindField(::GetFocus());
    FocusField(focused < 0 ? 0 : (focused == 0 ? GetFieldCount() - 1 : focused - 1));
}

void CRcpScrollWnd::MoveLine(int step)
{
    if (m_bLineEditorOpen && m_pLineEditor) {
        // The editor gets the same command as from its up and down keys and makes the move itself.
        m_pLineEditor->SendMessage(WM_COMMAND, step > 0 ? ID_LINE_DOWN : ID_LINE_UP, 1);
        return;
    }
    const int focused = FindField(::GetFocus());
    if (focused < 0)
        return;
    const Field& f = m_fields[static_cast<size_t>(focused)];
    if (f.bIsList) {
        const int to = m_nCurrentIndex + step;
        // A step past either end is ignored. From no current line, -1 + 1 leads to the first one.
        if (to >= 0 && to < LineCount()) {
            SelectLine(to);
            m_pCurrentLine = LineAt(to);
        }
    } else {
        // The edit moves its own caret as for an arrow key, and the call returns only after that,
        // so EnsureVisible sees the new place.
        f.pWnd->SendMessage(WM_KEYDOWN, step > 0 ? VK_DOWN : VK_UP, 1);
    }
    EnsureVisible(focused, FALSE);
}

void CRcpScrollWnd::LineDown()
{
    MoveLine(1);
}

void CRcpScrollWnd::LineUp()
{
    MoveLine(-1);
}

void CRcpScrollWnd::OnScrolled()
{
    // The editor is a popup and does not scroll with the list, so it is moved after it.
    if (m_bLineEditorOpen && m_pLineEditor)
        m_pLineEditor->MoveToLine(m_nCurrentIndex);
}

void CRcpScrollWnd::OnDestroy()
{
    if (m_pLineEditor && m_pLineEditor->GetSafeHwnd())
        m_pLineEditor->DestroyWindow();
    // Emptied so that the destructor, which does the same, finds nothing left to destroy. The line
    // is not committed on this path.
    m_pLineEditor.reset();
    m_bLineEditorOpen = FALSE;
    m_pSidePanel = nullptr;
    CWnd::OnDestroy();
    m_font.DeleteObject();
}
