// The shopping files: their bytes, reading them back, damaged files and
// failed saves, list names and switching lists.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "ListItem.h"
#include "RecipeListItem.h"
#include "Settings.h"
#include "ShopTestSupport.h"
#include "System.h"

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Little-endian bytes made by hand, field by field.
struct Bytes {
    // Each method appends to this string and returns the object, so a chain of calls reads in file
    // order.
    std::string b;
    // Low byte first: 0x8001 becomes the bytes 01 80.
    Bytes& Word(uint16_t w) { b += char(w & 0xFF); b += char(w >> 8); return *this; }
    // The same order over four bytes: 999999 is 0x000F423F and becomes 3F 42 0F 00.
    Bytes& Long(uint32_t v) { for (int i = 0; i < 4; ++i) b += char((v >> (8 * i)) & 0xFF); return *this; }
    Bytes& Real(double d)
    {
        // The bit pattern is copied into an integer and then shifted out, so the bytes do not
        // depend on the machine's own order. 2.0 gives seven zero bytes and then 0x40.
        uint64_t v;
        std::memcpy(&v, &d, 8);
        for (int i = 0; i < 8; ++i)
            b += char((v >> (8 * i)) & 0xFF);
        return *this;
    }
    Bytes& Text(const std::string& s)
    {
        // One length byte serves up to 254 characters. The value 255 is kept as a marker for a
        // 16-bit length after it, so a text of exactly 255 already takes the long form. No
        // terminator is written.
        if (s.size() < 255) {
            b += char(s.size());
        } else {
            b += char(0xFF);
            Word(static_cast<uint16_t>(s.size()));
        }
        b += s;
        return *this;
    }
    // Takes exactly six characters and adds a zero byte, seven bytes in all. A shorter argument
    // would be read past its end.
    Bytes& Id(const char* six) { b.append(six, 6); b += '\0'; return *this; }
    Bytes& Raw(const std::string& s) { b += s; return *this; }
    Bytes& NewClass(uint16_t schema, const std::string& name)
    {
        // The tag 0xFFFF announces a class that the file has not named yet. Schema and name length
        // follow, then the name without a terminator: 6 + 17 = 23 bytes for CShoppingListItem.
        Word(0xFFFF).Word(schema).Word(static_cast<uint16_t>(name.size()));
        b += name;
        return *this;
    }
};

// The form of a line made by MakeLine(name, a, a, Unit::cup, "Dairy", "000010").
std::string CupLineBytes(const std::string& name, double amount, const std::string& preparation = "")
{
    Bytes x;
    x.Id("000100").Text(name).Text("").Text(preparation).Word(0).Text("I");
    // The amount stands twice because the line's smallest and largest quantity are equal here.
    x.Real(amount).Real(amount).Real(0).Real(0).Real(0).Word(0).Word(0);
    x.Id("000010").Text("Dairy").Id("000000").Text("").Id("000004").Text("cup(s)");
    x.Word(3).Real(8).Real(0).Word(0);
    return x.b;
}

// An item is its line followed by its text, recipe id and three flag words. The tag before the
// item is left to the caller, since it differs between the first item of a class and the later
// ones.
std::string ItemBytes(const std::string& name, double amount, const std::string& text, const char* recipe,
                      uint16_t converted, uint16_t checked, uint16_t merged)
{
    Bytes x;
    x.Raw(CupLineBytes(name, amount)).Text(text).Id(recipe).Word(converted).Word(checked).Word(merged);
    return x.b;
}

// The unit is fixed to cups because CupLineBytes spells out the bytes of a cup line; an item in
// another unit would not match it.
CShoppingListItem CupItem(const char* name, double amount, const char* text)
{
    CShoppingListItem item = MakeItem(name, amount, Unit::cup, text);
    return item;
}

// Counts the message boxes and answers OK.
class CountBoxes {
public:
    CountBoxes()
    {
        // The handler holds a pointer to this object, so it must not outlive it. The text is
        // copied into last, which can therefore be examined after the box has been answered.
        m_previous = SetMessageBoxHandler([this](HWND, const char* text, const char*, UINT) {
            ++count;
            last = text;
            return IDOK;
        });
    }
    // Puts back the handler found at construction, so nested objects of this kind have to end in
    // reverse order, as locals do.
    ~CountBoxes() { SetMessageBoxHandler(std::move(m_previous)); }
    int count = 0;
    std::string last;

private:
    MessageBoxHandler m_previous;
};

