// The import engine's reading of chapters, titles, recipes and ingredient
// lines out of an earlier product's cookbook.

#include <algorithm>
#include <cstdlib>

#include "Arbiter.h"
#include "CookbookDatabase.h"
#include "FieldValue.h"
#include "IngData.h"
#include "Nutrition.h"
#include "OdbcApi.h"
#include "PortRecordset.h"
#include "RecipeData.h"
#include "RecipeListItem.h"
#include "RecipeTime.h"
#include "SqlText.h"
#include "TextUtil.h"
#include "resource.h"

namespace {

// The two line types as the quantity table stores them. Each later step tests one of them, so a
// line with any other type passes through the steps unchanged.
const char kIngredientLine[] = "I";
const char kRecipeLine[] = "R";
// The id text for "no record". It also tells the cookbook to give a record a new key instead of
// using the source's number.
const char kNoId[] = "000000";

// A text through one of the field scrambles (readable to stored, or back).
CString Recoded(const CString& text, void (*recode)(char*))
{
    // Works on a copy, so the caller's text stays as it was. The buffer is only as long as the
    // text, so a recode routine must work in place and must not lengthen it.
    CString s = text;
    if (!s.IsEmpty()) {
        recode(s.GetBuffer(s.GetLength()));
        s.ReleaseBuffer();
    }
    return s;
}

// The nutrition fields of a line, by source type.
struct NutrientField {
    // A pointer to member lets one loop in ImportNutrition fill the whole record. The positions
    // are field positions for FieldAt, not ordinals for OrdinalAt.
    float NUTRITION::*member;
    int provendraPosition;
    int otherPosition;
};

// The Provendra layout has four more leading fields, so its positions are the others' plus four:
// protein is at 5 there and at 1 elsewhere. A new row needs both positions.
const NutrientField kNutrients[] = {
    {&NUTRITION::m_fAlcohol, 7, 3},     {&NUTRITION::m_fProtein, 5, 1},   {&NUTRITION::m_fCarbo, 6, 2},
    {&NUTRITION::m_fTotalFat, 8, 4},    {&NUTRITION::m_fSatFat, 9, 5},    {&NUTRITION::m_fCholesterol, 10, 6},
    {&NUTRITION::m_fSodium, 11, 7},     {&NUTRITION::m_fIron, 12, 8},     {&NUTRITION::m_fVitaminC, 13, 9},
    {&NUTRITION::m_fVitaminA, 14, 10},  {&NUTRITION::m_fFiber, 15, 11},   {&NUTRITION::m_fUnitType, 16, 12},
    {&NUTRITION::m_fUnitQty, 17, 13},
};

}  // namespace

// ---- Fields ----

CFieldValue* CArbiter::FieldAt(CPortRecordset* rs, int k) const
{
    // A position outside the descriptor list gives null, so a source table with fewer fields reads
    // as missing values and not as an error.
    if (!rs || k < 0 || k >= rs->m_descriptors.GetSize())
        return nullptr;
    return static_cast<CFieldValue*>(rs->m_descriptors[k]);
}

CFieldValue* CArbiter::OrdinalAt(CPortRecordset* rs, int k) const
{
    // An ordinal is a second numbering, kept for each recordset in m_PositionMaps and translated
    // to a descriptor position. The look-ups use find because operator[] would add an entry for an
    // unknown ordinal, and that entry would point to position 0.
    auto map = m_PositionMaps.find(rs);
    if (map == m_PositionMaps.end())
        return nullptr;
    auto at = map->second.find(k);
    return at == map->second.end() ? nullptr : FieldAt(rs, at->second);
}

CString CArbiter::Quoted(const CFieldValue* field)
{
    // The double quotes make the name an SQL identifier, so names with blanks or reserved words
    // work in a filter. A null field gives an empty pair of quotes.
    return CString("\"") + (field ? field->m_strName : CString()) + "\"";
}

