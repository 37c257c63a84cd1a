#pragma once
// The Windows side of printing: the jobs that show an item in a text window,
// the print set-up before every print command (the Print dialog, print to
// file, landscape for front-and-back cards), and the Page Setup and Print
// Preferences dialogs.

#include <windows.h>

#include "CString.h"
#include "Dialog.h"
#include "HelpTopicKeeper.h"
#include "PrintJobs.h"
#include "RecordId.h"
#include "System.h"
#include "WindowOutput.h"

class CComboBox;
class CListBox;
class CTextWindow;
class COutputDevice;

// What the next Print to File dialog suggests; "lrprint.txt" at first.
extern CString g_szPrintFileTitle;

// Makes the printer, status and wait cursor of this platform the print jobs'.
void InstallWindowsPrintHost();
// Gives the viewer panels the nutrition display jobs below.
void InstallViewerDisplayJobs();


int DisplayRecipe(CRecipeData& recipe, CTextWindow* pWindow, const PrintLayout* pLayout);
int DisplayMealPlan(CMenuData& plan, CTextWindow* pWindow, const PrintLayout* pLayout);
int DisplaySpecials(CTextWindow* pWindow, const CMenuRecipeList& list, const PrintLayout* pLayout);
int DisplayCalendar(const CObArray& entries, CTextWindow* pWindow, const PrintLayout* pLayout);
int DisplayRecipeNutrition(CRecordId id, CTextWindow* pWindow);
int DisplayMealPlanNutrition(CMenuData& plan, CTextWindow* pWindow);
int DisplayCalendarNutrition(const CObArray& entries, CTextWindow* pWindow);
int DisplayEmptyNutrition(CTextWindow* pWindow);
// The per-serving sum of a list's recipes.
int DisplayListNutrition(const CObArray& recipes, CTextWindow* pWindow);

// 1 when the printer or the print file is ready; 0 when the dialog could not
// be made or Print to File was cancelled; 2 for a refused file; otherwise the
// Print dialog's own answer (Cancel gives 2).
int PreparePrinter();
// 1 chosen and accepted, 2 refused, 0 cancelled.
int ChoosePrintFile();
// The driver's orientation change: DocumentProperties, the Win32 form of the
// old driver entry. The driver's answer; 0 when the printer cannot be opened.
LONG CallExtDeviceMode(const char* device, const char* driver, const char* port, DEVMODEA* mode);

class CPageSetupDlg : public CDialog {
public:
    enum { IDD = 563 };
    explicit CPageSetupDlg(CWnd* pParent = nullptr);

    // The dialog for the File menu's Page Setup: settings in, and back after OK.
    static INT_PTR Run(SystemSettings& settings);

    int16_t m_nPaperChoice = 0;
    double m_dPageWidth = 8.5;
    double m_dPageHeight = 11;
    int16_t m_nCardLayout = 0;
    int16_t m_bFrontAndBack = 0;
    double m_dLeftMargin = 0;
    double m_dTopMargin = 0;
    double m_dRightMargin = 0;
    double m_dBottomMargin = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    void ApplyPaperChoice();
    void GetDefaultPaperSize();
    bool ValidateMargins();
    double ReadMargin(int id);

    CHelpTopicKeeper m_helpTopic;
};

class CPrintPrefsDlg : public CDialog {
public:
    enum { IDD = 564 };
    explicit CPrintPrefsDlg(CWnd* pParent = nullptr);

    static INT_PTR Run(SystemSettings& settings);

    int m_bMealPlanNutrition = 0;
    int m_bMealPlanRecipes = 0;
    int m_bRecipeNutrition = 0;
    int m_bOnePerPage = 0;
    int m_bEmbedded = 0;
    int16_t m_nTemplate = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    CHelpTopicKeeper m_helpTopic;
};
