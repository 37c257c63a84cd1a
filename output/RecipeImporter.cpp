/*
 * Opens a recipe source, lists its titles with their positions, reads recipes by position and maps
 * the names found onto the cookbook's categories, units and ingredients. A file reader's title
 * scan runs between StartTitleScan and EndTitleScan and files titles with AddTitle; ReadRecipeAt
 * later hands a stored position to ReadBody. The category and unit maps are filled on first lookup
 * and then kept, so an insert that is rolled back has to be taken out with ForgetAdded or
 * ForgetAddedSince. Text files are held whole in memory, and positions are offsets into the
 * converted text.
 */
#include "RecipeImporter.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "AmountText.h"
#include "CategoryArray.h"
#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "IngData.h"
#include "OdbcText.h"
#include "RecipeData.h"
#include "RecipeListItem.h"
#include "SplashLink.h"

CRecipeImporter::CRecipeImporter(CCookbookDatabase* db) : m_pDb(db) {}

CRecipeImporter::~CRecipeImporter() = default;

CCookbookDatabase* CRecipeImporter::Database() const
{
    return m_pDb ? m_pDb : g_pDatabase;
}

int CRecipeImporter::OpenFile(const char*)
{
    ClearTitles();
    return 1;
}

int CRecipeImporter::ReadRecipe(const char*, CRecipeData*)
{
    return 0;
}

int CRecipeImporter::Rewind()
{
    return 0;
}

int CRecipeImporter::ReadNextRecipe(CRecipeData*)
{
    return 0;
}

// The reference is to the live list, so opening another source empties it under a caller that
// still holds it.
const std::vector<CString>& CRecipeImporter::GetTitles()
{
    ReadTitles();
    return m_Titles;
}

// The three vectors run in parallel, one entry per title, so they are emptied together; m_nCurrent
// indexes them and has to go back with them.
void CRecipeImporter::ClearTitles()
{
    m_Titles.clear();
    m_Positions.clear();
    m_TitleLineFeeds.clear();
    m_nCurrent = 0;
}

// The line count is taken at the moment of the call, not worked out from the position. Call this
// while the stream stands at that position, or Seek will later restore a wrong line number for the
// title.
void CRecipeImporter::AddTitle(const CString& title, int64_t position)
{
    m_Titles.push_back(title);
    m_Positions.push_back(position);
    m_TitleLineFeeds.push_back(LineFeedsRead());
}

void CRecipeImporter::SetError(int code)
{
    // Codes outside the table become kImportUnknown: 40 and -1 both end up as 26, so the error is
    // a valid offset for the string lookup.
    m_nError = static_cast<int16_t>(code < kImportOk || code > kImportUnknown ? kImportUnknown : code);
}

CString CRecipeImporter::GetErrorText()
{
    if (m_nError < kImportOk || m_nError > kImportUnknown)
        m_nError = kImportUnknown;
    // Code 10, for example, loads string 24576 + 10 = 24586.
    m_strErrorText.LoadString(kImportErrorTextBase + m_nError);
    return m_strErrorText;
}

void CRecipeImporter::StartProgress(std::unique_ptr<CImportProgress> progress)
{
    m_pProgress.reset();
    // Clearing the error also lifts an earlier cancel; while that stands,
    // CRecipeFileImporter::ReadRecipeAt refuses every recipe.
    m_nError = kImportOk;
    m_pProgress = std::move(progress);
}

int16_t CRecipeImporter::UpdateProgress(const char* text, int nLine)
{
    if (!m_pProgress)
        return 0;
    int16_t cancelled = m_pProgress->SetStatus(text, nLine);
    // The cancel is kept as the error, so reading code further down can see it without asking the
    // display again.
    if (cancelled)
        SetError(kImportCancelled);
    return cancelled;
}

