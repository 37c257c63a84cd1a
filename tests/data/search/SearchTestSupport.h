#pragma once
// A fresh copy of one of the build's cookbooks, connected through ODBC on the
// concrete database object, with helpers that change its rows for a case.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RMDatabase.h"
#include "CustObList.h"
#include "ObArray.h"
#include "TestSupport.h"

class CookbookTest : public ::testing::Test {
protected:
    // buildPath: a cookbook of CookbookPaths.h (a Unix path).
    void OpenCopy(const char* buildPath);
    // Runs the statements in one transaction; a failing statement fails the test.
    void Exec(const std::vector<std::string>& statements);
    // The first column of the first row of a query, as text.
    CString Stored(const char* sql);

    TempDir m_dir;
    std::string m_path;
    CRMDatabase m_db;
};

// The record id texts of a list of list items, in list order.
std::vector<std::string> IdsOf(const CObList& items);
// The names of a list of list items, in list order.
std::vector<std::string> NamesOf(const CObList& items);
std::vector<std::string> NamesOf(const CObArray& items);
