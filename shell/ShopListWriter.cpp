/*
 * Sends the composed lines of a shopping list to an output device, one after another. Run passes
 * skips and rules straight to the device; a paragraph with a format of its own goes to
 * WriteParagraph, which takes its values from StyleOf and sets them through the base's SetStyle
 * before the text is written. The device's format is the state they share, so Run saves it before
 * the first line and restores it after the last.
 */
#include "ShopListWriter.h"

#include "OutputDevice.h"
#include "ParaFormat.h"

namespace {

constexpr int kBold = 2;
constexpr int kBufferSize = 1;  // the lines come composed: no buffer of our own

struct Style {
    int attributes;
    char kind;
    int indent;
    int size;
};

Style StyleOf(ShopFormat format)
{
    switch (format) {
    case ShopFormat::kTitle:
        return {kBold, kParaCentred, 0, 160};
    case ShopFormat::kSection:
        return {kBold, kParaPlain, 0, 140};
    case ShopFormat::kGroup:
        return {kBold, kParaPlain, 0, 100};
    case ShopFormat::kItem:
        return {0, kParaHanging, 5, 100};
    case ShopFormat::kCheckList:
        return {0, kParaHanging, 2, 100};
    case ShopFormat::kCurrent:
        break;
    }
    return {0, kParaPlain, 0, 100};
}

}  // namespace

// The writer keeps a reference to the lines, not a copy, so the caller must keep them alive until
// Run returns.
CShopListWriter::CShopListWriter(COutputDevice* pDevice, const ShopLines& lines)
    : CReportWriter(pDevice, kBufferSize), m_lines(lines)
{
}

int CShopListWriter::Run()
{
    if (!m_pDevice)
        return 0;
    const ParaFormat saved = m_pDevice->GetFormat();
    for (const ShopLine& line : m_lines) {
        // Leaves the loop rather than the method, so that an aborted device still gets its format
        // back below.
        if (m_pDevice->IsAborted())
            break;
        switch (line.kind) {
        case ShopLine::kSkip:
            // The line before may have left its own style, such as the 160 of a title; the gap is
            // written in the saved format.
            m_pDevice->SetFormat(saved);
            m_pDevice->SkipLine();
            break;
        case ShopLine::kRule:
            m_pDevice->WriteRule(line.ruleWeight);
            break;
        case ShopLine::kParagraph:
            if (line.format == ShopFormat::kCurrent) {
                m_pDevice->SetFormat(saved);  // other text: the device's own format
                m_pDevice->SetItemCode(line.code, line.data);
                WriteText(line.text, 0);
            } else {
                WriteParagraph(line);
            }
            break;
        }
    }
    m_pDevice->SetFormat(saved);
    return 1;
}

void CShopListWriter::WriteParagraph(const ShopLine& line)
{
    const Style s = StyleOf(line.format);
    SetStyle(s.attributes, s.kind, s.indent, s.size, line.code, 0, line.data);
    if (line.format == ShopFormat::kCheckList) {
        // Three stops: the check box's two sides and the entry's text.
        ParaFormat f = m_pDevice->GetFormat();
        // Changed after SetStyle and on the device's current format, so that the rest of the style
        // stays.
        f.anTabs[1] = 4;
        f.anTabs[2] = 8;
        m_pDevice->SetFormat(f);
    }
    WriteText(line.text, 0);
}
