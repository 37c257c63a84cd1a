#pragma once
// Shopping list items and the owning array of them. An item wraps one
// ingredient line with the recipe it came from and the flags the summary
// and the standing lists (pantry, frequent items) use. Every item carries a
// number that identifies it while the program runs; numbers are never stored.

#include <cstdint>
#include <memory>

#include "CString.h"
#include "CustObArray.h"
#include "IngData.h"
#include "Object.h"
#include "RecordId.h"

class RecipeListItem;

class CShoppingListItem : public CObject {
    DECLARE_SERIAL(CShoppingListItem)
public:
    CShoppingListItem();
    // Copies everything, the number too; bNewNumber then gives a new one.
    CShoppingListItem(const CShoppingListItem& other, bool bNewNumber);
    // A line of a recipe added at a factor: converted when the factor is above 1.
    CShoppingListItem(const CIngData& line, const RecipeListItem& recipe, double factor);
    CShoppingListItem(const CShoppingListItem& other) : CShoppingListItem(other, false) {}
    // As the copy, keeping this item's number.
    CShoppingListItem& operator=(const CShoppingListItem& other);
    ~CShoppingListItem() override;

    // The ingredient line's own form, text, recipe id (7 bytes), converted,
    // check mark, merged (2 bytes each).
    void Serialize(CArchive& ar) override;

    uint32_t GetId() const { return m_nNumber; }
    CIngData& Line() { return *m_pLine; }
    const CIngData& Line() const { return *m_pLine; }
    const CString& Name() const { return m_pLine->m_strName; }

    CString m_strText;     // recipe title, "Pantry Item", "Frequent Item" or the creator's text
    CRecordId m_idRecipe;  // the recipe the line came from
    int16_t m_nExcluded = 0;  // left out of the output being written; not stored
    int16_t m_nConverted = 0; // amounts scaled or merged: shown through the unit conversion
    int16_t m_nChecked = 0;   // the check mark
    int16_t m_nMerged = 0;    // a summary item that absorbed another

private:
    static uint32_t NextNumber();

    std::unique_ptr<CIngData> m_pLine;
    uint32_t m_nNumber;
};

class CShoppingList : public CCustObArray {
    DECLARE_SERIAL(CShoppingList)
public:
    CShoppingList();

    CShoppingListItem* GetItemAt(int nPosition) const
    {
        return dynamic_cast<CShoppingListItem*>(GetAt(nPosition));
    }
    // Empties the list, then holds copies of the source's items (same numbers).
    void CopyItems(const CShoppingList& source);
    // The first item whose ingredient name is exactly the text, or 0.
    CShoppingListItem* FindByName(const char* name, int* pIndex = nullptr) const;
    // The item with that number, or 0.
    CShoppingListItem* FindByKey(uint32_t number, int* pIndex = nullptr) const;
    // Appends the item; the list owns it. Returns its position.
    int AddItem(std::unique_ptr<CShoppingListItem> item);

private:
    template <class Match>
    CShoppingListItem* FindFirst(Match&& match, int* pIndex) const;
};
