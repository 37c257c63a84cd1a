/*
 * Runs the recipe edit form, which works on a private copy of the recipe and keeps the loaded one
 * beside it as the stored state. OnUpdate loads both and hands the copy to the scrolling pane, the
 * chapter combo and the viewer panel, which then show it or write to it. Saving first commits an
 * open line editor, then passes the form to CRecipeSaveFlow; after a store, Stored brings the
 * loaded copy level with the edited one. OnCommand and PreTranslateMessage sort keys, menu
 * commands and viewer buttons between form, pane and focused control. The pane holds a raw pointer
 * to the working recipe, so it must be repointed or destroyed before that recipe is freed.
 */
#include "RecipeEditForm.h"

#include <cmath>
#include <vector>

#include "ChapterCombo.h"
#include "ColourTable.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "FaceListBox.h"
#include "FaceNames.h"
#include "FormKind.h"
#include "IngData.h"
#include "IngredientLineDlg.h"
#include "ListItem.h"
#include "Messages.h"
#include "Navigator.h"
#include "NutritionEditDlg.h"
#include "RcpScrollWnd.h"
#include "RecipeData.h"
#include "RecipeDocuments.h"
#include "RecipeListItem.h"
#include "SpellChecker.h"
#include "ToolForm.h"
#include "ViewerContent.h"
#include "ViewerIds.h"
#include "resource.h"

// Chapter preset for a new recipe. OnSave sets it after each completed save, so the next new
// recipe starts in the chapter last saved to.
CRecordId g_NewRecipeChapter;

IMPLEMENT_DYNCREATE(CRecipeEditForm, CFormView)

BEGIN_MESSAGE_MAP(CRecipeEditForm, CFormView)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_COMMAND(IDC_FORM_BACK, OnBack)
    ON_COMMAND(IDC_EDIT_SAVE, OnSave)
    ON_CBN_CLOSEUP(IDC_EDIT_CHAPTER_COMBO, OnChapterCloseUp)
    ON_CBN_EDITCHANGE(IDC_EDIT_CHAPTER_COMBO, OnChapterEditChange)
    ON_COMMAND(ID_FORM_HELP, OnHelp)
    ON_COMMAND(IDM_TOOLS_SPELL_CHECK, OnSpellCheck)
END_MESSAGE_MAP()

namespace {

constexpr uint32_t kHelpRecipeEdit = 2013;
constexpr BYTE kEditParts = 0x1B;
constexpr int kChapterMaxChars = 30;

// Entries of the colour table.
enum { kFormColour = 0, kPanelColour = 5, kPanelTextColour = 6 };

// N, P and I with their availability bits.
const struct {
    UINT id;
    int bit;
} kViewerButtons[] = {
    {IDC_FORM_NUTRITION, kViewerHasItem}, {IDC_FORM_PHOTO, kViewerHasPhotos}, {IDC_FORM_INFO, kViewerHasInfo}};

// The blank lines an editor shows are no part of the recipe the other forms see.
void DropBlankLines(CRecipeData& recipe)
{
    // GetNext moves pos on before the line is examined, so removing the node at the older position
    // leaves the walk intact. The line is unlinked first and then deleted, which keeps the list
    // from holding a freed pointer.
    CCustObList& lines = recipe.GetIngredients();
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        POSITION at = pos;
        auto* line = dynamic_cast<CIngData*>(lines.GetNext(pos));
        if (line && line->IsBlank()) {
            lines.RemoveAt(at);
            delete line;
        }
    }
}

}  // namespace

CRecipeEditForm::CRecipeEditForm() : CFormView(IDD_RECIPE_EDIT_FORM)
{
    m_helpTopic.Keep(kHelpRecipeEdit);
    // The positions match the colour table entries read below: 0 for the form, 5 for the panel and
    // 6 for the panel text. A string id moved to another slot would colour the wrong part.
    const UINT ids[kColourTableSize] = {IDS_COLOURS_VIEW, 0, 0, 0, 0, IDS_COLOURS_VIEW_2, IDS_COLOURS_VIEW_3, 0, 0, 0, 0};
    ColourTable colours;
    LoadColourTable(ids, colours.colours);
    m_crBackground = colours.colours[kFormColour];
    m_crPanel = colours.colours[kPanelColour];
    m_crPanelText = colours.colours[kPanelTextColour];
    // OnCtlColor hands out this one brush for every repaint, so it must live as long as the
    // window; OnDestroy frees it.
    m_brBackground.CreateSolidBrush(m_crBackground);
}