BOOL CArbiter::OpenFiltered(CPortRecordset* rs, const CString& filter, const char* label)
{
    if (!rs)
        return FALSE;
    // A recordset left open by OpenWithParameter still holds a statement with a bound value. It
    // has to be closed while m_nParams still tells of it, because the next line clears that mark.
    if (rs->m_nParams && rs->IsOpen())
        rs->Close();
    rs->m_nParams = 0;
    rs->m_strFilter = filter;
    return rs->RequeryOrOpen(label, nullptr, CRecordset::none);
}

// Puts the recordset into parameter mode: one "?" in the filter, compared with the field of this
// ordinal. It closes the recordset, so the caller has to set the filter and value and open it
// again. An unknown ordinal fails before anything is changed.
BOOL CArbiter::SetOrdinalParameter(CPortRecordset* rs, int k)
{
    if (!rs)
        return FALSE;
    auto map = m_PositionMaps.find(rs);
    if (map == m_PositionMaps.end() || !map->second.count(k))
        return FALSE;
    if (rs->IsOpen())
        rs->Close();
    // In parameter mode the default statement is this text: the field list's.
    rs->m_nParams = 0;
    rs->m_strStatement = rs->GetDefaultSQL();
    rs->m_nParams = 1;
    // The column is the descriptor position, not the ordinal. OpenWithParameter compares against
    // the same value to see whether the mode is already set.
    rs->m_nParamColumn = static_cast<WORD>(map->second[k]);
    return TRUE;
}

void CArbiter::SetParameterText(CPortRecordset* rs, const CString& text)
{
    if (!rs)
        return;
    // The value is kept as text and as a number, so it is ready for a text key or a numeric one:
    // "000123" also gives 123. Text that does not start with a number gives 0.
    rs->m_strParam = text;
    rs->m_lParam = static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

// Runs one look-up for one value. The filter must contain a single "?", and the ordinal must name
// the field it is compared with. The import steps call this once per ingredient line with an
// unchanged filter: the first call sets up the statement, and the later ones change only the
// value.
BOOL CArbiter::OpenWithParameter(CPortRecordset* rs, const CString& filter, int ordinal, const CString& parameter,
                                 const char* label)
{
    if (!rs)
        return FALSE;
    auto map = m_PositionMaps.find(rs);
    if (map == m_PositionMaps.end() || !map->second.count(ordinal))
        return FALSE;
    const WORD column = static_cast<WORD>(map->second[ordinal]);
    // The same statement again is only run with the new value.
    if (!rs->IsOpen() || !rs->m_nParams || rs->m_nParamColumn != column || rs->m_strFilter != filter) {
        if (!SetOrdinalParameter(rs, ordinal))
            return FALSE;
        rs->m_strFilter = filter;
    }
    // The value has to be in place before the query runs, on the first opening as well as on each
    // repeat.
    SetParameterText(rs, parameter);
    return rs->RequeryOrOpen(label, nullptr, CRecordset::readOnly);
}

// The typed readers below all go through here: the position gives a field name, and the
// recordset's own getter reads by that name. If the position does not exist, the result is FALSE
// and out keeps its value, so a caller's preset serves as the default.
template <typename T>
BOOL CArbiter::FieldByName(CPortRecordset* rs, int k, BOOL (CPortRecordset::*get)(const char*, T&), T& out)
{
    CFieldValue* f = FieldAt(rs, k);
    return f && (rs->*get)(f->m_strName, out);
}

BOOL CArbiter::TextField(CPortRecordset* rs, int k, CString& out)
{
    return FieldByName(rs, k, &CPortRecordset::GetTextByName, out);
}

BOOL CArbiter::RecordIdField(CPortRecordset* rs, int k, CRecordId& out)
{
    return FieldByName(rs, k, &CPortRecordset::GetRecordIdByName, out);
}

BOOL CArbiter::ShortValueField(CPortRecordset* rs, int k, int16_t& out)
{
    return FieldByName(rs, k, &CPortRecordset::GetShortValueByName, out);
}

BOOL CArbiter::ShortField(CPortRecordset* rs, int k, int16_t& out)
{
    return FieldByName(rs, k, &CPortRecordset::GetShortByName, out);
}

BOOL CArbiter::WordField(CPortRecordset* rs, int k, uint16_t& out)
{
    return FieldByName(rs, k, &CPortRecordset::GetWordByName, out);
}

BOOL CArbiter::DoubleField(CPortRecordset* rs, int k, double& out)
{
    return FieldByName(rs, k, &CPortRecordset::GetDoubleByName, out);
}

BOOL CArbiter::FloatField(CPortRecordset* rs, int k, float& out)
{
    return FieldByName(rs, k, &CPortRecordset::GetFloatByName, out);
}

// Source keys come as text or as one of several numeric types, and all become one unsigned id.
// Text "000123" gives 123, and a type not listed gives 0, which is no record.
void CArbiter::ValueToRecordId(const CFieldValue& value, CRecordId& id)
{
    int64_t n = 0;
    if (IsSqlTextType(value.m_nSqlType)) {
        n = std::strtol(value.m_strText.c_str(), nullptr, 10);
    } else {
        switch (value.m_nSqlType) {
        case SQL_INTEGER: n = value.m_value.long32; break;
        // A 16-bit key is taken as unsigned, so a stored -1 reads as 65535 and keys above 32767
        // stay usable.
        case SQL_SMALLINT: n = static_cast<uint16_t>(value.m_value.short16); break;
        case SQL_FLOAT:
        case SQL_REAL: n = Truncated(value.m_value.single); break;
        case SQL_DOUBLE: n = Truncated(value.m_value.real); break;
        case SQL_BIT: n = value.FirstShort(); break;
        case SQL_TINYINT: n = value.m_value.byte; break;
        default: n = 0; break;
        }
    }
    // No record id is negative; what 32 bits cannot hold reads as the overflow id.
    if (n < 0 || n > 0xFFFFFFFFLL)
        n = CRecordId::kHighest + 1;
    id.SetNumber(static_cast<uint32_t>(n));
}

// ---- Chapters and titles ----

CChapterArray& CArbiter::GetChapterList()
{
    // The list is a member that is emptied on each call, so a failure further down returns it
    // empty or short, never with chapters of an earlier call. A caller that needs the entries
    // longer must copy them.
    m_ChapterList.DeleteAll();
    if (m_nSourceType == kSourceProvendra12Import) {
        ReadCookbookChapters(m_ChapterList);
        return m_ChapterList;
    }
    CPortRecordset* rs = GetSourceTable(kTableChapter);
    if (!rs)
        return m_ChapterList;
    if (!OpenFiltered(rs, CString(), LoadStringById(IDS_LABEL_IMPORT_CHAPTERS)))
        return m_ChapterList;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        CString name;
        CRecordId id;
        // A chapter enters the list only when both its name and its id could be read, because
        // without the id its recipes could not be selected later.
        if (TextField(rs, 1, name) && RecordIdField(rs, 0, id))
            m_ChapterList.Add(new TOCListItem(name, static_cast<uint32_t>(id.GetNumber()), 'R'));
    }
    rs->Close();
    return m_ChapterList;
}

