#pragma once
// The text window's scrolling in lines of 24 pixels.

// The last line the window can scroll to for a document of `totalHeight` pixels.
int TextScrollRange(int totalHeight, int clientHeight);

enum TextScrollCode { kScrollLineUp = 0, kScrollLineDown = 1, kScrollPageUp = 2, kScrollPageDown = 3,
                      kScrollThumbPosition = 4 };

// The lines to move for a scroll-bar code, cut so that the first visible line
// stays between 0 and the last line.
int TextScrollStep(int code, int thumb, int firstLine, int lastLine, int clientHeight);
