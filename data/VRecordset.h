#pragma once
// Paged record sets behind the recipe lists: a SELECT of six columns, a
// separate COUNT(*) for the row count, and moves to the first, next, previous,
// last or n-th row, each loading one recipe list item.
//
// The driver reads a static cursor's whole result when it executes, so the
// cursor is opened on a window of rows around the one asked for (LIMIT and
// OFFSET on the full order, with the record id as the last tie-break so that
// windows join exactly). A window nearer the end is read in the reversed order,
// so the last rows of a large list cost no more than the first ones. Reading on
// past a window's edge doubles the next window, so a whole list read row by row
// costs a handful of statements.
//
// CVRcpRecordset lists the recipes of a chapter (key 0: all recipes; keys
// 999996-999998: those with a photo, video or sound); CVCatRecordset those of a
// category. Both take the same sort modes 0-9 (title, rating, calories, % fat,
// fat, sodium, cholesterol, total time, preparation time, cost).
//
// The current row is the 0-based row the cursor stands on: -1 before the first
// row (as after an open), the row count after the last. The item a move loads
// carries that row as its index.

#include <cstdint>
#include <memory>

#include "CString.h"
#include "GenericRecordset.h"
#include "OdbcHandles.h"

class CCookbookDatabase;
class CMultiRecordColumn;
class CSortedRecipeListItem;

// Answers of the moves.
enum VMoveCode : int16_t {
    kMoveLoaded = 0,  // a row was loaded
    kMoveNoPrev = 1,  // no previous row (category variant)
    kMoveNoNext = 2,  // no next row (category variant)
    kMoveNoRow = 3,   // no row
    kMoveFailed = 4,  // failure, already reported
};

// The keys of CVRcpRecordset that list recipes by the kind of media they carry.
enum : uint32_t {
    kKeyRecipesWithPhotos = 999996,
    kKeyRecipesWithVideos = 999997,
    kKeyRecipesWithSounds = 999998,
};

// Gives a cookbook made before the list orders had indexes its indexes (a
// writable one; nothing happens to one that cannot take them).
void EnsureListOrderIndexes(CCookbookDatabase& db);

class CVRecordset : public CGenericRecordset {
    DECLARE_DYNAMIC(CVRecordset)
public:
    static constexpr int kColumnCount = 6;

    explicit CVRecordset(CCookbookDatabase* pDatabase);
    ~CVRecordset() override;

    // Builds source, filter, select list and order for the key and sort mode
    // and opens them (SetSource).
    virtual BOOL OpenSorted(uint32_t key, int16_t mode) = 0;
    // Keeps the source, copies the column list, and opens "SELECT columns FROM
    // source [WHERE filter] [ORDER BY order]" on a new statement, then counts
    // its rows. FALSE for an empty source and after a reported failure.
    virtual BOOL SetSource(const char* source, const char* filter, const char* order);
    // Drops the statement and keeps the new source; answers 1 (4 would be a
    // failure, which dropping a statement cannot give).
    virtual int16_t ReplaceSource(const char* source);
    virtual int32_t GetRowCount() const { return m_nRowCount; }
    // Counts the source's rows under the filter into the row count.
    virtual BOOL CountRows(const char* filter);

    virtual int16_t MoveFirst(CSortedRecipeListItem& item) = 0;
    virtual int16_t MoveNext(CSortedRecipeListItem& item) = 0;
    virtual int16_t MovePrev(CSortedRecipeListItem& item) = 0;
    virtual int16_t MoveLast(CSortedRecipeListItem& item) = 0;
    // The row with the 0-based index.
    virtual int16_t MoveTo(CSortedRecipeListItem& item, int32_t index) = 0;

    // Empty here: the variants give their own.
    CString GetDefaultConnect() override;
    CString GetDefaultSQL() override;
    // Columns are bound directly to the buffers, not through field exchange.
    void DoFieldExchange(CFieldExchange*) override {}

    const CString& GetSource() const { return m_strSource; }
    const CString& GetSqlText() const { return m_strSqlText; }
    int16_t GetSortMode() const { return m_nSortMode; }
    int32_t GetCurrentRow() const { return m_nCurrentRow; }

protected:
    // Where a fetch left the cursor.
    enum class Fetched { row, noData, failed };

    // How the next window is placed around a row that lies outside the one read.
    enum class Reading { forward, backward, jump };
    static constexpr int32_t kWindowRows = 64;

