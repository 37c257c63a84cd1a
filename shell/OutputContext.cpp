/*
 * Lays paragraphs out as lines of pixels on a drawing surface, or just stores them in record mode.
 * A caller sets mode, surface and settings, then calls BeginOutput, OutputText for each paragraph
 * and EndOutput. BeginOutput fixes the page, margins and starting height; OutputText selects the
 * font, turns line breaks into zero bytes and lets LayOut draw line by line. The steps share the
 * running height m_nY, which moves on even when nothing is drawn, so measuring and drawing agree.
 * On a window, clickable paragraphs leave regions that HitTest and GetSelectedText use afterwards.
 */
#include "OutputContext.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

#include "CString.h"
#include "LineBreaks.h"
#include "resource.h"

bool g_bPrintCancelled = false;
char g_szPrintDocName[128] = {};
bool g_bRepaintAll = false;

namespace {
constexpr const char* kFallbackFace = "MS Serif";

// The run's face check: the face it looked for and whether the screen lacked it.
bool s_bFaceChecked = false;
bool s_bFaceMissing = false;
char s_szCheckedFace[32] = {};

// Used when there is neither an assigned settings block nor a system object. It is one shared
// static, so a change made through the reference lasts into later passes.
SystemSettings& DefaultSettings()
{
    static SystemSettings s = [] {
        SystemSettings d{};
        d.dPageWidth = 8.5;
        d.dPageHeight = 11.0;
        d.nCardsPerSheet = 1;
        d.dTopMargin = d.dBottomMargin = d.dLeftMargin = d.dRightMargin = 0.75;
        // A negative height tells MakeFont that lfWidth holds the size in tenths of a point: 120
        // is 12 points.
        d.font.lfHeight = -1;
        d.font.lfWidth = 120;
        d.font.lfWeight = 400;
        std::strcpy(d.font.lfFaceName, "Times New Roman");
        return d;
    }();
    return s;
}

// Keeps at most 31 characters and always terminates, which strncpy alone does not do for a longer
// name.
void CopyFace(char (&face)[32], const char* name)
{
    std::strncpy(face, name, sizeof face - 1);
    face[sizeof face - 1] = '\0';
}
}  // namespace

// Multiplies in 64 bits so that the product cannot overflow, then rounds halves away from zero: 5
// * 1 / 2 gives 3 and -5 * 1 / 2 gives -3. A zero divisor yields -1.
int EngineMulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long p = static_cast<long long>(a) * b;
    long long q = p / c;
    const long long r = p % c;
    // The remainder is compared by size only; the direction of the correction comes from the signs
    // of p and c, because q may already be 0 and carry no sign.
    if (2 * std::llabs(r) >= std::llabs(static_cast<long long>(c)))
        q += ((p < 0) != (c < 0)) ? -1 : 1;
    return static_cast<int>(q);
}

void ResetFaceCheck()
{
    s_bFaceChecked = false;
    s_bFaceMissing = false;
    s_szCheckedFace[0] = '\0';
}

COutputContext::COutputContext() = default;

COutputContext::~COutputContext() = default;

void COutputContext::SetClientSize(int width, int height)
{
    m_nClientWidth = width;
    m_nClientHeight = height;
}

// The order is fixed: DrawRule takes entry 1, highlighting takes 2 and 3. A region copies all four
// when it is created, so a later change does not reach existing regions.
void COutputContext::SetColors(uint32_t background, uint32_t text, uint32_t hiBackground,
                               uint32_t hiText)
{
    m_colours[0] = background;
    m_colours[1] = text;
    m_colours[2] = hiBackground;
    m_colours[3] = hiText;
}

// ---- The pass --------------------------------------------------------------------

SystemSettings* COutputContext::ResolveSettings()
{
    // The block found first is kept for later passes until SetSettings replaces it; setting null
    // makes the next call look again.
    if (!m_pSettings)
        m_pSettings = g_pSystem ? &g_pSystem->GetSettings() : &DefaultSettings();
    return m_pSettings;
}