// Fills two parallel lists: the title at an index belongs to the number at the same index. A null
// chapter or chapter number 0 asks for the titles of the whole source, except for a cookbook
// source, which needs a chapter.
BOOL CArbiter::ReadTitles(std::vector<CString>& titles, std::vector<int64_t>& numbers, const CRecordId* chapterId)
{
    // Nothing attached (or the last attach failed): no titles to answer with.
    if (!m_pSourceDB || !m_pSourceDB->IsOpen())
        return FALSE;
    // The same chapter asked for again counts as already loaded. The lists are left as they are,
    // so this relies on the caller still holding them from the last call.
    if (chapterId && *chapterId == m_idLastChapter)
        return TRUE;
    if (!titles.empty() || !numbers.empty()) {
        titles.clear();
        numbers.clear();
    }
    if (m_nSourceType == kSourceProvendra12Import)
        return chapterId ? ReadCookbookTitles(titles, numbers, *chapterId) : FALSE;
    CPortRecordset* rs = GetSourceTable(kTableRecipe);
    if (!rs)
        return FALSE;
    // Progress answers true when the user cancels, and the read then fails like any other failed
    // read.
    if (Progress(LoadStringById(IDS_LOADING_RECIPE_TITLES), 1))
        return CloseAndFail(rs);
    CFieldValue* chapter = FieldAt(rs, 0);
    CFieldValue* number = FieldAt(rs, 1);
    CFieldValue* title = FieldAt(rs, 3);
    if (!chapter || !number || !title)
        return CloseAndFail(rs);
    CString filter;
    // The filter stays empty for chapter 0 or no chapter, which selects every recipe row.
    if (chapterId && chapterId->GetNumber() != 0)
        filter = Quoted(chapter) + "=" + SqlLiteral(chapterId->GetText());
    if (!OpenFiltered(rs, filter, rs->m_strName))
        return FALSE;
    const CString recipeLabel = LoadStringById(IDS_RECIPE_PROGRESS);
    for (; !rs->IsEOF(); rs->MoveNext()) {
        CFieldValue stored;
        rs->GetFieldByName(title->m_strName, stored);
        // The titles of these sources are stored scrambled whatever the
        // configuration says of the field.
        CString text = m_nSourceKind != kSourceKindProvendra ? Recoded(stored.m_strText, DecodeFieldText) : stored.m_strText;
        if (Progress(recipeLabel + text, 2))
            return CloseAndFail(rs);
        CFieldValue value;
        rs->GetFieldByName(number->m_strName, value);
        CRecordId id;
        ValueToRecordId(value, id);
        // Both lists grow in the same pass, so an index serves for both. The number is what tells
        // two recipes with the same title apart when one is imported.
        titles.push_back(text);
        numbers.push_back(id.GetNumber());
    }
    rs->Close();
    m_idLastChapter = chapterId ? *chapterId : CRecordId(kNoId);
    return TRUE;
}

