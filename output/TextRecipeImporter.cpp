/*
 * Reads recipes back from the tagged text format, in two passes over one stream. ReadTitles scans
 * the file and notes a position for each title it adds; ReadBody seeks to a position and fills a
 * recipe until the entry's closing ">". NextTag loads a tagged line into m_Value and sets
 * m_nCursor to its start, and NextField and ReadTextTag then take values from there, so a tag must
 * be read before its fields. Longer texts are read straight from the stream, past the current
 * line. Failures are recorded as an error code and end the entry.
 */
#include "TextRecipeImporter.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "CookbookDatabase.h"
#include "IngData.h"
#include "ListItem.h"
#include "Nutrition.h"
#include "RecipeData.h"
#include "RecipeListItem.h"
#include "TextRecipeTags.h"
#include "resource.h"

// ---- Field conversions ----

double TextRecipeDouble(const std::string& field)
{
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(field.c_str(), &end);
    // Text without a leading number, an overflow such as "1e999", and "inf" or "nan" all give 0.
    // Characters after a number are ignored, so "2.5 cups" gives 2.5.
    if (end == field.c_str() || errno == ERANGE || !std::isfinite(v))
        return 0;
    return v;
}

float TextRecipeFloat(const std::string& field)
{
    double v = TextRecipeDouble(field);
    // Checked while still a double, because converting a value beyond float's range is undefined
    // behaviour.
    if (v > NUTRITION::kHighest || v < -NUTRITION::kHighest)
        return 0;
    return static_cast<float>(v);
}

int16_t TextRecipeShort(const std::string& field)
{
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(field.c_str(), &end, 10);
    if (end == field.c_str() || errno == ERANGE)
        return 0;
    // The servings are written unsigned: 65535 reads back as -1.
    return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF));
}

char TextRecipeChar(const std::string& field)
{
    // Leading blanks are skipped, so " P" gives 'P'; an empty or blank field gives 'Z'.
    size_t i = field.find_first_not_of(' ');
    return i == std::string::npos ? 'Z' : field[i];
}

CRecordId TextRecipeId(const std::string& field)
{
    // Ids go into the cookbook's key columns: six digits or none.
    if (field.size() < CRecordId::kLength)
        return CRecordId();
    for (int i = 0; i < CRecordId::kLength; ++i)
        if (field[i] < '0' || field[i] > '9')
            return CRecordId();
    return CRecordId(field.substr(0, CRecordId::kLength).c_str());
}

// ---- Lines, tags and fields ----

int CTextRecipeImporter::NextTag()
{
    // Cleared first, so that after an end line, an unknown tag or the end of the file NextField
    // cannot go on reading the previous line's fields.
    m_bHasValue = false;
    while (ReadLine(m_Line)) {
        if (m_Line.empty())
            continue;
        if (m_Line[0] == '>')
            return kEndLine;
        // Lines that start with neither ">" nor "<" are passed over, among them the " >" left
        // behind by a text that took several lines.
        if (m_Line[0] != '<')
            continue;
        size_t bar = m_Line.find(kTextRecipeBar);
        if (bar == std::string::npos) {
            SetError(kImportBadField);
            return kTagUnknown;
        }
        for (int i = 0; i < kTagCount; ++i) {
            // The length must match as well as the characters, so a longer tag that merely begins
            // like a known one is rejected. The index returned is the tag constant the callers
            // switch on.
            if (bar == kTextRecipeTagLength && m_Line.compare(0, bar, TextRecipeTagText(i)) == 0) {
                m_Value = m_Line.substr(bar + 3);
                m_nCursor = 0;
                m_bHasValue = true;
                return i;
            }
        }
        SetError(kImportBadField);
        return kTagUnknown;
    }
    SetError(kImportBadBlock);
    return kEndOfFile;
}

// Takes the text up to the next " | ", or up to a ">" when no bar follows, and moves the cursor
// past it. With "2.000 | 1.000 | cup | >" the cursor goes from 0 to 8, 16 and 22; a fourth call
// finds ">" there, records an error and gives up the line. An empty field is a success: the bar
// stands at the cursor and the text is "".
bool CTextRecipeImporter::NextField(std::string& field)
{
    field.clear();
    if (!m_bHasValue) {
        SetError(kImportBadField);
        return false;
    }
    // A line that is used up returns false without an error code of its own; the caller turns that
    // into the code for its tag.
    if (m_nCursor >= m_Value.size())
        return false;
    if (m_Value[m_nCursor] == '>') {
        SetError(kImportBadField);
        m_bHasValue = false;
        return false;
    }
    size_t bar = m_Value.find(kTextRecipeBar, m_nCursor);
    if (bar != std::string::npos) {
        field = m_Value.substr(m_nCursor, bar - m_nCursor);
        m_nCursor = bar + 3;
        return true;
    }
    size_t close = m_Value.find('>', m_nCursor);
    if (close != std::string::npos) {
        field = m_Value.substr(m_nCursor, close - m_nCursor);
        m_nCursor = close + 1;
        return true;
    }
    SetError(kImportBadField);
    m_bHasValue = false;
    return false;
}

