#pragma once
// The contents page's decisions that need no window: which mode a contents
// entry opens, the record filter of the recipe modes, how item list rows
// carry their kind and record, what may be dragged, and the selection kind
// the application enables its commands by.

#include <cstdint>

#include "CString.h"

// What the right-hand side shows.
enum TocMode : int16_t {
    TOC_CHAPTER = 0,
    TOC_ALL_RECIPES = 1,
    TOC_RECIPES_WITH_PHOTOS = 2,
    TOC_RECIPES_WITH_VIDEOS = 3,
    TOC_RECIPES_WITH_SOUNDS = 4,
    TOC_MEAL_PLANS = 5,
    TOC_CATEGORIES = 6,
};

// Kinds of the right-hand list's rows and selection.
enum TocItemKind : uint16_t { TOC_KIND_NONE = 0, TOC_KIND_RECIPE = 100, TOC_KIND_MEAL_PLAN = 200, TOC_KIND_CATEGORY = 300 };

// The fixed entries' texts, as the string table has them.
struct TocFixedTexts {
    CString allRecipes, withPhotos, withVideos, withSounds, mealPlans, categories;
};

// A row with a record id is a chapter whatever it is called; only the fixed
// entries (record id 0) are told apart by their text. A fixed entry with an
// unknown text lists every recipe.
int16_t TocModeForEntry(const TocFixedTexts& texts, const char* text, int32_t recordId);

// The filter key of the recipe modes: the chapter's id, "000000" for every
// recipe and "999996" to "999998" for those with photos, videos and sounds;
// empty for the modes without a recipe list.
CString TocFilterKey(int16_t mode, int32_t chapterId);

bool TocShowsRecipes(int16_t mode);

// Item list rows: the kind in the high word (the list draws its mark from
// it), the row's position in the form's own list of meal plans or
// categories in the low word, so that a record id of any size is read back
// whole from that list.
uint32_t TocPackItem(uint16_t kind, uint16_t position);
uint16_t TocItemKindOf(uint32_t data);
uint16_t TocItemPositionOf(uint32_t data);

// The drag kind for the navigator (1 recipe, 2 meal plan) or 0 when nothing
// may be dragged: only an item of the list that is showing, with rows in it;
// categories never.
int16_t TocDragKind(uint16_t selKind, int showingListRows);

// The application's selection kind: the form's kind when its list has a
// selection, else 0; categories give 0.
int16_t TocSelectionKind(uint16_t selKind, bool hasSelection);