// ---- Recipes ----

BOOL CArbiter::ImportRecipe(int32_t number, CRecipeData* recipe)
{
    if (!recipe)
        return FALSE;
    if (m_nSourceType == kSourceProvendra12Import) {
        // The number names the source recipe where a title repeats.
        recipe->m_idRecipe.SetNumber(static_cast<uint32_t>(number));
        return ImportFromCookbook(recipe->m_strTitle, recipe);
    }
    ReconnectSource();
    CPortRecordset* rs = GetSourceTable(kTableRecipe);
    if (!rs)
        return FALSE;
    // The number goes through a record id to get the id's text form for the filter, the same form
    // that is used for the chapter filter.
    CRecordId id;
    id.SetNumber(static_cast<uint32_t>(number));
    return ImportRecipeWhere(Quoted(FieldAt(rs, 1)) + "=" + SqlLiteral(id.GetText()), recipe);
}

BOOL CArbiter::ImportRecipeByTitle(const char* title, CRecipeData* recipe)
{
    if (!recipe)
        return FALSE;
    if (m_nSourceType == kSourceProvendra12Import)
        return ImportFromCookbook(title, recipe);
    ReconnectSource();
    CPortRecordset* rs = GetSourceTable(kTableRecipe);
    if (!rs)
        return FALSE;
    // The comparison runs against the stored text, so the readable title has to be encoded first,
    // the reverse of what ReadTitles does. An unencoded title would match no row in those sources.
    CString stored = title ? title : "";
    if (m_nSourceKind != kSourceKindProvendra)
        stored = Recoded(stored, EncodeFieldText);
    return ImportRecipeWhere(Quoted(FieldAt(rs, 3)) + "=" + SqlLiteral(stored), recipe);
}

BOOL CArbiter::ImportRecipeWhere(const CString& filter, CRecipeData* recipe)
{
    CPortRecordset* rs = GetSourceTable(kTableRecipe);
    // More than one row can match a title. Only the first is read, since ImportRecipeRow takes the
    // row the recordset stands on.
    if (!rs || !OpenFiltered(rs, filter, LoadStringById(IDS_LABEL_IMPORT_RECIPE)))
        return FALSE;
    // A recipe the source does not have is no recipe, not an empty one.
    if (rs->IsEOF())
        return CloseAndFail(rs);
    return ImportRecipeRow(rs, recipe);
}

