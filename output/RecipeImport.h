#pragma once
// Imports chosen recipes of an open importer into the cookbook: each recipe
// is read and stored in one transaction, so a recipe that fails leaves
// nothing behind (neither its categories nor its new ingredients and
// references), and the outcome says which recipes failed and why.

#include <cstdint>
#include <vector>

#include "CString.h"

class CCookbookDatabase;
class CRecipeImporter;
class TOCListItem;

struct ImportFailure {
    int index;          // position in the importer's title list
    int16_t error;      // the importer's error code (0 when the reading went well)
    int stored;         // the store's answer: 2 failed (or its commit refused), 3 read-only; 0 when not reached
    CString title;      // the recipe's title in the source
    int line = 0;       // the source's line where reading stopped (from 1); 0 when not known
};

struct ImportOutcome {
    int imported = 0;
    bool cancelled = false;
    std::vector<ImportFailure> failures;
};

// Reads the recipes at the given title positions into the chapter. The
// importer's progress display, when it has one, shows each title and takes
// the user's cancel; the categories of the stored recipes are marked as
// holding recipes once at the end.
ImportOutcome ImportRecipes(CRecipeImporter& importer, CCookbookDatabase& db, const std::vector<int>& indexes,
                            const TOCListItem& chapter);

// One line of the import's report: the recipe's title, the line where the
// reading stopped, and why it failed.
CString DescribeImportFailure(const ImportFailure& failure);
