#pragma once
// A fresh copy of one of the cookbooks the build makes, connected through ODBC.

#include <gtest/gtest.h>

#include <string>

#include "CookbookDatabase.h"
#include "TestSupport.h"

// Copies the build's cookbook (a Unix path from CookbookPaths.h) into dir and
// returns the copy's path as the program names it.
std::string CopyBuildCookbook(const char* buildPath, const TempDir& dir, const char* name = "cook.prv");

// The connect text of a cookbook file, without a data source.
std::string CookbookConnect(const std::string& path);

// Reads the first column of the first row as text (for checks of what is stored).
CString StoredText(CDatabase& db, const char* sql);
int StoredCount(CDatabase& db, const char* sql);

class SqlCookbookTest : public ::testing::Test {
protected:
    void SetUp() override;
    void Reopen(BOOL readOnly = FALSE);

    TempDir m_dir;
    std::string m_path;
    CCookbookDatabase m_db;
};
