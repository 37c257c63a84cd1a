#pragma once
// The interface of every importer (CRecipeImporter) and the base of the text
// file readers (CRecipeFileImporter). An importer opens a source, lists its
// recipe titles and reads chosen recipes into recipe records; on the way it
// maps the names it reads onto the open cookbook: categories by name and
// parent (adding missing ones), units by name, ingredients by name with one
// retry in the other number form. Failures are reported only through the
// error code (0 to 26; texts at string 24576 + code).

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "CString.h"
#include "ImportProgress.h"
#include "ListItem.h"
#include "RecordId.h"

class CCookbookDatabase;
class CCustObArray;
class CIngData;
class CRecipeData;
class CategoryListItem;

// Error codes of the importers.
enum ImportError : int16_t {
    kImportOk = 0,
    kImportNoRecipe = 1,
    kImportBadTitle = 2,
    kImportBadCategories = 3,
    kImportBadServings = 4,
    kImportBadPrepTime = 5,
    kImportBadIngredient = 6,
    kImportBadDirections = 7,
    kImportBadNotes = 8,
    kImportBadSource = 9,
    kImportCancelled = 10,
    kImportReadFailed = 11,
    kImportBadField = 12,
    kImportBadBlock = 13,
    kImportReferenceNotSaved = 14,
    kImportBadReference = 15,
    kImportBadTimings = 16,
    kImportBadQuantity = 17,
    kImportBadIngredientBlock = 18,
    kImportBadUnit = 19,
    kImportBadNutrition = 20,
    kImportBadYield = 21,
    kImportBadCost = 22,
    kImportBadIntroduction = 23,
    kImportBadSubtitle = 24,
    kImportUnexpectedEnd = 25,
    kImportUnknown = 26,
};

constexpr UINT kImportErrorTextBase = 24576;

class CRecipeImporter {
public:
    // db: the cookbook the names are mapped onto; none means g_pDatabase at
    // the time of each lookup.
    explicit CRecipeImporter(CCookbookDatabase* db = nullptr);
    virtual ~CRecipeImporter();
    CRecipeImporter(const CRecipeImporter&) = delete;
    CRecipeImporter& operator=(const CRecipeImporter&) = delete;

    // 1 when the source is open and of the importer's kind.
    virtual int OpenFile(const char* path);
    virtual int IsValidFile() = 0;
    // Reads the first recipe of that title; 1 on success.
    virtual int ReadRecipe(const char* title, CRecipeData* recipe);
    // The current index back to 0; answers the number of positions.
    virtual int Rewind();
    virtual int ReadNextRecipe(CRecipeData* recipe);
    virtual TOCListItem* GetTitleItem() { return &m_TitleItem; }
    virtual int16_t HasChapters() { return 0; }
    virtual BOOL GetChapterList(CCustObArray& chapters) { return FALSE; }
    // Nonzero when the title list holds titles.
    virtual int ReadTitles() = 0;
    virtual int FindCategory(CategoryListItem* item);
    virtual BOOL AddCategory(CategoryListItem* item);
    virtual int FindIngredient(CIngData* line);
    virtual int FindUnit(CIngData* line);

    // Reads the recipe at that position of the title list; 1 on success.
    // Titles may repeat; the import keys its choice by position.
    virtual int ReadRecipeAt(int index, CRecipeData* recipe) { return 0; }

    // The source's line (from 1) where the last reading stopped; 0 when the
    // source has no lines or nothing was read.
    virtual int GetLineNumber() const { return 0; }

    const std::vector<CString>& GetTitles();
    int GetTitleCount() const { return static_cast<int>(m_Titles.size()); }

    int16_t GetError() const { return m_nError; }
    void SetError(int code);
    CString GetErrorText();

    // Error 0, and the given progress display (or none) for the operation.
    void StartProgress(std::unique_ptr<CImportProgress> progress);
    // Nonzero once the user asked to stop (error 10 is then set).
    int16_t UpdateProgress(const char* text, int nLine);
    void EndProgress() { m_pProgress.reset(); }

    // For a reader's unknown ingredient: the name moves into the preparation.
    static void MoveNameToPreparation(CIngData* line);
    // The unit, the name and the preparation of a line read from a file mapped
    // onto the cookbook. A unit text the cookbook does not know stays on the
    // line: before the preparation, or before the name when that moves too.
    void ResolveLine(CIngData* line);
    // A range's maximum where the writers put it when the amount column
    // holds one amount: at the start of the name ("to 1/2 salt").
    static void ReadRangeMaximum(CIngData* line);

    // The import category (made on first need) and everything added to the
    // cookbook since the last CommitAdded: an import that rolls back a failed
    // recipe forgets what that recipe added.
    void CommitAdded();
    void ForgetAdded();
    // A mark of what has been added so far, and forgetting only what came
    // after it (a recipe rolled back to its savepoint inside a longer
    // transaction).
    struct AddedMark {
        size_t keys = 0;
        bool importCategory = false;
    };
    AddedMark MarkAdded() const { return {m_AddedKeys.size(), m_bImportCategoryAdded}; }
    void ForgetAddedSince(const AddedMark& mark);

