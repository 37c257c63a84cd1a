/*
 * Drives an import in two stages: titles are read from a source file, then the chosen ones go into
 * a target chapter. Both a new type and a newly read file lead through the source chapters, if
 * there are any, to FillImportTitles. The vectors m_chapters and m_targets match their combo boxes
 * row by row, so a box and its vector have to change together. Each recipe row carries its index
 * in the session's title list, and ImportSelected hands those indexes back to the session.
 */
#include "ImportDlg.h"

#include "CancelDlgProgress.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "TransferChecks.h"
#include "TransferLists.h"
#include "WindowLayout.h"

namespace {

constexpr uint32_t kHelpImport = 2027;

// Null when no type has that index; the file dialog then gets no name and an empty filter pair.
const ImportTypeInfo* ImportType(int type)
{
    const auto& types = CImportSession::Types();
    return type >= 0 && type < static_cast<int>(types.size()) ? &types[type] : nullptr;
}

}  // namespace

// Another type has only the "All Files" filter; a caller's name replaces the type's.
CImportFileDlg::CImportFileDlg(int type, const char* initialName, CWnd* pParent)
    : CFileDialog(TRUE, nullptr,
                  initialName && *initialName ? initialName : ImportType(type) ? ImportType(type)->initialName : nullptr,
                  OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR,
                  FileDialogFilter(ImportType(type) ? ImportType(type)->filterPair : "").c_str(), pParent),
      m_strTitle(LoadStringById(IDS_IMPORT_FILE_TITLE))
{
    // Only the pointer is stored, so the member has to keep the text alive while the dialog runs.
    m_ofn.lpstrTitle = m_strTitle;
    m_ofn.nFilterIndex = 1;
}

BEGIN_MESSAGE_MAP(CImportDlg, CDialog)
    ON_CBN_CLOSEUP(IDC_TRANSFER_TYPE, MakeImporter)
    ON_BN_CLICKED(IDC_TRANSFER_BROWSE, BrowseImportFile)
    ON_BN_CLICKED(IDC_IMPORT_READ_TITLES, OnReadTitles)
    ON_CBN_CLOSEUP(IDC_IMPORT_SOURCE_CHAPTER, SourceChapterChosen)
    ON_LBN_SELCHANGE(IDC_TRANSFER_RECIPES, UpdateImportCount)
    ON_BN_CLICKED(IDC_IMPORT_SELECTED, ImportSelected)
    ON_BN_CLICKED(IDC_IMPORT_ALL, OnImportAll)
    ON_BN_CLICKED(IDC_TRANSFER_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CImportDlg::CImportDlg(CCookbookDatabase& db, CWnd* pParent) : CDialog(IDD, pParent), m_session(db) {}

CImportDlg::~CImportDlg() = default;

int CImportDlg::Run(CWnd* pParent)
{
    // The configuration is checked only when a cookbook is open. Either failure returns 0, the
    // same as a dialog in which nothing was imported.
    if (!g_pDatabase || !CImportSession::CheckConfiguration(pParent ? pParent->m_hWnd : nullptr))
        return 0;
    CImportDlg dlg(*g_pDatabase, pParent);
    dlg.DoModal();
    // DoModal's answer is ignored: recipes already imported count however the dialog was closed.
    return dlg.GetImportedCount();
}

BOOL CImportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpTopic.Keep(kHelpImport);
    m_session.SetOwner(m_hWnd);
    m_typeList.SubclassDlgItem(IDC_TRANSFER_TYPE, this);
    m_fileBox.SubclassDlgItem(IDC_TRANSFER_FILE, this);
    m_recipeList.SubclassDlgItem(IDC_TRANSFER_RECIPES, this);
    m_sourceChapters.SubclassDlgItem(IDC_IMPORT_SOURCE_CHAPTER, this);
    m_targetList.SubclassDlgItem(IDC_TRANSFER_CHAPTER, this);
    FitFormToScreen(this);
    CenterOverParent(m_pParentWnd, this);
    for (const ImportTypeInfo& type : CImportSession::Types())
        m_typeList.AddString(type.entry);
    m_typeList.SetCurSel(0);
    m_typeList.SetExtendedUI(TRUE);
    // SetCurSel sends no notification, so the first type is set up by a direct call.
    MakeImporter();
    FillTargetList();
    return TRUE;
}

