#pragma once
// What the control faces work out before they draw: where caption and bitmap go
// inside an item, where a caption breaks into lines, the one-line caption with
// a right column, the list font from the settings, and the selection kept over
// a refill of a list.

#include <cstddef>
#include <string>
#include <vector>

// DrawText flags, as Windows numbers them.
constexpr unsigned kFaceCenter = 0x0001;
constexpr unsigned kFaceRight = 0x0002;
constexpr unsigned kFaceWordBreak = 0x0010;

enum FaceBitmapPosition { kBitmapLeft = 0, kBitmapRight = 1, kBitmapAbove = 2, kBitmapBelow = 3 };

struct FaceRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

struct FaceLayoutResult {
    FaceRect caption;
    FaceRect bitmap;
    unsigned format = kFaceWordBreak;
};

// `unit` is the width of 'c' in the current font; without a bitmap the sizes
// are not used.
FaceLayoutResult LayoutFace(const FaceRect& item, int position, bool hasBitmap, int bitmapWidth, int bitmapHeight,
                            int unit);

struct CaptionLine {
    size_t start;
    size_t length;
};

// Cuts at the last blank that fits, or inside a word that has none; blanks at
// a cut are skipped. Lines after the first have `indent` less room.
std::vector<CaptionLine> BreakCaption(const std::string& text, const int (&widths)[256], int available,
                                      int indent);
// The lines an item of this text takes (at least one).
int CountCaptionLines(const std::string& text, const int (&widths)[256], int available);

// "title|12": the title, and 12 for the right column; no '|' leaves right empty.
struct CaptionColumns {
    std::string left;
    std::string right;
    bool split = false;
};
CaptionColumns SplitCaptionColumns(const std::string& caption);

// The list font from the settings block: a negative height says the width
// holds minus ten times the point size; the height then follows the display's
// vertical pixels per inch. The settings' height otherwise stands.
struct ListFontSize {
    int height;
    int width;
};
ListFontSize ListFontFromSettings(int height, int width, int pixelsPerInchY);

// The item height of `lines` lines of a font of LOGFONT height `height`: never
// negative, whatever sign the height has.
int FaceItemHeight(int lines, int height);

// The top index to restore in a list of `count` items, and whether the kept
// selection goes back.
int RestoredTopIndex(int savedTop, int count);
bool RestoresSelection(int savedSelection, int topIndex, int count);