    // The source kind and type (string ids) and display name, for the
    // database sources.
    UINT m_nSourceKind = 0;
    UINT m_nSourceType = 0;
    CString m_strDisplayName;
    CRecordId m_idSourceChapter;

    // How categories are matched: the name in any case, under its parent.
    static std::string CategoryKey(const CString& name, const CRecordId& parent);

protected:
    CCookbookDatabase* Database() const;
    // Finds or adds the reader's import category (named by a string id);
    // FALSE when it cannot be had.
    BOOL EnsureImportCategory(UINT nameId);
    // Files a category read from the source under the import category and
    // appends a copy to the recipe; FALSE when it cannot be filed.
    BOOL AddRecipeCategory(CRecipeData& recipe, const CString& name);
    void LoadUnitMap();
    void LoadCategoryMap();
    void ClearTitles();
    void AddTitle(const CString& title, int64_t position);
    // The line feeds read before the present place, kept with each title.
    virtual int LineFeedsRead() const { return 0; }

    std::vector<CString> m_Titles;
    std::vector<int64_t> m_Positions;
    std::vector<int> m_TitleLineFeeds;
    CString m_strFileName;
    int m_nCurrent = 0;
    CRecordId m_idImportCategory;
    TOCListItem m_TitleItem;

private:
    CCookbookDatabase* m_pDb;
    int16_t m_nError = kImportOk;
    std::unique_ptr<CImportProgress> m_pProgress;
    std::unordered_map<std::string, CRecordId> m_UnitMap;
    std::unordered_map<std::string, CRecordId> m_CategoryMap;
    bool m_bCategoryMapLoaded = false;
    // Category keys and the import category added since the last commit.
    std::vector<std::string> m_AddedKeys;
    bool m_bImportCategoryAdded = false;
    CString m_strErrorText;
};

// A reader of a text file, line by line. Files are read as bytes: a line
// ends at a line feed, and a carriage return before it is dropped, so files
// with either line end read alike. Lines are read whole, however long.
class CRecipeFileImporter : public CRecipeImporter {
public:
    using CRecipeImporter::CRecipeImporter;
    ~CRecipeFileImporter() override;

    int OpenFile(const char* path) override;
    // The same over bytes held in memory (tests, fuzzing).
    int OpenBytes(const std::string& bytes);
    int Rewind() override;
    int ReadRecipe(const char* title, CRecipeData* recipe) override;
    int ReadNextRecipe(CRecipeData* recipe) override;
    int ReadRecipeAt(int index, CRecipeData* recipe) override;
    int GetLineNumber() const override { return m_nLastLine; }

protected:
    int LineFeedsRead() const override { return m_nLineFeeds; }
    // Reads the recipe whose body starts at the position; 1 on success.
    virtual int ReadBody(int64_t position, CRecipeData* recipe) = 0;

    // A title scan runs only once per opened file: false when the titles are
    // already listed or no file is open; otherwise back to the start.
    bool StartTitleScan();
    // Error 1 when no title was found, else 0; the number of titles.
    int EndTitleScan();
    // From the start, the first line that is not blank into m_Line.
    bool FirstNonBlankLine();

    // The next line into the buffer; false at the end of the stream (a last
    // line without line end is still a line).
    bool ReadLine(std::string& line);
    // Lines until one is not blank; false when the stream ended first.
    bool SkipBlankLines(std::string& line);
    bool IsGood() const;
    void Seek(int64_t position);
    int64_t Tell();
    // One character, or -1 at the end.
    int ReadChar();

    std::unique_ptr<std::istream> m_pStream;
    std::string m_Line;

private:
    bool m_bAtStart = false;  // the next line is the file's first
    int m_nLineFeeds = 0;     // before the stream's place
    int m_nLastLine = 0;      // of the last character read
};

// Shared text helpers of the readers.
std::string TrimRightBlanks(const std::string& text);
std::string TrimLeftBlanks(const std::string& text);
std::string TrimBlanks(const std::string& text);
bool IsBlankText(const std::string& text);
// The servings of a text: the decimal digits from the first digit on, 0 when
// there are none; values past the 16-bit range give 0.
int16_t ReadServingsDigits(const char* text);
// Drops line ends and blanks at the end of a directions text.
void TrimTrailingLineEnds(CString& text);
// Tabs as blanks up to the next multiple of eight, so that columns are
// counted as a reader of the file sees them.
std::string ExpandTabs(const std::string& text);
// The bytes of a file as Windows-1252: a file that is UTF-8 throughout and
// holds other than ASCII is converted ("?" for what Windows-1252 cannot
// hold); any other file is taken as it is.
std::string FileBytesAsWindows1252(std::string bytes);
