// The index-card part of the formatted text engine (printer passes only):
// continuous card stock, cards stacked on a letter sheet, and two cards side by
// side on a landscape sheet with "(OVER)" and a two-column ingredient block.

#include <algorithm>
#include <cstring>

#include "CString.h"
#include "OutputContext.h"
#include "resource.h"

namespace {
// These values are compared directly with the nPaperType setting, so they must not be renumbered.
enum Paper { kPaperWindows = 0, kPaperCard3x5 = 1, kPaperCard4x6 = 2, kPaperAvery5388 = 3,
             kPaperAvery5389 = 4, kPaperInsignia = 5 };
}

void COutputContext::ReadPaper()
{
    const SystemSettings& s = *m_pSettings;
    // Everything in the record is reset, the printable area's offsets included, so those have to
    // be set after this call.
    m_cards = Cards{};
    m_cards.nPaper = s.nPaperType;
    switch (s.nPaperType) {
    case kPaperCard3x5:
    // On continuous stock the page is the card itself. For the sheet papers below, the page is the
    // sheet and the sizes in the settings are those of one card.
    case kPaperCard4x6:
        m_cards.bContinuous = true;
        m_cards.dPageWidth = s.dPageWidth;
        m_cards.dPageHeight = s.dPageHeight;
        break;
    case kPaperAvery5388:
    case kPaperAvery5389:
        m_cards.dPageWidth = 8.5;
        m_cards.dPageHeight = 11.0;
        break;
    case kPaperInsignia:
        m_cards.dPageWidth = 11.0;
        m_cards.dPageHeight = 8.5;
        break;
    // Any other type is treated as plain paper and returns early, leaving the card sizes and the
    // number per sheet at their defaults.
    default:
        m_cards.nPaper = kPaperWindows;
        m_cards.dPageWidth = s.dPageWidth;
        m_cards.dPageHeight = s.dPageHeight;
        return;
    }
    // Continuous stock is one card after another: several per sheet means nothing there.
    m_cards.nPerSheet = (s.nCardsPerSheet > 1 && !m_cards.bContinuous) ? s.nCardsPerSheet : 0;
    // Card sizes are kept in hundredths of an inch until SetCardFrames knows the resolution: 3.5
    // inches becomes 350.
    m_cards.nHeight100 = static_cast<int>(s.dPageHeight * 100);
    m_cards.nWidth100 = static_cast<int>(s.dPageWidth * 100);
}

void COutputContext::SetCardFrames()
{
    Cards& c = m_cards;
    if (c.nPerSheet == 0) {
        // The margins count from the sheet's edge; the device draws from the printable area's.
        m_nTop = std::max(0, m_nTop - c.nOffsetY);
        m_nBottom = std::max(0, m_nBottom - c.nOffsetY);
        m_nLeft = std::max(0, m_nLeft - c.nOffsetX);
        m_nRight = std::max(0, m_nRight - c.nOffsetX);
        m_frame = m_page;
        m_nY = m_frame.top + m_nTop;
        return;
    }
    // Without a surface, 100 units per inch are assumed, which makes one unit a hundredth of an
    // inch.
    const int lpx = m_pSurface ? m_pSurface->LogPixelsX() : 100;
    const int lpy = m_pSurface ? m_pSurface->LogPixelsY() : 100;
    c.nCurrent = 1;
    c.nWidth = EngineMulDiv(c.nWidth100, lpx, 100);
    c.nHeight = EngineMulDiv(c.nHeight100, lpy, 100);
    // Both values count from the top of the frame. nContentHeight stays fixed, while
    // nContentBottom moves down the sheet with each stacked card.
    c.nContentHeight = c.nHeight - m_nBottom;
    c.nContentBottom = c.nContentHeight;
    const int pageWidth = m_page.right - m_page.left;
    const int pageHeight = m_page.bottom - m_page.top;
    if (c.nPaper == kPaperInsignia) {
        // The first card starts at the sheet's physical edge, which lies left of the printable
        // area's origin by the offset.
        m_frame.left = -c.nOffsetX;
        m_frame.right = m_frame.left + c.nWidth;
        m_frame.top = (pageHeight - c.nHeight) / 2;
        m_frame.bottom = pageHeight - m_frame.top;
        c.nSideIndent = static_cast<int>(lpx * 0.75);
        c.nIndentArea = static_cast<int>(lpy * 0.5);
    } else {
        m_frame.left = (pageWidth - c.nWidth) / 2;
        m_frame.right = m_frame.left + c.nWidth;
        // The whole stack is centred: two cards 500 high on a page of 1100 leave (1100 - 1000) / 2
        // = 50 above and below.
        m_frame.top = (pageHeight - c.nPerSheet * c.nHeight) / 2;
        m_frame.bottom = pageHeight - m_frame.top;
    }
    m_nY = m_frame.top + m_nTop;
}

