/*
 * Runs the print, display and export jobs: a job gets an output device, hands it to a report
 * writer, and loads recipes from the database where the item only refers to them. OpenReportOutput
 * picks printer or file from the settings and the two output globals; what it returns must go back
 * through CloseReportOutput, which deletes it and can turn success into failure. The display
 * functions work on a device the caller keeps. Recipe loops stop at a nonzero answer from the
 * writer or an aborted device.
 */
#include "PrintJobs.h"

#include <memory>

#include "CalendarReport.h"
#include "ChapterPrintJob.h"
#include "CookbookDatabase.h"
#include "CustObList.h"
#include "FileOutput.h"
#include "IngData.h"
#include "ListItem.h"
#include "MealPlanReport.h"
#include "MenuData.h"
#include "MenuRecipe.h"
#include "Messages.h"
#include "NutritionReport.h"
#include "PrintLayout.h"
#include "RecipeFileExporters.h"
#include "RecipeData.h"
#include "RecipeReport.h"
#include "System.h"
#include "WinSeam.h"
#include "resource.h"

// Both must be set before a job starts: opening the output reads them, and the recipe print and
// the export read the format again to choose their writer.
int16_t g_nOutputFormat = kFormatPlainText;
CString g_strPrintFile;

namespace {

CPrintJobHost g_defaultHost;
CPrintJobHost* g_pHost = &g_defaultHost;

SystemSettings* Settings()
{
    return g_pSystem ? &g_pSystem->GetSettings() : nullptr;
}

bool PrintingToFile()
{
    SystemSettings* s = Settings();
    return s && s->nPrintToFile != 0;
}

// Without a system object a setting reads as 0, so a job runs as if the options were off; for
// nOnePerPageInverse that 0 means a new page before a recipe.
int16_t Setting(int16_t SystemSettings::*field)
{
    SystemSettings* s = Settings();
    return s ? s->*field : 0;
}

BYTE EmbeddedPartMask()
{
    BYTE mask = RECIPE_PART_MAIN | RECIPE_PART_INGREDIENTS;
    if (Setting(&SystemSettings::nRecipeNutrition) == 1)
        mask |= RECIPE_PART_NUTRITION;
    return mask;
}

// The loops reuse one record, so it is cleared first to keep one recipe's data out of the next.
// The id travels inside the record, as LoadRecipe takes no other, and so is set after the Clear. A
// missing database counts as a failed read.
bool ReadRecipe(CRecipeData& recipe, const CRecordId& id, BYTE mask)
{
    recipe.Clear();
    recipe.m_idRecipe = id;
    return g_pDatabase && g_pDatabase->LoadRecipe(recipe, mask) == 0;
}

void SetStatus(UINT id, const CString& name)
{
    PrintJobHost().SetStatusText(LoadStringById(id) + name);
}

// The layout block of the settings with the given servings.
PrintLayout LayoutWithServings(int16_t servings)
{
    PrintLayout l{};
    if (g_pSystem)
        l.layout = g_pSystem->GetLayout();
    l.nServings = servings;
    return l;
}

// The wait cursor for a whole job, ended in every case.
struct WaitCursor {
    WaitCursor() { PrintJobHost().ShowWait(true); }
    ~WaitCursor() { PrintJobHost().ShowWait(false); }
};

bool Aborted(COutputDevice* pDevice)
{
    return pDevice->IsAborted() == 1;
}

}  // namespace

CPrintJobHost& PrintJobHost()
{
    return *g_pHost;
}

// The host is not owned: it must outlive its use here or be replaced first. Null brings back the
// default host, whose MakePrinterOutput gives no device, so printer jobs then end with 0.
void SetPrintJobHost(CPrintJobHost* pHost)
{
    g_pHost = pHost ? pHost : &g_defaultHost;
}

std::unique_ptr<CReportWriter> MakeRecipeExporter(int16_t format, COutputDevice* pDevice)
{
    switch (format) {
    case kFormatMasterCook:
        return std::make_unique<CMasterCookExporter>(pDevice);
    case kFormatMealMaster:
        return std::make_unique<CMealMasterExporter>(pDevice);
    case kFormatTagged:
        return std::make_unique<CTextRecipeExporter>(pDevice);
    default:
        return nullptr;
    }
}

