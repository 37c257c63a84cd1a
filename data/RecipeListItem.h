#pragma once
// One entry of a recipe list, with the recipe's servings, chapter and
// nutrition; the sorted form adds the value of the sort column.

#include <cstdint>

#include "ListItem.h"
#include "Nutrition.h"

class CRecipeListItem : public CListItem {
    DECLARE_SERIAL(CRecipeListItem)
public:
    CRecipeListItem() = default;
    CRecipeListItem(const CRecipeListItem&) = default;
    CRecipeListItem& operator=(const CRecipeListItem&) = default;

    void CopyFrom(const CRecipeListItem& other) { *this = other; }
    bool IsEqual(const CRecipeListItem& other) const;
    bool IsNotEqual(const CRecipeListItem& other) const { return !IsEqual(other); }
    void Clear() { *this = CRecipeListItem(); }  // nutrition all zero
    // CListItem form, chosen servings, chapter id, the nutrition's 86-byte
    // image, servings. Reading skips the image's 4 header bytes.
    void Serialize(CArchive& ar) override;

    int16_t m_nServings = 0;        // the recipe's SERVINGS
    int16_t m_nChosenServings = 0;  // servings chosen for this entry; 0 when none
    CRecordId m_idChapter;          // the recipe's COOKBOOK
    NUTRITION m_Nutrition;
    int16_t m_nValue = 0;           // a further value of the owner's; not archived
    int16_t m_nRating = 0;          // the recipe's RATING; not archived
};

class CSortedRecipeListItem : public CRecipeListItem {
    DECLARE_SERIAL(CSortedRecipeListItem)
public:
    CSortedRecipeListItem() = default;
    CSortedRecipeListItem(const CSortedRecipeListItem&) = default;
    CSortedRecipeListItem& operator=(const CSortedRecipeListItem&) = default;

    void CopyFrom(const CSortedRecipeListItem& other) { *this = other; }
    bool IsEqual(const CSortedRecipeListItem& other) const;
    bool IsNotEqual(const CSortedRecipeListItem& other) const { return !IsEqual(other); }
    void Clear() { *this = CSortedRecipeListItem(); }
    void Serialize(CArchive& ar) override;  // CRecipeListItem form, sort value, sort text

    CString m_strSortText;
    float m_fSortValue = 0;  // value of the sort column shown beside the title
};
