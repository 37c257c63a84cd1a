/*
 * Each button writes one chapter change to g_pDatabase and, only once that has succeeded, makes
 * the same change in the list box, so the chapters are read just once, in OnInitDialog. The list
 * box is the dialog's working copy: a line's text is the chapter name and its item data the
 * chapter id. m_bModified marks a typed name that OnOK must ask about, m_bFilling masks the
 * dialog's own writes to the name box, and m_bChanged, once set, stays set for the caller.
 */
#include "EditChaptersDlg.h"

#include "CookbookDatabase.h"
#include "CustObArray.h"
#include "DialogUtil.h"
#include "FilingRules.h"
#include "ListItem.h"
#include "WindowLayout.h"
#include "resource.h"

namespace {

constexpr uint32_t kChaptersHelp = 2034;

}  // namespace

BEGIN_MESSAGE_MAP(CEditChaptersDlg, CFilingDialog)
    ON_LBN_SELCHANGE(IDC_CHAPTER_LIST, OnListSelChange)
    ON_EN_CHANGE(IDC_CHAPTER_NAME, OnNameChange)
    ON_BN_CLICKED(IDC_FILING_ADD, OnAdd)
    ON_BN_CLICKED(IDC_FILING_SAVE, OnSave)
    ON_BN_CLICKED(IDC_FILING_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CEditChaptersDlg::CEditChaptersDlg(CWnd* pParent) : CFilingDialog(IDD_EDIT_CHAPTERS, pParent) {}

BOOL CEditChaptersDlg::OnInitDialog()
{
    CFilingDialog::OnInitDialog();
    m_helpTopic.Keep(kChaptersHelp);
    FitFormToScreen(this);
    {
        CCustObArray chapters;
        g_pDatabase->ReadChapters(chapters);
        for (int i = 0; i < chapters.GetSize(); ++i)
            if (const CListItem* chapter = chapters.GetItem(i))
                AddLine(IDC_CHAPTER_LIST, chapter->m_strName, static_cast<uint32_t>(chapter->m_id.GetNumber()));
        // The list box holds the names and ids by now, so the items read from the database can go.
        chapters.DeleteAll();
    }
    Enable(IDC_FILING_DELETE, false);
    Enable(IDC_FILING_SAVE, false);
    CenterOverParent(m_pParentWnd, this);
    return TRUE;
}

void CEditChaptersDlg::OnListSelChange()
{
    int line = CurSel(IDC_CHAPTER_LIST);
    if (line < 0)
        return;
    // SetDlgItemText raises EN_CHANGE before it returns, so the flag must be up around the call;
    // otherwise OnNameChange would count the filled-in name as typed.
    m_bFilling = true;
    SetDlgItemText(IDC_CHAPTER_NAME, LineText(IDC_CHAPTER_LIST, line));
    m_bFilling = false;
    ::SetFocus(Item(IDC_CHAPTER_NAME));
    Enable(IDC_FILING_DELETE, true);
    Enable(IDC_FILING_SAVE, true);
    m_bModified = false;
}

void CEditChaptersDlg::OnNameChange()
{
    if (m_bFilling)
        return;
    m_bModified = true;
    Enable(IDC_FILING_SAVE, true);
}

void CEditChaptersDlg::OnAdd()
{
    const CString name = Text(IDC_CHAPTER_NAME);
    switch (DecideChapterAdd(LineTexts(IDC_CHAPTER_LIST), name)) {
    case AddAnswer::Nothing: return;
    case AddAnswer::Exists: Ask(IDS_CHAPTER_EXISTS, nullptr, MB_OK | MB_ICONEXCLAMATION); return;
    default: break;
    }
    if (!AskYes(IDS_CHAPTER_ADD_NAMED, name))
        return;
    // A new chapter goes in with id 0; the id put on its line below is read from the object after
    // SaveChapter.
    TOCListItem chapter(name, 0, 'T');
    if (!g_pDatabase->SaveChapter(chapter)) {
        Ask(IDS_CHAPTER_ADD_FAILED, nullptr, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Position -1 makes LB_INSERTSTRING append without sorting, so the new chapter is listed last.
    int line = static_cast<int>(::SendMessageA(Item(IDC_CHAPTER_LIST), LB_INSERTSTRING, static_cast<WPARAM>(-1),
                                               reinterpret_cast<LPARAM>(name.c_str())));
    ::SendMessageA(Item(IDC_CHAPTER_LIST), LB_SETITEMDATA, static_cast<WPARAM>(line),
                   static_cast<LPARAM>(chapter.m_id.GetNumber()));
    // With no line selected, OnSave and OnDelete return at once until the user picks one.
    SetSel(IDC_CHAPTER_LIST, -1);
    m_bModified = false;
    m_bChanged = true;
}

void CEditChaptersDlg::OnSave()
{
    int line = CurSel(IDC_CHAPTER_LIST);
    const CString name = Text(IDC_CHAPTER_NAME);
    if (line < 0 || name.IsEmpty())
        return;
    if (!AskYes(IDS_CHAPTER_RENAME_QUESTION, name))
        return;
    // Passing the id the line already carries, where OnAdd passes 0, keeps this a rename.
    const uint32_t id = LineData(IDC_CHAPTER_LIST, line);
    TOCListItem chapter(name, id, 'T');
    if (!g_pDatabase->SaveChapter(chapter)) {
        Ask(IDS_CHAPTER_RENAME_FAILED, nullptr, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    HWND list = Item(IDC_CHAPTER_LIST);
    ::SendMessageA(list, LB_INSERTSTRING, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(name.c_str()));
    ::SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(line), static_cast<LPARAM>(id));
    ::SendMessageA(list, LB_DELETESTRING, static_cast<WPARAM>(line + 1), 0);
    SetSel(IDC_CHAPTER_LIST, line);
    m_bModified = false;
    m_bChanged = true;
}

void CEditChaptersDlg::OnDelete()
{
    int line = CurSel(IDC_CHAPTER_LIST);
    if (line < 0)
        return;
    TOCListItem chapter(LineText(IDC_CHAPTER_LIST, line), LineData(IDC_CHAPTER_LIST, line), 'T');
    if (!AskYes(IDS_CHAPTER_DELETE_QUESTION, chapter.m_strName))
        return;
    BeginWait();
    // All the recipes go in one transaction with the chapter, or none of them.
    const BOOL deleted = g_pDatabase->DeleteChapter(chapter);
    EndWait();
    // Nothing in the dialog has been touched yet, so after a failed delete the line and the name
    // box still show the chapter.
    if (!deleted)
        return;
    ::SendMessageA(Item(IDC_CHAPTER_LIST), LB_DELETESTRING, static_cast<WPARAM>(line), 0);
    m_bFilling = true;
    SetDlgItemText(IDC_CHAPTER_NAME, "");
    m_bFilling = false;
    Enable(IDC_FILING_DELETE, false);
    Enable(IDC_FILING_SAVE, false);
    m_bModified = false;
    m_bChanged = true;
}

void CEditChaptersDlg::OnOK()
{
    if (MayClose(m_bModified, [this] { OnSave(); }))
        EndDialog(IDOK);
}

void CEditChaptersDlg::OnDestroy()
{
    m_helpTopic.Restore();
    CFilingDialog::OnDestroy();
}
