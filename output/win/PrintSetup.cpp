/*
 * Connects print and display jobs to Windows and holds the dialogs that prepare them. Display jobs
 * go through OnWindow, which opens a device on a text window, runs one writer and closes the
 * device with the writer's result. PreparePrinter leaves its outcome in globals for the job that
 * follows: a printer context in g_hPrinterDC, or a file name and format. The page and preference
 * dialogs work on copies of the settings and store them only after OK.
 */
#include "PrintSetup.h"

#include <commdlg.h>
#include <winspool.h>

#include <cstdio>
#include <cstring>

#include "AppGlobals.h"
#include "CommonDialogs.h"
#include "Controls.h"
#include "DataExchange.h"
#include "DialogUtil.h"
#include "MealPlanReport.h"
#include "Messages.h"
#include "NutritionReport.h"
#include "PageOutput.h"
#include "PrinterOutput.h"
#include "SplashLink.h"
#include "System.h"
#include "TextWindow.h"
#include "ViewerServices.h"
#include "WindowLayout.h"
#include "resource.h"

CString g_szPrintFileTitle = "lrprint.txt";

namespace {

constexpr uint32_t kHelpPrintDialog = 2021;
constexpr uint32_t kHelpPageSetup = 2019;
constexpr uint32_t kHelpPrintPrefs = 2020;

class CWindowsPrintHost : public CPrintJobHost {
public:
    COutputDevice* MakePrinterOutput(const char* jobName) override
    {
        // PreparePrinter sets this context; without one there is no device and the job gets null.
        if (!g_hPrinterDC)
            return nullptr;
        // Nothing here keeps the pointer, so the device belongs to the caller.
        return new CPageOutput(jobName);
    }
    void SetStatusText(const char* text) override
    {
        // Becomes the title of the cancel dialog; the text is dropped while none is open.
        if (g_hPrintCancelDlg)
            ::SendMessageA(g_hPrintCancelDlg, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    }
    // The leading :: picks the global function; without it the method would call itself for ever.
    void PumpMessages() override { ::PumpMessages(); }
    void ShowWait(bool on) override
    {
        if (on)
            BeginWait();
        else
            EndWait();
    }
};

CWindowsPrintHost g_host;

// Null as long as there is no system object, so callers test the result.
SystemSettings* Settings()
{
    return g_pSystem ? &g_pSystem->GetSettings() : nullptr;
}

// The window device for one display job, ended with its result.
template <typename Write>
int OnWindow(CTextWindow* pWindow, Write write)
{
    COutputDevice* pDevice = OpenWindowOutput(pWindow);
    // A device that failed to open still goes through CloseWindowOutput, with null and the result
    // 0, so that each job ends in the same place.
    if (!pDevice)
        return CloseWindowOutput(nullptr, 0);
    // The writer runs while the arguments are evaluated, and so before the device is closed.
    return CloseWindowOutput(pDevice, write(pDevice));
}

}  // namespace

void InstallWindowsPrintHost()
{
    // The host is a static object, so the pointer stays valid for the whole run.
    SetPrintJobHost(&g_host);
}

void InstallViewerDisplayJobs()
{
    // The table is read, changed in five places and stored again, so that services installed by
    // others survive.
    ViewerServices services = GetViewerServices();
    services.displayRecipeNutrition = DisplayRecipeNutrition;
    services.displayMealPlanNutrition = DisplayMealPlanNutrition;
    services.displayEmptyNutrition = DisplayEmptyNutrition;
    services.displayListNutrition = DisplayListNutrition;
    services.sumListNutrition = SumRecipeListNutrition;
    SetViewerServices(services);
}

// ---- Display jobs ----

int DisplayRecipe(CRecipeData& recipe, CTextWindow* pWindow, const PrintLayout* pLayout)
{
    // Capturing by reference is enough, because OnWindow runs the writer before it returns.
    return OnWindow(pWindow, [&](COutputDevice* d) { return WriteRecipeDisplay(recipe, d, pLayout); });
}

int DisplayMealPlan(CMenuData& plan, CTextWindow* pWindow, const PrintLayout* pLayout)
{
    return OnWindow(pWindow, [&](COutputDevice* d) { return WriteMealPlanDisplay(plan, d, pLayout); });
}

int DisplaySpecials(CTextWindow* pWindow, const CMenuRecipeList& list, const PrintLayout* pLayout)
{
    return OnWindow(pWindow, [&](COutputDevice* d) { return WriteSpecialsDisplay(list, d, pLayout); });
}

int DisplayCalendar(const CObArray& entries, CTextWindow* pWindow, const PrintLayout* pLayout)
{
    return OnWindow(pWindow, [&](COutputDevice* d) { return WriteCalendarDisplay(entries, d, pLayout); });
}

int DisplayRecipeNutrition(CRecordId id, CTextWindow* pWindow)
{
    return OnWindow(pWindow, [&](COutputDevice* d) {
        CNutritionReport(d).WriteRecipeNutrition(id);
        // The report call supplies no result, so a fixed 1 marks the job as done; OnWindow passes
        // 0 only when no device opened. The other nutrition displays do the same.
        return 1;
    });
}

int DisplayMealPlanNutrition(CMenuData& plan, CTextWindow* pWindow)
{
    return OnWindow(pWindow, [&](COutputDevice* d) {
        CNutritionReport(d).WriteMealPlanNutrition(plan);
        return 1;
    });
}

int DisplayCalendarNutrition(const CObArray& entries, CTextWindow* pWindow)
{
    return OnWindow(pWindow, [&](COutputDevice* d) {
        CNutritionReport(d).WriteCalendarNutrition(entries);
        return 1;
    });
}

int DisplayEmptyNutrition(CTextWindow* pWindow)
{
    return OnWindow(pWindow, [&](COutputDevice* d) {
        CNutritionReport(d).WriteEmptyNutrition();
        return 1;
    });
}

int DisplayListNutrition(const CObArray& recipes, CTextWindow* pWindow)
{
    return OnWindow(pWindow, [&](COutputDevice* d) {
        CNutritionReport(d).WriteRecipeListNutrition(recipes);
        return 1;
    });
}

// ---- Print set-up ----

LONG CallExtDeviceMode(const char* device, const char* driver, const char* port, DEVMODEA* mode)
{
    HANDLE printer = nullptr;
    if (!device || !::OpenPrinterA(const_cast<char*>(device), &printer, nullptr))
        return 0;
    // One buffer is both input and output: the driver merges the members named in dmFields and
    // writes back a complete mode. The buffer therefore needs room for the driver's private data
    // too. No prompt flag is given, so no dialog appears.
    LONG result = ::DocumentPropertiesA(nullptr, printer, const_cast<char*>(device), mode, mode,
                                        DM_IN_BUFFER | DM_OUT_BUFFER);
    ::ClosePrinter(printer);
    return result;
}

int ChoosePrintFile()
{
    char file[kPrintFileSize] = {};
    char title[kPrintFileSize] = {};
    // The dialog proposes the title of the last file; snprintf cuts a longer one to the buffer.
    std::snprintf(file, sizeof file, "%s", g_szPrintFileTitle.c_str());
    std::snprintf(title, sizeof title, "%s", g_szPrintFileTitle.c_str());
    // Set before the dialog opens, so after a cancel the global holds the proposed title and not a
    // full path.
    g_strPrintFile = file;
    // The separator is the filter's last character.
    char filter[] = "Text Files(*.TXT)|*.txt|RTF Files(*.RTF)|*.rtf|MasterCook Files(*.MXP)|*.mxp|";
    const char separator = filter[std::strlen(filter) - 1];
    // Windows wants zeros between the entries and two at the end. The last bar supplies the first
    // of these and the literal's own terminator the second. The loop steps past each zero it
    // writes, so it stops only at the terminator.
    for (char* p = filter; *p; ++p)
        if (*p == separator)
            *p = '\0';
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = ::GetActiveWindow();
    ofn.lpstrFilter = filter;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrFileTitle = title;
    ofn.nMaxFileTitle = sizeof title;
    ofn.lpstrTitle = "Print to File";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
    if (!::GetSaveFileNameA(&ofn))
        return 0;
    // Kept as the proposal for the next print to a file.
    g_szPrintFileTitle = title;
    CString path = file;
    int16_t format = kFormatPlainText;
    // Both arguments are read back afterwards, so the call may change the path as well as the
    // format; plain text is the starting value.
    const int result = TakePrintFileName(path, format);
    g_strPrintFile = path;
    g_nOutputFormat = format;
    return result;
}

// Returns 1 when a printer was chosen, ChoosePrintFile's result for a file, and otherwise the
// dialog's own answer. The globals for the printer and the file change only after OK.
int PreparePrinter()
{
    SystemSettings* settings = Settings();
    CWnd* main = AfxGetMainWnd();
    CPrintDialog dialog(FALSE, PD_NOSELECTION | PD_NOPAGENUMS | PD_SHOWHELP | PD_USEDEVMODECOPIES, main);
    CHelpTopicKeeper helpTopic;
    helpTopic.Keep(kHelpPrintDialog);
    const INT_PTR answer = dialog.DoModal();
    int result = static_cast<int>(answer);
    if (answer == IDOK) {
        const bool toFile = dialog.PrintToFile() != FALSE;
        if (settings)
            settings->nPrintToFile = toFile ? 1 : 0;
        if (toFile) {
            result = ChoosePrintFile();
        } else {
            HDC dc = dialog.GetPrinterDC();
            DEVMODEA* mode = dialog.GetDevMode();
            // Front-and-back cards print across the sheet.
            if (settings && settings->nPageValue == 1 && mode && (mode->dmFields & DM_ORIENTATION)) {
                // Narrowed to the orientation, so that the merge in CallExtDeviceMode changes
                // nothing else in the user's choice.
                mode->dmFields = DM_ORIENTATION;
                mode->dmOrientation = DMORIENT_LANDSCAPE;
                CString device = dialog.GetDeviceName(), driver = dialog.GetDriverName(),
                        port = dialog.GetPortName();
                CallExtDeviceMode(device, driver, port, mode);
                // The dialog's context was made with the old orientation, so a new one is needed.
                // If that fails, the old context stays in use.
                if (HDC landscape = ::CreateDCA(driver, device, port, mode)) {
                    if (dc)
                        ::DeleteDC(dc);
                    dc = landscape;
                }
            }
            // The context of the previous print is released before it is replaced, unless it is
            // the same one.
            if (g_hPrinterDC && g_hPrinterDC != dc)
                ::DeleteDC(g_hPrinterDC);
            g_hPrinterDC = dc;
            result = 1;
        }
    }
    return result;
}

// ---- Page Setup ----

BEGIN_MESSAGE_MAP(CPageSetupDlg, CDialog)
    ON_BN_CLICKED(168, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPageSetupDlg::CPageSetupDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

INT_PTR CPageSetupDlg::Run(SystemSettings& s)
{
    CPageSetupDlg dlg(nullptr);
    dlg.m_nPaperChoice = s.nPaperType;
    dlg.m_dPageWidth = s.dPageWidth;
    dlg.m_dPageHeight = s.dPageHeight;
    dlg.m_nCardLayout = s.nCardsPerSheet;
    dlg.m_bFrontAndBack = s.nPageValue;
    dlg.m_dLeftMargin = s.dLeftMargin;
    dlg.m_dTopMargin = s.dTopMargin;
    dlg.m_dRightMargin = s.dRightMargin;
    dlg.m_dBottomMargin = s.dBottomMargin;
    const INT_PTR answer = dlg.DoModal();
    // OnOK may have changed the dialog's copies before a margin was refused. A later Cancel still
    // leaves the settings as they were.
    if (answer == IDOK) {
        s.nPaperType = dlg.m_nPaperChoice;
        s.dPageWidth = dlg.m_dPageWidth;
        s.dPageHeight = dlg.m_dPageHeight;
        s.nCardsPerSheet = dlg.m_nCardLayout;
        s.nPageValue = dlg.m_bFrontAndBack;
        s.dLeftMargin = dlg.m_dLeftMargin;
        s.dTopMargin = dlg.m_dTopMargin;
        s.dRightMargin = dlg.m_dRightMargin;
        s.dBottomMargin = dlg.m_dBottomMargin;
    }
    return answer;
}

void CPageSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    // Only fills the boxes: OnOK reads them itself.
    if (pDX->m_bSaveAndValidate)
        return;
    DDX_Text(pDX, 538, m_dTopMargin);
    DDX_Text(pDX, 539, m_dLeftMargin);
    DDX_Text(pDX, 540, m_dBottomMargin);
    DDX_Text(pDX, 541, m_dRightMargin);
}

BOOL CPageSetupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpTopic.Keep(kHelpPageSetup);
    // The row number is itself the paper choice, so the order of these strings has to agree with
    // the table in ApplyPaperChoice.
    AddStringRange(::GetDlgItem(m_hWnd, 537), false, IDS_PAPER_WINDOWS, IDS_PAPER_INSIGNIA);
    SendDlgItemMessage(537, LB_SETCURSEL, static_cast<WPARAM>(m_nPaperChoice), 0);
    CenterOverParent(m_pParentWnd, this);
    return TRUE;
}