// The plus sign marks the moved name: "salt" with the preparation "fine" becomes "salt+, fine",
// and with no preparation just "salt+". The name is left empty.
void CRecipeImporter::MoveNameToPreparation(CIngData* line)
{
    if (!line)
        return;
    CString prep = line->m_strName;
    if (line->m_strPreparation.IsEmpty())
        prep += "+";
    else
        prep += "+, " + line->m_strPreparation;
    line->m_strPreparation = prep;
    line->m_strName.Empty();
}

// ---- Categories ----

std::string CRecipeImporter::CategoryKey(const CString& name, const CRecordId& parent)
{
    CString lower = name;
    lower.MakeLower();
    // The parent's id is part of the key, so the same name under two parents gives two entries.
    return lower.str() + parent.GetText();
}

// The loaded flag is set only after a database was found, so a call made without one is tried
// again later. If two nodes share a key, the one with the higher tree key wins.
void CRecipeImporter::LoadCategoryMap()
{
    if (m_bCategoryMapLoaded)
        return;
    CCookbookDatabase* db = Database();
    if (!db)
        return;
    CCategoryArray& tree = db->LoadCategoryTree();
    PumpMessages();
    for (int key = 0; key <= tree.GetHighestKey(); ++key) {
        // The tree may have gaps between its keys, for which the lookup gives null.
        const CategoryListItem* node = tree.Lookup(key);
        if (node)
            m_CategoryMap[CategoryKey(node->m_strName, node->m_idLink)] = node->m_id;
    }
    m_bCategoryMapLoaded = true;
}

// Fills in the item's id from the map. On a miss the id is set to 0, so an id the item had before
// the call does not survive.
int CRecipeImporter::FindCategory(CategoryListItem* item)
{
    if (!item)
        return 0;
    LoadCategoryMap();
    auto it = m_CategoryMap.find(CategoryKey(item->m_strName, item->m_idLink));
    if (it == m_CategoryMap.end()) {
        item->m_id.SetNumber(0);
        return 0;
    }
    item->m_id = it->second;
    return 1;
}

BOOL CRecipeImporter::AddCategory(CategoryListItem* item)
{
    CCookbookDatabase* db = Database();
    if (!item || !db)
        return FALSE;
    CategoryListItem copy(*item);
    // The new category starts as a leaf; a child index taken over from the caller's item would not
    // belong to it.
    copy.m_nFirstKid = CategoryListItem::kNoNode;
    BOOL inserted = db->InsertCategory(copy);
    if (inserted) {
        std::string key = CategoryKey(copy.m_strName, copy.m_idLink);
        m_CategoryMap[key] = copy.m_id;
        // The key is noted beside the map entry so that a rollback can remove exactly the entries
        // whose rows are gone. Without that, FindCategory would go on answering ids that no longer
        // exist.
        m_AddedKeys.push_back(key);
    } else {
        copy.m_id.SetNumber(0);
    }
    // The caller's item is updated on failure too, and its id is then 0.
    item->CopyFrom(copy);
    return inserted;
}

// Looks for the category first and inserts it only when missing; the id is cached, so later calls
// return at once. Call this before AddRecipeCategory, which refuses to work without the id.
BOOL CRecipeImporter::EnsureImportCategory(UINT nameId)
{
    if (!m_idImportCategory.IsEmpty())
        return TRUE;
    CategoryListItem item;
    item.m_cKind = 'R';
    item.m_strName = LoadStringById(nameId);
    if (!FindCategory(&item)) {
        if (!AddCategory(&item))
            return FALSE;
        // Set only for a category inserted here. One that was already in the cookbook outlives a
        // rollback, so its cached id must stay.
        m_bImportCategoryAdded = true;
    }
    m_idImportCategory = item.m_id;
    return !m_idImportCategory.IsEmpty();
}

BOOL CRecipeImporter::AddRecipeCategory(CRecipeData& recipe, const CString& name)
{
    // Without its import category a reader would file the source's
    // categories among the cookbook's own top-level ones.
    if (m_idImportCategory.IsEmpty())
        return FALSE;
    CategoryListItem item;
    item.m_cKind = 'R';
    item.m_idLink = m_idImportCategory;
    item.m_strName = name;
    // A name met before is found in the map, so a category repeated across recipes is inserted
    // once and then shared.
    if (!FindCategory(&item) && !AddCategory(&item))
        return FALSE;
    // The recipe's list gets its own heap copy, made after the lookup so that it carries the id.
    recipe.GetCategories().AddTail(new CategoryListItem(item));
    return TRUE;
}

