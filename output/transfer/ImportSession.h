#pragma once
// What the import dialog does, below its window: the import types on offer,
// one importer of the chosen type, the titles of the chosen file, the target
// chapter and the import of the chosen titles into the open cookbook. The
// dialog shows what this answers; messages go through the message box seam.

#include <functional>
#include <memory>
#include <vector>

#include "CString.h"
#include "ListItem.h"
#include "RecipeImport.h"
#include "WinSeam.h"

class CCookbookDatabase;
class CImportProgress;
class CRecipeImporter;

// The import types, by their place in the type list.
enum ImportTypeIndex {
    kImportTaggedText = 0,
    kImportProvendra12,
    kImportProvendra10,
    kImportMarjolane,
    kImportLarderon4,
    kImportLarderon5,
    kImportMealMaster,
    kImportMasterCook,
    kImportCulinex,
};

// Which importer reads a type's files.
enum ImportReader { kReadTaggedText, kReadMealMaster, kReadMasterCook, kReadDatabase };

struct ImportTypeInfo {
    const char* entry;        // the type list's text
    const char* defaultFile;  // put into the file box when the type is chosen
    const char* filterPair;   // "description | pattern |" of the file dialog
    const char* initialName;  // the file dialog's first name, or none
    ImportReader reader;
    // The database importer's source kind and type (string ids) and its
    // display name; 0 and none for the text readers.
    UINT sourceKind;
    UINT sourceType;
    const char* displayName;
};

// A progress display for one step, titled by the text.
using ImportProgressMaker = std::function<std::unique_ptr<CImportProgress>(const char* title)>;
// The importer of a type, on the cookbook.
using ImporterMaker = std::function<std::unique_ptr<CRecipeImporter>(const ImportTypeInfo& type, CCookbookDatabase* db)>;

class CImportSession {
public:
    explicit CImportSession(CCookbookDatabase& db, HWND owner = nullptr);
    ~CImportSession();
    CImportSession(const CImportSession&) = delete;
    CImportSession& operator=(const CImportSession&) = delete;

    // The types in list order: the text readers and the earlier products'
    // and our own cookbooks, read through the database importer.
    static const std::vector<ImportTypeInfo>& Types();
    // The importer the program makes for a type (none outside the list).
    static std::unique_ptr<CRecipeImporter> MakeImporterOfType(const ImportTypeInfo& type, CCookbookDatabase* db);

    // The Import command's precondition: the import engine's configuration
    // database in the program folder. When it is missing the user is told
    // which file and FALSE is answered.
    static BOOL CheckConfiguration(HWND owner);
    static CString ConfigurationPath();

    // MakeImporter: -1 tells the user to choose a type (refused). The same
    // type again keeps the importer and what it read; another makes a new one.
    enum TypeChange { kTypeRefused = 0, kTypeKept, kTypeChanged };
    TypeChange ChooseType(int type);
    void SetOwner(HWND owner) { m_hOwner = owner; }
    // Tests make importers of their own.
    void SetImporterMaker(ImporterMaker maker) { m_maker = std::move(maker); }
    int GetType() const { return m_nType; }
    CRecipeImporter* GetImporter() const { return m_pImporter.get(); }
    CString GetDefaultFile() const;

    // ReadImportTitles: TRUE when the file was opened and, for a source
    // without chapters, its titles were read (GetTitles); a source with
    // chapters reads its titles once a chapter is chosen. A missing file,
    // the open cookbook itself or a file the importer cannot read is refused
    // with its message.
    BOOL ReadTitles(const char* path, const ImportProgressMaker& progress = nullptr);
    const std::vector<CString>& GetTitles() const;
    // TRUE from a file's opening until another file fails to open or the
    // type changes: the lists show what the importer holds.
    BOOL IsSourceOpen() const { return m_bSourceOpen; }

    // The source's chapters, for an importer that has chapters and a file
    // opened (FillSourceChapters); none otherwise.
    BOOL HasChapters() const;
    std::vector<TOCListItem> SourceChapters();
    // SourceChapterChosen: the titles of that chapter of the source.
    void ChooseSourceChapter(const TOCListItem& chapter, const ImportProgressMaker& progress = nullptr);
    // When the chosen type reads chapters and its default file is in the
    // current folder, that file is opened at once (no message of ours when
    // it cannot be); TRUE when it was.
    BOOL OpenDefaultFile(const ImportProgressMaker& progress = nullptr);
    // TRUE when the file is the cookbook that is open (any spelling of it).
    BOOL IsOpenCookbook(const char* path) const;

    // The target list at first: the cookbook's chapters, then an "Import"
    // entry (id 0) when no chapter has that name; importEntry is the entry
    // of that name.
    std::vector<TOCListItem> TargetEntries(int& importEntry) const;
    // ChooseTargetChapter over the target list's entries: selected is the
    // selected entry or -1 for a typed name. Asks the user; a new chapter is
    // saved and appended to the entries, and selected then names the entry
    // that receives the recipes. FALSE for No or a chapter that could not be
    // saved.
    BOOL ChooseTargetChapter(std::vector<TOCListItem>& entries, int& selected, const CString& typed);
    const TOCListItem& GetTarget() const { return m_target; }

    // ImportSelected after the target was chosen: the titles at those
    // positions of GetTitles (titles may repeat), after the data drive's
    // space check. started is false when the import did not begin (its
    // message was shown); message is what the user is told at the end.
    struct Result {
        bool started = false;
        ImportOutcome outcome;
        CString message;
    };
    Result ImportTitles(const std::vector<int>& indexes, const ImportProgressMaker& progress = nullptr);

private:
    void ShowText(const CString& text, UINT type) const;
    // OpenFile under the "Reading recipe names..." progress; the titles too
    // for a source without chapters.
    BOOL Open(const char* path, const ImportProgressMaker& progress);

    CCookbookDatabase& m_db;
    HWND m_hOwner;
    int m_nType = -1;
    std::unique_ptr<CRecipeImporter> m_pImporter;
    ImporterMaker m_maker;
    BOOL m_bSourceOpen = FALSE;
    BOOL m_bChapterChosen = FALSE;
    TOCListItem m_target;
};