void COutputContext::CardPageCheck()
{
    Cards& c = m_cards;
    if (c.bContinuous) {
        if (m_nY + m_nLineHeight > m_nBottomLimit) {
            // The next card of the strip; nothing goes to the printer.
            m_nY += m_nTop + m_nBottom;
            m_nBottomLimit += m_page.bottom;
            m_nSheetY += m_nTop + m_nBottom;
        }
        // Checked after a card step too, so that no line runs off the sheet.
        if (m_nSheetY + m_nLineHeight > m_pSurface->VertRes()) {
            m_nSheetY = 0;
            // The limit is moved back by the old m_nY before that becomes 0, so the room left on
            // the card stays the same: position 900 with limit 1000 becomes 0 with limit 100.
            m_nBottomLimit -= m_nY;
            m_nY = 0;
            m_pSurface->NewSheet();
        }
        return;
    }
    if (m_nY + m_nLineHeight > m_frame.top + c.nContentBottom)
        NextCard();
}

void COutputContext::NewSheetOfCards()
{
    Cards& c = m_cards;
    // Set before BackToColumn1 runs below, because the side indent it asks for depends on the card
    // number.
    c.nCurrent = 1;
    c.nContentBottom = c.nContentHeight;
    m_pSurface->NewSheet();
    if (c.nPaper == kPaperInsignia) {
        m_frame.left = -c.nOffsetX;
        m_frame.right = m_frame.left + c.nWidth;
        // During replay m_frame is narrowed to one column, so the full card's frame is restored
        // from savedFrame before BackToColumn1 narrows it again.
        if (c.bReplay) {
            // A block that runs onto a new sheet goes on in its first column.
            c.savedFrame.left = m_frame.left;
            c.savedFrame.right = m_frame.right;
            m_frame = c.savedFrame;
            m_nY = m_frame.top + m_nTop;
            BackToColumn1();
            return;
        }
    }
    m_nY = m_frame.top + m_nTop;
}

void COutputContext::NextCard()
{
    Cards& c = m_cards;
    // A full first column goes on in the second column of the same card; only a full second column
    // needs another card.
    if (c.bReplay && c.nColumn == 1) {
        MoveToColumn2();
        return;
    }
    if (c.nCurrent >= c.nPerSheet) {
        NewSheetOfCards();
        return;
    }
    if (c.nPaper != kPaperInsignia) {
        ++c.nCurrent;
        // Uses the old nContentBottom, so it must precede the next line. With a card height of 500
        // and a bottom margin of 30, text resumes at 470 + 30 plus the top margin, and the limit
        // goes from 470 to 970, which is 30 above the second card's end.
        m_nY = m_frame.top + m_nTop + m_nBottom + c.nContentBottom;
        c.nContentBottom += m_nBottom + c.nContentHeight;
        return;
    }
    const CString over = LoadStringById(IDS_CARD_OVER);
    const int width = m_pSurface->TextWidth(over, over.GetLength());
    // The position worked out below is the text's left edge, so centring is off for this one line
    // and then set again from the paragraph's kind.
    m_pSurface->SetCentred(false);
    m_pSurface->Text(m_frame.right - m_nRight - width, m_frame.top + c.nContentBottom, over,
                     over.GetLength());
    m_pSurface->SetCentred(m_format.chKind == kParaCentred);
    ++c.nCurrent;
    // The second card begins where the full first card ends; in replay only savedFrame still holds
    // that edge.
    const int cardLeft = c.bReplay ? c.savedFrame.right : m_frame.right;
    if (c.bReplay) {
        c.savedFrame.left = cardLeft;
        c.savedFrame.right = cardLeft + c.nWidth;
        m_frame = c.savedFrame;
        m_nY = m_frame.top + m_nTop;
        BackToColumn1();
        return;
    }
    m_frame.left = cardLeft;
    m_frame.right = cardLeft + c.nWidth;
    m_nY = m_frame.top + m_nTop;
}

int COutputContext::SideIndentAt(int y) const
{
    const Cards& c = m_cards;
    if (c.nPaper != kPaperInsignia || c.nPerSheet == 0 || c.nCurrent != 1)
        return 0;
    // Only text starting near the top of the first card is indented, but a column block that began
    // there keeps the indent all the way down, so its columns stay straight.
    if (y - m_frame.top <= c.nIndentArea || c.bBlockIndent)
        return c.nSideIndent;
    return 0;
}

