// Printing for real: Wine's PostScript driver on the default printer, a cups-pdf
// queue of the private print server. A plain page goes through the queue and
// comes back as a PDF; an index-card sheet is written as PostScript through
// DOCINFO.lpszOutput and made a PDF here. Both are read back with pdfinfo and
// pdftotext.

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "PageOutput.h"
#include "PrinterOutput.h"
#include "SystemFixture.h"
#include "TextTestSupport.h"

namespace {
// The default printer's device context, on landscape paper when asked.
HDC DefaultPrinter(bool landscape, std::string* device)
{
    PRINTDLGA pd = {};
    pd.lStructSize = sizeof pd;
    pd.Flags = PD_RETURNDEFAULT;
    if (!::PrintDlgA(&pd))
        return nullptr;
    auto* names = static_cast<DEVNAMES*>(::GlobalLock(pd.hDevNames));
    auto* mode = static_cast<DEVMODEA*>(::GlobalLock(pd.hDevMode));
    const char* base = reinterpret_cast<const char*>(names);
    *device = base + names->wDeviceOffset;
    if (landscape) {
        mode->dmFields |= DM_ORIENTATION;
        mode->dmOrientation = DMORIENT_LANDSCAPE;
    }
    mode->dmFields |= DM_PAPERSIZE;
    mode->dmPaperSize = DMPAPER_LETTER;
    HDC dc = ::CreateDCA(base + names->wDriverOffset, base + names->wDeviceOffset, nullptr, mode);
    ::GlobalUnlock(pd.hDevMode);
    ::GlobalUnlock(pd.hDevNames);
    ::GlobalFree(pd.hDevMode);
    ::GlobalFree(pd.hDevNames);
    return dc;
}

// A system data object of its own in a fresh folder, and a main window.
class PrintFixture : public SystemFixture {
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        m_main = std::make_unique<RecordingParent>();
    }
    void TearDown() override
    {
        m_main.reset();
        SystemFixture::TearDown();
        g_strPrintOutput = "";
    }
    SystemSettings& S() { return m_system->GetSettings(); }

    // pdfinfo and pdftotext of a PDF, into <out>/<name>.info and .txt.
    void ReadBack(const std::string& pdf, const std::string& name)
    {
        const std::string out = OutputDir();
        ASSERT_EQ(0, RunUnix("pdfinfo " + pdf + " > " + out + "/" + name + ".info && pdftotext -layout " + pdf +
                             " " + out + "/" + name + ".txt"))
            << pdf;
        m_info = ReadFileText(out + "/" + name + ".info");
        m_text = ReadFileText(out + "/" + name + ".txt");
    }
    // cups-pdf writes into the printing user's PDF folder; the file is moved here.
    void FromQueue(const std::string& title, const std::string& name)
    {
        const std::string pdf = OutputDir() + "/" + name + ".pdf";
        ASSERT_TRUE(TakeQueuedPdf(title, pdf)) << "no PDF from the queue for " << title;
        ReadBack(pdf, name);
    }
    std::string Field(const std::string& key) const { return PdfInfoField(m_info, key); }

    std::unique_ptr<RecordingParent> m_main;
    std::string m_info;
    std::string m_text;
};
}  // namespace