// Drops only the undo notes; the map entries and the cached import category stay usable. Call it
// once the inserts are permanent, since they cannot be forgotten afterwards.
void CRecipeImporter::CommitAdded()
{
    m_AddedKeys.clear();
    m_bImportCategoryAdded = false;
}

void CRecipeImporter::ForgetAddedSince(const AddedMark& mark)
{
    // Keys are appended in the order of insertion, so cutting back from the end undoes the latest
    // ones. With a mark at 2 and five keys noted, the last three leave the map.
    while (m_AddedKeys.size() > mark.keys) {
        m_CategoryMap.erase(m_AddedKeys.back());
        m_AddedKeys.pop_back();
    }
    // The cached id is dropped only if the category was added after the mark; the next
    // EnsureImportCategory then looks it up or inserts it anew.
    if (m_bImportCategoryAdded && !mark.importCategory) {
        m_idImportCategory.SetNumber(0);
        m_bImportCategoryAdded = false;
    }
}

void CRecipeImporter::ForgetAdded()
{
    for (const std::string& key : m_AddedKeys)
        m_CategoryMap.erase(key);
    m_AddedKeys.clear();
    if (m_bImportCategoryAdded)
        m_idImportCategory.SetNumber(0);
    m_bImportCategoryAdded = false;
}

// ---- Units and ingredients ----

void CRecipeImporter::LoadUnitMap()
{
    CCookbookDatabase* db = Database();
    // An empty map stands for "not loaded yet", so there is no separate flag as there is for
    // categories.
    if (!m_UnitMap.empty() || !db)
        return;
    CCustObList& units = db->GetUnits();
    for (POSITION pos = units.GetHeadPosition(); pos;) {
        const auto* unit = dynamic_cast<const CUnitRec*>(units.GetNext(pos));
        if (!unit)
            continue;
        // Each unit is entered twice, in its form for an amount of 1 and for an amount of 2, and
        // both lead to the same id.
        for (double amount : {1.0, 2.0}) {
            CString key = unit->m_strText;
            key.MakeLower();
            ApplyPluralForm(key, amount);
            m_UnitMap[key.str()] = unit->m_idUnit;
        }
    }
}

namespace {

// Abbreviations of the recipe file formats, by the unit name they stand for.
struct UnitAbbreviation {
    // Must be lower case, because it is compared with text that was already lowered.
    const char* text;
    const char* name;
};
// Searched from the top with an exact comparison. A hit is only a second name to look up: "tbsp"
// leads to "tablespoon", which still fails if the cookbook has no such unit.
const UnitAbbreviation kUnitAbbreviations[] = {
    {"tsp", "teaspoon"},     {"ts", "teaspoon"},       {"tspn", "teaspoon"},     {"tbsp", "tablespoon"},
    {"tbs", "tablespoon"},   {"tbl", "tablespoon"},    {"tb", "tablespoon"},     {"tbsn", "tablespoon"},
    {"c", "cup"},            {"cp", "cup"},            {"oz", "ounce"},          {"fl oz", "fluid ounce"},
    {"fl", "fluid ounce"},   {"floz", "fluid ounce"},  {"lb", "pound"},          {"lbs", "pound"},
    {"pt", "pint"},          {"qt", "quart"},          {"ga", "gallon"},         {"gal", "gallon"},
    {"pk", "package"},       {"pkg", "package"},       {"pkt", "package"},       {"g", "gram"},
    {"gr", "gram"},          {"kg", "kilogram"},       {"mg", "milligram"},      {"ml", "milliliter"},
    {"l", "liter"},          {"dl", "deciliter"},      {"cl", "centiliter"},     {"litre", "liter"},
    {"millilitre", "milliliter"}, {"decilitre", "deciliter"}, {"gramme", "gram"}, {"cn", "can"},
    {"pn", "pinch"},         {"ds", "dash"},           {"dr", "drop"},           {"sl", "slice"},
    {"bn", "bunch"},         {"ct", "carton"},         {"ea", "each"},           {"sm", "small"},
    {"md", "medium"},        {"med", "medium"},        {"lg", "large"},          {"lge", "large"},
    {"doz", "dozen"},        {"x", "per serving"},     {"clv", "clove"},         {"dsp", "dessertspoon"},
};

}  // namespace