// A list of three items from one recipe, one recipe entry and two meal plans.
void FillThreeItemList(CShopMgr& mgr)
{
    for (const char* name : {"Milk", "Cream", "Butter"}) {
        CShoppingListItem item = CupItem(name, 2, "Soup");
        mgr.AddItem(&item);
    }
    CRecipeListItem recipe;
    recipe.m_strName = "Soup";
    recipe.m_id.SetText("000007");
    recipe.m_nValue = 4;
    recipe.m_nServings = 4;
    // Differs from the servings of 4, so the expected bytes show that the chosen servings land in
    // their own word.
    recipe.m_nChosenServings = 8;
    recipe.m_idChapter.SetText("000002");
    auto entry = std::make_unique<RecipeListItem>(recipe);
    // After release() the smart pointer no longer deletes the entry; the array is handed the raw
    // pointer.
    mgr.GetRecipes().Add(entry.release());
    // Makes Week with id 000020 and index 0, then Lunch with id 000021 and index 1. The index is
    // stored apart from the id and both appear in the file.
    for (int i = 0; i < 2; ++i) {
        auto plan = std::make_unique<MenuListItem>();
        plan->m_strName = i ? "Lunch" : "Week";
        plan->m_id.SetNumber(20 + i);
        plan->m_cKind = 'M';
        plan->m_nIndex = static_cast<int16_t>(i);
        plan->m_nServings = 6;
        mgr.GetMealPlans().Add(plan.release());
    }
    // The 1, 0, 1 pattern matches the last three words of ThreeItemListBytes; change both
    // together.
    mgr.m_nRecipeNames = 1;
    mgr.m_nRemovePantry = 0;
    mgr.m_nAddFrequent = 1;
}

// The whole file that FillThreeItemList should produce: items, recipes and meal plans, each with a
// leading count, then the three options. Several tests use it as their good file and the damage
// tests rely on its offsets, so a change here reaches all of them.
std::string ThreeItemListBytes()
{
    Bytes x;
    x.Word(3).NewClass(12, "CShoppingListItem").Raw(ItemBytes("Milk", 2, "Soup", "000007", 0, 0, 0));
    // A class already named is referred to by its index with the high bit set: 0x8000 + 1. Classes
    // and objects share one numbering that starts at 1.
    x.Word(0x8001).Raw(ItemBytes("Cream", 2, "Soup", "000007", 0, 0, 0));
    x.Word(0x8001).Raw(ItemBytes("Butter", 2, "Soup", "000007", 0, 0, 0));
    x.Long(999999).Word(0);
    // Indices so far: the class 1, the items 2 to 4; the recipe class is 5.
    x.Word(1).NewClass(5, "RecipeListItem").Text("Soup").Id("000007").Word(4);
    x.Word(4).Word(8).Id("000002").Raw(std::string(86, '\0')).Word(0);
    x.Long(999999).Word(0);
    // The recipe entry is 6; the meal plan class 7, its first entry 8.
    x.Word(2).NewClass(5, "MenuListItem").Id("000020").Raw("M").Text("Week").Id("000020").Word(0).Word(6);
    // The plan class is number 7 only because three items and one recipe precede it. A fourth item
    // would make this 0x8008.
    x.Word(0x8007).Id("000021").Raw("M").Text("Lunch").Id("000021").Word(1).Word(6);
    x.Long(999999).Word(0);
    x.Word(1).Word(0).Word(1);
    return x.b;
}

}  // namespace