// Mode, surface, client size and settings must be set before this call, since the geometry is
// worked out here once for the whole pass. Without a surface the margins stay 0.
void COutputContext::BeginOutput(const char* docName, void* window, int firstLine)
{
    m_pWindow = window;
    m_nFirstLine = firstLine;
    SystemSettings* s = ResolveSettings();
    const bool printer = m_mode == OutputMode::Printer;
    if (printer) {
        ReadPaper();
        g_bPrintCancelled = false;
        std::strncpy(g_szPrintDocName, docName ? docName : "", sizeof g_szPrintDocName - 1);
        // A document that cannot be started prints nothing: the pass behaves as cancelled.
        if (m_pJob && !m_pJob->Begin(docName ? docName : ""))
            g_bPrintCancelled = true;
    } else {
        // The stored paragraphs are not freed yet: Store does it at the first new paragraph, so a
        // pass that stores nothing leaves the old list usable.
        m_bClearAtStore = true;
        m_cards = Cards{};
    }
    m_bFixedFont = s->nFixedFont != 0;
    m_baseFont = s->font;
    FaceCheck();

    m_page = SurfaceRect{};
    if (printer && m_pSurface) {
        const int lpx = m_pSurface->LogPixelsX();
        const int lpy = m_pSurface->LogPixelsY();
        const int horz = m_pSurface->HorzRes();
        const int vert = m_pSurface->VertRes();
        // On continuous stock the page is the card itself: a width of 500 hundredths at 300 pixels
        // per inch gives 1500 pixels.
        if (m_cards.bContinuous) {
            m_page.right = EngineMulDiv(m_cards.nWidth100, lpx, 100);
            m_page.bottom = EngineMulDiv(m_cards.nHeight100, lpy, 100);
        } else {
            m_page.right = horz;
            m_page.bottom = vert;
        }
        // Half the difference between the paper and its printable part: 8.5 inches at 300 pixels
        // per inch are 2550, and with 2400 printable the offset is 75. It never goes below 0.
        m_cards.nOffsetX = std::max(0, (static_cast<int>(m_cards.dPageWidth * lpx) - horz) / 2);
        m_cards.nOffsetY = std::max(0, (static_cast<int>(m_cards.dPageHeight * lpy) - vert) / 2);
    } else if (!printer) {
        m_page.right = m_nClientWidth;
        m_page.bottom = 2 * m_nClientHeight;
    }

    m_nLeft = m_nTop = m_nRight = m_nBottom = 0;
    if (m_pSurface) {
        // Screen margins follow the font currently selected on the surface, a quarter of its
        // height on top and one average character at each side; printed margins come from the
        // settings in hundredths of an inch.
        if (!printer) {
            int height = 0, ave = 0;
            m_pSurface->CurrentFont(&height, &ave);
            m_nTop = height / 4;
            m_nLeft = m_nRight = ave;
            m_nBottom = 0;
        } else {
            m_nTop100 = static_cast<int>(s->dTopMargin * 100);
            m_nBottom100 = static_cast<int>(s->dBottomMargin * 100);
            m_nLeft100 = static_cast<int>(s->dLeftMargin * 100);
            m_nRight100 = static_cast<int>(s->dRightMargin * 100);
            const int lpx = m_pSurface->LogPixelsX();
            const int lpy = m_pSurface->LogPixelsY();
            m_nTop = EngineMulDiv(m_nTop100, lpy, 100);
            m_nBottom = EngineMulDiv(m_nBottom100, lpy, 100);
            m_nLeft = EngineMulDiv(m_nLeft100, lpx, 100);
            m_nRight = EngineMulDiv(m_nRight100, lpx, 100);
        }
    }
    if (printer) {
        SetCardFrames();
    } else {
        m_frame = m_page;
        m_nY = m_frame.top + m_nTop - m_nFirstLine * kLinePixels;
    }
    m_nSheetY = m_nY;
    m_nBottomLimit = m_page.bottom - m_page.top - m_nBottom;
    // The selected index is deliberately not touched here, so the region that gets the same number
    // in this pass is highlighted again.
    m_regions.clear();
    m_nRegionOfParagraph = -1;
}

