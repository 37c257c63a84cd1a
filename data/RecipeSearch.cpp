// The searches of the Find dialog and the ingredient editors, the items filed
// under a category, one recipe's list entry and the recipe count. Every search
// runs on the main record set and hands out copies in the caller's list.
//
// Text typed by the user reaches SQL only as a literal (BuildLike; "%" and "_"
// stand for themselves, escaped) or as a parameter.

#include <initializer_list>
#include <memory>

#include "BrowseLink.h"
#include "CookbookDatabase.h"
#include "ListItem.h"
#include "PortRecordset.h"
#include "RecipeListItem.h"
#include "SqlText.h"
#include "TextUtil.h"
#include "VRecordset.h"
#include "SchemaIds.h"

namespace {

// A select list of names by their string ids.
void SetColumns(CStringList& list, std::initializer_list<UINT> ids)
{
    list.RemoveAll();
    for (UINT id : ids)
        list.AddTail(LoadStringById(id));
}

// Lists the rows of a name search on `table` (id, name and servings columns)
// as items of one kind, numbered in row order.
template <class Item>
BOOL ReadNameSearch(CCookbookDatabase& db, CPortRecordset& rs, const CString& table, const CString& condition,
                    UINT idColumn, UINT nameColumn, UINT servingsColumn, char kind, CCustObList& results)
{
    CStringList columns(10);
    SetColumns(columns, {idColumn, nameColumn, servingsColumn});
    CString sql = db.BuildSelect(table, &columns, condition, nullptr);
    if (sql.IsEmpty())
        return FALSE;
    rs.m_nParams = 0;
    if (!rs.OpenQuery(table, sql, &columns))
        return FALSE;
    for (int32_t row = 0; !rs.IsEOF(); ++row) {
        auto item = std::make_unique<Item>();
        rs.GetRecordIdById(idColumn, item->m_id);
        rs.GetTextById(nameColumn, item->m_strName);
        rs.GetShortById(servingsColumn, item->m_nServings);
        item->m_cKind = kind;
        item->m_nIndex = row;
        results.AddTail(item.get());
        item.release();
        rs.MoveNext();
    }
    return TRUE;
}

// The link table of an item kind: R recipes, M meal plans, I ingredients; 0
// for any other letter.
UINT CategoryItemTable(char kind)
{
    switch (kind) {
    case 'R': return kRecipeCategoryItems;
    case 'M': return kMealPlanCategoryItems;
    case 'I': return kIngredientCategoryItems;
    default: return 0;
    }
}

// Windows' upper case of a Windows-1252 character.
char AnsiUpper(char ch)
{
    unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<char>(c - 0x20);
    switch (c) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return ch;
    }
}

// The sound class (1-6) of the first character after the first that has one;
// 0 when none has.
int SoundClassAfterFirst(const CString& upper)
{
    for (int i = 1; i < upper.GetLength(); ++i)
        if (int soundClass = SoundClassOf(upper[i]))
            return soundClass;
    return 0;
}

// The bounds of the sound-alike search: every stored code that begins with the
// text's first letter and the class of its first coded letter (one letter
// alone: every code that begins with it).
void SoundCodeRange(const char* text, CString& low, CString& high)
{
    CString upper(text ? text : "");
    for (int i = 0; i < upper.GetLength(); ++i)
        upper.SetAt(i, AnsiUpper(upper[i]));
    low.Empty();
    high.Empty();
    if (upper.IsEmpty())
        return;
    const int c = SoundClassAfterFirst(upper);
    low = CString(upper[0], 1) + static_cast<char>('0' + c) + "00";
    high = low;
    if (upper.GetLength() == 1) {
        // Upper case never ends on 0xFF (it becomes 0x9F), so there is a next character.
        high.SetAt(0, static_cast<char>(static_cast<unsigned char>(upper[0]) + 1));
        high.SetAt(1, '0');
    } else {
        high.SetAt(1, static_cast<char>('0' + c + 1));
    }
}

}  // namespace

BOOL CCookbookDatabase::SearchRecipes(CCustObList& results, const char* text, int field)
{
    if (!results.IsEmpty())
        results.DeleteAll();
    CloseMain();
    if (!text || !*text)
        return TRUE;
    if (!m_pMainRecordset)
        return FALSE;
    UINT column;
    switch (field) {
    case 1: column = kRecipeSubtitle; break;
    case 2: column = kRecipeIntro; break;
    case 3: column = kRecipeDirections; break;
    case 4: column = kRecipeSource; break;
    default: column = kRecipeTitle; break;
    }
    CString table = LoadStringById(kRecipeTable);
    CString condition = BuildLike(table, LoadStringById(column), text, FALSE);
    return ReadNameSearch<CRecipeListItem>(*this, *m_pMainRecordset, table, condition, kRecipeId, kRecipeTitle,
                                           kRecipeServings, 'R', results);
}

