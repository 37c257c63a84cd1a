#include "ImportSession.h"

#include <filesystem>
#include <system_error>

#include "CookbookDatabase.h"
#include "CookbookStartup.h"
#include "ExportSession.h"
#include "ImportProgress.h"
#include "MasterCookImporter.h"
#include "MealMasterImporter.h"
#include "OdbcPaths.h"
#include "RecordWrite.h"
#include "Settings.h"
#include "TextRecipeImporter.h"
#include "TransferChecks.h"
#include "resource.h"

namespace {

enum ImportKind { kTagged, kMealMaster, kMasterCook };

// Failures listed by name in the closing message; the rest are counted.
constexpr size_t kListedFailures = 12;

std::unique_ptr<CRecipeImporter> MakeImporterOfType(int type, CCookbookDatabase* db)
{
    switch (type) {
    case kTagged:
        return std::make_unique<CTextRecipeImporter>(db);
    case kMealMaster:
        return std::make_unique<CMealMasterImporter>(db);
    case kMasterCook:
        return std::make_unique<CMasterCookImporter>(db);
    default:
        return nullptr;
    }
}

bool FileExists(const char* path)
{
    std::error_code error;
    return path && *path && std::filesystem::is_regular_file(path, error);
}

CString FailureReason(const ImportFailure& failure)
{
    if (failure.error != kImportOk && failure.error <= kImportUnknown)
        return LoadStringById(kImportErrorTextBase + failure.error);
    if (failure.stored == 3)
        return LoadStringById(IDS_COOKBOOK_READ_ONLY);
    return LoadStringById(IDS_IMPORT_NOT_SAVED);
}

}  // namespace

CImportSession::CImportSession(CCookbookDatabase& db, HWND owner) : m_db(db), m_hOwner(owner) {}

CImportSession::~CImportSession() = default;

const std::vector<ImportTypeInfo>& CImportSession::Types()
{
    static const std::vector<ImportTypeInfo> types = {
        {"Provendra 1.0 Text Recipe (MJT)", "recipes.mjt", "Marjolane - PRV Text Export (*.mjt) | *.mjt |",
         "recipes.mjt"},
        {"MealMaster v7.0 Recipes", "recipes.mm", "MealMaster (*.mm, *.txt) | *.mm ; *.txt |", nullptr},
        {"MasterCook II Recipes (MXP)", "recipes.mxp", "MasterCook (*.mxp) | *.mxp |", nullptr},
    };
    return types;
}

void CImportSession::ShowText(const CString& text, UINT type) const
{
    VxcMessageBox(m_hOwner ? m_hOwner : VxcMainWindow(), text, LoadStringById(IDS_PRODUCT_CAPTION), type);
}

CImportSession::TypeChange CImportSession::ChooseType(int type)
{
    if (type < 0) {
        ShowText(LoadStringById(IDS_IMPORT_SELECT_TYPE), MB_OK | MB_ICONEXCLAMATION);
        return kTypeRefused;
    }
    if (type == m_nType && m_pImporter)
        return kTypeKept;
    m_nType = type;
    m_pImporter = MakeImporterOfType(type, &m_db);
    // A type without an importer still changes the file box.
    return kTypeChanged;
}

CString CImportSession::GetDefaultFile() const
{
    if (m_nType < 0 || m_nType >= static_cast<int>(Types().size()))
        return LoadStringById(IDS_IMPORT_TYPE_UNSUPPORTED);
    return Types()[m_nType].defaultFile;
}

const std::vector<CString>& CImportSession::GetTitles() const
{
    static const std::vector<CString> none;
    return m_pImporter ? m_pImporter->GetTitles() : none;
}

BOOL CImportSession::IsOpenCookbook(const char* path) const
{
    CString connected, name;
    if (!path || !*path || !ParseConnectPath(m_db.GetConnect(), connected, name))
        return FALSE;
    const CString open = OdbcProgramPath(connected);
    std::error_code error;
    if (std::filesystem::equivalent(std::filesystem::path(path), std::filesystem::path(open.c_str()), error))
        return TRUE;
    return CString(path).CompareNoCase(open) == 0;
}