void CImportDlg::OnDestroy()
{
    CDialog::OnDestroy();
    m_helpTopic.Restore();
}

void CImportDlg::FillTargetList()
{
    // Stays -1 unless the session names an entry, and selecting -1 leaves the list without a
    // selection.
    int importEntry = -1;
    m_targets = m_session.TargetEntries(importEntry);
    m_targetList.ResetContent();
    for (const TOCListItem& entry : m_targets)
        m_targetList.SetItemData(m_targetList.AddString(entry.m_strName), entry.m_id.GetNumber());
    m_targetList.SetCurSel(importEntry);
}

void CImportDlg::MakeImporter()
{
    // Any answer but a change keeps the file name and the titles already listed.
    if (m_session.ChooseType(m_typeList.GetCurSel()) != CImportSession::kTypeChanged)
        return;
    m_fileBox.SetWindowText(m_session.GetDefaultFile());
    m_sourceChapters.ResetContent();
    m_chapters.clear();
    m_recipeList.ResetContent();
    // The count and the import buttons follow the emptied list: titles of
    // another type's file are not there to import.
    UpdateImportCount();
    // The default name must be in the file box by now, because FillSourceChapters reads the box
    // and returns 0 when it is empty. It runs only if the file opened.
    const BOOL filled = m_session.OpenDefaultFile(Progress()) && FillSourceChapters() > 0;
    m_sourceChapters.EnableWindow(filled);
    if (filled)
        SourceChapterChosen();
}

// The result captures this, so it may be used only while the dialog exists. No window is made
// until the session calls it with a title.
ImportProgressMaker CImportDlg::Progress()
{
    return [this](const char* title) { return MakeCancelDlgProgress(this, title); };
}

