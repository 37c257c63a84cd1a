/*
 * Parses a whole source into memory on opening and then serves it one chapter at a time, counting
 * opens, title reads and title requests made without a chapter. The caller opens the file, takes
 * the chapter list, sets m_idSourceChapter and asks for titles. ReadRecipeAt takes an index into
 * the titles last listed, so it depends on that order of calls.
 */
#pragma once
// An importer whose source has chapters, as the cookbook sources have: a
// text file whose first line is "CHAPTERS", then one line per chapter
// ("C|id|name") and per recipe ("R|chapter id|title|directions"). It records
// what the session asks of it, so that the order of the calls can be checked.

#include <fstream>
#include <string>
#include <vector>

#include "CustObArray.h"
#include "ListItem.h"
#include "RecipeData.h"
#include "RecipeImporter.h"

class CChapterSourceImporter : public CRecipeImporter {
public:
    struct Recipe {
        int32_t chapter;
        std::string title;
        std::string directions;
    };

    using CRecipeImporter::CRecipeImporter;

    int OpenFile(const char* path) override
    {
        // Counts failed opens too. The old contents are dropped before the file is tried, so a
        // failure leaves no chapters, titles or recipes behind.
        ++m_nOpens;
        ClearTitles();
        m_chapters.clear();
        m_recipes.clear();
        m_nListed = 0;
        std::ifstream in(path ? path : "");
        std::string line;
        if (!std::getline(in, line) || line != "CHAPTERS")
            return 0;
        while (std::getline(in, line)) {
            std::vector<std::string> parts;
            size_t start = 0;
            // Splits at each bar, and the rest of the line becomes the last field: C|7|Soups gives
            // three parts. A bar inside the directions makes a fifth part, and the recipe is
            // skipped.
            for (size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
                parts.push_back(line.substr(start, bar - start));
            parts.push_back(line.substr(start));
            if (parts[0] == "C" && parts.size() == 3)
                m_chapters.push_back(TOCListItem(parts[2].c_str(), std::stoul(parts[1]), 'T'));
            else if (parts[0] == "R" && parts.size() == 4)
                m_recipes.push_back({std::stoi(parts[1]), parts[2], parts[3]});
        }
        return 1;
    }
    int IsValidFile() override { return 1; }
    int16_t HasChapters() override { return 1; }
    BOOL GetChapterList(CCustObArray& chapters) override
    {
        for (const TOCListItem& chapter : m_chapters)
            chapters.Add(new TOCListItem(chapter));
        return !m_chapters.empty();
    }
    int ReadTitles() override
    {
        if (m_idSourceChapter.GetNumber() == 0) {
            ++m_nTitlesWithoutChapter;
            return 0;
        }
        // Asking again for the chapter already listed neither rebuilds the list nor raises
        // m_nTitleReads.
        if (m_nListed == m_idSourceChapter.GetNumber())
            return GetTitleCount();
        ++m_nTitleReads;
        ClearTitles();
        m_nListed = m_idSourceChapter.GetNumber();
        // The position stored with a title is its index in m_recipes, which keeps equal titles
        // apart. If chapter 3 owns recipes 1, 2 and 3, title index 2 leads ReadRecipeAt to recipe
        // 3.
        for (size_t i = 0; i < m_recipes.size(); ++i)
            if (m_recipes[i].chapter == m_nListed)
                AddTitle(m_recipes[i].title.c_str(), static_cast<int64_t>(i));
        return GetTitleCount();
    }
    int ReadRecipeAt(int index, CRecipeData* recipe) override
    {
        if (index < 0 || index >= GetTitleCount())
            return 0;
        const Recipe& source = m_recipes[static_cast<size_t>(m_Positions[index])];
        recipe->m_strTitle = source.title.c_str();
        recipe->m_strDirections = source.directions.c_str();
        recipe->m_nServings = 4;
        return 1;
    }

    int m_nOpens = 0;
    int m_nTitleReads = 0;
    int m_nTitlesWithoutChapter = 0;

private:
    std::vector<TOCListItem> m_chapters;
    std::vector<Recipe> m_recipes;
    int32_t m_nListed = 0;
};
