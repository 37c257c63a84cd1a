/*
 * Attaches photos, information topics and related recipes or meal plans to one recipe or meal
 * plan, on three tab pages. Attaching and detaching change m_working, a copy of the record's
 * references that OnClose hands back if it was modified; a newly typed reference is also saved to
 * the cookbook at once. m_nTab and the view flags decide which list a command works on. Typing
 * sets m_bPendingNew, and handlers that leave the typed item first call PendingNewCheck, which
 * offers to attach it while its page is still up.
 */
#include "AttachReferencesDlg.h"

#include "AppGlobals.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "FilingRules.h"
#include "ListItem.h"
#include "MenuData.h"
#include "RecipeData.h"
#include "RecipeListItem.h"
#include "ReferenceShared.h"
#include "Settings.h"
#include "VRecordset.h"
#include "WindowLayout.h"
#include "resource.h"

namespace {

constexpr uint32_t kMediaHelp = 2025;
constexpr uint32_t kInfoHelp = 2024;
constexpr uint32_t kRelatedHelp = 2026;
// Some controls stand in more than one of these tables, such as the name box and the all list, so
// the old page has to be hidden before the new one is shown; the other order would hide controls
// the new page needs.
const int kMediaControls[] = {IDC_REF_ALL_PHOTOS, IDC_REF_ATTACHED_PHOTOS, IDC_REF_ALL_LIST, IDC_REF_NAME_LABEL,
                              IDC_REF_NAME, IDC_REF_FILE_LABEL};
const int kInfoControls[] = {IDC_REF_ALL_TOPICS, IDC_REF_ATTACHED_TOPICS, IDC_REF_TOPIC_LIST, IDC_REF_NAME_LABEL,
                             IDC_REF_NAME, IDC_REF_CONTENT};
const int kRelatedControls[] = {IDC_REF_RELATED_GROUP, IDC_REF_RELATED_RECIPES, IDC_REF_RELATED_MEALPLANS,
                                IDC_REF_RELATED_LABEL1, IDC_REF_RELATED_LABEL2, IDC_REF_RELATED_LIST,
                                IDC_REF_RECIPE_VLIST, IDC_REF_ALL_LIST};

}  // namespace