bool CTextRecipeImporter::NextFields(int n, std::vector<std::string>& fields)
{
    fields.assign(n, std::string());
    bool ok = true;
    // NextField stands before "&& ok" so that it still runs after a failure. The vector has n
    // entries either way, so callers may index it before they test the result.
    for (int i = 0; i < n; ++i)
        ok = NextField(fields[i]) && ok;
    return ok;
}

// Finishes a text whose start is already in hand. "Tarte | >" holds its bar and gives "Tarte"
// without touching the stream. "Mix." has none, so the stream is read on: followed by "Bake. | >"
// the result is "Mix.\r\nBake.", and the stream is left just after the "|". At the end of the file
// the text gathered so far is stored, but the result is false.
bool CTextRecipeImporter::ReadTextValue(const std::string& first, CString& text, bool* multiLine)
{
    if (multiLine)
        *multiLine = false;
    size_t bar = first.find(kTextRecipeBar);
    if (bar != std::string::npos) {
        text = CString(first.substr(0, bar));
        return true;
    }
    if (multiLine)
        *multiLine = true;
    // The text runs on to the next "|"; the blank of its " | " is dropped.
    // A text that began on the tag line keeps its line break.
    std::string value = first;
    if (!value.empty())
        value += "\r\n";
    int previous = -1;
    for (int c; (c = ReadChar()) != -1; previous = c) {
        if (c == '|') {
            if (!value.empty())
                value.pop_back();
            text = CString(value);
            return true;
        }
        // Gives a lone "\n" its "\r", while a "\r\n" in the file passes through unchanged.
        if (c == '\n' && previous != '\r')
            value += "\r\n";
        else
            value += static_cast<char>(c);
    }
    text = CString(value);
    return false;
}

bool CTextRecipeImporter::ReadTextTag(CString& text)
{
    return m_bHasValue && ReadTextValue(m_Value.substr(m_nCursor), text);
}

bool CTextRecipeImporter::ReadNutrition(NUTRITION& nutrition)
{
    std::vector<std::string> f;
    // The order is that of NutritionLine in the export: 11 nutrients, the unit type, the unit
    // quantity. Recalculate runs once all of them are stored; a field that is missing counts as 0
    // and makes the result false.
    bool ok = NextFields(13, f);
    for (int i = 0; i < 11; ++i)
        *nutrition.Nutrient(i) = TextRecipeFloat(f[i]);
    nutrition.m_fUnitType = TextRecipeFloat(f[11]);
    nutrition.m_fUnitQty = TextRecipeFloat(f[12]);
    nutrition.Recalculate();
    return ok;
}

int CTextRecipeImporter::Fail(int code)
{
    SetError(code);
    return 0;
}

// ---- The file ----

int CTextRecipeImporter::IsValidFile()
{
    if (!m_pStream || !IsGood())
        return 0;
    Seek(0);
    int tag = NextTag();
    // The test read may have set an error on a file of another kind; clearing it keeps the test
    // from leaving a failure behind.
    SetError(kImportOk);
    return tag == kTagRecipe ? 1 : 0;
}

int CTextRecipeImporter::ReadTitles()
{
    if (!StartTitleScan())
        return GetTitleCount();
    for (int tag; (tag = NextTag()) != kEndOfFile;) {
        if (tag != kTagTitle)
            continue;
        // A title of more than 160 characters stands on lines of its own.
        CString title;
        ReadTextTag(title);
        TrimTrailingLineEnds(title);
        if (!title.IsEmpty())
            AddTitle(title, Tell());
    }
    return EndTitleScan();
}

