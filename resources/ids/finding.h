#pragma once
// Find and the ingredient dialog: resource ids.
// New strings of this group's own take ids 33200-33399 (each group has its own range, so
// that no two groups give one id twice).
// The VBX holders' strings, the Find dialog (template 575) and the ingredient
// dialog (template 578). The Parts give no string ids for these texts: they
// take 26100 to 26199.

// ---- The VBX holders ----
#define IDS_VBX_LOAD_ERROR          26100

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

#define IDS_FIND_FIELD_TITLE        26110
#define IDS_FIND_FIELD_SUBTITLE     26111
#define IDS_FIND_FIELD_INTRO        26112
#define IDS_FIND_FIELD_DIRECTIONS   26113
#define IDS_FIND_FIELD_SOURCE       26114
#define IDS_FIND_FIELD_SOUNDS_LIKE  26115
#define IDS_FIND_PROMPT_RECIPE      26120
#define IDS_FIND_PROMPT_CATEGORY    26121
#define IDS_FIND_PROMPT_INGREDIENT  26122
#define IDS_FIND_PROMPT_MEALPLAN    26123
#define IDS_FIND_PROMPT_SOUNDS_LIKE 26124
#define IDS_FIND_FOUND_RECIPES      26125
#define IDS_FIND_FOUND_MEALPLANS    26126
#define IDS_FIND_FOUND_INGREDIENTS  26127
#define IDS_FIND_VIEW               26128
#define IDS_FIND_PASTE              26129
#define IDS_FIND_NONE_LINE          26130
#define IDS_FIND_EMPTY_TEXT         26131
#define IDS_FIND_CANT_NARROW        26132
#define IDS_FIND_NONE_FOUND         26133
#define IDS_FIND_NO_CATEGORY        26134
#define IDS_FIND_NO_INGREDIENT      26135
#define IDS_FIND_NO_CATEGORY_ITEMS  26136
#define IDS_FIND_NO_RECIPES         26137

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

#define IDS_ING_BASIS_RANGE         26150
#define IDS_ING_FIELD_NAME          26151
#define IDS_ING_NAME_MAX            26152
#define IDS_ING_SAVE_BEFORE_SWITCH  26153
#define IDS_ING_NAME_NEEDED         26154
#define IDS_ING_NAME_EXISTS         26155
#define IDS_ING_DELETE_ASK          26156
#define IDS_ING_DELETE_FAILED       26157
#define IDS_ING_SAVE_BEFORE_CLOSE   26158
#define IDS_ING_CAPTION_EDIT        26159
#define IDS_ING_CAPTION_ADD         26160
