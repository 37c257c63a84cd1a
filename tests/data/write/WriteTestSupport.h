#pragma once
// A fresh copy of one of the build's cookbooks, opened as the program opens
// it, with a picture of every table to compare before and after a write.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CookbookDatabase.h"
#include "TestSupport.h"

// Every row of every table, each row as one text, rows sorted.
using CookbookRows = std::map<std::string, std::vector<std::string>>;

// The cookbook database object, which a test can mark read-only the way
// opening a read-only cookbook file does.
class CTestCookbook : public CRMDatabase {
public:
    void MarkReadOnly() { m_bUpdatable = FALSE; }
    // From now on the main record set's queries whose text holds marker fail
    // for real (they are run on a table that is not there), message and all.
    void FailMainQueries(const char* marker);
};

class WriteCookbookTest : public ::testing::Test {
protected:
    // buildPath: a cookbook of CookbookPaths.h.
    void OpenCopy(const char* buildPath);
    // Runs statements on the open connection; a failure fails the test.
    void Exec(const std::vector<std::string>& statements);
    // The first column of the first row ("" when there is none).
    std::string Query(const std::string& sql);
    int Count(const std::string& table, const std::string& condition = "");
    CookbookRows AllRows();
    // A trigger that makes every INSERT, UPDATE or DELETE (what) on the table
    // fail when the condition on NEW or OLD holds.
    void FailWhen(const std::string& what, const std::string& table, const std::string& condition);

    TempDir m_dir;
    std::string m_path;
    CTestCookbook m_db;
};

// The texts of a list's list items (id, kind, name), in order.
std::vector<std::string> Describe(const CObList& items);