// Fills the recipe tag by tag and returns 1 at the entry's closing line, 0 on failure. The
// categories, ingredient and reference readers use up their own ">" line, so one that arrives here
// belongs to the entry. A reader that left its closing line unread would end the recipe early and
// drop whatever follows.
int CTextRecipeImporter::ReadBody(int64_t position, CRecipeData* recipe)
{
    EnsureImportCategory(IDS_IMPORT_CATEGORY_TAGGED);
    Seek(position);
    std::vector<std::string> f;
    for (;;) {
        int tag = NextTag();
        if (tag == kEndLine)
            return 1;
        if (tag == kEndOfFile)
            return Fail(kImportUnexpectedEnd);  // the entry was never closed
        // Cases that break leave their result in ok and their error in code, and both are judged
        // after the switch. The ingredient and reference readers set their own codes, so their
        // cases return at once on failure.
        int ok = 1;
        int code = kImportReadFailed;
        switch (tag) {
        case kTagVersion:
        case kTagType:
        case kTagRecipe:
            continue;
        case kTagUnknown:
            return 0;  // error 12 is set
        case kTagTitle: {
            CString title;
            ok = ReadTextTag(title);
            TrimTrailingLineEnds(title);
            recipe->m_strTitle = title;
            code = kImportBadTitle;
            break;
        }
        case kTagSubtitle:
            ok = ReadTextTag(recipe->m_strSubtitle);
            code = kImportBadSubtitle;
            break;
        case kTagIntroduction:
            ok = ReadTextTag(recipe->m_strIntro);
            code = kImportBadIntroduction;
            break;
        case kTagSource:
            ok = ReadTextTag(recipe->m_strSource);
            code = kImportBadSource;
            break;
        case kTagDirections:
            ok = ReadTextTag(recipe->m_strDirections);
            code = kImportBadDirections;
            break;
        case kTagServings:
            ok = NextFields(1, f);
            recipe->m_nServings = TextRecipeShort(f[0]);
            code = kImportBadServings;
            break;
        case kTagCost:
            ok = NextFields(1, f);
            recipe->m_dCost = TextRecipeDouble(f[0]);
            code = kImportBadCost;
            break;
        case kTagTimings:
            ok = NextFields(3, f);
            recipe->m_strPrepTime = CString(f[0]);
            recipe->m_strCookTime = CString(f[1]);
            recipe->m_strStandTime = CString(f[2]);
            code = kImportBadTimings;
            break;
        case kTagYield:
            ok = NextFields(1, f);
            recipe->m_strYieldUnit = CString(f[0]);
            code = kImportBadYield;
            break;
        case kTagCategories:
            ok = ReadCategories(*recipe);
            code = kImportBadCategories;
            break;
        case kTagIngredient:
            if (!ReadIngredient(*recipe))
                return 0;  // the block set its own code
            break;
        case kTagRecipeNutrition:
            ok = ReadNutrition(*recipe->GetNutrition());
            code = kImportBadNutrition;
            break;
        case kTagReference:
            if (!ReadReference(*recipe))
                return 0;
            break;
        default:  // a line of an ingredient block outside one
            return Fail(kImportReadFailed);
        }
        if (!ok)
            return Fail(code);
        // Stops on an error recorded along the way even though the handler reported success.
        if (GetError() != kImportOk)
            return 0;
    }
}

int CTextRecipeImporter::ReadCategories(CRecipeData& recipe)
{
    while (ReadLine(m_Line)) {
        if (!m_Line.empty() && m_Line[0] == '>')
            return 1;
        // Category lines carry no tag, so the whole line is set up by hand as the value, with the
        // cursor at its start, for NextField to read. A line holding just " | " gives an empty
        // name and is skipped.
        m_Value = m_Line;
        m_nCursor = 0;
        m_bHasValue = true;
        std::string name;
        if (!NextField(name))
            return 0;
        if (name.empty())
            continue;
        if (!AddRecipeCategory(recipe, CString(name)))
            return 0;
    }
    // The file ended before the ">" that closes the list.
    return 0;
}

