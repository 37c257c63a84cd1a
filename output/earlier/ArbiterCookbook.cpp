// Import from a cookbook of this program's own schema: the source is a second
// cookbook database object, read with its own operations. A recipe comes over
// whole; its ingredients are matched by name against the open cookbook (or
// added to it), its categories filed below one import category, and its
// references stored anew with their photos copied.

#include <memory>

#include "Arbiter.h"
#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "IngData.h"
#include "PortRecordset.h"
#include "RecipeData.h"
#include "RecipeListItem.h"
#include "SchemaIds.h"
#include "VRecordset.h"
#include "resource.h"

namespace {

constexpr const char* kNoCategory = "000000";
constexpr const char* kLookupFailed = "999999";

}  // namespace

BOOL CArbiter::ReadCookbookChapters(CChapterArray& chapters)
{
    if (!m_pSourceDB)
        return FALSE;
    m_pSourceDB->ReadChapters(chapters);
    return TRUE;
}

BOOL CArbiter::ReadCookbookTitles(std::vector<CString>& titles, std::vector<int64_t>& numbers,
                                  const CRecordId& chapterId)
{
    if (!m_pSourceDB)
        return FALSE;
    CVRcpRecordset rs(m_pSourceDB);
    if (!rs.OpenSorted(chapterId.GetNumber(), 0))
        return FALSE;
    CSortedRecipeListItem item;
    // A failing move simply ends the list.
    for (int16_t moved = rs.MoveFirst(item); moved == kMoveLoaded; moved = rs.MoveNext(item)) {
        titles.push_back(item.m_strName);
        numbers.push_back(item.m_id.GetNumber());
    }
    rs.Close();
    return TRUE;
}

CRecordId& CArbiter::FindCategoryId(CRecordId& result, const char* name, const CRecordId& parentId)
{
    result.SetText(kLookupFailed);
    CCookbookDatabase* target = Target();
    if (!target)
        return result;
    CStringList columns;
    columns.AddTail(SchemaName(kCategoryId));
    // Recipe categories only: a meal-plan category of the same name is no
    // place for recipes.
    const CString condition = IdCondition(kCategoryName, name ? name : "") + " AND " +
                              IdCondition(kCategoryParent, parentId.GetText()) + " AND " +
                              IdCondition(kCategoryType, "R");
    const CString table = SchemaName(kCategoryTable);
    const CString sql = target->BuildSelect(table, &columns, condition, nullptr);
    auto rs = std::make_unique<CPortRecordset>(target);
    if (sql.IsEmpty() || !rs->OpenQuery(table, sql, &columns))
        return result;
    if (rs->IsBOF() && rs->IsEOF())
        result.SetText(kNoCategory);
    else if (!rs->GetRecordIdById(kCategoryId, result))
        result.SetText(kLookupFailed);
    rs->Close();
    return result;
}

BOOL CArbiter::EnsureCookbookImportCategory(CRecordId& importId)
{
    CCookbookDatabase* target = Target();
    if (!target)
        return FALSE;
    CategoryListItem item;
    item.m_strName = LoadStringById(kSourceProvendra12Import);
    item.m_id.SetText(kNoCategory);
    item.m_idLink.SetText(kNoCategory);
    item.m_cKind = 'R';
    FindCategoryId(importId, item.m_strName, item.m_idLink);
    // A look-up that could not run would file the recipe's categories under
    // 999999, where no window shows them: the recipe fails instead.
    if (importId == CRecordId(kLookupFailed))
        return FALSE;
    if (importId.GetNumber() != 0)
        return TRUE;
    // The insert takes the next key of the tree itself.
    if (!target->InsertCategory(item))
        return FALSE;
    importId = item.m_id;
    return importId.GetNumber() != 0;
}

