/*
 * Runs two pages that share the name box, with m_nTab choosing the list box and the reference
 * type: 'P' for photos, 'T' for topics. FillPage loads the page's references into m_refs and
 * returns the dialog to read-only; picking a line points m_pCurrent at its item, and OnEdit or
 * OnAdd sets m_nOperation, which OnSave goes by. A successful save or delete ends in FillPage
 * again, so m_pCurrent must not be kept across one. Changing tab, picking a line, Edit and Add
 * first go through PendingChangeCheck, which can offer to save what was typed.
 */
#include "EditReferencesDlg.h"

#include "AppGlobals.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "FilingRules.h"
#include "ListItem.h"
#include "ReferenceShared.h"
#include "Settings.h"
#include "WindowLayout.h"
#include "resource.h"

namespace {

constexpr uint32_t kInfoHelp = 2038;
constexpr uint32_t kMediaHelp = 2039;
// The name label and name box are in both sets, so hiding one page also hides them for the other.
const int kInfoControls[] = {IDC_REF_TOPICS_LABEL, IDC_REF_TOPIC_LIST, IDC_REF_NAME_LABEL, IDC_REF_NAME, IDC_REF_CONTENT};
const int kMediaControls[] = {IDC_REF_RELATED_LABEL1, IDC_REF_ALL_LIST, IDC_REF_NAME_LABEL, IDC_REF_NAME, IDC_REF_FILE_LABEL};

}  // namespace

