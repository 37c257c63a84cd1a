#pragma once
// The arithmetic of a scrolling pane of fields, apart from its windows: the
// fields stand in rows of one to three columns, each as high as its text
// lines; the pane scrolls in whole text lines and keeps the point being
// edited in view.

#include <cstdint>
#include <vector>

// What the layout needs of one field.
struct PaneRow {
    int16_t lines = 2;    // height in text lines; only grows
    int16_t column = 1;   // 1-based; 1 starts a new row
    int16_t columns = 1;  // fields in the field's row
    bool isList = false;  // the list box: one pixel lower when created
};

struct PaneRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The rectangles of the fields from firstTop down (0 at creation; minus the
// scrolled pixels when laid out again). Neighbouring fields share their
// one-pixel borders; at creation the list box sits one pixel lower and the
// row after it starts at its bottom. Answers the last row's bottom.
int LayOutPane(const std::vector<PaneRow>& rows, int contentWidth, int lineHeight, int firstTop, bool creating,
               std::vector<PaneRect>& rects);

// The highest scroll position: content lines less the lines the pane shows, plus one; at least 1.
int16_t PaneScrollMaximum(int contentLines, int paneHeight, int lineHeight);

// The step of a scroll bar code (SB_LINEUP 0, SB_LINEDOWN 1, SB_PAGEUP 2,
// SB_PAGEDOWN 3, SB_THUMBPOSITION 4; any other code 0), held within the range.
int PaneScrollStep(int code, int thumb, int position, int maximum, int paneHeight, int lineHeight);

// Whether the point y (content pixels) must be scrolled into view, and the
// thumb position that shows it one line below the top, or with two more
// lines visible under it (below 0 means the top).
bool PaneVisibleThumb(int y, int position, int paneHeight, int lineHeight, int& thumb);