CRecipeEditForm::~CRecipeEditForm() = default;

void CRecipeEditForm::OnInitialUpdate()
{
    m_hAccel = ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_EDIT_ACCEL));
    const float scale = CNavigator::ScaleFormFont(this);
    // An empty scroll size keeps the form itself from scrolling; the pane has its own scrolling.
    SetScrollSizes(MM_TEXT, CSize(0, 0));

    LOGFONTA dialogFont{};
    if (CFont* font = GetFont())
        font->GetLogFont(&dialogFont);
    // lfHeight is usually negative, hence the absolute value, and adding 0.5 rounds to the nearest
    // pixel: -11 at scale 1.25 gives 13.75, then 14.25, cut to 14. Without a dialog font the
    // result is 0 and the next line falls back to 14.
    const int height = static_cast<int>(std::abs(dialogFont.lfHeight) * scale + 0.5f);
    CreateFaceFont(m_faceFont, g_nSerifFaceId, height > 0 ? height : 14, FW_NORMAL);

    m_ViewerPanel.Create(this, FORM_RECIPE_EDIT);
    m_ViewerPanel.SetColors(m_crPanel, m_crPanelText);

    m_labelChapter.SubclassDlgItem(IDC_EDIT_CHAPTER_LABEL, this);
    m_labelChapter.SetFont(&m_faceFont);
    m_comboChapter.SubclassDlgItem(IDC_EDIT_CHAPTER_COMBO, this);
    m_comboChapter.ShowWindow(SW_SHOW);
    m_comboChapter.SetFont(&m_faceFont);
    FillChapterCombo(m_comboChapter, CRecordId());

    CRect paneRect;
    // A placeholder control in the dialog template marks where the pane goes. Its rectangle comes
    // in screen coordinates and is converted, since the pane is created in form coordinates.
    if (CWnd* place = GetDlgItem(IDC_EDIT_PANE_PLACE)) {
        place->GetWindowRect(&paneRect);
        ScreenToClient(&paneRect);
        place->ShowWindow(SW_HIDE);
    }
    // The pane starts without a recipe; OnUpdate supplies one at the end of this method. Until the
    // pane exists, OnUpdate returns at once.
    m_pPane = std::make_unique<CRcpScrollWnd>(this, paneRect, nullptr);

    SetupBitmapButton(this, m_btnBack, IDC_FORM_BACK, "BACKUP", "BACKDN", "BACKUP", "BACKGR");
    SetupBitmapButton(this, m_btnSave, IDC_EDIT_SAVE, "SAVEUP", "SAVEDN", "SAVEUP", "SAVEGR");
    SetupBitmapButton(this, m_btnCategories, IDC_EDIT_CATEGORIES, "CATUP", "CATDN", "CATUP", "CATGR");
    SetupBitmapButton(this, m_btnReferences, IDC_EDIT_REFERENCES, "REFUP", "REFDN", "REFUP", "REFGR");
    // Their dialogs are not in the program yet.
    if (CWnd* categories = GetDlgItem(IDC_EDIT_CATEGORIES))
        categories->EnableWindow(FALSE);
    if (CWnd* references = GetDlgItem(IDC_EDIT_REFERENCES))
        references->EnableWindow(FALSE);
    m_viewerButtons.Setup(this);

    if (g_pNavigator)
        g_pNavigator->SetCurrentForm(this);
    UpdateWindow();
    // The base class's OnInitialUpdate is not called, so the first load has to be started by hand,
    // after all controls are ready.
    OnUpdate(nullptr, 0, nullptr);
}

