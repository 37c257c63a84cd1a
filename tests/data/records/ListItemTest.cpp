/*
 * Checks the list item classes in four ways: their archive bytes, their comparisons, copying and
 * clearing, and filling them from a data row. FormRows pairs a maker for each class with the bytes
 * its object must store, and two archive tests walk that table, one for full round trips and one
 * for cut streams. Expected bytes are built by hand with Bytes, so an error made alike in storing
 * and loading still shows up. The later tests cover what the bytes can't show, such as fields that
 * are compared and copied but not archived. Every test builds its own objects, so the tests can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CalendarItem.h"
#include "CategoryListItem.h"
#include "ListItem.h"
#include "RecipeListItem.h"
#include "RecordTestSupport.h"

namespace {

// A read-only nutrition record: calories fixed at 100, protein 10 (40 percent).
NUTRITION SampleNutrition()
{
    NUTRITION n;
    n.m_nReadOnly = 1;
    n.m_fCalories = 100;
    n.m_fProtein = 10;
    n.m_fUnitType = 2;
    n.m_fUnitQty = 0.5f;
    // Works out the shares from the values above: 10 of protein at 4 calories each gives 40 of the
    // 100 calories, the 40 that SampleNutritionImage writes as its second value. Without this call
    // the stored image and the expected one would differ.
    n.Recalculate();
    return n;
}

// Its 86-byte image: 4 header bytes, values 1 to 18, read-only, unit type, unit quantity.
Bytes SampleNutritionImage(const char header[4] = "\0\0\0")
{
    // The size adds up as 4 header bytes, 18 reals of 4 bytes (5 + 2 + 11 values, 72 bytes), then
    // 2 + 4 + 4, which makes 86. The default header has three written zeros and the literal's own
    // terminator as the fourth byte.
    Bytes b;
    // Exactly four bytes are read, so a caller must pass at least that many; the terminator of a
    // longer literal is left out. The cast keeps the bit pattern where char is signed, so 0xDE
    // goes out as 0xDE.
    for (int i = 0; i < 4; ++i)
        b.U8(static_cast<uint8_t>(header[i]));
    b.F32(100).F32(40).F32(0).F32(0).F32(0);  // calories and the four shares
    b.F32(0).F32(10);                         // alcohol, protein
    for (int i = 0; i < 11; ++i)
        b.F32(0);                             // carbohydrate to sugars
    b.I16(1).F32(2).F32(0.5f);
    return b;
}

// Builds the form shared by the classes derived from the list item: id, kind, name, the same id
// again, index. Callers append their class's further fields in archive order. The id is passed as
// its six-digit text, because that text and not a number is what gets stored.
Bytes ListItemForm(const char* id, char kind, const char* name, int16_t index)
{
    return Bytes().Id(id).U8(static_cast<uint8_t>(kind)).Text(name).Id(id).I16(index);
}

// One class under test. The maker returns a new object at each call, so no test sees an object
// changed by another.
struct FormRow {
    // Compared with the runtime class name, used to create objects by name, and written into the
    // class tag, so it must match the class's registered name exactly, including case.
    const char* className;
    std::function<std::unique_ptr<CObject>()> make;
    Bytes form;  // the object's own form, without class tag
};

// A class added here is covered by both the round trip and the truncation test. Fields are mostly
// given different values, so that two fields stored in the wrong order change the bytes.
std::vector<FormRow> FormRows()
{
    std::vector<FormRow> rows;
    // CItem: id, kind.
    rows.push_back({"CItem", [] { return std::make_unique<CItem>(42u, 'R'); },
                    Bytes().Id("000042").U8('R')});
    // CListItem: the data value is not archived; the id comes twice.
    rows.push_back({"CListItem",
                    [] {
                        // The 99 set next has no counterpart in the expected form, so a store that
                        // began to write the data value would fail here. The index 3 does appear,
                        // after the second id.
                        auto p = std::make_unique<CListItem>("Apple pie", 7u, 'R');
                        p->m_lData = 99;
                        p->m_nIndex = 3;
                        return p;
                    },
                    ListItemForm("000007", 'R', "Apple pie", 3)});
    // CIngItem: second text after the list item form.
    rows.push_back({"CIngItem",
                    [] {
                        // The index isn't set, so the 0 in the expected form also checks its
                        // default.
                        auto p = std::make_unique<CIngItem>();
                        p->m_id.SetNumber(15);
                        p->m_cKind = 'I';
                        p->m_strName = "Flour";
                        p->m_strText2 = "sifted";
                        return p;
                    },
                    ListItemForm("000015", 'I', "Flour", 0).Text("sifted")});
    // RefListItem: a tip with its content.
    rows.push_back({"RefListItem",
                    [] {
                        auto p = std::make_unique<RefListItem>("Tip", "Stir well", 12u, 'K');
                        p->m_nIndex = 1;
                        return p;
                    },
                    ListItemForm("000012", 'K', "Tip", 1).Text("Stir well")});
    // TOCListItem: the list item form alone.
    rows.push_back({"TOCListItem", [] { return std::make_unique<TOCListItem>("Desserts", 5u, 'T'); },
                    ListItemForm("000005", 'T', "Desserts", 0)});
    // MenuListItem: servings last.
    rows.push_back({"MenuListItem",
                    [] {
                        auto p = std::make_unique<MenuListItem>();
                        p->m_id.SetNumber(300);
                        p->m_cKind = 'M';
                        p->m_strName = "Week one";
                        p->m_nServings = 6;
                        return p;
                    },
                    ListItemForm("000300", 'M', "Week one", 0).I16(6)});
    // CRecipeListItem: chosen servings, chapter, nutrition image, servings;
    // the further value and the rating are not archived.
    rows.push_back({"CRecipeListItem",
                    [] {
                        // Servings 4 and chosen servings 8 differ on purpose: the chosen value
                        // comes before the chapter and the plain one after the nutrition image,
                        // and equal numbers would hide a swap.
                        auto p = std::make_unique<CRecipeListItem>();
                        p->m_id.SetNumber(21);
                        p->m_cKind = 'R';
                        p->m_strName = "Soup";
                        p->m_nServings = 4;
                        p->m_nChosenServings = 8;
                        p->m_idChapter.SetNumber(3);
                        p->m_Nutrition = SampleNutrition();
                        p->m_nValue = 5;
                        p->m_nRating = 2;
                        return p;
                    },
                    ListItemForm("000021", 'R', "Soup", 0)
                        .I16(8)
                        .Id("000003")
                        .Append(SampleNutritionImage())
                        .I16(4)});
    // CSortedRecipeListItem: sort value (32-bit real), then sort text.
    rows.push_back({"CSortedRecipeListItem",
                    [] {
                        // Only the sort fields are set beyond the list item part. The recipe part
                        // in between therefore shows its defaults: chosen servings 0, chapter
                        // 000000, 86 zero bytes of nutrition and servings 0.
                        auto p = std::make_unique<CSortedRecipeListItem>();
                        p->m_id.SetNumber(22);
                        p->m_cKind = 'R';
                        p->m_strName = "Stew";
                        p->m_fSortValue = 2.5f;
                        p->m_strSortText = "2.5 g";
                        return p;
                    },
                    ListItemForm("000022", 'R', "Stew", 0)
                        .I16(0)
                        .Id("000000")
                        .Zeros(86)
                        .I16(0)
                        .F32(2.5f)
                        .Text("2.5 g")});
    // CLinkItem: the second id after the item form.
    rows.push_back({"CLinkItem",
                    [] {
                        // This form has a single own id and no name or index, since the link item
                        // extends the plain item form and not the list item form.
                        auto p = std::make_unique<CLinkItem>();
                        p->m_id.SetNumber(8);
                        p->m_cKind = 'R';
                        p->m_idLink.SetNumber(2);
                        return p;
                    },
                    Bytes().Id("000008").U8('R').Id("000002")});
    // CategoryListItem: link form, name, the five values.
    rows.push_back({"CategoryListItem",
                    [] {
                        // Built on the link form, so the id isn't repeated after the name as it is
                        // in ListItemForm. The -1 for the first child checks that the 16-bit
                        // values keep their sign.
                        auto p = std::make_unique<CategoryListItem>();
                        p->m_id.SetNumber(11);
                        p->m_cKind = 'M';
                        p->m_idLink.SetNumber(4);
                        p->m_strName = "Holidays";
                        p->m_nHasRecipes = 0;
                        p->m_nHasMenus = 1;
                        p->m_nRelIndex = 6;
                        p->m_nFirstKid = -1;
                        p->m_nSibling = 9;
                        return p;
                    },
                    Bytes()
                        .Id("000011")
                        .U8('M')
                        .Id("000004")
                        .Text("Holidays")
                        .I16(0)
                        .I16(1)
                        .I16(6)
                        .I16(-1)
                        .I16(9)});
    // CCalendarItem: calendar id, parent type, parent id, meal, date in seconds.
    rows.push_back({"CCalendarItem",
                    [] {
                        // The date goes out as a 32-bit count of seconds. The value ends in an odd
                        // second, so a form that rounded to minutes or to two seconds would not
                        // match.
                        auto p = std::make_unique<CCalendarItem>();
                        p->m_id.SetNumber(21);
                        p->m_cKind = 'R';
                        p->m_strName = "Soup";
                        p->m_idCalendar.SetNumber(77);
                        p->m_strParentType = "M";
                        p->m_idParent.SetNumber(300);
                        p->m_nMeal = 3;
                        p->m_Date = CTime(static_cast<time_t>(1700000123));
                        return p;
                    },
                    ListItemForm("000021", 'R', "Soup", 0)
                        .Id("000077")
                        .Text("M")
                        .Id("000300")
                        .I16(3)
                        .U32(1700000123)});
    return rows;
}

}  // namespace

// Takes each class through both ways of archiving: its bare form, and a tagged object reference.
// An ASSERT that fails ends the whole test, so the rows after it go unchecked, while a failed
// EXPECT lets the loop go on.
TEST(ListItemArchive, FormsMatchTheirBytesAndReadBack)
{
    for (const FormRow& row : FormRows()) {
        std::unique_ptr<CObject> original = row.make();
        // A class that lacks its own runtime class entry would report its base class's name, and
        // all later steps would then be working with the wrong class.
        ASSERT_STREQ(row.className, original->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(row.form.str(), StoreForm(*original)) << row.className;

        // Read back into an object made by name, as an archive does.
        std::unique_ptr<CObject> loaded(CRuntimeClass::FromName(row.className)->CreateObject());
        ASSERT_TRUE(loaded) << row.className;
        // A false result means that bytes remained after loading. Storing the loaded object again
        // then shows that the bytes also reached the right fields.
        EXPECT_TRUE(LoadForm(*loaded, row.form.str())) << row.className << ": bytes left over";
        EXPECT_EQ(row.form.str(), StoreForm(*loaded)) << row.className;

        // As an object reference: the class tag carries the name and schema 5.
        const std::string tagged = Bytes().NewClass(5, row.className).Append(row.form).str();
        EXPECT_EQ(tagged, StoreObject(original.get())) << row.className;
        // No expected class is passed, so the object's class has to come from the tag; the checks
        // below confirm both the class and its content.
        std::unique_ptr<CObject> byName = LoadAnyObject(tagged, nullptr);
        ASSERT_TRUE(byName) << row.className;
        EXPECT_STREQ(row.className, byName->GetRuntimeClass()->m_lpszClassName);
        EXPECT_EQ(row.form.str(), StoreForm(*byName)) << row.className;
    }
}

// Cuts each form at every length from 0 up to one byte short of the full size. A load must report
// the missing bytes by an exception and not return a half-filled object as if it were complete.
// The full length is left out because that load succeeds.
TEST(ListItemArchive, TruncatedFormsThrow)
{
    for (const FormRow& row : FormRows()) {
        const std::string& bytes = row.form.str();
        for (size_t length = 0; length < bytes.size(); ++length) {
            // A new object for each cut, since a load that throws may already have filled some
            // fields.
            std::unique_ptr<CObject> loaded(CRuntimeClass::FromName(row.className)->CreateObject());
            EXPECT_THROW(LoadForm(*loaded, bytes.substr(0, length)), CArchiveException)
                << row.className << " cut at " << length;
        }
    }
}

TEST(ListItemArchive, SecondIdOfAListItemWins)
{
    // Storing writes the same id twice, so only a stream built by hand can tell which copy counts.
    // Here 000001 is read first and 000002 replaces it.
    const std::string bytes =
        Bytes().Id("000001").U8('R').Text("Pie").Id("000002").I16(4).str();
    CListItem item;
    ASSERT_TRUE(LoadForm(item, bytes));
    EXPECT_STREQ("000002", item.m_id.GetText());
    EXPECT_EQ('R', item.m_cKind);
    EXPECT_EQ(4, item.m_nIndex);
}

TEST(ListItemArchive, ListItemsDifferingInDataValueHaveOneForm)
{
    // Equal bytes don't prove equal objects: the data value takes part in IsEqual but not in the
    // form. Tests that compare stored bytes therefore can't notice a change in it.
    CListItem a("Pie", 3u, 'R');
    CListItem b(a);
    b.m_lData = 1234;
    EXPECT_FALSE(a.IsEqual(b));
    EXPECT_EQ(StoreForm(a), StoreForm(b));
}

TEST(ListItemArchive, RecipeListItemReadsNutritionAndNotTheFurtherValues)
{
    // Header bytes of the image carry nothing: any four are skipped.
    const std::string bytes = ListItemForm("000021", 'R', "Soup", 0)
                                  .I16(8)
                                  .Id("000003")
                                  .Append(SampleNutritionImage("\xDE\xAD\xBE\xEF"))
                                  .I16(4)
                                  .str();
    // A new object starts with 0 in the further value and the rating. Both must still be 0 after
    // loading, because the form has no bytes for them.
    CRecipeListItem fresh;
    ASSERT_TRUE(LoadForm(fresh, bytes));
    EXPECT_TRUE(fresh.m_Nutrition.IsEqual(SampleNutrition()));
    EXPECT_EQ(4, fresh.m_nServings);
    EXPECT_EQ(8, fresh.m_nChosenServings);
    EXPECT_STREQ("000003", fresh.m_idChapter.GetText());
    EXPECT_EQ(0, fresh.m_nValue);
    EXPECT_EQ(0, fresh.m_nRating);
}

TEST(ListItemArchive, CalendarDateKeepsItsSecond)
{
    CCalendarItem item;
    // Seconds are set to 31, an odd number, so any coarser storage would lose it. Both dates are
    // built and read in the same time zone, so the result doesn't depend on the machine's setting.
    item.m_Date = CTime(2024, 3, 9, 18, 45, 31);
    CCalendarItem back;
    ASSERT_TRUE(LoadForm(back, StoreForm(item)));
    EXPECT_EQ(item.m_Date.GetTime(), back.m_Date.GetTime());
    EXPECT_EQ(31, back.m_Date.GetSecond());
}

TEST(ListItemArchive, ReadingAnotherClassWhereOneIsExpectedFails)
{
    // A TOCListItem tagged stream read as a CategoryListItem.
    const std::string tagged = StoreObject(std::make_unique<TOCListItem>("A", 1u, 'T').get());
    EXPECT_THROW(LoadObject<CategoryListItem>(tagged), CArchiveException);
    // A known class name with another schema.
    const std::string badSchema = Bytes().NewClass(4, "CItem").Id("000001").U8('R').str();
    EXPECT_THROW(LoadObject<CItem>(badSchema), CArchiveException);
}

// The fields are first set to values other than their defaults, so a field that Clear skips would
// be noticed. A cleared item has id 000000 and kind Z, not an empty id and a zero character.
TEST(ListItem, DefaultsAndClear)
{
    CListItem item("Pie", 12u, 'R');
    item.m_lData = 5;
    item.m_nIndex = 2;
    item.Clear();
    EXPECT_STREQ("000000", item.m_id.GetText());
    EXPECT_EQ('Z', item.m_cKind);
    EXPECT_TRUE(item.m_strName.IsEmpty());
    EXPECT_EQ(0, item.m_lData);
    EXPECT_EQ(0, item.m_nIndex);

    // Absence is marked by -1 and not by 0; FamilyComparisons relies on this when it sets both
    // fields to 0 and expects a difference.
    CategoryListItem node;  // a new node has neither child nor sibling
    EXPECT_EQ(-1, node.m_nFirstKid);
    EXPECT_EQ(-1, node.m_nSibling);
    EXPECT_EQ('Z', node.m_cKind);

    CRecipeListItem recipe;
    recipe.m_Nutrition = SampleNutrition();
    recipe.m_nRating = 3;
    recipe.Clear();
    EXPECT_TRUE(recipe.m_Nutrition.IsEqual(NUTRITION()));
    EXPECT_EQ(0, recipe.m_nRating);
}

// Each row changes one field of a copy and states whether the two must still be equal. The first
// row changes nothing and guards against an IsEqual that always says no. The short id row sets 21
// against 000021: the number is the same, but ids are compared as text, so the items differ.
TEST(ListItem, ComparisonsLookAtTheirFields)
{
    using Change = std::function<void(CRecipeListItem&)>;
    struct Row {
        const char* what;
        Change change;
        bool equal;
    } rows[] = {
        {"nothing changed", [](CRecipeListItem&) {}, true},
        {"id with the same number but a short text", [](CRecipeListItem& i) { i.m_id.SetText("21"); }, false},
        {"kind", [](CRecipeListItem& i) { i.m_cKind = 'M'; }, false},
        {"data value", [](CRecipeListItem& i) { i.m_lData = 1; }, false},
        {"name differing in case", [](CRecipeListItem& i) { i.m_strName = "soup"; }, false},
        {"index", [](CRecipeListItem& i) { i.m_nIndex = 1; }, false},
        {"servings", [](CRecipeListItem& i) { i.m_nServings = 5; }, false},
        {"chosen servings", [](CRecipeListItem& i) { i.m_nChosenServings = 1; }, false},
        {"chapter", [](CRecipeListItem& i) { i.m_idChapter.SetNumber(9); }, false},
        {"further value", [](CRecipeListItem& i) { i.m_nValue = 1; }, false},
        {"rating", [](CRecipeListItem& i) { i.m_nRating = -1; }, false},
        {"unit quantity of the nutrition", [](CRecipeListItem& i) { i.m_Nutrition.m_fUnitQty = 1; }, false},
    };
    // A row's new value must differ from the one held here, or the row tests nothing: servings go
    // from 4 to 5 and the unit quantity from 0.5 to 1.
    CRecipeListItem base;
    base.m_id.SetNumber(21);
    base.m_cKind = 'R';
    base.m_strName = "Soup";
    base.m_nServings = 4;
    base.m_Nutrition = SampleNutrition();
    for (const Row& row : rows) {
        // Copied anew for each row; with one shared object, the first difference would make all
        // later rows look unequal whether or not their field is compared.
        CRecipeListItem other(base);
        row.change(other);
        EXPECT_EQ(row.equal, base.IsEqual(other)) << row.what;
        // IsNotEqual is checked beside IsEqual so that the two can't drift apart.
        EXPECT_EQ(!row.equal, base.IsNotEqual(other)) << row.what;
    }
    // CItem compares id texts and kinds only.
    EXPECT_FALSE(CItem(12u, 'R').IsEqual(CItem()));
    // The same number and kind as the item it is compared with, but the text 12 is not 000012.
    CItem shortId;
    shortId.m_id.SetText("12");
    shortId.m_cKind = 'R';
    EXPECT_FALSE(CItem(12u, 'R').IsEqual(shortId));
    EXPECT_TRUE(CItem(12u, 'R').IsEqual(CItem(12u, 'R')));
}

// Changes mainly the fields that each derived class adds. A class that merely inherited the
// comparison of its base would call the two objects equal and fail here.
TEST(ListItem, FamilyComparisons)
{
    RefListItem ref("Tip", "Stir well", 3u, 'K');
    RefListItem otherRef(ref);
    EXPECT_TRUE(ref.IsEqual(otherRef));
    otherRef.m_strContent = "Stir gently";
    EXPECT_TRUE(ref.IsNotEqual(otherRef));

    CategoryListItem node;
    node.m_strName = "Soups";
    using Change = std::function<void(CategoryListItem&)>;
    // No expected result is needed in these rows, as each change must make the nodes unequal.
    struct Row {
        const char* what;
        Change change;
    } rows[] = {
        {"parent id", [](CategoryListItem& c) { c.m_idLink.SetNumber(1); }},
        {"name", [](CategoryListItem& c) { c.m_strName = "Stews"; }},
        {"has recipes", [](CategoryListItem& c) { c.m_nHasRecipes = 1; }},
        {"has meal plans", [](CategoryListItem& c) { c.m_nHasMenus = 1; }},
        {"relation index", [](CategoryListItem& c) { c.m_nRelIndex = 1; }},
        {"first child", [](CategoryListItem& c) { c.m_nFirstKid = 0; }},
        {"sibling", [](CategoryListItem& c) { c.m_nSibling = 0; }},
    };
    for (const Row& row : rows) {
        CategoryListItem other(node);
        // Checked before the change, so that the difference found afterwards can only come from
        // the changed field.
        EXPECT_TRUE(node.IsEqual(other)) << row.what;
        row.change(other);
        EXPECT_FALSE(node.IsEqual(other)) << row.what;
    }

    CSortedRecipeListItem sorted;
    CSortedRecipeListItem otherSorted(sorted);
    otherSorted.m_fSortValue = 1;
    EXPECT_FALSE(sorted.IsEqual(otherSorted));
    MenuListItem menu;
    MenuListItem otherMenu(menu);
    otherMenu.m_nServings = 2;
    EXPECT_FALSE(menu.IsEqual(otherMenu));
    CIngItem ing;
    CIngItem otherIng(ing);
    otherIng.m_strText2 = "x";
    EXPECT_FALSE(ing.IsEqual(otherIng));
}

// IsEqual is a fit measure for a copy because ComparisonsLookAtTheirFields shows which fields it
// looks at, including the data value, further value and rating that an archive would drop.
// CopyFrom is used for the recipe and the copy constructor for the calendar item.
TEST(ListItem, CopiesCarryEveryFieldAndStayApart)
{
    CRecipeListItem source;
    source.m_strName = "Soup";
    source.m_lData = 17;
    source.m_nValue = 3;
    source.m_nRating = 2;
    source.m_Nutrition = SampleNutrition();
    CRecipeListItem copy;
    copy.CopyFrom(source);
    EXPECT_TRUE(copy.IsEqual(source));
    // Changing the copy must leave the source at protein 10 and name Soup, which shows that
    // neither the nutrition nor the text is shared between them.
    copy.m_Nutrition.m_fProtein = 50;
    copy.m_strName = "Broth";
    EXPECT_EQ(10.0f, source.m_Nutrition.m_fProtein);
    EXPECT_STREQ("Soup", source.m_strName);

    CCalendarItem day;
    day.m_idCalendar.SetNumber(4);
    // One day in seconds, set and read back as a plain count, so no time zone enters into it.
    day.m_Date = CTime(static_cast<time_t>(86400));
    CCalendarItem dayCopy(day);
    EXPECT_STREQ("000004", dayCopy.m_idCalendar.GetText());
    EXPECT_EQ(86400, dayCopy.m_Date.GetTime());
}

TEST(ListItemExchange, CategoryNodeFromARow)
{
    FakeRow row;
    row.Number("CATID", 12)
        .Number("PARENTID", 3)
        .Text("NAME", "Soups")
        .Text("TYPE", "R")
        .Number("HASRECIPES", 1)
        .Number("HASMENUS", 0)
        .Number("REL_INDEX", 7)
        .Number("FIRSTKID", -1)
        .Number("SIBLING", -1);
    CategoryListItem node;
    // Starts at 5 so that the row's 0 has to be written. From the default of 0, a skipped column
    // would go unnoticed.
    node.m_nHasMenus = 5;
    // Moves values from columns to fields and converts them on the way: number 12 becomes the id
    // text 000012, and the one-letter TYPE text becomes the kind character. PARENTID ends up in
    // the link id.
    node.Exchange(row);
    EXPECT_STREQ("000012", node.m_id.GetText());
    EXPECT_STREQ("000003", node.m_idLink.GetText());
    EXPECT_STREQ("Soups", node.m_strName);
    EXPECT_EQ('R', node.m_cKind);
    EXPECT_EQ(1, node.m_nHasRecipes);
    EXPECT_EQ(0, node.m_nHasMenus);
    EXPECT_EQ(7, node.m_nRelIndex);
    EXPECT_EQ(-1, node.m_nFirstKid);  // no child
    EXPECT_EQ(-1, node.m_nSibling);   // no sibling

    // A row without NAME and SIBLING leaves them as they were.
    FakeRow partial;
    partial.Number("CATID", 13);
    CategoryListItem kept;
    // Name and sibling get values other than their defaults, so an exchange that cleared fields
    // for absent columns would be caught. Code that reuses an object for several rows must
    // therefore clear it itself if old values may not remain.
    kept.m_strName = "Old";
    kept.m_nSibling = 4;
    kept.Exchange(partial);
    EXPECT_STREQ("000013", kept.m_id.GetText());
    EXPECT_STREQ("Old", kept.m_strName);
    EXPECT_EQ(4, kept.m_nSibling);
}

TEST(ListItemExchange, CalendarEntryFromARow)
{
    const CTime when(2023, 11, 2, 12, 0, 5);
    FakeRow row;
    // The three ids carry different numbers, so a column bound to the wrong id shows up: 40
    // belongs to the calendar entry, 21 to the item and 300 to the parent. ItemType turns into a
    // single character, while ParentType stays text.
    row.Number("CalendarId", 40)
        .Number("ItemId", 21)
        .Number("ParentId", 300)
        .Text("ItemType", "R")
        .Text("ItemName", "Soup")
        .Text("ParentType", "M")
        .Number("Meal", 2)
        .Date("Date", when);
    CCalendarItem item;
    item.Exchange(row);
    EXPECT_STREQ("000040", item.m_idCalendar.GetText());
    EXPECT_STREQ("000021", item.m_id.GetText());
    EXPECT_STREQ("000300", item.m_idParent.GetText());
    EXPECT_EQ('R', item.m_cKind);
    EXPECT_STREQ("Soup", item.m_strName);
    EXPECT_STREQ("M", item.m_strParentType);
    EXPECT_EQ(2, item.m_nMeal);
    EXPECT_EQ(when.GetTime(), item.m_Date.GetTime());
}
