#include "VRecordset.h"

#include <new>

#include "CookbookDatabase.h"
#include "MultiRecordColumn.h"
#include "OdbcError.h"
#include "OdbcText.h"
#include "RecipeListItem.h"
#include "RecordId.h"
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

BOOL CVRecordset::OpenSortedSource(const char* source, const CString& filter, int16_t mode)
{
    const SortColumn sort = SortColumnOf(mode);
    m_nSortMode = mode;
    m_strColumnList = SelectList(sort);
    return SetSource(source, filter, OrderOf(sort));
}

BOOL CVRecordset::SetSource(const char* source, const char* filter, const char* order)
{
    if (IsOpen())
        Close();
    m_strFilter.Empty();
    m_strSort.Empty();
    m_nRowCount = 0;
    m_nCurrentRow = -1;
    m_strCurrentColumnList = m_strColumnList;
    if (!source || !*source || !m_pCookbook)
        return FALSE;
    ReplaceSource(source);

    m_strSqlText = "SELECT ";
    if (!m_strCurrentColumnList.IsEmpty())
        m_strSqlText += m_strCurrentColumnList;
    m_strSqlText += CString(" FROM ") + m_strSource;
    if (filter && *filter)
        m_strSqlText += CString(" WHERE ") + filter;
    if (order && *order)
        m_strSqlText += CString(" ORDER BY ") + order;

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
    if (!PrepareAndExecute())
        return FALSE;
    return CountRows(filter);
}

int16_t CVRecordset::ReplaceSource(const char* source)
{
    // Dropping the statement also drops its bindings.
    m_cursor.Free();
    m_bBound = FALSE;
    m_bFreshlyExecuted = false;
    m_strSource = source ? source : "";
    return 1;
}