void CRecipeEditForm::SelectChapter(const CRecordId& id)
{
    // Item data holds each chapter's record number, so the search goes by id and not by name. An
    // empty id skips the loop, and -1 then clears the selection and the text.
    int entry = -1;
    for (int i = 0; i < m_comboChapter.GetCount() && entry < 0 && !id.IsEmpty(); ++i)
        if (m_comboChapter.GetItemData(i) == static_cast<DWORD_PTR>(id.GetNumber()))
            entry = i;
    m_comboChapter.SetCurSel(entry);
    m_comboChapter.GetWindowText(m_strChapter);
    // Current and previous text start out equal, so that completion in OnChapterEditChange
    // compares the next keystroke with what is now shown.
    m_strPreviousChapter = m_strChapter;
}

void CRecipeEditForm::OnUpdate(CView*, LPARAM, CObject*)
{
    if (!m_pPane)
        return;  // before the initial update
    // The editor lies over a line of the recipe about to be replaced, so it is closed while that
    // line still exists.
    if (m_pPane->IsLineEditorOpen())
        m_pPane->CloseLineEditor();
    {
        CWaitCursor wait;
        const CRecordId id = g_pNavigator ? g_pNavigator->GetEditRecipeId() : CRecordId();
        m_pLoaded = CRcpDoc::LoadRecipe(id, kEditParts);
        if (!m_pLoaded) {
            ShowMessageById(m_hWnd, nullptr, IDS_RECIPE_NOT_FOUND, MB_OK);
            return;
        }
        // The pane lets go of the old copy before it goes.
        m_pPane->SetRecipe(nullptr);
        // Edits go to this copy only. m_pLoaded keeps the stored state, which Store passes to
        // SaveRecipe together with the edited one.
        m_pRecipe = std::make_unique<CRecipeData>(*m_pLoaded);
        // Record number 0 marks a recipe not yet stored.
        if (m_pRecipe->m_idRecipe.GetNumber() == 0)
            m_pRecipe->m_idChapter = g_NewRecipeChapter;
        SelectChapter(m_pRecipe->m_idChapter);
        m_pPane->SetRecipe(m_pRecipe.get());
        m_pPane->LoadFields();
        ShowInViewer();
    }
    m_comboChapter.SetFocus();
}

void CRecipeEditForm::ShowInViewer()
{
    if (!m_pRecipe)
        return;
    int flags = 0;
    int related = 0;
    m_ViewerPanel.ShowItem(this, m_pRecipe->m_idRecipe, &m_pRecipe->GetReferences(), &flags, &related);
    // Kept so that EnableViewerButtons can later restore just the buttons that have something to
    // show.
    m_nViewerFlags = flags;
    m_viewerButtons.SetPanel(flags);
    // ShowItem may run while a line is being edited; the buttons then stay off despite the new
    // flags.
    if (m_pPane && m_pPane->IsLineEditorOpen())
        EnableViewerButtons(false);
}

void CRecipeEditForm::EnableViewerButtons(bool enable)
{
    // Enabling is conditional: a button whose bit is missing stays grey even when true is passed,
    // while false greys all three.
    for (const auto& b : kViewerButtons)
        if (CWnd* button = GetDlgItem(static_cast<int>(b.id)))
            button->EnableWindow(enable && (m_nViewerFlags & b.bit) != 0);
}

CRecordId CRecipeEditForm::GetRecipeId() const
{
    return m_pRecipe ? m_pRecipe->m_idRecipe : CRecordId();
}

// ---- the chapter ----------------------------------------------------------------------

void CRecipeEditForm::OnChapterCloseUp()
{
    // The list can close with nothing chosen; the index is then negative and the recipe keeps its
    // chapter.
    const int entry = m_comboChapter.GetCurSel();
    if (entry >= 0)
        TakeChapter(entry);
}

void CRecipeEditForm::OnChapterEditChange()
{
    // Typing changes only the text here. The recipe's chapter id changes in TakeChapter, once an
    // entry of the list is settled on.
    CompleteComboText(&m_comboChapter, m_strChapter, m_strPreviousChapter);
    // 30 characters pass; at 31 the user is told and the text is cut to 30 with the caret at its
    // end. The previous text is set too, so the next completion starts from the shortened one.
    if (m_strChapter.GetLength() > kChapterMaxChars) {
        ShowMessageById(m_hWnd, nullptr, IDS_CHAPTER_TOO_LONG, MB_OK);
        m_strChapter = m_strChapter.Left(kChapterMaxChars);
        m_comboChapter.SetWindowText(m_strChapter);
        m_comboChapter.SetEditSel(kChapterMaxChars, kChapterMaxChars);
        m_strPreviousChapter = m_strChapter;
    }
}

