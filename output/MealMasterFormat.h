#pragma once
// What both directions of the MealMaster text layout share: the two-letter
// unit codes and the classes of a line.

#include <string>

// Line classes of the reader (after trailing blanks are cut).
enum MealMasterLineClass {
    kMmEmpty = 0,
    kMmIngredient = 1,
    kMmHeading = 2,
    kMmText = 3,
    kMmEnd = 4,
};

// The code of a unit name ("  " when no row's name occurs in it); longer
// names that hold a shorter one are tried first.
const char* MealMasterUnitCode(const char* unitName);
// The unit name of a two-character code (case counts only for "t " teaspoon
// and "T " tablespoon); nullptr for a code not in the table.
const char* MealMasterUnitName(const std::string& code);
// The class of a line whose trailing blanks are cut.
MealMasterLineClass ClassifyMealMasterLine(const std::string& line);
