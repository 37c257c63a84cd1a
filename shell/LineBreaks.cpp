/*
 * Rewrites paragraph text inside the caller's own buffer: line breaks become zero bytes, so one
 * buffer can hold several C strings and only its length tells where the paragraph ends.
 */
#include "LineBreaks.h"

#include <cstring>

int CollapseLineBreaks(char* text, int length)
{
    if (!text)
        return 0;
    if (length <= 0)
        length = static_cast<int>(std::strlen(text));
    if (!std::memchr(text, '\r', length))
        return length;
    int out = 0;
    for (int i = 0; i < length; ++i) {
        // With "a\r\nb" and length 4 the buffer ends as a, zero, b, zero, and 3 is returned.
        if (text[i] == '\r' && i + 1 < length && text[i + 1] == '\n') {
            text[out++] = '\0';
            ++i;
        } else {
            text[out++] = text[i];
        }
    }
    std::memset(text + out, 0, length - out);
    return out;
}

void SplitAtLineFeeds(char* text, int length)
{
    if (!text)
        return;
    if (length < 0)
        length = static_cast<int>(std::strlen(text));
    if (length == 0)
        return;
    if (text[0] == '\n')
        text[0] = ' ';
    // Starts at 1 so that text[i - 1] exists; index 0 is dealt with above.
    for (int i = 1; i < length; ++i) {
        if (text[i] == '\n') {
            text[i] = '\0';
            if (text[i - 1] == '\r')
                text[i - 1] = ' ';
        }
    }
}

void TabsToBlanks(char* text, int length)
{
    if (!text)
        return;
    if (length < 0)
        length = static_cast<int>(std::strlen(text));
    for (int i = 0; i < length; ++i)
        if (text[i] == '\t')
            text[i] = ' ';
}