int TakePrintFileName(CString& path, int16_t& format)
{
    // Lower case and trimming come before the tests because the comparisons are exact:
    // "C:\Out\Menu.RTF " becomes "c:\out\menu.rtf" and gives rich text. A name without a dot, or
    // with a dot only in a folder name, matches no extension and stays plain text.
    path.MakeLower();
    path.TrimRight();
    const int dot = path.ReverseFind('.');
    format = kFormatPlainText;
    if (dot < 0)
        return 1;
    const CString ext = path.Mid(dot + 1);
    for (const char* refused : {"dbf", "fpt", "cdx", "exe", "dll"}) {
        if (ext == refused) {
            VxcMessageBox(nullptr, LoadStringById(IDS_PRINT_FILE_REFUSED), LoadStringById(IDS_PRODUCT_CAPTION), MB_OK);
            return 2;
        }
    }
    if (ext == "rtf")
        format = kFormatRichText;
    else if (ext == "mxp")
        format = kFormatMasterCook;
    else if (ext == "mm")
        format = kFormatMealMaster;
    return 1;
}

COutputDevice* OpenReportOutput(const char* jobName)
{
    if (!PrintingToFile())
        return PrintJobHost().MakePrinterOutput(jobName);
    auto file = std::make_unique<CReportFile>();
    // An empty name takes the same way out as a failed open, so no file device is made without an
    // open file behind it.
    if (g_strPrintFile.IsEmpty() || !file->Open(g_strPrintFile)) {
        VxcMessageBox(nullptr, LoadStringById(IDS_UNABLE_TO_OPEN_FILE) + g_strPrintFile,
                      LoadStringById(IDS_PRODUCT_CAPTION), MB_OK);
        return nullptr;
    }
    // The other formats, MasterCook and the like, also get the plain text device, because their
    // exporters compose finished text lines themselves.
    if (g_nOutputFormat == kFormatRichText)
        return new CRtfFileOutput(std::move(file));
    return new CTextFileOutput(std::move(file));
}

int CloseReportOutput(COutputDevice* pDevice, int result)
{
    // With no device the caller's result comes back unchanged; jobs whose output did not open pass
    // 0.
    if (!pDevice)
        return result;
    // Finish has to run before the delete, as its answer tells whether the file was completed. A
    // device that is no CFileOutput keeps the result it came with.
    if (CFileOutput* file = dynamic_cast<CFileOutput*>(pDevice))
        if (!file->Finish())
            result = 0;
    delete pDevice;
    return result;
}

// ---- Display ----

int WriteRecipeDisplay(CRecipeData& recipe, COutputDevice* pDevice, const PrintLayout* pLayout)
{
    if (!pDevice)
        return 0;
    CRecipeReport report(pDevice);
    report.WriteHeader(&recipe, pLayout);
    // On screen the embedded recipes get only WriteHeader, without page breaks, and their result
    // does not change the answer.
    if (Setting(&SystemSettings::nPrintEmbedded) != 0)
        PrintEmbeddedRecipes(recipe, report, pDevice, false);
    return 1;
}

int WriteMealPlanDisplay(CMenuData& plan, COutputDevice* pDevice, const PrintLayout* pLayout)
{
    if (!pDevice)
        return 0;
    CMealPlanReport report(pDevice);
    if (!report.IsOK())
        return 0;
    report.WriteScreen(&plan, pLayout);
    return 1;
}

int WriteSpecialsDisplay(const CMenuRecipeList& list, COutputDevice* pDevice, const PrintLayout*)
{
    if (!pDevice)
        return 0;
    CSpecialsReport report(pDevice);
    report.WriteScreen(list);
    return 1;
}

int WriteCalendarDisplay(const CObArray& entries, COutputDevice* pDevice, const PrintLayout* pLayout)
{
    if (!pDevice)
        return 0;
    CCalendarReport report(pDevice);
    if (!report.IsOK())
        return 0;
    report.WriteScreen(entries, pLayout);
    return 1;
}

// ---- Printing ----

int PrintRecipe(CRecipeData& recipe, const PrintLayout* pLayout)
{
    COutputDevice* pDevice = OpenReportOutput("recipes");
    if (!pDevice)
        return CloseReportOutput(nullptr, 0);
    SetStatus(IDS_STATUS_RECIPE, recipe.m_strTitle);
    // The file test is repeated because the format global keeps its value while output goes to a
    // printer. The exporter is a temporary, gone at the end of its statement and so before the
    // device is deleted.
    if (PrintingToFile() && (g_nOutputFormat == kFormatMasterCook || g_nOutputFormat == kFormatMealMaster)) {
        MakeRecipeExporter(g_nOutputFormat, pDevice)->WriteRecipe(&recipe, nullptr);
        return CloseReportOutput(pDevice, 1);
    }
    CRecipeReport report(pDevice);
    report.WriteRecipe(&recipe, pLayout);
    int result = 1;
    if (Setting(&SystemSettings::nPrintEmbedded) != 0)
        result = PrintEmbeddedRecipes(recipe, report, pDevice, true);
    return CloseReportOutput(pDevice, result);
}