BOOL CCookbookDatabase::SearchRecipesBySound(CCustObList& results, const char* text)
{
    if (!results.IsEmpty())
        results.DeleteAll();
    constexpr int kMaxWords = 16;
    char codes[kMaxWords][5];
    int count = 0;
    SoundexWords(text, codes, kMaxWords, &count);
    if (count == 0)
        return TRUE;
    CloseMain();
    if (!m_pMainRecordset)
        return FALSE;
    CString table = LoadStringById(kRecipeTable);
    CStringList columns(10);
    SetColumns(columns, {kRecipeId, kRecipeTitle, kRecipeServings});
    CString sql = BuildSelect(table, &columns, nullptr, nullptr);
    if (sql.IsEmpty())
        return FALSE;
    CPortRecordset& rs = *m_pMainRecordset;
    rs.m_nParams = 0;
    if (!rs.OpenQuery(table, sql, &columns))
        return FALSE;
    int32_t row = 0;
    CString title;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        rs.GetTextById(kRecipeTitle, title);
        if (!TitleSoundsLike(title, codes, count))
            continue;
        auto item = std::make_unique<CRecipeListItem>();
        rs.GetRecordIdById(kRecipeId, item->m_id);
        item->m_strName = title;
        rs.GetShortById(kRecipeServings, item->m_nServings);
        item->m_cKind = 'R';
        item->m_nIndex = row++;
        results.AddTail(item.get());
        item.release();
    }
    CloseMain();
    return TRUE;
}

BOOL CCookbookDatabase::SearchMealPlans(CCustObList& results, const char* text)
{
    if (!results.IsEmpty())
        results.DeleteAll();
    if (!text || !*text)
        return TRUE;
    CloseMain();
    if (!m_pMainRecordset)
        return FALSE;
    CString table = LoadStringById(kMealPlanTable);
    CString condition = BuildLike(table, LoadStringById(kMealPlanName), text, FALSE);
    return ReadNameSearch<MenuListItem>(*this, *m_pMainRecordset, table, condition, kMealPlanId, kMealPlanName,
                                        kMealPlanServings, 'M', results);
}

namespace {

// Appends the ingredient of the current row.
void AppendIngredient(CCustObList& results, CPortRecordset& rs, int32_t row)
{
    auto item = std::make_unique<CIngItem>();
    rs.GetRecordIdById(kIngredientId, item->m_id);
    rs.GetTextById(kIngredientName, item->m_strName);
    rs.GetTextById(kIngredientPlural, item->m_strText2);
    item->m_cKind = 'I';
    item->m_nIndex = row;
    results.AddTail(item.get());
    item.release();
}

}  // namespace

int CCookbookDatabase::SearchIngredients(CCustObList& results, const char* text, BOOL beginsWith, BOOL allRows)
{
    if (!results.IsEmpty())
        results.DeleteAll();
    if (!text || !*text)
        return 1;
    if (beginsWith && allRows)
        return GetIngredientsInRange(results, text, beginsWith, allRows);
    CloseMain();
    if (!m_pMainRecordset)
        return 0;
    CString table = LoadStringById(kIngredientTable);
    CString name = LoadStringById(kIngredientName);
    CString condition = BuildLike(table, name, text, beginsWith);
    CStringList columns(10);
    SetColumns(columns, {kIngredientId, kIngredientName, kIngredientPlural});
    CString sql = BuildSelect(table, &columns, condition, name);
    if (sql.IsEmpty())
        return 0;
    CPortRecordset& rs = *m_pMainRecordset;
    rs.m_nParams = 0;
    if (!rs.OpenQuery(table, sql, &columns))
        return 0;
    for (int32_t row = 0; !rs.IsEOF(); ++row) {
        AppendIngredient(results, rs, row);
        if (!allRows)
            return results.GetCount();  // the record set stays on this row
        rs.MoveNext();
    }
    CloseMain();
    return results.GetCount();
}

int CCookbookDatabase::GetIngredientsInRange(CCustObList& results, const char* text, BOOL, BOOL allRows)
{
    if (!results.IsEmpty())
        results.DeleteAll();
    if (!text || !*text)
        return 1;
    CString low, high;
    SoundCodeRange(text, low, high);
    // The upper bound is left out: it begins the next class (or letter).
    CString table = LoadStringById(kIngredientTable);
    CString code = LoadStringById(kIngredientSoundCode);
    CStringList columns(10);
    SetColumns(columns, {kIngredientId, kIngredientName, kIngredientPlural, kIngredientSoundCode});
    CString condition = code + ">=" + SqlLiteral(low) + " AND " + code + "<" + SqlLiteral(high);
    CString sql = BuildSelect(table, &columns, condition, nullptr);
    CloseMain();
    if (!m_pMainRecordset)
        return 0;
    CPortRecordset& rs = *m_pMainRecordset;
    rs.m_nParams = 0;
    if (!rs.OpenQuery(table, sql, &columns))
        return 0;
    for (int32_t row = 0; !rs.IsEOF(); ++row) {
        AppendIngredient(results, rs, row);
        if (!allRows)
            return 1;
        rs.MoveNext();
    }
    return results.GetCount();
}

