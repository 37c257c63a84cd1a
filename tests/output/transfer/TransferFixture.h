#pragma once
// A scratch copy of the default cookbook opened as the program opens it, the
// system data, the message boxes answered and recorded, and the fixture files.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CookbookDatabase.h"
#include "System.h"
#include "TestSupport.h"
#include "WinSeam.h"

// Copies every file below the folder into another, file by file: the MinGW
// library's recursive copy refuses folders that exist.
void CopyFolderFiles(const std::string& from, const std::string& to);

// The cookbook whose writes can be refused, as a read-only file is.
class CScratchCookbook : public CRMDatabase {
public:
    void MarkReadOnly() { m_bUpdatable = FALSE; }
};

class TransferFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One value of a query on the cookbook ("" for no row).
    std::string QueryOne(const std::string& sql);
    void Exec(const std::string& sql);
    // The titles an import session reads from a file written by that export
    // type (tagged text, MealMaster, MasterCook); none when it is refused.
    std::vector<std::string> ReadBackTitles(int exportType, const std::string& file);
    // A file of tests/output/transfer/fixtures.
    static std::string Fixture(const char* name);

    // The answer the next message boxes get (IDOK and IDYES by default).
    int m_nAnswer = IDYES;
    std::vector<std::string> m_boxes;

    TempDir m_dir;
    std::string m_cookbook;
    std::unique_ptr<CScratchCookbook> m_db;
    std::unique_ptr<CSystem> m_system;

private:
    MessageBoxHandler m_previous;
    std::string m_old;
};
