#pragma once
// String ids of the cookbook's table, column and stored query names that the
// opening and reading code uses. One name may have several ids, one per table
// in which the column stands; the names themselves are in the string table.

#include "CString.h"
#include "WinSeam.h"

enum SchemaId : UINT {
    // Statement heads

    // Tables
    kDbVersionTable = 9016,
    kCookbookTable = 9017,
    kRecipeTable = 9018,
    kIngredientTable = 9020,
    kMiscTable = 9021,
    kBasicTable = 9022,
    kQuantityTable = 9024,
    kIngNutritionTable = 9025,
    kRcpNutritionTable = 9026,
    kCategoryTable = 9032,
    kReferenceTable = 9047,
    kRefItemTable = 9048,
    kCalendarTable = 9051,
    kMealPlanTable = 9063,
    kMealPlanItemTable = 9064,
    kStoreTable = 9065,
    kStoreSectionTable = 9066,
    // The whole recipe list's nutrition orders, kept by triggers (not a table of
    // the cookbook's records)
    kListOrderTable = 32300,

    // Stored queries and views
    kShowIngredients = 9100,
    kShowEmbeddedRecipes = 9102,
    kShowReferences = 9104,
    kShowRcpIngredNutrition = 9105,
    kShowRcpEmbeddedRcpNutrition = 9106,
    kShowMenuRcpNutrition = 9107,
    kShowBasicIngredient = 9109,
    kNewShowIngredientsNoStores = 9116,
    kNewShowIngredients = 9117,
    kNoStoresSelect = 9118,        // the SELECT of NewShowIngredientsNoStores
    kNewShowIngredientsSelect = 9119,

    // BASIC
    kBasicId = 9200,
    kBasicName = 9201,
    // DBVERSION
    kDbVersion = 9202,
    // CALENDAR
    kCalendarItemId = 9211,
    kCalendarItemType = 9212,
    kCalendarItemName = 9213,
    kCalendarParentId = 9214,
    kCalendarParentType = 9215,
    kCalendarMeal = 9216,
    kCalendarDate = 9217,
    // COOKBOOK
    kChapterId = 9220,
    kChapterTitle = 9221,

    // RECIPE
    kRecipeChapter = 9240,
    kRecipeId = 9241,
    kRecipeTitle = 9244,
    kRecipeSubtitle = 9245,
    kRecipeServings = 9246,
    kRecipeYieldUnit = 9247,
    kRecipeCost = 9248,
    kRecipeCostUnit = 9249,
    kRecipePrepMin = 9252,
    kRecipeCookMin = 9254,
    kRecipeStandMin = 9256,
    kRecipeSource = 9257,
    kRecipeOriginal = 9258,
    kRecipePage = 9259,
    kRecipeDate = 9260,
    kRecipeIntro = 9262,
    kRecipeDirections = 9263,
    kRecipeRating = 9265,
    kRecipeTotalMin = 9266,

    // RCP_CAT_ITEM, MENU_CAT_ITEM, ING_CAT_ITEM (and ShowBasicIngredient)
    kCatItemItem = 9283,

    // HICAT
    kCategoryId = 9290,
    kCategoryParent = 9291,
    kCategoryName = 9292,
    kCategoryType = 9293,
    kCategoryHasRecipes = 9294,
    kCategoryHasMenus = 9295,
    kCategoryRelIndex = 9296,
    kCategoryFirstKid = 9297,
    kCategorySibling = 9298,

    // QUANTITY
    kQuantityQuantity = 9300,
    kQuantityRecipe = 9301,
    kQuantityType = 9302,
    kQuantityItem = 9303,
    kQuantityMax = 9304,
    kQuantityMin = 9305,
    kQuantityUnit = 9306,
    kQuantityPreparation = 9307,
    kQuantityOptional = 9308,
    kQuantitySwitch = 9309,
    kQuantityBrand = 9310,

