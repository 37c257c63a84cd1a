#pragma once
// Line-break preparation of paragraph texts, in place: a zero byte ends a line
// inside a paragraph.

// Every CR LF pair becomes one zero byte and the text closes up; the freed bytes
// at the end are zeroed. Returns the new length, zero bytes included. `length` 0
// means the string's length. A text without CR is left alone.
int CollapseLineBreaks(char* text, int length);
// A leading LF becomes a blank; every other LF a zero byte, a CR before it a
// blank. `length` below 0 means the string's length; given, the scan goes past
// zero bytes already in the text (after CollapseLineBreaks).
void SplitAtLineFeeds(char* text, int length = -1);
void TabsToBlanks(char* text, int length = -1);