    // Builds the select list and order of the sort mode and opens the source;
    // the rows are counted in countSource (the same rows, cheaper to count).
    // orderTable, when given, holds the order's columns of every row of the
    // unfiltered source under an index per order: windows take their record
    // ids from it and then their rows from the source.
    BOOL OpenSortedSource(const char* source, const CString& filter, int16_t mode, const char* countSource,
                          const char* orderTable = nullptr);
    // SetSource with the rows counted in countSource (the source when empty)
    // and windows read through orderTable when the list is unfiltered.
    BOOL OpenSource(const char* source, const char* filter, const char* order, const CString& countSource,
                    const CString& orderTable);
    BOOL BindColumns();
    // Fetches the 0-based row into the buffers, reading a new window when the
    // row lies outside the current one; the current row follows a fetched row.
    Fetched FetchRow(int32_t row, Reading reading);
    void LoadRow(CSortedRecipeListItem& item);
    // Fetches the row into the item; the move result of both descendants.
    // onlyExisting: a row whose recipe the cookbook no longer has is no row.
    int16_t LoadRowAt(CSortedRecipeListItem& item, int32_t row, Reading reading, bool onlyExisting = false);
    // kMoveLoaded when the current row's recipe is still in the cookbook
    // (the category variant asks); else kMoveNoRow.
    virtual int16_t CheckCurrentRow() { return kMoveLoaded; }
    // Record id of the row in the buffers.
    CString BufferedRecipeId();

    CCookbookDatabase* m_pCookbook;
    CString m_strColumnList = "*";
    CString m_strCurrentColumnList;
    CString m_strSource;
    CString m_strSqlText;
    // The window statements: select list, source and filter; the order with
    // its tie-break, and the same order reversed.
    CString m_strSelect;
    CString m_strOrder;
    CString m_strReverseOrder;
    CString m_strCountSource;
    CString m_strCountFilter;
    CString m_strOrderTable;
    bool m_bOpenFailed = false;
    int16_t m_nSortMode = 0;
    // 32-bit, so that cookbooks of more than 32767 recipes page to their end.
    int32_t m_nCurrentRow = 0;
    int32_t m_nRowCount = 0;
    BOOL m_bBound = FALSE;
    // The rows the cursor holds: first row and count (0: none), and whether
    // they were read in the reversed order.
    int32_t m_nWindowFirst = 0;
    int32_t m_nWindowRows = 0;
    bool m_bWindowReversed = false;
    int32_t m_nWindowPosition = -1;  // the window's position fetched last (-1: none)
    // Declared before the statement, so that the statement, which the driver
    // writes into them, is freed first.
    std::unique_ptr<CMultiRecordColumn[]> m_pColumns;
    COdbcStatement m_cursor;

private:
    BOOL ExecuteWindow(int32_t first, int32_t rows, bool reversed);
    BOOL CountAndReadFirstWindow();
};

class CVRcpRecordset : public CVRecordset {
    DECLARE_DYNAMIC(CVRcpRecordset)
public:
    explicit CVRcpRecordset(CCookbookDatabase* pDatabase);

    // The database's connect text and the SQL text of the last open.
    CString GetDefaultConnect() override;
    CString GetDefaultSQL() override { return m_strSqlText; }

    BOOL OpenSorted(uint32_t key, int16_t mode) override;
    // Next and previous move from where the cursor stands, going back to
    // first or last when it has left the rows.
    int16_t MoveFirst(CSortedRecipeListItem& item) override;
    int16_t MoveNext(CSortedRecipeListItem& item) override;
    int16_t MovePrev(CSortedRecipeListItem& item) override;
    int16_t MoveLast(CSortedRecipeListItem& item) override;
    int16_t MoveTo(CSortedRecipeListItem& item, int32_t index) override;
};

class CVCatRecordset : public CVRecordset {
    DECLARE_DYNAMIC(CVCatRecordset)
public:
    explicit CVCatRecordset(CCookbookDatabase* pDatabase);

    // The database's connect text and the SQL text of the last open.
    CString GetDefaultConnect() override;
    CString GetDefaultSQL() override { return m_strSqlText; }

    BOOL OpenSorted(uint32_t key, int16_t mode) override;
    int16_t MoveFirst(CSortedRecipeListItem& item) override;
    int16_t MoveNext(CSortedRecipeListItem& item) override;
    int16_t MovePrev(CSortedRecipeListItem& item) override;
    int16_t MoveLast(CSortedRecipeListItem& item) override;
    // Loads the row only when its recipe is still in the cookbook.
    int16_t MoveTo(CSortedRecipeListItem& item, int32_t index) override;
    // kMoveLoaded when the database finds a recipe list item for the current
    // row's recipe id, kMoveNoRow when it does not.
    int16_t CheckCurrentRow() override;
};
