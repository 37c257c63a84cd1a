#include "VRecordset.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "CookbookDatabase.h"
#include "ListOrderScript.h"
#include "MultiRecordColumn.h"
#include "OdbcError.h"
#include "OdbcText.h"
#include "RecipeListItem.h"
#include "RecordId.h"
#include "RecordWrite.h"
#include "SqlText.h"
#include "SchemaIds.h"

IMPLEMENT_DYNAMIC(CVRecordset, CGenericRecordset)
IMPLEMENT_DYNAMIC(CVRcpRecordset, CVRecordset)
IMPLEMENT_DYNAMIC(CVCatRecordset, CVRecordset)

namespace {

// Buffer widths in Windows-1252 characters. The driver hands out UTF-8, up to
// three bytes for one of these characters, so the buffers hold three times as
// many bytes and the text is cut after the conversion.
const int kIdChars = 7;
const int kTitleChars = 71;
const int kUtf8PerChar = 3;

// Columns 1-5 of the select list; the sixth is the sort column.
struct BoundColumn {
    UINT nameId;
    int16_t sqlType;
    int32_t precision;
};
const BoundColumn kListColumns[5] = {
    {kRecipeId, SQL_CHAR, kIdChars * kUtf8PerChar},
    {kRecipeTitle, SQL_CHAR, kTitleChars * kUtf8PerChar},
    {kRecipeChapter, SQL_CHAR, kIdChars * kUtf8PerChar},
    {kRecipeServings, SQL_INTEGER, 0},
    {kRecipeRating, SQL_INTEGER, 0},
};

struct SortColumn {
    UINT nameId;
    bool real;        // bound as a double, else as a 32-bit integer
    bool descending;
    bool byTitleOnly; // mode 0: the column is fetched but the order is the title
};

// Sort modes 0-9; any other mode sorts as 0.
SortColumn SortColumnOf(int16_t mode)
{
    switch (mode) {
    case 1: return {kRecipeRating, false, true, false};
    case 2: return {kNutritionCalories, true, false, false};
    case 3: return {kNutritionPctFat, true, false, false};
    case 4: return {kNutritionTotalFat, true, false, false};
    case 5: return {kNutritionSodium, true, false, false};
    case 6: return {kNutritionCholesterol, true, false, false};
    case 7: return {kRecipeTotalMin, false, false, false};
    case 8: return {kRecipePrepMin, false, false, false};
    case 9: return {kRecipeCost, true, false, false};
    default: return {kRecipePrepMin, false, false, true};
    }
}

// Modes whose sort columns only the nutrition views provide.
bool IsNutritionMode(int16_t mode)
{
    return mode >= 2 && mode <= 6;
}

CString SelectList(const SortColumn& sort)
{
    CString list;
    for (const BoundColumn& c : kListColumns)
        list += LoadStringById(c.nameId) + ",";
    return list + LoadStringById(sort.nameId);
}

CString OrderOf(const SortColumn& sort)
{
    CString title = LoadStringById(kRecipeTitle);
    if (sort.byTitleOnly)
        return title;
    return LoadStringById(sort.nameId) + (sort.descending ? " DESC" : "") + "," + title;
}

// The order with the record id as the last tie-break, so that every row has
// one place and windows read apart join exactly.
CString WithTieBreak(const char* order)
{
    CString id = LoadStringById(kRecipeId);
    return order && *order ? CString(order) + "," + id : id;
}

// Every term of an order the other way round: "A,B DESC" gives "A DESC,B".
// Nulls, first in a rising order, come last in a falling one, as the reversal needs.
CString ReversedOrder(const CString& order)
{
    CString reversed;
    const char* p = order.c_str();
    while (*p) {
        const char* comma = std::strchr(p, ',');
        std::string term(p, comma ? static_cast<size_t>(comma - p) : std::strlen(p));
        while (!term.empty() && term.back() == ' ')
            term.pop_back();
        auto endsWith = [&](const char* tail) {
            size_t n = std::strlen(tail);
            if (term.size() < n)
                return false;
            for (size_t i = 0; i < n; ++i)
                if (std::toupper(static_cast<unsigned char>(term[term.size() - n + i])) != tail[i])
                    return false;
            return true;
        };
        if (endsWith(" DESC"))
            term.resize(term.size() - 5);
        else if (endsWith(" ASC"))
            term.resize(term.size() - 4), term += " DESC";
        else
            term += " DESC";
        if (!reversed.IsEmpty())
            reversed += ",";
        reversed += term.c_str();
        if (!comma)
            break;
        p = comma + 1;
    }
    return reversed;
}

// A buffer's text, or empty for SQL NULL.
CString BufferText(CMultiRecordColumn& c)
{
    CString text;
    if (c.GetFieldSizeArray()[0] == SQL_NULL_DATA || !c.GetText(text))
        return CString();
    return OdbcTextFromDriver(text.c_str(), static_cast<size_t>(text.GetLength()));
}

int32_t BufferLong(CMultiRecordColumn& c)
{
    int32_t v = 0;
    if (c.GetFieldSizeArray()[0] == SQL_NULL_DATA || !c.GetLong(v))
        return 0;
    return v;
}

double BufferDouble(CMultiRecordColumn& c)
{
    double v = 0;
    if (c.GetFieldSizeArray()[0] == SQL_NULL_DATA || !c.GetDouble(v))
        return 0;
    return v;
}

SQLSMALLINT CTypeOf(int16_t sqlType)
{
    switch (sqlType) {
    case SQL_INTEGER: return SQL_C_LONG;
    case SQL_DOUBLE: return SQL_C_DOUBLE;
    default: return SQL_C_CHAR;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// The indexes of the list orders

namespace {

// As data/schema/cookbook.sql makes them in a new cookbook.
const char* const kListOrderIndexes[] = {
    "CREATE INDEX IF NOT EXISTS RECIPE_TITLE_ORDER ON RECIPE (TITLE, RECIPE)",
    "CREATE INDEX IF NOT EXISTS RECIPE_RATING_ORDER ON RECIPE (RATING DESC, TITLE, RECIPE)",
    "CREATE INDEX IF NOT EXISTS RECIPE_TOTAL_ORDER ON RECIPE (TOTAL_MIN, TITLE, RECIPE)",
    "CREATE INDEX IF NOT EXISTS RECIPE_PREP_ORDER ON RECIPE (PREP_MIN, TITLE, RECIPE)",
    "CREATE INDEX IF NOT EXISTS RECIPE_COST_ORDER ON RECIPE (COST, TITLE, RECIPE)",
};

// The table of the nutrition orders with its indexes and triggers, as the
// schema's own script makes them in a new cookbook, then its rows made from
// the cookbook's.
std::vector<std::string> ListOrderTableStatements()
{
    std::vector<std::string> s;
    std::string statement;
    const std::string script = kListOrderScript;
    size_t at = 0;
    while (at < script.size()) {
        size_t end = script.find('\n', at);
        if (end == std::string::npos)
            end = script.size();
        std::string line = script.substr(at, end - at);
        at = end + 1;
        if (line.compare(0, 2, "--") == 0 || line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        statement += (statement.empty() ? "" : "\n") + line;
        // A statement ends with its line; a trigger's inner ";" are inside it.
        if (!line.empty() && line.back() == ';') {
            statement.pop_back();
            s.push_back(statement);
            statement.clear();
        }
    }
    s.push_back(
        "INSERT INTO RCP_LIST_ORDER (RECIPE, TITLE, CALORIES, PCNT_CAL_FAT, TOTAL_FAT, SODIUM, CHOLESTRL) "
        "SELECT RECIPE.RECIPE, RECIPE.TITLE, RCP_NUTRITION.CALORIES, RCP_NUTRITION.PCNT_CAL_FAT, "
        "RCP_NUTRITION.TOTAL_FAT, RCP_NUTRITION.SODIUM, RCP_NUTRITION.CHOLESTRL "
        "FROM RECIPE LEFT OUTER JOIN RCP_NUTRITION ON RECIPE.RECIPE = RCP_NUTRITION.ITEM_ID");
    return s;
}

// The media view has one row per recipe and kind of media, so the distinct
// pairs count its rows without its wide DISTINCT over every list column.
const char kMediaCountSource[] =
    "(SELECT DISTINCT RECIPE.RECIPE, REFERENC.REFTYPE FROM (RECIPE INNER JOIN REFITEM ON REFITEM.LINKID = "
    "RECIPE.RECIPE AND REFITEM.LINKTYPE = 'R') INNER JOIN REFERENC ON REFITEM.REFID = REFERENC.REFID)";

}  // namespace

void EnsureListOrderIndexes(CCookbookDatabase& db)
{
    // Only speed depends on them: a cookbook that cannot take them lists as before.
    for (const char* sql : kListOrderIndexes) {
        try {
            COdbcStatement st = db.AllocStatement();
            db.CallWaiting([&] { return st.ExecDirect(sql); });
        } catch (const CDBException&) {
            return;
        }
    }
    if (db.TableExists(kListOrderTable))
        return;
    // All or nothing: a table without its triggers would list stale orders, and
    // triggers without their table would refuse every recipe write.
    CRecordTransaction transaction(db, CRecordTransaction::kSilent);
    if (!transaction.IsOwner())
        return;
    try {
        for (const std::string& sql : ListOrderTableStatements()) {
            COdbcStatement st = db.AllocStatement();
            db.CallWaiting([&] { return st.ExecDirect(sql.c_str()); });
        }
    } catch (const CDBException&) {
        transaction.Finish(FALSE);
        return;
    }
    transaction.Finish(TRUE);
}

// ---------------------------------------------------------------------------
// CVRecordset

CVRecordset::CVRecordset(CCookbookDatabase* pDatabase) : CGenericRecordset(pDatabase), m_pCookbook(pDatabase) {}

CVRecordset::~CVRecordset()
{
    // The statement goes before the buffers it was bound to (member order).
    m_cursor.Free();
}

CString CVRecordset::GetDefaultConnect()
{
    return CString();
}

CString CVRecordset::GetDefaultSQL()
{
    return CString();
}

BOOL CVRecordset::OpenSortedSource(const char* source, const CString& filter, int16_t mode, const char* countSource,
                                   const char* orderTable)
{
    const SortColumn sort = SortColumnOf(mode);
    m_nSortMode = mode;
    m_strColumnList = SelectList(sort);
    return OpenSource(source, filter, OrderOf(sort), countSource ? countSource : "", orderTable ? orderTable : "");
}

BOOL CVRecordset::SetSource(const char* source, const char* filter, const char* order)
{
    return OpenSource(source, filter, order, CString(), CString());
}

BOOL CVRecordset::OpenSource(const char* source, const char* filter, const char* order, const CString& countSource,
                             const CString& orderTable)
{
    if (IsOpen())
        Close();
    m_strFilter.Empty();
    m_strSort.Empty();
    m_nRowCount = 0;
    m_nCurrentRow = -1;
    m_strCurrentColumnList = m_strColumnList;
    m_strCountSource.Empty();
    m_strOrderTable.Empty();
    if (!source || !*source || !m_pCookbook)
        return FALSE;
    const CString counted = countSource.IsEmpty() ? CString(source) : countSource;
    m_bOpenFailed = false;
    ReplaceSource(source);

    m_strSelect = "SELECT ";
    if (!m_strCurrentColumnList.IsEmpty())
        m_strSelect += m_strCurrentColumnList;
    m_strSelect += CString(" FROM ") + m_strSource;
    if (filter && *filter)
        m_strSelect += CString(" WHERE ") + filter;
    m_strSqlText = m_strSelect;
    if (order && *order)
        m_strSqlText += CString(" ORDER BY ") + order;
    m_strOrder = WithTieBreak(order);
    m_strReverseOrder = ReversedOrder(m_strOrder);

    try {
        m_cursor = m_pCookbook->AllocStatement();
        // Read-only concurrency answers with information (01S02): not a failure.
        SQLHSTMT h = m_cursor.Handle();
        m_cursor.Check(SQLSetStmtOption(h, SQL_CONCURRENCY, SQL_CONCUR_READ_ONLY));
        m_cursor.Check(SQLSetStmtOption(h, SQL_CURSOR_TYPE, SQL_CURSOR_STATIC));
        m_cursor.Check(SQLSetStmtOption(h, SQL_ROWSET_SIZE, 1));
    } catch (const CDBException& e) {
        m_cursor.Free();
        m_strSqlText.Empty();
        return ReportError(e);
    }
    m_strCountSource = counted;
    m_strCountFilter = filter ? filter : "";
    // The order table holds every row: it serves only an unfiltered list.
    if (m_strCountFilter.IsEmpty())
        m_strOrderTable = orderTable;
    return CountAndReadFirstWindow();
}

BOOL CVRecordset::CountAndReadFirstWindow()
{
    CString source = m_strSource;
    m_strSource = m_strCountSource;
    BOOL counted = CountRows(m_strCountFilter);
    m_strSource = source;
    // The first rows, read now: a statement the source cannot answer fails the open.
    m_bOpenFailed = !counted || !ExecuteWindow(0, m_nRowCount < kWindowRows ? m_nRowCount : kWindowRows, false);
    return !m_bOpenFailed;
}

int16_t CVRecordset::ReplaceSource(const char* source)
{
    // Dropping the statement also drops its bindings.
    m_cursor.Free();
    m_bBound = FALSE;
    m_nWindowRows = 0;
    m_strSource = source ? source : "";
    return 1;
}

BOOL CVRecordset::ExecuteWindow(int32_t first, int32_t rows, bool reversed)
{
    m_nWindowRows = 0;
    if (m_strSqlText.IsEmpty() || !m_cursor.IsAllocated())
        return FALSE;
    const int32_t offset = reversed ? m_nRowCount - (first + rows) : first;
    char limit[48];
    std::snprintf(limit, sizeof limit, " LIMIT %ld OFFSET %ld", static_cast<long>(rows > 0 ? rows : 1),
                  static_cast<long>(offset < 0 ? 0 : offset));
    const CString& order = reversed ? m_strReverseOrder : m_strOrder;
    CString sql;
    if (m_strOrderTable.IsEmpty()) {
        sql = m_strSelect + " ORDER BY " + order + limit;
    } else {
        // The window's ids from the order table's index, then their rows from
        // the source, sorted again (a window's worth) by the source's own order.
        const CString id = LoadStringById(kRecipeId);
        sql = m_strSelect + " WHERE " + id + " IN (SELECT " + id + " FROM " + m_strOrderTable + " ORDER BY " + order +
              limit + ") ORDER BY " + order;
    }
    try {
        CallWaiting([&] { return m_cursor.CloseCursor(); });
        CallWaiting([&] { return m_cursor.Prepare(sql); });
        CallWaiting([&] { return m_cursor.Execute(); });
    } catch (const CDBException& e) {
        return ReportError(e);
    }
    if (!BindColumns())
        return FALSE;
    m_nWindowFirst = first;
    m_nWindowRows = rows;
    m_bWindowReversed = reversed;
    m_nWindowPosition = -1;
    return TRUE;
}

BOOL CVRecordset::CountRows(const char* filter)
{
    if (m_strSource.IsEmpty() || !m_pCookbook)
        return FALSE;
    CString sql = CString("SELECT COUNT(*) FROM ") + m_strSource;
    if (filter && *filter)
        sql += CString(" WHERE ") + filter;
    try {
        COdbcStatement count = m_pCookbook->AllocStatement();
        SQLINTEGER value = 0;
        SQLLEN length = 0;
        CallWaiting([&] { return count.Prepare(sql); });
        count.Check(SQLBindCol(count.Handle(), 1, SQL_C_LONG, &value, sizeof value, &length));
        CallWaiting([&] { return count.Execute(); });
        if (CallWaiting([&] { return count.Fetch(); }) == SQL_NO_DATA || length == SQL_NULL_DATA)
            value = 0;
        m_nRowCount = value;
    } catch (const CDBException& e) {
        return ReportError(e);
    }
    return TRUE;
}

BOOL CVRecordset::BindColumns()
{
    if (m_bBound)
        return TRUE;
    if (!m_cursor.IsAllocated())
        return FALSE;
    // Nothing may stay bound to the buffers about to be freed.
    SQLFreeStmt(m_cursor.Handle(), SQL_UNBIND);
    m_pColumns.reset(new (std::nothrow) CMultiRecordColumn[kColumnCount]);
    if (!m_pColumns)
        return FALSE;
    const SortColumn sort = SortColumnOf(m_nSortMode);
    for (int i = 0; i < 5; ++i)
        m_pColumns[i].Init(kListColumns[i].sqlType, kListColumns[i].precision, 1, kListColumns[i].nameId);
    m_pColumns[5].Init(sort.real ? SQL_DOUBLE : SQL_INTEGER, 0, 1, sort.nameId);
    try {
        for (int i = 0; i < kColumnCount; ++i) {
            CMultiRecordColumn& c = m_pColumns[i];
            if (!c.GetBufferArray() || !c.GetFieldSizeArray())
                return FALSE;  // the allocation failure was shown by Init
            m_cursor.Check(SQLBindCol(m_cursor.Handle(), static_cast<SQLUSMALLINT>(i + 1), CTypeOf(c.GetSqlType()),
                                      c.GetBufferArray(), c.GetElementSize(), c.GetFieldSizeArray()));
        }
    } catch (const CDBException& e) {
        return ReportError(e);
    }
    m_bBound = TRUE;
    return TRUE;
}

CVRecordset::Fetched CVRecordset::FetchRow(int32_t row, Reading reading)
{
    if (m_strSqlText.IsEmpty() || !m_cursor.IsAllocated())
        return Fetched::failed;
    // An open that failed is tried again (and its failure shown again).
    if (m_bOpenFailed && !CountAndReadFirstWindow())
        return Fetched::failed;
    if (row < 0 || row >= m_nRowCount)
        return Fetched::noData;
    if (m_nWindowRows <= 0 || row < m_nWindowFirst || row >= m_nWindowFirst + m_nWindowRows) {
        // A new window: ahead of the row when reading forward, behind it when
        // reading backward, around it on a jump; read from the nearer end.
        // Reading on across the last window's edge takes twice as many rows.
        int32_t rows = kWindowRows;
        const bool readingOn = m_nWindowRows > 0 && ((reading == Reading::forward && row == m_nWindowFirst + m_nWindowRows) ||
                                                     (reading == Reading::backward && row == m_nWindowFirst - 1));
        if (readingOn && m_nWindowRows <= m_nRowCount / 2)
            rows = 2 * m_nWindowRows;
        if (rows > m_nRowCount)
            rows = m_nRowCount;
        int32_t first = reading == Reading::forward ? row : (reading == Reading::backward ? row - rows + 1 : row - rows / 2);
        if (first > m_nRowCount - rows)
            first = m_nRowCount - rows;
        if (first < 0)
            first = 0;
        const bool reversed = m_nRowCount - (first + rows) < first;
        if (!ExecuteWindow(first, rows, reversed))
            return Fetched::failed;
    }
    const int32_t position = m_bWindowReversed ? m_nWindowFirst + m_nWindowRows - 1 - row : row - m_nWindowFirst;
    SQLULEN fetched = 0;
    SQLUSMALLINT status[1] = {0};
    // The next position of the window is the cheaper fetch.
    const SQLUSMALLINT orientation = position == m_nWindowPosition + 1 ? SQL_FETCH_NEXT : SQL_FETCH_ABSOLUTE;
    m_nWindowPosition = -1;
    try {
        SQLRETURN rc = CallWaiting([&] {
            return m_cursor.Check(SQLExtendedFetch(m_cursor.Handle(), orientation, position + 1, &fetched, status));
        });
        if (rc == SQL_NO_DATA) {
            // Fewer rows than counted: the cookbook changed since the open.
            m_nWindowRows = 0;
            return Fetched::noData;
        }
    } catch (const CDBException& e) {
        ReportError(e);
        return Fetched::failed;
    }
    m_nCurrentRow = row;
    m_nWindowPosition = position;
    return Fetched::row;
}

int16_t CVRecordset::LoadRowAt(CSortedRecipeListItem& item, int32_t row, Reading reading, bool onlyExisting)
{
    switch (FetchRow(row, reading)) {
    case Fetched::row:
        if (onlyExisting && CheckCurrentRow() != kMoveLoaded)
            return kMoveNoRow;
        LoadRow(item);
        return kMoveLoaded;
    case Fetched::noData:
        return kMoveNoRow;
    default:
        return kMoveFailed;
    }
}

void CVRecordset::LoadRow(CSortedRecipeListItem& item)
{
    CMultiRecordColumn* c = m_pColumns.get();
    item.m_id.SetFromString(BufferText(c[0]));
    item.m_strName = BufferText(c[1]).Left(kTitleChars);
    item.m_idChapter.SetFromString(BufferText(c[2]));
    item.m_nServings = static_cast<int16_t>(BufferLong(c[3]));
    item.m_nRating = static_cast<int16_t>(BufferLong(c[4]));
    item.m_cKind = 'R';
    item.m_nIndex = static_cast<int32_t>(m_nCurrentRow);
    const SortColumn sort = SortColumnOf(m_nSortMode);
    if (sort.byTitleOnly)
        item.m_fSortValue = 0;
    else if (sort.real)
        item.m_fSortValue = static_cast<float>(BufferDouble(c[5]));
    else
        item.m_fSortValue = static_cast<float>(BufferLong(c[5]));
}

CString CVRecordset::BufferedRecipeId()
{
    return m_pColumns ? BufferText(m_pColumns[0]) : CString();
}

// ---------------------------------------------------------------------------
// CVRcpRecordset

CVRcpRecordset::CVRcpRecordset(CCookbookDatabase* pDatabase) : CVRecordset(pDatabase)
{
    m_strColumnList = LoadStringById(kRecipeId) + "," + LoadStringById(kRecipeTitle);
}

CString CVRcpRecordset::GetDefaultConnect()
{
    return m_pCookbook ? m_pCookbook->GetConnect() : CString();
}

BOOL CVRcpRecordset::OpenSorted(uint32_t key, int16_t mode)
{
    const char* media = nullptr;
    switch (key) {
    case kKeyRecipesWithPhotos: media = "P"; break;
    case kKeyRecipesWithVideos: media = "V"; break;
    case kKeyRecipesWithSounds: media = "S"; break;
    default: break;
    }
    if (media)
        return OpenSortedSource(LoadStringById(kRecipesWithMedia), IdCondition(kReferenceType, media), mode,
                                kMediaCountSource);
    CString filter = key != 0 ? IdCondition(kRecipeChapter, CRecordId(key).GetText()) : CString();
    if (!IsNutritionMode(mode))
        return OpenSortedSource(LoadStringById(kRecipeTable), filter, mode, nullptr);
    // The nutrition view is the recipe table joined on its key: the table counts
    // its rows. The whole list's nutrition orders have their own table with an
    // index per order, where the cookbook has it (an older read-only one may not);
    // a chapter's rows are few enough to sort.
    CString orderTable;
    if (key == 0 && m_pCookbook && m_pCookbook->TableExists(kListOrderTable))
        orderTable = LoadStringById(kListOrderTable);
    return OpenSortedSource(LoadStringById(kSortedRecipes), filter, mode, LoadStringById(kRecipeTable), orderTable);
}

int16_t CVRcpRecordset::MoveFirst(CSortedRecipeListItem& item)
{
    if (m_strSqlText.IsEmpty())
        return kMoveFailed;
    int16_t code = LoadRowAt(item, 0, Reading::forward);
    if (code == kMoveNoRow)
        m_nCurrentRow = 0;
    return code;
}

int16_t CVRcpRecordset::MoveNext(CSortedRecipeListItem& item)
{
    if (m_nCurrentRow >= m_nRowCount)
        return MoveLast(item);
    int16_t code = LoadRowAt(item, m_nCurrentRow + 1, Reading::forward);
    if (code == kMoveNoRow)
        m_nCurrentRow = m_nRowCount;
    return code;
}

int16_t CVRcpRecordset::MovePrev(CSortedRecipeListItem& item)
{
    if (m_nCurrentRow < 0)
        return MoveFirst(item);
    int16_t code = LoadRowAt(item, m_nCurrentRow - 1, Reading::backward);
    if (code == kMoveNoRow)
        m_nCurrentRow = -1;
    return code;
}

int16_t CVRcpRecordset::MoveLast(CSortedRecipeListItem& item)
{
    if (m_strSqlText.IsEmpty())
        return kMoveFailed;
    return LoadRowAt(item, m_nRowCount - 1, Reading::backward);
}

int16_t CVRcpRecordset::MoveTo(CSortedRecipeListItem& item, int32_t index)
{
    if (m_strSqlText.IsEmpty())
        return kMoveFailed;
    int16_t code = LoadRowAt(item, index, Reading::jump);
    // A row number past the last leaves the cursor after it.
    if (code == kMoveNoRow && index >= m_nRowCount)
        m_nCurrentRow = m_nRowCount;
    return code;
}

// ---------------------------------------------------------------------------
// CVCatRecordset

CVCatRecordset::CVCatRecordset(CCookbookDatabase* pDatabase) : CVRecordset(pDatabase) {}

CString CVCatRecordset::GetDefaultConnect()
{
    return m_pCookbook ? m_pCookbook->GetConnect() : CString();
}

BOOL CVCatRecordset::OpenSorted(uint32_t key, int16_t mode)
{
    CString filter = key != 0 ? IdCondition(kCatItemCategory, CRecordId(key).GetText()) : CString();
    UINT source = IsNutritionMode(mode) ? kSortedRecipesByCategory : kRecipesByCategory;
    // The nutrition view adds columns to the same rows: the plain one counts them.
    return OpenSortedSource(LoadStringById(source), filter, mode, LoadStringById(kRecipesByCategory));
}

int16_t CVCatRecordset::MoveFirst(CSortedRecipeListItem& item)
{
    if (m_strSqlText.IsEmpty())
        return kMoveFailed;
    return LoadRowAt(item, 0, Reading::forward);
}

int16_t CVCatRecordset::MoveNext(CSortedRecipeListItem& item)
{
    if (m_strSqlText.IsEmpty())
        return kMoveFailed;
    int16_t code = LoadRowAt(item, m_nCurrentRow + 1, Reading::forward);
    if (code != kMoveNoRow)
        return code;
    m_nCurrentRow = m_nRowCount;
    return kMoveNoNext;
}

int16_t CVCatRecordset::MovePrev(CSortedRecipeListItem& item)
{
    if (m_strSqlText.IsEmpty())
        return kMoveFailed;
    int16_t code = LoadRowAt(item, m_nCurrentRow - 1, Reading::backward);
    if (code != kMoveNoRow)
        return code;
    m_nCurrentRow = -1;
    return kMoveNoPrev;
}

int16_t CVCatRecordset::MoveLast(CSortedRecipeListItem& item)
{
    if (m_strSqlText.IsEmpty())
        return kMoveFailed;
    return LoadRowAt(item, m_nRowCount - 1, Reading::backward);
}

int16_t CVCatRecordset::MoveTo(CSortedRecipeListItem& item, int32_t index)
{
    if (m_strSqlText.IsEmpty())
        return kMoveFailed;
    return LoadRowAt(item, index, Reading::jump, true);
}

int16_t CVCatRecordset::CheckCurrentRow()
{
    CRecipeListItem item;
    item.m_id.SetFromString(BufferedRecipeId());
    return m_pCookbook->GetRecipeListItem(&item, 1) ? kMoveLoaded : kMoveNoRow;
}
