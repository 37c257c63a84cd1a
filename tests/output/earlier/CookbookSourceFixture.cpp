/*
 * Builds a cookbook with known contents for import tests. MakeCookbookSource copies the small
 * cookbook to the given path, opens the copy, lets SourceWriter fill it through the database
 * object's saves, then writes one photo beside it. A record is saved before another refers to it,
 * because the later one uses the id held by the saved object. Failures travel up as text: an empty
 * string means success, anything else names the step that failed.
 */
#include "CookbookSourceFixture.h"

#include <filesystem>
#include <functional>
#include <memory>

#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "CookbookPaths.h"
#include "IngData.h"
#include "ListItem.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "RecipeData.h"
#include "TestSupport.h"

namespace cookbook_source {

// The list is built on the first call and shared afterwards, so the returned reference stays
// valid. The order counts: the references are saved and added to the loaf in this sequence.
const std::vector<Reference>& LoafReferences()
{
    static const std::vector<Reference> refs = {
        {'P', "The loaf", kLoafPhoto},
        {'S', "Starter", "Feed it the night before."},
        {'U', "Unknown kind", "dropped by an import"},
        {'T', "Crust", "Bake on a stone."},
        {'V', "Shaping", "shaping.avi"},
    };
    return refs;
}

}  // namespace cookbook_source

namespace {

using namespace cookbook_source;

// Units and ingredients of the small cookbook.
constexpr const char* kGram = "000005";
constexpr const char* kCup = "000003";
constexpr const char* kFlourId = "000016";
constexpr const char* kWaterId = "000014";

// Minimum and maximum get the same amount, so the line holds a single quantity and not a range.
// The line is allocated here and goes straight into a recipe's ingredient list.
CIngData* Line(const char* item, double amount, const char* unit, const char* preparation)
{
    auto* line = new CIngData;
    line->m_strType = "I";
    line->m_idItem.SetText(item);
    line->m_dMinQty = amount;
    line->m_dMaxQty = amount;
    line->m_idUnit.SetText(unit);
    line->m_strPreparation = preparation;
    return line;
}

// The id is zeroed before the insert; afterwards node.m_id can serve as the parent of a further
// category. An empty parent puts the category at the top level.
bool AddCategory(CCookbookDatabase& db, const char* name, const CRecordId& parent, CategoryListItem& node)
{
    node.m_id.SetNumber(0);
    node.m_idLink = parent;
    node.m_strName = name;
    node.m_cKind = 'R';
    node.m_nFirstKid = CategoryListItem::kNoNode;
    return db.InsertCategory(node) != FALSE;
}

// A line that uses the recipe.
CIngData* Used(const CRecordId& recipe)
{
    CIngData* line = Line(recipe.GetText(), 1, "000001", "");
    // Replaces the "I" that Line set, so the item id is read as a recipe's id and not an
    // ingredient's.
    line->m_strType = "R";
    return line;
}

class SourceWriter {
public:
    explicit SourceWriter(CRMDatabase& db) : m_db(db) {}