void COutputContext::FaceCheck()
{
    // The screen only, and never into the settings: a printer that lacks the face
    // substitutes its own, and the user's choice stays theirs.
    if (!m_pSurface || m_mode == OutputMode::Printer)
        return;
    // The surface is asked once per run, until ResetFaceCheck. The answer is stored with the face
    // it belongs to, and the fallback below applies to that face alone.
    if (!s_bFaceChecked) {
        s_bFaceChecked = true;
        CopyFace(s_szCheckedFace, m_baseFont.lfFaceName);
        s_bFaceMissing = !m_pSurface->HasFace(s_szCheckedFace);
    }
    if (s_bFaceMissing && std::strcmp(m_baseFont.lfFaceName, s_szCheckedFace) == 0)
        CopyFace(m_baseFont.lfFaceName, kFallbackFace);
}

// With keep set the print job is left open, yet an open block is still drawn and the cancel flag
// still cleared. The block has to be drawn before End closes the document, and End has to read the
// flag before it is reset.
void COutputContext::EndOutput(bool keep)
{
    if (m_mode == OutputMode::Printer) {
        // A block of ingredient lines still open at the end is drawn, not lost.
        if (m_cards.bCollecting && !g_bPrintCancelled && m_pSurface)
            ReplayBlock();
        if (!keep && m_pJob)
            m_pJob->End(g_bPrintCancelled);
    }
    g_bPrintCancelled = false;
}

// ---- Fonts -----------------------------------------------------------------------

void COutputContext::MakeFont(const ParaFormat& format, LogFont16* font) const
{
    *font = m_baseFont;
    // Without a surface 96 pixels per inch are assumed. A 12 point size then gives 12 * 96 / 72 =
    // 16 pixels; at 300 it gives 50.
    const int lpy = m_pSurface ? m_pSurface->LogPixelsY() : 96;
    int height;
    if (m_bFixedFont) {
        CopyFace(font->lfFaceName, LoadStringById(IDS_FACE_FIXED));
        height = -EngineMulDiv(-12, lpy, 72);
        font->lfWidth = 0;
        font->lfOutPrecision = 0;
        font->lfClipPrecision = 0x10;  // CLIP_LH_ANGLES
    } else if (font->lfHeight < 0) {
        // The width field holds the point size in tenths; the tenths are dropped.
        const int points = font->lfWidth / -10;
        // The width field must be cleared once the point size has been read, or the font would be
        // stretched to that width. Both 120 and 125 give 12 points.
        font->lfWidth = 0;
        height = -EngineMulDiv(points, lpy, 72);
    } else {
        height = font->lfHeight;
    }
    // A paragraph size is a percentage of the base height: 16 pixels at 150 become 24. Zero or
    // less leaves the base height.
    if (format.nSize > 0)
        height = EngineMulDiv(height, format.nSize, 100);
    font->lfHeight = static_cast<int16_t>(height);
    font->lfWeight = format.nBold ? 700 : 400;
    font->lfItalic = format.nItalic ? 1 : 0;
    font->lfUnderline = format.nUnderline ? 1 : 0;
}

// Needs a surface, and each call must be matched by ReleaseParagraphFont. The metrics filled in
// here drive breaking, line advance and tab stops until the next paragraph.
void COutputContext::SelectParagraphFont()
{
    MakeFont(m_format, &m_workFont);
    m_pSurface->PushFont(m_workFont, &m_metrics);
    m_nLineHeight = m_metrics.height;
    m_nTabUnit = m_metrics.widths[static_cast<unsigned char>('c')];
    // The stops in pixels; a count past the ten reads no further than the ten.
    m_nStops = m_format.ValidStops();
    // Stops are given in widths of the letter c: a stop of 10 with a 7 pixel c lies at 70. The
    // sign survives, and DrawRow reads a negative stop as right-aligned.
    for (int i = 0; i < m_nStops; ++i)
        m_anStops[i] = m_format.anTabs[i] * m_nTabUnit;
}

