// The list form's preview: only the row that rested 600 ms is shown, and the
// same entry is not shown twice in a row.

#include <gtest/gtest.h>

#include "PreviewDelay.h"

namespace {

class PreviewDelayTest : public ::testing::Test {
protected:
    uint32_t now = 1000;
    int64_t lastShown = CPreviewDelay::kNone;
    CPreviewDelay delay{[this] { return now; }, lastShown};
};

TEST_F(PreviewDelayTest, OnlyTheLastOfQuickChangesIsShown)
{
    EXPECT_EQ(CPreviewDelay::kNone, delay.Poll()) << "nothing waits";
    for (int64_t row : {11, 12, 13, 14}) {
        delay.SelectionChanged(row);
        now += 200;
        EXPECT_EQ(CPreviewDelay::kNone, delay.Poll()) << row;
    }
    EXPECT_EQ(400u, delay.Remaining());
    now += 399;
    EXPECT_EQ(CPreviewDelay::kNone, delay.Poll());
    now += 1;
    EXPECT_EQ(14, delay.Poll());
    EXPECT_FALSE(delay.IsWaiting());
    EXPECT_EQ(CPreviewDelay::kNone, delay.Poll()) << "shown once";
    EXPECT_EQ(14, lastShown);
}

TEST_F(PreviewDelayTest, TheEntryShownLastIsNotShownAgain)
{
    lastShown = 7;  // a list form before this one showed it
    delay.SelectionChanged(7);
    now += 600;
    EXPECT_EQ(CPreviewDelay::kNone, delay.Poll());
    EXPECT_FALSE(delay.IsWaiting());
    delay.SelectionChanged(8);
    now += 650;
    EXPECT_EQ(8, delay.Poll());
    delay.SelectionChanged(7);
    now += 600;
    EXPECT_EQ(7, delay.Poll());
}

TEST_F(PreviewDelayTest, TheTickCountMayWrap)
{
    now = 0xFFFFFF00u;
    delay.SelectionChanged(3);
    now += 0x200;  // past the wrap, 512 ms later
    EXPECT_EQ(88u, delay.Remaining());
    now += 88;
    EXPECT_EQ(3, delay.Poll());
}

}  // namespace