int PrintEmbeddedRecipes(CRecipeData& recipe, CRecipeReport& report, COutputDevice* pDevice, bool printing)
{
    // The caller's record stays as it was, whatever the loop reads.
    CRecipeData saved;
    saved.CopyFrom(recipe);
    const BYTE mask = EmbeddedPartMask();
    CRecipeData used;
    // The walk goes over the copy's lines and loads an "R" line's recipe into a separate record,
    // so loading cannot disturb the list being walked. Only the recipe's own lines are followed,
    // not those of the recipes it uses. A recipe that cannot be read is passed over.
    for (POSITION p = saved.GetIngredients().GetHeadPosition(); p;) {
        const CIngData* line = dynamic_cast<const CIngData*>(saved.GetIngredients().GetNext(p));
        if (line && line->m_strType == "R" && ReadRecipe(used, line->m_idItem, mask)) {
            int written;
            if (!printing) {
                written = report.WriteHeader(&used, nullptr);
            } else {
                // The setting is inverted: 0 asks for a new page before the recipe, any other
                // value lets it follow on.
                if (Setting(&SystemSettings::nOnePerPageInverse) == 0)
                    pDevice->NewPage();
                SetStatus(IDS_STATUS_RECIPE, used.m_strTitle);
                PrintJobHost().PumpMessages();
                written = report.WriteRecipe(&used, nullptr);
            }
            if (written != 0)
                break;
        }
        if (Aborted(pDevice))
            break;
    }
    recipe.CopyFrom(saved);
    return 0;
}

int PrintMealPlan(CMenuData& plan, const PrintLayout* pLayout)
{
    COutputDevice* pDevice = OpenReportOutput("meal plan");
    if (!pDevice)
        return CloseReportOutput(nullptr, 0);
    SetStatus(IDS_STATUS_MEAL_PLAN, plan.m_strName);
    CMealPlanReport report(pDevice);
    report.WritePrinted(&plan, pLayout);
    if (Setting(&SystemSettings::nMealPlanRecipes) == 1)
        PrintMealPlanRecipes(plan, pDevice);
    return CloseReportOutput(pDevice, 1);
}

int PrintMealPlanRecipes(CMenuData& plan, COutputDevice* pDevice)
{
    if (plan.GetItems().IsEmpty())
        return 1;
    CRecipeReport report(pDevice);
    const BYTE mask = EmbeddedPartMask();
    PrintLayout layout = LayoutWithServings(plan.m_nServings);
    CRecipeData recipe;
    for (POSITION p = plan.GetItems().GetHeadPosition(); p;) {
        const CMenuItem* item = dynamic_cast<const CMenuItem*>(plan.GetItems().GetNext(p));
        if (!item || item->m_strType != "R")
            continue;
        if (ReadRecipe(recipe, item->m_idItem, mask)) {
            if (Setting(&SystemSettings::nOnePerPageInverse) == 0)
                pDevice->NewPage();
            SetStatus(IDS_STATUS_RECIPE, recipe.m_strTitle);
            PrintJobHost().PumpMessages();
            // A serving count on the plan wins over the item's own: with 6 on the plan and 4 on
            // the item, 6 is used; with 0 on the plan, 4. In the second case the shared layout is
            // set anew for each recipe, so no earlier count stays in it.
            if (plan.m_nServings == 0)
                layout.nServings = item->m_nServings;
            if (report.WriteRecipe(&recipe, &layout) != 0)
                break;
        }
        if (Aborted(pDevice))
            break;
    }
    return 0;
}

int PrintSpecials(const CMenuRecipeList& list, const PrintLayout* pLayout)
{
    COutputDevice* pDevice = OpenReportOutput("Specials");
    if (!pDevice)
        return CloseReportOutput(nullptr, 0);
    CSpecialsReport report(pDevice);
    report.WritePrinted(list, pLayout);
    if (Setting(&SystemSettings::nMealPlanRecipes) == 1)
        PrintSpecialsRecipes(list, pDevice, pLayout);
    return CloseReportOutput(pDevice, 1);
}

