/*
 * Carries an import from the choice of a type to the closing message. ChooseType makes the
 * importer, ReadTitles or OpenDefaultFile opens a file with it, ChooseTargetChapter sets m_target,
 * and ImportTitles copies the chosen recipes there. A source without chapters lists its titles on
 * opening; one with chapters waits for ChooseSourceChapter. m_bSourceOpen and m_bChapterChosen
 * record how far this has gone, and GetTitles and ImportTitles answer empty until both allow it.
 */
#include "ImportSession.h"

#include <filesystem>
#include <system_error>

#include "Arbiter.h"
#include "CookbookDatabase.h"
#include "CookbookStartup.h"
#include "DatabaseImporter.h"
#include "ExportSession.h"
#include "ImportProgress.h"
#include "MasterCookImporter.h"
#include "MealMasterImporter.h"
#include "OdbcPaths.h"
#include "ProgramPaths.h"
#include "RecordWrite.h"
#include "Settings.h"
#include "TextRecipeImporter.h"
#include "TransferChecks.h"
#include "resource.h"

namespace {

// Failures listed by name in the closing message; the rest are counted.
constexpr size_t kListedFailures = 12;

// A null or empty path and a folder all answer false. The error_code overload keeps an unreachable
// path from throwing.
bool FileExists(const char* path)
{
    std::error_code error;
    return path && *path && std::filesystem::is_regular_file(path, error);
}

// The reader's error comes first, then what storing the recipe answered. The error texts lie at
// consecutive string ids from kImportErrorTextBase, so the range test keeps an unknown code from
// loading an unrelated string.
CString FailureReason(const ImportFailure& failure)
{
    if (failure.error != kImportOk && failure.error <= kImportUnknown)
        return LoadStringById(kImportErrorTextBase + failure.error);
    if (failure.stored == 3)
        return LoadStringById(IDS_COOKBOOK_READ_ONLY);
    return LoadStringById(IDS_IMPORT_NOT_SAVED);
}

}  // namespace

// m_maker starts as the program's own factory; SetImporterMaker can replace it before a type is
// chosen.
CImportSession::CImportSession(CCookbookDatabase& db, HWND owner)
    : m_db(db), m_hOwner(owner), m_maker(&CImportSession::MakeImporterOfType)
{
}

// Defined where CRecipeImporter is complete, as the unique_ptr member needs for its delete.
CImportSession::~CImportSession() = default;

const std::vector<ImportTypeInfo>& CImportSession::Types()
{
    // Row order must match ImportTypeIndex, because a type number is used directly as the position
    // here. Rows 1, 5 and 8 share one source kind and type and differ in their texts and display
    // name, so the reader cannot tell them apart by the two ids.
    static const std::vector<ImportTypeInfo> types = {
        {"Provendra 1.0 Text Recipe (MJT)", "recipes.mjt", "Marjolane - PRV Text Export (*.mjt) | *.mjt |",
         "recipes.mjt", kReadTaggedText, 0, 0, nullptr},
        {"Provendra 1.2 Cookbook", "favorite.prv", "Provendra 1.2 (*.prv) | *.prv |", nullptr, kReadDatabase,
         kSourceKindProvendra, kSourceProvendra12Import, "Provendra 1.2 Recipes"},
        {"Provendra 1.0 Cookbook", "favorite.mdb", "Provendra (*.mdb) | *.mdb |", nullptr, kReadDatabase, kSourceKindProvendra,
         kSourceProvendraImport, nullptr},
        {"Marjolane 1.0", "lr4001.dbf", "Marjolane 1.0 (lr4001*.dbf) | lr4001.dbf |", "LR4001.DBF", kReadDatabase,
         kSourceKindFoxPro, kSourceMarjolaneImport, nullptr},
        {"Larderon 4.0", "lr4001.dbf", "Larderon 4.0 (lr4001*.dbf) | lr4001.dbf |", "LR4001.DBF", kReadDatabase,
         kSourceKindFoxPro, kSourceLarderonImport, nullptr},
        {"Larderon 5.0", "favorite.prv", "Larderon 5.0 (*.prv) | *.prv |", nullptr, kReadDatabase, kSourceKindProvendra,
         kSourceProvendra12Import, "Larderon 5.0 Recipes"},
        {"MealMaster v7.0 Recipes", "recipes.mm", "MealMaster (*.mm, *.txt) | *.mm ; *.txt |", nullptr,
         kReadMealMaster, 0, 0, nullptr},
        {"MasterCook II Recipes (MXP)", "recipes.mxp", "MasterCook (*.mxp) | *.mxp |", nullptr, kReadMasterCook, 0,
         0, nullptr},
        {"Vexlor Culinex Cookbook", "favorite.prv", "Vexlor Culinex (*.prv) | *.prv |", nullptr, kReadDatabase,
         kSourceKindProvendra, kSourceProvendra12Import, "Vexlor Culinex Recipes"},
    };
    return types;
}