// Turns the current row into a complete recipe: first its own fields, then its lines, categories
// and references, and last the recipes it uses. A used recipe comes back through this method, so
// it can be called within itself. Any step that fails makes the whole recipe fail.
BOOL CArbiter::ImportRecipeRow(CPortRecordset*& rs, CRecipeData* recipe)
{
    if (!rs || !recipe)
        return FALSE;
    CFieldValue number;
    if (CFieldValue* f = FieldAt(rs, 1))
        rs->GetFieldByName(f->m_strName, number);
    ValueToRecordId(number, recipe->m_idRecipe);
    TextField(rs, 3, recipe->m_strTitle);
    TextField(rs, 4, recipe->m_strSubtitle);
    TextField(rs, 21, recipe->m_strIntro);
    uint16_t servings = 0;
    // The servings change only when the field could be read. Otherwise the record keeps the value
    // it came with.
    if (WordField(rs, 5, servings))
        recipe->m_nServings = static_cast<int16_t>(servings);
    int16_t hours = 0, minutes = 0;
    ShortField(rs, 10, hours);
    ShortField(rs, 11, minutes);
    recipe->m_strPrepTime = FormatMinutes(hours, minutes);
    // Both values are cleared before each pair because a field that is not there leaves its
    // variable alone. Without this, a preparation time of 1 hour 30 would show up again as the
    // cooking time.
    hours = minutes = 0;
    ShortField(rs, 12, hours);
    ShortField(rs, 13, minutes);
    recipe->m_strCookTime = FormatMinutes(hours, minutes);
    hours = minutes = 0;
    ShortField(rs, 14, hours);
    ShortField(rs, 15, minutes);
    recipe->m_strStandTime = FormatMinutes(hours, minutes);
    TextField(rs, 6, recipe->m_strYieldUnit);
    TextField(rs, 16, recipe->m_strSource);
    TextField(rs, 17, recipe->m_strOrigin);
    TextField(rs, 18, recipe->m_strPage);
    TextField(rs, 19, recipe->m_strDate);
    TextField(rs, 22, recipe->m_strDirections);
    DoubleField(rs, 7, recipe->m_dCost);
    TextField(rs, 8, recipe->m_strCostUnit);
    // The row is finished with here. The steps below ask for the recipe table again, with other
    // filters, for the names of used recipes and for those recipes themselves.
    rs->Close();

    // The source number is kept apart because the record's own id is cleared further down, while
    // the quantity, category and reference look-ups still need it.
    const CString sourceId = recipe->m_idRecipe.GetText();
    if (IsRefusedRead(sourceId))
        return FALSE;
    // This object lives until the method returns, so it also covers the nested imports. The
    // refusal test comes before it, as the recipe must not be found among those being read on its
    // own account.
    CReadingRecipe reading(*this, sourceId);

    recipe->GetNutrition();
    if (Progress(LoadStringById(IDS_RETRIEVING_INGREDIENTS), 2))
        return FALSE;
    CCustObList& lines = recipe->GetIngredients();
    // The order is fixed by m_idItem. ImportQuantities puts the source's number there, and the
    // next steps look up by it. ImportNutrition clears it on the lines for which it finds values,
    // and SaveIngredients then replaces it with the cookbook's id. If nutrition ran earlier, the
    // ingredient and link look-ups would search for 000000. The first step that fails stops the
    // rest.
    if (!ImportQuantities(sourceId, lines) || !ImportIngredients(lines) || !ImportEmbeddedRecipeNames(lines) ||
        !ImportBasicIngredients(lines) || !ImportNutrition(lines) || !SaveIngredients(lines))
        return FALSE;
    // The Larderon sources give flat categories and no references, while the others give a
    // category tree with references. The newer cookbook type does not get here, as both entry
    // methods send it to ImportFromCookbook.
    switch (m_nSourceType) {
    case kSourceLarderonImport:
    case kSourceLarderonMaster:
        if (!ImportCategories(sourceId, recipe->GetCategories()))
            return FALSE;
        break;
    case kSourceMarjolaneImport:
    case kSourceMarjolaneMaster:
    case kSourceProvendraImport:
        if (!ImportHierarchicalCategories(sourceId, recipe->GetCategories()) ||
            !ImportReferences(sourceId, recipe->GetReferences()))
            return FALSE;
        break;
    default:
        return FALSE;
    }
    // The source's number means nothing in the open cookbook, so the recipe leaves here as a new
    // one. It goes into the chapter held by m_TitleItem, and so do the recipes it uses.
    recipe->m_idRecipe = CRecordId(kNoId);
    recipe->m_idChapter = m_TitleItem.m_id;
    recipe->m_strChapter = m_TitleItem.m_strName;
    // This runs last because each used recipe goes through the same source tables again. By now
    // everything of this recipe has been read from them.
    if (!ImportEmbeddedRecipes(lines))
        return FALSE;
    ReconnectSource();
    return TRUE;
}