int PrintSpecialsRecipes(const CMenuRecipeList& list, COutputDevice* pDevice, const PrintLayout* pLayout)
{
    if (list.GetSize() == 0)
        return 1;
    CRecipeReport report(pDevice);
    const BYTE mask = EmbeddedPartMask();
    CRecipeData recipe;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CMenuRecipe* entry = dynamic_cast<const CMenuRecipe*>(list.GetAt(i));
        if (!entry)
            continue;
        if (ReadRecipe(recipe, entry->m_idRecipe, mask)) {
            PrintJobHost().PumpMessages();
            // The layout is rebuilt for each entry, so one entry's servings cannot pass to the
            // next. The caller's count is used when it is not 0; otherwise, as with no layout at
            // all, the entry's own count applies.
            PrintLayout layout = pLayout ? *pLayout : LayoutWithServings(0);
            if (!pLayout || pLayout->nServings == 0)
                layout.nServings = entry->m_nServings;
            if (report.WriteRecipe(&recipe, &layout) != 0)
                break;
        }
        if (Aborted(pDevice))
            break;
    }
    return 0;
}

int PrintCalendar(const CObArray& entries, const PrintLayout* pLayout)
{
    COutputDevice* pDevice = OpenReportOutput("the Calendar");
    if (!pDevice)
        return CloseReportOutput(nullptr, 0);
    CCalendarReport report(pDevice);
    report.WritePrinted(entries, pLayout);
    return CloseReportOutput(pDevice, 1);
}

int PrintCalendarNutrition(const CObArray& entries)
{
    COutputDevice* pDevice = OpenReportOutput("Calendar Nutrition");
    if (!pDevice)
        return CloseReportOutput(nullptr, 0);
    CCalendarReport report(pDevice);
    if (!report.IsOK())
        return CloseReportOutput(pDevice, 0);
    report.WriteNutritionPrinted(entries);
    return CloseReportOutput(pDevice, 1);
}

int PrintChapter(uint32_t chapter)
{
    WaitCursor wait;
    // A count of 0, also what a missing system gives, means one copy.
    int copies = Setting(&SystemSettings::nChapterCount);
    if (copies == 0)
        copies = 1;
    COutputDevice* pDevice = OpenReportOutput("Chapter");
    if (!pDevice)
        return CloseReportOutput(nullptr, 0);
    std::unique_ptr<CChapterPrintJob> job(new CChapterPrintJob(pDevice, chapter));
    if (!job->IsOK())
        return CloseReportOutput(pDevice, 0);
    for (int i = 0; i < copies; ++i) {
        if (Aborted(pDevice))
            break;
        if (job->Run() != 1)
            break;
    }
    // The job was built on the device, so it is destroyed while the device still exists;
    // CloseReportOutput deletes that next.
    job.reset();
    return CloseReportOutput(pDevice, 1);
}

int ExportRecipes(const CObArray& selected, CExportStatus* pStatus)
{
    COutputDevice* pDevice = OpenReportOutput("recipes");
    if (!pDevice)
        return 0;
    // An empty selection still opens and closes the output, so a file that cannot be completed is
    // reported as -1 here as well.
    if (selected.GetSize() == 0)
        return CloseReportOutput(pDevice, 1) == 1 ? 1 : -1;
    std::unique_ptr<CReportWriter> writer;
    // The exporters cover formats 2 to 4; for plain and rich text the answer is null and the
    // recipe report writes instead.
    writer = MakeRecipeExporter(g_nOutputFormat, pDevice);
    if (!writer)
        writer.reset(new CRecipeReport(pDevice));
    const BYTE all = RECIPE_PART_MAIN | RECIPE_PART_INGREDIENTS | RECIPE_PART_CATEGORIES |
                     RECIPE_PART_NUTRITION | RECIPE_PART_REFERENCES | RECIPE_PART_CANONICAL_UNITS;
    CRecipeData recipe;
    for (int i = 0; i < selected.GetSize(); ++i) {
        const CListItem* item = dynamic_cast<const CListItem*>(selected.GetAt(i));
        if (!item)
            continue;
        if (pStatus && (pStatus->SetStatus("Exporting: " + item->m_strName, 1) ||
                        pStatus->SetStatus(LoadStringById(IDS_EXPORT_READING), 2)))
            break;
        if (!ReadRecipe(recipe, item->m_id, all))
            continue;
        PrintJobHost().PumpMessages();
        if (g_nOutputFormat == kFormatTagged && g_pDatabase)
            g_pDatabase->GetNutritionById(recipe, TRUE, FALSE);
        if (pStatus && pStatus->SetStatus(LoadStringById(IDS_EXPORT_WRITING), 2))
            break;
        if (writer->WriteRecipe(&recipe, nullptr) != 0 || Aborted(pDevice))
            break;
    }
    writer.reset();
    // A writer stops only on a Cancel; whether the file is whole shows at its close.
    return CloseReportOutput(pDevice, 1) == 1 ? 1 : -1;
}
