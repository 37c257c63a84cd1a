#pragma once
// The formatted text engine: one output pass that lays paragraphs out in lines
// (fonts, greedy breaking, tab stops, indents, centring, rules, pages, index
// cards) and either stores them (record mode), draws them on a window (screen)
// or prints them. Clickable paragraphs become regions on the screen.

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "ParaFormat.h"
#include "System.h"
#include "TextSurface.h"

enum class OutputMode { Record = 0, Screen = 1, Printer = 2 };

// A paragraph kept for later drawing (record mode and the two-column block).
struct StoredParagraph {
    std::string text;
    ParaFormat format;
    int16_t nCount = 0;  // drawn height (text window) or line count (card block)
};

// Printing: the cancel dialog and the start and end of the document.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual bool Begin(const char* docName) = 0;  // cancel dialog, StartDoc, StartPage
    virtual void End(bool cancelled) = 0;         // EndPage, EndDoc, dialog gone, DC deleted
};

struct TextRegion {
    SurfaceRect rect;
    std::string text;
    LogFont16 font;
    uint32_t colours[4];
};

class COutputContext {
public:
    static constexpr int kLinePixels = 24;  // the text window scrolls in lines of 24 pixels
    static constexpr int kMaxRegions = 10;

    COutputContext();
    ~COutputContext();
    COutputContext(const COutputContext&) = delete;
    COutputContext& operator=(const COutputContext&) = delete;

    void SetMode(OutputMode mode) { m_mode = mode; }
    OutputMode GetMode() const { return m_mode; }
    void SetDC(TextSurface* surface) { m_pSurface = surface; }
    TextSurface* GetDC() const { return m_pSurface; }
    void SetPrintJob(PrintJob* job) { m_pJob = job; }
    // The settings block read at BeginOutput; by default the system data object's.
    void SetSettings(SystemSettings* settings) { m_pSettings = settings; }
    // The window's client size, for screen and record passes.
    void SetClientSize(int width, int height);
    void SetColors(uint32_t background, uint32_t text, uint32_t hiBackground, uint32_t hiText);

    void BeginOutput(const char* docName, void* window, int firstLine);
    // The settings block the next pass reads.
    SystemSettings* ResolveSettings();
    // Moves on by a paragraph not drawn this time (above the window).
    void Skip(int height) { m_nY += height; m_nSheetY += height; }
    int OutputText(const char* text, const ParaFormat& format, void* window);
    void DrawRule(int thickness);
    void NextPage(bool newSheet);
    void EndOutput(bool keep);
    bool HitTest(int x, int y, TextSurface* surface);
    const char* GetSelectedText() const;
    void FreeStoredParagraphs();

    std::list<StoredParagraph>& Stored() { return m_stored; }
    int LongestStored() const { return m_nLongest; }
    int GetFirstLine() const { return m_nFirstLine; }
    void SetFirstLine(int line) { m_nFirstLine = line; }
    int GetLastLine() const { return m_nLastLine; }
    void SetLastLine(int line) { m_nLastLine = line; }
    int RegionCount() const { return static_cast<int>(m_regions.size()); }
    const TextRegion& Region(int i) const { return m_regions[i]; }
    int SelectedRegion() const { return m_nSelected; }

    // What CPageOutput reads for its metrics.
    int Y() const { return m_nY; }
    int BottomLimit() const { return m_nBottomLimit; }
    const SurfaceRect& Page() const { return m_page; }
    const SurfaceRect& Frame() const { return m_frame; }
    int LeftMargin() const { return m_nLeft; }
    int RightMargin() const { return m_nRight; }
    int TopMargin() const { return m_nTop; }
    int BottomMargin() const { return m_nBottom; }
    int LineHeight() const { return m_nLineHeight; }
    bool HasWindow() const { return m_pWindow != nullptr; }