BEGIN_MESSAGE_MAP(CEditReferencesDlg, CReferenceDialog)
    ON_VBXEVENT(g_vbxTabActivate, IDC_REF_TAB, OnTabActivate)
    ON_LBN_SELCHANGE(IDC_REF_TOPIC_LIST, OnListSelChange)
    ON_LBN_SELCHANGE(IDC_REF_ALL_LIST, OnListSelChange)
    ON_EN_CHANGE(IDC_REF_NAME, OnBoxChange)
    ON_EN_CHANGE(IDC_REF_CONTENT, OnBoxChange)
    ON_BN_CLICKED(IDC_FILING_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_FILING_ADD, OnAdd)
    ON_BN_CLICKED(IDC_FILING_SAVE, OnSave)
    ON_BN_CLICKED(IDC_FILING_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_FILING_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CEditReferencesDlg::CEditReferencesDlg(CWnd* pParent) : CReferenceDialog(IDD_EDIT_REFERENCES, pParent) {}

// Defined here because m_pNew owns a RefListItem, which the header only declares; deleting it
// needs the full type.
CEditReferencesDlg::~CEditReferencesDlg() = default;

BOOL CEditReferencesDlg::OnInitDialog()
{
    CReferenceDialog::OnInitDialog();
    m_helpTopic.Keep();
    FitFormToScreen(this);
    CreatePicture();
    AttachTabs();
    // Both pages are hidden first, so SetUpPage has only the chosen one to show. The tabs and the
    // picture must exist by then.
    ShowPage(kMediaPage, false);
    ShowPage(kInfoPage, false);
    // A remembered value other than kMediaPage opens the Info page.
    SetUpPage(g_EditRefTab == kMediaPage ? kMediaPage : kInfoPage);
    CenterOverParent(m_pParentWnd, this);
    return TRUE;
}

int CEditReferencesDlg::ListId() const
{
    return m_nTab == kMediaPage ? IDC_REF_ALL_LIST : IDC_REF_TOPIC_LIST;
}

void CEditReferencesDlg::ShowPage(int16_t page, bool show)
{
    if (page == kMediaPage) {
        for (int id : kMediaControls)
            Show(id, show);
        // Showing the page does not bring the picture back; that waits until a photo is picked.
        if (!show)
            HidePicture();
    } else {
        for (int id : kInfoControls)
            Show(id, show);
    }
}

void CEditReferencesDlg::SetReadOnly(bool readOnly)
{
    ::SendMessageA(Item(IDC_REF_NAME), EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
    ::SendMessageA(Item(IDC_REF_CONTENT), EM_SETREADONLY, readOnly ? TRUE : FALSE, 0);
}

void CEditReferencesDlg::SetUpPage(int16_t page)
{
    // The old page is hidden before the new one is shown, because the shared name controls would
    // otherwise end up hidden. m_nTab starts at -1, when there is no old page. g_EditRefTab
    // remembers the page for the next time the dialog opens.
    if (page != m_nTab) {
        if (m_nTab >= 0)
            ShowPage(m_nTab, false);
        g_EditRefTab = page;
        m_nTab = page;
    }
    ShowTab(page);
    ShowPage(page, true);
    FillPage();
    m_helpTopic.Keep(page == kMediaPage ? kMediaHelp : kInfoHelp);
}

void CEditReferencesDlg::FillPage()
{
    BeginWait();
    const bool media = m_nTab == kMediaPage;
    SetDlgItemText(IDC_REF_NAME_LABEL, LoadStringById(media ? IDS_REF_PHOTO_NAME : IDS_REF_TOPIC_NAME));
    SetDlgItemText(media ? IDC_REF_RELATED_LABEL1 : IDC_REF_TOPICS_LABEL,
                   LoadStringById(media ? IDS_REF_ALL_PHOTOS_LABEL : IDS_REF_ALL_TOPICS_LABEL));
    // Cleared before the list is filled again, since it may point at an item of m_refs.
    m_pCurrent = nullptr;
    FillReferenceList(m_refs, media ? 'P' : 'T', Item(ListId()));
    Enable(IDC_FILING_EDIT, false);
    Enable(IDC_FILING_DELETE, false);
    Enable(IDC_FILING_SAVE, false);
    SetBox(IDC_REF_NAME, "");
    SetBox(IDC_REF_CONTENT, "");
    SetReadOnly(true);
    if (media) {
        SetDlgItemText(IDC_REF_FILE_LABEL, LoadStringById(IDS_REF_FILENAME));
        HidePicture();
    }
    m_nOperation = kNone;
    m_bModified = false;
    EndWait();
}

void CEditReferencesDlg::OnTabActivate(UINT, int, CWnd*, LPVOID params)
{
    const int page = ActivatedTab(params);
    if (page != kMediaPage && page != kInfoPage)
        return;
    // Runs while m_nTab still names the old page, so a save is stored with that page's type.
    PendingChangeCheck();
    if (page != m_nTab)
        SetUpPage(static_cast<int16_t>(page));
}

void CEditReferencesDlg::OnListSelChange()
{
    const int list = ListId();
    int line = CurSel(list);
    if (line < 0)
        return;
    // The id is taken before the check, because a save there refills the list and the line number
    // may then belong to another reference.
    const uint32_t id = LineData(list, line);
    PendingChangeCheck();
    Enable(IDC_FILING_EDIT, true);
    Enable(IDC_FILING_DELETE, true);
    // The check may have saved and listed the page again.
    int index = FindReferenceIndex(m_refs, id);
    if (index < 0)
        return;
    // A refill loses the selection, so the line is found again by its id.
    SetSel(list, FindData(list, id));
    m_pCurrent = m_refs.GetItem(index);
    m_nOperation = kNone;
    SetReadOnly(true);
    SetBox(IDC_REF_NAME, m_pCurrent->m_strName);
    if (m_nTab == kInfoPage) {
        SetBox(IDC_REF_CONTENT, m_pCurrent->m_strContent);
    } else {
        ShowFileName(m_pCurrent->m_strContent);
        ShowPicture(m_pCurrent->m_strContent);
    }
    m_bModified = false;
}

void CEditReferencesDlg::OnBoxChange()
{
    if (!m_bFilling)
        m_bModified = true;
}

void CEditReferencesDlg::PendingChangeCheck()
{
    if (!m_bModified)
        return;
    const CString name = Text(IDC_REF_NAME);
    const CString content = Text(IDC_REF_CONTENT);
    const bool adding = m_nOperation == kAdding;
    // The new reference takes over the typed text, whatever the answer below.
    if (adding && m_pNew) {
        m_pNew->m_strName = name;
        m_pNew->m_strContent = content;
    }
    // The user is asked only if AsksToSaveReference finds something worth saving. The flag is
    // cleared after any answer, so one change is not asked about twice.
    if (AsksToSaveReference(true, adding, name, content) && AskYes(IDS_REF_SAVE_BEFORE, nullptr))
        OnSave();
    m_bModified = false;
}

void CEditReferencesDlg::OnEdit()
{
    PendingChangeCheck();
    // Tested after the check and not before it: a save there runs FillPage, which leaves no
    // current reference.
    if (!m_pCurrent)
        return;
    m_nOperation = kEditing;
    SetReadOnly(false);
    ::SetFocus(Item(IDC_REF_NAME));
    Enable(IDC_FILING_SAVE, true);
}

void CEditReferencesDlg::OnAdd()
{
    PendingChangeCheck();
    m_nOperation = kAdding;
    // An item still at id 0 is reused for the next add; one with an id is replaced by a fresh
    // item.
    if (!m_pNew || m_pNew->m_id.GetNumber() != 0)
        m_pNew = std::make_unique<RefListItem>();
    m_pNew->m_strName.Empty();
    m_pNew->m_strContent.Empty();
    // The new item is not in m_refs, so NameTaken compares the name with every listed reference.
    m_pCurrent = m_pNew.get();
    m_strPath.Empty();
    m_strFileTitle.Empty();
    m_chNewType = m_nTab == kMediaPage ? 'P' : 'T';
    SetSel(ListId(), -1);
    SetBox(IDC_REF_NAME, "");
    SetReadOnly(false);
    Enable(IDC_FILING_SAVE, true);
    Enable(IDC_FILING_EDIT, false);
    Enable(IDC_FILING_DELETE, false);
    if (m_nTab == kInfoPage)
        SetBox(IDC_REF_CONTENT, "");
    // The emptied boxes are the new reference's first change.
    m_bModified = true;
    if (m_nTab == kInfoPage)
        ::SetFocus(Item(IDC_REF_NAME));
    else
        ChoosePhoto();
}

void CEditReferencesDlg::ChoosePhoto()
{
    if (ChoosePhotoFile(m_strPath, m_strFileTitle))
        m_chNewType = 'P';
}

bool CEditReferencesDlg::NameTaken(const CString& name) const
{
    // The reference being worked on is skipped and case is ignored, so "Herbs" clashes with a
    // listed "herbs".
    for (int i = 0; i < m_refs.GetSize(); ++i)
        if (const RefListItem* ref = m_refs.GetItem(i); ref && ref != m_pCurrent && ref->m_strName.CompareNoCase(name) == 0)
            return true;
    return false;
}

void CEditReferencesDlg::OnSave()
{
    // Saving needs a change and an operation: an edit with a current reference, or an add.
    // Otherwise the call does nothing.
    const bool editing = m_nOperation == kEditing && m_pCurrent;
    if (!m_bModified || (!editing && m_nOperation != kAdding))
        return;
    const CString name = Text(IDC_REF_NAME);
    const CString content = Text(IDC_REF_CONTENT);
    const bool media = m_nTab == kMediaPage;
    // A topic needs a name and content, a new photo a name and a chosen file. An edited photo
    // needs only the name, since its file stays as stored.
    UINT refusal = 0;
    if (name.IsEmpty())
        refusal = IDS_REF_NO_NAME;
    else if (!media && content.IsEmpty())
        refusal = IDS_REF_NO_CONTENT;
    else if (media && !editing && m_strPath.IsEmpty())
        refusal = IDS_REF_NO_PATH;
    if (refusal) {
        Ask(refusal, nullptr, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_bModified = false;
    if (editing) {
        // A copy is written: the list keeps what is stored when the write fails.
        RefListItem changed = *m_pCurrent;
        changed.m_strName = name;
        if (!media)
            changed.m_strContent = content;
        if (g_pDatabase->SaveReference(changed))
            FillPage();
        else
            Ask(IDS_REF_SAVE_FAILED, nullptr, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    RefListItem added(name, media ? m_strPath.c_str() : content.c_str(), 0, media ? 'P' : 'T');
    // The name is tested first, so a duplicate never reaches the database.
    if (!NameTaken(name) && g_pDatabase->SaveReference(added))
        FillPage();
    else
        Ask(IDS_REF_NAME_EXISTS, nullptr, MB_OK | MB_ICONEXCLAMATION);
}

void CEditReferencesDlg::OnDelete()
{
    m_nOperation = kDeleting;
    // Id 0 means a reference that was never stored, so there is nothing to delete.
    if (!m_pCurrent || m_pCurrent->m_id.GetNumber() == 0)
        return;
    // A copy takes the text in the boxes, so the question names what the user sees and the listed
    // item stays unchanged if the delete is refused or fails.
    RefListItem target = *m_pCurrent;
    target.m_strName = Text(IDC_REF_NAME);
    if (m_nTab == kInfoPage)
        target.m_strContent = Text(IDC_REF_CONTENT);
    if (!AskYes(IDS_REF_DELETE_QUESTION, target.m_strName))
        return;
    m_bModified = false;
    if (g_pDatabase->DeleteReference(target))
        FillPage();
    else
        Ask(IDS_REF_DELETE_FAILED, nullptr, MB_OK | MB_ICONEXCLAMATION);
}

void CEditReferencesDlg::OnDestroy()
{
    m_helpTopic.Restore();
    m_pNew.reset();
    DestroyPicture();
    CReferenceDialog::OnDestroy();
}
