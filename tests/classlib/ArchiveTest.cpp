/*
 * Checks the archive's binary format and its error handling. Many tests write through Store,
 * compare the result with bytes spelled out in hex and pass it to Load to see that it reads back;
 * others give damaged or cut input to a loading archive and check the exception's cause. The
 * expected object bytes depend on an index that classes and objects share in the order they are
 * first written, so moving one write changes the tags after it. Objects created by reading belong
 * to the test, which has to free them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Archive.h"
#include "ArchiveHelpers.h"
#include "File.h"
#include "ObArray.h"
#include "TestSupport.h"

// The test classes are registered by name, so they live outside an unnamed
// namespace; their names are this file's own.

// A number, a text and a reference to another object it does not own.
class CTestNode : public CObject {
    DECLARE_SERIAL(CTestNode)
public:
    // The archive creates a node through this constructor before Serialize fills it, so the class
    // must stay default-constructible.
    CTestNode() = default;
    CTestNode(int16_t value, const char* text, CObject* link = nullptr)
        : m_nValue(value), m_strText(text), m_pLink(link) {}
    void Serialize(CArchive& ar) override
    {
        // Both branches must name the same members in the same order, since the archive stores no
        // member names. The link is stored as null, as the index of a known object, or as the
        // whole object in place if it is new.
        if (ar.IsStoring()) {
            ar << m_nValue << m_strText << m_pLink;
        } else {
            m_nLoadedSchema = ar.GetObjectSchema();
            ar >> m_nValue >> m_strText >> m_pLink;
        }
    }

    int16_t m_nValue = 0;
    CString m_strText;
    CObject* m_pLink = nullptr;
    UINT m_nLoadedSchema = 0;
};
// The schema 3 is part of the format: it appears as 03 00 after the FF FF tag in the expected
// bytes below, so changing it breaks those tests.
IMPLEMENT_SERIAL(CTestNode, CObject, 3)

class CTestLeaf : public CObject {
    DECLARE_SERIAL(CTestLeaf)
public:
    explicit CTestLeaf(BYTE b = 0) : m_b(b) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_b;
        else
            ar >> m_b;
    }
    BYTE m_b;
};
IMPLEMENT_SERIAL(CTestLeaf, CObject, 1)

// A class with the shopping item's schema, to check the layout of an array.
class CTestItem : public CObject {
    DECLARE_SERIAL(CTestItem)
public:
    explicit CTestItem(WORD w = 0) : m_w(w) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_w;
        else
            ar >> m_w;
    }
    WORD m_w;
};
IMPLEMENT_SERIAL(CTestItem, CObject, 12)

namespace {

// Deletes what an archive created, each object once.
struct Loaded {
    // A set, because a shared object reaches Keep several times: in the graph test the first node
    // is both element 0 and element 2.
    std::set<CObject*> objects;
    ~Loaded()
    {
        for (CObject* p : objects)
            delete p;
    }
    // Takes ownership and hands back the same pointer, so it can wrap a read in place. Null passes
    // through unrecorded. Call it before an ASSERT that could leave the reading function, or the
    // object is not freed.
    template <class T>
    T* Keep(T* p)
    {
        if (p)
            objects.insert(p);
        return p;
    }
};

struct NumberRow {
    const char* what;
    std::function<void(CArchive&)> write;
    std::string bytes;
    std::function<void(CArchive&)> readAndCheck;
};

template <class T>
NumberRow Number(const char* what, T value, const char* hex)
{
    // The value is copied into both functions, which run after Number has returned; the name is
    // kept as a pointer and must outlive the row, as a literal does.
    return {what, [value](CArchive& ar) { ar << value; }, Hex(hex), [value, what](CArchive& ar) {
                T back{};
                ar >> back;
                EXPECT_EQ(value, back) << what;
            }};
}

}  // namespace

TEST(Archive, NumbersAreLittleEndianInTheirOwnWidth)
{
    // Negative numbers are stored in two's complement, lowest byte first: -100000 is 0xFFFE7960
    // and becomes 60 79 FE FF. Floating-point values store their IEEE bit pattern the same way:
    // 1.5f is 0x3FC00000, hence 00 00 C0 3F.
    const NumberRow rows[] = {
        Number<BYTE>("BYTE", 0xAB, "AB"),
        Number<char>("char", 'x', "78"),
        Number<WORD>("WORD", 0x1234, "34 12"),
        Number<short>("short, negative", -2, "FE FF"),
        Number<int16_t>("int16_t, lowest", INT16_MIN, "00 80"),
        Number<uint16_t>("uint16_t, highest", 0xFFFF, "FF FF"),
        Number<int32_t>("int32_t, negative", -2, "FE FF FF FF"),
        Number<uint32_t>("uint32_t", 0x01020304u, "04 03 02 01"),
        Number<LONG>("LONG (long on Windows)", -100000, "60 79 FE FF"),
        Number<DWORD>("DWORD (unsigned long on Windows)", 0xDEADBEEF, "EF BE AD DE"),
        Number<UINT>("UINT", 7u, "07 00 00 00"),
        Number<float>("float", 1.5f, "00 00 C0 3F"),
        Number<double>("double", -2.5, "00 00 00 00 00 00 04 C0"),
        Number<double>("double zero", 0.0, "00 00 00 00 00 00 00 00"),
    };
    for (const NumberRow& r : rows) {
        std::string bytes = Store(r.write);
        EXPECT_EQ(ToHex(r.bytes), ToHex(bytes)) << r.what;
        Load(bytes, r.readAndCheck);
    }
}

TEST(Archive, CountsUseAWordUntil0xFFFF)
{
    // The word 0xFFFF announces a 32-bit count, so it cannot stand for itself: that count takes
    // six bytes, the mark and then FF FF 00 00.
    struct Row {
        DWORD count;
        const char* hex;
    } rows[] = {
        {0, "00 00"},
        {0xFFFE, "FE FF"},                // the largest short count
        {0xFFFF, "FF FF FF FF 00 00"},    // escape and 32-bit count
        {0x12345678, "FF FF 78 56 34 12"},
    };
    for (const Row& r : rows) {
        std::string bytes = Store([&](CArchive& ar) { ar.WriteCount(r.count); });
        EXPECT_EQ(ToHex(Hex(r.hex)), ToHex(bytes)) << r.count;
        Load(bytes, [&](CArchive& ar) { EXPECT_EQ(r.count, ar.ReadCount()); });
    }
}

TEST(Archive, TextLengthPrefixes)
{
    // The 8-bit and 16-bit lengths each reserve their highest value as the mark for the next
    // width. So 254 takes one byte, 300 (0x012C) takes FF and 2C 01, and 70000 (0x11170) takes FF
    // FF FF and 70 11 01 00.
    struct Row {
        size_t length;
        const char* prefix;
    } rows[] = {
        {0, "00"},                        // empty: just the length byte
        {1, "01"},
        {254, "FE"},                      // the longest with a one-byte length
        {255, "FF FF 00"},                // 0xFF then a 16-bit length
        {300, "FF 2C 01"},
        {0xFFFE, "FF FE FF"},             // the longest with a 16-bit length
        {0xFFFF, "FF FF FF FF FF 00 00"}, // FF FF FF then a 32-bit length
        {70000, "FF FF FF 70 11 01 00"},
    };
    for (const Row& r : rows) {
        CString text(Pattern(r.length));
        std::string bytes = Store([&](CArchive& ar) { ar << text; });
        std::string expected = Hex(r.prefix) + Pattern(r.length);
        ASSERT_EQ(expected.size(), bytes.size()) << r.length;
        EXPECT_EQ(ToHex(expected.substr(0, 8)), ToHex(bytes.substr(0, 8))) << r.length;
        EXPECT_TRUE(expected == bytes) << r.length;
        // Starts non-empty, so the row of length 0 shows that reading an empty text clears the
        // target.
        CString back("not read");
        Load(bytes, [&](CArchive& ar) { ar >> back; });
        EXPECT_TRUE(back == text) << r.length;
    }
    // A literal and a CString of the same text are written alike.
    EXPECT_EQ(Hex("03 61 62 63"), Store([](CArchive& ar) { ar << "abc"; }));
}

TEST(Archive, ObjectGraphWithSharedObjectsAndRepeatedClasses)
{
    CTestNode a(0x0102, "A");
    CTestNode b(-1, "", &a);  // refers back to a
    CTestLeaf leaf(0x7F);
    CObArray array;
    // With b added first, a would be written whole inside b as its link, and the later indices
    // would change.
    array.Add(&a);
    array.Add(&b);
    array.Add(&a);  // the same object again
    array.Add(nullptr);
    array.Add(&leaf);

    std::string bytes = Store([&](CArchive& ar) {
        ar << &array;
        ar << &a;     // written before: its index
        ar << &leaf;
    });
    // Classes and objects draw from one index sequence that starts at 1. FF FF introduces a new
    // class with schema, name length and name; 0x8000 plus an index repeats a known class, and a
    // new object's data follows; a plain index is an object already stored; 0 is null. So 03 80 is
    // a new object of class 3, while 04 00 is object 4 again, with no data after it.
    std::string expected = Hex(
        "FF FF 00 00 08 00") + "CObArray" + Hex(    // class 1; the array is object 2
        "05 00"                                     // element count
        "FF FF 03 00 09 00") + "CTestNode" + Hex(   // class 3; a is object 4
        "02 01 01") + "A" + Hex("00 00"             // a: value, text, null link
        "03 80"                                     // class 3 again; b is object 5
        "FF FF 00 04 00"                            // b: value -1, empty text, link to object 4
        "04 00"                                     // a again
        "00 00"                                     // null
        "FF FF 01 00 09 00") + "CTestLeaf" + Hex(   // class 6; the leaf is object 7
        "7F"
        "04 00"                                     // a at top level
        "07 00");                                   // the leaf at top level
    EXPECT_EQ(ToHex(expected), ToHex(bytes));

    Loaded loaded;
    Load(bytes, [&](CArchive& ar) {
        // The array and its elements are recorded separately, since deleting the array does not
        // delete what it points to.
        auto* arr = loaded.Keep(static_cast<CObArray*>(ar.ReadObject(RUNTIME_CLASS(CObArray))));
        ASSERT_NE(nullptr, arr);
        ASSERT_EQ(5, arr->GetSize());
        for (int i = 0; i < arr->GetSize(); ++i)
            loaded.Keep(arr->GetAt(i));
        auto* a2 = dynamic_cast<CTestNode*>(arr->GetAt(0));
        auto* b2 = dynamic_cast<CTestNode*>(arr->GetAt(1));
        auto* leaf2 = dynamic_cast<CTestLeaf*>(arr->GetAt(4));
        ASSERT_TRUE(a2 && b2 && leaf2);
        EXPECT_EQ(0x0102, a2->m_nValue);
        EXPECT_EQ(CString("A"), a2->m_strText);
        EXPECT_EQ(3u, a2->m_nLoadedSchema);
        EXPECT_EQ(nullptr, a2->m_pLink);
        EXPECT_EQ(-1, b2->m_nValue);
        EXPECT_TRUE(b2->m_strText.IsEmpty());
        // Compares addresses: the link, element 2 and the later top-level read must all give the
        // one object created for element 0, not an equal copy.
        EXPECT_EQ(a2, b2->m_pLink);
        EXPECT_EQ(a2, arr->GetAt(2));
        EXPECT_EQ(nullptr, arr->GetAt(3));
        EXPECT_EQ(0x7F, leaf2->m_b);
        CTestNode* again = nullptr;
        ar >> again;  // the typed reader of the class
        EXPECT_EQ(a2, again);
        EXPECT_EQ(leaf2, ar.ReadObject(RUNTIME_CLASS(CTestLeaf)));
    });
}

TEST(Archive, ElementsOfOneClassCarryItsHeaderOnce)
{
    CTestItem items[3] = {CTestItem(1), CTestItem(2), CTestItem(3)};
    CTestNode node(5, "n");
    CTestNode node2(6, "m");
    CObArray first;
    CObArray second;
    for (CTestItem& it : items)
        first.Add(&it);
    second.Add(&node);
    second.Add(&node2);
    std::string bytes = Store([&](CArchive& ar) {
        // Calling Serialize directly stores the count and the elements with no tag for the array,
        // so index 1 goes to CTestItem. Both arrays share the archive's index: the items take 2 to
        // 4, CTestNode becomes class 5 and its nodes 6 and 7.
        first.Serialize(ar);   // the arrays' own forms, as the list files hold them
        second.Serialize(ar);
    });
    std::string expected = Hex(
        "03 00"
        "FF FF 0C 00 09 00") + "CTestItem" + Hex("01 00"  // class 1, item object 2
        "01 80 02 00"                                       // object 3
        "01 80 03 00"                                       // object 4
        "02 00"
        "FF FF 03 00 09 00") + "CTestNode" + Hex("05 00 01") + "n" + Hex("00 00"  // class 5, object 6
        "05 80 06 00 01") + "m" + Hex("00 00");
    EXPECT_EQ(ToHex(expected), ToHex(bytes));

    Loaded loaded;
    Load(bytes, [&](CArchive& ar) {
        CObArray a;
        CObArray b;
        a.Serialize(ar);
        b.Serialize(ar);
        ASSERT_EQ(3, a.GetSize());
        ASSERT_EQ(2, b.GetSize());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(i + 1, loaded.Keep(static_cast<CTestItem*>(a[i]))->m_w);
        EXPECT_EQ(CString("n"), loaded.Keep(static_cast<CTestNode*>(b[0]))->m_strText);
        EXPECT_EQ(CString("m"), loaded.Keep(static_cast<CTestNode*>(b[1]))->m_strText);
    });
}

TEST(Archive, IndicesPast0x7FFEUseTheLongForm)
{
    // Class 1, leaves 2 to 0x7FFF: the last one no longer fits a short tag.
    const int kLeaves = 0x7FFE;
    // The leaves must stay alive together until storing ends, because the archive recognises an
    // object it has written by its address; a reused address would be taken for a repeat.
    std::vector<std::unique_ptr<CTestLeaf>> leaves;
    for (int i = 0; i < kLeaves; ++i)
        leaves.push_back(std::make_unique<CTestLeaf>(static_cast<BYTE>(i)));
    CTestNode n1(1, "");
    CTestNode n2(2, "");
    std::string bytes = Store([&](CArchive& ar) {
        for (auto& l : leaves)
            ar << l.get();
        ar << leaves[kLeaves - 2].get();  // index 0x7FFE
        ar << leaves[kLeaves - 1].get();  // index 0x7FFF
        ar << &n1;                        // class 0x8000, object 0x8001
        ar << &n2;                        // class 0x8000 again
    });
    // From 0x7FFF on, an index is written as the word FF 7F and then 32 bits: 0x7FFE still fits as
    // FE 7F, while 0x7FFF becomes FF 7F FF 7F 00 00. In the long form the class mark is the top
    // bit of the 32, so class 0x8000 gives 00 80 00 80.
    std::string tail = Hex(
        "FE 7F"
        "FF 7F FF 7F 00 00"
        "FF FF 03 00 09 00") + "CTestNode" + Hex("01 00 00 00 00"
        "FF 7F 00 80 00 80"               // long class tag: 0x80000000 | 0x8000
        "02 00 00 00 00");
    // Guards the subtraction below, which would wrap round for output shorter than the tail.
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(ToHex(tail), ToHex(bytes.substr(bytes.size() - tail.size())));

    Loaded loaded;
    Load(bytes, [&](CArchive& ar) {
        std::vector<CObject*> back;
        for (int i = 0; i < kLeaves; ++i)
            back.push_back(loaded.Keep(ar.ReadObject(RUNTIME_CLASS(CTestLeaf))));
        // The cast keeps the low byte: the last leaf was number 0x7FFD and holds 0xFD.
        EXPECT_EQ(BYTE(kLeaves - 1), static_cast<CTestLeaf*>(back.back())->m_b);
        EXPECT_EQ(back[kLeaves - 2], ar.ReadObject(nullptr));
        EXPECT_EQ(back[kLeaves - 1], ar.ReadObject(nullptr));
        auto* m1 = loaded.Keep(static_cast<CTestNode*>(ar.ReadObject(RUNTIME_CLASS(CTestNode))));
        auto* m2 = loaded.Keep(static_cast<CTestNode*>(ar.ReadObject(RUNTIME_CLASS(CTestNode))));
        ASSERT_TRUE(m1 && m2);
        EXPECT_EQ(1, m1->m_nValue);
        EXPECT_EQ(2, m2->m_nValue);
    });
}

TEST(Archive, DamagedArchivesRaiseTheArchiveException)
{
    // Announces a node, giving the class index 1 and the node index 2. In the row with the
    // misdirected link, 02 01 is then the number, 01 41 the text A, and 01 00 a link to index 1,
    // which is the class.
    const std::string node = Hex("FF FF 03 00 09 00") + "CTestNode";
    // In the index rows the tag's top bit selects a class: 00 80 is class 0, 01 80 is class 1, and
    // FF 7F 05 00 00 80 is class 5 in the long form. None of them exists in an archive that has
    // read nothing yet.
    struct Row {
        const char* what;
        std::string bytes;
        int cause;
    } rows[] = {
        {"unknown class name", Hex("FF FF 01 00 07 00") + "CNoSuch", CArchiveException::badClass},
        {"known class, other schema", Hex("FF FF 04 00 09 00") + "CTestNode", CArchiveException::badSchema},
        {"class name of 200 characters", Hex("FF FF 03 00 C8 00") + Pattern(200), CArchiveException::badClass},
        {"empty class name", Hex("FF FF 03 00 00 00"), CArchiveException::badClass},
        {"object index before any object", Hex("01 00"), CArchiveException::badIndex},
        {"class index before any class", Hex("01 80"), CArchiveException::badIndex},
        {"class index 0", Hex("00 80"), CArchiveException::badIndex},
        {"long class tag past the table", Hex("FF 7F 05 00 00 80"), CArchiveException::badIndex},
        {"a link that names a class as an object", node + Hex("02 01 01 41 01 00"), CArchiveException::badIndex},
        {"an object of an unrelated class", Hex("FF FF 01 00 09 00") + "CTestLeaf" + Hex("7F"),
         CArchiveException::badClass},
        {"a link to an unknown class inside an object", node + Hex("02 01 00 FF FF 01 00 02 00") + "CX",
         CArchiveException::badClass},
        {"no bytes at all", std::string(), CArchiveException::endOfFile},
    };
    for (const Row& r : rows) {
        try {
            Load(r.bytes, [](CArchive& ar) {
                // Asking for CTestNode is what makes the intact CTestLeaf row fail. The delete
                // matters only if no exception comes.
                delete ar.ReadObject(RUNTIME_CLASS(CTestNode));
            });
            ADD_FAILURE() << r.what << ": no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(r.cause, e.m_cause) << r.what;
        }
    }
}

TEST(Archive, EveryTruncationOfAnObjectIsEndOfFile)
{
    CTestLeaf leaf(9);
    CTestNode node(300, "some text", &leaf);
    std::string bytes = Store([&](CArchive& ar) { ar << &node; });
    // The 43 bytes hold a node and its nested leaf, so the cuts from 0 to 42 fall in tags, class
    // names, numbers and text. The full length is left out because it would load without an
    // exception.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        try {
            Load(bytes.substr(0, cut), [](CArchive& ar) { delete ar.ReadObject(nullptr); }, 128);
            ADD_FAILURE() << "cut at " << cut << ": no exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(CArchiveException::endOfFile, e.m_cause) << "cut at " << cut;
        }
    }
    // A damaged text length cannot outrun the archive.
    try {
        // FF FF FF selects a 32-bit length and FF FF FF 7F makes it 0x7FFFFFFF, while just two
        // characters follow.
        Load(Hex("FF FF FF FF FF FF 7F 61 62"), [](CArchive& ar) {
            CString s;
            ar >> s;
        });
        ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(CArchiveException::endOfFile, e.m_cause);
    }
}

TEST(Archive, ATruncatedArchiveOnDiskNamesTheFile)
{
    TempDir dir;
    std::string path = dir.File("short.adf");
    // The header promises a name of 9 characters and the file ends after 5, so the read fails
    // inside the class name.
    WriteFileBytes(path, Hex("FF FF 03 00 09 00") + "CTest");
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load, 512);
    try {
        delete ar.ReadObject(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(CArchiveException::endOfFile, e.m_cause);
        EXPECT_EQ(CString(path.c_str()), e.m_strFileName);
    }
}

TEST(Archive, DirectionAndClosingAreChecked)
{
    CMemFile file;
    CArchive storing(&file, CArchive::store);
    BYTE b = 0;
    EXPECT_FALSE(storing.IsLoading());
    try {
        // The cause describes the archive, not the attempt: reading from a storing one gives
        // writeOnly, and writing to a loading one gives readOnly.
        storing >> b;
        ADD_FAILURE() << "read from a storing archive";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(CArchiveException::writeOnly, e.m_cause);
    }
    storing << BYTE(1);
    storing.Close();
    EXPECT_EQ(nullptr, storing.GetFile());
    EXPECT_EQ(1u, file.GetLength());
    try {
        storing << BYTE(2);
        ADD_FAILURE() << "write after Close";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(CArchiveException::generic, e.m_cause);
    }

    // Storing left the file position at the end; without the rewind the next archive would start
    // past the byte.
    file.SeekToBegin();
    CArchive loading(&file, CArchive::load);
    EXPECT_TRUE(loading.IsLoading());
    try {
        loading << b;
        ADD_FAILURE() << "write to a loading archive";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(CArchiveException::readOnly, e.m_cause);
    }
    // A class that is not serializable cannot be written.
    CPtrArray notSerial;
    CArchive again(&file, CArchive::store);
    EXPECT_THROW(again << &notSerial, CArchiveException);
    again.Abort();
}

TEST(Archive, BufferedBytesReachTheFileWithoutClose)
{
    // The destructor writes out what Close would have written.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << WORD(0x0102);
    }
    EXPECT_EQ(Hex("02 01"), std::string(reinterpret_cast<const char*>(file.GetData()), file.GetLength()));
    // Abort drops them.
    CMemFile other;
    {
        CArchive ar(&other, CArchive::store);
        ar << WORD(0x0102);
        ar.Abort();
    }
    EXPECT_EQ(0u, other.GetLength());
}

TEST(Archive, MappedObjectsAreReferencedByIndex)
{
    CTestLeaf owner(1);
    CTestNode node(1, "x", &owner);
    std::string bytes = Store([&](CArchive& ar) {
        // The loading side has to make the same call at the same point. Without it index 1 would
        // go to the class CTestNode, and the stored link 01 00 would name that class.
        ar.MapObject(&owner);  // index 1, never written
        ar << &node;
    });
    EXPECT_EQ(ToHex(Hex("FF FF 03 00 09 00") + "CTestNode" + Hex("01 00 01 78 01 00")), ToHex(bytes));
    CTestLeaf owner2(2);
    Load(bytes, [&](CArchive& ar) {
        ar.MapObject(&owner2);
        std::unique_ptr<CObject> back(ar.ReadObject(nullptr));
        // The link leads to the other leaf, so it depends on the index and not on the address or
        // contents at storing time.
        EXPECT_EQ(&owner2, static_cast<CTestNode*>(back.get())->m_pLink);
    });
}

TEST(Archive, SerializeClassWritesAndChecksTheClass)
{
    std::string bytes = Store([](CArchive& ar) {
        ar.SerializeClass(RUNTIME_CLASS(CTestNode));
        ar.SerializeClass(RUNTIME_CLASS(CTestNode));
    });
    EXPECT_EQ(ToHex(Hex("FF FF 03 00 09 00") + "CTestNode" + Hex("01 80")), ToHex(bytes));
    Load(bytes, [](CArchive& ar) {
        UINT schema = 0;
        EXPECT_EQ(RUNTIME_CLASS(CTestNode), ar.ReadClass(nullptr, &schema));
        EXPECT_EQ(3u, schema);
        // The second tag, 01 80, is valid but names CTestNode; the mismatch with the requested
        // class is what throws.
        EXPECT_THROW(ar.SerializeClass(RUNTIME_CLASS(CTestLeaf)), CArchiveException);
    });
}

TEST(Archive, TextLines)
{
    std::string bytes = Store([](CArchive& ar) {
        // WriteString stores the characters alone, without a length or an added line end, so the
        // empty string leaves no trace.
        ar.WriteString("one\r\ntwo\n");
        ar.WriteString("");
        ar.WriteString("three");
    });
    EXPECT_EQ("one\r\ntwo\nthree", bytes);
    Load(bytes, [](CArchive& ar) {
        CString line;
        const char* expected[] = {"one", "two", "three"};
        for (const char* e : expected) {
            // The line end is removed, whether it has a carriage return or not, and a last line
            // without one still counts.
            ASSERT_TRUE(ar.ReadString(line));
            EXPECT_EQ(CString(e), line);
        }
        EXPECT_FALSE(ar.ReadString(line));
        EXPECT_TRUE(line.IsEmpty());
    }, 128);
    Load("ab\ncd", [](CArchive& ar) {
        char buf[8];
        // The buffer form keeps the newline. Its size includes the terminator, so a size of 2
        // yields one character and the rest of the line stays for the next call; null marks the
        // end.
        EXPECT_STREQ("ab\n", ar.ReadString(buf, sizeof buf));
        EXPECT_STREQ("c", ar.ReadString(buf, 2));  // cut to the buffer
        EXPECT_STREQ("d", ar.ReadString(buf, sizeof buf));
        EXPECT_EQ(nullptr, ar.ReadString(buf, sizeof buf));
    });
}

TEST(Archive, SmallBuffersGiveTheSameBytes)
{
    std::vector<std::unique_ptr<CTestNode>> nodes;
    // Text lengths run from 0 to 199, so some texts are longer than the whole 128-byte buffer used
    // below.
    for (int i = 0; i < 200; ++i)
        nodes.push_back(std::make_unique<CTestNode>(static_cast<int16_t>(i), Pattern(i).c_str()));
    auto write = [&](CArchive& ar) {
        for (auto& n : nodes)
            ar << n.get();
        ar.Write(Pattern(1000).data(), 1000);
    };
    // The output is about 22000 bytes, so this run never fills its buffer, while the next one has
    // to empty its own many times.
    std::string big = Store(write, 65536);
    EXPECT_EQ(big, Store(write, 128));
    Load(big, [&](CArchive& ar) {
        Loaded loaded;
        for (int i = 0; i < 200; ++i) {
            auto* n = loaded.Keep(static_cast<CTestNode*>(ar.ReadObject(RUNTIME_CLASS(CTestNode))));
            ASSERT_EQ(i, n->m_nValue);
            ASSERT_EQ(CString(Pattern(i).c_str()), n->m_strText);
        }
        std::string rest(1001, '\0');
        // Asks for one byte more than is left: Read reports the 1000 it got instead of throwing as
        // the typed readers do.
        EXPECT_EQ(1000u, ar.Read(&rest[0], 1001));
        EXPECT_EQ(Pattern(1000), rest.substr(0, 1000));
    }, 128);
}