void COutputContext::ReleaseParagraphFont()
{
    m_pSurface->PopFont();
}

// ---- One paragraph ---------------------------------------------------------------

int COutputContext::OutputText(const char* text, const ParaFormat& format, void* window)
{
    // Null counts as an empty paragraph. The result is the height used in pixels, except that
    // recording returns 0 or -1 for a failed store, a cancelled print returns -1 and a missing
    // surface 0.
    if (!text)
        text = "";
    if (m_mode == OutputMode::Record)
        return Store(text, format) ? 0 : -1;
    if (m_mode == OutputMode::Printer && g_bPrintCancelled)
        return -1;
    if (!m_pSurface)
        return 0;
    // For a rule nSize is the thickness in pixels, not a percentage, so this is handled before any
    // font is made. The returned minimum of 1 matches what DrawRule advances.
    if (format.chKind == kParaRule) {
        DrawRule(format.nSize);
        return std::max<int>(1, format.nSize);
    }
    m_format = format;
    SelectParagraphFont();
    int result;
    if (!*text) {
        m_nY += m_nLineHeight;
        m_nSheetY += m_nLineHeight;
        result = m_nLineHeight;
    } else if (m_mode == OutputMode::Printer && m_cards.nPaper == 5 && m_cards.nPerSheet > 0) {
        result = CardParagraph(text, format);
    } else {
        result = PrepareAndLayOut(text) * m_nLineHeight;
    }
    // Comes after result has been computed, which needs the scaled line height. The base font is
    // pushed just to read its metrics and popped at once, leaving the paragraph font on top for
    // the release below.
    if (format.nSize > 0) {
        // What follows (rules, page checks, empty paragraphs) uses the base line height.
        ParaFormat base = m_format;
        base.nSize = 0;
        LogFont16 font;
        MakeFont(base, &font);
        SurfaceFont metrics;
        m_pSurface->PushFont(font, &metrics);
        m_nLineHeight = metrics.height;
        m_pSurface->PopFont();
        m_format.nSize = 0;
    }
    ReleaseParagraphFont();
    return result;
}

int COutputContext::PrepareAndLayOut(const std::string& text)
{
    // The text is copied because both steps write into it. CR LF pairs must go first:
    // SplitAtLineFeeds alone would leave a blank at the end of each such line. From here on n is
    // the length, as strlen would stop at the first line break.
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back('\0');
    const int n = CollapseLineBreaks(buf.data(), static_cast<int>(text.size()));
    SplitAtLineFeeds(buf.data(), n);
    return LayOut(buf, n);
}

// Returns the number of lines drawn. Kinds with a special first line draw it in the switch, and
// the loop does the rest from pos. A break at the very end adds no line: "a" plus a zero byte,
// length 2, leaves pos at 2 and the loop stops.
int COutputContext::LayOut(std::vector<char>& buf, int length)
{
    const char* text = buf.data();
    m_nLineIndex = 0;
    m_nRegionOfParagraph = -1;
    int pos = 0;
    int lines = 0;
    switch (m_format.chKind) {
    case kParaPlain:
    case kParaIndented:
        m_pSurface->SetCentred(false);
        break;
    case kParaCentred:
        m_pSurface->SetCentred(true);
        break;
    case kParaTabbedRow:
        m_pSurface->SetCentred(false);
        DrawRow(text, length, &pos);
        ++lines;
        break;
    case kParaFirstIndent:
    case kParaHanging:
    case kParaHangingAlt:
        m_pSurface->SetCentred(false);
        DrawLine(text, length, &pos, true);
        ++lines;
        break;
    default:
        break;
    }
    while (pos < length) {
        DrawLine(text, length, &pos, false);
        ++lines;
    }
    return lines;
}