// ---- Ingredient lines ----

BOOL CArbiter::ImportQuantities(const CString& recipeId, CCustObList& lines)
{
    CPortRecordset* rs = GetSourceTable(kTableQuantity);
    if (!rs)
        return FALSE;
    CFieldValue* recipe = OrdinalAt(rs, 1);
    if (!recipe || !OrdinalAt(rs, 0))
        return FALSE;
    if (!OpenFiltered(rs, Quoted(recipe) + "=" + SqlLiteral(recipeId), LoadStringById(IDS_LABEL_IMPORT_QUANTITY)))
        return CloseAndFail(rs);
    // A recipe without lines has an empty ingredient list.
    for (; !rs->IsEOF(); rs->MoveNext()) {
        // Every row becomes a line, even if some of its fields are missing. The type decides which
        // later steps handle it, and the item id holds the source's number of an ingredient or a
        // recipe until one of them replaces it.
        auto* line = new CIngData;
        TextField(rs, 2, line->m_strType);
        RecordIdField(rs, 3, line->m_idItem);
        DoubleField(rs, 4, line->m_dMaxQty);
        DoubleField(rs, 5, line->m_dMinQty);
        RecordIdField(rs, 6, line->m_idUnit);
        TextField(rs, 7, line->m_strPreparation);
        ShortValueField(rs, 8, line->m_nOptional);
        ShortValueField(rs, 9, line->m_nSwitch);
        lines.AddTail(line);
    }
    rs->Close();
    return TRUE;
}

BOOL CArbiter::ImportIngredients(CCustObList& lines)
{
    CPortRecordset* rs = GetSourceTable(kTableIngredient);
    if (!rs)
        return FALSE;
    CFieldValue* key = OrdinalAt(rs, 0);
    if (!key)
        return FALSE;
    // The filter is the same for all lines, so OpenWithParameter prepares it once and only the
    // value changes.
    const CString filter = Quoted(key) + "=?";
    const CString label = LoadStringById(IDS_LABEL_IMPORT_INGREDIENTS);
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        auto* line = dynamic_cast<CIngData*>(lines.GetNext(pos));
        if (!line || line->m_strType != kIngredientLine)
            continue;
        if (!OpenWithParameter(rs, filter, 0, line->m_idItem.GetText(), label))
            return CloseAndFail(rs);
        // A number without an ingredient row is no failure: the line stays, with the amounts it
        // already has.
        if (rs->IsEOF())
            continue;
        RecordIdField(rs, 1, line->m_idGrouping);
        TextField(rs, 2, line->m_strName);
        TextField(rs, 3, line->m_strPlural);
        ShortValueField(rs, 5, line->m_nSeasoning);
        DoubleField(rs, 7, line->m_dPieceWeight);
        DoubleField(rs, 8, line->m_dLiquidWeight);
        DoubleField(rs, 9, line->m_dDryWeight);
    }
    rs->Close();
    return TRUE;
}

