#pragma once
// Helpers of the format tests: files from lines, records to compare, a fully
// populated fixture recipe.

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExportLines.h"
#include "FakeCookbook.h"
#include "RecipeData.h"
#include "RecipeImporter.h"

// The lines joined, each ending in CR LF.
std::string FileOf(std::initializer_list<std::string> lines);
std::string FileOf(const RecipeLines& lines);
// One text per ingredient line: name, preparation, amounts, unit and flags.
std::vector<std::string> DescribeIngredients(const CRecipeData& recipe);
std::vector<std::string> CategoryNames(const CRecipeData& recipe);
std::vector<std::string> SortedCategoryNames(const CRecipeData& recipe);
// Composes the recipe twice into one file and reads both entries back;
// a step that fails is a test failure and gives fewer records.
std::vector<std::unique_ptr<CRecipeData>> ReadBackTwice(void (*compose)(const CRecipeData&, RecipeLines&),
                                                        CRecipeFileImporter& importer, const CRecipeData& original);
// A reader over a file in memory and a fake cookbook.
template <class Importer>
class ReaderTest : public ::testing::Test {
protected:
    // The first recipe of the file; -1 when the file is refused or lists none.
    int Read(const std::string& file, CRecipeData& recipe)
    {
        m_importer = std::make_unique<Importer>(&m_db);
        if (!m_importer->OpenBytes(file) || !m_importer->ReadTitles())
            return -1;
        return m_importer->ReadRecipeAt(0, &recipe);
    }

    CFakeCookbook m_db;
    std::unique_ptr<Importer> m_importer;
};

// Every field a recipe fills, with two categories (the second a duplicate in
// another case), ingredient lines of every kind, nutrition and two references.
void FillFixtureRecipe(CRecipeData& recipe);