void COutputContext::LineStart(bool first)
{
    // The side indent depends on the height, so it is asked for on each line, and PageCheck has to
    // run first because it may change m_nY.
    m_nSide = SideIndentAt(m_nY);
    const int base = m_frame.left + m_nLeft + m_nSide;
    const int stop0 = m_nStops > 0 ? m_anStops[0] : 0;
    const char kind = m_format.chKind;
    // With a base of 10 and a first stop of 40, a first-indent paragraph starts at 50 and
    // continues at 10, while a hanging one starts at 10 and continues at 50.
    if (first) {
        m_nX = kind == kParaFirstIndent ? base + stop0 : base;
    } else {
        switch (kind) {
        case kParaHangingAlt:
        case kParaTabbedRow:
        case kParaHanging:
        case kParaIndented:
            m_nX = base + stop0;
            break;
        case kParaPlain:
        case kParaFirstIndent:
            m_nX = base;
            break;
        case kParaCentred:
            // For centred text m_nX is the middle of the line, not its left edge: a frame from 0
            // to 400 with margins of 10 gives a width of 380 and x = 200. The early return keeps
            // the width from being recomputed from that middle.
            m_nAvail = m_frame.right - m_frame.left - m_nLeft - m_nRight - m_nSide;
            m_nX = m_nAvail / 2 + base;
            return;
        default:
            return;  // other kinds keep the previous start and width
        }
    }
    m_nAvail = m_frame.right - m_nRight - m_nX;
}

// Adds up character widths until the line is full, then goes back to the last blank. With 10 pixel
// characters and 50 available, "abcd efgh" stops at index 5, draws "abcd" and continues at "efgh";
// "abcdefgh" has no blank and is cut after "abcde". On return *pos is the start of the next line.
int COutputContext::DrawLine(const char* text, int length, int* pos, bool first)
{
    PageCheck();
    LineStart(first);
    const int* widths = m_metrics.widths;
    const int startX = m_nX;
    int used = 0;
    int tab = 0;
    int i = *pos;
    int segStart = i;
    int segX = startX;
    int lastBlank = -1;
    bool ended = false;
    ++m_nLineIndex;
    for (;;) {
        // Tested before the width, so text that fills the line exactly ends normally and its zero
        // byte is stepped over.
        if (i >= length || text[i] == '\0') {
            DrawSegment(segX, text + segStart, i - segStart);
            *pos = std::min(i + 1, length);
            ended = true;
            break;
        }
        if (used >= m_nAvail && i > *pos)
            break;  // every line takes at least one character
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\t') {
            DrawSegment(segX, text + segStart, i - segStart);
            // Past the last stop a tab moves like one at or left of the text.
            int x = tab < m_nStops ? startX + m_anStops[tab] : INT_MIN;
            // Stops count from the line start. With startX 10, a stop of 70 and 30 pixels used,
            // the text goes on at 80; with 90 used the stop is already passed and it moves two tab
            // units on. Negative stops take this path too.
            if (x <= startX + used)
                x = startX + used + 2 * m_nTabUnit;
            used = x - startX;
            ++tab;
            segStart = ++i;
            segX = x;
            // Blanks before the tab belong to a segment already drawn, so the line can no longer
            // be broken there.
            lastBlank = -1;
            continue;
        }
        if (c == ' ')
            lastBlank = i;
        used += widths[c];
        ++i;
    }
    if (!ended) {
        // A blank in first position is no break point, as that would draw an empty line.
        if (lastBlank >= segStart && lastBlank > *pos) {
            DrawSegment(segX, text + segStart, lastBlank - segStart);
            *pos = lastBlank + 1;
        } else {
            DrawSegment(segX, text + segStart, i - segStart);
            *pos = i;
        }
        // The width already ended this line: a line break just after it is spent.
        if (*pos < length && text[*pos] == '\0')
            ++*pos;
    }
    m_nY += m_nLineHeight;
    m_nSheetY += m_nLineHeight;
    return 1;
}