void CPageSetupDlg::GetDefaultPaperSize()
{
    // Letter paper in inches, which stays in force without a default printer or for a paper size
    // not handled below.
    m_dPageWidth = 8.5;
    m_dPageHeight = 11;
    CPrintDialog defaults(FALSE);
    if (defaults.GetDefaults()) {
        if (DEVMODEA* mode = defaults.GetDevMode()) {
            if (mode->dmPaperSize == DMPAPER_LEGAL) {
                m_dPageHeight = 14;
            } else if (mode->dmPaperSize == DMPAPER_USER && mode->dmPaperWidth > 0 && mode->dmPaperLength > 0) {
                // Windows gives these lengths in tenths of a millimetre, 254 to the inch: 2100
                // becomes about 8.27.
                m_dPageWidth = mode->dmPaperWidth / 254.0;
                m_dPageHeight = mode->dmPaperLength / 254.0;
            }
        }
        // Only the mode was wanted; a context that came with it has to be released here.
        if (HDC dc = defaults.GetPrinterDC())
            ::DeleteDC(dc);
    }
    // Plain paper has no cards, so values left from an earlier card choice are cleared.
    m_nCardLayout = 0;
    m_bFrontAndBack = 0;
}

void CPageSetupDlg::ApplyPaperChoice()
{
    struct Paper {
        double width, height;
        int16_t layout, frontAndBack;
    };
    // Width and height in inches, then card layout and front-and-back flag. The first row is a
    // filler that lets the choice serve as the index: choice 4 gives 6 by 4, layout 2, flag 0.
    static const Paper kPapers[] = {
        {0, 0, 0, 0}, {5, 3, 1, 0}, {6, 4, 1, 0}, {5, 3, 3, 0}, {6, 4, 2, 0}, {5, 3, 2, 1},
    };
    // Sets values for every choice first; choices 1 to 5 then replace them all, and choice 0 keeps
    // the printer's paper.
    GetDefaultPaperSize();
    if (m_nPaperChoice >= 1 && m_nPaperChoice <= 5) {
        const Paper& p = kPapers[m_nPaperChoice];
        m_dPageWidth = p.width;
        m_dPageHeight = p.height;
        m_nCardLayout = p.layout;
        m_bFrontAndBack = p.frontAndBack;
    }
}