// Fetches only the titles of the recipes used as lines. ImportEmbeddedRecipes needs them later,
// because it reads those recipes by title and not by number.
BOOL CArbiter::ImportEmbeddedRecipeNames(CCustObList& lines)
{
    CPortRecordset* rs = GetSourceTable(kTableRecipe);
    if (!rs)
        return FALSE;
    const CString label = LoadStringById(IDS_LABEL_IMPORT_EMBEDDED);
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        auto* line = dynamic_cast<CIngData*>(lines.GetNext(pos));
        if (!line || line->m_strType != kRecipeLine)
            continue;
        // The field is looked up inside the loop, so a recipe without recipe lines does not fail
        // when the table lacks this ordinal.
        CFieldValue* number = OrdinalAt(rs, 1);
        if (!number)
            return CloseAndFail(rs);
        if (!OpenWithParameter(rs, Quoted(number) + "=?", 1, line->m_idItem.GetText(), label))
            return CloseAndFail(rs);
        if (!rs->IsEOF())
            TextField(rs, 3, line->m_strName);
    }
    rs->Close();
    return TRUE;
}

BOOL CArbiter::ImportBasicIngredients(CCustObList& lines)
{
    CPortRecordset* rs = GetSourceTable(kTableCatItem);
    if (!rs)
        return FALSE;
    CFieldValue* item = OrdinalAt(rs, 3);
    CFieldValue* linkType = OrdinalAt(rs, 2);
    if (!item || !linkType)
        return CloseAndFail(rs);
    // The link type is fixed at "I", because the table tells its links apart by type and an item
    // number alone could match a link of another kind. Only the item number is the parameter,
    // hence ordinal 3 in the call below.
    const CString filter = Quoted(linkType) + "=" + SqlLiteral(kIngredientLine) + " AND " + Quoted(item) + "=?";
    const CString label = LoadStringById(IDS_LABEL_IMPORT_BASIC);
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        auto* line = dynamic_cast<CIngData*>(lines.GetNext(pos));
        // A recipe used as an ingredient has no basic ingredient: its number
        // would name some ingredient's links.
        if (!line || line->m_strType != kIngredientLine)
            continue;
        if (!OpenWithParameter(rs, filter, 3, line->m_idItem.GetText(), label))
            return CloseAndFail(rs);
        // Set before the result is looked at, so a line without a link ends up with 000000 and not
        // with an id from elsewhere.
        line->m_idBasic = CRecordId(kNoId);
        if (!rs->IsEOF())
            RecordIdField(rs, 1, line->m_idBasic);
    }
    rs->Close();
    return TRUE;
}

BOOL CArbiter::ImportNutrition(CCustObList& lines)
{
    CPortRecordset* rs = GetSourceTable(kTableNutrition);
    if (!rs)
        return FALSE;
    const CString label = LoadStringById(IDS_LABEL_IMPORT_NUTRITION);
    const bool provendra = m_nSourceType == kSourceProvendraImport;
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        auto* line = dynamic_cast<CIngData*>(lines.GetNext(pos));
        // An embedded recipe's number names no ingredient's nutrition.
        if (!line || line->m_strType != kIngredientLine)
            continue;
        CFieldValue* item = OrdinalAt(rs, 1);
        if (!item)
            return CloseAndFail(rs);
        if (!OpenWithParameter(rs, Quoted(item) + "=?", 1, line->m_idItem.GetText(), label))
            return CloseAndFail(rs);
        // A line without a nutrition row keeps the source's number for now. SaveIngredients
        // replaces it either way.
        if (rs->IsEOF())
            continue;
        NUTRITION* nutrition = line->GetNutrition();
        for (const NutrientField& f : kNutrients)
            FloatField(rs, provendra ? f.provendraPosition : f.otherPosition, nutrition->*f.member);
        // Comes after all the fields are in, since it works from the finished record.
        nutrition->Recalculate();
        // The last look-up by the source's number is done, so the number is dropped before it can
        // be taken for one of the cookbook's ids.
        line->m_idItem = CRecordId(kNoId);
    }
    rs->Close();
    return TRUE;
}

