/*
 * Numbers the templates, controls and strings of the dialogs that file recipes and meal plans
 * under categories, chapters and references. Templates, controls and strings are looked up
 * separately, so one number may serve in more than one of these kinds. Control ids need to differ
 * only within one dialog, which is why some recur between the groups below.
 */
#pragma once
// Filing: the category, chapter and reference dialogs: resource ids.
// New strings of this group's own take ids 32400-32999 (each group has its own range, so
// that no two groups give one id twice).

// The dialogs
#define IDD_ATTACH_CATEGORIES       610
#define IDD_EDIT_CATEGORIES         625
#define IDD_EDIT_CHAPTERS           639
// 640 is also IDC_REF_ALL_TOPICS; a template and a control do not clash.
#define IDD_ATTACH_REFERENCES       640
#define IDD_EDIT_REFERENCES         612

// Buttons the dialogs share
#define IDC_FILING_ADD              4
// The shared buttons must differ from every control of each dialog that holds them, because a
// command message names its sender by this id alone. 147, 547 and 565 also serve buttons of the
// editing forms, which are other windows.
#define IDC_FILING_DELETE           147
#define IDC_FILING_SAVE             547
#define IDC_FILING_EDIT             153
#define IDC_FILING_CLOSE            565
#define IDC_FILING_HELP             168

// The category dialogs
#define IDC_CAT_ALL_LIST            611
#define IDC_CAT_ATTACHED_LIST       612
#define IDC_CAT_ATTACH              613
#define IDC_CAT_CLEAR               615
#define IDC_CAT_DETACH              617
#define IDC_CAT_PATH                618
// 652 and 653 return in the reference dialogs as the related recipes and meal plans, so code
// handling these ids must know which dialog it is in.
#define IDC_CAT_RECIPE_TREE         652
#define IDC_CAT_MEALPLAN_TREE       653
#define IDC_CAT_NAME                689
#define IDC_CAT_LIST_LABEL          692
#define IDC_CAT_MOVE                693

// The chapters dialog
#define IDC_CHAPTER_NAME            726
#define IDC_CHAPTER_LIST            727

// The reference dialogs
#define IDC_REF_ATTACHED_TOPICS     632
#define IDC_REF_CONTENT             639
#define IDC_REF_ALL_TOPICS          640
#define IDC_REF_ATTACHED_PHOTOS     641
#define IDC_REF_RELATED_LABEL2      642
#define IDC_REF_TOPIC_LIST          645
#define IDC_REF_ALL_PHOTOS          646
#define IDC_REF_TAB                 651
#define IDC_REF_RELATED_RECIPES     652
#define IDC_REF_RELATED_MEALPLANS   653
#define IDC_REF_RELATED_HINTS       654
#define IDC_REF_ALL_LIST            655
#define IDC_REF_RELATED_LABEL1      657
#define IDC_REF_RELATED_LIST        658
// This id and IDC_REF_RECIPE_VLIST lie far outside the 600 to 711 span of the other reference
// controls.
#define IDC_REF_RELATED_GROUP       6513
#define IDC_REF_NAME                669
#define IDC_REF_NAME_LABEL          670
#define IDC_REF_TOPICS_LABEL        709
#define IDC_REF_FILE_LABEL          711
#define IDC_REF_RECIPE_VLIST        10404

// Strings
#define IDS_CAT_HAS_SUBCATEGORIES   32400
// The strings are numbered in blocks: categories from 32400, chapters from 32420, references from
// 32430. A new string needs a number that no other string has, whatever dialog shows it.
#define IDS_CAT_CLEAR_QUESTION      32401
#define IDS_CAT_DETACH_QUESTION     32402
#define IDS_CAT_DELETE_QUESTION     32403
#define IDS_CAT_DELETE_TREE_QUESTION 32404
#define IDS_CAT_EXISTS              32405
#define IDS_CAT_ADD_QUESTION        32406
#define IDS_CAT_RENAME_QUESTION     32407
#define IDS_CAT_LEVEL_HAS_ITEMS     32408
#define IDS_FILING_SAVE_BEFORE_CLOSE 32409
#define IDS_CAT_ATTACH_CAPTION      32410
// 32411 is not assigned in this list, so the category numbers do not run on without a break and
// should not be reached by counting from the first.
#define IDS_CAT_ALL_RECIPE_LABEL    32412
#define IDS_CAT_ALL_MEALPLAN_LABEL  32413
#define IDS_CAT_MOVE_QUESTION       32414
#define IDS_CAT_MOVE_FAILED         32415
#define IDS_CAT_MOVE_HERE           32416
#define IDS_CAT_MOVE                32417
#define IDS_CAT_MOVE_LEVEL_HAS_ITEMS 32418
// The chapter strings end at 32425, which leaves 32426 to 32429 free before the references begin.
#define IDS_CHAPTER_EXISTS          32420
#define IDS_CHAPTER_ADD_NAMED    32421
#define IDS_CHAPTER_ADD_FAILED      32422
#define IDS_CHAPTER_RENAME_QUESTION 32423
#define IDS_CHAPTER_RENAME_FAILED   32424
#define IDS_CHAPTER_DELETE_QUESTION 32425
#define IDS_REF_LOST_IF_UNATTACHED  32430
#define IDS_REF_ALREADY_ATTACHED    32431
#define IDS_REF_NO_NAME             32432
#define IDS_REF_NO_CONTENT          32433
#define IDS_REF_NO_PATH             32434
#define IDS_REF_NAME_EXISTS         32435
#define IDS_REF_FILE_NOT_FOUND      32436
#define IDS_REF_SAVE_BEFORE         32437
#define IDS_REF_SAVE_FAILED         32438
#define IDS_REF_DELETE_QUESTION     32439
#define IDS_REF_DELETE_FAILED       32440
#define IDS_REF_ATTACH_CAPTION      32441
#define IDS_REF_FILENAME            32442
#define IDS_REF_PHOTO_FILTER        32443
#define IDS_REF_TOPIC_NAME          32444
#define IDS_REF_ALL_TOPICS_LABEL    32445
#define IDS_REF_ALL_PHOTOS_LABEL    32446
#define IDS_REF_PHOTO_NAME          32447
#define IDS_REF_ALL_PHOTOS          32448
#define IDS_REF_ATTACHED_PHOTOS     32449
#define IDS_REF_ALL_RECIPES         32450
#define IDS_REF_ATTACHED_RECIPES    32451
#define IDS_REF_ALL_MEALPLANS       32452
#define IDS_REF_ATTACHED_MEALPLANS  32453
// The highest string number in use here; those above it, up to 32999, are still free in this
// group's range.
#define IDS_REF_PHOTO_NAME_TAKEN    32454