// Draws one line without wrapping, each tab starting a new column. Column widths are summed before
// drawing because a right-aligned column needs its width to find its start.
void COutputContext::DrawRow(const char* text, int length, int* pos)
{
    PageCheck();
    LineStart(true);
    const int* widths = m_metrics.widths;
    int end = *pos;
    while (end < length && text[end] != '\0')
        ++end;
    int column = 0;
    int start = *pos;
    int previousEnd = m_nX;
    // Runs to end inclusive, so the end of the line closes the last column just as a tab would.
    for (int i = *pos; i <= end; ++i) {
        if (i < end && text[i] != '\t')
            continue;
        const int n = i - start;
        int width = 0;
        for (int k = start; k < i; ++k)
            width += widths[static_cast<unsigned char>(text[k])];
        int x;
        if (column == 0) {
            x = m_nX;
        } else if (column - 1 < m_nStops) {
            // With m_nX 10, a stop of -70 and a column 20 wide, x is 10 + 70 - 20 = 60 and the
            // column ends at 80.
            const int stop = m_anStops[column - 1];
            x = m_nX + std::abs(stop);
            if (stop < 0)
                x -= width;  // right-aligned: the column ends at the stop
        } else {
            x = previousEnd + 2 * m_nTabUnit;  // more columns than stops
        }
        DrawSegment(x, text + start, n);
        previousEnd = x + width;
        ++column;
        start = i + 1;
    }
    ++m_nLineIndex;
    *pos = std::min(end + 1, length);
    m_nY += m_nLineHeight;
    m_nSheetY += m_nLineHeight;
}

void COutputContext::DrawSegment(int x, const char* s, int n)
{
    // Callers advance the height themselves, so returning here while a block is measured or
    // collected does not change the layout.
    if (!m_bDraw || m_cards.bCollecting || n <= 0)
        return;
    if (m_format.nTypeCode != kTypeRegion || !m_pWindow) {
        m_pSurface->Text(x, m_nY, s, n);
        return;
    }
    if (m_nRegionOfParagraph < 0) {
        // A region can begin only on the paragraph's first counted line and while fewer than
        // kMaxRegions exist; otherwise the text is drawn plainly and cannot be clicked.
        if (m_nLineIndex != 1 || static_cast<int>(m_regions.size()) >= kMaxRegions) {
            m_pSurface->Text(x, m_nY, s, n);
            return;
        }
        TextRegion r;
        // Centred text arrives with x in the middle, hence the shift by half the width. The
        // rectangle spans the full available width, so a click beside the words counts as well.
        r.rect.left = m_format.chKind == kParaCentred ? x - m_nAvail / 2 : x;
        r.rect.top = m_nY;
        r.rect.right = r.rect.left + m_nAvail;
        r.rect.bottom = m_nY + m_nLineHeight;
        r.text.assign(s, n);
        r.font = m_workFont;
        std::copy(m_colours, m_colours + 4, r.colours);
        m_regions.push_back(r);
        m_nRegionOfParagraph = static_cast<int>(m_regions.size()) - 1;
        m_nRegionLine = m_nLineIndex;
    } else {
        TextRegion& r = m_regions[m_nRegionOfParagraph];
        // Wrapped lines are joined with a blank, so that the words at a line end do not run
        // together in the selected text.
        if (m_nLineIndex != m_nRegionLine) {
            r.rect.bottom += m_nLineHeight;
            r.text += ' ';
            m_nRegionLine = m_nLineIndex;
        }
        r.text.append(s, n);
    }
    const TextRegion& r = m_regions[m_nRegionOfParagraph];
    if (m_nSelected == m_nRegionOfParagraph) {
        SurfaceRect line{r.rect.left, m_nY, r.rect.right, m_nY + m_nLineHeight};
        m_pSurface->HighlightLine(line, r.colours[2], r.colours[3], r.font, s, n);
    } else {
        m_pSurface->Text(x, m_nY, s, n);
    }
}

