#pragma once
// The importer through which the import dialog reads the earlier products'
// cookbooks and cookbooks of this system's own schema: every request goes to
// one import engine (CArbiter) that it owns. It always has chapters, and reads
// recipes only by their place in the title list, never one after the other.

#include <cstdint>
#include <memory>

#include "CString.h"
#include "RecipeImporter.h"

class CArbiter;
class CCookbookDatabase;
class CCustObArray;
class CRecipeData;

class CDatabaseImporter : public CRecipeImporter {
public:
    // db: the cookbook the recipes go into; none means g_pDatabase. The dialog
    // sets m_nSourceKind, m_nSourceType and m_strDisplayName afterwards.
    explicit CDatabaseImporter(CCookbookDatabase* db = nullptr);
    ~CDatabaseImporter() override;

    // Attaches the file; an engine given up after a failure is made anew, so
    // the same dialog can try another file.
    int OpenFile(const char* path) override;
    int IsValidFile() override;
    // The first source recipe of that title (ReadRecipeAt reads each one of a
    // title that repeats).
    int ReadRecipe(const char* title, CRecipeData* recipe) override;
    // 0: nothing is read in sequence.
    int Rewind() override;
    // 1, and reads nothing.
    int ReadNextRecipe(CRecipeData* recipe) override;
    int16_t HasChapters() override { return 1; }
    BOOL GetChapterList(CCustObArray& chapters) override;
    int ReadTitles() override;
    // Exactly the source recipe at that place of the title list.
    int ReadRecipeAt(int index, CRecipeData* recipe) override;

    CArbiter* Engine() const { return m_pEngine.get(); }
    const CString& FileName() const { return m_strFile; }

private:
    // A new engine on the target cookbook; FALSE when none could be had.
    BOOL MakeEngine();
    // The engine is given up after a failed attach or title read.
    void DropEngine();

    std::unique_ptr<CArbiter> m_pEngine;
    CString m_strFile;  // upper-cased, for the name tests
    CString m_strPath;  // as given: the file opened
    CCookbookDatabase* m_pTarget;
};
