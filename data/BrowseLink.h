#pragma once
// What the data layer asks of the browse context: the servings the user chose
// for a recipe, and the meal plan list of a category. The browse context lives
// in the shell, above this layer; it installs itself here while it exists.

#include <cstdint>

class CItemArray;
class CRecordId;

class CBrowseLink {
public:
    virtual ~CBrowseLink() = default;
    // The servings chosen for the recipe during this run; 0 when none.
    virtual int16_t GetServings(const CRecordId& id) = 0;
    // Fills the browse context's meal plan list with the meal plans of the
    // category and answers it.
    virtual CItemArray* MealPlansOfCategory(int32_t categoryId) = 0;

protected:
    CBrowseLink() = default;
    CBrowseLink(const CBrowseLink&) = delete;
    CBrowseLink& operator=(const CBrowseLink&) = delete;
};

// Installs the link (0 removes it); returns the one installed before.
CBrowseLink* SetBrowseLink(CBrowseLink* link);
// The installed link, or 0.
CBrowseLink* GetBrowseLink();