// Returns 1 and sets the unit id on a match. Otherwise the line gets the id text "000001" and the
// result is 0, so the caller has to check the result to learn that the text was unknown.
int CRecipeImporter::FindUnit(CIngData* line)
{
    if (!line)
        return 0;
    LoadUnitMap();
    CString trimmed = line->m_strUnit;
    trimmed.TrimLeft();
    trimmed.TrimRight();
    CString key = trimmed;
    key.MakeLower();
    auto lookup = [&](const std::string& text) {
        auto it = m_UnitMap.find(text);
        if (it == m_UnitMap.end())
            return false;
        line->m_idUnit = it->second;
        return true;
    };
    // As written (any case), then as an abbreviation; each also without a
    // closing full stop and in the singular ("Tbsp.", "lbs", "cups").
    auto byText = [&](std::string text) {
        if (lookup(text))
            return true;
        for (const UnitAbbreviation& a : kUnitAbbreviations)
            if (text == a.text)
                return lookup(a.name);
        return false;
    };
    auto anyForm = [&](std::string text) {
        if (text.empty())
            return false;
        if (byText(text))
            return true;
        if (text.back() == '.' && byText(text.substr(0, text.size() - 1)))
            return true;
        // "es" is tried before "s": "pinches" gives "pinch" here, while "ounces" gives the unknown
        // "ounc" and falls through to "ounce" below. The length test leaves a stem of at least two
        // letters.
        if (text.size() > 3 && text.compare(text.size() - 2, 2, "es") == 0 && byText(text.substr(0, text.size() - 2)))
            return true;
        return text.size() > 1 && text.back() == 's' && byText(text.substr(0, text.size() - 1));
    };
    // A lone "T" is a tablespoon and a lone "t" a teaspoon in every format.
    bool found = trimmed == "T"   ? lookup("tablespoon")
                 : trimmed == "t" ? lookup("teaspoon")
                                  : lookup(key.str()) || anyForm(key.str());
    if (!found) {
        line->m_idUnit.SetText("000001");
        return 0;
    }
    return 1;
}

// With "to 1 1/2 salt" the first blank after "to " ends "1"; the next word "1/2" is a fraction, so
// the amount grows to "1 1/2" and the name becomes "salt". In "to taste" the word fails the digit
// test, the parsed maximum stays 0 and the name is normally left alone. Run this before the name
// is looked up, as the prefix would spoil the match.
void CRecipeImporter::ReadRangeMaximum(CIngData* line)
{
    std::string name = line->m_strName.str();
    if (name.compare(0, 3, "to ") == 0) {
        size_t end = name.find(' ', 3);
        // A whole number and a fraction ("to 1 1/2") are one amount.
        size_t next = end == std::string::npos ? end : name.find(' ', end + 1);
        std::string second = end == std::string::npos ? std::string() : name.substr(end + 1, next - end - 1);
        if (second.find('/') != std::string::npos && second.find_first_not_of("0123456789/") == std::string::npos)
            end = next;
        std::string amount = name.substr(3, end == std::string::npos ? std::string::npos : end - 3);
        double low = 0, high = 0;
        if (!amount.empty() && amount.find_first_not_of("0123456789./ ") == std::string::npos)
            ParseAmountRange(amount.c_str(), &low, &high);
        // The text leaves the name only when it raises the maximum; otherwise it stays, so nothing
        // the file said is lost.
        if (high > line->m_dMaxQty) {
            line->m_dMaxQty = high;
            name = end == std::string::npos ? std::string() : TrimLeftBlanks(name.substr(end + 1));
            line->m_strName = CString(name);
        }
    }
}

