/*
 * Works out field rectangles, scroll limits and scroll steps in whole pixels and lines, keeping no
 * state between calls. The caller holds the scroll position and passes it in.
 */
#include "PaneLayout.h"

#include <cstddef>

int LayOutPane(const std::vector<PaneRow>& rows, int contentWidth, int lineHeight, int firstTop, bool creating,
               std::vector<PaneRect>& rects)
{
    rects.assign(rows.size(), PaneRect());
    int x = 0;
    int rowTop = firstTop;
    int returned = firstTop;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PaneRow& row = rows[i];
        const int columns = row.columns > 0 ? row.columns : 1;
        if (row.column <= 1) {
            x = 0;
            rowTop = returned;
        }
        PaneRect& r = rects[i];
        r.left = x;
        r.top = rowTop;
        // With a width of 300 and three columns the fields span 0-102, 101-203 and 202-304: each
        // starts on the last pixel of its neighbour.
        r.right = contentWidth / columns + x + 2;
        r.bottom = rowTop + row.lines * lineHeight + 6;
        x = r.right - 1;
        returned = r.bottom - 1;
        if (creating && row.isList) {
            r.top = rowTop + 1;
            returned = r.bottom;
        }
    }
    return returned;
}

int16_t PaneScrollMaximum(int contentLines, int paneHeight, int lineHeight)
{
    if (lineHeight <= 0)
        return 1;
    // 40 content lines in a 300 pixel pane of 15 pixel lines give 40 - 20 + 1 = 21.
    const int maximum = contentLines - paneHeight / lineHeight + 1;
    return static_cast<int16_t>(maximum < 1 ? 1 : maximum);
}

int PaneScrollStep(int code, int thumb, int position, int maximum, int paneHeight, int lineHeight)
{
    const int page = lineHeight > 0 && paneHeight / lineHeight > 1 ? paneHeight / lineHeight : 1;
    int step = 0;
    switch (code) {
    case 0: step = -1; break;
    case 1: step = 1; break;
    case 2: step = -page; break;
    case 3: step = page; break;
    case 4: step = thumb - position; break;
    default: return 0;  // thumb tracking and the rest
    }
    // From position 3 a page up of 10 becomes -3.
    if (step < -position)
        step = -position;
    if (step > maximum - position)
        step = maximum - position;
    return step;
}

bool PaneVisibleThumb(int y, int position, int paneHeight, int lineHeight, int& thumb)
{
    const int top = position * lineHeight;
    const int bottom = top + paneHeight;
    thumb = position;
    if (y > top && y + 2 * lineHeight < bottom)
        return false;
    // At position 10, with 20 pixel lines and a 200 pixel pane, y = 380 gives 380 + 60 - 400 = 40,
    // so the thumb is 12.
    const int distance = y + 2 * lineHeight >= bottom ? y + 3 * lineHeight - bottom : y - lineHeight - top;
    thumb = (lineHeight > 0 ? distance / lineHeight : 0) + position;
    return true;
}