void CImportDlg::BrowseImportFile()
{
    // A cancelled dialog leaves the box empty and reads nothing.
    m_fileBox.SetWindowText("");
    CImportFileDlg dialog(m_session.GetType(), nullptr, this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    m_fileBox.SetWindowText(path);
    if (!path.IsEmpty())
        ReadImportTitles(path);
}

void CImportDlg::OnReadTitles()
{
    CString path;
    m_fileBox.GetWindowText(path);
    ReadImportTitles(path);
}

void CImportDlg::ReadImportTitles(const char* path)
{
    if (!m_session.GetImporter())
        return;
    // A failed read empties the lists only if the source is closed as well; while it is still
    // open, the titles shown stay.
    if (!m_session.ReadTitles(path, Progress())) {
        // A file that failed to open leaves nothing of the last one to import.
        if (!m_session.IsSourceOpen()) {
            m_sourceChapters.ResetContent();
            m_chapters.clear();
            m_sourceChapters.EnableWindow(FALSE);
            m_recipeList.ResetContent();
            UpdateImportCount();
        }
        return;
    }
    // A source without chapters has its titles ready at once, so they are listed without a choice
    // of chapter.
    if (!m_session.HasChapters()) {
        m_sourceChapters.EnableWindow(FALSE);
        FillImportTitles();
        return;
    }
    const BOOL filled = FillSourceChapters() > 0;
    m_sourceChapters.EnableWindow(filled);
    if (filled) {
        SourceChapterChosen();
    } else {
        // The source has chapters in principle but none were listed, so titles of an earlier file
        // must not stay selectable.
        m_recipeList.ResetContent();
        UpdateImportCount();
    }
}

// Returns 0 for an empty file box, a missing importer or a source without chapters, and leaves the
// old entries in place. The callers disable the box in that case.
int CImportDlg::FillSourceChapters()
{
    CString path;
    m_fileBox.GetWindowText(path);
    if (path.IsEmpty() || !m_session.GetImporter())
        return 0;
    std::vector<TOCListItem> chapters = m_session.SourceChapters();
    if (chapters.empty())
        return 0;
    m_chapters = std::move(chapters);
    m_sourceChapters.ResetContent();
    // The list is unsorted: an entry's place is its chapter's place.
    for (const TOCListItem& chapter : m_chapters)
        m_sourceChapters.SetItemData(m_sourceChapters.AddString(chapter.m_strName), chapter.m_id.GetNumber());
    m_sourceChapters.SetCurSel(0);
    return static_cast<int>(m_chapters.size());
}

void CImportDlg::SourceChapterChosen()
{
    const int chosen = m_sourceChapters.GetCurSel();
    // Covers both no selection, which is -1, and a row the vector does not have.
    if (chosen < 0 || chosen >= static_cast<int>(m_chapters.size()))
        return;
    // Has to come before FillImportTitles, which lists whatever titles the session holds at that
    // moment.
    m_session.ChooseSourceChapter(m_chapters[chosen], Progress());
    FillImportTitles();
}

void CImportDlg::FillImportTitles()
{
    m_recipeList.ResetContent();
    const std::vector<CString>& titles = m_session.GetTitles();
    // The list sorts the titles; each entry keeps its place in the file, so
    // that two recipes of one title stay two.
    for (size_t i = 0; i < titles.size(); ++i)
        m_recipeList.SetItemData(m_recipeList.AddString(titles[i]), i);
    UpdateImportCount();
}

void CImportDlg::UpdateImportCount()
{
    ShowSelectionCount(this, m_recipeList, IDC_IMPORT_SELECTED, IDC_IMPORT_ALL);
}

void CImportDlg::ImportSelected()
{
    // The combo box gives both a text and a row, and the two can disagree. With "Desserts" chosen
    // and "Desserts 2" typed, the row becomes -1 and the typed name decides.
    CString typed;
    m_targetList.GetWindowText(typed);
    int selected = m_targetList.GetCurSel();
    // A name typed over the chosen entry is a typed name.
    if (selected >= 0) {
        CString entry;
        m_targetList.GetLBText(selected, entry);
        if (entry != typed)
            selected = -1;
    }
    // Remembered because the call may append entries to m_targets; only those from this index on
    // are missing from the list.
    const size_t listed = m_targets.size();
    if (!m_session.ChooseTargetChapter(m_targets, selected, typed))
        return;
    for (size_t i = listed; i < m_targets.size(); ++i)
        m_targetList.AddString(m_targets[i].m_strName);
    // Writes the number of each row again, the new rows included. This relies on the rows having
    // the same order as the vector.
    for (size_t i = 0; i < m_targets.size(); ++i)
        m_targetList.SetItemData(static_cast<int>(i), m_targets[i].m_id.GetNumber());
    m_targetList.SetCurSel(selected);

    // A row is a place in the sorted list, its item data the place in the file. With "Pie" and
    // "Bread" in the file, "Bread" is row 0 but index 1.
    std::vector<int> indexes;
    for (int row : SelectedRows(m_recipeList))
        indexes.push_back(static_cast<int>(m_recipeList.GetItemData(row)));
    CImportSession::Result result = m_session.ImportTitles(indexes, Progress());
    // An import that did not start shows no message here and leaves the count alone.
    if (!result.started)
        return;
    // Adds up over several imports, since the dialog stays open; Run returns the total.
    m_nImported += result.outcome.imported;
    BeepIfEnabled(MB_OK);
    VxcMessageBox(m_hWnd, result.message, LoadStringById(IDS_PRODUCT_CAPTION),
                  result.outcome.failures.empty() ? MB_OK | MB_ICONINFORMATION : MB_OK | MB_ICONEXCLAMATION);
}

void CImportDlg::OnImportAll()
{
    SelectEveryRow(m_recipeList);
    // The selection made from code sends no notification, so the count is updated by hand.
    UpdateImportCount();
    ImportSelected();
}

void CImportDlg::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}
