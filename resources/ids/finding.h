/*
 * Gives the numbers by which the Find dialog, the ingredient dialog and the VBX message reach
 * their templates, controls and strings. A control is looked up through its parent window, so its
 * number needs to be unique just within one dialog: 587 is IDC_FIND_TEXT in template 575 and
 * IDC_ING_SODIUM in template 578. Strings share one table across the whole program, so theirs must
 * differ everywhere. The resource scripts and the code have to be built from the same values, or a
 * lookup finds the wrong item or none.
 */
#pragma once
// Find and the ingredient dialog: resource ids.
// New strings of this group's own take ids 33200-33399 (each group has its own range, so
// that no two groups give one id twice).
// The VBX holders' strings, the Find dialog (template 575) and the ingredient
// dialog (template 578).

// ---- The VBX holders ----
#define IDS_VBX_LOAD_ERROR          33200

// ---- The Find dialog, template 575 ----
#define IDD_FIND                    575
#define IDC_FIND_FIELD              775
#define IDC_FIND_TEXT               587
#define IDC_FIND_INGREDIENT_NAME    620
#define IDC_FIND_CATEGORY           619
#define IDC_FIND_LIST               20000
#define IDC_FIND_COUNT              20008
#define IDC_FIND_PROMPT             630
#define IDC_FIND_FOUND_LABEL        648
#define IDC_FIND_BY_GROUP           20004
// The ids from here to IDC_FIND_MEALPLAN_RECIPE are not one run: 20005 is followed by 583 to 586,
// then 20007 and 20010. A range from the smallest to the largest would also take in 587, the text
// field, so address them by name.
#define IDC_FIND_RECIPE_CONTENTS    20005
#define IDC_FIND_RECIPE_CATEGORY    583
#define IDC_FIND_RECIPE_INGREDIENT  584
#define IDC_FIND_ING_NAME           585
#define IDC_FIND_ING_CATEGORY       586
#define IDC_FIND_MEALPLAN_NAME      20007
#define IDC_FIND_MEALPLAN_RECIPE    20010
#define IDC_FIND_START              20002
#define IDC_FIND_NARROW             20006
#define IDC_FIND_VIEW               573
#define IDC_FIND_HELP               145
#define IDC_FIND_TABS               631
#define IDC_FIND_ALL_COOKBOOKS      20009

// The field names end at 33215 and the prompts begin at 33220, so a further field name can take
// 33216 without renumbering anything.
#define IDS_FIND_FIELD_TITLE        33210
#define IDS_FIND_FIELD_SUBTITLE     33211
#define IDS_FIND_FIELD_INTRO        33212
#define IDS_FIND_FIELD_DIRECTIONS   33213
#define IDS_FIND_FIELD_SOURCE       33214
#define IDS_FIND_FIELD_SOUNDS_LIKE  33215
#define IDS_FIND_PROMPT_RECIPE      33220
#define IDS_FIND_PROMPT_CATEGORY    33221
#define IDS_FIND_PROMPT_INGREDIENT  33222
#define IDS_FIND_PROMPT_MEALPLAN    33223
#define IDS_FIND_PROMPT_SOUNDS_LIKE 33224
#define IDS_FIND_FOUND_RECIPES      33225
#define IDS_FIND_FOUND_MEALPLANS    33226
#define IDS_FIND_FOUND_INGREDIENTS  33227
#define IDS_FIND_VIEW               33228
#define IDS_FIND_PASTE              33229
#define IDS_FIND_NONE_LINE          33230
#define IDS_FIND_EMPTY_TEXT         33231
#define IDS_FIND_CANT_NARROW        33232
#define IDS_FIND_NONE_FOUND         33233
#define IDS_FIND_NO_CATEGORY        33234
#define IDS_FIND_NO_INGREDIENT      33235
#define IDS_FIND_NO_CATEGORY_ITEMS  33236
#define IDS_FIND_NO_RECIPES         33237

// ---- The ingredient dialog, template 578 ----
#define IDD_INGREDIENT              578
#define IDC_ING_NAME_COMBO          608
#define IDC_ING_NAME_EDIT           623
#define IDC_ING_SECTION             601
#define IDC_ING_CATEGORY            602
#define IDC_ING_SEASONING           609
#define IDC_ING_PLURAL              564
#define IDC_ING_BASIS               738
#define IDC_ING_CALORIES            606
// The nutrient ids do not rise in the order listed (583, 581, 582, 584, 592), so code that walks
// these fields needs a table of ids and cannot count up from the first one.
#define IDC_ING_FAT                 583
#define IDC_ING_SATFAT              581
#define IDC_ING_CHOLESTEROL         582
#define IDC_ING_CARBO               584
#define IDC_ING_FIBER               592
#define IDC_ING_SUGARS              780
#define IDC_ING_SODIUM              587
#define IDC_ING_PROTEIN             586
#define IDC_ING_VITAMIN_A           588
#define IDC_ING_VITAMIN_C           590
#define IDC_ING_IRON                591
#define IDC_ING_ALCOHOL             589
#define IDC_ING_CALCIUM             781
#define IDC_ING_COPY                620
#define IDC_ING_COPY_FROM           600
#define IDC_ING_WHOLE               594
#define IDC_ING_CUP                 596
#define IDC_ING_SAVE                547
#define IDC_ING_CLEAR               144
#define IDC_ING_DELETE              147
#define IDC_ING_CLOSE               565
#define IDC_ING_HELP                168

// These texts begin at 33250, clear of the Find strings that end at 33237, so either set can grow
// without touching the other.
#define IDS_ING_BASIS_RANGE         33250
#define IDS_ING_FIELD_NAME          33251
#define IDS_ING_NAME_MAX            33252
#define IDS_ING_SAVE_BEFORE_SWITCH  33253
#define IDS_ING_NAME_NEEDED         33254
#define IDS_ING_NAME_EXISTS         33255
#define IDS_ING_DELETE_ASK          33256
#define IDS_ING_DELETE_FAILED       33257
#define IDS_ING_SAVE_BEFORE_CLOSE   33258
#define IDS_ING_CAPTION_EDIT        33259
#define IDS_ING_CAPTION_ADD         33260
