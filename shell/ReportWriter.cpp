/*
 * Writes report text to an output device in the current style and holds the measurement and
 * scaling options for a report. SetStyle stores a complete format in the device, and WriteText
 * passes no format, so a style lasts until the next SetStyle. WriteLines and EndLine both write
 * through WriteText, whose device and abort checks cover them too.
 */
#include "ReportWriter.h"

#include <cstring>
#include <new>
#include <string>

#include "OutputDevice.h"
#include "ParaFormat.h"

CReportWriter::CReportWriter(COutputDevice* pDevice, int nFirstSize)
    : m_pDevice(pDevice), m_nFirstSize(static_cast<int16_t>(nFirstSize))
{
    if (nFirstSize < 1)
        nFirstSize = 1;
    m_first.reset(new (std::nothrow) char[nFirstSize]());
    m_second.reset(new (std::nothrow) char[kSecondSize]());
    m_pFirst = m_first.get();
    m_pSecond = m_second.get();
    // These allocations give null instead of throwing, so a failure shows up as status 0.
    if (!m_pFirst || !m_pSecond)
        m_nStatus = 0;
    if (g_pSystem) {
        m_pSettings = &g_pSystem->GetSettings();
        m_nTemplate = m_pSettings->nRecipeTemplate;
    }
}

CReportWriter::~CReportWriter() = default;

void CReportWriter::ApplyPrintOptions(const PrintLayout* pLayout)
{
    if (g_pSystem) {
        const SystemLayout& l = g_pSystem->GetLayout();
        m_nMeasurementSystem = LayoutMeasurementSystem(l);
        m_nAmountFormat = LayoutAmountFormat(l);
        m_nOption = LayoutOption(l);
        m_nFactor = LayoutFactor(l);
    }
    // The pointer is stored as well, so the record must live as long as it is used through
    // m_pLayout.
    m_pLayout = pLayout;
    if (pLayout) {
        m_nScaling = 1;
        m_nServings = pLayout->nServings;
    } else if (m_nMeasurementSystem == kSystemAsEntered) {
        // This choice needs the measurement system read above. Amounts kept as entered are not
        // scaled.
        m_nScaling = 0;
    } else {
        m_nScaling = 1;
        m_nServings = 0;
    }
}

void CReportWriter::SetStyle(int attributes, int kind, int indent, int size, int typeCode,
                             int largeFont, int32_t itemData)
{
    ParaFormat f;
    // The format takes the low byte of the kind, while m_nKind keeps the 16-bit value.
    f.SetStyle(attributes, static_cast<char>(kind & 0xFF), indent, size);
    f.nTabCount = ParaFormat::kStops;
    static const int16_t normal[3] = {-22, 22, -30};
    static const int16_t large[3] = {-30, 31, -50};
    std::memcpy(&f.anTabs[1], largeFont ? large : normal, sizeof normal);
    // The remaining stops run in steps of 5, from 45 at stop 4 to 70 at stop 9.
    for (int i = 4; i < ParaFormat::kStops; ++i)
        f.anTabs[i] = static_cast<int16_t>(45 + 5 * (i - 4));
    f.nTypeCode = static_cast<int16_t>(typeCode);
    f.lItemData = itemData;
    if (m_pDevice)
        m_pDevice->SetFormat(f);
    m_nKind = static_cast<int16_t>(kind);
}

void CReportWriter::WriteText(const char* text, int blankLines)
{
    if (!m_pDevice || m_pDevice->IsAborted())
        return;
    m_pDevice->WriteText(text ? text : "", nullptr);
    // EndLine calls back with 0, which ends the recursion.
    if (blankLines != 0)
        EndLine(blankLines);
}

void CReportWriter::WriteLines(const char* text)
{
    std::string s = text ? text : "";
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    bool wrote = false;
    size_t pos = 0;
    while (pos < s.size()) {
        size_t end = s.find_first_of("\r\n", pos);
        if (end == std::string::npos)
            end = s.size();
        if (end > pos) {
            WriteText(s.substr(pos, end - pos).c_str(), 0);
            wrote = true;
        }
        // A run of line ends counts as one break, so empty lines inside the text are dropped.
        pos = s.find_first_not_of("\r\n", end);
        if (pos == std::string::npos)
            break;
    }
    // Text without content still produces one empty paragraph.
    if (!wrote)
        WriteText("", 0);
}

void CReportWriter::EndLine(int count)
{
    // Zero stands for the preset m_nBlankLines; a negative count writes nothing.
    if (count == 0)
        count = m_nBlankLines;
    for (int i = 0; i < count; ++i)
        WriteText("", 0);
}