TEST(ShopFiles, TheListFileHoldsEachClassHeaderOnce)
{
    ShopScope scope;
    CShopMgr mgr;
    // The open answers false, yet the name is taken: the save below writes weekly.shp.
    ASSERT_FALSE(mgr.OpenList("weekly")) << "a list with no file yet opens empty";
    FillThreeItemList(mgr);
    ASSERT_TRUE(mgr.SaveList());
    EXPECT_EQ(ReadFileBytes(scope.Dir().File("weekly.shp")), ThreeItemListBytes());
    // The save goes through a file with this extra ending, which must be gone once the save has
    // succeeded.
    EXPECT_FALSE(FileExists(scope.Dir().File("weekly.shp.new")));
    // The fixture (the fuzzer's seed) is this list too.
    EXPECT_EQ(ReadFileBytes(SourceDir() + "/tests/data/shopping/fixtures/weekly.shp"), ThreeItemListBytes());
    // The list had no file when it was opened; the successful save is what brings it to the loaded
    // state.
    EXPECT_EQ(mgr.GetState(), CShopMgr::kLoaded);
}

TEST(ShopFiles, AListFileReadsBackWhole)
{
    ShopScope scope;
    WriteFileBytes(scope.Dir().File("weekly.shp"), ThreeItemListBytes());
    CShopMgr mgr;
    ASSERT_TRUE(mgr.OpenList("weekly"));
    EXPECT_EQ(mgr.GetState(), CShopMgr::kLoaded);
    ASSERT_EQ(mgr.GetMainList().GetSize(), 3);
    const CShoppingListItem* cream = mgr.GetMainList().GetItemAt(1);
    EXPECT_EQ(cream->Name(), "Cream");
    EXPECT_EQ(cream->m_strText, "Soup");
    EXPECT_EQ(cream->Line().m_strUnit, "cup(s)");
    EXPECT_EQ(cream->Line().m_dMaxQty, 2);
    EXPECT_NE(mgr.GetMainList().GetItemAt(0)->GetId(), cream->GetId()) << "read items get numbers of their own";
    ASSERT_EQ(mgr.GetRecipes().GetSize(), 1);
    EXPECT_EQ(mgr.GetRecipes().GetEntry(0)->m_nChosenServings, 8);
    EXPECT_EQ(mgr.GetRecipes().GetEntry(0)->m_idChapter.GetNumber(), 2);
    ASSERT_EQ(mgr.GetMealPlans().GetSize(), 2);
    EXPECT_EQ(mgr.GetMealPlans().GetItem(1)->m_strName, "Lunch");
    // The two plans in the file carry the indices 0 and 1, so 1 is found and 2 is not.
    EXPECT_TRUE(mgr.HasMealPlanEntry(1));
    EXPECT_FALSE(mgr.HasMealPlanEntry(2));
    EXPECT_EQ(mgr.m_nRecipeNames, 1);
    EXPECT_EQ(mgr.m_nRemovePantry, 0);
    EXPECT_EQ(mgr.m_nAddFrequent, 1);

    // Saved again unchanged, the bytes are the same.
    mgr.SetModified(TRUE);
    ASSERT_TRUE(mgr.SaveList());
    EXPECT_EQ(ReadFileBytes(scope.Dir().File("weekly.shp")), ThreeItemListBytes());
}