// With the unknown unit "knob" and the known ingredient "butter", the preparation "soft" becomes
// "knob, soft". If "butter" is unknown as well, the name becomes "knob butter" and then moves,
// giving "knob butter+, soft".
void CRecipeImporter::ResolveLine(CIngData* line)
{
    if (!line)
        return;
    CString unknownUnit;
    // A blank unit is not looked up at all, so the line keeps the unit id it came with.
    if (!IsBlankText(line->m_strUnit.str()) && !FindUnit(line)) {
        unknownUnit = line->m_strUnit;
        unknownUnit.TrimLeft();
        unknownUnit.TrimRight();
    }
    // Compared with 1 because FindIngredient passes on whatever other value the database gave.
    if (FindIngredient(line) != 1) {
        // A recipe of the cookbook used as an ingredient: the file wrote its title.
        CCookbookDatabase* db = Database();
        CRecipeListItem used;
        used.m_strName = line->m_strName;
        // A recipe link is tried only when no unit text is left over, since this path returns
        // without placing that text anywhere.
        if (unknownUnit.IsEmpty() && db && !used.m_strName.IsEmpty() && db->GetRecipeListItem(&used, 0)) {
            line->m_strType = "R";
            line->m_idItem = used.m_id;
            return;
        }
        if (!unknownUnit.IsEmpty())
            line->m_strName = line->m_strName.IsEmpty() ? unknownUnit : unknownUnit + " " + line->m_strName;
        MoveNameToPreparation(line);
    } else if (!unknownUnit.IsEmpty()) {
        line->m_strPreparation =
            line->m_strPreparation.IsEmpty() ? unknownUnit : unknownUnit + ", " + line->m_strPreparation;
    }
}

int CRecipeImporter::FindIngredient(CIngData* line)
{
    if (!line)
        return 0;
    // A line without a name counts as resolved, with id 0. This also guarantees that the retry
    // below has a last character to look at.
    if (IsBlankText(line->m_strName.str())) {
        line->m_idItem.SetNumber(0);
        return 1;
    }
    CCookbookDatabase* db = Database();
    if (!db) {
        line->m_idItem.SetNumber(0);
        return 0;
    }
    CIngRec rec(CRecordId(), line->m_strName);
    BOOL found = db->GetIngredient(rec);
    if (found != 1) {
        CString other = line->m_strName;
        int last = other.GetLength() - 1;
        bool retry = true;
        // The retry goes one way for each ending: "carrots" is tried as "carrot" and "cherry" as
        // "cherries". A name with any other ending is not tried again.
        if (other[last] == 's')
            other = other.Left(last);
        else if (other[last] == 'y')
            other = other.Left(last) + "ies";
        else
            retry = false;
        if (retry && !other.IsEmpty()) {
            rec = CIngRec(CRecordId(), other);
            found = db->GetIngredient(rec);
        }
    }
    if (found == 1) {
        // The name takes the cookbook's spelling, which may be the other number form from the one
        // in the file.
        line->m_strName = rec.m_strName;
        line->m_idItem = rec.m_idIngredient;
        return 1;
    }
    line->m_idItem.SetNumber(0);
    return found;
}

// ---- File readers ----

CRecipeFileImporter::~CRecipeFileImporter() = default;

int CRecipeFileImporter::OpenFile(const char* path)
{
    ClearTitles();
    // Dropped before anything can fail, so a failed open does not leave the former file readable.
    m_pStream.reset();
    if (!path)
        return 0;
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file.is_open())
        return 0;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad())
        return 0;
    // Later reads and seeks work on this copy, and the file itself is closed when the function
    // returns.
    m_pStream = std::make_unique<std::istringstream>(FileBytesAsWindows1252(bytes.str()),
                                                     std::ios::in | std::ios::binary);
    m_strFileName = path;
    return IsValidFile();
}