BEGIN_MESSAGE_MAP(CAttachReferencesDlg, CReferenceDialog)
    ON_VBXEVENT(g_vbxTabActivate, IDC_REF_TAB, OnTabActivate)
    ON_BN_CLICKED(IDC_REF_ALL_TOPICS, OnTopicView)
    ON_BN_CLICKED(IDC_REF_ATTACHED_TOPICS, OnTopicView)
    ON_BN_CLICKED(IDC_REF_ALL_PHOTOS, OnPhotoView)
    ON_BN_CLICKED(IDC_REF_ATTACHED_PHOTOS, OnPhotoView)
    ON_BN_CLICKED(IDC_REF_RELATED_RECIPES, OnRelatedKind)
    ON_BN_CLICKED(IDC_REF_RELATED_MEALPLANS, OnRelatedKind)
    ON_LBN_SELCHANGE(IDC_REF_TOPIC_LIST, OnTopicSelChange)
    ON_LBN_SELCHANGE(IDC_REF_ALL_LIST, OnAllSelChange)
    ON_LBN_SELCHANGE(IDC_REF_RECIPE_VLIST, OnRecipeSelChange)
    ON_LBN_SELCHANGE(IDC_REF_RELATED_LIST, OnRelatedSelChange)
    ON_EN_CHANGE(IDC_REF_NAME, OnNameChange)
    ON_EN_CHANGE(IDC_REF_CONTENT, OnContentChange)
    ON_BN_CLICKED(IDC_CAT_ATTACH, OnAttach)
    ON_BN_CLICKED(IDC_CAT_DETACH, OnDetach)
    ON_BN_CLICKED(IDC_FILING_ADD, OnAdd)
    ON_BN_CLICKED(IDC_FILING_CLOSE, OnClose)
    ON_BN_CLICKED(IDC_FILING_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CAttachReferencesDlg::CAttachReferencesDlg(CWnd* pParent, int16_t kind)
    : CReferenceDialog(IDD_ATTACH_REFERENCES, pParent), m_nKind(kind)
{
}

CAttachReferencesDlg::~CAttachReferencesDlg() = default;

// The dialog serves either kind of record. Null means that no record of its kind was set, and
// callers then neither read nor write references.
CRefList* CAttachReferencesDlg::RecordReferences() const
{
    if (m_nKind == kMealPlan)
        return m_pPlan ? &m_pPlan->GetReferences() : nullptr;
    return m_pRecipe ? &m_pRecipe->GetReferences() : nullptr;
}

BOOL CAttachReferencesDlg::OnInitDialog()
{
    CReferenceDialog::OnInitDialog();
    m_helpTopic.Keep();
    FitFormToScreen(this);
    // Every recipe by title, for the related recipes.
    if (g_pDatabase) {
        CVRcpRecordset rs(g_pDatabase);
        // This list is filled once for the dialog's life; FillRelated just shows or hides it.
        if (rs.OpenSorted(0, 0)) {
            const int32_t rows = rs.GetRowCount();
            for (int32_t row = 0; row < rows; ++row) {
                CSortedRecipeListItem item;
                // A result of 0 means the row was read; other rows are left out and the loop goes
                // on.
                if ((row == 0 ? rs.MoveFirst(item) : rs.MoveNext(item)) == 0)
                    AddLine(IDC_REF_RECIPE_VLIST, item.m_strName, static_cast<uint32_t>(item.m_id.GetNumber()));
            }
        }
    }
    CreatePicture();
    AttachTabs();
    // Copied before the first page is filled, since the attached views list m_working.
    if (CRefList* refs = RecordReferences())
        m_working.CopyFrom(*refs);
    // Each page is hidden first, so that SetUpPage shows one page on an empty form.
    for (int16_t page = kMediaPage; page <= kRelatedPage; ++page)
        ShowPage(page, false);
    // The page last used is kept in a global between dialogs; a value outside the three pages
    // falls back to the info page.
    SetUpPage(g_AttachRefTab >= kMediaPage && g_AttachRefTab <= kRelatedPage ? g_AttachRefTab : kInfoPage);
    m_bPendingNew = false;
    SetRecordCaption(IDS_REF_ATTACH_CAPTION, m_nKind == kMealPlan ? nullptr : m_pRecipe,
                     m_nKind == kMealPlan ? m_pPlan : nullptr);
    CenterOverParent(m_pParentWnd, this);
    return TRUE;
}

void CAttachReferencesDlg::ShowPage(int16_t page, bool show)
{
    switch (page) {
    case kMediaPage:
        for (int id : kMediaControls)
            Show(id, show);
        // The picture is not in the control table, so it has to be hidden separately.
        if (!show)
            HidePicture();
        break;
    case kInfoPage:
        for (int id : kInfoControls)
            Show(id, show);
        break;
    default:
        for (int id : kRelatedControls)
            Show(id, show);
        // The loop has just shown both source lists, and this hides the one that does not belong
        // to the chosen kind.
        if (show) {
            // Recipes come from the recipe list, meal plans from the all list.
            Show(IDC_REF_RECIPE_VLIST, g_AttachRefRelated == 0);
            Show(IDC_REF_ALL_LIST, g_AttachRefRelated != 0);
        }
        break;
    }
}

void CAttachReferencesDlg::ChangePage(int16_t page)
{
    // Asked before the switch, because OnAttach picks the kind of reference from m_nTab and reads
    // the boxes of the page still on show.
    PendingNewCheck();
    if (page != m_nTab)
        SetUpPage(page);
}

// Also runs when the page is already current: hiding and storing are skipped, but the buttons are
// set and the lists filled again.
void CAttachReferencesDlg::SetUpPage(int16_t page)
{
    if (page != m_nTab) {
        // A negative m_nTab means no page is up yet, so there is none to hide.
        if (m_nTab >= 0)
            ShowPage(m_nTab, false);
        g_AttachRefTab = page;
        m_nTab = page;
    }
    ShowTab(page);
    ::CheckDlgButton(m_hWnd, IDC_REF_ALL_TOPICS, m_bShowAllTopics ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_REF_ATTACHED_TOPICS, m_bShowAllTopics ? BST_UNCHECKED : BST_CHECKED);
    ::CheckDlgButton(m_hWnd, IDC_REF_ALL_PHOTOS, m_bShowAllPhotos ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_REF_ATTACHED_PHOTOS, m_bShowAllPhotos ? BST_UNCHECKED : BST_CHECKED);
    ShowPage(page, true);
    FillPage(false);
}

// Lists the working references of one type with the reference id as item data. With content set,
// the line shows the reference's content instead of its name, as the related page asks for.
void CAttachReferencesDlg::ListWorking(char type, int list, bool content)
{
    Empty(list);
    for (int i = 0; i < m_working.GetSize(); ++i)
        if (const RefListItem* ref = m_working.GetItem(i); ref && ref->m_cKind == type)
            AddLine(list, content ? ref->m_strContent : ref->m_strName, static_cast<uint32_t>(ref->m_id.GetNumber()));
}

// Refills the current page's lists from m_refs or m_working, whichever the view flag names. After
// an attach the name and content boxes are left alone, so the user still sees what was just
// attached.
void CAttachReferencesDlg::FillPage(bool afterAttach)
{
    BeginWait();
    // Refilling a list drops its selection, so neither button has a line to act on until one is
    // chosen again.
    Enable(IDC_CAT_ATTACH, false);
    Enable(IDC_CAT_DETACH, false);
    // The pointer may refer to an item of m_refs, which is about to be filled again, so it must
    // not outlive that list.
    m_pCurrent = nullptr;
    switch (m_nTab) {
    case kMediaPage:
        SetDlgItemText(IDC_REF_ALL_PHOTOS, LoadStringById(IDS_REF_ALL_PHOTOS));
        SetDlgItemText(IDC_REF_ATTACHED_PHOTOS, LoadStringById(IDS_REF_ATTACHED_PHOTOS));
        // The label is shared with the info page and gets its wording at each fill.
        SetDlgItemText(IDC_REF_NAME_LABEL, LoadStringById(IDS_REF_PHOTO_NAME));
        if (m_bShowAllPhotos)
            FillReferenceList(m_refs, 'P', Item(IDC_REF_ALL_LIST));
        else
            ListWorking('P', IDC_REF_ALL_LIST, false);
        if (!afterAttach) {
            SetBox(IDC_REF_NAME, "");
            SetDlgItemText(IDC_REF_FILE_LABEL, LoadStringById(IDS_REF_FILENAME));
            HidePicture();
        }
        ::SendMessageA(Item(IDC_REF_NAME), EM_SETREADONLY, TRUE, 0);
        m_helpTopic.Keep(kMediaHelp);
        break;
    case kInfoPage:
        SetDlgItemText(IDC_REF_NAME_LABEL, LoadStringById(IDS_REF_TOPIC_NAME));
        if (m_bShowAllTopics)
            FillReferenceList(m_refs, 'T', Item(IDC_REF_TOPIC_LIST));
        else
            ListWorking('T', IDC_REF_TOPIC_LIST, false);
        if (!afterAttach) {
            SetBox(IDC_REF_NAME, "");
            SetBox(IDC_REF_CONTENT, "");
        }
        ::SendMessageA(Item(IDC_REF_NAME), EM_SETREADONLY, TRUE, 0);
        ::SendMessageA(Item(IDC_REF_CONTENT), EM_SETREADONLY, TRUE, 0);
        m_helpTopic.Keep(kInfoHelp);
        break;
    default: FillRelated(); break;
    }
    // A freshly filled page holds nothing typed by the user, so any mark left by the boxes
    // changing is cleared.
    m_bPendingNew = false;
    EndWait();
}

// Sets up the related page for the kind in g_AttachRefRelated. Meal plans are read anew each time
// because their list is shared with the photos of the media page; recipes have a list of their
// own.
void CAttachReferencesDlg::FillRelated()
{
    const bool plans = g_AttachRefRelated != 0;
    ::CheckDlgButton(m_hWnd, IDC_REF_RELATED_RECIPES, plans ? BST_UNCHECKED : BST_CHECKED);
    ::CheckDlgButton(m_hWnd, IDC_REF_RELATED_MEALPLANS, plans ? BST_CHECKED : BST_UNCHECKED);
    Show(IDC_REF_RECIPE_VLIST, !plans);
    Show(IDC_REF_ALL_LIST, plans);
    SetDlgItemText(IDC_REF_RELATED_LABEL1, LoadStringById(plans ? IDS_REF_ALL_MEALPLANS : IDS_REF_ALL_RECIPES));
    SetDlgItemText(IDC_REF_RELATED_LABEL2, LoadStringById(plans ? IDS_REF_ATTACHED_MEALPLANS : IDS_REF_ATTACHED_RECIPES));
    if (plans) {
        Empty(IDC_REF_ALL_LIST);
        // Without a database the pointer is null and the list stays empty.
        if (CItemArray* list = g_pDatabase ? g_pDatabase->GetMealPlans(0, FALSE) : nullptr)
            for (int i = 0; i < list->GetSize(); ++i)
                if (const CListItem* plan = list->GetItem(i))
                    AddLine(IDC_REF_ALL_LIST, plan->m_strName, static_cast<uint32_t>(plan->m_id.GetNumber()));
    }
    ListWorking(plans ? 'M' : 'R', IDC_REF_RELATED_LIST, true);
    Enable(IDC_CAT_ATTACH, false);
    Enable(IDC_CAT_DETACH, false);
    m_helpTopic.Keep(kRelatedHelp);
}

void CAttachReferencesDlg::OnTabActivate(UINT, int, CWnd*, LPVOID params)
{
    const int page = ActivatedTab(params);
    // A tab number outside the three pages is ignored.
    if (page >= kMediaPage && page <= kRelatedPage)
        ChangePage(static_cast<int16_t>(page));
}

void CAttachReferencesDlg::OnTopicView()
{
    // Comes before the view flag changes, so that a pending topic is attached and the page
    // refilled under the old view; FillPage below then lists the new one.
    PendingNewCheck();
    m_bShowAllTopics = IsDlgButtonChecked(IDC_REF_ALL_TOPICS) == BST_CHECKED;
    FillPage(false);
}

void CAttachReferencesDlg::OnPhotoView()
{
    PendingNewCheck();
    m_bShowAllPhotos = IsDlgButtonChecked(IDC_REF_ALL_PHOTOS) == BST_CHECKED;
    FillPage(false);
}

void CAttachReferencesDlg::OnRelatedKind()
{
    // The choice is global and so still holds the next time the dialog opens.
    g_AttachRefRelated = IsDlgButtonChecked(IDC_REF_RELATED_MEALPLANS) == BST_CHECKED ? 1 : 0;
    FillRelated();
}

// Asks whether a typed but unattached reference should be attached before the dialog moves on.
// Whatever the answer or the outcome of the attach, nothing is pending afterwards, so the same
// item is not asked about twice.
void CAttachReferencesDlg::PendingNewCheck()
{
    if (!m_bPendingNew)
        return;
    // Cleared while the question is up, so that a handler running meanwhile does not ask again.
    m_bPendingNew = false;
    if (AskYes(IDS_REF_LOST_IF_UNATTACHED, nullptr)) {
        m_bPendingNew = true;  // Attach takes the new item
        OnAttach();
    }
    m_bPendingNew = false;
}

void CAttachReferencesDlg::OnTopicSelChange()
{
    int line = CurSel(IDC_REF_TOPIC_LIST);
    if (line < 0)
        return;
    // The id is read before the check, because attaching a pending topic refills this list and the
    // line number would no longer hold. The reference is then looked up by id.
    const uint32_t id = LineData(IDC_REF_TOPIC_LIST, line);
    PendingNewCheck();
    // What the all view lists can be attached and what the attached view lists can be detached, so
    // just one of the buttons is on.
    Enable(IDC_CAT_ATTACH, m_bShowAllTopics);
    Enable(IDC_CAT_DETACH, !m_bShowAllTopics);
    CRefList& source = m_bShowAllTopics ? m_refs : m_working;
    int index = FindReferenceIndex(source, id);
    m_pCurrent = index >= 0 ? source.GetItem(index) : nullptr;
    if (m_pCurrent) {
        SetBox(IDC_REF_NAME, m_pCurrent->m_strName);
        SetBox(IDC_REF_CONTENT, m_pCurrent->m_strContent);
    }
    ::SendMessageA(Item(IDC_REF_NAME), EM_SETREADONLY, TRUE, 0);
    ::SendMessageA(Item(IDC_REF_CONTENT), EM_SETREADONLY, TRUE, 0);
    // Showing a chosen topic in the boxes is not typing, so it must not leave a pending item
    // behind.
    m_bPendingNew = false;
}

void CAttachReferencesDlg::OnAllSelChange()
{
    int line = CurSel(IDC_REF_ALL_LIST);
    if (line < 0)
        return;
    // On the related page this list holds meal plans, which have no name box or picture to fill.
    if (m_nTab == kRelatedPage) {
        Enable(IDC_CAT_ATTACH, true);
        return;
    }
    // Read before the check for the same reason as in OnTopicSelChange: attaching a pending photo
    // refills the list.
    const uint32_t id = LineData(IDC_REF_ALL_LIST, line);
    PendingNewCheck();
    Enable(IDC_CAT_ATTACH, m_bShowAllPhotos);
    Enable(IDC_CAT_DETACH, !m_bShowAllPhotos);
    CRefList& source = m_bShowAllPhotos ? m_refs : m_working;
    int index = FindReferenceIndex(source, id);
    m_pCurrent = index >= 0 ? source.GetItem(index) : nullptr;
    if (m_pCurrent) {
        SetBox(IDC_REF_NAME, m_pCurrent->m_strName);
        ShowFileName(m_pCurrent->m_strContent);
        ShowPicture(m_pCurrent->m_strContent);
    }
    ::SendMessageA(Item(IDC_REF_NAME), EM_SETREADONLY, TRUE, 0);
    m_bPendingNew = false;
}

void CAttachReferencesDlg::OnRecipeSelChange()
{
    if (CurSel(IDC_REF_RECIPE_VLIST) >= 0)
        Enable(IDC_CAT_ATTACH, true);
}

void CAttachReferencesDlg::OnRelatedSelChange()
{
    if (CurSel(IDC_REF_RELATED_LIST) >= 0)
        Enable(IDC_CAT_DETACH, true);
}

void CAttachReferencesDlg::OnNameChange()
{
    // While m_bFilling is set the text comes from the program, and counting it as typed would
    // raise a question about an item nobody entered.
    if (m_bFilling)
        return;
    m_strName = Text(IDC_REF_NAME);
    m_bPendingNew = true;
}

void CAttachReferencesDlg::OnContentChange()
{
    if (m_bFilling)
        return;
    m_strContent = Text(IDC_REF_CONTENT);
    m_bPendingNew = true;
}

// Starts a new reference on the current page: clears the selection and the boxes and makes them
// writable. Nothing is saved until OnAttach finds the item pending.
void CAttachReferencesDlg::OnAdd()
{
    PendingNewCheck();
    // An item whose id is no longer 0 stands for a saved reference and is replaced by a fresh one;
    // an unsaved one is emptied and used again.
    if (!m_pNew || m_pNew->m_id.GetNumber() != 0)
        m_pNew = std::make_unique<RefListItem>();
    m_pNew->m_strName.Empty();
    m_pNew->m_strContent.Empty();
    m_pCurrent = m_pNew.get();
    m_strName.Empty();
    m_strContent.Empty();
    m_strPath.Empty();
    Enable(IDC_CAT_ATTACH, true);
    if (m_nTab == kInfoPage) {
        m_chNewType = 'T';
        SetSel(IDC_REF_TOPIC_LIST, -1);
        SetBox(IDC_REF_NAME, "");
        SetBox(IDC_REF_CONTENT, "");
        ::SendMessageA(Item(IDC_REF_NAME), EM_SETREADONLY, FALSE, 0);
        ::SendMessageA(Item(IDC_REF_CONTENT), EM_SETREADONLY, FALSE, 0);
        ::SetFocus(Item(IDC_REF_NAME));
        // Emptying the boxes is not typing; the first real keystroke marks the topic as pending.
        m_bPendingNew = false;
    } else if (m_nTab == kMediaPage) {
        m_chNewType = 'P';
        SetSel(IDC_REF_ALL_LIST, -1);
        SetBox(IDC_REF_NAME, "");
        ::SendMessageA(Item(IDC_REF_NAME), EM_SETREADONLY, FALSE, 0);
        // Must stand before ChoosePhoto: the title put in the name box there marks the photo as
        // pending, and clearing the flag afterwards would lose it.
        m_bPendingNew = false;
        ChoosePhoto();
    }
}

void CAttachReferencesDlg::ChoosePhoto()
{
    // The title goes in as if typed: the new photo waits to be attached.
    CString title;
    if (ChoosePhotoFile(m_strPath, title))
        m_chNewType = 'P';
}

// Adds a separate copy, because OnDetach deletes the item it removes; an item shared with m_refs
// would leave that list with a dangling pointer.
void CAttachReferencesDlg::Append(const RefListItem& ref)
{
    m_working.Add(new RefListItem(ref));
    m_bModified = true;
}

// Checks, saves and attaches what the boxes hold. A missing name or content, a taken name or a
// failed save ends it with a message, leaving m_working and the pending flag unchanged.
void CAttachReferencesDlg::AttachNew(char type)
{
    const CString name = Text(IDC_REF_NAME);
    // A photo's content is the path chosen earlier, since its page has no content box.
    const CString content = type == 'P' ? m_strPath : Text(IDC_REF_CONTENT);
    if (name.IsEmpty()) {
        Ask(IDS_REF_NO_NAME, nullptr, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (content.IsEmpty()) {
        Ask(type == 'P' ? IDS_REF_NO_PATH : IDS_REF_NO_CONTENT, nullptr, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!m_pNew)
        m_pNew = std::make_unique<RefListItem>();
    m_pCurrent = m_pNew.get();
    RefListItem written(name, content, 0, type);
    // The name is checked first, so a taken name never reaches the save.
    if (ReferenceNameTaken(type, name) || !g_pDatabase->SaveReference(written)) {
        Ask(IDS_REF_NAME_EXISTS, nullptr, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    *m_pNew = written;
    m_bPendingNew = false;
    Append(written);
    // The lists are filled again to take in the new reference, while the boxes keep its text.
    FillPage(true);
}

void CAttachReferencesDlg::AttachRelated()
{
    const bool plans = g_AttachRefRelated != 0;
    const int list = plans ? IDC_REF_ALL_LIST : IDC_REF_RECIPE_VLIST;
    int line = CurSel(list);
    if (line < 0)
        return;
    const CString text = LineText(list, line);
    const uint32_t number = LineData(list, line);
    const char type = plans ? 'M' : 'R';
    // One reference row names each related item: a second recipe relating the
    // same one shares the row.
    RefListItem link(text, text, 0, type);
    // Ties the link to the related item's own number; the link's id stays 0 unless an existing row
    // is found below.
    link.m_lData = static_cast<int32_t>(number);
    CRefList existing;
    g_pDatabase->GetReferencesByType(existing, type);
    bool found = false;
    for (int i = 0; i < existing.GetSize() && !found; ++i) {
        // A match needs both name and content equal to the title, the way the link above is built.
        // The found row's id is taken over and nothing is saved.
        if (const RefListItem* ref = existing.GetItem(i); ref && ref->m_strName == text && ref->m_strContent == text) {
            link.m_id = ref->m_id;
            found = true;
        }
    }
    // If the link cannot be saved nothing is attached, so m_working never gets a link without a
    // row.
    if (!found && !g_pDatabase->SaveReference(link))
        return;
    Append(link);
    ListWorking(type, IDC_REF_RELATED_LIST, true);
}

void CAttachReferencesDlg::OnAttach()
{
    switch (m_nTab) {
    case kInfoPage: {
        // A pending item goes before the selected line, which may still be the one chosen earlier.
        if (m_bPendingNew) {
            AttachNew('T');
            return;
        }
        int line = CurSel(IDC_REF_TOPIC_LIST);
        if (line < 0 || !m_bShowAllTopics)
            return;
        const uint32_t id = LineData(IDC_REF_TOPIC_LIST, line);
        int index = FindReferenceIndex(m_refs, id);
        if (index < 0)
            return;
        // The same topic is not attached twice; ids are compared, so a changed name makes no
        // difference.
        if (FindReferenceIndex(m_working, id) >= 0) {
            Ask(IDS_REF_ALREADY_ATTACHED, nullptr, MB_OK | MB_ICONINFORMATION);
            return;
        }
        Append(*m_refs.GetItem(index));
        break;
    }
    case kMediaPage: {
        if (m_bPendingNew) {
            AttachNew('P');
            return;
        }
        int line = CurSel(IDC_REF_ALL_LIST);
        // In the attached view the lines are already attached, so there is nothing to do.
        if (line < 0 || !m_bShowAllPhotos || !m_pCurrent)
            return;
        int index = FindReferenceIndex(m_refs, LineData(IDC_REF_ALL_LIST, line));
        if (index >= 0)
            Append(*m_refs.GetItem(index));
        break;
    }
    default: AttachRelated(); break;
    }
}

// Removes the selected reference from m_working and from the list on show. The reference's row in
// the cookbook is not touched here.
void CAttachReferencesDlg::OnDetach()
{
    int list = IDC_REF_RELATED_LIST;
    if (m_nTab == kInfoPage)
        list = m_bShowAllTopics ? 0 : IDC_REF_TOPIC_LIST;
    else if (m_nTab == kMediaPage)
        list = m_bShowAllPhotos ? 0 : IDC_REF_ALL_LIST;
    if (!list)
        return;
    int line = CurSel(list);
    if (line < 0)
        return;
    int index = FindReferenceIndex(m_working, LineData(list, line));
    if (index < 0)
        return;
    // Compared before the delete, so that m_pCurrent is not left pointing at freed memory.
    if (m_pCurrent == m_working.GetItem(index))
        m_pCurrent = nullptr;
    // The item is freed before its slot goes, because the pointer can no longer be reached through
    // the list afterwards.
    delete m_working.GetAt(index);
    m_working.RemoveAt(index);
    m_bModified = true;
    ::SendMessageA(Item(list), LB_DELETESTRING, static_cast<WPARAM>(line), 0);
    // Deleting the line also removed the selection, so Detach waits for a new one.
    Enable(IDC_CAT_DETACH, false);
}

void CAttachReferencesDlg::OnClose()
{
    // Has to come before the test of m_bModified, since attaching the pending item sets that flag
    // and adds to m_working.
    PendingNewCheck();
    if (m_bModified) {
        // Unchanged references are not copied back, so the record stays as it was.
        if (CRefList* refs = RecordReferences())
            refs->CopyFrom(m_working);
    }
    EndDialog(kClosed);
}

void CAttachReferencesDlg::OnDestroy()
{
    // Puts back the help topic that OnInitDialog had kept before the pages set their own.
    m_helpTopic.Restore();
    m_pNew.reset();
    DestroyPicture();
    CReferenceDialog::OnDestroy();
}