BOOL CArbiter::SaveIngredients(CCustObList& lines)
{
    CCookbookDatabase* db = Target();
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        auto* line = dynamic_cast<CIngData*>(lines.GetNext(pos));
        // Only ingredients go into the ingredient list: a recipe line names a recipe.
        if (!line || line->m_strType != kIngredientLine)
            continue;
        // Whichever weight is missing is worked out from the other at a ratio of 8 to 1: a dry
        // weight of 120 gives 15 liquid, and 15 liquid gives 120 dry. If both are 0, both stay 0.
        // This happens even with no open cookbook.
        if (line->m_dLiquidWeight == 0.0)
            line->m_dLiquidWeight = line->m_dDryWeight * 0.125;
        if (line->m_dDryWeight == 0.0)
            line->m_dDryWeight = line->m_dLiquidWeight * 8.0;
        if (!db)
            continue;
        CIngRec known(CRecordId(kNoId), line->m_strName);
        // An ingredient is matched by name, and the cookbook's own record wins: the line takes its
        // id and nothing is saved over it. An empty name is not searched for.
        if (!line->m_strName.IsEmpty() && db->GetIngredient(known)) {
            line->m_idItem = known.m_idIngredient;
            continue;
        }
        // A new ingredient of the cookbook: the source's number would name
        // one of the cookbook's own and overwrite it.
        line->m_idItem = CRecordId(kNoId);
        db->SaveIngredient(*line, FALSE);
    }
    if (db)
        db->CloseRecordsets();
    return TRUE;
}

// Replaces the source number on each recipe line with the id of a recipe in the open cookbook. It
// calls ImportRecipeByTitle, which leads back to ImportRecipeRow and so handles recipes used by
// the used recipe first.
BOOL CArbiter::ImportEmbeddedRecipes(CCustObList& lines)
{
    CCookbookDatabase* db = Target();
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        auto* line = dynamic_cast<CIngData*>(lines.GetNext(pos));
        if (!line || line->m_strType != kRecipeLine)
            continue;
        CRecipeData embedded;
        embedded.m_idRecipe = line->m_idItem;
        // A used recipe that cannot be read, or is refused because it is already being read, fails
        // the recipe that uses it. If A uses B and B uses A, the second read of A is refused, and
        // B and then A fail.
        if (!ImportRecipeByTitle(line->m_strName, &embedded))
            return FALSE;
        // Cleared first, so that without an open cookbook the line does not keep a number of the
        // source.
        line->m_idItem = CRecordId(kNoId);
        if (!db)
            continue;
        // The cookbook keeps a recipe used as an ingredient as a link to one of
        // its recipes; a line linked to none is dropped when it is stored. The
        // cookbook's recipe of that title serves, else the one just read joins
        // the cookbook beside the recipe that uses it.
        if (!LinkKnownRecipe(embedded.m_strTitle, *line) && !StoreUsedRecipe(embedded, *line))
            return FALSE;
        db->CloseRecordsets();
    }
    return TRUE;
}

// ---- Recipes used as ingredients ----

bool CArbiter::IsRefusedRead(const CString& sourceId) const
{
    // A recipe that uses itself would be read for ever; no kitchen needs a
    // chain deeper than the cap.
    return std::find(m_ReadingRecipes.begin(), m_ReadingRecipes.end(), sourceId) != m_ReadingRecipes.end() ||
           static_cast<int>(m_ReadingRecipes.size()) >= kMaxEmbeddedDepth;
}

// Looks for the title in the open cookbook and links the line to what it finds. The line changes
// only on success, so a caller can go on to StoreUsedRecipe after a FALSE.
BOOL CArbiter::LinkKnownRecipe(const CString& title, CIngData& line)
{
    CCookbookDatabase* db = Target();
    CRecipeListItem known;
    known.m_strName = title;
    if (!db || !db->GetRecipeListItem(&known, 0))
        return FALSE;
    line.m_idItem = known.m_id;
    return TRUE;
}

BOOL CArbiter::StoreUsedRecipe(CRecipeData& used, CIngData& line)
{
    CCookbookDatabase* db = Target();
    if (!db)
        return FALSE;
    // With the id cleared the recipe is stored as a new one. Its source number could otherwise
    // match another recipe of the cookbook.
    used.m_idRecipe = CRecordId(kNoId);
    if (db->StoreNewRecipe(used, TRUE) != 0)
        return FALSE;
    // The store has put the new key into the record, so the link can be taken only after it. Read
    // earlier, it would be 000000, and the line would count as linked to none.
    line.m_idItem = used.m_idRecipe;
    db->UpdateCategoryFlags(used.GetCategories(), 'R');
    return TRUE;
}
