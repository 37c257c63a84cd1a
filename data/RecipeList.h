#pragma once
// The recipes a shopping list was built from: ListItem (text, record id,
// value), RecipeListItem (servings, chapter, nutrition) and the owning array
// RecipeList. These are the shopping file's own classes, archived under
// their own names; the recipe list entries of the windows are CRecipeListItem.

#include <cstdint>

#include "CString.h"
#include "CustObArray.h"
#include "Nutrition.h"
#include "Object.h"
#include "RecordId.h"

class CRecipeListItem;

class ListItem : public CObject {
    DECLARE_SERIAL(ListItem)
public:
    ListItem() = default;
    ListItem(const ListItem&) = default;
    ListItem& operator=(const ListItem&) = default;

    void Serialize(CArchive& ar) override;  // text, record id (7 bytes), value (2)

    CString m_strText;
    CRecordId m_id;
    int16_t m_nValue = 0;
};

class RecipeListItem : public ListItem {
    DECLARE_SERIAL(RecipeListItem)
public:
    RecipeListItem() = default;
    explicit RecipeListItem(const CRecipeListItem& recipe);
    RecipeListItem(const RecipeListItem&) = default;
    RecipeListItem& operator=(const RecipeListItem&) = default;

    // ListItem form, recipe servings, chosen servings, chapter id, the
    // nutrition's 86-byte image, the last value.
    void Serialize(CArchive& ar) override;

    int16_t m_nServings = 0;        // the recipe's own servings
    int16_t m_nChosenServings = 0;  // the servings it was added for
    CRecordId m_idChapter;
    NUTRITION m_Nutrition;
    int16_t m_nLast = 0;            // only stored and read back
};

class RecipeList : public CCustObArray {
    DECLARE_SERIAL(RecipeList)
public:
    RecipeList();
    RecipeListItem* GetEntry(int nPosition) const { return dynamic_cast<RecipeListItem*>(GetAt(nPosition)); }
    // The first entry with that record id, or 0.
    RecipeListItem* Find(const CRecordId& id) const;
};
