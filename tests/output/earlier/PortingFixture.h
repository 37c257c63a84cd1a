#pragma once
// A scratch copy of the default cookbook as the open cookbook, an import engine
// on it attached to a source, and what a test reads back: rows, the path of a
// category from the top of the tree, and every file under the scratch folder.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Arbiter.h"
#include "CookbookDatabase.h"
#include "TestSupport.h"
#include "WinSeam.h"

class PortingTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The open cookbook becomes a new copy of the default one (its folder
    // emptied first).
    void FreshTarget();
    // An engine on the open cookbook attached to the source; none (the test
    // failed) when it cannot be attached.
    std::unique_ptr<CArbiter> Attach(UINT kind, UINT type, const std::string& path);
    // A copy of one of the build's earlier sources ("marjolane", ...) under
    // the scratch folder; the copy's folder.
    std::string CopySource(const std::string& name);

    // The first column of the first row on the open cookbook, or on the
    // database given ("" for none).
    std::string Query(const std::string& sql, CCookbookDatabase* db = nullptr);
    int Count(const std::string& table, const std::string& condition = "");
    void Exec(const std::string& sql);
    // The category's name and those of its parents, from the top down.
    std::vector<std::string> CategoryPath(const CRecordId& id);
    // The paths of a recipe's category list, in list order.
    std::vector<std::vector<std::string>> CategoryPaths(const CCustObList& categories);
    // Every file under the scratch folder with its bytes.
    std::map<std::string, std::string> Files();

    TempDir m_dir;
    std::string m_targetFolder;  // holds the open cookbook (and the photos copied)
    std::string m_target;
    std::unique_ptr<CRMDatabase> m_db;
    std::vector<std::string> m_boxes;

private:
    MessageBoxHandler m_previous;
};