BOOL CCookbookDatabase::GetRecipeQuantities(CStringList& ingredientIds, CMapStringToPtr& recipeIds)
{
    if (ingredientIds.IsEmpty())
        return FALSE;
    CloseMain();
    if (!m_pMainRecordset)
        return FALSE;
    CString table = LoadStringById(kQuantityTable);
    CStringList columns(10);
    SetColumns(columns, {kQuantityItem, kQuantityRecipe});
    // The parameter takes the type of the first column, ITEM.
    CString condition = IdCondition(kQuantityType, "I") + " AND " + LoadStringById(kQuantityItem) + "=?";
    CString sql = BuildSelect(table, &columns, condition, nullptr);
    CPortRecordset& rs = *m_pMainRecordset;
    rs.m_nParams = 1;
    rs.m_nParamColumn = 0;
    rs.m_strParam = "000000";
    if (!rs.OpenQuery(table, sql, &columns))
        return FALSE;
    for (POSITION pos = ingredientIds.GetHeadPosition(); pos;) {
        const CString& id = ingredientIds.GetNext(pos);
        if (id.IsEmpty())
            continue;
        rs.m_strParam = id;
        if (!rs.RequeryOrOpen(table, sql, CRecordset::readOnly))
            return FALSE;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            CString recipe;
            if (rs.GetTextById(kQuantityRecipe, recipe))
                recipeIds.SetAt(recipe, nullptr);
        }
    }
    return recipeIds.GetCount() > 0;
}

BOOL CCookbookDatabase::GetIngredientCategoryItems(CStringList& ingredientIds, const CRecordId& categoryId)
{
    if (categoryId.GetNumber() == 0)
        return FALSE;
    return GetCategoryItemsById(ingredientIds, categoryId, "I");
}

BOOL CCookbookDatabase::GetCategoryItemsById(CStringList& itemIds, const CRecordId& categoryId, const char* kind)
{
    if (!kind || !*kind)
        return FALSE;
    CloseMain();
    UINT tableId = CategoryItemTable(kind[0]);
    if (!tableId || !m_pMainRecordset)
        return FALSE;
    CString table = LoadStringById(tableId);
    CStringList columns(10);
    SetColumns(columns, {kCatItemItem});
    CString condition = IdCondition(kCatItemCategory, categoryId.GetText());
    CString sql = BuildSelect(table, &columns, condition, nullptr);
    CPortRecordset& rs = *m_pMainRecordset;
    rs.m_nParams = 0;
    if (!rs.OpenQuery(table, sql, &columns))
        return FALSE;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CString item;
        rs.GetTextById(kCatItemItem, item);
        itemIds.AddTail(item);
    }
    return TRUE;
}

BOOL CCookbookDatabase::GetCategoryItems(const CRecordId& categoryId, char kind)
{
    CloseMain();
    UINT tableId = CategoryItemTable(kind);
    if (!tableId || !m_pMainRecordset)
        return FALSE;
    CString table = LoadStringById(tableId);
    CString condition = IdCondition(kCatItemCategory, categoryId.GetText());
    CString sql = BuildSelect(table, nullptr, condition, nullptr);
    if (sql.IsEmpty())
        return FALSE;
    CPortRecordset& rs = *m_pMainRecordset;
    rs.m_nParams = 0;
    if (!rs.OpenQuery(table, sql, nullptr))
        return FALSE;
    return !(rs.IsBOF() && rs.IsEOF());
}

BOOL CCookbookDatabase::GetRecipeListItem(CRecipeListItem* pItem, int mode)
{
    if (!pItem)
        return FALSE;
    CloseMain();
    CString condition, key;
    switch (mode) {
    case 0: condition = ParameterCondition(kRecipeTitle); key = pItem->m_strName; break;
    case 1: condition = ParameterCondition(kRecipeId); key = pItem->m_id.GetText(); break;
    default: return FALSE;
    }
    if (!m_pMainRecordset)
        return FALSE;
    CString query = LoadStringById(kRecipeListItemQuery);
    CString sql = BuildSelect(query, nullptr, condition, nullptr);
    CPortRecordset& rs = *m_pMainRecordset;
    if (!OpenWithKey(rs, query, sql, key))
        return FALSE;
    if (rs.IsBOF() && rs.IsEOF())
        return FALSE;
    rs.GetRecordIdById(kRecipeId, pItem->m_id);
    rs.GetTextById(kRecipeTitle, pItem->m_strName);
    rs.GetRecordIdById(kRecipeChapter, pItem->m_idChapter);
    rs.GetShortById(kRecipeServings, pItem->m_nServings);
    // The servings the user chose for the recipe during this run, if any.
    CBrowseLink* browse = GetBrowseLink();
    pItem->m_nChosenServings = browse ? browse->GetServings(pItem->m_id) : 0;
    return TRUE;
}

int32_t CCookbookDatabase::GetRecipeCount()
{
    if (m_nRecipeCount >= 0)
        return m_nRecipeCount;
    // The count of the recipe list over all recipes. Counting its source is
    // enough: opening the list's cursor would read every row first.
    CVRcpRecordset rs(this);
    rs.ReplaceSource(LoadStringById(kRecipeTable));
    if (!rs.CountRows(nullptr))
        return 0;
    int32_t count = rs.GetRowCount();
    m_nRecipeCount = count < 0 ? 0 : count;
    return m_nRecipeCount;
}
