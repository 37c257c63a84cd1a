/*
 * Asks for the title and chapter of a recipe copy and has the copy stored. The caller sets the
 * source members before the dialog runs. OnInitDialog fills the controls from them, OnOK checks
 * the input, asks for confirmation and stores, and the dialog closes only after a successful
 * store, with m_idCopy then holding the new id.
 */
#include "DuplicateRecipeDlg.h"

#include "ChapterCombo.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "Messages.h"
#include "RecipeDuplicate.h"
#include "WindowLayout.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CDuplicateRecipeDlg, CDialog)
    ON_EN_CHANGE(IDC_DUPLICATE_TITLE, OnTitleChange)
    ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelpButton)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr uint32_t kHelpDuplicate = 2045;
constexpr int kTitleMaxChars = 70;

// A text with two "%s": the title, then the chapter.
CString FillTwo(UINT id, const char* first, const char* second)
{
    CString text = LoadStringById(id);
    for (const char* argument : {first, second}) {
        const int at = text.Find("%s");
        if (at >= 0)
            text = text.Left(at) + argument + text.Mid(at + 2);
    }
    return text;
}

}  // namespace

CDuplicateRecipeDlg::CDuplicateRecipeDlg(CWnd* pParent) : CDialog(IDD_DUPLICATE_RECIPE, pParent) {}

BOOL CDuplicateRecipeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Paired with Restore in OnDestroy, so the help topic is changed only while the dialog is
    // open.
    m_helpTopic.Keep(kHelpDuplicate);
    CenterOverParent(nullptr, this);
    SetDlgItemText(IDC_DUPLICATE_FROM, m_strSourceTitle);
    m_editTitle.SubclassDlgItem(IDC_DUPLICATE_TITLE, this);
    m_comboChapter.SubclassDlgItem(IDC_DUPLICATE_CHAPTER, this);
    // The combo must be subclassed before it can be filled. When the source's chapter is not found
    // nothing is selected, and OnOK then insists on a choice.
    const int source = FillChapterCombo(m_comboChapter, m_idSourceChapter);
    if (source >= 0)
        m_comboChapter.SetCurSel(source);
    return TRUE;
}

void CDuplicateRecipeDlg::OnTitleChange()
{
    // The text is read after the length check, so m_strNewTitle holds what the check left in the
    // box.
    CheckFieldLength(&m_editTitle, kTitleMaxChars, LoadStringById(IDS_DUPLICATE_TITLE_FIELD), "70");
    m_editTitle.GetWindowText(m_strNewTitle);
}

void CDuplicateRecipeDlg::OnOK()
{
    m_editTitle.GetWindowText(m_strNewTitle);
    if (m_strNewTitle.IsEmpty()) {
        ShowMessageById(m_hWnd, nullptr, IDS_DUPLICATE_NEEDS_TITLE, MB_OK);
        return;
    }
    // Without a chapter the copy would belong nowhere.
    const int entry = m_comboChapter.GetCurSel();
    if (entry < 0) {
        ShowMessageById(m_hWnd, nullptr, IDS_DUPLICATE_NEEDS_CHAPTER, MB_OK);
        m_comboChapter.SetFocus();
        return;
    }
    // FillChapterCombo put the chapter's id number into the item data, and it becomes a CRecordId
    // again when the copy is stored.
    m_nChapter = static_cast<uint32_t>(m_comboChapter.GetItemData(entry));
    m_comboChapter.GetLBText(entry, m_strChapter);
    const CString question = FillTwo(IDS_DUPLICATE_QUESTION, m_strNewTitle, m_strChapter);
    if (VxcMessageBox(m_hWnd, question, LoadStringById(kProductCaption), MB_OKCANCEL) != IDOK)
        return;
    UpdateWindow();
    // A failure leaves the dialog open with the title and chapter as entered, so the user can try
    // again or cancel.
    switch (DuplicateRecipe()) {
    case 0: CDialog::OnOK(); return;
    case 3: ShowMessageById(m_hWnd, nullptr, IDS_COOKBOOK_READ_ONLY, MB_OK); return;
    default: ShowMessageById(m_hWnd, nullptr, IDS_SAVE_FAILED, MB_OK); return;
    }
}

int CDuplicateRecipeDlg::DuplicateRecipe()
{
    if (!g_pDatabase)
        return 2;
    CWaitCursor wait;
    // The leading :: picks the free function; without it the name would mean this method, which
    // takes no arguments.
    return ::DuplicateRecipe(*g_pDatabase, m_idSource, m_strNewTitle, CRecordId(m_nChapter), m_strChapter, &m_idCopy);
}

void CDuplicateRecipeDlg::OnHelpButton()
{
    OpenHelpTopic(m_hWnd);
}

void CDuplicateRecipeDlg::OnDestroy()
{
    CDialog::OnDestroy();
    m_helpTopic.Restore();
}
