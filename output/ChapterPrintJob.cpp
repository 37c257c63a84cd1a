/*
 * Prints a chapter in three steps: the heading, a contents page and the recipes. Run stops at the
 * first step that does not return 1. The order matters because WriteContents fills m_entries while
 * it prints the titles, and WriteRecipes then walks that list, loads each recipe from the database
 * and passes it to a CRecipeReport on the same device.
 */
#include "ChapterPrintJob.h"

#include "BrowseList.h"
#include "CookbookDatabase.h"
#include "OutputDevice.h"
#include "ParaFormat.h"
#include "PrintJobs.h"
#include "RecipeData.h"
#include "RecipeListItem.h"
#include "RecipeReport.h"
#include "System.h"
#include "VRecordset.h"

namespace {

constexpr int kBold = 2;
constexpr int16_t kMoveRow = 0;

}  // namespace

CChapterPrintJob::CChapterPrintJob(COutputDevice* pDevice, uint32_t chapter)
    : CReportWriter(pDevice, kFirstSize)
{
    m_chapter.m_id.SetNumber(chapter);
}

CChapterPrintJob::~CChapterPrintJob()
{
    m_entries.DeleteAll();
}

int CChapterPrintJob::Run()
{
    if (WriteHeading() != 1 || WriteContents() != 1 || WriteRecipes() != 1)
        return 0;
    return 1;
}

int CChapterPrintJob::WriteHeading()
{
    if (g_pDatabase)
        m_chapter.m_strName = g_pDatabase->FindChapterText(m_chapter.m_id);
    SetStyle(kBold, kParaCentred, 0, 160, 7, 0, 0);
    WriteText(m_chapter.m_strName, 0);
    return 1;
}

int CChapterPrintJob::WriteContents()
{
    if (!g_pDatabase)
        return 0;
    if (!m_pRecordset)
        m_pRecordset = std::make_unique<CVRcpRecordset>(g_pDatabase);
    // Emptied first so that a repeated call does not list, and later print, the recipes twice.
    m_entries.DeleteAll();
    m_pRecordset->OpenSorted(m_chapter.m_id.GetNumber(), 0);
    SetStyle(0, 0, 0, 0, 8, 0, 0);
    CSortedRecipeListItem row;
    int16_t moved = m_pRecordset->MoveFirst(row);
    // This counts as success, so Run goes on to WriteRecipes, which finds no entries and returns 1
    // as well.
    if (moved == 3)
        return 1;  // no recipes: no page break either
    while (moved == kMoveRow) {
        m_entries.Add(new TOCListItem(row.m_strName, row.m_id.GetNumber(), row.m_cKind));
        WriteText(row.m_strName, 0);
        row.Clear();
        moved = m_pRecordset->MoveNext(row);
    }
    m_pDevice->NewPage();
    return 1;
}

int CChapterPrintJob::WriteRecipes()
{
    const SystemSettings* settings = g_pSystem ? &g_pSystem->GetSettings() : nullptr;
    CRecipeData recipe;
    CRecipeListItem item;
    CRecipeReport report(m_pDevice);
    const BYTE parts = RECIPE_PART_MAIN | RECIPE_PART_INGREDIENTS | RECIPE_PART_CATEGORIES |
                       RECIPE_PART_NUTRITION | RECIPE_PART_REFERENCES;
    for (int i = 0; i < m_entries.GetSize(); ++i) {
        const TOCListItem* entry = dynamic_cast<const TOCListItem*>(m_entries.GetAt(i));
        if (!entry)
            continue;
        recipe.Clear();
        recipe.m_idRecipe = entry->m_id;
        PrintJobHost().PumpMessages();
        // A recipe that cannot be loaded ends the job with 0; the pages sent before it stay
        // written.
        if (!g_pDatabase || g_pDatabase->LoadRecipe(recipe, parts) != 0)
            return 0;
        PrintJobHost().PumpMessages();
        item.Clear();
        item.m_id = recipe.m_idRecipe;
        item.m_cKind = 'R';
        item.m_strName = recipe.m_strTitle;
        item.m_nServings = recipe.m_nServings;
        // The servings the user chose for this recipe, if any; a meal plan's do not reach the chapter.
        const PrintLayout* layout = g_pBrowseList ? g_pBrowseList->GetChosenLayout(item) : nullptr;
        const int written = report.WriteRecipe(&recipe, layout);
        // The setting is inverted: 0, or no settings at all, gives each recipe its own page. The
        // break comes before the result is checked, so a recipe that failed still ends its page.
        if (!settings || settings->nOnePerPageInverse == 0)
            m_pDevice->NewPage();
        if (written != 0)
            return 0;
    }
    return 1;
}