int CRecipeEditForm::Ask(unsigned id, const char* argument, unsigned type)
{
    return ShowMessageById(m_hWnd, argument, id, type);
}

CString CRecipeEditForm::ChapterText()
{
    CString text;
    m_comboChapter.GetWindowText(text);
    return text;
}

int CRecipeEditForm::FindChapter(const char* text)
{
    // FindString matches the beginning of an entry without regard to case, so "des" finds
    // "Desserts"; -1 starts the search at the top.
    const int entry = m_comboChapter.FindString(-1, text);
    return entry == CB_ERR ? -1 : entry;
}

void CRecipeEditForm::TakeChapter(int entry)
{
    m_comboChapter.SetCurSel(entry);
    m_comboChapter.GetLBText(entry, m_strChapter);
    m_strPreviousChapter = m_strChapter;
    if (m_pRecipe) {
        // Id and name are set together, so the recipe never pairs one chapter's number with
        // another's name. The entry must be a valid index, as its item data is used unchecked.
        m_pRecipe->m_idChapter.SetNumber(static_cast<uint32_t>(m_comboChapter.GetItemData(entry)));
        m_pRecipe->m_strChapter = m_strChapter;
    }
    SetModified();
}

bool CRecipeEditForm::CreateChapter(const char* name)
{
    if (!g_pDatabase)
        return false;
    TOCListItem chapter(name, 0, 'T');
    // The chapter is saved before it enters the combo, because its record number is read
    // afterwards as item data. When saving fails, combo and recipe stay unchanged.
    if (!g_pDatabase->SaveChapter(chapter))
        return false;
    // AddString returns where the entry landed, which in a sorted combo need not be the end; that
    // index must be used for the item data.
    const int entry = m_comboChapter.AddString(chapter.m_strName);
    m_comboChapter.SetItemData(entry, chapter.m_id.GetNumber());
    TakeChapter(entry);
    return true;
}

// ---- saving ------------------------------------------------------------------------------

FieldCommit CRecipeEditForm::CommitFields()
{
    // Without a pane nothing can be read from the fields, which counts as a refused field.
    return m_pPane ? m_pPane->CommitFields() : FieldCommit::invalid;
}

CString CRecipeEditForm::Title()
{
    return m_pRecipe ? m_pRecipe->m_strTitle : CString();
}

bool CRecipeEditForm::TitleTaken()
{
    if (!g_pDatabase || !m_pRecipe)
        return false;
    CRecipeListItem entry;
    // The lookup goes by title alone, through a scratch entry; the working recipe is not touched.
    entry.m_strName = m_pRecipe->m_strTitle;
    return g_pDatabase->GetRecipeListItem(&entry, 0) != FALSE;
}

int CRecipeEditForm::Store(bool isNew)
{
    // Both copies are needed even for a new recipe, since Stored writes into m_pLoaded without
    // checking it.
    if (!g_pDatabase || !m_pRecipe || !m_pLoaded)
        return 2;
    CWaitCursor wait;
    return isNew ? g_pDatabase->StoreNewRecipe(*m_pRecipe, FALSE) : g_pDatabase->SaveRecipe(*m_pLoaded, *m_pRecipe);
}

void CRecipeEditForm::Stored()
{
    m_pLoaded->CopyFrom(*m_pRecipe);
    // Only the stored copy loses its blank lines. The working recipe keeps them, because the pane
    // shows them and may hold one as its current line.
    DropBlankLines(*m_pLoaded);
    // The form edits the stored recipe from now on, a new one included.
    if (g_pNavigator)
        g_pNavigator->SetEditRecipeId(m_pRecipe->m_idRecipe);
}

int16_t CRecipeEditForm::SaveIfModified()
{
    if (!m_pRecipe)
        return kSaveStay;
    // What the line editor holds belongs to the line before anything is stored.
    if (m_pPane && m_pPane->IsLineEditorOpen() && m_pPane->GetLineEditor())
        m_pPane->GetLineEditor()->Commit();
    // The modified state is passed after the commit above, so a change made in the line editor can
    // still count. The last argument is true for a recipe with number 0, which is to be stored as
    // new.
    return CRecipeSaveFlow::SaveIfModified(*this, m_nModified, m_pRecipe->m_idRecipe.GetNumber() == 0);
}