double CPageSetupDlg::ReadMargin(int id)
{
    // Room for seven characters and the final zero; longer input is cut.
    char text[8] = {};
    ::GetDlgItemTextA(m_hWnd, id, text, sizeof text);
    // Stays 0 when the box is empty or does not begin with a number. Text after the number is
    // ignored, so "0.75 in" gives 0.75.
    float value = 0;
    std::sscanf(text, "%f", &value);
    return value;
}

bool CPageSetupDlg::ValidateMargins()
{
    // The members take the new values even if the check then fails.
    m_dLeftMargin = ReadMargin(539);
    m_dTopMargin = ReadMargin(538);
    m_dRightMargin = ReadMargin(541);
    m_dBottomMargin = ReadMargin(540);
    // At least one inch of the page has to remain each way. On a 5 by 3 card the side margins may
    // total 4 and the top and bottom ones 2. Only the first problem found is reported.
    UINT message = 0;
    if (m_dLeftMargin < 0 || m_dTopMargin < 0 || m_dRightMargin < 0 || m_dBottomMargin < 0)
        message = IDS_MARGINS_NEGATIVE;
    else if (m_dLeftMargin + m_dRightMargin > m_dPageWidth - 1)
        message = IDS_MARGINS_TOO_WIDE;
    else if (m_dTopMargin + m_dBottomMargin > m_dPageHeight - 1)
        message = IDS_MARGINS_TOO_HIGH;
    if (message) {
        ShowMessageById(m_hWnd, nullptr, message, MB_OK);
        return false;
    }
    return true;
}

