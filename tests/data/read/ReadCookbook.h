#pragma once
// A fresh copy of one of the cookbooks the build makes, opened the way the
// program opens a cookbook, and plain connections to look at what it holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CString.h"
#include "LaterReads.h"
#include "TestSupport.h"

// Copies the build's cookbook (a path from CookbookPaths.h) into dir; the
// copy's path as the program names it.
std::string CopyCookbook(const char* buildPath, const TempDir& dir, const char* name = "cook.prv");

// Runs statements on the file through a connection of their own.
void ExecuteOn(const std::string& path, const std::vector<std::string>& statements);
// The first column of the first row ("" when there is none).
std::string QueryText(const std::string& path, const char* sql);

// One ingredient line, every field the loader fills, as one comparable text.
std::string DescribeLine(const CIngData& line);
std::vector<std::string> DescribeLines(const CCustObList& lines);

// Opens a copy of small13.prv (or another cookbook) with OpenCookbook.
class ReadCookbookTest : public ::testing::Test {
protected:
    void OpenCopy(const char* buildPath);

    TempDir m_dir;
    std::string m_path;
    CLaterReadsDatabase m_db;
};
