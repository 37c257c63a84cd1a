#pragma once
// A meal plan: a named list of items (recipes, other meal plans, ingredients
// and free text), each on a day and at a meal with a number of servings,
// together with its categories, ingredient lines, references and nutrition.

#include <cstdint>
#include <memory>

#include "CString.h"
#include "CustObArray.h"
#include "CustObList.h"
#include "Nutrition.h"
#include "Object.h"
#include "RecordId.h"

class CRowSource;

// One item of a meal plan (an MN_ITEM row).
class CMenuItem : public CObject {
    DECLARE_SERIAL(CMenuItem)
public:
    CMenuItem() = default;
    CMenuItem(const CMenuItem&) = default;
    CMenuItem& operator=(const CMenuItem&) = default;

    // From a recipe row: kind "R", TITLE, RECIPE, SERVINGS; meal and day 0.
    virtual void ReadRecipeRow(CRowSource& row);
    // From an ingredient row: kind "I", NAME, INGREDIENT; servings, meal and day 0.
    virtual void ReadIngredientRow(CRowSource& row);
    // From an MN_ITEM row: TYPE, STRING, ITEM, SERVINGS, DAY and MEAL.
    virtual void ReadItemRow(CRowSource& row);

    // Text, kind text, item id (7 bytes), servings, meal, day.
    void Serialize(CArchive& ar) override;

    CString m_strText;         // STRING: the item's title or free text
    CString m_strType;         // TYPE: "R", "M", "I" or "E"
    CRecordId m_idItem;        // ITEM: the recipe, meal plan or ingredient
    int16_t m_nServings = 0;   // SERVINGS
    int16_t m_nMeal = 0;       // MEAL: 0 none to 6 evening snack
    int16_t m_nDay = 0;        // DAY: 0 for none
};

class CMenuData : public CObject {
    DECLARE_SERIAL(CMenuData)
public:
    CMenuData();
    // Defaults, then CopyFrom.
    CMenuData(const CMenuData& other);
    CMenuData& operator=(const CMenuData& other) { CopyFrom(other); return *this; }
    ~CMenuData() override;

    // Deletes every item, category, ingredient line and reference; a zeroed
    // nutrition record (a cleared plan always has one); name, description
    // empty, id "000000", servings 0.
    void Clear();
    // Copies name, id, description, servings and the nutrition record (or
    // none), then APPENDS copies of the source's items, categories, lines and
    // references: clear the plan first for a plain copy.
    void CopyFrom(const CMenuData& other);

    CCustObList& GetItems() { return m_Items; }  // CMenuItem entries, in order
    const CCustObList& GetItems() const { return m_Items; }
    CCustObList& GetCategories() { return m_Categories; }    // CategoryListItem
    CCustObList& GetIngredients() { return m_Ingredients; }  // CIngData
    CRefList& GetReferences() { return m_References; }
    const CCustObList& GetCategories() const { return m_Categories; }
    const CCustObList& GetIngredients() const { return m_Ingredients; }
    const CRefList& GetReferences() const { return m_References; }

    // True when any item has a day or a meal other than 0.
    bool HasDayOrMeal() const;

    NUTRITION* GetNutrition();  // created zeroed on first request; never 0
    const NUTRITION* PeekNutrition() const { return m_pNutrition.get(); }  // 0 when none
    void SetNutrition(const NUTRITION* pNutrition);  // keeps a copy, or none

    // Name, description, id (7 bytes), the item list. Loading replaces the items.
    void Serialize(CArchive& ar) override;

    CString m_strName;         // NAME
    CRecordId m_idMenu;        // MENU
    CString m_strDescription;  // DESCRIPTION
    int16_t m_nServings = 0;   // SERVINGS

private:
    CCustObList m_Items;
    std::unique_ptr<NUTRITION> m_pNutrition;
    CCustObList m_Categories;
    CCustObList m_Ingredients;
    CRefList m_References;
};