// Follows items into the two side lists. Each copy gets the list's own text in place of Soup and
// is checked, and the manager's end of life does the writing, hence the inner block.
TEST(ShopFiles, PantryAndFrequentFilesAreOneItemArray)
{
    ShopScope scope;
    {
        CShopMgr mgr;
        CShoppingListItem milk = CupItem("Milk", 1, "Soup");
        milk.Line().m_strPreparation = "cold";
        // The answer is the position in the list concerned: the pantry and the frequent list count
        // separately, so both start at 0 and the second frequent item gets 1.
        EXPECT_EQ(mgr.AddPantryItem(milk), 0);
        CShoppingListItem bread = CupItem("Bread", 3, "Soup");
        EXPECT_EQ(mgr.AddFrequentItem(bread), 0);
        EXPECT_EQ(mgr.AddFrequentItem(milk), 1);
        EXPECT_NE(mgr.GetPantryList().GetItemAt(0)->GetId(), milk.GetId()) << "a copy with a number of its own";
    }  // the destructor writes both files
    Bytes pantry;
    pantry.Word(1).NewClass(12, "CShoppingListItem").Raw(ItemBytes("Milk", 1, "Pantry Item", "000007", 0, 1, 0));
    pantry.Long(999999).Word(0);
    EXPECT_EQ(ReadFileBytes(scope.Dir().File("pantry.adf")), pantry.b) << "the preparation is dropped";
    EXPECT_EQ(ReadFileBytes(SourceDir() + "/tests/data/shopping/fixtures/pantry.adf"), pantry.b);
    Bytes frequent;
    frequent.Word(2).NewClass(12, "CShoppingListItem").Raw(ItemBytes("Bread", 3, "Frequent Item", "000007", 0, 1, 0));
    // Class numbering starts afresh in each file, so the second item refers to class 1 here too.
    frequent.Word(0x8001).Raw(ItemBytes("Milk", 1, "Frequent Item", "000007", 0, 1, 0)).Long(999999).Word(0);
    EXPECT_EQ(ReadFileBytes(scope.Dir().File("frequent.adf")), frequent.b);

    CShopMgr again;  // reads them at construction
    ASSERT_EQ(again.GetFrequentList().GetSize(), 2);
    EXPECT_EQ(again.GetFrequentList().GetItemAt(1)->Name(), "Milk");
    EXPECT_EQ(again.GetPantryList().GetItemAt(0)->m_nChecked, 1);
}

TEST(ShopFiles, LongTextsUseTheWideLength)
{
    ShopScope scope;
    // The two sides of the limit: 254 is the longest text with a one-byte length, 255 the shortest
    // with the wide one.
    for (size_t length : {254u, 255u}) {
        CShopMgr mgr;
        // The second pass starts with the item that the first one saved, because the constructor
        // reads the pantry file. Without this the count would be 2 and the offset below would
        // point into the wrong item.
        mgr.GetPantryList().DeleteAll();
        std::string name(length, 'n');
        CShoppingListItem item = CupItem(name.c_str(), 1, "Soup");
        mgr.AddPantryItem(item);
        mgr.SaveItemLists();
        std::string bytes = ReadFileBytes(scope.Dir().File("pantry.adf"));
        // The name's length byte is at offset 32: 2 for the count, 6 for tag, schema and name
        // length, 17 for the class name and 7 for the id.
        size_t at = 2 + 6 + 17 + 7;  // count, class header, the line's item id
        if (length == 254) {
            // Plain char may be signed, and 0xFE would then compare as -2.
            EXPECT_EQ(static_cast<unsigned char>(bytes[at]), 0xFE);
            EXPECT_EQ(bytes.substr(at + 1, length), name);
        } else {
            // The marker 0xFF, then 255 as a little-endian word. The explicit length of 3 keeps
            // the zero byte in the string.
            EXPECT_EQ(bytes.substr(at, 3), std::string("\xFF\xFF\x00", 3));
            EXPECT_EQ(bytes.substr(at + 3, length), name);
        }
        CShopMgr back;
        ASSERT_EQ(back.GetPantryList().GetSize(), 1);
        EXPECT_EQ(std::string(back.GetPantryList().GetItemAt(0)->Name()), name);
    }
}