std::unique_ptr<CRecipeImporter> CImportSession::MakeImporterOfType(const ImportTypeInfo& type, CCookbookDatabase* db)
{
    // The text readers need nothing beyond the cookbook. The database reader leaves the switch,
    // since its source kind, type and display name must be set after construction.
    switch (type.reader) {
    case kReadTaggedText:
        return std::make_unique<CTextRecipeImporter>(db);
    case kReadMealMaster:
        return std::make_unique<CMealMasterImporter>(db);
    case kReadMasterCook:
        return std::make_unique<CMasterCookImporter>(db);
    case kReadDatabase:
        break;
    }
    auto importer = std::make_unique<CDatabaseImporter>(db);
    importer->m_nSourceKind = type.sourceKind;
    importer->m_nSourceType = type.sourceType;
    // Without a display name in the row, the importer keeps the value it was constructed with.
    if (type.displayName)
        importer->m_strDisplayName = type.displayName;
    return importer;
}

CString CImportSession::ConfigurationPath()
{
    // The folder may not have been set yet when this is called, so it is filled on demand;
    // otherwise the path would lack its folder.
    if (!*GetProgramFolder())
        InitProgramFolder();
    CString path = GetProgramFolder();
    AppendBackslash(path);
    CString name = LoadStringById(IDS_CONFIG_DATABASE);
    // The name is stored as the program writes it: Windows separators.
    for (int i = 0; i < name.GetLength(); ++i)
        if (name[i] == '\\')
            name.SetAt(i, kPathSep);
    return path + name;
}

BOOL CImportSession::CheckConfiguration(HWND owner)
{
    const CString path = ConfigurationPath();
    if (FileExists(path))
        return TRUE;
    CString text;
    text.Format(LoadStringById(IDS_CONFIG_MISSING), path.c_str());
    VxcMessageBox(owner ? owner : VxcMainWindow(), text, LoadStringById(IDS_PRODUCT_CAPTION), MB_OK | MB_ICONSTOP);
    return FALSE;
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
    // The importer is tested too: a type that got none is not "kept" but goes through the change
    // again.
    if (type == m_nType && m_pImporter)
        return kTypeKept;
    m_nType = type;
    // The open flag falls together with the importer, so no list shows titles of the old source.
    // m_bChapterChosen can stay as it is: it is read only after m_bSourceOpen, and Open clears it.
    m_bSourceOpen = FALSE;
    m_pImporter.reset();
    if (type < static_cast<int>(Types().size()))
        m_pImporter = m_maker(Types()[type], &m_db);
    // A type without an importer still changes the file box.
    return kTypeChanged;
}

CString CImportSession::GetDefaultFile() const
{
    // Outside the list the answer is a message text for the file box, not a file name.
    if (m_nType < 0 || m_nType >= static_cast<int>(Types().size()))
        return LoadStringById(IDS_IMPORT_TYPE_UNSUPPORTED);
    return Types()[m_nType].defaultFile;
}

const std::vector<CString>& CImportSession::GetTitles() const
{
    // The method returns a reference, so the empty answer must outlive the call. The other answer
    // belongs to the importer and ends with it when the type changes.
    static const std::vector<CString> none;
    // Titles are asked of a source with chapters only for a chosen chapter.
    if (!m_pImporter || !m_bSourceOpen || (HasChapters() && !m_bChapterChosen))
        return none;
    return m_pImporter->GetTitles();
}