TEST_F(PrintFixture, PlainPageThroughTheQueue)
{
    std::string device;
    g_hPrinterDC = DefaultPrinter(false, &device);
    ASSERT_NE(nullptr, g_hPrinterDC) << "no default printer: is the print server up?";
    EXPECT_EQ("PDF", device);
    const std::string title = "VxcPlain" + std::to_string(::GetCurrentProcessId());
    {
        CPageOutput printer(title.c_str());
        ASSERT_NE(nullptr, g_hPrintCancelDlg);  // shown while the document prints
        EXPECT_FALSE(::IsWindowEnabled(m_main->m_hWnd));
        ::SendMessageA(g_hPrintCancelDlg, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Buttermilk Pancakes"));
        char shown[128];
        ::GetDlgItemTextA(g_hPrintCancelDlg, 201, shown, sizeof shown);
        EXPECT_STREQ("Printing Buttermilk Pancakes", shown);
        WriteSampleRecipe(&printer, "Buttermilk Pancakes", 4);
    }
    EXPECT_EQ(nullptr, g_hPrintCancelDlg);
    EXPECT_EQ(nullptr, g_hPrinterDC);  // the document took the device context
    EXPECT_TRUE(::IsWindowEnabled(m_main->m_hWnd));

    FromQueue(title, "plain-page");
    EXPECT_EQ("1", Field("Pages")) << m_info;
    EXPECT_EQ(0u, Field("Page size").find("612 x 792")) << m_info;  // Letter
    EXPECT_NE(std::string::npos, m_text.find("Buttermilk Pancakes")) << m_text;
    EXPECT_NE(std::string::npos, m_text.find("flour, sifted")) << m_text;
    EXPECT_NE(std::string::npos, m_text.find("Step 4.")) << m_text;
}

TEST_F(PrintFixture, StackedCardsThroughTheQueue)
{
    S().nPaperType = 3;  // Avery 5388: three 3 x 5 cards on a letter sheet
    S().nCardsPerSheet = 3;
    S().dPageWidth = 5;
    S().dPageHeight = 3;
    S().dTopMargin = S().dBottomMargin = S().dLeftMargin = S().dRightMargin = 0.25;
    std::string device;
    g_hPrinterDC = DefaultPrinter(false, &device);
    ASSERT_NE(nullptr, g_hPrinterDC);
    const std::string title = "VxcCards" + std::to_string(::GetCurrentProcessId());
    {
        // More than three cards' worth: the fourth card starts a second sheet.
        CPageOutput printer(title.c_str());
        WriteSampleRecipe(&printer, "Buttermilk Pancakes", 24);
    }
    FromQueue(title, "stacked-cards");
    EXPECT_EQ("2", Field("Pages")) << m_info;
    EXPECT_EQ(0u, Field("Page size").find("612 x 792")) << m_info;
    EXPECT_NE(std::string::npos, m_text.find("Buttermilk Pancakes")) << m_text;
    EXPECT_NE(std::string::npos, m_text.find("Step 24.")) << m_text;
}

TEST_F(PrintFixture, FrontAndBackCardSheetToAFile)
{
    S().nPaperType = 5;  // Insignia: two 3 x 5 cards on a landscape letter sheet
    S().nCardsPerSheet = 2;
    S().dPageWidth = 5;
    S().dPageHeight = 3;
    S().dTopMargin = S().dBottomMargin = S().dLeftMargin = S().dRightMargin = 0.25;
    S().font.lfHeight = -1;
    S().font.lfWidth = 100;  // 10 points
    std::string device;
    g_hPrinterDC = DefaultPrinter(true, &device);
    ASSERT_NE(nullptr, g_hPrinterDC);
    const std::string out = OutputDir();
    const std::string ps = out + "/card-sheet.ps";
    std::filesystem::remove(ps);
    g_strPrintOutput = ps.c_str();
    {
        CPageOutput printer("Card sheet");
        WriteSampleRecipe(&printer, "Buttermilk Pancakes", 6);
    }
    const std::string head = ReadFileText(ps).substr(0, 400);
    EXPECT_EQ(0u, head.find("%!PS-Adobe-3.0")) << head;
    const std::string pdf = out + "/card-sheet.pdf";
    ASSERT_EQ(0, RunUnix("ps2pdf " + ps + " " + pdf));
    ReadBack(pdf, "card-sheet");
    EXPECT_EQ("1", Field("Pages")) << m_info;
    // Landscape letter: the page turned, or a wide page.
    const bool turned = Field("Page size").find("612 x 792") == 0 && Field("Page rot") == "90";
    EXPECT_TRUE(turned || Field("Page size").find("792 x 612") == 0) << m_info;
    EXPECT_NE(std::string::npos, m_text.find("(OVER)")) << m_text;
    EXPECT_NE(std::string::npos, m_text.find("baking powder")) << m_text;
    EXPECT_NE(std::string::npos, m_text.find("Step 6.")) << m_text;
}

TEST_F(PrintFixture, CancelDuringPrinting)
{
    std::string device;
    g_hPrinterDC = DefaultPrinter(false, &device);
    ASSERT_NE(nullptr, g_hPrinterDC);
    const std::string ps = OutputDir() + "/cancelled.ps";
    std::filesystem::remove(ps);
    g_strPrintOutput = ps.c_str();
    {
        CPageOutput printer("Cancelled");
        printer.WriteText("Printed before the cancel", nullptr);
        HWND dlg = g_hPrintCancelDlg;
        ASSERT_NE(nullptr, dlg);
        EXPECT_EQ(0, printer.IsAborted());
        // A press on Cancel waiting in the queue: the device reports it at once.
        HWND cancel = ::GetDlgItem(dlg, IDCANCEL);
        ::PostMessageA(cancel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        EXPECT_EQ(1, printer.IsAborted());
        ::SendMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(g_bPrintCancelled);
        EXPECT_FALSE(::IsWindow(dlg));
        EXPECT_EQ(nullptr, g_hPrintCancelDlg);
        EXPECT_TRUE(::IsWindowEnabled(m_main->m_hWnd));
        EXPECT_EQ(-1, printer.Context().OutputText("after", ParaFormat(), nullptr));
        printer.WriteText("Never printed", nullptr);
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageA(&msg);
    }
    EXPECT_FALSE(g_bPrintCancelled);  // cleared when the document ends
    EXPECT_EQ(nullptr, g_hPrinterDC);
    const std::string pdf = OutputDir() + "/cancelled.pdf";
    ASSERT_EQ(0, RunUnix("ps2pdf " + ps + " " + pdf));
    ReadBack(pdf, "cancelled");
    EXPECT_NE(std::string::npos, m_text.find("Printed before the cancel")) << m_text;
    EXPECT_EQ(std::string::npos, m_text.find("Never printed")) << m_text;
}
