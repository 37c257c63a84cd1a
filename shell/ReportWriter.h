#pragma once
// The base of every report and exporter: it composes text into its buffers and
// hands paragraphs to one output device in the style it last set.

#include <cstdint>
#include <memory>

#include "PrintLayout.h"
#include "System.h"

class COutputDevice;
class CRecipeData;

class CReportWriter {
public:
    static constexpr int kLineSize = 200;
    static constexpr int kSecondSize = 2000;
    static constexpr int kIngredientIndent = 6;
    static constexpr int16_t kSystemAsEntered = 3;

    CReportWriter(COutputDevice* pDevice, int nFirstSize);
    // Not virtual: the reports delete writers through their own class.
    ~CReportWriter();
    CReportWriter(const CReportWriter&) = delete;
    CReportWriter& operator=(const CReportWriter&) = delete;

    // A step no caller uses; the chapter print job overrides it.
    virtual int Hook() { return 1; }
    virtual int WriteRecipe(CRecipeData* pRecipe, const PrintLayout* pLayout) { return 1; }
    virtual int Run() { return 1; }

    int IsOK() const { return m_nStatus; }
    void SetOK(int16_t status) { m_nStatus = status; }
    void ApplyPrintOptions(const PrintLayout* pLayout);
    void SetStyle(int attributes, int kind, int indent, int size, int typeCode, int largeFont,
                  int32_t itemData);
    void WriteText(const char* text, int blankLines);
    void WriteLines(const char* text);
    void EndLine(int count);

    int16_t m_nStatus = 1;
    char m_szLine[kLineSize] = {};
    int16_t m_nIngredientIndent = kIngredientIndent;
    SystemSettings* m_pSettings = nullptr;
    int16_t m_nKind = 0;
    int16_t m_nTemplate = 0;
    int16_t m_nMeasurementSystem = 0;
    int16_t m_nAmountFormat = 0;
    int16_t m_nOption = 1;
    int16_t m_nFactor = 150;
    int16_t m_nScaling = 0;
    int16_t m_nServings = 1;
    int16_t m_nBlankLines = 0;
    COutputDevice* m_pDevice = nullptr;       // not owned
    const PrintLayout* m_pLayout = nullptr;   // not owned
    int16_t m_nFirstSize = 0;
    int16_t m_nSecondSize = kSecondSize;
    char* m_pFirst = nullptr;
    char* m_pSecond = nullptr;

private:
    std::unique_ptr<char[]> m_first;
    std::unique_ptr<char[]> m_second;
};
