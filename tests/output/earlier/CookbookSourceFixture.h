#pragma once
// A cookbook of the program's own schema (version 1.3) to import from, made
// from a copy of the small test cookbook and filled through the database
// object's own writes: a chapter of known recipes with ingredient lines,
// nutrition, a category tree and references, and photo files beside it.

#include <string>
#include <vector>

namespace cookbook_source {

// The chapter the known recipes are filed in.
constexpr const char* kChapter = "Rye and Spelt";

// An ingredient the small cookbook lacks (an import adds it), and the
// nutrition stored for it per 100 grams.
constexpr const char* kNewIngredient = "rye flour";
constexpr float kNewProtein = 10.9f;
constexpr float kNewCarbo = 75.9f;
constexpr float kNewSodium = 2.0f;
// Ingredients the small cookbook has under these names (found by name).
constexpr const char* kKnownIngredient = "flour";
constexpr const char* kKnownWater = "water";

// The category tree: Breads & Loaves > Rye, and Quick at the top level.
constexpr const char* kTopCategory = "Breads & Loaves";
constexpr const char* kChildCategory = "Rye";
constexpr const char* kOtherCategory = "Quick";

// Rye Loaf: three lines, categories Rye and Quick, references P (its photo
// beside the cookbook), S, T, one of type U and a V.
constexpr const char* kLoaf = "Rye Loaf";
constexpr const char* kLoafPhoto = "ryeloaf.bmp";
constexpr const char* kLoafPhotoBytes = "BM rye loaf photo bytes";
// Rye Rolls: two lines, category Rye, a photo reference whose file is missing
constexpr const char* kRolls = "Rye Rolls";
constexpr const char* kRollsPhoto = "ryerolls.bmp";
// and one whose stored name climbs out of the folder to Rye Loaf's photo.
constexpr const char* kRollsPhotoWithFolders = "sub/../../ryeloaf.bmp";
// Water Bread: one line, no categories, no references; its nutrition was
// typed in (read-only) with this protein.
constexpr const char* kWaterBread = "Water Bread";
constexpr float kWaterBreadProtein = 42.5f;

// In a chapter of their own: Rye Sandwich uses Rye Loaf as an ingredient;
// Loop Bread A uses Loop Bread B, which uses A. A second Rye Sandwich, of
// kSecondSandwichServings, follows them.
constexpr const char* kSandwichChapter = "Sandwiches";
constexpr const char* kSandwich = "Rye Sandwich";
constexpr const char* kLoopA = "Loop Bread A";
constexpr const char* kLoopB = "Loop Bread B";
constexpr int kSecondSandwichServings = 4;

struct Reference {
    char type;
    const char* name;
    const char* content;
};
// Rye Loaf's references in list order.
const std::vector<Reference>& LoafReferences();

}  // namespace cookbook_source

// Writes the cookbook at path (any earlier file there is replaced) and the
// photo of Rye Loaf beside it. "" when it was made, else what failed.
std::string MakeCookbookSource(const std::string& path);
