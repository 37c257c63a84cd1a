#pragma once
// A copy of the default cookbook opened as the program opens it, a system
// data object of its own, and print-to-file set up in a fresh folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CookbookDatabase.h"
#include "System.h"
#include "TestSupport.h"

class ReportFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Print to this file of the test's folder in the given format.
    std::string PrintTo(const char* name, int16_t format);
    SystemSettings& Settings() { return m_system->GetSettings(); }

    TempDir m_dir;
    std::string m_cookbook;
    std::unique_ptr<CRMDatabase> m_db;
    std::unique_ptr<CSystem> m_system;
    std::filesystem::path m_old;
};

// The file's text as the test compares it: CR LF made LF.
std::string ReadText(const std::string& path);
// Compares with tests/output/golden/<name>, or writes it there when
// VXC_UPDATE_GOLDEN is set.
void ExpectGolden(const std::string& text, const char* name);
