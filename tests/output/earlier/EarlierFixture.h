#pragma once
// The import of earlier cookbooks against the sources the build makes: a
// program folder with the configuration database, a scratch copy of the small
// cookbook as the open cookbook, copies of the sources in a folder of the
// test's own, and the message boxes answered and recorded.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CookbookDatabase.h"
#include "JsonValue.h"
#include "ListItem.h"
#include "System.h"
#include "TestSupport.h"
#include "WinSeam.h"

class CDatabaseImporter;

class EarlierFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The known recipes and what they become, per source type.
    static const JsonValue& Expected();

    // Copies a source folder of the build ("larderon", "damaged/cut/larderon",
    // ...) into the test's folder; the path of its file in the copy.
    std::string CopySource(const std::string& folder, const char* file);
    // Every file below the folder with its bytes.
    static std::map<std::string, std::string> Snapshot(const std::string& folder);

    // A chapter of the open cookbook for the imported recipes.
    TOCListItem MakeChapter(const char* name);
    // An importer of that kind and type on the open cookbook, as the dialog makes it.
    std::unique_ptr<CDatabaseImporter> MakeImporter(UINT kind, UINT type);
    // Reads the chosen chapter's titles and imports each of them as the
    // import dialog does; the number imported.
    int ImportChapter(CDatabaseImporter& importer, const char* sourceChapter, const TOCListItem& target,
                      std::vector<std::string>* failed = nullptr);

    // Rows of a query on the open cookbook, each value as text.
    std::vector<std::vector<std::string>> Query(const std::string& sql);
    std::string QueryOne(const std::string& sql);
    // The category's path from the top ("Larderon Import", "Loaves").
    std::vector<std::string> CategoryPath(const std::string& categoryId);

    std::vector<std::string> m_boxes;
    TempDir m_dir;
    std::string m_cookbook;
    std::unique_ptr<CRMDatabase> m_db;
    std::unique_ptr<CSystem> m_system;

private:
    MessageBoxHandler m_previous;
    std::string m_old;
};
