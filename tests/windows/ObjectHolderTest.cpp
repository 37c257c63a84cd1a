// The mix-in's held object: deleted with its holder, released once.

#include <gtest/gtest.h>

#include "ObjectHolder.h"

namespace {

// Counts deletions in a variable of the test, which can still be read after the object itself is
// gone.
struct Tracked : CObject {
    explicit Tracked(int& count) : deletes(count) {}
    ~Tracked() override { ++deletes; }
    int& deletes;
};

TEST(ObjectHolder, DestroyingTheHolderDeletesTheHeldObject)
{
    int deletes = 0;
    {
        CObjectHolder holder;
        holder.HoldObject(new Tracked(deletes));
        EXPECT_FALSE(holder.CanStartDrag());
    }
    EXPECT_EQ(deletes, 1);
}

TEST(ObjectHolder, ReleasingTwiceAndReplacing)
{
    int deletes = 0;
    // Declared after the counter, so the holder is destroyed first and the counter outlives
    // anything it still holds.
    CObjectHolder holder;
    holder.ReleaseObject();  // empty: nothing
    holder.HoldObject(new Tracked(deletes));
    holder.HoldObject(new Tracked(deletes));
    EXPECT_EQ(deletes, 1) << "the first object went when the second came";
    holder.ReleaseObject();
    // A second release must find nothing; the count stays at 2.
    holder.ReleaseObject();
    EXPECT_EQ(deletes, 2);
    EXPECT_EQ(holder.GetHeldObject(), nullptr);
}

}  // namespace
