// The faces' portable arithmetic: layouts by bitmap position, line breaking with
// the hanging indent, the right column, the list font and restored selections.

#include <gtest/gtest.h>

#include "FaceLayout.h"

namespace {

// Every character 10 wide, blanks 5.
struct Widths {
    int w[256];
    Widths()
    {
        for (int& x : w)
            x = 10;
        // The index goes through unsigned char because a table of 256 widths has no room for
        // negative characters.
        w[static_cast<unsigned char>(' ')] = 5;
    }
};

FaceRect Item(int l, int t, int r, int b)
{
    FaceRect f;
    f.left = l;
    f.top = t;
    f.right = r;
    f.bottom = b;
    return f;
}

TEST(FaceLayoutTest, BitmapPositions)
{
    const FaceRect item = Item(0, 0, 200, 40);
    // The picture is 16 by 16 and the gap 7. On the right the caption ends at 200 - 16 - 7 = 177
    // and the picture is centred at (40 - 16) / 2 = 12. Above and below, 16 + 7 = 23 is taken from
    // the height and the picture starts at (200 - 16) / 2 = 92. On the left the caption starts
    // straight at 16, without the gap.
    const struct {
        const char* comment;
        int position;
        FaceRect caption, bitmap;
        unsigned format;
    } rows[] = {
        {"left", kBitmapLeft, Item(16, 0, 200, 40), Item(0, 0, 16, 40), kFaceWordBreak},
        {"right, centred on the caption", kBitmapRight, Item(0, 0, 177, 40), Item(184, 12, 200, 28),
         kFaceWordBreak | kFaceRight},
        {"above", kBitmapAbove, Item(0, 23, 200, 40), Item(92, 0, 200, 23), kFaceWordBreak | kFaceCenter},
        {"below", kBitmapBelow, Item(0, 0, 200, 17), Item(92, 17, 200, 40), kFaceWordBreak | kFaceCenter},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        FaceLayoutResult r = LayoutFace(item, row.position, true, 16, 16, 7);
        EXPECT_EQ(row.caption.left, r.caption.left);
        EXPECT_EQ(row.caption.top, r.caption.top);
        EXPECT_EQ(row.caption.right, r.caption.right);
        EXPECT_EQ(row.caption.bottom, r.caption.bottom);
        EXPECT_EQ(row.bitmap.left, r.bitmap.left);
        EXPECT_EQ(row.bitmap.top, r.bitmap.top);
        EXPECT_EQ(row.bitmap.right, r.bitmap.right);
        EXPECT_EQ(row.bitmap.bottom, r.bitmap.bottom);
        EXPECT_EQ(row.format, r.format);
    }
    // Without a picture the position no longer counts: the caption keeps the full width and loses
    // the right alignment.
    FaceLayoutResult none = LayoutFace(item, kBitmapRight, false, 16, 16, 7);
    EXPECT_EQ(200, none.caption.right);
    EXPECT_EQ(kFaceWordBreak, none.format);
}

TEST(FaceLayoutTest, CaptionsBreakAtBlanksWithAHangingIndent)
{
    Widths w;
    // Lines come back as start and length into the caption, so they are cut out here to compare
    // them as words.
    auto texts = [](const std::string& s, const std::vector<CaptionLine>& lines) {
        std::vector<std::string> out;
        for (const CaptionLine& l : lines)
            out.push_back(s.substr(l.start, l.length));
        return out;
    };
    // 100 wide: "Chicken" (70) + " " (5) + "soup" would be 115.
    const std::string soup = "Chicken soup with rice";
    // "soup with" needs 40 + 5 + 40 = 85, which fits 100 but not the 60 left after an indent of
    // 40.
    EXPECT_EQ((std::vector<std::string>{"Chicken", "soup", "with", "rice"}), texts(soup, BreakCaption(soup, w.w, 100, 40)))
        << "later lines have 60";
    EXPECT_EQ((std::vector<std::string>{"Chicken", "soup with", "rice"}), texts(soup, BreakCaption(soup, w.w, 100, 0)));
    const std::string word = "Bouillabaisse";
    EXPECT_EQ((std::vector<std::string>{"Bouillabai", "sse"}), texts(word, BreakCaption(word, w.w, 100, 0)))
        << "a word longer than the item is cut inside it";
    EXPECT_EQ(2, CountCaptionLines(word, w.w, 100));
    // An empty caption still counts as one line.
    EXPECT_EQ(1, CountCaptionLines("", w.w, 100));
    EXPECT_EQ(3, CountCaptionLines("abc", w.w, 5)) << "a character wider than the room still advances";
}

TEST(FaceLayoutTest, RightColumn)
{
    CaptionColumns c = SplitCaptionColumns("title|12");
    EXPECT_TRUE(c.split);
    EXPECT_EQ("title", c.left);
    EXPECT_EQ("12", c.right);
    c = SplitCaptionColumns("no column");
    EXPECT_FALSE(c.split);
    EXPECT_EQ("no column", c.left);
    EXPECT_EQ("", c.right);
}

TEST(FaceLayoutTest, ListFontAndItemHeights)
{
    // The second argument is in tenths of a point when the first is -1: 120 gives 12 * 96 / 72 =
    // 16, and 100 gives 13.3, cut to 13. A height of 20 is taken as it stands.
    ListFontSize f = ListFontFromSettings(-1, -120, 96);
    EXPECT_EQ(-16, f.height) << "12 points at 96 pixels an inch";
    EXPECT_EQ(0, f.width);
    EXPECT_EQ(-16, ListFontFromSettings(-1, 120, 96).height) << "a positive width names the same size";
    EXPECT_EQ(-13, ListFontFromSettings(-1, -100, 96).height);
    EXPECT_EQ(20, ListFontFromSettings(20, 0, 96).height);
    EXPECT_EQ(48, FaceItemHeight(3, -16)) << "a negative font height still gives a positive item height";
    EXPECT_EQ(48, FaceItemHeight(3, 16));
}

TEST(FaceLayoutTest, RestoringTheSelection)
{
    // These rows fit the smaller of the first argument and the second less 2, never below 0: 5 - 2
    // = 3, while 1 - 2 becomes 0.
    EXPECT_EQ(3, RestoredTopIndex(10, 5));
    EXPECT_EQ(0, RestoredTopIndex(4, 1));
    EXPECT_EQ(2, RestoredTopIndex(2, 5));
    // The range is half open: 3 and 4 are inside, 5 is not.
    EXPECT_TRUE(RestoresSelection(3, 3, 5));
    EXPECT_TRUE(RestoresSelection(4, 3, 5));
    EXPECT_FALSE(RestoresSelection(2, 3, 5));
    EXPECT_FALSE(RestoresSelection(5, 3, 5));
}

}  // namespace
