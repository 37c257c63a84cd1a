/*
 * Turns a contents entry into a mode, and the mode into a record filter key or an answer on
 * whether recipes are listed. Rows travel as one packed number that two functions take apart
 * again. Nothing is stored here, so the results depend only on the arguments.
 */
#include "ContentsModes.h"

#include "RecordId.h"

namespace {

// Filter keys of the recipe modes: ids no record carries.
constexpr uint32_t kPhotosKey = 999996;
constexpr uint32_t kVideosKey = 999997;
constexpr uint32_t kSoundsKey = 999998;

}  // namespace

int16_t TocModeForEntry(const TocFixedTexts& texts, const char* text, int32_t recordId)
{
    if (recordId != 0)
        return TOC_CHAPTER;
    CString t(text ? text : "");
    const struct {
        const CString& text;
        int16_t mode;
    } fixed[] = {
        {texts.mealPlans, TOC_MEAL_PLANS},          {texts.categories, TOC_CATEGORIES},
        {texts.allRecipes, TOC_ALL_RECIPES},        {texts.withPhotos, TOC_RECIPES_WITH_PHOTOS},
        {texts.withVideos, TOC_RECIPES_WITH_VIDEOS}, {texts.withSounds, TOC_RECIPES_WITH_SOUNDS},
    };
    // The first equal text wins, so the table's order decides if two fixed entries share a text.
    for (const auto& f : fixed)
        if (t == f.text)
            return f.mode;
    return TOC_ALL_RECIPES;
}

CString TocFilterKey(int16_t mode, int32_t chapterId)
{
    switch (mode) {
    // A negative id is raised to 0 first; cast directly, -1 would become 4294967295.
    case TOC_CHAPTER: return CRecordId(static_cast<uint32_t>(chapterId < 0 ? 0 : chapterId)).GetText();
    case TOC_ALL_RECIPES: return CRecordId().GetText();
    case TOC_RECIPES_WITH_PHOTOS: return CRecordId(kPhotosKey).GetText();
    case TOC_RECIPES_WITH_VIDEOS: return CRecordId(kVideosKey).GetText();
    case TOC_RECIPES_WITH_SOUNDS: return CRecordId(kSoundsKey).GetText();
    default: return CString();
    }
}

bool TocShowsRecipes(int16_t mode)
{
    // Relies on the enum's order: the recipe modes must stay contiguous, and TocFilterKey needs a
    // case for each.
    return mode >= TOC_CHAPTER && mode <= TOC_RECIPES_WITH_SOUNDS;
}

uint32_t TocPackItem(uint16_t kind, uint16_t position)
{
    // The cast comes before the shift to keep it unsigned: kind 200 at position 3 gives
    // 0x00C80003.
    return static_cast<uint32_t>(kind) << 16 | position;
}

uint16_t TocItemKindOf(uint32_t data)
{
    return static_cast<uint16_t>(data >> 16);
}

uint16_t TocItemPositionOf(uint32_t data)
{
    return static_cast<uint16_t>(data & 0xFFFF);
}

int16_t TocDragKind(uint16_t selKind, int showingListRows)
{
    if (showingListRows <= 0)
        return 0;
    switch (selKind) {
    case TOC_KIND_RECIPE: return 1;
    case TOC_KIND_MEAL_PLAN: return 2;
    default: return 0;
    }
}

int16_t TocSelectionKind(uint16_t selKind, bool hasSelection)
{
    if (!hasSelection)
        return 0;
    return selKind == TOC_KIND_RECIPE || selKind == TOC_KIND_MEAL_PLAN ? static_cast<int16_t>(selKind) : 0;
}
