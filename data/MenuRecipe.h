#pragma once
// The short list of recipes (name, id, chosen servings) that the Specials
// list hands to its display and print jobs.

#include <cstdint>

#include "CString.h"
#include "ObArray.h"
#include "Object.h"
#include "RecordId.h"

class CMenuRecipe : public CObject {
    DECLARE_SERIAL(CMenuRecipe)
public:
    CMenuRecipe() = default;
    CMenuRecipe(int16_t nServings, const CRecordId& id, const char* name)
        : m_strName(name), m_idRecipe(id), m_nServings(nServings) {}
    CMenuRecipe(const CMenuRecipe&) = default;
    CMenuRecipe& operator=(const CMenuRecipe&) = default;

    void Serialize(CArchive& ar) override;  // name, id (7 bytes), servings

    CString m_strName;
    CRecordId m_idRecipe;
    int16_t m_nServings = 0;  // chosen servings
};

// Owns its entries: DeleteAll empties it, and so does its destructor.
// Copy, Append and inserting a whole array are deleted (they would leave an
// entry with two owners).
class CMenuRecipeList : public CObArray {
    DECLARE_SERIAL(CMenuRecipeList)
public:
    CMenuRecipeList() = default;
    ~CMenuRecipeList() override;

    // Appends a new entry; returns the new count.
    int AddRecipe(int16_t nServings, const CRecordId& id, const char* name);
    void DeleteAll();
    CMenuRecipe* GetRecipe(int nPosition) const { return dynamic_cast<CMenuRecipe*>(GetAt(nPosition)); }

    // The object array form. Loading replaces the entries; they must be
    // CMenuRecipe objects, each held once.
    void Serialize(CArchive& ar) override;

    void Copy(const VxcArray<CObject*, CObject*>&) = delete;
    int Append(const VxcArray<CObject*, CObject*>&) = delete;
    using CObArray::InsertAt;
    void InsertAt(int, const VxcArray<CObject*, CObject*>*) = delete;
};