int CRecipeFileImporter::OpenBytes(const std::string& bytes)
{
    ClearTitles();
    m_pStream = std::make_unique<std::istringstream>(FileBytesAsWindows1252(bytes), std::ios::in | std::ios::binary);
    m_strFileName.Empty();
    return IsValidFile();
}

int CRecipeFileImporter::Rewind()
{
    m_nCurrent = 0;
    return static_cast<int>(m_Positions.size());
}

int CRecipeFileImporter::ReadRecipe(const char* title, CRecipeData* recipe)
{
    if (!title || !recipe)
        return 1;
    ReadTitles();
    for (size_t i = 0; i < m_Titles.size(); ++i)
        if (m_Titles[i] == title)
            return ReadRecipeAt(static_cast<int>(i), recipe);
    return 1;
}

// The index moves on even when a recipe cannot be read, so a loop does not hang on a bad one.
// Since 0 means either failure or the end, the count from Rewind is what tells them apart.
int CRecipeFileImporter::ReadNextRecipe(CRecipeData* recipe)
{
    if (m_nCurrent < 0 || m_nCurrent >= static_cast<int>(m_Positions.size()))
        return 0;
    return ReadRecipeAt(m_nCurrent++, recipe);
}

int CRecipeFileImporter::ReadRecipeAt(int index, CRecipeData* recipe)
{
    if (!recipe || !m_pStream || index < 0 || index >= static_cast<int>(m_Positions.size()))
        return 0;
    // The error tells of this recipe; a cancel stays until the next progress.
    if (GetError() == kImportCancelled)
        return 0;
    SetError(kImportOk);
    recipe->m_strTitle = m_Titles[index];
    // Both have to agree: a reader that returns 1 after setting an error still counts as failed.
    return ReadBody(m_Positions[index], recipe) == 1 && GetError() == kImportOk ? 1 : 0;
}

bool CRecipeFileImporter::StartTitleScan()
{
    if (!m_Titles.empty() || !m_pStream)
        return false;
    Seek(0);
    return true;
}

int CRecipeFileImporter::EndTitleScan()
{
    SetError(m_Titles.empty() ? kImportNoRecipe : kImportOk);
    return GetTitleCount();
}

bool CRecipeFileImporter::FirstNonBlankLine()
{
    Seek(0);
    return SkipBlankLines(m_Line);
}