BOOL CVRecordset::PrepareAndExecute()
{
    if (m_strSqlText.IsEmpty() || !m_cursor.IsAllocated())
        return FALSE;
    m_bFreshlyExecuted = false;
    try {
        CallWaiting([&] { return m_cursor.Prepare(m_strSqlText); });
        CallWaiting([&] { return m_cursor.Execute(); });
    } catch (const CDBException& e) {
        return ReportError(e);
    }
    m_bFreshlyExecuted = true;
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

BOOL CVRecordset::Reexecute()
{
    if (m_strSqlText.IsEmpty() || !m_cursor.IsAllocated())
        return FALSE;
    // The static cursor reads the whole result when it executes: the first
    // move after an open uses that execution.
    if (m_bFreshlyExecuted)
        return BindColumns();
    try {
        CallWaiting([&] { return m_cursor.CloseCursor(); });
    } catch (const CDBException& e) {
        return ReportError(e);
    }
    return PrepareAndExecute() && BindColumns();
}

CVRecordset::Fetched CVRecordset::Fetch(SQLUSMALLINT orientation, SQLLEN row)
{
    if (m_strSqlText.IsEmpty() || !m_cursor.IsAllocated() || !m_bBound)
        return Fetched::failed;
    SQLULEN fetched = 0;
    SQLUSMALLINT status[1] = {0};
    m_bFreshlyExecuted = false;
    try {
        SQLRETURN rc = CallWaiting([&] {
            return m_cursor.Check(SQLExtendedFetch(m_cursor.Handle(), orientation, row, &fetched, status));
        });
        return rc == SQL_NO_DATA ? Fetched::noData : Fetched::row;
    } catch (const CDBException& e) {
        ReportError(e);
        return Fetched::failed;
    }
}

CVRecordset::Fetched CVRecordset::FetchRowNumber(int32_t rowNumber)
{
    if (m_strSqlText.IsEmpty())
        return Fetched::failed;
    if (!Reexecute())
        return Fetched::failed;
    Fetched f = Fetch(SQL_FETCH_ABSOLUTE, rowNumber);
    if (f == Fetched::row)
        m_nCurrentRow = rowNumber - 1;
    else if (f == Fetched::noData)
        m_nCurrentRow = m_nRowCount;  // a row number past the last leaves the cursor after it
    return f;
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

int16_t CVRecordset::LoadLastRow(CSortedRecipeListItem& item)
{
    switch (Fetch(SQL_FETCH_LAST, 0)) {
    case Fetched::row:
        m_nCurrentRow = m_nRowCount - 1;
        LoadRow(item);
        return kMoveLoaded;
    case Fetched::noData:
        return kMoveNoRow;
    default:
        return kMoveFailed;
    }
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
        return OpenSortedSource(LoadStringById(kRecipesWithMedia), IdCondition(kReferenceType, media), mode);
    CString filter = key != 0 ? IdCondition(kRecipeChapter, CRecordId(key).GetText()) : CString();
    return OpenSortedSource(LoadStringById(IsNutritionMode(mode) ? kSortedRecipes : kRecipeTable), filter, mode);
}

int16_t CVRcpRecordset::MoveFirst(CSortedRecipeListItem& item)
{
    if (!Reexecute())
        return kMoveFailed;
    switch (Fetch(SQL_FETCH_FIRST, 0)) {
    case Fetched::row:
        m_nCurrentRow = 0;
        LoadRow(item);
        return kMoveLoaded;
    case Fetched::noData:
        m_nCurrentRow = 0;
        return kMoveNoRow;
    default:
        return kMoveFailed;
    }
}

int16_t CVRcpRecordset::MoveNext(CSortedRecipeListItem& item)
{
    if (m_nCurrentRow >= m_nRowCount)
        return MoveLast(item);
    switch (Fetch(SQL_FETCH_NEXT, 0)) {
    case Fetched::row:
        ++m_nCurrentRow;
        LoadRow(item);
        return kMoveLoaded;
    case Fetched::noData:
        m_nCurrentRow = m_nRowCount;
        return kMoveNoRow;
    default:
        return kMoveFailed;
    }
}

int16_t CVRcpRecordset::MovePrev(CSortedRecipeListItem& item)
{
    if (m_nCurrentRow < 0)
        return MoveFirst(item);
    switch (Fetch(SQL_FETCH_PRIOR, 0)) {
    case Fetched::row:
        --m_nCurrentRow;
        LoadRow(item);
        return kMoveLoaded;
    case Fetched::noData:
        m_nCurrentRow = -1;
        return kMoveNoRow;
    default:
        return kMoveFailed;
    }
}

int16_t CVRcpRecordset::MoveLast(CSortedRecipeListItem& item)
{
    if (!Reexecute())
        return kMoveFailed;
    return LoadLastRow(item);
}

int16_t CVRcpRecordset::MoveTo(CSortedRecipeListItem& item, int32_t index)
{
    // An absolute fetch counts a negative number from the end: no row here.
    if (index < 0)
        return kMoveNoRow;
    switch (FetchRowNumber(index + 1)) {
    case Fetched::row:
        LoadRow(item);
        return kMoveLoaded;
    case Fetched::noData:
        return kMoveNoRow;
    default:
        return kMoveFailed;
    }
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
    if (!OpenSortedSource(LoadStringById(source), filter, mode))
        return FALSE;
    return BindColumns();
}

int16_t CVCatRecordset::MoveFirst(CSortedRecipeListItem& item)
{
    switch (Fetch(SQL_FETCH_FIRST, 0)) {
    case Fetched::row:
        m_nCurrentRow = 0;
        LoadRow(item);
        return kMoveLoaded;
    case Fetched::noData:
        return kMoveNoRow;
    default:
        return kMoveFailed;
    }
}

int16_t CVCatRecordset::MoveNext(CSortedRecipeListItem& item)
{
    switch (Fetch(SQL_FETCH_NEXT, 0)) {
    case Fetched::row:
        ++m_nCurrentRow;
        LoadRow(item);
        return kMoveLoaded;
    case Fetched::noData:
        m_nCurrentRow = m_nRowCount;
        return kMoveNoNext;
    default:
        return kMoveFailed;
    }
}

int16_t CVCatRecordset::MovePrev(CSortedRecipeListItem& item)
{
    switch (Fetch(SQL_FETCH_PRIOR, 0)) {
    case Fetched::row:
        --m_nCurrentRow;
        LoadRow(item);
        return kMoveLoaded;
    case Fetched::noData:
        m_nCurrentRow = -1;
        return kMoveNoPrev;
    default:
        return kMoveFailed;
    }
}

int16_t CVCatRecordset::MoveLast(CSortedRecipeListItem& item)
{
    return LoadLastRow(item);
}

int16_t CVCatRecordset::MoveTo(CSortedRecipeListItem& item, int32_t index)
{
    if (index < 0)
        return kMoveNoRow;
    switch (FetchRowNumber(index + 1)) {
    case Fetched::row:
        if (CheckCurrentRow() != kMoveLoaded)
            return kMoveNoRow;
        LoadRow(item);
        return kMoveLoaded;
    case Fetched::noData:
        return kMoveNoRow;
    default:
        return kMoveFailed;
    }
}

int16_t CVCatRecordset::CheckCurrentRow()
{
    CRecipeListItem item;
    item.m_id.SetFromString(BufferedRecipeId());
    return m_pCookbook->GetRecipeListItem(&item, 1) ? kMoveLoaded : kMoveNoRow;
}