BOOL CArbiter::ImportFromCookbook(const char* title, CRecipeData* recipe)
{
    CCookbookDatabase* target = Target();
    if (!recipe || !m_pSourceDB || !target)
        return FALSE;
    // A record that comes with a source number names the recipe meant when
    // the title is there more than once; otherwise the title's first recipe.
    CRecipeListItem found;
    found.m_id = recipe->m_idRecipe;
    const bool byNumber = !found.m_id.IsEmpty() && m_pSourceDB->GetRecipeListItem(&found, 1) &&
                          found.m_strName == (title ? title : "");
    if (!byNumber) {
        found = CRecipeListItem();
        found.m_strName = title ? title : "";
        if (!m_pSourceDB->GetRecipeListItem(&found, 0))
            return FALSE;
    }
    const CString sourceId = found.m_id.GetText();
    if (IsRefusedRead(sourceId))
        return FALSE;
    CReadingRecipe reading(*this, sourceId);
    return ReadCookbookRecipe(found, recipe);
}

BOOL CArbiter::LinkCookbookRecipe(CIngData& line)
{
    if (LinkKnownRecipe(line.m_strName, line))
        return TRUE;
    CRecipeData used;
    return ImportFromCookbook(line.m_strName, &used) && StoreUsedRecipe(used, line);
}

BOOL CArbiter::ReadCookbookRecipe(const CRecipeListItem& found, CRecipeData* recipe)
{
    CCookbookDatabase* target = Target();
    recipe->Clear();
    recipe->m_idRecipe = found.m_id;

    CRecordId importId;
    if (!EnsureCookbookImportCategory(importId))
        return FALSE;

    if (m_pSourceDB->LoadRecipe(*recipe, RECIPE_PART_INGREDIENTS | RECIPE_PART_CATEGORIES | RECIPE_PART_NUTRITION |
                                             RECIPE_PART_REFERENCES | RECIPE_PART_MAIN) != 0)
        return FALSE;
    recipe->m_idChapter = m_TitleItem.m_id;
    recipe->m_strChapter = m_TitleItem.m_strName;

    CRefList& references = recipe->GetReferences();
    for (int i = 0; i < references.GetSize();) {
        CObject* element = references.GetAt(i);
        auto* reference = dynamic_cast<RefListItem*>(element);
        if (reference && IsKeptReference(reference->m_cKind)) {
            if (!StoreImportedReference(*reference))
                return FALSE;
            ++i;
        } else {
            references.RemoveAt(i);
            delete element;
        }
    }
    if (!CopyPhotos(recipe->GetReferences()))
        return FALSE;
    // The lines' nutrition comes from their ingredients; a recipe whose own
    // values were typed in (read-only) keeps those, as the source shows them.
    const NUTRITION* loaded = recipe->PeekNutrition();
    std::unique_ptr<NUTRITION> typed(loaded && loaded->m_nReadOnly ? new NUTRITION(*loaded) : nullptr);
    if (!m_pSourceDB->GetNutritionById(*recipe, TRUE, TRUE))
        return FALSE;
    if (typed)
        recipe->SetNutrition(typed.get());

    CCustObList& lines = recipe->GetIngredients();
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        auto* line = dynamic_cast<CIngData*>(lines.GetNext(pos));
        if (!line)
            continue;
        // A line that uses another recipe links to a recipe of the open
        // cookbook (a line linked to none is not stored): its title is no
        // ingredient's name.
        if (line->m_strType == "R") {
            if (!LinkCookbookRecipe(*line))
                return FALSE;
            continue;
        }
        m_pSourceDB->GetBasicIngredient(*line);
        line->m_idItem.SetText(kNoCategory);
        CRecordId existing;
        if (target->LookupValue(kIngredientTable, kIngredientName, line->m_strName, kIngredientId, existing) &&
            existing.GetNumber() != 0) {
            line->m_idItem = existing;
            continue;
        }
        if (!target->SaveIngredient(*line, FALSE))
            return FALSE;
    }

    CCustObList& categories = recipe->GetCategories();
    for (POSITION pos = categories.GetHeadPosition(); pos;) {
        auto* category = dynamic_cast<CategoryListItem*>(categories.GetNext(pos));
        if (!category)
            continue;
        category->m_id.SetText(kNoCategory);
        category->m_idLink = importId;
        category->m_nFirstKid = CategoryListItem::kNoNode;
        category->m_nSibling = CategoryListItem::kNoNode;
        category->m_cKind = 'R';
        if (!target->InsertCategory(*category))
            return FALSE;
    }
    target->CloseRecordsets();
    return TRUE;
}