BOOL CImportSession::ReadTitles(const char* path, const ImportProgressMaker& progress)
{
    if (!m_pImporter)
        return FALSE;
    const CString cannotOpen = LoadStringById(IDS_IMPORT_CANNOT_OPEN) + (path ? path : "");
    if (!FileExists(path)) {
        ShowText(cannotOpen + LoadStringById(IDS_IMPORT_VERIFY_TYPE), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (IsOpenCookbook(path)) {
        ShowText(CString(path) + LoadStringById(IDS_IMPORT_OWN_COOKBOOK), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    const CString reading = LoadStringById(IDS_IMPORT_READING_NAMES);
    m_pImporter->StartProgress(progress ? progress(reading) : nullptr);
    m_pImporter->UpdateProgress("", 2);
    const int opened = m_pImporter->OpenFile(path);
    if (opened == 1)
        m_pImporter->ReadTitles();
    m_pImporter->EndProgress();
    if (opened != 1) {
        ShowText(cannotOpen, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return TRUE;
}

std::vector<TOCListItem> CImportSession::TargetEntries(int& importEntry) const
{
    std::vector<TOCListItem> entries = ReadChapterEntries(m_db);
    const CString import = LoadStringById(IDS_IMPORT_CHAPTER);
    importEntry = -1;
    for (size_t i = 0; i < entries.size() && importEntry < 0; ++i)
        if (entries[i].m_strName == import)
            importEntry = static_cast<int>(i);
    if (importEntry < 0) {
        entries.push_back(TOCListItem(import, 0, 'T'));
        importEntry = static_cast<int>(entries.size()) - 1;
    }
    return entries;
}

BOOL CImportSession::ChooseTargetChapter(std::vector<TOCListItem>& entries, int& selected, const CString& typed)
{
    TOCListItem target(LoadStringById(IDS_IMPORT_CHAPTER), 0, 'T');
    if (selected >= 0 && selected < static_cast<int>(entries.size())) {
        target = entries[selected];
    } else {
        selected = -1;
        if (!typed.IsEmpty())
            target.m_strName = typed;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].m_strName.CompareNoCase(target.m_strName) == 0) {
                selected = static_cast<int>(i);
                target.m_id = entries[i].m_id;
                break;
            }
    }
    const CString question = LoadStringById(IDS_IMPORT_INTO_CHAPTER) + target.m_strName;
    if (VxcMessageBox(m_hOwner ? m_hOwner : VxcMainWindow(), question, LoadStringById(IDS_PRODUCT_CAPTION),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    if (target.m_id.GetNumber() == 0) {
        if (!m_db.SaveChapter(target))
            return FALSE;
        // The "Import" entry offered before it existed becomes the new chapter.
        if (selected >= 0 && entries[selected].m_id.GetNumber() == 0) {
            entries[selected] = target;
        } else {
            entries.push_back(target);
            selected = static_cast<int>(entries.size()) - 1;
        }
    }
    m_target = target;
    if (m_pImporter)
        if (TOCListItem* item = m_pImporter->GetTitleItem())
            *item = target;
    return TRUE;
}

CImportSession::Result CImportSession::ImportTitles(const std::vector<int>& indexes, const ImportProgressMaker& progress)
{
    Result result;
    if (!m_pImporter)
        return result;
    // A read-only cookbook is told once, before any recipe is read.
    if (!CanWriteCookbook(m_db))
        return result;
    CString dataPath;
    ReadSetting(IDS_KEY_DATAPATH, g_strCookbookName, dataPath);
    if (!CheckExportSpace(m_hOwner, dataPath, static_cast<int>(indexes.size())))
        return result;
    result.started = true;
    m_pImporter->StartProgress(progress ? progress(LoadStringById(IDS_IMPORT_IMPORTING)) : nullptr);
    result.outcome = ImportRecipes(*m_pImporter, m_db, indexes, m_target);
    m_pImporter->UpdateProgress(LoadStringById(IDS_IMPORT_UPDATING_CATEGORIES), 2);
    m_pImporter->EndProgress();
    m_db.LoadCategoryTree();

    const ImportOutcome& outcome = result.outcome;
    std::vector<const ImportFailure*> failed;
    for (const ImportFailure& failure : outcome.failures)
        if (failure.error != kImportCancelled)
            failed.push_back(&failure);
    CString& message = result.message;
    if (outcome.cancelled)
        message = LoadStringById(kImportErrorTextBase + kImportCancelled);
    else if (failed.empty())
        message = LoadStringById(IDS_IMPORT_SUCCESSFUL);
    if (failed.empty())
        return result;
    CString counted;
    if (outcome.imported == 0)
        counted = LoadStringById(IDS_IMPORT_NONE_SAVED);
    else
        counted.Format(LoadStringById(IDS_IMPORT_PARTLY), outcome.imported,
                       outcome.imported + static_cast<int>(outcome.failures.size()));
    message += message.IsEmpty() ? counted : "\n\n" + counted;
    const std::vector<CString>& titles = GetTitles();
    for (size_t i = 0; i < failed.size() && i < kListedFailures; ++i) {
        const int index = failed[i]->index;
        const CString title = index >= 0 && index < static_cast<int>(titles.size()) ? titles[index] : CString();
        message += "\n" + title + " -- " + FailureReason(*failed[i]);
    }
    if (failed.size() > kListedFailures)
        message += "\n...";
    return result;
}
