#include "DatabaseImporter.h"

#include <filesystem>
#include <system_error>

#include "Arbiter.h"
#include "CookbookDatabase.h"
#include "CustObArray.h"
#include "ListItem.h"
#include "Messages.h"
#include "ProgramPaths.h"
#include "RecipeData.h"
#include "resource.h"

namespace {

bool FileIsThere(const CString& path)
{
    std::error_code ec;
    return !path.IsEmpty() && std::filesystem::is_regular_file(std::filesystem::path(path.c_str()), ec);
}

}  // namespace

CDatabaseImporter::CDatabaseImporter(CCookbookDatabase* db) : CRecipeImporter(db), m_pTarget(db)
{
    MakeEngine();
}

CDatabaseImporter::~CDatabaseImporter()
{
    m_pEngine.reset();
}

BOOL CDatabaseImporter::MakeEngine()
{
    m_pEngine = std::make_unique<CArbiter>(this);
    m_pEngine->SetTargetDatabase(m_pTarget);
    return TRUE;
}

void CDatabaseImporter::DropEngine()
{
    m_pEngine.reset();
}

int CDatabaseImporter::OpenFile(const char* path)
{
    // An engine given up after a failure is made again: the dialog may try
    // another file with the same importer.
    if (!m_pEngine && !MakeEngine())
        return 0;
    ClearTitles();
    m_strPath = path ? path : "";
    m_strFile = m_strPath;
    m_strFile.MakeUpper();
    m_strFileName = m_strPath;
    if (!IsValidFile()) {
        m_strFile.Empty();
        m_strPath.Empty();
        EndProgress();
        return 0;
    }
    if (m_pEngine->OpenSource(m_nSourceKind, m_nSourceType, m_strPath))
        return 1;
    EndProgress();
    DropEngine();
    return 0;
}

int CDatabaseImporter::IsValidFile()
{
    if (!FileIsThere(m_strPath))
        return 0;
    if (m_nSourceType == kSourceLarderonImport || m_nSourceType == kSourceLarderonMaster) {
        // The name itself, not a folder on the way, says which table it is.
        const int at = LastSeparator(m_strFile);
        const CString name = m_strFile.Mid(at + 1);
        if (name.Find("LR4001") < 0)
            return 0;
        const int dot = m_strPath.ReverseFind('.');
        const CString extension = dot > at ? m_strPath.Mid(dot) : CString();
        const CString sibling = m_strPath.Left(at + 1) + "LR4014" + extension;
        if (!FileIsThere(sibling)) {
            ShowMessageById(nullptr, nullptr, IDS_LARDERON_UPDATE, MB_OK);
            return 0;
        }
    }
    return 1;
}

int CDatabaseImporter::ReadTitles()
{
    if (!m_pEngine)
        return 0;
    if (m_pEngine->ReadTitles(m_Titles, m_Positions, &m_idSourceChapter)) {
        m_TitleLineFeeds.assign(m_Titles.size(), 0);
        return 1;
    }
    DropEngine();
    return 0;
}

BOOL CDatabaseImporter::GetChapterList(CCustObArray& chapters)
{
    if (!m_pEngine)
        return FALSE;
    CChapterArray& list = m_pEngine->GetChapterList();
    chapters.DeleteAll();
    for (int i = 0; i < list.GetSize(); ++i)
        if (auto* chapter = dynamic_cast<TOCListItem*>(list.GetAt(i)))
            chapters.Add(new TOCListItem(*chapter));
    return chapters.GetSize() > 0;
}

int CDatabaseImporter::ReadRecipe(const char* title, CRecipeData* recipe)
{
    for (size_t i = 0; title && i < m_Titles.size(); ++i)
        if (m_Titles[i] == title)
            return ReadRecipeAt(static_cast<int>(i), recipe);
    SetError(kImportUnknown);
    return 0;
}

int CDatabaseImporter::ReadRecipeAt(int index, CRecipeData* recipe)
{
    if (!m_pEngine || !recipe || index < 0 || index >= static_cast<int>(m_Titles.size()) ||
        index >= static_cast<int>(m_Positions.size())) {
        SetError(kImportUnknown);
        return 0;
    }
    // The chapter that receives the recipe: the one the import gives the
    // record, else the one chosen through the title item.
    TOCListItem& target = m_pEngine->TitleItem();
    target = m_TitleItem;
    if (!recipe->m_idChapter.IsEmpty()) {
        target.m_id = recipe->m_idChapter;
        target.m_strName = recipe->m_strChapter;
    }
    // Categories made for an earlier recipe may have been rolled back with it.
    m_pEngine->ForgetImportedCategories();
    recipe->m_strTitle = m_Titles[index];
    BOOL read = m_pEngine->ImportRecipe(static_cast<int32_t>(m_Positions[index]), recipe);
    if (CCookbookDatabase* db = Database())
        db->CloseRecordsets();
    if (!read) {
        // One recipe that cannot be read fails alone; the engine reads the next.
        if (GetError() != kImportCancelled)
            SetError(kImportUnknown);
        return 0;
    }
    return 1;
}

int CDatabaseImporter::Rewind()
{
    return 0;
}

int CDatabaseImporter::ReadNextRecipe(CRecipeData*)
{
    return 1;
}