    // Stops at the first failure and returns the name of that part, leaving what was saved before
    // it in the cookbook.
    std::string Write()
    {
        TOCListItem chapter(kChapter, 0, 'T');
        if (!m_db.SaveChapter(chapter))
            return "the chapter";
        m_chapter = chapter.m_id;

        CIngData rye;
        rye.m_strName = kNewIngredient;
        rye.m_idGrouping.SetText("000003");
        rye.m_dDryWeight = 102;
        NUTRITION* n = rye.GetNutrition();
        n->m_fProtein = kNewProtein;
        n->m_fCarbo = kNewCarbo;
        n->m_fSodium = kNewSodium;
        n->m_fUnitType = 4;
        n->m_fUnitQty = 100;
        rye.m_idItem.SetNumber(0);
        if (!m_db.SaveIngredient(rye, FALSE))
            return "the new ingredient";
        // Taken only after the save, since the id was 0 until then; the loaf and the rolls both
        // refer to it.
        m_rye = rye.m_idItem;

        CategoryListItem top, child, other;
        CRecordId none;
        // The order matters: the child needs top.m_id, which is set only once the top category has
        // been inserted.
        if (!AddCategory(m_db, kTopCategory, none, top) || !AddCategory(m_db, kChildCategory, top.m_id, child) ||
            !AddCategory(m_db, kOtherCategory, none, other))
            return "the categories";

        CRecipeData loaf;
        Start(loaf, kLoaf, 2);
        loaf.m_strDirections = "Mix, rise overnight, bake.";
        loaf.GetIngredients().AddTail(Line(m_rye.GetText(), 500, kGram, "sifted"));
        loaf.GetIngredients().AddTail(Line(kFlourId, 1.5, kCup, ""));
        loaf.GetIngredients().AddTail(Line(kWaterId, 1, kCup, "lukewarm"));
        loaf.GetCategories().AddTail(new CategoryListItem(child));
        loaf.GetCategories().AddTail(new CategoryListItem(other));
        for (const Reference& r : LoafReferences())
            if (!AddReference(loaf, r))
                return "a reference";
        // StoreNewRecipe returns 0 on success, unlike the Save calls above, which return true.
        if (m_db.StoreNewRecipe(loaf, FALSE) != 0)
            return kLoaf;

        CRecipeData rolls;
        Start(rolls, kRolls, 12);
        rolls.GetIngredients().AddTail(Line(m_rye.GetText(), 300, kGram, ""));
        rolls.GetIngredients().AddTail(Line(kWaterId, 0.75, kCup, ""));
        rolls.GetCategories().AddTail(new CategoryListItem(child));
        if (!AddReference(rolls, {'P', "Rolls", kRollsPhoto}) ||
            !AddReference(rolls, {'P', "Rolls, shaped", kRollsPhotoWithFolders}))
            return "a reference";
        if (m_db.StoreNewRecipe(rolls, FALSE) != 0)
            return kRolls;

        CRecipeData water;
        Start(water, kWaterBread, 1);
        water.GetIngredients().AddTail(Line(kFlourId, 2, kCup, ""));
        if (m_db.StoreNewRecipe(water, FALSE) != 0)
            return kWaterBread;
        // The nutrition is typed in by an edit of the stored recipe, because Edit loads it by its
        // id.
        if (!Edit(water.m_idRecipe, [](CRecipeData& typed) {
                typed.GetNutrition()->m_nReadOnly = 1;
                typed.GetNutrition()->m_fProtein = kWaterBreadProtein;
            }))
            return "the typed nutrition";

        TOCListItem sandwiches(kSandwichChapter, 0, 'T');
        if (!m_db.SaveChapter(sandwiches))
            return "the second chapter";
        // From here on Start files recipes in the second chapter.
        m_chapter = sandwiches.m_id;
        CRecipeData sandwich;
        Start(sandwich, kSandwich, 1);
        sandwich.GetIngredients().AddTail(Used(loaf.m_idRecipe));
        sandwich.GetIngredients().AddTail(Line(kWaterId, 0.25, kCup, ""));
        if (m_db.StoreNewRecipe(sandwich, FALSE) != 0)
            return kSandwich;

        // Neither loop recipe can name the other before that one has an id. A is therefore stored
        // without lines, B is stored using A, and A is then edited to use B.
        CRecipeData loopA, loopB;
        Start(loopA, kLoopA, 1);
        if (m_db.StoreNewRecipe(loopA, FALSE) != 0)
            return kLoopA;
        Start(loopB, kLoopB, 1);
        loopB.GetIngredients().AddTail(Used(loopA.m_idRecipe));
        if (m_db.StoreNewRecipe(loopB, FALSE) != 0)
            return kLoopB;
        if (!Edit(loopA.m_idRecipe, [&](CRecipeData& a) { a.GetIngredients().AddTail(Used(loopB.m_idRecipe)); }))
            return "the loop";
        // Same title as the first sandwich but 4 servings instead of 1, so a reader can tell which
        // of the two it got.
        CRecipeData second;
        Start(second, kSandwich, kSecondSandwichServings);
        second.GetIngredients().AddTail(Line(kWaterId, 1, kCup, ""));
        if (m_db.StoreNewRecipe(second, FALSE) != 0)
            return "the second sandwich";
        return "";
    }

private:
    // Loads the stored recipe, changes it and saves it as an editor would.
    bool Edit(const CRecordId& id, const std::function<void(CRecipeData&)>& change)
    {
        CRecipeData loaded;
        loaded.m_idRecipe = id;
        if (m_db.LoadRecipe(loaded, 0x1F) != 0)
            return false;
        // The change goes into a copy, because SaveRecipe takes the recipe both as it was loaded
        // and as it is now.
        CRecipeData edited(loaded);
        change(edited);
        return m_db.SaveRecipe(loaded, edited) == 0;
    }

    // Reads m_chapter, so the chapter must have been saved before this is called.
    void Start(CRecipeData& recipe, const char* title, int16_t servings)
    {
        recipe.m_idChapter = m_chapter;
        recipe.m_strTitle = title;
        recipe.m_nServings = servings;
        recipe.m_strPrepTime = "0:20";
        recipe.m_strCookTime = "0:45";
        recipe.m_strStandTime = "8:00";
        recipe.m_strSource = "Test bakery";
    }

    // Saves the reference first and then gives the recipe a copy of the saved item, so that the
    // copy carries its id.
    bool AddReference(CRecipeData& recipe, const Reference& r)
    {
        RefListItem item(r.name, r.content, 0, r.type);
        if (!m_db.SaveReference(item))
            return false;
        recipe.GetReferences().Add(new RefListItem(item));
        return true;
    }

    // Not owned: the database must be open and outlive the writer.
    CRMDatabase& m_db;
    CRecordId m_chapter;
    CRecordId m_rye;
};

}  // namespace

std::string MakeCookbookSource(const std::string& path)
{
    OdbcTestEnv::Get();
    std::error_code error;
    // copy_file refuses an existing target, so an older file has to go first. The copy then sets
    // error anew, so only its own result is checked below.
    std::filesystem::remove(path, error);
    std::filesystem::copy_file(OdbcProgramPath(VXC_COOKBOOK_SMALL13).c_str(), path, error);
    if (error)
        return "the copy of the small cookbook: " + error.message();
    std::string made;
    {
        CRMDatabase db;
        if (!db.OpenCookbook(path.c_str(), ""))
            return "opening the copy";
        made = SourceWriter(db).Write();
        // Reached even when writing failed, since the message is kept in made until the database
        // is closed.
        db.Close();
    }
    if (!made.empty())
        return "writing " + made;
    // Only the loaf's photo is written; the file ryerolls.bmp that the rolls refer to is
    // deliberately absent.
    const std::filesystem::path photo = std::filesystem::path(path).parent_path() / kLoafPhoto;
    WriteFileBytes(photo.string(), kLoafPhotoBytes);
    return "";
}