BOOL CImportSession::IsOpenCookbook(const char* path) const
{
    CString connected, name;
    // Without a path or a connect string that can be parsed there is nothing to compare, and the
    // file counts as a different one.
    if (!path || !*path || !ParseConnectPath(m_db.GetConnect(), connected, name))
        return FALSE;
    const CString open = OdbcProgramPath(connected);
    std::error_code error;
    // Compares the files themselves, so a relative path or a link to the open cookbook is
    // recognised. If either file cannot be examined the call answers false instead of throwing,
    // and the names are then compared without regard to case.
    if (std::filesystem::equivalent(std::filesystem::path(path), std::filesystem::path(open.c_str()), error))
        return TRUE;
    return CString(path).CompareNoCase(open) == 0;
}

BOOL CImportSession::ReadTitles(const char* path, const ImportProgressMaker& progress)
{
    // The checks go from cheap to costly: existence, then the open cookbook, then the real
    // opening. The first two refusals return before Open, so a source opened earlier stays open
    // with its titles.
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
    if (!Open(path, progress)) {
        ShowText(cannotOpen, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return TRUE;
}

BOOL CImportSession::Open(const char* path, const ImportProgressMaker& progress)
{
    const CString reading = LoadStringById(IDS_IMPORT_READING_NAMES);
    // With no progress maker a null display is passed; the start and end calls are made all the
    // same.
    m_pImporter->StartProgress(progress ? progress(reading) : nullptr);
    m_pImporter->UpdateProgress("", 2);
    const int opened = m_pImporter->OpenFile(path);
    // A source with chapters lists its titles chapter by chapter.
    if (opened == 1 && !m_pImporter->HasChapters())
        m_pImporter->ReadTitles();
    // Reached after a failed opening as well, so the display is closed before ReadTitles shows its
    // message.
    m_pImporter->EndProgress();
    m_bSourceOpen = opened == 1;
    // A chapter chosen in the previous file means nothing in this one; left set, it would let
    // GetTitles and ImportTitles go ahead before a chapter of the new file is chosen.
    m_bChapterChosen = FALSE;
    return m_bSourceOpen;
}

BOOL CImportSession::HasChapters() const
{
    return m_pImporter && m_pImporter->HasChapters();
}

std::vector<TOCListItem> CImportSession::SourceChapters()
{
    std::vector<TOCListItem> entries;
    CCustObArray chapters;
    if (!m_bSourceOpen || !HasChapters() || !m_pImporter->GetChapterList(chapters))
        return entries;
    // Entries are copied by value, so the result does not depend on the local array. Objects that
    // are not TOCListItem are passed over.
    for (int i = 0; i < chapters.GetSize(); ++i)
        if (const auto* chapter = dynamic_cast<const TOCListItem*>(chapters.GetAt(i)))
            entries.push_back(*chapter);
    return entries;
}

void CImportSession::ChooseSourceChapter(const TOCListItem& chapter, const ImportProgressMaker& progress)
{
    if (!m_bSourceOpen || !HasChapters())
        return;
    // ReadTitles takes no chapter argument, so the id has to be in the importer before the call.
    m_pImporter->m_idSourceChapter = chapter.m_id;
    m_bChapterChosen = TRUE;
    m_pImporter->StartProgress(progress ? progress(LoadStringById(IDS_IMPORT_READING_NAMES)) : nullptr);
    m_pImporter->ReadTitles();
    m_pImporter->EndProgress();
}

BOOL CImportSession::OpenDefaultFile(const ImportProgressMaker& progress)
{
    if (!HasChapters())
        return FALSE;
    // The default names carry no folder, so they are looked up in the current one. HasChapters was
    // true, so an importer exists and the type lies within the list; the "unsupported" text cannot
    // come back here.
    const CString path = GetDefaultFile();
    // The open cookbook is never read as a source, even by default.
    if (!FileExists(path) || IsOpenCookbook(path))
        return FALSE;
    return Open(path, progress);
}

std::vector<TOCListItem> CImportSession::TargetEntries(int& importEntry) const
{
    std::vector<TOCListItem> entries = ReadChapterEntries(m_db);
    const CString import = LoadStringById(IDS_IMPORT_CHAPTER);
    importEntry = -1;
    // Stops at the first chapter of that name. With three chapters and none so named, the new
    // entry goes to position 3 and importEntry is 3.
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
    // Id 0 stands for a chapter not yet in the cookbook. This default remains when nothing is
    // selected and no name was typed.
    TOCListItem target(LoadStringById(IDS_IMPORT_CHAPTER), 0, 'T');
    if (selected >= 0 && selected < static_cast<int>(entries.size())) {
        target = entries[selected];
    } else {
        selected = -1;
        if (!typed.IsEmpty())
            target.m_strName = typed;
        // A typed name that differs from an entry only in case takes that entry's id, so no second
        // chapter is made. The target keeps the spelling typed.
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].m_strName.CompareNoCase(target.m_strName) == 0) {
                selected = static_cast<int>(i);
                target.m_id = entries[i].m_id;
                break;
            }
    }
    // Asked before anything is saved, so No leaves the cookbook and m_target as they were. The
    // caller's selected may already have moved to the matching entry.
    const CString question = LoadStringById(IDS_IMPORT_INTO_CHAPTER) + target.m_strName;
    if (VxcMessageBox(m_hOwner ? m_hOwner : VxcMainWindow(), question, LoadStringById(IDS_PRODUCT_CAPTION),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    // Take entries Soups (id 4) and Import (id 0). Typing "soups" gives id 4 and skips this block;
    // typing "import" saves the chapter and replaces entry 1; typing "Breads" matches nothing, is
    // saved and appended as entry 2.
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
    // The importer holds a title item of its own, which has to name the same chapter as m_target.
    // A null item is skipped.
    if (m_pImporter)
        if (TOCListItem* item = m_pImporter->GetTitleItem())
            *item = target;
    return TRUE;
}

CImportSession::Result CImportSession::ImportTitles(const std::vector<int>& indexes, const ImportProgressMaker& progress)
{
    Result result;
    // The same condition as in GetTitles: the indexes are positions in that list and mean nothing
    // while it is empty.
    if (!m_pImporter || !m_bSourceOpen || (HasChapters() && !m_bChapterChosen))
        return result;
    // A read-only cookbook is told once, before any recipe is read.
    if (!CanWriteCookbook(m_db))
        return result;
    CString dataPath;
    // Space is checked where the open cookbook's data lies, since the recipes are written there
    // and not beside the source file.
    ReadSetting(IDS_KEY_DATAPATH, g_strCookbookName, dataPath);
    if (!CheckExportSpace(m_hOwner, dataPath, static_cast<int>(indexes.size())))
        return result;
    // From here on the caller has a message to show; the returns above leave started false.
    result.started = true;
    m_pImporter->StartProgress(progress ? progress(LoadStringById(IDS_IMPORT_IMPORTING)) : nullptr);
    result.outcome = ImportRecipes(*m_pImporter, m_db, indexes, m_target);
    m_pImporter->UpdateProgress(LoadStringById(IDS_IMPORT_UPDATING_CATEGORIES), 2);
    m_pImporter->EndProgress();
    // Reloaded whatever the outcome, because a cancelled or partly failed import may still have
    // stored recipes.
    m_db.LoadCategoryTree();

    const ImportOutcome& outcome = result.outcome;
    // Points into result.outcome.failures, which must not change until the message is built.
    // Cancelled entries are left out because the cancel text already covers them.
    std::vector<const ImportFailure*> failed;
    for (const ImportFailure& failure : outcome.failures)
        if (failure.error != kImportCancelled)
            failed.push_back(&failure);
    CString& message = result.message;
    // When recipes failed without a cancel, message stays empty here and starts with the counted
    // line below.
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
    // After a cancel the count follows as a paragraph of its own; otherwise it opens the message.
    message += message.IsEmpty() ? counted : "\n\n" + counted;
    const std::vector<CString>& titles = GetTitles();
    for (size_t i = 0; i < failed.size() && i < kListedFailures; ++i) {
        const int index = failed[i]->index;
        // An index outside the title list gives a blank title, so the reason is still shown.
        const CString title = index >= 0 && index < static_cast<int>(titles.size()) ? titles[index] : CString();
        message += "\n" + title + " -- " + FailureReason(*failed[i]);
    }
    // With 15 failures, 12 lines are followed by the dots; with exactly 12 there are none.
    if (failed.size() > kListedFailures)
        message += "\n...";
    return result;
}