void CRecipeEditForm::OnSave()
{
    // Any result but kSaveDone leaves the viewer and the remembered chapter as they were.
    if (SaveIfModified() != kSaveDone)
        return;
    ShowInViewer();
    g_NewRecipeChapter = m_pRecipe->m_idChapter;
}

void CRecipeEditForm::OnBack()
{
    if (g_pNavigator)
        g_pNavigator->Navigate(NAV_BACK);
}

// ---- commands ----------------------------------------------------------------------------

BOOL CRecipeEditForm::HasIngredientSelection() const
{
    return m_pPane && m_pPane->HasSelectedLines();
}

BOOL CRecipeEditForm::CanPaste() const
{
    return m_pPane && !m_pPane->IsLineEditorOpen();
}

BOOL CRecipeEditForm::ClipboardCommand(UINT id)
{
    // Lines are pasted above the first selected one, or at the end into a
    // list that has the focus and no selection.
    const bool intoList = id == IDM_EDIT_PASTE && m_pPane && !m_pPane->IsLineEditorOpen() && m_pPane->GetList() &&
                          ::GetFocus() == m_pPane->GetList()->m_hWnd;
    // Selected lines take precedence over the focused control. Without them, copy and cut go to
    // the focused window as standard messages, and so does paste unless the list has the focus.
    if (m_pPane && (m_pPane->HasSelectedLines() || intoList)) {
        switch (id) {
        case IDM_EDIT_COPY: m_pPane->CopyLines(); break;
        case IDM_EDIT_CUT: m_pPane->CutLines(); break;
        default: m_pPane->PasteLines(); break;
        }
        return TRUE;
    }
    HWND focus = ::GetFocus();
    if (!focus)
        return FALSE;
    const UINT message = id == IDM_EDIT_COPY ? WM_COPY : id == IDM_EDIT_CUT ? WM_CUT : WM_PASTE;
    ::SendMessageA(focus, message, 0, 0);
    return TRUE;
}

BOOL CRecipeEditForm::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The order decides who gets a command: tool windows, the nutrition editor, the viewer
    // buttons, then the cases below. TRUE ends the routing; Back, Save and the chapter
    // notifications reach the message map through the default case.
    const UINT id = LOWORD(wParam);
    if (CToolForm::ForwardToolCommand(wParam, lParam))
        return TRUE;
    if (id == ID_VIEWER_EDIT_NUTRITION) {
        EditNutrition();
        return TRUE;
    }
    if (m_viewerButtons.RunCommand(m_ViewerPanel, id, true, GetRecipeId(), nullptr))
        return TRUE;
    switch (id) {
    // Enter opens the editor on selected lines. It and Escape are swallowed in any case, so the
    // dialog's default handling never sees them.
    case IDOK:
        if (m_pPane && m_pPane->HasSelectedLines())
            m_pPane->OpenLineEditor();
        return TRUE;
    case IDCANCEL:
        return TRUE;
    // The 1 in the high word is the notification code Windows uses for accelerators, which tells a
    // key press from a click on the box.
    case IDC_PANEL_OPTIONAL:
    case IDC_PANEL_PREP_FIRST:
        // From the keys: the panel toggles the box itself.
        if (m_pPane && m_pPane->GetSidePanel())
            m_pPane->GetSidePanel()->SendMessage(WM_COMMAND, MAKEWPARAM(id, 1), 0);
        return TRUE;
    case ID_NEXT_FIELD:
        if (m_pPane)
            m_pPane->NextField();
        return TRUE;
    case ID_PREV_FIELD:
        if (m_pPane)
            m_pPane->PreviousField();
        return TRUE;
    case ID_LINE_DOWN:
        if (m_pPane)
            m_pPane->LineDown();
        return TRUE;
    case ID_LINE_UP:
        if (m_pPane)
            m_pPane->LineUp();
        return TRUE;
    case IDM_EDIT_COPY:
    case IDM_EDIT_CUT:
    case IDM_EDIT_PASTE:
        return ClipboardCommand(id);
    default:
        return CFormView::OnCommand(wParam, lParam);
    }
}

