/*
 * Collects a type, a file, a chapter and a set of rows in controls and hands them to a
 * CExportSession when a button is pressed. A new type resets the file box and a new chapter
 * refills the recipe list; whatever changes the rows or their selection ends in UpdateExportCount.
 * Chapter and recipe rows carry their record numbers as item data, so a row leads back to its
 * record whatever its position. OnInitDialog has to attach the controls before the handlers can
 * use them.
 */
#include "ExportDlg.h"

#include <memory>

#include "CancelDlgProgress.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "PrintJobs.h"
#include "TransferChecks.h"
#include "TransferLists.h"
#include "WindowLayout.h"

namespace {

constexpr uint32_t kHelpExport = 2028;

// Null for an index outside the list, such as the -1 of an empty selection; callers must test for
// it.
const ExportTypeInfo* ExportType(int type)
{
    const auto& types = CExportSession::Types();
    return type >= 0 && type < static_cast<int>(types.size()) ? &types[type] : nullptr;
}

// The export job's status lines on the cancel dialog.
class CCancelDlgExportStatus : public CExportStatus {
public:
    CCancelDlgExportStatus(CWnd* parent, const char* title) : m_progress(parent, title) {}
    bool SetStatus(const char* text, int line) override { return m_progress.SetStatus(text, line) != 0; }

private:
    // Held by value, so the cancel dialog lives exactly as long as this status object.
    CCancelDlgProgress m_progress;
};

}  // namespace

CExportFileDlg::CExportFileDlg(int type, const char* initialName, CWnd* pParent)
    : CFileDialog(TRUE, nullptr,
                  initialName && *initialName ? initialName : ExportType(type) ? ExportType(type)->initialName : nullptr,
                  OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR,
                  FileDialogFilter(ExportType(type) ? ExportType(type)->filterPair : "").c_str(), pParent),
      m_strTitle(LoadStringById(IDS_EXPORT_FILE_TITLE))
{
    // The structure keeps only the pointer, so the text has to be a member that lives as long as
    // the dialog.
    m_ofn.lpstrTitle = m_strTitle;
    m_ofn.nFilterIndex = 1;
}

BEGIN_MESSAGE_MAP(CExportDlg, CDialog)
    ON_CBN_CLOSEUP(IDC_TRANSFER_TYPE, ExportTypeChanged)
    ON_BN_CLICKED(IDC_TRANSFER_BROWSE, BrowseExportFile)
    ON_CBN_CLOSEUP(IDC_TRANSFER_CHAPTER, OnChapterChosen)
    ON_LBN_SELCHANGE(IDC_TRANSFER_RECIPES, UpdateExportCount)
    ON_BN_CLICKED(IDC_EXPORT_SELECTED, ExportSelected)
    ON_BN_CLICKED(IDC_EXPORT_ALL, OnExportAll)
    ON_BN_CLICKED(IDC_TRANSFER_HELP, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CExportDlg::CExportDlg(CCookbookDatabase& db, CWnd* pParent) : CDialog(IDD, pParent), m_session(db) {}

CExportDlg::~CExportDlg() = default;

INT_PTR CExportDlg::Run(CWnd* pParent)
{
    if (!g_pDatabase)
        return IDCANCEL;
    CExportDlg dlg(*g_pDatabase, pParent);
    return dlg.DoModal();
}

BOOL CExportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpTopic.Keep(kHelpExport);
    m_session.SetOwner(m_hWnd);
    m_typeList.SubclassDlgItem(IDC_TRANSFER_TYPE, this);
    m_fileBox.SubclassDlgItem(IDC_TRANSFER_FILE, this);
    m_recipeList.SubclassDlgItem(IDC_TRANSFER_RECIPES, this);
    m_chapterList.SubclassDlgItem(IDC_TRANSFER_CHAPTER, this);
    FitFormToScreen(this);
    for (const ExportTypeInfo& type : CExportSession::Types())
        m_typeList.AddString(type.entry);
    m_typeList.SetCurSel(0);
    m_typeList.SetExtendedUI(TRUE);
    // Selecting a row from code sends no notification, so the handler is called by hand.
    ExportTypeChanged();
    // The number is set at the index AddString returns, which stays right even where a list sorts
    // its entries.
    for (const TOCListItem& chapter : m_session.Chapters())
        m_chapterList.SetItemData(m_chapterList.AddString(chapter.m_strName), chapter.m_id.GetNumber());
    if (m_chapterList.GetCount() > 0) {
        m_chapterList.SetCurSel(0);
        OnChapterChosen();
    } else {
        UpdateExportCount();
    }
    CenterOverParent(m_pParentWnd, this);
    return TRUE;
}

void CExportDlg::OnDestroy()
{
    CDialog::OnDestroy();
    m_helpTopic.Restore();
}

void CExportDlg::ExportTypeChanged()
{
    // A refused type leaves the file box as it is.
    if (!m_session.ChooseType(m_typeList.GetCurSel()))
        return;
    // Every choice, the same type too, puts the format's file name back.
    m_fileBox.SetWindowText(m_session.GetDefaultFile());
}

void CExportDlg::BrowseExportFile()
{
    // Emptied first, so a cancelled dialog leaves the box empty.
    m_fileBox.SetWindowText("");
    CExportFileDlg dialog(m_session.GetType(), nullptr, this);
    if (dialog.DoModal() == IDOK)
        m_fileBox.SetWindowText(dialog.GetPathName());
}

void CExportDlg::OnChapterChosen()
{
    const int row = m_chapterList.GetCurSel();
    // Without a selection the row is -1 and there is no chapter number to read.
    if (row >= 0)
        FillExportRecipes(static_cast<uint32_t>(m_chapterList.GetItemData(row)));
}

void CExportDlg::FillExportRecipes(uint32_t chapter)
{
    BeginWait();
    m_recipeList.ResetContent();
    for (const TOCListItem& recipe : m_session.RecipesOf(chapter))
        m_recipeList.SetItemData(m_recipeList.AddString(recipe.m_strName), recipe.m_id.GetNumber());
    // Emptying and filling the list drops the selection without a notification, so the count and
    // buttons are refreshed here.
    UpdateExportCount();
    EndWait();
}

void CExportDlg::UpdateExportCount()
{
    ShowSelectionCount(this, m_recipeList, IDC_EXPORT_SELECTED, IDC_EXPORT_ALL);
}

void CExportDlg::ExportSelected()
{
    CString file;
    m_fileBox.GetWindowText(file);
    std::vector<TOCListItem> recipes;
    for (int row : SelectedRows(m_recipeList)) {
        CString title;
        m_recipeList.GetText(row, title);
        recipes.push_back(TOCListItem(title, static_cast<uint32_t>(m_recipeList.GetItemData(row)), 'R'));
    }
    // The cancel dialog exists only while the export runs.
    std::unique_ptr<CCancelDlgExportStatus> status;
    // The session gets a plain pointer, so the owner is declared outside the lambda and outlives
    // its return. If the session never asks for a status, no cancel dialog appears.
    m_session.Export(file, recipes, [&]() -> CExportStatus* {
        status = std::make_unique<CCancelDlgExportStatus>(this, LoadStringById(IDS_EXPORTING_RECIPES));
        return status.get();
    });
}

void CExportDlg::OnExportAll()
{
    // Selecting from code does not notify the dialog, hence the explicit update before taking the
    // same path as the Selected button.
    SelectEveryRow(m_recipeList);
    UpdateExportCount();
    ExportSelected();
}

void CExportDlg::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}
