/*
 * Builds, copies, archives and searches shopping list items, each holding its own copy of one
 * ingredient line beside the recipe's title and id. Items draw their numbers from one counter
 * shared by the whole program, and the list finds an item by that number or by ingredient name
 * through the same linear search. Loading and storing share one routine, which refuses a loaded
 * line whose amounts are out of range.
 */
#include "ShoppingList.h"

#include <cmath>

#include "RecipeList.h"
#include "RecordArchive.h"

IMPLEMENT_SERIAL(CShoppingListItem, CObject, 12)
IMPLEMENT_SERIAL(CShoppingList, CCustObArray, 10)

namespace {

// What a kitchen amount or unit size can be. A file holding anything else is
// damaged, and its numbers must not reach the amount texts.
constexpr double kLargestAmount = 1e9;

// Zero and 1e9 both pass; a negative value, an infinity or NaN fails.
bool Sane(double value)
{
    return std::isfinite(value) && value >= 0 && value <= kLargestAmount;
}

bool HasSaneAmounts(const CIngData& line)
{
    return Sane(line.m_dMinQty) && Sane(line.m_dMaxQty) && Sane(line.m_dUnitFactor1) &&
           Sane(line.m_dUnitFactor2) && Sane(line.m_dPieceWeight) && Sane(line.m_dLiquidWeight) &&
           Sane(line.m_dDryWeight);
}

}  // namespace

uint32_t CShoppingListItem::NextNumber()
{
    static uint32_t counter = 0;
    return counter++;
}

CShoppingListItem::CShoppingListItem()
    : m_idRecipe("000000"), m_pLine(std::make_unique<CIngData>()), m_nNumber(NextNumber())
{
}

// The ingredient line is cloned, so changing one item's amounts leaves the other's alone.
CShoppingListItem::CShoppingListItem(const CShoppingListItem& other, bool bNewNumber)
    : CObject(),
      m_strText(other.m_strText),
      m_idRecipe(other.m_idRecipe),
      m_nExcluded(other.m_nExcluded),
      m_nConverted(other.m_nConverted),
      m_nChecked(other.m_nChecked),
      m_nMerged(other.m_nMerged),
      m_pLine(std::make_unique<CIngData>(*other.m_pLine)),
      m_nNumber(bNewNumber ? NextNumber() : other.m_nNumber)
{
}

// Only the flag depends on the factor: 2.0 gives m_nConverted 1, while 1.0 and 0.5 give 0. The
// line is copied with its amounts as passed in.
CShoppingListItem::CShoppingListItem(const CIngData& line, const RecipeListItem& recipe, double factor)
    : m_strText(recipe.m_strText),
      m_idRecipe(recipe.m_id),
      m_nConverted(factor > 1.0 ? 1 : 0),
      m_pLine(std::make_unique<CIngData>(line)),
      m_nNumber(NextNumber())
{
}

// m_nNumber is not assigned, so FindByKey still finds this item by its old number after the
// content is replaced.
CShoppingListItem& CShoppingListItem::operator=(const CShoppingListItem& other)
{
    if (this == &other)
        return *this;
    m_strText = other.m_strText;
    m_idRecipe = other.m_idRecipe;
    m_nExcluded = other.m_nExcluded;
    m_nConverted = other.m_nConverted;
    m_nChecked = other.m_nChecked;
    m_nMerged = other.m_nMerged;
    m_pLine = std::make_unique<CIngData>(*other.m_pLine);
    return *this;
}

CShoppingListItem::~CShoppingListItem() = default;

void CShoppingListItem::Serialize(CArchive& ar)
{
    if (!m_pLine)
        m_pLine = std::make_unique<CIngData>();
    m_pLine->Serialize(ar);
    // The order here is the stored order, so moving a field breaks existing files.
    ArchiveFields(ar, m_strText, m_idRecipe, m_nConverted, m_nChecked, m_nMerged);
    if (ar.IsLoading() && !HasSaneAmounts(*m_pLine))
        throw CArchiveException(CArchiveException::generic);
}

CShoppingList::CShoppingList() : CCustObArray(RUNTIME_CLASS(CShoppingListItem))
{
}

void CShoppingList::CopyItems(const CShoppingList& source)
{
    // Without this check DeleteAll would destroy the very items about to be copied.
    if (&source == this)
        return;
    DeleteAll();
    for (int i = 0; i < source.GetSize(); ++i)
        if (const CShoppingListItem* item = source.GetItemAt(i))
            AddItem(std::make_unique<CShoppingListItem>(*item, false));
}

// Stops at the first match and skips positions without an item. The index is written only on a
// match, so the caller's value survives a failed search.
template <class Match>
CShoppingListItem* CShoppingList::FindFirst(Match&& match, int* pIndex) const
{
    for (int i = 0; i < GetSize(); ++i) {
        CShoppingListItem* item = GetItemAt(i);
        if (item && match(*item)) {
            if (pIndex)
                *pIndex = i;
            return item;
        }
    }
    return nullptr;
}

CShoppingListItem* CShoppingList::FindByName(const char* name, int* pIndex) const
{
    return FindFirst([name](const CShoppingListItem& item) { return item.Name() == name; }, pIndex);
}

CShoppingListItem* CShoppingList::FindByKey(uint32_t number, int* pIndex) const
{
    return FindFirst([number](const CShoppingListItem& item) { return item.GetId() == number; }, pIndex);
}

int CShoppingList::AddItem(std::unique_ptr<CShoppingListItem> item)
{
    // The unique_ptr keeps the item until Add has returned, so it is freed if Add throws.
    int position = Add(item.get());
    item.release();
    return position;
}
