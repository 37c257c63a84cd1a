#pragma once
// The kinds of form the navigator shows below the tool bar.

#include <cstdint>

// Form kinds (16-bit): they decide the template, the tool bar buttons and the
// commands that are enabled. 8 and 10 have no form.
enum FormKind : int16_t {
    FORM_START = 0,
    FORM_RECIPE_CATEGORIES = 1,
    FORM_MEALPLAN_CATEGORIES = 2,
    FORM_RECIPE_LIST = 3,
    FORM_MEALPLAN_LIST = 4,
    FORM_RECIPE_VIEW = 5,
    FORM_MEALPLAN_VIEW = 6,
    FORM_SHOPPING = 7,
    FORM_SPECIALS = 9,
    FORM_CONTENTS = 11,
    FORM_MEALPLAN_RECIPE = 12,
    FORM_SPECIALS_RECIPE = 13,
    FORM_LINKED_RECIPE = 14,
    FORM_LINKED_MEALPLAN = 15,
    FORM_RECIPE_EDIT = 16,
    FORM_MEALPLAN_EDIT = 17,
};
constexpr int16_t kLastFormKind = FORM_MEALPLAN_EDIT;