void COutputContext::MoveToColumn2()
{
    Cards& c = m_cards;
    c.nColumn = 2;
    const int shift = c.nColumnWidth + c.nGap;
    m_frame.left += shift;
    m_frame.right += shift;
    m_nX += shift;
    // The end of the first column is kept for ReplayBlock, which continues below it; the second
    // column then starts level with the first.
    c.nColumn1End = m_nY;
    m_nY = c.nBlockY;
}

void COutputContext::BackToColumn1()
{
    Cards& c = m_cards;
    c.nColumn = 1;
    // Callers set m_frame to the full card and m_nY to the starting line first, as both are read
    // here.
    m_frame.right = m_frame.left + m_nLeft + m_nRight + c.nColumnWidth + SideIndentAt(m_nY);
    c.nColumn1End = 0;
    c.nBlockY = m_nY;
    // Only the lines still to come are balanced on the new card, with the current paragraph
    // counted in full. With 20 in total, 12 put out and 3 in this paragraph, 20 + 3 - 12 = 11
    // remain, of which 3 count as put out.
    c.nTotal = c.nTotal + c.nReplayCount - c.nOutput;
    c.nOutput = c.nReplayCount;
}

int COutputContext::CardParagraph(const char* text, const ParaFormat& format)
{
    Cards& c = m_cards;
    if (format.nTypeCode == kTypeCardColumn) {
        if (!c.bCollecting) {
            c.bCollecting = true;
            const int side = SideIndentAt(m_nY);
            c.bBlockIndent = side > 0;
            const int lpx = m_pSurface->LogPixelsX();
            c.nGap = static_cast<int>(lpx * 0.25);
            // At 100 dots per inch, a card 500 wide with margins of 20, a gap of 25 and an indent
            // of 75 gives columns of (500 - 40 - 25 - 75) / 2 = 180.
            c.nColumnWidth = (c.nWidth - m_nLeft - m_nRight - c.nGap - side) / 2;
            c.nTotal = c.nOutput = 0;
            c.nColumn = 1;
            c.nBlockY = m_nY;
            // Saved before the frame is narrowed to one column, since ReplayBlock restores the
            // full width from it.
            c.savedFrame = m_frame;
            c.nColumn1End = 0;
            m_frame.right = m_frame.left + m_nLeft + m_nRight + c.nColumnWidth + side;
        }
        if (!Store(text, format))
            return -1;
        // Measured, not drawn: the block is balanced over two columns once it is whole.
        m_bDraw = false;
        const int lines = PrepareAndLayOut(text);
        m_bDraw = true;
        // Laying out moves the position even with drawing off, so it is taken back and every
        // paragraph is measured from the same place.
        m_nY -= lines * m_nLineHeight;
        m_nSheetY -= lines * m_nLineHeight;
        m_stored.back().nCount = static_cast<int16_t>(lines);
        c.nTotal += lines;
        return 0;
    }
    // The first paragraph of another type ends the block, which is drawn before that paragraph.
    if (c.bCollecting) {
        ReplayBlock();
        // The ending paragraph's own font and stops again.
        ReleaseParagraphFont();
        m_format = format;
        SelectParagraphFont();
    }
    PrepareAndLayOut(text);
    return 0;
}

void COutputContext::ReplayBlock()
{
    Cards& c = m_cards;
    c.bCollecting = false;
    c.bReplay = true;
    m_nY = c.nBlockY;
    const ParaFormat ending = m_format;
    // Paragraphs fill column 1 until it holds at least half of the lines. With counts 3, 4, 2 and
    // 2 the total is 11 and the mark 6: 3 is too few, 7 is enough, so the last two paragraphs go
    // into column 2.
    for (StoredParagraph& p : m_stored) {
        m_format = p.format;
        SelectParagraphFont();
        // Counted before the layout, because a card change during it calls BackToColumn1, which
        // reads both counts.
        c.nOutput += p.nCount;
        c.nReplayCount = p.nCount;
        PrepareAndLayOut(p.text);
        ReleaseParagraphFont();
        // A paragraph is never split between the columns.
        if (c.nColumn == 1 && (c.nTotal + 1) / 2 <= c.nOutput)
            MoveToColumn2();
    }
    c.bReplay = false;
    c.bBlockIndent = false;
    FreeStoredParagraphs();
    m_frame = c.savedFrame;
    m_format = ending;
    // Text after the block resumes one line below the end of column 1 when the block moved on to
    // column 2, otherwise one line below the current position.
    if (c.nColumn1End) {
        m_nY = c.nColumn1End + m_nLineHeight;
        c.nColumn1End = 0;
    } else {
        m_nY += m_nLineHeight;
    }
    c.nColumn = 1;
}
