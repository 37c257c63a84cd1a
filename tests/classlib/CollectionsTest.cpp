/*
 * Checks the array, list and map classes through their public calls, and the bytes they archive
 * to. Several tests are tables of named steps: a loop runs each step's lambda, turns the container
 * into one string and compares it with the expected text. In the sequence tests the steps share
 * one container, so a step starts from what the step before it left and their order matters. The
 * archive tests go through Store and Load, comparing stored bytes with hand-written hex and then
 * loading them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ArchiveHelpers.h"
#include "Maps.h"
#include "ObArray.h"
#include "ObList.h"

namespace {

// The bar goes before each element except the first, so empty elements show up as neighbouring
// bars: "a|b|||e" is five elements, of which the third and fourth are empty.
std::string Join(const CStringArray& a)
{
    std::string s;
    for (int i = 0; i < a.GetSize(); ++i)
        s += (i ? "|" : "") + a.GetAt(i).str();
    return s;
}

// Forward and backward walks must agree with each other and with the count.
std::string Join(const CStringList& l)
{
    std::string forward;
    int n = 0;
    // GetNext returns the element at pos and moves pos on; it turns null after the tail, which
    // ends the loop. n counts the steps and also decides whether a bar is needed.
    for (POSITION pos = l.GetHeadPosition(); pos; ++n)
        forward += (n ? "|" : "") + l.GetNext(pos).str();
    EXPECT_EQ(l.GetCount(), n);
    // The walk from the tail meets the elements in reverse, so each is inserted at the front to
    // bring them back to head-to-tail order before the two strings are compared.
    std::vector<std::string> back;
    for (POSITION pos = l.GetTailPosition(); pos;)
        back.insert(back.begin(), l.GetPrev(pos).str());
    std::string backward;
    for (size_t i = 0; i < back.size(); ++i)
        backward += (i ? "|" : "") + back[i];
    EXPECT_EQ(forward, backward);
    return forward;
}

}  // namespace

// The rows form one long scenario on a single array. Moving, dropping or adding a row changes the
// starting state of the rows after it, so their expected texts must be worked out again.
TEST(Arrays, OperationsInSequence)
{
    CStringArray a;
    CStringArray other;
    // Source for the rows that insert or copy a whole array; it must keep exactly p and q until
    // the Copy row.
    other.Add("p");
    other.Add("q");
    // The two self-referencing rows are the delicate ones. InsertAt(0, a[6]) passes a reference
    // into the array being shifted and must still insert "x", the value held before the shift.
    // Append(a) must copy the five elements present at the start and return 5, the index of the
    // first one added.
    struct Row {
        const char* what;
        std::function<void()> op;
        const char* after;
    } rows[] = {
        {"Add to an empty array", [&] { EXPECT_EQ(0, a.Add("b")); }, "b"},
        {"InsertAt the front", [&] { a.InsertAt(0, "a"); }, "a|b"},
        {"InsertAt past the end grows with empty texts", [&] { a.InsertAt(4, "e"); }, "a|b|||e"},
        {"RemoveAt two from the middle", [&] { a.RemoveAt(2, 2); }, "a|b|e"},
        {"SetAtGrow past the end", [&] { a.SetAtGrow(4, "x"); }, "a|b|e||x"},
        {"SetAt inside", [&] { a.SetAt(3, "d"); }, "a|b|e|d|x"},
        {"ElementAt is writable", [&] { a.ElementAt(0) = "A"; }, "A|b|e|d|x"},
        {"InsertAt with a count", [&] { a.InsertAt(1, "z", 2); }, "A|z|z|b|e|d|x"},
        {"InsertAt an element of the array itself", [&] { a.InsertAt(0, a[6]); }, "x|A|z|z|b|e|d|x"},
        {"RemoveAt with a count", [&] { a.RemoveAt(0, 3); }, "z|b|e|d|x"},
        {"operator[] writes", [&] { a[0] = "A"; }, "A|b|e|d|x"},
        {"Append itself", [&] { EXPECT_EQ(5, a.Append(a)); }, "A|b|e|d|x|A|b|e|d|x"},
        {"SetSize shrinks", [&] { a.SetSize(3); }, "A|b|e"},
        {"InsertAt another array", [&] { a.InsertAt(1, &other); }, "A|p|q|b|e"},
        {"Copy replaces", [&] { a.Copy(other); }, "p|q"},
        {"SetSize grows with empty texts", [&] { a.SetSize(4, 10); }, "p|q||"},
        {"FreeExtra keeps the elements", [&] { a.FreeExtra(); }, "p|q||"},
        {"RemoveAll", [&] { a.RemoveAll(); }, ""},
    };
    // The size checks run after each row, so the empty state is covered too: after RemoveAll the
    // size is 0 and the upper bound is 0 - 1 = -1.
    for (const Row& r : rows) {
        r.op();
        EXPECT_EQ(r.after, Join(a)) << r.what;
        EXPECT_EQ(a.GetSize(), a.GetCount()) << r.what;
        EXPECT_EQ(a.GetSize() - 1, a.GetUpperBound()) << r.what;
        EXPECT_EQ(a.GetSize() == 0, a.IsEmpty() != 0) << r.what;
    }
    // An array emptied with RemoveAll has no element buffer left, so the data pointer is null.
    EXPECT_EQ(nullptr, a.GetData());
}

// The rows share one array holding 1 and 2. Each call must reject its index before touching
// anything, because a partial change would show up in the checks after that row.
TEST(Arrays, IndicesOutsideTheArrayThrowAndChangeNothing)
{
    CWordArray a;
    a.Add(1);
    a.Add(2);
    // Valid indices are 0 and 1. RemoveAt(1, 2) starts at a valid index but its range ends at 1 +
    // 2 = 3, past the size of 2, so it must throw instead of removing just the last element.
    struct Row {
        const char* what;
        std::function<void()> op;
    } rows[] = {
        {"GetAt at the size", [&] { a.GetAt(2); }},
        {"GetAt -1", [&] { a.GetAt(-1); }},
        {"SetAt at the size", [&] { a.SetAt(2, 9); }},
        {"ElementAt far out", [&] { a.ElementAt(100); }},
        {"operator[] -1", [&] { a[-1] = 9; }},
        {"RemoveAt past the end", [&] { a.RemoveAt(1, 2); }},
        {"RemoveAt -1", [&] { a.RemoveAt(-1); }},
        {"InsertAt -1", [&] { a.InsertAt(-1, 9); }},
        {"SetSize -1", [&] { a.SetSize(-1); }},
        {"SetAtGrow -1", [&] { a.SetAtGrow(-1, 9); }},
    };
    for (const Row& r : rows) {
        EXPECT_THROW(r.op(), std::out_of_range) << r.what;
        // Stops the test if the size changed, since the element reads below rely on both indices
        // being valid.
        ASSERT_EQ(2, a.GetSize()) << r.what;
        EXPECT_EQ(1, a[0]) << r.what;
        EXPECT_EQ(2, a[1]) << r.what;
    }
}

TEST(Arrays, ObjectArraysHoldPointersWithoutOwningThem)
{
    CStringArray x;
    CObArray a;
    a.SetSize(2);
    EXPECT_EQ(nullptr, a[0]);  // new slots are null
    a.SetAt(1, &x);
    // Two copies of the pointer go in front of the null and &x already there, giving &x, &x, null,
    // &x. The null first seen at index 0 is therefore expected at index 2 below.
    a.InsertAt(0, &x, 2);
    EXPECT_EQ(4, a.GetSize());
    EXPECT_EQ(&x, a.GetAt(0));
    EXPECT_EQ(&x, a.GetData()[1]);
    EXPECT_EQ(nullptr, a.GetAt(2));
    a.RemoveAll();  // x is not deleted (it lives on the stack)
    CPtrArray p;
    int value = 5;
    p.Add(&value);
    EXPECT_EQ(5, *static_cast<int*>(p[0]));
    CUIntArray u;
    // Setting index 2 of an empty array makes it three long; the skipped slots 0 and 1 are filled
    // with zero.
    u.SetAtGrow(2, 7u);
    EXPECT_EQ(0u, u[1]);
    EXPECT_EQ(7u, u[2]);
}

// As with the arrays, the rows build on each other. Join walks the list both ways after each row,
// so a link broken in one direction only is noticed as well.
TEST(Lists, OperationsInSequence)
{
    CStringList l(10);
    CStringList other;
    // Appended once at the tail and once at the head of the tested list. Both calls must copy its
    // elements, which the count at the end confirms.
    other.AddTail("x");
    other.AddTail("y");
    // Find with a second argument starts after that position, so in "x|y|b|C|d|e|x|y" the nested
    // Find reaches the seventh element and the first "x" stays. Adding the list to itself must
    // stop at the tail it had when the call began: seven elements become fourteen, where a walk to
    // the moving tail would never end.
    struct Row {
        const char* what;
        std::function<void()> op;
        const char* after;
    } rows[] = {
        {"AddTail to an empty list", [&] { l.AddTail("b"); }, "b"},
        {"AddHead", [&] { l.AddHead("a"); }, "a|b"},
        {"AddTail", [&] { l.AddTail("d"); }, "a|b|d"},
        {"InsertBefore a found element", [&] { l.InsertBefore(l.Find("d"), "c"); }, "a|b|c|d"},
        {"InsertAfter the tail", [&] { l.InsertAfter(l.Find("d"), "e"); }, "a|b|c|d|e"},
        {"InsertBefore a null position is the head", [&] { l.InsertBefore(nullptr, "0"); }, "0|a|b|c|d|e"},
        {"InsertAfter a null position is the tail", [&] { l.InsertAfter(nullptr, "f"); }, "0|a|b|c|d|e|f"},
        {"RemoveAt the head position", [&] { l.RemoveAt(l.FindIndex(0)); }, "a|b|c|d|e|f"},
        {"SetAt", [&] { l.SetAt(l.FindIndex(2), "C"); }, "a|b|C|d|e|f"},
        {"RemoveHead gives the head", [&] { EXPECT_EQ(CString("a"), l.RemoveHead()); }, "b|C|d|e|f"},
        {"RemoveTail gives the tail", [&] { EXPECT_EQ(CString("f"), l.RemoveTail()); }, "b|C|d|e"},
        {"AddTail another list", [&] { l.AddTail(&other); }, "b|C|d|e|x|y"},
        {"AddHead another list keeps its order", [&] { l.AddHead(&other); }, "x|y|b|C|d|e|x|y"},
        {"Find after a position finds the second one",
         [&] { l.RemoveAt(l.Find("x", l.Find("x"))); }, "x|y|b|C|d|e|y"},
        {"AddTail the list itself", [&] { l.AddTail(&l); }, "x|y|b|C|d|e|y|x|y|b|C|d|e|y"},
        {"RemoveAt the tail position", [&] { l.RemoveAt(l.GetTailPosition()); }, "x|y|b|C|d|e|y|x|y|b|C|d|e"},
        {"RemoveAll", [&] { l.RemoveAll(); }, ""},
    };
    for (const Row& r : rows) {
        r.op();
        EXPECT_EQ(r.after, Join(l)) << r.what;
        EXPECT_EQ(l.GetCount() == 0, l.IsEmpty() != 0) << r.what;
    }
    EXPECT_EQ(2, other.GetCount());
}

TEST(Lists, LookupsAndMisuse)
{
    CStringList l;
    l.AddTail("a");
    l.AddTail("b");
    EXPECT_EQ(CString("a"), l.GetHead());
    EXPECT_EQ(CString("b"), l.GetTail());
    // A search that finds nothing gives a null position instead of throwing. For FindIndex that
    // covers a negative index and an index equal to the count, here 2.
    EXPECT_EQ(nullptr, l.Find("zz"));
    EXPECT_EQ(nullptr, l.FindIndex(-1));
    EXPECT_EQ(nullptr, l.FindIndex(2));
    EXPECT_EQ(l.GetTailPosition(), l.FindIndex(1));
    EXPECT_EQ(l.FindIndex(1), l.Find("b"));
    // GetNext moves the position it is given, so it needs a variable; a literal nullptr could not
    // be passed.
    POSITION none = nullptr;
    EXPECT_THROW(l.GetNext(none), std::out_of_range);
    EXPECT_THROW(l.GetAt(nullptr), std::out_of_range);
    // From here the list is empty: reading or removing an end throws, while asking for the head
    // position just gives null, so a walk over an empty list runs zero times.
    l.RemoveAll();
    EXPECT_THROW(l.GetHead(), std::out_of_range);
    EXPECT_THROW(l.GetTail(), std::out_of_range);
    EXPECT_THROW(l.RemoveHead(), std::out_of_range);
    EXPECT_THROW(l.RemoveTail(), std::out_of_range);
    EXPECT_EQ(nullptr, l.GetHeadPosition());
}

TEST(Lists, ObjectListsCompareAndAppendByPointer)
{
    CStringArray one;
    CStringArray two;
    CObList l;
    CObList more;
    l.AddTail(&one);
    more.AddTail(&two);
    more.AddTail(&one);
    // A list passed to AddTail adds its elements, not itself.
    l.AddTail(&more);
    // The list now holds &one, &two, &one: its own element followed by the two from the other
    // list, in their order.
    ASSERT_EQ(3, l.GetCount());
    EXPECT_EQ(&two, l.GetAt(l.FindIndex(1)));
    // Elements are matched by address. The first &one is the head; a search starting after the
    // head passes &two and ends at the tail.
    EXPECT_EQ(l.GetHeadPosition(), l.Find(&one));
    EXPECT_EQ(l.GetTailPosition(), l.Find(&one, l.GetHeadPosition()));
    CPtrList p;
    int v = 1;
    p.AddHead(&v);
    EXPECT_EQ(&v, p.GetHead());
}

// One map goes through the rows in order, and its whole contents are compared after each of them.
TEST(Maps, OperationsInSequence)
{
    CMapStringToString m;
    // The walk order of a hash map is not something to compare with, so the associations are
    // sorted by key first. Sorting would hide a key visited twice, which is why the number of
    // steps is checked against the count.
    auto contents = [&m] {
        std::map<std::string, std::string> sorted;
        CString k, v;
        int n = 0;
        for (POSITION pos = m.GetStartPosition(); pos; ++n) {
            // Fills in the key and value and moves pos on; pos is null after the last association,
            // and is null from the start for an empty map.
            m.GetNextAssoc(pos, k, v);
            sorted[k.str()] = v.str();
        }
        EXPECT_EQ(m.GetCount(), n);
        std::string s;
        for (auto& kv : sorted)
            s += kv.first + "=" + kv.second + ";";
        return s;
    };
    // Reading m["c"] adds the key with an empty value, so "c=;" stays in the later rows. The
    // expected texts follow byte order: the empty key comes first and "A" comes before "a".
    struct Row {
        const char* what;
        std::function<void()> op;
        const char* after;
    } rows[] = {
        {"SetAt into an empty map", [&] { m.SetAt("b", "2"); }, "b=2;"},
        {"operator[] adds", [&] { m["a"] = "1"; }, "a=1;b=2;"},
        {"SetAt replaces", [&] { m.SetAt("b", "two"); }, "a=1;b=two;"},
        {"operator[] of a new key gives an empty value", [&] { EXPECT_TRUE(m["c"].IsEmpty()); }, "a=1;b=two;c=;"},
        {"keys are case sensitive", [&] { m.SetAt("A", "x"); }, "A=x;a=1;b=two;c=;"},
        {"RemoveKey of a key held", [&] { EXPECT_TRUE(m.RemoveKey("a")); }, "A=x;b=two;c=;"},
        {"RemoveKey of a key not held", [&] { EXPECT_FALSE(m.RemoveKey("zz")); }, "A=x;b=two;c=;"},
        {"the empty key", [&] { m.SetAt("", "e"); }, "=e;A=x;b=two;c=;"},
        {"InitHashTable keeps what is held", [&] { m.InitHashTable(101); }, "=e;A=x;b=two;c=;"},
        {"RemoveAll", [&] { m.RemoveAll(); }, ""},
    };
    for (const Row& r : rows) {
        r.op();
        EXPECT_EQ(r.after, contents()) << r.what;
        EXPECT_EQ(m.GetCount() == 0, m.IsEmpty() != 0) << r.what;
    }
    // A failed Lookup must leave the output argument as it was, so the variable starts with a
    // value that can be recognised.
    CString v("unchanged");
    EXPECT_FALSE(m.Lookup("b", v));
    EXPECT_EQ(CString("unchanged"), v);
    EXPECT_EQ(nullptr, m.GetStartPosition());
}

TEST(Maps, IterationIsDeterministicAndSurvivesGrowth)
{
    // 7919 shares no factor with 1000, so (i * 7919) % 1000 takes each value from 0 to 999 exactly
    // once, in scattered order: 0, 919, 838 and so on. The keys are therefore distinct and SetAt
    // never replaces one.
    auto build = [](CMapStringToPtr& m) {
        for (int i = 0; i < 1000; ++i) {
            CString key;
            key.Format("key%d", (i * 7919) % 1000);
            // Stores i + 1 so that the first value is not null and can be told from the null that
            // v starts with in the lookup loop.
            m.SetAt(key, reinterpret_cast<void*>(static_cast<intptr_t>(i + 1)));
        }
    };
    // Collects the keys in the map's own walk order, unsorted, because that order is what gets
    // compared.
    auto order = [](const CMapStringToPtr& m) {
        std::vector<std::string> keys;
        CString k;
        void* v;
        for (POSITION pos = m.GetStartPosition(); pos;) {
            m.GetNextAssoc(pos, k, v);
            keys.push_back(k.str());
        }
        return keys;
    };
    CMapStringToPtr a;
    CMapStringToPtr b;
    build(a);
    build(b);
    EXPECT_EQ(1000, a.GetCount());
    EXPECT_GT(a.GetHashTableSize(), 17u);  // it grew
    std::vector<std::string> keys = order(a);
    // Two maps filled by the same calls must be walked in the same order, so the order may not
    // depend on where a map or its nodes lie in memory.
    EXPECT_EQ(keys, order(b));
    std::vector<std::string> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    // unique finds only neighbouring duplicates, hence the sort. Getting the end back means that
    // no key was returned twice, and with 1000 keys none is missing.
    EXPECT_EQ(sorted.end(), std::unique(sorted.begin(), sorted.end()));
    EXPECT_EQ(1000u, sorted.size());
    // Repeats the key formula from the build step to check that growing the table kept each key
    // with its own value.
    for (int i = 0; i < 1000; ++i) {
        CString key;
        key.Format("key%d", (i * 7919) % 1000);
        void* v = nullptr;
        ASSERT_TRUE(a.Lookup(key, v)) << key.c_str();
        EXPECT_EQ(i + 1, static_cast<int>(reinterpret_cast<intptr_t>(v)));
    }
    // Removing the association just returned while walking visits every key once.
    int visited = 0;
    CString k;
    void* v;
    for (POSITION pos = a.GetStartPosition(); pos; ++visited) {
        // Moves pos on before the key is removed, so the walk no longer stands on the association
        // that goes away. Removing a different key here would not be covered by this check.
        a.GetNextAssoc(pos, k, v);
        a.RemoveKey(k);
    }
    EXPECT_EQ(1000, visited);
    EXPECT_TRUE(a.IsEmpty());
}

TEST(Maps, KeysOfEachKind)
{
    CStringArray one;
    CStringArray two;
    CMapWordToOb byWord;
    byWord.SetAt(5, &one);
    // 0xFFFF is the largest WORD, so both a small key and the top of the key range are looked up.
    byWord[0xFFFF] = &two;
    CObject* found = nullptr;
    EXPECT_TRUE(byWord.Lookup(5, found));
    EXPECT_EQ(&one, found);
    EXPECT_TRUE(byWord.Lookup(0xFFFF, found));
    EXPECT_EQ(&two, found);
    EXPECT_FALSE(byWord.Lookup(6, found));

    CMapStringToOb byName;
    byName.SetAt("one", &one);
    EXPECT_TRUE(byName.Lookup("one", found));
    EXPECT_EQ(&one, found);
    // Differs from the stored key only in case, so it must not be found.
    EXPECT_FALSE(byName.Lookup("One", found));

    CMapWordToPtr wordToPtr;
    int x = 0;
    wordToPtr.SetAt(1, &x);
    void* p = nullptr;
    EXPECT_TRUE(wordToPtr.Lookup(1, p));
    EXPECT_EQ(&x, p);

    CMapPtrToPtr ptrToPtr;
    ptrToPtr.SetAt(&one, &two);
    EXPECT_TRUE(ptrToPtr.Lookup(&one, p));
    EXPECT_EQ(&two, p);
    // RemoveKey reports whether the key was there, and the Lookup after it shows that the
    // association is gone.
    EXPECT_TRUE(ptrToPtr.RemoveKey(&one));
    EXPECT_FALSE(ptrToPtr.Lookup(&one, p));
}

TEST(Collections, ArchivedForms)
{
    struct Row {
        const char* what;
        // Both functions return the base class, so one loop can archive the different classes
        // through Serialize. The object made by empty must be of the same class as the filled one,
        // or the stored bytes would be read in the wrong form.
        std::function<std::unique_ptr<CObject>()> make;  // filled
        std::function<std::unique_ptr<CObject>()> empty;
        std::string bytes;
    };
    auto words = [] {
        auto a = std::make_unique<CWordArray>();
        a->Add(1);
        a->Add(0xABCD);
        return std::unique_ptr<CObject>(std::move(a));
    };
    auto bytesOf = [](size_t n) {
        auto a = std::make_unique<CByteArray>();
        for (size_t i = 0; i < n; ++i)
            a->Add(static_cast<BYTE>(i));
        return std::unique_ptr<CObject>(std::move(a));
    };
    // The 70000 element bytes as they should appear after the count. The cast keeps the low byte
    // of i, just as bytesOf does, so 00 to FF repeats.
    std::string seventyK;
    for (size_t i = 0; i < 70000; ++i)
        seventyK += static_cast<char>(static_cast<BYTE>(i));
    // Each form starts with the element count as two bytes, low byte first: 3 is 03 00. A count
    // that does not fit below 0xFFFF is written as FF FF followed by four bytes: 70000 is
    // 0x00011170, so 70 11 01 00.
    Row rows[] = {
        {"word array", words, [] { return std::make_unique<CWordArray>(); }, Hex("02 00 01 00 CD AB")},
        {"byte array", [&] { return bytesOf(3); }, [] { return std::make_unique<CByteArray>(); },
         Hex("03 00 00 01 02")},
        {"byte array past 0xFFFE elements", [&] { return bytesOf(70000); },
         [] { return std::make_unique<CByteArray>(); }, Hex("FF FF 70 11 01 00") + seventyK},
        {"dword array",
         [] {
             auto a = std::make_unique<CDWordArray>();
             // Four different bytes make the byte order visible: the value is stored as 04 03 02
             // 01.
             a->Add(0x01020304);
             return std::unique_ptr<CObject>(std::move(a));
         },
         [] { return std::make_unique<CDWordArray>(); }, Hex("01 00 04 03 02 01")},
        {"string array",
         [] {
             auto a = std::make_unique<CStringArray>();
             // A short string is one length byte and its characters, so "ab" gives 02 61 62 and
             // the empty string just 00.
             a->Add("ab");
             a->Add("");
             return std::unique_ptr<CObject>(std::move(a));
         },
         [] { return std::make_unique<CStringArray>(); }, Hex("02 00 02 61 62 00")},
        {"string list",
         [] {
             auto l = std::make_unique<CStringList>();
             l->AddTail("x");
             l->AddTail("yz");
             return std::unique_ptr<CObject>(std::move(l));
         },
         [] { return std::make_unique<CStringList>(); }, Hex("02 00 01 78 02 79 7A")},
        {"object list of nulls",
         [] {
             auto l = std::make_unique<CObList>();
             // A null object pointer is stored as a two-byte zero, so two of them after the count
             // 02 00 give four zero bytes.
             l->AddTail(nullptr);
             l->AddTail(nullptr);
             return std::unique_ptr<CObject>(std::move(l));
         },
         [] { return std::make_unique<CObList>(); }, Hex("02 00 00 00 00 00")},
        {"object array, empty", [] { return std::make_unique<CObArray>(); },
         [] { return std::make_unique<CObArray>(); }, Hex("00 00")},
        {"string to string map",
         [] {
             auto m = std::make_unique<CMapStringToString>();
             // A single association keeps the expected bytes independent of the map's walk order.
             // The key is written before its value: 01 6B, then 01 76.
             m->SetAt("k", "v");
             return std::unique_ptr<CObject>(std::move(m));
         },
         [] { return std::make_unique<CMapStringToString>(); }, Hex("01 00 01 6B 01 76")},
        {"word to object map",
         [] {
             auto m = std::make_unique<CMapWordToOb>();
             m->SetAt(7, nullptr);
             return std::unique_ptr<CObject>(std::move(m));
         },
         [] { return std::make_unique<CMapWordToOb>(); }, Hex("01 00 07 00 00 00")},
    };
    for (const Row& r : rows) {
        std::unique_ptr<CObject> filled = r.make();
        std::string bytes = Store([&](CArchive& ar) { filled->Serialize(ar); });
        // Compares with == inside EXPECT_TRUE so that a mismatch prints only the first 16 bytes in
        // hex, not the whole 70006 bytes of the long row.
        EXPECT_TRUE(r.bytes == bytes) << r.what << ": " << ToHex(bytes.substr(0, 16));
        std::unique_ptr<CObject> back = r.empty();
        Load(bytes, [&](CArchive& ar) { back->Serialize(ar); });
        // Storing the loaded object again and comparing bytes checks the contents without needing
        // an equality test for each class.
        EXPECT_TRUE(bytes == Store([&](CArchive& ar) { back->Serialize(ar); })) << r.what;
    }
}

TEST(Collections, ADamagedCountEndsAtTheEndOfTheArchive)
{
    // Claims 0x7FFFFFFF words but holds one.
    const std::string bytes = Hex("FF FF FF FF FF 7F 01 00");
    CWordArray words;
    // The loader must add elements as it reads them. Reserving room for the claimed count first
    // would ask for about 4 GB before the end of the data is noticed.
    EXPECT_THROW(Load(bytes, [&](CArchive& ar) { words.Serialize(ar); }), CArchiveException);
    ASSERT_EQ(1, words.GetSize());  // what was read stays
    EXPECT_EQ(1, words[0]);
    CStringList texts;
    // The same false count, followed by one string: length 1 and "a".
    EXPECT_THROW(Load(Hex("FF FF FF FF FF 7F 01 61"), [&](CArchive& ar) { texts.Serialize(ar); }),
                 CArchiveException);
    EXPECT_EQ(1, texts.GetCount());
}

TEST(Collections, ObjectsInsideAListAreArchivedByClass)
{
    CStringArray inner;
    inner.Add("a");
    CObList l;
    l.AddTail(&inner);
    l.AddTail(&inner);
    std::string bytes = Store([&](CArchive& ar) { l.Serialize(ar); });
    // Count 2, then the first object: FF FF announces a new class, 00 00 is its schema, 0C 00 the
    // length of its 12-letter name, and 01 00 01 61 its contents. The second element is the same
    // object, so only its number is written: the class took 1 and the object 2, giving 02 00.
    EXPECT_EQ(ToHex(Hex("02 00 FF FF 00 00 0C 00") + "CStringArray" + Hex("01 00 01 61 02 00")), ToHex(bytes));
    CObList back;
    Load(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(2, back.GetCount());
    // Loading created the object and the list does not own it, so the test has to free it. Both
    // elements point to that one object, so only one owner may be made.
    std::unique_ptr<CStringArray> loaded(static_cast<CStringArray*>(back.GetHead()));
    EXPECT_EQ(loaded.get(), back.GetTail());
    EXPECT_EQ(CString("a"), loaded->GetAt(0));
}