void CPageSetupDlg::OnOK()
{
    // Any other selection (none) counts as the Windows paper.
    const LRESULT line = SendDlgItemMessage(537, LB_GETCURSEL, 0, 0);
    m_nPaperChoice = static_cast<int16_t>(line >= 0 && line <= 5 ? line : 0);
    // Must come before the margin check, which measures against the size of the paper just chosen.
    ApplyPaperChoice();
    // Returning without the base call keeps the dialog open for a correction.
    if (!ValidateMargins())
        return;
    CDialog::OnOK();
}

void CPageSetupDlg::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}

void CPageSetupDlg::OnDestroy()
{
    CDialog::OnDestroy();
    // Pairs with the Keep in OnInitDialog.
    m_helpTopic.Restore();
}

// ---- Print Preferences ----

BEGIN_MESSAGE_MAP(CPrintPrefsDlg, CDialog)
    ON_BN_CLICKED(145, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPrintPrefsDlg::CPrintPrefsDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

INT_PTR CPrintPrefsDlg::Run(SystemSettings& s)
{
    CPrintPrefsDlg dlg(nullptr);
    dlg.m_bMealPlanNutrition = s.nMealPlanNutrition;
    dlg.m_bMealPlanRecipes = s.nMealPlanRecipes;
    dlg.m_bRecipeNutrition = s.nRecipeNutrition;
    dlg.m_bEmbedded = s.nPrintEmbedded;
    // The setting is stored the other way round from the check box: a stored 0 shows as checked,
    // and an unchecked box is stored as 1 below.
    dlg.m_bOnePerPage = s.nOnePerPageInverse == 0 ? 1 : 0;
    dlg.m_nTemplate = s.nRecipeTemplate;
    const INT_PTR answer = dlg.DoModal();
    if (answer == IDOK) {
        s.nMealPlanNutrition = static_cast<int16_t>(dlg.m_bMealPlanNutrition);
        s.nMealPlanRecipes = static_cast<int16_t>(dlg.m_bMealPlanRecipes);
        s.nRecipeNutrition = static_cast<int16_t>(dlg.m_bRecipeNutrition);
        s.nPrintEmbedded = static_cast<int16_t>(dlg.m_bEmbedded);
        s.nOnePerPageInverse = dlg.m_bOnePerPage == 0 ? 1 : 0;
        s.nRecipeTemplate = dlg.m_nTemplate;
    }
    return answer;
}

void CPrintPrefsDlg::DoDataExchange(CDataExchange* pDX)
{
    // Runs in both directions, unlike the page setup's exchange: it fills the boxes and also reads
    // them back.
    DDX_Check(pDX, 541, m_bMealPlanNutrition);
    DDX_Check(pDX, 543, m_bMealPlanRecipes);
    DDX_Check(pDX, 548, m_bRecipeNutrition);
    DDX_Check(pDX, 549, m_bOnePerPage);
    DDX_Check(pDX, 547, m_bEmbedded);
}

BOOL CPrintPrefsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpTopic.Keep(kHelpPrintPrefs);
    AddStringRange(::GetDlgItem(m_hWnd, 546), true, IDS_TEMPLATE_FIRST, IDS_TEMPLATE_LAST);
    // The stored template number is the row in the list, so it depends on the order in which the
    // strings were added.
    SendDlgItemMessage(546, CB_SETCURSEL, static_cast<WPARAM>(m_nTemplate), 0);
    CenterOverParent(m_pParentWnd, this);
    return TRUE;
}

void CPrintPrefsDlg::OnOK()
{
    // The template is not part of DoDataExchange, so it is read by hand while the combo box still
    // exists.
    m_nTemplate = static_cast<int16_t>(SendDlgItemMessage(546, CB_GETCURSEL, 0, 0));
    CDialog::OnOK();
}

void CPrintPrefsDlg::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}

void CPrintPrefsDlg::OnDestroy()
{
    CDialog::OnDestroy();
    m_helpTopic.Restore();
}
