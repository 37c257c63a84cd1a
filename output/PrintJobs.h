#pragma once
// The print, display and export jobs: each opens an output device, builds the
// report writer that fits the item, runs it and closes the device. The
// printer, the window and the status dialog are reached through a host the
// Windows layer installs; without one (the native build) only files print.

#include <cstdint>
#include <memory>

#include "CString.h"

class CMenuData;
class CMenuRecipeList;
class CObArray;
class COutputDevice;
class CRecipeData;
class CRecipeReport;
class CReportWriter;
struct PrintLayout;

// Output formats of print-to-file and export.
enum OutputFormat : int16_t {
    kFormatPlainText = 0,
    kFormatRichText = 1,
    kFormatMasterCook = 2,
    kFormatMealMaster = 3,
    kFormatTagged = 4,
};
extern int16_t g_nOutputFormat;
extern CString g_strPrintFile;
constexpr int kPrintFileSize = 260;

// What a job needs of the windows around it.
class CPrintJobHost {
public:
    virtual ~CPrintJobHost() = default;
    // The printer's page output for a document, or none.
    virtual COutputDevice* MakePrinterOutput(const char* jobName) { return nullptr; }
    // The "Printing ..." text of the status dialog while the printer is open.
    virtual void SetStatusText(const char* text) {}
    // Lets the status dialog's Cancel click through between recipes.
    virtual void PumpMessages() {}
    virtual void ShowWait(bool on) {}
};
// The host in use (never null); the Windows layer installs its own.
CPrintJobHost& PrintJobHost();
void SetPrintJobHost(CPrintJobHost* pHost);

// The exporter of a recipe text format (2 to 4) on a device; none for another code.
std::unique_ptr<CReportWriter> MakeRecipeExporter(int16_t format, COutputDevice* pDevice);

// What the export shows between its steps; true when the user cancelled.
class CExportStatus {
public:
    virtual ~CExportStatus() = default;
    virtual bool SetStatus(const char* text, int line) = 0;
};

// The chosen print file's name made lower case and its trailing blanks
// removed, and the format its extension names: "rtf" Rich Text, "mxp"
// MasterCook, "mm" MealMaster, anything else plain text. 1; or 2 (after
// the message) for a database or program file, which is never written.
int TakePrintFileName(CString& path, int16_t& format);

COutputDevice* OpenReportOutput(const char* jobName);
// Deletes the device. A file that could not be written whole turns the
// result into 0: the job failed, whatever it wrote.
int CloseReportOutput(COutputDevice* pDevice, int result);

// The jobs on a device that is already open (a window's, in the Windows layer).
int WriteRecipeDisplay(CRecipeData& recipe, COutputDevice* pDevice, const PrintLayout* pLayout);
int WriteMealPlanDisplay(CMenuData& plan, COutputDevice* pDevice, const PrintLayout* pLayout);
int WriteSpecialsDisplay(const CMenuRecipeList& list, COutputDevice* pDevice, const PrintLayout* pLayout);
int WriteCalendarDisplay(const CObArray& entries, COutputDevice* pDevice, const PrintLayout* pLayout);

int PrintRecipe(CRecipeData& recipe, const PrintLayout* pLayout);
int PrintEmbeddedRecipes(CRecipeData& recipe, CRecipeReport& report, COutputDevice* pDevice, bool printing);
int PrintMealPlan(CMenuData& plan, const PrintLayout* pLayout);
int PrintMealPlanRecipes(CMenuData& plan, COutputDevice* pDevice);
int PrintSpecials(const CMenuRecipeList& list, const PrintLayout* pLayout);
int PrintSpecialsRecipes(const CMenuRecipeList& list, COutputDevice* pDevice, const PrintLayout* pLayout);
int PrintCalendar(const CObArray& entries, const PrintLayout* pLayout);
int PrintCalendarNutrition(const CObArray& entries);
int PrintChapter(uint32_t chapter);
// Selected items are CListItem entries (recipe id and title). 1 when the
// file holds the export (cut short by a Cancel, it keeps what was written);
// 0 when the file could not be opened (after its message); -1 when it could
// not be written whole, which says nothing: a file of that name keeps its
// old bytes.
int ExportRecipes(const CObArray& selected, CExportStatus* pStatus);