// Collects the block's lines into a new ingredient, links it to the cookbook and then adds it to
// the recipe. The tagged lines may come in any order; where two carry the same value, the later
// one wins. The unique_ptr frees the ingredient on each early return, so a block that fails adds
// nothing to the recipe's list.
int CTextRecipeImporter::ReadIngredient(CRecipeData& recipe)
{
    auto line = std::make_unique<CIngData>();
    std::vector<std::string> f;
    for (;;) {
        int tag = NextTag();
        if (tag == kEndLine)
            break;
        if (tag == kEndOfFile)
            return Fail(kImportUnexpectedEnd);
        switch (tag) {
        case kTagUnknown:
            return 0;
        case kTagQuantity:
            if (!NextFields(7, f))
                return Fail(kImportBadQuantity);
            line->m_dMaxQty = TextRecipeDouble(f[0]);
            line->m_dMinQty = TextRecipeDouble(f[1]);
            line->m_strUnit = CString(f[2]);
            line->m_strName = CString(f[3]);
            line->m_strPreparation = CString(f[4]);
            line->m_nSeasoning = TextRecipeShort(f[5]);
            line->m_nSwitch = TextRecipeShort(f[6]);
            break;
        case kTagIngredientLine:
            if (!NextFields(9, f))
                return Fail(kImportBadIngredientBlock);
            line->m_strName = CString(f[0]);
            line->m_strPlural = CString(f[1]);
            // Any type but "R" is read as a plain ingredient, so the code below has two cases to
            // deal with.
            line->m_strType = f[2] == "R" ? "R" : "I";
            line->m_dPieceWeight = TextRecipeDouble(f[3]);
            line->m_dLiquidWeight = TextRecipeDouble(f[4]);
            line->m_dDryWeight = TextRecipeDouble(f[5]);
            line->m_nSeasoning = TextRecipeShort(f[6]);
            line->m_strGrouping = CString(f[7]);
            line->m_idGrouping = TextRecipeId(f[8]);
            break;
        case kTagUnit:
            if (!NextFields(6, f))
                return Fail(kImportBadUnit);
            line->m_strUnit = CString(f[0]);
            line->m_idUnit = TextRecipeId(f[1]);
            // TextRecipeId gives an empty id for a field that is short or not all digits; the line
            // then gets this fixed id instead of none.
            if (line->m_idUnit.IsEmpty())
                line->m_idUnit.SetText("000001");
            line->m_nUnitType = TextRecipeShort(f[2]);
            line->m_dUnitFactor1 = TextRecipeDouble(f[3]);
            line->m_dUnitFactor2 = TextRecipeDouble(f[4]);
            line->m_nSystem = TextRecipeShort(f[5]);
            break;
        case kTagIngredientNutrition:
            if (!ReadNutrition(*line->GetNutrition()))
                return Fail(kImportBadNutrition);
            break;
        default:
            break;
        }
        if (GetError() != kImportOk)
            return 0;
    }
    CCookbookDatabase* db = Database();
    if (line->m_strType == "R") {
        // A recipe used as an ingredient: linked to the cookbook's recipe of
        // that title, or kept as a plain ingredient when there is none.
        CRecipeListItem item;
        item.m_strName = line->m_strName;
        if (db && db->GetRecipeListItem(&item, 0))
            line->m_idItem = item.m_id;
        else
            line->m_strType = "I";
    }
    // A separate test and not an else, because a recipe that was not found has just become "I" and
    // must also be looked up. When FindIngredient does not answer 1, the ingredient is saved to
    // the cookbook, and without a database the import of the entry fails.
    if (line->m_strType == "I" && FindIngredient(line.get()) != 1) {
        if (!db || !db->SaveIngredient(*line, FALSE))
            return Fail(kImportBadIngredientBlock);
    }
    // Ownership is released here, after the last step that can fail.
    recipe.GetIngredients().AddTail(line.release());
    return 1;
}

int CTextRecipeImporter::ReadReference(CRecipeData& recipe)
{
    std::string type, name;
    bool ok = NextField(type);
    ok = NextField(name) && ok;
    auto ref = std::make_unique<RefListItem>();
    ref->m_cKind = ok ? TextRecipeChar(type) : 'Z';
    ref->m_strName = CString(name);
    bool multiLine = false;
    // What follows the kind and name on the tag line. In an exported file this is empty because
    // the content stands on the next line, so ReadTextValue goes to the stream and sets multiLine.
    std::string rest = m_bHasValue ? m_Value.substr(m_nCursor) : std::string();
    if (!ok || !ReadTextValue(rest, ref->m_strContent, &multiLine))
        return Fail(kImportBadReference);
    if (multiLine)
        ReadLine(m_Line);  // the rest of the content's last line
    bool closed = false;
    // Skips to the reference's own closing line, so that ReadBody does not mistake it for the end
    // of the recipe.
    while (!closed && ReadLine(m_Line))
        closed = !m_Line.empty() && m_Line[0] == '>';
    if (!closed)
        return Fail(kImportUnexpectedEnd);
    CCookbookDatabase* db = Database();
    // Saved before it joins the recipe: if saving fails, the unique_ptr frees the item and the
    // recipe's list stays as it was.
    if (!db || !db->SaveReference(*ref))
        return Fail(kImportReferenceNotSaved);
    recipe.GetReferences().Add(ref.release());
    return 1;
}
