/*
 * Turns a chosen format and a list of recipes into one run of the export job. ChooseType keeps a
 * position in Types(), Chapters and RecipesOf supply the entries to pick from, and Export refuses
 * to run until a type is chosen. ExportRecipes is handed neither path nor format: these go through
 * globals and the print-to-file setting, which Export fills just before the call. A failed check
 * returns before the print file name is changed.
 */
#include "ExportSession.h"

#include "CookbookDatabase.h"
#include "CustObArray.h"
#include "Messages.h"
#include "PrintJobs.h"
#include "RecipeListItem.h"
#include "System.h"
#include "TransferChecks.h"
#include "VRecordset.h"
#include "resource.h"

namespace {

// By title (sort mode 0), the order the dialog's list shows them in.
constexpr int16_t kSortByTitle = 0;

}  // namespace

CExportSession::CExportSession(CCookbookDatabase& db, HWND owner) : m_db(db), m_hOwner(owner) {}

// Defaulted here and not in the header, because unique_ptr needs the complete CVRcpRecordset to
// delete it and the header only declares that class.
CExportSession::~CExportSession() = default;

const std::vector<ExportTypeInfo>& CExportSession::Types()
{
    static const std::vector<ExportTypeInfo> types = {
        {"Provendra 1.0 Text Recipe (MJT)", kFormatTagged, "recipes.mjt", "PRV Text Recipe (*.mjt) | *.mjt |",
         "recipes.mjt"},
        {"MealMaster v7.0 Recipes (MM)", kFormatMealMaster, "recipes.mm", "MealMaster (*.mm, *.txt) | *.mm ; *.txt |",
         nullptr},
        {"MasterCook II Recipes (MXP)", kFormatMasterCook, "recipes.mxp", "MasterCook (*.mxp) | *.mxp |", nullptr},
        {"Text (TXT)", kFormatPlainText, "recipes.txt", "Text (*.txt) | *.txt |", nullptr},
        {"Rich Text Format (RTF)", kFormatRichText, "recipes.rtf", "Rich Text Format (*.rtf) | *.rtf |", nullptr},
    };
    return types;
}

BOOL CExportSession::ChooseType(int type)
{
    // m_nType later indexes Types() unchecked, so only 0 to 4 may be stored for the five rows. A
    // refused number leaves the earlier choice and output format in place.
    if (type < 0 || type >= static_cast<int>(Types().size())) {
        ShowMessageById(m_hOwner, nullptr, IDS_EXPORT_SELECT_TYPE, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    m_nType = type;
    g_nOutputFormat = Types()[type].format;
    return TRUE;
}

CString CExportSession::GetDefaultFile() const
{
    return m_nType >= 0 ? CString(Types()[m_nType].defaultFile) : CString();
}

std::vector<TOCListItem> ReadChapterEntries(CCookbookDatabase& db)
{
    std::vector<TOCListItem> entries;
    CCustObArray chapters;
    db.ReadChapters(chapters);
    for (int i = 0; i < chapters.GetSize(); ++i)
        if (const auto* chapter = dynamic_cast<const TOCListItem*>(chapters.GetAt(i)))
            entries.push_back(*chapter);
    return entries;
}

std::vector<TOCListItem> CExportSession::Chapters() const
{
    return ReadChapterEntries(m_db);
}

std::vector<TOCListItem> CExportSession::RecipesOf(uint32_t chapter)
{
    std::vector<TOCListItem> recipes;
    // Made on the first request and reopened for each later chapter.
    if (!m_pRecordset)
        m_pRecordset = std::make_unique<CVRcpRecordset>(&m_db);
    if (!m_pRecordset->OpenSorted(chapter, kSortByTitle))
        return recipes;
    CSortedRecipeListItem row;
    // Any answer but kMoveLoaded ends the loop, so a failed move returns the rows read so far,
    // just as the end of the chapter does.
    for (int16_t moved = m_pRecordset->MoveFirst(row); moved == kMoveLoaded; moved = m_pRecordset->MoveNext(row)) {
        recipes.push_back(TOCListItem(row.m_strName, row.m_id.GetNumber(), 'R'));
        row.Clear();
    }
    return recipes;
}

BOOL CExportSession::Export(const char* path, const std::vector<TOCListItem>& recipes, const StatusMaker& status)
{
    if (m_nType < 0) {
        ShowMessageById(m_hOwner, nullptr, IDS_EXPORT_NO_TYPE, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    const CString file = path ? path : "";
    // A name cut to the print file's size would name another file.
    if (file.GetLength() >= kPrintFileSize) {
        ShowMessageById(m_hOwner, nullptr, IDS_EXPORT_BAD_NAME, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // Runs before the space check, which works on the same file name. A null path arrives here as
    // an empty name.
    if (!ValidateExportFile(m_hOwner, file))
        return FALSE;
    if (recipes.empty()) {
        ShowMessageById(m_hOwner, nullptr, IDS_EXPORT_NO_RECIPES, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!CheckExportSpace(m_hOwner, file, static_cast<int>(recipes.size())))
        return FALSE;
    // The array holds bare pointers, so the job gets heap copies that belong to this method; they
    // are deleted once ExportRecipes has returned.
    CObArray selected;
    for (const TOCListItem& recipe : recipes)
        selected.Add(new TOCListItem(recipe));
    if (g_pSystem)
        g_pSystem->GetSettings().nPrintToFile = 1;
    g_strPrintFile = file;
    g_nOutputFormat = Types()[m_nType].format;
    const int written = ExportRecipes(selected, status ? status() : nullptr);
    for (int i = 0; i < selected.GetSize(); ++i)
        delete selected.GetAt(i);
    // A file that could not be opened has had its message from the job.
    if (written == -1)
        VxcMessageBox(m_hOwner, LoadStringById(IDS_COPY_UNWRITABLE) + file, LoadStringById(IDS_PRODUCT_CAPTION),
                      MB_OK | MB_ICONEXCLAMATION);
    // Only 1 counts as a complete export; -1 has just been reported above.
    return written == 1;
}
