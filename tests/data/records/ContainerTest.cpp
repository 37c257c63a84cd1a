/*
 * Tests the containers that own their elements: sorted insertion, the current index, comparison,
 * deletion, lookup by key and the stored form. Items that count their living instances show when a
 * container deletes what it holds; the counters are shared by the tests, so each test must free
 * its items. Expected stored forms are written out by hand, compared with what is stored and
 * loaded back. One rule runs through it, that an element has one owner: the compile-time checks
 * rule out calls that would share elements, and loading must refuse data that names the same
 * object twice.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "CategoryArray.h"
#include "CustObArray.h"
#include "CustObList.h"
#include "ListItem.h"
#include "RecordTestSupport.h"

namespace {

// List items that count how many of them are alive, so a test sees every
// delete (and ASan sees a second one).
struct CountedItem : CListItem {
    static int alive;
    CountedItem(const char* name, int16_t index) : CListItem(name, 1u, 'R') { m_nIndex = index; ++alive; }
    ~CountedItem() override { --alive; }
};
int CountedItem::alive = 0;

struct CountedNode : CategoryListItem {
    static int alive;
    explicit CountedNode(int16_t relIndex, const char* name = "")
    {
        m_nRelIndex = relIndex;
        m_strName = name;
        ++alive;
    }
    ~CountedNode() override { --alive; }
};
int CountedNode::alive = 0;

// GetItem gives null both for a null slot and for an element that is not a list item, so both read
// as (null) here. GetAt returns the element itself.
std::vector<std::string> Names(const CCustObArray& array)
{
    std::vector<std::string> names;
    for (int i = 0; i < array.GetSize(); ++i) {
        const CListItem* item = array.GetItem(i);
        names.push_back(item ? item->m_strName.str() : "(null)");
    }
    return names;
}

std::vector<int> Indexes(const CCustObArray& array)
{
    std::vector<int> indexes;
    for (int i = 0; i < array.GetSize(); ++i) {
        const CListItem* item = array.GetItem(i);
        indexes.push_back(item ? item->m_nIndex : -99);
    }
    return indexes;
}

// Detection of the operations that would share elements between owners.
template <class T, class = void>
struct HasCopy : std::false_type {};
// Chosen over the general template only when the call inside decltype compiles; otherwise the
// substitution fails quietly and the answer stays false. declval gives operands without making any
// object.
template <class T>
struct HasCopy<T, std::void_t<decltype(std::declval<T&>().Copy(std::declval<const T&>()))>> : std::true_type {};
template <class T, class = void>
struct HasAppend : std::false_type {};
template <class T>
struct HasAppend<T, std::void_t<decltype(std::declval<T&>().Append(std::declval<const T&>()))>>
    : std::true_type {};
template <class T, class = void>
struct HasAddList : std::false_type {};
// The const in the argument matters: a list is itself an object, and a non-const pointer to one
// could be taken as a single element to add, which would make the answer true for the wrong
// reason.
template <class T>
struct HasAddList<T, std::void_t<decltype(std::declval<T&>().AddTail(std::declval<const T*>()))>>
    : std::true_type {};

}  // namespace

static_assert(!HasCopy<CCustObArray>::value, "an owning array cannot share its elements");
static_assert(!HasAppend<CRefList>::value, "an owning array cannot share its elements");
static_assert(!HasAddList<CCustObList>::value, "an owning list cannot share its elements");
// A detector that is false for everything would let the checks above pass. CObList does take
// another list, so this shows that HasAddList can be true.
static_assert(HasAddList<CObList>::value, "the detection itself works");

TEST(CustObArray, AddSortedPlacesByListOrder)
{
    // Case decides only between names that are otherwise the same: apple goes before Banana, as in
    // a dictionary, and before Apple. The accented names are written as two adjoining literals
    // because a hex escape takes in every hex digit after it, and the c of clair would be read as
    // part of the number.
    struct Row {
        const char* what;
        std::vector<const char*> names;  // existing elements, index fields 10, 20, ...
                                         // (renumbering leaves those before the item alone)
        const char* item;                // inserted, index field 99
        bool renumber;
        std::vector<std::string> order;
        // With renumbering, the new element and those after it get their positions as index:
        // Banana at 1 among 10 and 20 gives 10, 1, 2. Without it the new one keeps 99.
        std::vector<int> indexes;
        int result;
    } rows[] = {
        {"between two, renumbered", {"Apple", "Cherry"}, "Banana", true,
         {"Apple", "Banana", "Cherry"}, {10, 1, 2}, 1},
        {"between two, not renumbered", {"Apple", "Cherry"}, "Banana", false,
         {"Apple", "Banana", "Cherry"}, {10, 99, 20}, 1},
        {"equal names: after all of them", {"Apple", "Banana", "Banana", "Cherry"}, "Banana", true,
         {"Apple", "Banana", "Banana", "Banana", "Cherry"}, {10, 20, 30, 3, 4}, 3},
        {"last: appended", {"Apple"}, "Zucchini", true, {"Apple", "Zucchini"}, {10, 1}, 1},
        {"last, not renumbered: index kept", {"Apple"}, "Zucchini", false, {"Apple", "Zucchini"}, {10, 99}, 1},
        {"into an empty array", {}, "Apple", true, {"Apple"}, {0}, 0},
        {"first", {"Banana", "Cherry"}, "apple", true, {"apple", "Banana", "Cherry"}, {0, 1, 2}, 0},
        {"lower case sorts before upper case", {"apple"}, "Apple", true, {"apple", "Apple"}, {10, 1}, 1},
        {"upper case goes after lower case", {"Apple"}, "apple", true, {"apple", "Apple"}, {0, 1}, 0},
        {"accents sort beside their letter", {"Eclair", "Fudge"}, "\xC9" "clair", true,
         {"Eclair", "\xC9" "clair", "Fudge"}, {10, 1, 2}, 1},
    };
    for (const Row& row : rows) {
        CCustObArray array;
        int16_t index = 10;
        for (const char* name : row.names) {
            auto* item = new CListItem(name, 1u, 'R');
            item->m_nIndex = index;
            index = static_cast<int16_t>(index + 10);
            array.Add(item);
        }
        auto* item = new CListItem(row.item, 2u, 'R');
        item->m_nIndex = 99;
        EXPECT_EQ(row.result, array.AddSorted(item, row.renumber)) << row.what;
        EXPECT_EQ(row.order, Names(array)) << row.what;
        EXPECT_EQ(row.indexes, Indexes(array)) << row.what;
        // Compares pointers, since with equal names the order of names cannot tell which Banana is
        // the new one.
        EXPECT_EQ(item, array.GetAt(row.result)) << row.what;
    }
}

TEST(CustObArray, AddSortedPassesOverNullsAndOtherClasses)
{
    CCustObArray array;
    array.Add(new CListItem("Apple", 1u, 'R'));
    array.Add(nullptr);
    array.Add(new CItem(5u, 'R'));  // not a list item: no name, no index
    array.Add(new CListItem("Cherry", 1u, 'R'));
    // The null and the CItem are skipped in the comparison but keep their places, so Banana lands
    // at 3, just before Cherry. Renumbering starts there; Apple keeps the index 0 it was made
    // with.
    EXPECT_EQ(3, array.AddSorted(new CListItem("Banana", 1u, 'R'), TRUE));
    EXPECT_EQ((std::vector<std::string>{"Apple", "(null)", "(null)", "Banana", "Cherry"}), Names(array));
    EXPECT_EQ((std::vector<int>{0, -99, -99, 3, 4}), Indexes(array));
    EXPECT_EQ(-1, array.AddSorted(nullptr, TRUE));
    EXPECT_EQ(5, array.GetSize());
}

TEST(CustObArray, CurrentIndex)
{
    CCustObArray array;
    EXPECT_EQ(0, array.GetCurrent());
    EXPECT_EQ(CCustObArray::kNoOwner, array.m_lOwner);
    for (int16_t index : {4, 7, 4, 9})
        array.Add(new CountedItem("x", index));

    // The rows share one array and each starts from the position the row before left, so their
    // order matters. The unchanged rows expect that earlier position.
    struct Row {
        const char* what;
        int position;  // -100: SelectByIndex(value) instead
        int value;
        int expected;
    } rows[] = {
        {"set to a valid position", 1, 0, 1},
        {"set to -1: unchanged", -1, 0, 1},
        {"set to the count: unchanged", 4, 0, 1},
        {"select index 4: the last match wins", -100, 4, 2},
        {"select index 9", -100, 9, 3},
        {"select an index nobody has: unchanged", -100, 5, 3},
        {"set to 0", 0, 0, 0},
    };
    for (const Row& row : rows) {
        if (row.position == -100)
            array.SelectByIndex(static_cast<int16_t>(row.value));
        else
            array.SetCurrent(row.position);
        EXPECT_EQ(row.expected, array.GetCurrent()) << row.what;
    }
}

TEST(CustObArray, DeleteAllDeletesAndResetsOnlyWhenFilled)
{
    CountedItem::alive = 0;
    {
        CCustObArray array;
        // Written to the field directly, as SetCurrent ignores a position outside the array and
        // this one is empty.
        array.m_nCurrent = 3;
        array.DeleteAll();  // empty: untouched
        EXPECT_EQ(3, array.GetCurrent());

        array.Add(new CountedItem("a", 0));
        array.Add(nullptr);
        array.Add(new CountedItem("b", 1));
        array.m_nCurrent = 2;
        EXPECT_EQ(2, CountedItem::alive);
        array.DeleteAll();
        EXPECT_EQ(0, CountedItem::alive);
        EXPECT_EQ(0, array.GetSize());
        EXPECT_EQ(0, array.GetCurrent());
        EXPECT_TRUE(array.IsEmpty());

        array.Add(new CountedItem("c", 0));
    }
    EXPECT_EQ(0, CountedItem::alive);  // the destructor deletes what is left
}

TEST(CustObArray, ComparesIdsAndKindsOnly)
{
    auto make = [](std::vector<std::pair<uint32_t, char>> entries, const char* name) {
        auto array = std::make_unique<CCustObArray>();
        for (auto& e : entries)
            array->Add(new CListItem(name, e.first, e.second));
        return array;
    };
    auto base = make({{1, 'R'}, {2, 'M'}}, "Apple");
    struct Row {
        const char* what;
        std::unique_ptr<CCustObArray> other;
        bool equal;
    };
    // A Row holds a unique_ptr and cannot be copied, which rules out filling the vector from an
    // initializer list; the rows are moved in one by one.
    std::vector<Row> rows;
    rows.push_back({"same ids and kinds, other names", make({{1, 'R'}, {2, 'M'}}, "Pear"), true});
    rows.push_back({"another kind", make({{1, 'R'}, {2, 'R'}}, "Apple"), false});
    rows.push_back({"another id", make({{1, 'R'}, {3, 'M'}}, "Apple"), false});
    rows.push_back({"fewer elements", make({{1, 'R'}}, "Apple"), false});
    auto withNull = make({{1, 'R'}}, "Apple");
    withNull->Add(nullptr);
    rows.push_back({"a null element", std::move(withNull), false});
    for (const Row& row : rows) {
        EXPECT_EQ(row.equal, bool(base->IsEqual(*row.other))) << row.what;
        EXPECT_EQ(!row.equal, bool(base->IsNotEqual(*row.other))) << row.what;
    }
}

TEST(CustObArray, RemoveNullsClosesGaps)
{
    CCustObArray array;
    // A null at the start and two side by side: a loop that steps on after each removal would miss
    // the second of the pair.
    array.Add(nullptr);
    array.Add(new CListItem("a", 1u, 'R'));
    array.Add(nullptr);
    array.Add(nullptr);
    array.Add(new CListItem("b", 1u, 'R'));
    array.RemoveNulls();
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), Names(array));
}

namespace {

// Three elements: two of one class and one of another, owner 42, current 2.
Bytes ThreeElementForm()
{
    // Classes and objects are numbered in one sequence from 1 as they first appear. CListItem
    // takes 1 and Apple 2; Pear names class 1 again and becomes 3; TOCListItem takes 4 and Soups
    // 5. The count comes before the elements, the owner and the current index after them.
    return Bytes()
        .U16(3)
        .NewClass(5, "CListItem")  // class index 1, object 2
        .Id("000001").U8('R').Text("Apple").Id("000001").I16(0)
        .OldClass(1)               // object 3
        .Id("000002").U8('R').Text("Pear").Id("000002").I16(1)
        .NewClass(5, "TOCListItem")  // class index 4, object 5
        .Id("000003").U8('T').Text("Soups").Id("000003").I16(2)
        .I32(42)
        .I16(2);
}

void FillThree(CCustObArray& array)
{
    array.Add(new CListItem("Apple", 1u, 'R'));
    array.Add(new CListItem("Pear", 2u, 'R'));
    array.GetItem(1)->m_nIndex = 1;
    array.Add(new TOCListItem("Soups", 3u, 'T'));
    array.GetItem(2)->m_nIndex = 2;
    array.m_lOwner = 42;
    array.m_nCurrent = 2;
}

}  // namespace

TEST(CustObArrayArchive, ThreeElementsWithOwnerAndCurrentIndex)
{
    CCustObArray array;
    FillThree(array);
    const Bytes form = ThreeElementForm();
    EXPECT_EQ(form.str(), StoreForm(array));

    CCustObArray back;
    back.Add(new CountedItem("old", 0));  // replaced by what is read
    ASSERT_TRUE(LoadForm(back, form.str()));
    EXPECT_EQ(0, CountedItem::alive);
    EXPECT_EQ((std::vector<std::string>{"Apple", "Pear", "Soups"}), Names(back));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), Indexes(back));
    EXPECT_STREQ("TOCListItem", back.GetAt(2)->GetRuntimeClass()->m_lpszClassName);
    EXPECT_EQ(42, back.m_lOwner);
    EXPECT_EQ(2, back.GetCurrent());
    // IsEqual looks at ids and kinds only, which is why names and indexes have their own checks
    // above.
    EXPECT_TRUE(back.IsEqual(array));
}

TEST(CustObArrayArchive, RecipeListUnderItsOwnName)
{
    CRecipeList list;
    auto* entry = new CRecipeListItem;
    entry->m_id.SetNumber(9);
    entry->m_cKind = 'R';
    entry->m_strName = "Pie";
    list.Add(entry);
    // StoreObject puts the container's own class in front, which StoreForm leaves out. The list
    // was given no owner, so the owner field holds its starting value, 999999.
    const std::string expected = Bytes()
                                     .NewClass(5, "CRecipeList")
                                     .U16(1)
                                     .NewClass(5, "CRecipeListItem")
                                     .Id("000009").U8('R').Text("Pie").Id("000009").I16(0)
                                     .I16(0).Id("000000").Zeros(86).I16(0)
                                     .I32(999999)
                                     .I16(0)
                                     .str();
    EXPECT_EQ(expected, StoreObject(&list));
    std::unique_ptr<CRecipeList> back = LoadObject<CRecipeList>(expected);
    ASSERT_TRUE(back);
    ASSERT_EQ(1, back->GetSize());
    ASSERT_TRUE(back->GetItem(0));
    EXPECT_STREQ("Pie", back->GetItem(0)->m_strName);
    EXPECT_EQ(999999, back->m_lOwner);
}

TEST(CustObArrayArchive, DamagedFilesAreRefused)
{
    const std::string item = Bytes().Id("000001").U8('R').Text("A").Id("000001").I16(0).str();
    // In the first row the class is number 1 and the item 2, so the tag 2 that follows points back
    // at the item. In the second, 0xFFFF says that a 32-bit count follows; reading must stop with
    // an archive exception when the elements run out. In the third, only two of the owner's four
    // bytes are there.
    struct Row {
        const char* what;
        std::string bytes;
    } rows[] = {
        {"the same element twice (a back reference)",
         Bytes().U16(2).NewClass(5, "CListItem").Append(Bytes()).str() + item +
             Bytes().U16(2).I32(0).I16(0).str()},
        {"a count far beyond the elements",
         Bytes().U16(0xFFFF).U32(0x7FFFFFFF).NewClass(5, "CListItem").str() + item},
        {"cut inside the owner number",
         Bytes().U16(1).NewClass(5, "CListItem").str() + item + Bytes().U16(7).str()},
        {"an unknown class", Bytes().U16(1).NewClass(5, "CNoSuchItem").str() + item},
    };
    for (const Row& row : rows) {
        CCustObArray array;
        EXPECT_THROW(LoadForm(array, row.bytes), CArchiveException) << row.what;
    }
    // The reference array takes only references.
    CRefList refs;
    // Owner and current index are present and TOCListItem is a known class, so only the element's
    // type is left as the reason for refusing it.
    const std::string toc = Bytes().U16(1).NewClass(5, "TOCListItem").str() + item +
                            Bytes().I32(0).I16(0).str();
    EXPECT_THROW(LoadForm(refs, toc), CArchiveException);
}

TEST(CustObArrayArchive, CurrentIndexOutsideTheArrayReadsAsZero)
{
    // One element with a stored position of 5. Unlike the damaged files this one loads: the
    // position falls back to 0 and the owner, 7, is kept.
    const std::string bytes = Bytes()
                                  .U16(1)
                                  .NewClass(5, "CListItem")
                                  .Id("000001").U8('R').Text("A").Id("000001").I16(0)
                                  .I32(7)
                                  .I16(5)
                                  .str();
    CCustObArray array;
    ASSERT_TRUE(LoadForm(array, bytes));
    EXPECT_EQ(0, array.GetCurrent());
    EXPECT_EQ(7, array.m_lOwner);
}

TEST(RefList, DeepCopyAndDeleteAll)
{
    CRefList source;
    source.Add(new RefListItem("Tip", "Stir well", 1u, 'K'));
    source.Add(nullptr);
    source.Add(new RefListItem("Photo", "pie.cmp", 2u, 'P'));
    CRefList copy;
    copy.Add(new RefListItem("Old", "", 9u, 'K'));
    copy.m_nCurrent = 1;
    copy.CopyFrom(source);
    ASSERT_EQ(3, copy.GetSize());
    EXPECT_EQ(nullptr, copy.GetAt(1));
    EXPECT_NE(source.GetAt(0), copy.GetAt(0));
    EXPECT_TRUE(copy.GetItem(0)->IsEqual(*source.GetItem(0)));
    copy.GetItem(2)->m_strContent = "tart.cmp";
    EXPECT_STREQ("pie.cmp", source.GetItem(2)->m_strContent);
    // A copy that cleared the target first would empty the source as well here.
    copy.CopyFrom(copy);  // copying onto itself keeps the entries
    EXPECT_EQ(3, copy.GetSize());

    // CCustObArray differs: its DeleteAll leaves the current index as it is when there is nothing
    // to delete.
    CRefList empty;
    empty.m_nCurrent = 4;
    empty.DeleteAll();  // the current index is reset even when empty
    EXPECT_EQ(0, empty.GetCurrent());
}

TEST(ItemArray, FindByIndex)
{
    CItemArray array;
    for (int16_t index : {3, 8, 3})
        array.Add(new CountedItem("x", index));
    // The opposite choice from SelectByIndex, which takes the last match: with 3, 8, 3 this is
    // position 0, not 2.
    EXPECT_EQ(array.GetAt(0), array.FindByIndex(3));  // the first match
    EXPECT_EQ(array.GetAt(1), array.FindByIndex(8));
    EXPECT_EQ(nullptr, array.FindByIndex(4));
}

TEST(CategoryArray, AddItemAndLookup)
{
    CountedNode::alive = 0;
    {
        CCategoryArray cache;
        EXPECT_EQ(-1, cache.GetHighestKey());
        // Each node is stored at the next position and also mapped under its m_nRelIndex, so key 5
        // finds position 1 and key 2 position 2. The highest key is the largest, not the last one
        // added.
        for (int16_t relIndex : {0, 5, 2})
            cache.AddItem(new CountedNode(relIndex));
        EXPECT_EQ(5, cache.GetHighestKey());
        EXPECT_EQ(cache.GetAt(1), cache.Lookup(5));
        EXPECT_EQ(cache.GetAt(2), cache.Lookup(2));
        EXPECT_EQ(nullptr, cache.Lookup(1));

        cache.DeleteAll();
        EXPECT_EQ(0, CountedNode::alive);
        EXPECT_EQ(-1, cache.GetHighestKey());
        // The map has to be emptied with the array, or it would return pointers to deleted nodes.
        EXPECT_EQ(nullptr, cache.Lookup(5));
        EXPECT_EQ(0, cache.GetSize());

        // A second node under a key already used: both stay owned, the map
        // finds the newer one.
        auto* first = new CountedNode(3, "first");
        auto* second = new CountedNode(3, "second");
        cache.AddItem(first);
        cache.AddItem(second);
        EXPECT_EQ(second, cache.Lookup(3));
        EXPECT_EQ(2, cache.GetSize());
    }
    EXPECT_EQ(0, CountedNode::alive);
}

TEST(CategoryArray, SetItemKeepsEveryNodeOwnedOnce)
{
    CountedNode::alive = 0;
    {
        CCategoryArray cache;
        cache.AddItem(new CountedNode(0, "zero"));
        cache.AddItem(new CountedNode(1, "one"));

        // A node at the position: it takes the contents, the map the node.
        auto* given = new CountedNode(0, "given");
        // Position 1 holds the node one. It takes over the contents of given, while the key 1
        // leads to given itself, so GetItem(1) and Lookup(1) return two objects with the same
        // name. Three nodes live: zero, one and given. The key is the position passed in, not the
        // 0 the node was made with.
        cache.SetItem(1, given);
        EXPECT_EQ(2, cache.GetSize());
        EXPECT_STREQ("given", cache.GetItem(1)->m_strName);
        EXPECT_EQ(given, cache.Lookup(1));
        EXPECT_EQ(3, CountedNode::alive);

        // Another node under the same key: the one the map alone held goes.
        auto* again = new CountedNode(0, "again");
        // The node given was reachable through the map alone, so replacing it there must delete it
        // or it would leak; the count stays at 3. The pointer given is not valid after this call.
        cache.SetItem(1, again);
        EXPECT_EQ(3, CountedNode::alive);
        EXPECT_EQ(again, cache.Lookup(1));

        // No node at the position: appended, held under its index and the position.
        auto* appended = new CountedNode(7, "seven");
        // With two nodes there is no position 4, so the node lands at position 2. It is now under
        // two keys, 7 and 4, yet counts as one node of four and must be deleted once.
        cache.SetItem(4, appended);
        EXPECT_EQ(3, cache.GetSize());
        EXPECT_EQ(appended, cache.Lookup(7));
        EXPECT_EQ(appended, cache.Lookup(4));
        EXPECT_EQ(7, cache.GetHighestKey());
        EXPECT_EQ(4, CountedNode::alive);

        cache.DeleteAll();
        EXPECT_EQ(0, CountedNode::alive);
        EXPECT_EQ(-1, cache.GetHighestKey());
    }
    EXPECT_EQ(0, CountedNode::alive);
}

TEST(CategoryArray, InsertItemsCopiesUnderTheirPositions)
{
    CCategoryArray cache;
    cache.AddItem(new CountedNode(0, "zero"));
    {
        CCategoryArray other;
        other.AddItem(new CountedNode(10, "ten"));
        other.AddItem(new CountedNode(11, "eleven"));
        // The nodes are copied, since other deletes its own at the end of this block. The copies
        // go in at positions 1 and 2 and are keyed by those, not by their old 10 and 11; hence the
        // highest key is 2.
        cache.InsertItems(cache.GetSize(), other);
    }  // the other array and its nodes are gone
    ASSERT_EQ(3, cache.GetSize());
    EXPECT_STREQ("ten", cache.Lookup(1)->m_strName);
    EXPECT_STREQ("eleven", cache.Lookup(2)->m_strName);
    EXPECT_EQ(cache.GetAt(2), cache.Lookup(2));
    EXPECT_EQ(2, cache.GetHighestKey());
    cache.DeleteAll();
    EXPECT_EQ(0, CountedNode::alive);
}

TEST(CategoryArray, ReadBackNodesAreKeyed)
{
    CCategoryArray cache;
    auto* node = new CategoryListItem;
    node->m_strName = "Soups";
    // The node sits at position 0 but has index 4, so finding it under 4 after loading shows that
    // the key comes from the node and not from its place.
    node->m_nRelIndex = 4;
    cache.AddItem(node);
    CCategoryArray back;
    ASSERT_TRUE(LoadForm(back, StoreForm(cache)));
    ASSERT_TRUE(back.Lookup(4));
    EXPECT_STREQ("Soups", back.Lookup(4)->m_strName);
    EXPECT_EQ(4, back.GetHighestKey());
}

TEST(CustObList, DeleteAllAndArchive)
{
    CountedItem::alive = 0;
    {
        CCustObList list;
        list.AddTail(new CountedItem("a", 0));
        list.AddTail(new CountedItem("b", 0));
        list.DeleteAll();
        EXPECT_EQ(0, CountedItem::alive);
        EXPECT_TRUE(list.IsEmpty());
        list.AddTail(new CountedItem("c", 0));
    }
    EXPECT_EQ(0, CountedItem::alive);

    CCustObList list;
    list.AddTail(new CItem(1u, 'R'));
    list.AddTail(new CItem(2u, 'M'));
    const std::string form =
        Bytes().U16(2).NewClass(5, "CItem").Id("000001").U8('R').OldClass(1).Id("000002").U8('M').str();
    EXPECT_EQ(form, StoreForm(list));
    // Tagged, the list itself takes indexes 1 and 2 and the item class 3.
    EXPECT_EQ(Bytes()
                  .NewClass(5, "CCustObList")
                  .U16(2)
                  .NewClass(5, "CItem").Id("000001").U8('R')
                  .OldClass(3).Id("000002").U8('M')
                  .str(),
              StoreObject(&list));

    CCustObList back;
    back.AddTail(new CountedItem("old", 0));
    ASSERT_TRUE(LoadForm(back, form));
    EXPECT_EQ(0, CountedItem::alive);
    ASSERT_EQ(2, back.GetCount());
    EXPECT_TRUE(static_cast<CItem*>(back.GetTail())->IsEqual(CItem(2u, 'M')));
}

TEST(CustObList, DamagedListsAreRefused)
{
    // Null entries are passed over.
    CCustObList list;
    ASSERT_TRUE(LoadForm(list, Bytes().U16(3).U16(0).NewClass(5, "CItem").Id("000001").U8('R').U16(0).str()));
    EXPECT_EQ(1, list.GetCount());

    // The same object twice would be deleted twice.
    CCustObList twice;
    EXPECT_THROW(LoadForm(twice, Bytes().U16(2).NewClass(5, "CItem").Id("000001").U8('R').U16(2).str()),
                 CArchiveException);

    // A typed list takes only its class.
    CCustObList categories(RUNTIME_CLASS(CategoryListItem));
    EXPECT_THROW(LoadForm(categories, Bytes().U16(1).NewClass(5, "CItem").Id("000001").U8('R').str()),
                 CArchiveException);
}

// Two owners in one archive, the second referring back to the first's
// element: loading must not give both the same object (it would be deleted
// twice). Each kind of owning container refuses it.
TEST(OwningContainers, ABackReferenceToAnotherOwnersElementIsRefused)
{
    CCustObArray first;
    first.Add(new CListItem("Apple", 1u, 'R'));
    struct Case {
        const char* why;
        // Stores a container that holds the first one's element, in the same archive, which makes
        // the archive write a back reference instead of the item.
        std::function<void(CArchive&, CObject*)> storeSecond;
        std::function<std::unique_ptr<CObject>()> makeSecond;
    } const cases[] = {
        {"an array",
         [](CArchive& ar, CObject* shared) {
             CCustObArray second;
             second.Add(shared);
             second.Serialize(ar);
             // Takes the element out without deleting it; otherwise second's destructor would
             // delete what first still owns.
             second.RemoveAll();
         },
         [] { return std::make_unique<CCustObArray>(); }},
        {"a list",
         [](CArchive& ar, CObject* shared) {
             CCustObList second;
             second.AddTail(shared);
             second.Serialize(ar);
             second.RemoveAll();
         },
         [] { return std::make_unique<CCustObList>(); }},
    };
    for (const Case& c : cases) {
        const std::string bytes = StoreWith([&](CArchive& ar) {
            first.Serialize(ar);
            c.storeSecond(ar, first.GetAt(0));
        });
        CCustObArray loadedFirst;
        std::unique_ptr<CObject> loadedSecond = c.makeSecond();
        // Both loads must use one archive, because a back reference can only be resolved against
        // objects read earlier from it. The first load succeeds and the second throws.
        EXPECT_THROW(LoadWith(bytes,
                              [&](CArchive& ar) {
                                  loadedFirst.Serialize(ar);
                                  loadedSecond->Serialize(ar);
                              }),
                     CArchiveException)
            << c.why;
        EXPECT_EQ(1, loadedFirst.GetSize()) << c.why;
        if (auto* list = dynamic_cast<CCustObList*>(loadedSecond.get()))
            EXPECT_EQ(0, list->GetCount()) << c.why;
        else
            EXPECT_EQ(0, static_cast<CCustObArray*>(loadedSecond.get())->GetSize()) << c.why;
        // Both go out of scope here: one delete of the element, which ASan checks.
    }
}

// Positions are 32-bit in memory; the stored form keeps its 16-bit fields.
TEST(OwningContainers, PositionsPast32767)
{
    CCustObArray array;
    for (int i = 0; i < 40000; ++i)
        array.Add(new CListItem("x", static_cast<uint32_t>(i + 1), 'R'));
    array.SetCurrent(39999);
    EXPECT_EQ(39999, array.GetCurrent());
    // The name y sorts after the 40000 x entries, so the item lands at position 40000, which
    // renumbering writes into its index. That number does not fit 16 bits with a sign, so it shows
    // that the field and the search are wider in memory.
    array.AddSorted(new CListItem("y", 40001u, 'R'), TRUE);
    EXPECT_EQ(40000, array.GetItem(40000)->m_nIndex);
    array.SelectByIndex(40000);
    EXPECT_EQ(40000, array.GetCurrent());

    CCustObArray back;
    ASSERT_TRUE(LoadForm(back, StoreForm(array)));
    EXPECT_EQ(40001, back.GetSize());
    EXPECT_EQ(0, back.GetCurrent()) << "a current position the stored field cannot hold reads as the first";
    // Two fields, two rules: an index too large to store is cut to 32767, while a current position
    // too large reads as 0.
    EXPECT_EQ(INT16_MAX, back.GetItem(40000)->m_nIndex);
}