    // INGREDNT
    kIngredientId = 9320,
    kIngredientGrouping = 9321,
    kIngredientName = 9322,
    kIngredientPlural = 9323,
    kIngredientType = 9324,
    kIngredientSeasoning = 9325,
    kIngredientFractional = 9327,
    kIngredientLiquid = 9328,
    kIngredientDry = 9329,
    kGroupName = 9331,

    // MISC
    kMiscType = 9340,
    kMiscSystem = 9341,
    kMiscItem = 9342,
    kMiscString = 9343,
    kMiscValue = 9344,
    kMiscUnitType = 9345,
    kMiscFactor1 = 9346,
    kMiscFactor2 = 9347,

    // MENU
    kMealPlanId = 9350,
    kMealPlanName = 9351,
    kMealPlanServings = 9352,
    kMealPlanDescription = 9353,

    // MN_ITEM
    kMenuItemMenu = 9361,
    kMenuItemType = 9362,
    kMenuItemItem = 9363,
    kMenuItemString = 9364,
    kMenuItemServings = 9365,
    kMenuItemMeal = 9366,
    kMenuItemDay = 9367,

    // REFERENC and REFITEM
    kReferenceId = 9390,
    kReferenceType = 9391,
    kReferenceName = 9392,
    kReferenceContent = 9393,
    kRefItemLinkType = 9401,
    kRefItemLinkId = 9402,
    kRefItemRefId = 9403,

    // ING_NUTRITION and RCP_NUTRITION
    kNutritionItemId = 9411,
    kNutritionReadOnly = 9413,
    kNutritionProtein = 9415,
    kNutritionCarbo = 9416,
    kNutritionAlcohol = 9417,
    kNutritionTotalFat = 9418,
    kNutritionSatFat = 9419,
    kNutritionCholesterol = 9420,
    kNutritionSodium = 9421,
    kNutritionIron = 9422,
    kNutritionVitaminC = 9423,
    kNutritionVitaminA = 9424,
    kNutritionFiber = 9425,
    kNutritionCalcium = 9426,
    kNutritionSugars = 9427,
    kNutritionPctCarb = 9428,
    kNutritionPctFat = 9429,
    kNutritionPctProt = 9430,
    kNutritionCalories = 9434,
    kNutritionUnitType = 9435,
    kNutritionUnitQty = 9436,

    // SQL statement words
    kInsertInto = 9003,
    kUpdateSet = 9004,
    kDeleteFrom = 9005,

    // More tables
    kRecipeCategoryItems = 9033,
    kMealPlanCategoryItems = 9034,
    kIngredientCategoryItems = 9035,

    // More stored queries and views
    kRecipeCategories = 9101,
    kRecipeListItemQuery = 9103,
    kMealPlanCategories = 9108,
    kSortedRecipes = 9111,
    kSortedRecipesByCategory = 9112,
    kRecipesWithMedia = 9113,
    kRecipesByCategory = 9114,

    // CALENDAR
    kCalendarId = 9210,

    // Category items: CATID
    kCatItemCategory = 9281,

    // HICAT

    // INGREDNT: SOUND_NAME
    kIngredientSoundCode = 9330,

    // MENU

    // MN_ITEM, further columns
    kMenuItemNumber = 9360,
    // STORE and STORE_SEC
    kStoreId = 9450,
    kStoreName = 9451,
    kStoreSectionKey = 9460,
    kStoreSectionStore = 9461,
    kStoreSectionSection = 9462,
};

// The thirteen nutrient columns in the order of NUTRITION::Nutrient.
inline constexpr UINT kNutrientColumns[] = {
    kNutritionAlcohol, kNutritionProtein, kNutritionCarbo,   kNutritionTotalFat, kNutritionSatFat,
    kNutritionCholesterol, kNutritionSodium, kNutritionIron, kNutritionVitaminC, kNutritionVitaminA,
    kNutritionFiber,   kNutritionCalcium, kNutritionSugars};

// The name of a table, column or stored query.
CString SchemaName(UINT id);

// The column of that id = the value, quoted (SqlEquals).
CString IdCondition(UINT columnId, const char* value);
// The column of that id = the statement's parameter: "column=?".
CString ParameterCondition(UINT columnId);