bool CRecipeFileImporter::ReadLine(std::string& line)
{
    line.clear();
    if (!m_pStream || !*m_pStream)
        return false;
    std::getline(*m_pStream, line);
    // At the end of a text that closes with a line feed, getline fails with nothing read, so no
    // extra empty line is reported.
    bool got = !m_pStream->fail() || !line.empty();
    if (got) {
        m_nLastLine = m_nLineFeeds + 1;
        if (!m_pStream->eof())
            ++m_nLineFeeds;
    }
    // A byte order mark of a UTF-8 file that was not converted.
    if (m_bAtStart && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
        line.erase(0, 3);
    m_bAtStart = false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (got && m_pStream->fail())
        m_pStream->clear(std::ios::eofbit);  // a last line without line end
    return got;
}

bool CRecipeFileImporter::SkipBlankLines(std::string& line)
{
    while (ReadLine(line))
        if (!IsBlankText(line))
            return true;
    return false;
}

// Turns false as soon as the end is touched, which can be while ReadLine is still delivering a
// last line without line end.
bool CRecipeFileImporter::IsGood() const
{
    return m_pStream && m_pStream->good();
}

void CRecipeFileImporter::Seek(int64_t position)
{
    if (!m_pStream)
        return;
    // A stream in a failed state ignores seekg, so the flags are cleared first.
    m_pStream->clear();
    m_bAtStart = position == 0;
    m_nLastLine = 0;
    // The line count of a title's place was kept by the scan; any other
    // place is counted from the start.
    auto at = std::lower_bound(m_Positions.begin(), m_Positions.end(), position);
    if (position == 0) {
        m_nLineFeeds = 0;
    } else if (at != m_Positions.end() && *at == position) {
        m_nLineFeeds = m_TitleLineFeeds[at - m_Positions.begin()];
    } else {
        m_pStream->seekg(0);
        m_nLineFeeds = 0;
        for (int64_t i = 0; i < position; ++i) {
            int c = m_pStream->get();
            if (c == std::char_traits<char>::eof())
                break;
            if (c == '\n')
                ++m_nLineFeeds;
        }
        m_pStream->clear();
    }
    m_pStream->seekg(position);
}

int64_t CRecipeFileImporter::Tell()
{
    if (!m_pStream)
        return 0;
    if (m_pStream->eof()) {
        // After a last line without line end the position is the file's end.
        m_pStream->clear();
        m_pStream->seekg(0, std::ios::end);
        std::streamoff end = m_pStream->tellg();
        // The end mark is put back so that asking for the position does not make IsGood true
        // again.
        m_pStream->setstate(std::ios::eofbit);
        return end < 0 ? 0 : static_cast<int64_t>(end);
    }
    std::streamoff at = m_pStream->tellg();
    return at < 0 ? 0 : static_cast<int64_t>(at);
}

// Unlike ReadLine this gives the raw character, carriage returns included. A line feed still
// belongs to the line it ends.
int CRecipeFileImporter::ReadChar()
{
    if (!m_pStream)
        return -1;
    int c = m_pStream->get();
    if (c == std::char_traits<char>::eof())
        return -1;
    m_nLastLine = m_nLineFeeds + 1;
    if (c == '\n')
        ++m_nLineFeeds;
    return c;
}

// ---- Text helpers ----

std::string TrimRightBlanks(const std::string& text)
{
    size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ')
        --n;
    return text.substr(0, n);
}

std::string TrimLeftBlanks(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    return text.substr(i);
}

std::string TrimBlanks(const std::string& text)
{
    return TrimLeftBlanks(TrimRightBlanks(text));
}

// Only the space character counts as blank here; a line holding just a tab is not blank.
bool IsBlankText(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

// "Serves 4-6" gives 4, as reading stops at the first character after the digits. A minus sign is
// skipped like any other text.
int16_t ReadServingsDigits(const char* text)
{
    if (!text)
        return 0;
    while (*text && (*text < '0' || *text > '9'))
        ++text;
    long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // Tested after each digit, so 40000 gives 0 and a very long number cannot overflow the
        // sum.
        if (value > SHRT_MAX)
            return 0;
    }
    return static_cast<int16_t>(value);
}

void TrimTrailingLineEnds(CString& text)
{
    text.TrimRight("\r\n ");
}

std::string ExpandTabs(const std::string& text)
{
    if (text.find('\t') == std::string::npos)
        return text;
    std::string out;
    for (char c : text) {
        if (c != '\t')
            out += c;
        else
            out.append(8 - out.size() % 8, ' ');
    }
    return out;
}

namespace {

// UTF-8 throughout (shortest forms, no surrogates, nothing past U+10FFFF)
// with at least one character beyond ASCII.
bool IsUtf8BeyondAscii(const std::string& bytes)
{
    bool beyond = false;
    size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more;
        uint32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (n - i <= static_cast<size_t>(more))
            return false;
        for (int k = 1; k <= more; ++k) {
            unsigned char t = static_cast<unsigned char>(bytes[i + k]);
            if ((t & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        // The lead byte ranges already exclude overlong two-byte forms; the longer ones need the
        // value itself checked.
        if ((more == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        beyond = true;
        i += more + 1;
    }
    return beyond;
}

}  // namespace

std::string FileBytesAsWindows1252(std::string bytes)
{
    if (!IsUtf8BeyondAscii(bytes))
        return bytes;
    // The mark itself counts as beyond ASCII, so a plain ASCII file with a mark comes here too. It
    // is removed before conversion, which would otherwise treat it as a character of the text.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        bytes.erase(0, 3);
    return OdbcBytesFromDriver(bytes.data(), bytes.size());
}
