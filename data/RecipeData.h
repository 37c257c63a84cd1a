#pragma once
// A whole recipe with its categories, ingredient lines and references, as it
// travels between the database object, the windows and the reports. The
// record owns everything it points to.

#include <cstdint>
#include <memory>

#include "CString.h"
#include "CustObArray.h"
#include "CustObList.h"
#include "Nutrition.h"
#include "Object.h"
#include "RecordId.h"

// The parts of a recipe that a load reads and the record keeps.
constexpr BYTE RECIPE_PART_INGREDIENTS = 0x01;
constexpr BYTE RECIPE_PART_CATEGORIES = 0x02;
constexpr BYTE RECIPE_PART_NUTRITION = 0x04;
constexpr BYTE RECIPE_PART_REFERENCES = 0x08;
constexpr BYTE RECIPE_PART_MAIN = 0x10;  // the recipe row and the chapter name
constexpr BYTE RECIPE_PART_CANONICAL_UNITS = 0x20;

class CRecipeData : public CObject {
    DECLARE_SERIAL(CRecipeData)
public:
    CRecipeData();
    CRecipeData(const CRecipeData& other);
    CRecipeData& operator=(const CRecipeData& other) { CopyFrom(other); return *this; }
    ~CRecipeData() override;

    // The defaults: servings 0, all four times "0:00".
    void Init();
    // Empties the record for reuse: parts 0, ids "000000", texts empty,
    // rating 0, servings 1, the three working times "0:00" (the total time
    // keeps its text), cost 0, no nutrition, the lists emptied.
    void Clear();
    // Copies every field, the nutrition record (or none) and new copies of
    // every category, ingredient line and reference.
    void CopyFrom(const CRecipeData& other);
    // Deletes every category and ingredient line and every reference.
    void DeleteLists();

    NUTRITION* GetNutrition();  // created zeroed on first request; never 0
    const NUTRITION* PeekNutrition() const { return m_pNutrition.get(); }  // 0 when none
    void SetNutrition(const NUTRITION* pNutrition);  // keeps a copy, or none

    const CString& GetPrepTime() const { return m_strPrepTime; }
    const CString& GetCookTime() const { return m_strCookTime; }
    const CString& GetStandTime() const { return m_strStandTime; }
    const CString& GetTotalTime() const { return m_strTotalTime; }

    // CategoryListItem entries; CIngData lines in recipe order; references.
    CCustObList& GetCategories() { return m_Categories; }
    CCustObList& GetIngredients() { return m_Ingredients; }
    CRefList& GetReferences() { return m_References; }
    const CCustObList& GetCategories() const { return m_Categories; }
    const CCustObList& GetIngredients() const { return m_Ingredients; }
    const CRefList& GetReferences() const { return m_References; }

    // Same count and equal items at each position: they tell the recipe
    // store which parts of an edited recipe to rewrite.
    bool CategoriesEqual(const CCustObList& other) const;
    bool IngredientsEqual(const CCustObList& other) const;
    bool ReferencesEqual(const CRefList& other) const;

    // The total time, the cost, the cost unit and the nutrition are not archived.
    void Serialize(CArchive& ar) override;

    BYTE m_byLoadedParts = 0;      // RECIPE_PART_* bits held
    CRecordId m_idChapter;         // COOKBOOK
    CString m_strChapter;          // the chapter's title
    CRecordId m_idRecipe;          // RECIPE
    CString m_strTitle;            // TITLE
    CString m_strSubtitle;         // SUBTITLE
    int16_t m_nRating = 0;         // RATING: 3 Excellent, 2 Great, 1 Good, 0 none, -1 Skip it
    CString m_strIntro;            // INTRO
    int16_t m_nServings = 0;       // SERVINGS
    CString m_strYieldUnit;        // YIELD_UNIT
    // "h:mm"; the database keeps minutes (PREP_MIN, COOK_MIN, STND_MIN, TOTAL_MIN).
    CString m_strPrepTime;
    CString m_strCookTime;
    CString m_strStandTime;
    CString m_strTotalTime;
    CString m_strSource;           // SOURCE
    CString m_strOrigin;           // ORIGINAL
    CString m_strPage;             // PAGE
    CString m_strDate;             // DATE_FLD
    CString m_strDirections;       // DIRECTIONS
    double m_dCost = 0;            // COST
    CString m_strCostUnit;         // COST_UNIT

private:
    std::unique_ptr<NUTRITION> m_pNutrition;
    CCustObList m_Categories;
    CCustObList m_Ingredients;
    CRefList m_References;
};