// Every cut of a good file, and every byte of it flipped, is read without
// harm; the file is never changed, and nothing short of the whole file and
// no damaged tag, count, length or class name is taken as a list.
TEST(ShopFiles, ADamagedListFileIsRefusedAndLeftAsItIs)
{
    ShopScope scope;
    const std::string good = ThreeItemListBytes();
    const std::string path = scope.Dir().File("weekly.shp");
    CountBoxes boxes;
    CShopMgr reader;
    // Starts at 0, so an existing but empty file counts as damaged, unlike a missing one, which
    // opens without a message.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        std::string damaged = good.substr(0, cut);
        WriteFileBytes(path, damaged);
        CShopMgr& mgr = reader;  // a refused file leaves nothing loaded: it is read again
        EXPECT_FALSE(mgr.OpenList("weekly")) << "cut at " << cut;
        EXPECT_EQ(mgr.GetState(), CShopMgr::kNothingLoaded);
        EXPECT_TRUE(mgr.GetMainList().IsEmpty());
        EXPECT_FALSE(mgr.SaveList()) << "an empty list does not replace it";
        EXPECT_EQ(ReadFileBytes(path), damaged);
    }
    // One message for each cut. A silent refusal, or a second message from the refused save, would
    // change the total.
    EXPECT_EQ(boxes.count, static_cast<int>(good.size()));
    EXPECT_NE(boxes.last.find("weekly.shp is damaged"), std::string::npos) << boxes.last;

    // Structure bytes: counts, class tags, schemas, name lengths and names.
    const size_t structural[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 20};
    for (size_t at = 0; at < good.size(); ++at) {
        std::string damaged = good;
        // Flipping all eight bits guarantees that the byte really changes, whatever it was.
        damaged[at] = static_cast<char>(damaged[at] ^ 0xFF);
        WriteFileBytes(path, damaged);
        CShopMgr& mgr = reader;
        mgr.OpenList("other");  // so that the next open reads the file again
        BOOL opened = mgr.OpenList("weekly");
        // Offsets 0 and 1 are the count, 2 and 3 the tag, 4 and 5 the schema, 6 and 7 the name
        // length; 8, 10 and 20 lie in the class name. These must be refused. Elsewhere, as in an
        // amount or a letter of a name, a flip may still give a readable list, so either answer is
        // accepted.
        for (size_t s : structural) {
            if (s == at) {
                EXPECT_FALSE(opened) << "flipped at " << at;
            }
        }
        // Saving is tried only after a refusal, when the list is empty; the file must keep its
        // damaged bytes in both cases.
        if (!opened) {
            EXPECT_FALSE(mgr.SaveList());
        }
        EXPECT_EQ(ReadFileBytes(path), damaged);
    }
    // Bytes after a whole list make it foreign too.
    WriteFileBytes(path, good + "x");
    CShopMgr mgr;
    EXPECT_FALSE(mgr.OpenList("weekly"));
    // Items added afterwards are saved in its place, as the message said.
    CShoppingListItem item = CupItem("Milk", 1, "Soup");
    // One item is enough to lift the refusal seen above for an empty list.
    mgr.AddItem(&item);
    EXPECT_TRUE(mgr.SaveList());
    CShopMgr back;
    EXPECT_TRUE(back.OpenList("weekly"));
    // Only the new item: nothing read from the refused file may have stayed in memory.
    EXPECT_EQ(back.GetMainList().GetSize(), 1);
}

TEST(ShopFiles, AForeignClassOrSchemaIsRefused)
{
    ShopScope scope;
    std::string good = ThreeItemListBytes();
    struct Case {
        const char* what;
        std::string from, to;
    } cases[] = {
        {"an unknown class", "CShoppingListItem", "CShoppingListIten"},
        {"a known class of another kind", std::string("\xFF\xFF\x0C\x00\x11\x00", 6) + "CShoppingListItem",
         std::string("\xFF\xFF\x05\x00\x0E\x00", 6) + "RecipeListItem" + "abc"},
        {"another schema", std::string("\xFF\xFF\x0C\x00", 4), std::string("\xFF\xFF\x0B\x00", 4)},
        {"an unknown meal plan class", "MenuListItem", "MenuListIten"},
    };
    CountBoxes boxes;
    for (const Case& c : cases) {
        std::string damaged = good;
        size_t at = damaged.find(c.from);
        // Without the pattern the case would run on an undamaged file and prove nothing.
        ASSERT_NE(at, std::string::npos) << c.what;
        // The replacement is cut to the length it replaces, so the bytes after it stay where they
        // are. In the second case 6 + 14 bytes replace 6 + 17, and abc fills the remaining three.
        damaged.replace(at, c.from.size(), c.to.substr(0, c.from.size()));
        WriteFileBytes(scope.Dir().File("weekly.shp"), damaged);
        CShopMgr mgr;
        EXPECT_FALSE(mgr.OpenList("weekly")) << c.what;
        // The damaged plan class comes after the recipes in the file, so this also checks that
        // parts already read are thrown away.
        EXPECT_TRUE(mgr.GetRecipes().IsEmpty()) << c.what;
    }
}