    // Index cards (printer passes).
    struct Cards {
        double dPageWidth = 0;   // inches
        double dPageHeight = 0;
        int nOffsetX = 0;        // unprintable offsets, pixels
        int nOffsetY = 0;
        bool bContinuous = false;
        int nPaper = 0;
        int nWidth100 = 0;       // hundredths of an inch
        int nHeight100 = 0;
        int nWidth = 0;          // pixels
        int nHeight = 0;
        int nPerSheet = 0;       // 0: no cards
        int nCurrent = 0;
        int nContentHeight = 0;
        int nContentBottom = 0;  // from the frame top
        int nSideIndent = 0;
        int nIndentArea = 0;
        bool bBlockIndent = false;
        // The two-column block.
        bool bCollecting = false;
        bool bReplay = false;
        int nColumnWidth = 0;
        int nGap = 0;
        int nTotal = 0;
        int nOutput = 0;
        int nColumn = 1;
        int nBlockY = 0;
        SurfaceRect savedFrame;
        int nColumn1End = 0;
        int nReplayCount = 0;    // lines of the paragraph being replayed
    };
    const Cards& CardState() const { return m_cards; }

private:
    // Geometry and the pass.
    void ReadPaper();
    void SetCardFrames();
    void FaceCheck();
    // One paragraph.
    void MakeFont(const ParaFormat& format, LogFont16* font) const;
    void SelectParagraphFont();
    void ReleaseParagraphFont();
    int LayOut(std::vector<char>& text, int length);
    void LineStart(bool first);
    int DrawLine(const char* text, int length, int* pos, bool first);
    void DrawRow(const char* text, int length, int* pos);
    void DrawSegment(int x, const char* s, int n);
    void PageCheck();
    bool Store(const char* text, const ParaFormat& format);
    void DrawWholeRegion(TextSurface* surface, const TextRegion& r, bool highlighted);
    // Index cards.
    void CardPageCheck();
    void NextCard();
    void NewSheetOfCards();
    void MoveToColumn2();
    void BackToColumn1();
    int SideIndentAt(int y) const;
    int CardParagraph(const char* text, const ParaFormat& format);
    void ReplayBlock();
    int PrepareAndLayOut(const std::string& text);

    OutputMode m_mode = OutputMode::Record;
    TextSurface* m_pSurface = nullptr;  // not owned
    PrintJob* m_pJob = nullptr;         // not owned
    SystemSettings* m_pSettings = nullptr;
    void* m_pWindow = nullptr;
    int m_nFirstLine = 0;
    int m_nLastLine = 1;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;

    SurfaceRect m_page;
    SurfaceRect m_frame;
    int m_nLeft = 0, m_nTop = 0, m_nRight = 0, m_nBottom = 0;
    int m_nLeft100 = 0, m_nTop100 = 0, m_nRight100 = 0, m_nBottom100 = 0;
    int m_nBottomLimit = 0;
    int m_nY = 0;
    int m_nSheetY = 0;
    int m_nX = 0;
    int m_nAvail = 0;
    int m_nLineIndex = 0;
    int m_nSide = 0;

    LogFont16 m_baseFont{};
    LogFont16 m_workFont{};
    bool m_bFixedFont = false;
    bool m_bFontSelected = false;
    int m_nLineHeight = 0;
    SurfaceFont m_metrics;
    int m_nTabUnit = 0;
    ParaFormat m_format;
    int m_anStops[ParaFormat::kStops] = {};  // the current format's stops in pixels
    int m_nStops = 0;
    bool m_bDraw = true;  // off while a card block is measured

    std::vector<TextRegion> m_regions;
    int m_nSelected = -1;
    int m_nRegionOfParagraph = -1;  // the region the current paragraph grows
    int m_nRegionLine = 0;
    uint32_t m_colours[4] = {0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000};

    std::list<StoredParagraph> m_stored;
    int m_nLongest = 0;
    bool m_bClearAtStore = false;

    Cards m_cards;
};

// The process-wide printing state.
extern bool g_bPrintCancelled;
extern char g_szPrintDocName[128];
extern bool g_bRepaintAll;  // the display font changed: text windows lay out anew

// MulDiv as the platform rounds it.
int EngineMulDiv(int a, int b, int c);
// The run's face check: forgets what an earlier pass found (tests).
void ResetFaceCheck();