BOOL CRecipeEditForm::PreTranslateMessage(MSG* pMsg)
{
    // Up and Down walk the pane's fields and lines; elsewhere (the chapter
    // list) they keep their own meaning.
    const bool arrow = pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_UP || pMsg->wParam == VK_DOWN);
    const bool inPane = m_pPane && m_pPane->GetSafeHwnd() && ::IsChild(m_pPane->m_hWnd, ::GetFocus());
    // With Down pressed in the chapter combo, arrow is true and inPane false, so the accelerator
    // table is skipped and the combo moves its own selection. With the focus in the pane the same
    // key may become a line command.
    if (m_hAccel && m_hWnd && !(arrow && !inPane) && ::TranslateAcceleratorA(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    return CFormView::PreTranslateMessage(pMsg);
}

void CRecipeEditForm::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}

void CRecipeEditForm::EditNutrition()
{
    if (!m_pRecipe)
        return;
    // A stored recipe's values come from the cookbook; a new one has none yet.
    if (!(m_pRecipe->m_byLoadedParts & RECIPE_PART_NUTRITION) && m_pRecipe->m_idRecipe.GetNumber() != 0 && g_pDatabase)
        g_pDatabase->GetNutritionById(*m_pRecipe, FALSE, FALSE);
    // The dialog gets the working recipe itself, and only IDOK marks the form modified.
    CNutritionEditDlg dialog(m_pRecipe.get(), this);
    if (dialog.DoModal() == IDOK)
        SetModified();
}

void CRecipeEditForm::OnSpellCheck()
{
    if (!m_pRecipe || !m_pPane)
        return;
    // Closed first, so that no editor stays open over a line whose text the check may change.
    if (m_pPane->IsLineEditorOpen())
        m_pPane->CloseLineEditor();
    CRecipeData& r = *m_pRecipe;
    // These point into the working recipe, so corrections land there directly; no line may be
    // added or removed while they are in use. Empty texts are left out.
    std::vector<CString*> texts;
    for (CString* text : {&r.m_strDirections, &r.m_strIntro, &r.m_strTitle, &r.m_strSubtitle, &r.m_strSource})
        if (!text->IsEmpty())
            texts.push_back(text);
    CCustObList& lines = r.GetIngredients();
    for (POSITION pos = lines.GetHeadPosition(); pos;)
        if (auto* line = dynamic_cast<CIngData*>(lines.GetNext(pos)))
            if (!line->m_strPreparation.IsEmpty())
                texts.push_back(&line->m_strPreparation);
    bool changed = false;
    // With nothing to check the result is 1, and the user still gets the completion message.
    const int16_t result = texts.empty() ? 1 : CheckSpelling(texts.data(), static_cast<int>(texts.size()), changed);
    if (changed)
        SetModified();
    if (result) {
        ShowMessageById(m_hWnd, nullptr, IDS_SPELL_COMPLETE, MB_OK);
        // The corrections bypassed the pane, so its fields are filled again from the recipe.
        if (m_nModified)
            m_pPane->LoadFields();
    } else {
        ShowMessageById(m_hWnd, nullptr, IDS_SPELL_FAILED, MB_OK | MB_ICONEXCLAMATION);
    }
}

HBRUSH CRecipeEditForm::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    switch (nCtlColor) {
    case CTLCOLOR_STATIC:
        // Labels draw without their own background, letting the returned form brush show behind
        // the text.
        pDC->SetBkMode(TRANSPARENT);
        return m_brBackground;
    case CTLCOLOR_LISTBOX:
    case CTLCOLOR_DLG:
        return m_brBackground;
    default:
        return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
    }
}

void CRecipeEditForm::OnDestroy()
{
    CFormView::OnDestroy();
    // The pane goes before the working recipe is released below, as it still points to that recipe
    // and its current line.
    if (m_pPane && m_pPane->GetSafeHwnd())
        m_pPane->DestroyWindow();
    m_pPane.reset();
    m_brBackground.DeleteObject();
    m_faceFont.DeleteObject();
    m_pRecipe.reset();
    m_helpTopic.Restore();
}
