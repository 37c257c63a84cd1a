/*
 * Computes the geometry and text breaks that the control faces need, without drawing anything.
 * LayoutFace divides an item between caption and bitmap, and BreakCaption cuts a caption into
 * offset and length pairs that refer to the caller's string. The rest are independent helpers for
 * columns, font size and list position. No state is shared.
 */
#include "FaceLayout.h"

#include <cstdlib>

namespace {

int MulDivRounded(int a, int b, int c)
{
    // The product is formed in 64 bits so that it cannot overflow before the division. Half of c
    // is added away from zero, which rounds to nearest for a positive c.
    long long p = static_cast<long long>(a) * b;
    long long half = c / 2;
    return static_cast<int>(p >= 0 ? (p + half) / c : (p - half) / c);
}

}  // namespace

FaceLayoutResult LayoutFace(const FaceRect& item, int position, bool hasBitmap, int bw, int bh, int unit)
{
    FaceLayoutResult r;
    r.caption = r.bitmap = item;
    r.format = kFaceWordBreak;
    // Without a bitmap both rectangles stay equal to the whole item.
    if (!hasBitmap)
        return r;
    switch (position) {
    case kBitmapLeft:
        r.caption.left += bw;
        r.bitmap.right = r.bitmap.left + bw;
        break;
    case kBitmapRight: {
        r.caption.right -= bw + unit;
        r.bitmap.left = r.bitmap.right - bw;
        const int ch = r.caption.Height();
        // Centres the bitmap vertically by moving both edges inward: in a height of 40 a bitmap 16
        // high moves top and bottom by 12 each. A taller bitmap moves them outward instead.
        r.bitmap.top += (ch - bh) / 2;
        r.bitmap.bottom += (bh - ch) / 2;
        r.format = kFaceWordBreak | kFaceRight;
        break;
    }
    case kBitmapAbove:
        r.caption.top += bh + unit;
        // The bitmap's rectangle includes the gap of one unit. Only its left edge is centred in
        // the next step; the right edge stays at the item's.
        r.bitmap.bottom = r.caption.top;
        r.bitmap.left += (r.bitmap.Width() - bw) / 2;
        r.format = kFaceWordBreak | kFaceCenter;
        break;
    case kBitmapBelow:
        r.caption.bottom -= bh + unit;
        r.bitmap.left += (r.caption.Width() - bw) / 2;
        r.bitmap.top = r.caption.bottom;
        r.format = kFaceWordBreak | kFaceCenter;
        break;
    default:
        break;
    }
    return r;
}

std::vector<CaptionLine> BreakCaption(const std::string& text, const int (&widths)[256], int available, int indent)
{
    std::vector<CaptionLine> lines;
    const size_t n = text.size();
    size_t pos = 0;
    int room = available;
    while (pos < n) {
        int sum = 0;
        size_t lastBlank = std::string::npos;
        size_t i = pos;
        for (; i < n; ++i) {
            // The blank is noted before the width test, so a blank that itself overflows is still
            // a place to cut. With widths of 10 and room for 50, "abcde fg" breaks at index 5 and
            // the second line starts at 6.
            if (text[i] == ' ')
                lastBlank = i;
            // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
            sum += widths[static_cast<unsigned char>(text[i])];
            if (sum > room)
                break;
        }
        if (i == n) {
            lines.push_back({pos, n - pos});
            break;
        }
        size_t cut = lastBlank != std::string::npos && lastBlank > pos ? lastBlank : i;
        // Without this step a cut at pos would add empty lines forever.
        if (cut == pos)
            cut = pos + 1;  // one character wider than the room still takes a line
        lines.push_back({pos, cut - pos});
        pos = cut;
        while (pos < n && text[pos] == ' ')
            ++pos;
        // The indent is taken off once, after the first line; later lines keep the reduced room.
        if (lines.size() == 1)
            room -= indent;
    }
    return lines;
}

int CountCaptionLines(const std::string& text, const int (&widths)[256], int available)
{
    size_t n = BreakCaption(text, widths, available, 0).size();
    // An empty text breaks into no lines, but its item still takes the height of one.
    return n ? static_cast<int>(n) : 1;
}

CaptionColumns SplitCaptionColumns(const std::string& caption)
{
    CaptionColumns c;
    size_t bar = caption.find('|');
    if (bar == std::string::npos) {
        c.left = caption;
        return c;
    }
    c.left = caption.substr(0, bar);
    // Only the first bar splits: "a|b|c" gives "b|c" on the right. The split flag tells "title|"
    // from "title", as both leave right empty.
    c.right = caption.substr(bar + 1);
    c.split = true;
    return c;
}

ListFontSize ListFontFromSettings(int height, int width, int pixelsPerInchY)
{
    if (height >= 0)
        return {height, width};
    // The width holds minus ten times the points; its sign has been seen both
    // ways, so the size is taken from its magnitude.
    const int points = std::abs(width) / 10;
    // A width of -120 means 12 points, which at 96 pixels per inch gives a height of -16. In a
    // LOGFONT a negative height asks for character height, and width 0 lets Windows choose the
    // width.
    return {-MulDivRounded(points, pixelsPerInchY, 72), 0};
}

int FaceItemHeight(int lines, int height)
{
    return lines * std::abs(height);
}

int RestoredTopIndex(int savedTop, int count)
{
    if (savedTop >= count) {
        // When the list has shrunk past the saved top, the last two items are shown: a saved top
        // of 10 with 8 items gives 6. One item or none gives 0.
        int top = count - 2;
        return top < 0 ? 0 : top;
    }
    return savedTop;
}

bool RestoresSelection(int savedSelection, int topIndex, int count)
{
    // A selection above the top index is not put back. With top 6 and 8 items, only 6 and 7
    // qualify.
    return savedSelection >= topIndex && savedSelection < count;
}
