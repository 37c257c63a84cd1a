/*
 * Passes paragraphs on to the text engine held in m_context, which either records them for a
 * window or prints them through a surface and a print job. The constructors choose the mode and
 * begin the output, so the engine is ready before the first paragraph. WriteText tidies the tabs
 * and hands over to WriteLine, which sends the text with the current m_format.
 */
#include "PageOutput.h"

#include <algorithm>
#include <cstring>
#include <string>

CPageOutput::CPageOutput(const char* docName, std::unique_ptr<TextSurface> surface,
                         std::unique_ptr<PrintTarget> target)
    : m_surface(std::move(surface)), m_target(std::move(target))
{
    // StartPrinter passes on raw pointers from m_surface and m_target, so it runs after both have
    // been moved in.
    StartPrinter(docName);
}

CPageOutput::CPageOutput(void* window, int clientWidth, int clientHeight) : m_pWindow(window)
{
    m_bPaged = 1;
    m_context.SetMode(OutputMode::Record);
    m_context.SetClientSize(clientWidth, clientHeight);
    m_context.BeginOutput(nullptr, window, 0);
}

void CPageOutput::StartPrinter(const char* docName)
{
    m_bPaged = 1;
    m_context.SetMode(OutputMode::Printer);
    m_context.SetDC(m_surface.get());
    m_context.SetPrintJob(m_target.get());
    m_context.BeginOutput(docName, nullptr, 0);
}

CPageOutput::~CPageOutput()
{
    // This body runs before the members are destroyed, so the surface and the print job still
    // exist while the document ends.
    if (!m_pWindow && m_context.GetMode() == OutputMode::Printer)
        m_context.EndOutput(false);
}

int CPageOutput::NewPage()
{
    m_context.NextPage(true);
    return 1;
}

std::string TrimTabBlanks(const char* text)
{
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        out += *p;
        // Blanks are skipped before the end is tested, so a final tab followed by blanks goes too.
        // Of two closing tabs one stays.
        if (*p == '\t')
            while (p[1] == ' ')
                ++p;
    }
    if (!out.empty() && out.back() == '\t')
        out.pop_back();
    return out;
}

int CPageOutput::WriteText(const char* text, const ParaFormat* format)
{
    // The given format replaces m_format, so later calls with null go on using it.
    if (format)
        m_format = *format;
    // A copy: the caller's text stays as it was.
    return WriteLine(TrimTabBlanks(text).c_str());
}

int CPageOutput::WriteLine(const char* text)
{
    std::string copy = text ? text : "";
    m_context.OutputText(copy.c_str(), m_format, m_pWindow);
    return 0;
}

int CPageOutput::WriteRule(int thickness)
{
    // A recorded rule is a paragraph of its own kind with the thickness in nSize. Changing a copy
    // leaves m_format as it was for the next text.
    if (m_context.GetMode() == OutputMode::Record) {
        ParaFormat rule = m_format;
        rule.chKind = kParaRule;
        rule.nSize = static_cast<int16_t>(thickness);
        m_context.OutputText("--", rule, m_pWindow);
    } else {
        m_context.DrawRule(thickness);
    }
    return 1;
}

int CPageOutput::IsAborted()
{
    return (m_target && m_target->CancelPending()) ? 1 : 0;
}

int CPageOutput::LinesLeft()
{
    TextSurface* s = m_context.GetDC();
    if (!s)
        return -1;
    auto left = [&] {
        int height = 0, ave = 0;
        s->CurrentFont(&height, &ave);
        // Past the bottom there are no lines left, not a huge unsigned count.
        return height > 0 ? std::max(0, (m_context.BottomLimit() - m_context.Y()) / height) : 0;
    };
    // Asking can turn the page: at 0 a new page is started and measured again. With 50 units left
    // and a height of 20 the answer is 2.
    int n = left();
    if (n == 0) {
        NewPage();
        n = left();  // a window device has no pages: it stays 0
    }
    m_nLinesLeft = static_cast<int16_t>(std::min(n, 32767));
    return m_nLinesLeft;
}

int CPageOutput::UpdateMetrics()
{
    m_nCurLeft = 0;
    m_nCurTop = 0;
    TextSurface* s = m_context.GetDC();
    if (s) {
        int height = 0, ave = 0;
        s->CurrentFont(&height, &ave);
        const SurfaceRect& page = m_context.Page();
        if (ave > 0)
            m_nLineWidth = static_cast<int16_t>(
                (page.right - m_context.RightMargin() - page.left - m_context.LeftMargin()) / ave);
        if (height > 0)
            m_nLinesPerPage = static_cast<int16_t>(m_context.BottomLimit() / height);
    }
    return m_nLinesPerPage;
}
