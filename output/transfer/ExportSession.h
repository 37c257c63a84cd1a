#pragma once
// What the export dialog does, below its window: the export formats on
// offer, the chapters and a chapter's recipes to choose from, and the export
// of the chosen recipes to a file after the file and space checks.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "CString.h"
#include "ListItem.h"
#include "WinSeam.h"

class CCookbookDatabase;
class CExportStatus;
class CVRcpRecordset;

struct ExportTypeInfo {
    const char* entry;        // the type list's text
    int16_t format;           // the output format of the export job
    const char* defaultFile;  // put into the file box when the type is chosen
    const char* filterPair;   // "description | pattern |" of the file dialog
    const char* initialName;  // the file dialog's first name, or none
};

// The cookbook's chapters as list entries, in the cookbook's order.
std::vector<TOCListItem> ReadChapterEntries(CCookbookDatabase& db);

class CExportSession {
public:
    explicit CExportSession(CCookbookDatabase& db, HWND owner = nullptr);
    ~CExportSession();
    CExportSession(const CExportSession&) = delete;
    CExportSession& operator=(const CExportSession&) = delete;

    // Tagged text, MealMaster, MasterCook, plain text, Rich Text.
    static const std::vector<ExportTypeInfo>& Types();

    // ExportTypeChanged: -1 tells the user to choose a type (FALSE); a type
    // sets the export job's output format.
    BOOL ChooseType(int type);
    void SetOwner(HWND owner) { m_hOwner = owner; }
    int GetType() const { return m_nType; }
    CString GetDefaultFile() const;

    // The cookbook's chapters, in the cookbook's order.
    std::vector<TOCListItem> Chapters() const;
    // The chapter's recipes (record id and title) in title order.
    std::vector<TOCListItem> RecipesOf(uint32_t chapter);

    // ExportSelected: refuses (with its message) no type, a file name that
    // fails its checks, no recipes and too little room on the file's drive;
    // otherwise writes the recipes to the file in the chosen format. TRUE
    // when the file holds the export; a file that could not be opened or
    // written whole is reported and answers FALSE. The status display, when
    // given, is asked for only once the checks have passed.
    using StatusMaker = std::function<CExportStatus*()>;
    BOOL Export(const char* path, const std::vector<TOCListItem>& recipes, const StatusMaker& status = nullptr);

private:
    CCookbookDatabase& m_db;
    HWND m_hOwner;
    int m_nType = -1;
    std::unique_ptr<CVRcpRecordset> m_pRecordset;
};
