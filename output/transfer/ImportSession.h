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

struct ImportTypeInfo {
    const char* entry;        // the type list's text
    const char* defaultFile;  // put into the file box when the type is chosen
    const char* filterPair;   // "description | pattern |" of the file dialog
    const char* initialName;  // the file dialog's first name, or none
};

// A progress display for one step, titled by the text.
using ImportProgressMaker = std::function<std::unique_ptr<CImportProgress>(const char* title)>;

class CImportSession {
public:
    explicit CImportSession(CCookbookDatabase& db, HWND owner = nullptr);
    ~CImportSession();
    CImportSession(const CImportSession&) = delete;
    CImportSession& operator=(const CImportSession&) = delete;

    // The types in list order: the tagged text, MealMaster and MasterCook
    // readers. The earlier cookbooks' types are not offered before their
    // importer is in the program.
    static const std::vector<ImportTypeInfo>& Types();

    // MakeImporter: -1 tells the user to choose a type (refused). The same
    // type again keeps the importer and what it read; another makes a new one.
    enum TypeChange { kTypeRefused = 0, kTypeKept, kTypeChanged };
    TypeChange ChooseType(int type);
    void SetOwner(HWND owner) { m_hOwner = owner; }
    int GetType() const { return m_nType; }
    CRecipeImporter* GetImporter() const { return m_pImporter.get(); }
    CString GetDefaultFile() const;

    // ReadImportTitles: TRUE when the file's titles were read (GetTitles).
    // A missing file, the open cookbook itself or a file the importer cannot
    // read is refused with its message.
    BOOL ReadTitles(const char* path, const ImportProgressMaker& progress = nullptr);
    const std::vector<CString>& GetTitles() const;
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

    CCookbookDatabase& m_db;
    HWND m_hOwner;
    int m_nType = -1;
    std::unique_ptr<CRecipeImporter> m_pImporter;
    TOCListItem m_target;
};
