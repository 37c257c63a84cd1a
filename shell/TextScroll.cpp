/*
 * Works out scrolling in whole lines: the last line that can be reached and the signed step for a
 * scroll-bar code.
 */
#include "TextScroll.h"

#include <algorithm>

#include "OutputContext.h"

namespace {
constexpr int kLine = COutputContext::kLinePixels;
}

int TextScrollRange(int totalHeight, int clientHeight)
{
    // For 480 pixels in a window of 240 this is 20 - 10 + 2 = 12.
    return std::max(1, totalHeight / kLine - clientHeight / kLine + 2);
}

int TextScrollStep(int code, int thumb, int firstLine, int lastLine, int clientHeight)
{
    // At least one line, so that paging still moves a very low window.
    const int page = std::max(1, clientHeight / kLine);
    int step;
    switch (code) {
    case kScrollLineUp: step = -1; break;
    case kScrollLineDown: step = 1; break;
    case kScrollPageUp: step = -page; break;
    case kScrollPageDown: step = page; break;
    case kScrollThumbPosition: step = thumb - firstLine; break;
    default: step = 0; break;
    }
    if (firstLine + step < 0)
        step = -firstLine;
    if (firstLine + step > lastLine)
        step = lastLine - firstLine;
    return step;
}