void COutputContext::DrawRule(int thickness)
{
    // The height advances by at least one pixel, drawn or not, which keeps measured and drawn
    // heights equal.
    if (thickness < 1)
        thickness = 1;
    if (m_pSurface && m_bDraw)
        m_pSurface->Rule(m_frame.left + m_nLeft, m_frame.right - m_nRight, m_nY, thickness,
                         m_colours[1]);
    m_nY += thickness;
    m_nSheetY += thickness;
}

// ---- Pages -------------------------------------------------------------------------

void COutputContext::PageCheck()
{
    if (m_mode != OutputMode::Printer || m_pWindow || !m_bDraw)
        return;
    if (m_cards.bContinuous || m_cards.nPerSheet > 0) {
        CardPageCheck();
        return;
    }
    // A line must fit completely: with a limit of 3000 and a height of 50, m_nY 2950 still fits
    // and 2951 starts a new sheet.
    if (m_nY + m_nLineHeight >= 0 && m_nY + m_nLineHeight > m_nBottomLimit)
        NextPage(true);
}

// The argument matters only with several cards to a sheet; otherwise a new sheet is always
// started.
void COutputContext::NextPage(bool newSheet)
{
    if (m_mode != OutputMode::Printer || m_pWindow || !m_pSurface)
        return;
    if (m_cards.nPerSheet > 0) {
        if (newSheet)
            NewSheetOfCards();
        else
            NextCard();
        return;
    }
    m_pSurface->NewSheet();
    if (!m_cards.bContinuous)
        m_nY = m_page.top + m_nTop;
}

// ---- Stored paragraphs and regions ----------------------------------------------

bool COutputContext::Store(const char* text, const ParaFormat& format)
{
    if (m_bClearAtStore) {
        FreeStoredParagraphs();
        m_bClearAtStore = false;
    }
    try {
        m_stored.push_back(StoredParagraph{text, format, 0});
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The length includes the terminating zero.
    m_nLongest = std::max(m_nLongest, static_cast<int>(std::strlen(text)) + 1);
    return true;
}

void COutputContext::FreeStoredParagraphs()
{
    m_stored.clear();
}

// The first region containing the point wins. The old selection is redrawn plainly before the new
// one is highlighted, so clicking the selected region leaves it highlighted. A miss keeps the
// selection, and without a surface only the index changes.
bool COutputContext::HitTest(int x, int y, TextSurface* surface)
{
    for (int i = 0; i < static_cast<int>(m_regions.size()); ++i) {
        if (!m_regions[i].rect.Contains(x, y))
            continue;
        if (surface && m_nSelected >= 0 && m_nSelected < static_cast<int>(m_regions.size()))
            DrawWholeRegion(surface, m_regions[m_nSelected], false);
        m_nSelected = i;
        if (surface)
            DrawWholeRegion(surface, m_regions[i], true);
        return true;
    }
    return false;
}

void COutputContext::DrawWholeRegion(TextSurface* surface, const TextRegion& r, bool highlighted)
{
    surface->DrawRegion(r.rect, highlighted ? r.colours[2] : r.colours[0],
                        highlighted ? r.colours[3] : r.colours[1], r.font, r.text.c_str());
}

// The pointer leads into the region's own string, so it must not be kept beyond the next
// BeginOutput, which clears the regions.
const char* COutputContext::GetSelectedText() const
{
    // The index outlives the pass that made the regions.
    if (m_nSelected < 0 || m_nSelected >= static_cast<int>(m_regions.size()))
        return nullptr;
    return m_regions[m_nSelected].text.c_str();
}