TEST(ShopFiles, ADamagedPantryFileIsNotWrittenOverByAnEmptyList)
{
    ShopScope scope;
    const std::string path = scope.Dir().File("pantry.adf");
    // Breaks off after the count of 1, the new-class tag and schema 12. The length is given
    // because the text contains a zero byte.
    WriteFileBytes(path, std::string("\x01\x00\xFF\xFF\x0C\x00", 6));
    CountBoxes boxes;
    {
        CShopMgr mgr;
        // The constructor reads the side lists, so the message has already come. It is the only
        // one, although frequent.adf is missing as well.
        EXPECT_EQ(boxes.count, 1);
        EXPECT_NE(boxes.last.find("pantry.adf"), std::string::npos);
        EXPECT_TRUE(mgr.GetPantryList().IsEmpty());
    }
    // Checked after the block, because the destructor is the moment at which an empty list could
    // have replaced the file.
    EXPECT_EQ(ReadFileBytes(path), std::string("\x01\x00\xFF\xFF\x0C\x00", 6));
    EXPECT_TRUE(FileExists(scope.Dir().File("frequent.adf"))) << "a missing file is simply made";
}

#ifndef _WIN32
namespace {

// Runs the save in a child process (so limits and a lesser user stay there)
// and answers what the child saw: 0 when the save failed and the list stayed
// modified with its items.
int SaveInChild(CShopMgr& mgr, bool fullDisk, bool readOnlyFolder)
{
    // The child works on its own copy of the manager, so the parent's list is unaffected. It
    // leaves through _exit, which runs no destructors: the test folder and the side files are left
    // to the parent.
    pid_t child = fork();
    if (child == 0) {
        // By default this signal ends the process when a file grows past the limit. Ignored, the
        // write fails with an error instead, which is the path under test.
        std::signal(SIGXFSZ, SIG_IGN);
        if (fullDisk) {
            // An item takes more than 130 bytes, so 40 of them need over 5,000 and the save hits
            // the limit of 600 early.
            struct rlimit limit = {600, 600};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        // Root may write to a read-only folder, so the child gives up its rights. The group goes
        // first, because after setuid it could no longer be changed. Exit code 3 tells a failure
        // here from a wrong save result.
        if (readOnlyFolder && getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        SetMessageBoxHandler([](HWND, const char*, const char*, UINT) { return IDOK; });
        BOOL saved = mgr.SaveList();
        _exit(!saved && mgr.IsModified() && mgr.GetMainList().GetSize() == 40 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives 9, which differs from the codes 0, 1 and 3 that it can
    // return itself.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 9;
}

}  // namespace

TEST(ShopFiles, AFailedSaveKeepsTheOldFileAndTheListModified)
{
    for (bool fullDisk : {true, false}) {
        ShopScope scope;
        const std::string path = scope.Dir().File("weekly.shp");
        WriteFileBytes(path, ThreeItemListBytes());
        CShopMgr mgr;
        ASSERT_TRUE(mgr.OpenList("weekly"));
        // Three items from the file and 37 more make the 40 that SaveInChild also checks; the two
        // numbers must change together.
        for (int i = 0; i < 37; ++i) {
            CShoppingListItem item = CupItem("Flour", i, "Bread");
            mgr.AddItem(&item);
        }
        ASSERT_EQ(mgr.GetMainList().GetSize(), 40);
        if (!fullDisk)
            chmod(scope.Dir().Path().c_str(), 0555);
        EXPECT_EQ(SaveInChild(mgr, fullDisk, !fullDisk), 0) << (fullDisk ? "full disk" : "read-only folder");
        // Write access has to be back before the manager writes its side files and the folder is
        // removed at the end of the pass.
        chmod(scope.Dir().Path().c_str(), 0755);
        EXPECT_EQ(ReadFileBytes(path), ThreeItemListBytes());
        // On the full disk part of the new file may have been written; it must not be left behind.
        EXPECT_FALSE(FileExists(path + ".new"));
    }
}
#endif

// The new file cannot be made (its name is taken by a folder): the same
// outcome on every system.
TEST(ShopFiles, ASaveThatCannotStartKeepsTheListModified)
{
    ShopScope scope;
    const std::string path = scope.Dir().File("weekly.shp");
    WriteFileBytes(path, ThreeItemListBytes());
    CShopMgr mgr;
    ASSERT_TRUE(mgr.OpenList("weekly"));
    mgr.ClearAll();
    ASSERT_TRUE(mgr.IsModified());
    // A folder under the temporary name stops the save before its first byte, without signals or
    // permissions, so this test needs no child process.
    ASSERT_TRUE(std::filesystem::create_directory(path + ".new"));
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_FALSE(mgr.SaveList());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.find("weekly.shp could not be written"), std::string::npos);
    EXPECT_TRUE(mgr.IsModified());
    EXPECT_EQ(ReadFileBytes(path), ThreeItemListBytes());

    // Switching away must save first; the failed save keeps this list open.
    boxes.Answer(IDOK);
    // Opening another list tries the save again, which fails with a second message, hence the
    // second answer. Name and modified state show that the switch did not happen.
    EXPECT_FALSE(mgr.OpenList("other"));
    EXPECT_EQ(mgr.GetListName(), "weekly");
    EXPECT_TRUE(mgr.IsModified());
}

TEST(ShopFiles, OpeningSwitchingAndNamingLists)
{
    ShopScope scope;
    WriteFileBytes(scope.Dir().File("weekly.shp"), ThreeItemListBytes());
    CShopMgr mgr;
    EXPECT_EQ(mgr.GetListName(), "shopping") << "the default name";
    ASSERT_TRUE(mgr.OpenList("weekly"));
    // Opening a list also stores its name in the settings.
    CString setting;
    ReadSetting(IDS_KEY_SHOPFILE, "Shopping", setting);
    EXPECT_EQ(setting, "weekly");

    // The same name again reads nothing: what is in memory stays.
    mgr.GetMainList().DeleteAll();
    EXPECT_TRUE(mgr.OpenList("weekly"));
    EXPECT_TRUE(mgr.GetMainList().IsEmpty());

    // A modified list is saved before another is opened.
    CShoppingListItem item = CupItem("Eggs", 6, "Cake");
    mgr.AddItem(&item);
    EXPECT_FALSE(mgr.OpenList("party")) << "party has no file yet";
    EXPECT_EQ(mgr.GetState(), CShopMgr::kNothingLoaded);
    EXPECT_TRUE(mgr.GetMainList().IsEmpty());
    // The weekly file had set this to 1; a list without a file starts with the option cleared, not
    // with the previous list's value.
    EXPECT_EQ(mgr.m_nAddFrequent, 0);
    ASSERT_TRUE(mgr.OpenList("weekly"));
    // One item instead of the file's three shows that the switch to party saved the weekly list as
    // it stood in memory.
    ASSERT_EQ(mgr.GetMainList().GetSize(), 1);
    EXPECT_EQ(mgr.GetMainList().GetItemAt(0)->Name(), "Eggs");

    // Names with anything but letters and digits are refused.
    for (const char* bad : {"my list", "list.v2", "a-b"}) {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_FALSE(mgr.SetListName(bad)) << bad;
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "Illegal character in filename.");
    }
    // The refused names must have reached neither the settings nor the manager.
    ReadSetting(IDS_KEY_SHOPFILE, "Shopping", setting);
    EXPECT_EQ(setting, "weekly");
    EXPECT_EQ(mgr.GetListName(), "weekly");

    // An empty name from the settings: nothing is written.
    WritePrivateProfileString("Shopping", "ShopFile", "", SettingsFileName());
    CShopMgr unnamed;
    EXPECT_EQ(unnamed.GetListName(), "");
    unnamed.AddItem(&item);
    EXPECT_FALSE(unnamed.SaveList());
    EXPECT_FALSE(FileExists(scope.Dir().File(".shp")));
}

// A refused name must not cost the open list its items: the next add and
// save would write the old list's file with fewer of them.
TEST(ShopFiles, OpeningAnIllegalNameKeepsTheOpenList)
{
    ShopScope scope;
    const std::string path = scope.Dir().File("weekly.shp");
    WriteFileBytes(path, ThreeItemListBytes());
    CShopMgr mgr;
    ASSERT_TRUE(mgr.OpenList("weekly"));
    // The second name would lead out of the list folder; it is refused by the same rule about
    // characters as the space.
    for (const char* bad : {"my list", "..\\weekly"}) {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_FALSE(mgr.OpenList(bad)) << bad;
        ASSERT_EQ(boxes.Boxes().size(), 1u) << bad;
        EXPECT_EQ(boxes.Boxes()[0].text, "Illegal character in filename.");
        EXPECT_EQ(mgr.GetListName(), "weekly") << bad;
        EXPECT_EQ(mgr.GetState(), CShopMgr::kLoaded) << bad;
        EXPECT_EQ(mgr.GetMainList().GetSize(), 3) << bad;
    }
    CShoppingListItem item = CupItem("Eggs", 6, "Cake");
    mgr.AddItem(&item);
    ASSERT_TRUE(mgr.SaveList());
    CShopMgr back;
    ASSERT_TRUE(back.OpenList("weekly"));
    // 3 + 1. A result of 1 would mean that the refused open had emptied the list before the save.
    EXPECT_EQ(back.GetMainList().GetSize(), 4) << "the three items and the new one";
}

TEST(ShopFiles, AnOldListFileTakesTheNewExtension)
{
    {
        ShopScope scope;
        WriteFileBytes(scope.Dir().File("shopping.adf"), ThreeItemListBytes());
        // Constructing the manager is enough to rename the file; the checks on both names come
        // before any list is opened.
        CShopMgr mgr;
        EXPECT_FALSE(FileExists(scope.Dir().File("shopping.adf")));
        EXPECT_EQ(ReadFileBytes(scope.Dir().File("shopping.shp")), ThreeItemListBytes());
        EXPECT_TRUE(mgr.OpenList("shopping"));
    }
    {
        ShopScope scope;
        WriteFileBytes(scope.Dir().File("shopping.adf"), "old");
        WriteFileBytes(scope.Dir().File("shopping.shp"), "new");
        // With both files present neither is touched, so an existing list is not replaced by the
        // older one.
        CShopMgr mgr;
        EXPECT_EQ(ReadFileBytes(scope.Dir().File("shopping.adf")), "old");
        EXPECT_EQ(ReadFileBytes(scope.Dir().File("shopping.shp")), "new");
    }
}

TEST(ShopFiles, StatesAndTheStoredDetailOption)
{
    ShopScope scope;
    CSystem system;  // the defaults: no system data file here
    CSystem* const previous = g_pSystem;
    g_pSystem = &system;
    // Set before the manager is constructed, since the constructor copies the option.
    system.GetSettings().nShopDetailed = 1;
    {
        CShopMgr mgr;
        EXPECT_EQ(mgr.m_nShowDetail, 1) << "copied from the stored options";
        EXPECT_EQ(mgr.m_nUnassignedSections, 1);
        EXPECT_EQ(mgr.m_nRecipeNames, 0);
        mgr.SetDisplayMode(0);
        EXPECT_EQ(system.GetSettings().nShopDetailed, 0);
        // Changes the stored option without the manager's knowledge. The getter must answer the
        // stored value and bring the member up to date, so it is called before the member is
        // checked.
        system.GetSettings().nShopDetailed = 1;
        EXPECT_EQ(mgr.GetDisplayMode(), 1);
        EXPECT_EQ(mgr.m_nShowDetail, 1);

        EXPECT_EQ(mgr.GetState(), CShopMgr::kNothingLoaded);
        mgr.SetModified(FALSE);
        EXPECT_EQ(mgr.GetState(), CShopMgr::kNothingLoaded) << "only a modified list becomes saved";
        mgr.SetModified(TRUE);
        EXPECT_TRUE(mgr.IsModified());
        // Clearing the mark moves a modified list to loaded, whereas the same call above left a
        // list with nothing loaded as it was.
        mgr.SetModified(FALSE);
        EXPECT_EQ(mgr.GetState(), CShopMgr::kLoaded);
    }
    // Restored after the inner block, so the manager has ended while the local system object was
    // still in place.
    g_pSystem = previous;
}
