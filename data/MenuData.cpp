/*
 * Fills meal plan items from database rows and copies, clears and archives whole plans. A plan
 * keeps its entries in object lists and its nutrition in a record of its own, so copying goes
 * through CopyFrom, which clones each entry instead of sharing it. The archive form is narrower
 * than a copy: it carries the name, description, id and items.
 */
#include "MenuData.h"

#include "CategoryListItem.h"
#include "IngData.h"
#include "RecordArchive.h"
#include "RowSource.h"
#include "SchemaIds.h"

IMPLEMENT_SERIAL(CMenuItem, CObject, 2)
IMPLEMENT_SERIAL(CMenuData, CObject, 2)

void CMenuItem::ReadRecipeRow(CRowSource& row)
{
    m_strType = "R";
    row.GetTextById(kRecipeTitle, m_strText);
    row.GetRecordIdById(kRecipeId, m_idItem);
    row.GetShortById(kRecipeServings, m_nServings);
    // Set rather than left alone, so that an item object filled before does not keep its old meal
    // and day.
    m_nMeal = 0;
    m_nDay = 0;
}

void CMenuItem::ReadIngredientRow(CRowSource& row)
{
    m_strType = "I";
    row.GetTextById(kIngredientName, m_strText);
    row.GetRecordIdById(kIngredientId, m_idItem);
    m_nServings = 0;
    m_nMeal = 0;
    m_nDay = 0;
}

void CMenuItem::ReadItemRow(CRowSource& row)
{
    row.GetTextById(kMenuItemType, m_strType);
    row.GetTextById(kMenuItemString, m_strText);
    row.GetRecordIdById(kMenuItemItem, m_idItem);
    row.GetShortById(kMenuItemServings, m_nServings);
    row.GetShortById(kMenuItemDay, m_nDay);
    row.GetShortById(kMenuItemMeal, m_nMeal);
}

void CMenuItem::Serialize(CArchive& ar)
{
    // One call serves both storing and loading, so the order of the arguments is the stored
    // format.
    ArchiveFields(ar, m_strText, m_strType, m_idItem, m_nServings, m_nMeal, m_nDay);
}

CMenuData::CMenuData()
    : m_Items(RUNTIME_CLASS(CMenuItem)),
      m_Categories(RUNTIME_CLASS(CategoryListItem)),
      m_Ingredients(RUNTIME_CLASS(CIngData))
{
}

// Running the default constructor first gives the three object lists their entry classes. They are
// also empty then, so the appending in CopyFrom yields a plain copy.
CMenuData::CMenuData(const CMenuData& other) : CMenuData()
{
    CopyFrom(other);
}

CMenuData::~CMenuData() = default;

void CMenuData::Clear()
{
    m_Items.DeleteAll();
    m_Categories.DeleteAll();
    m_Ingredients.DeleteAll();
    m_References.DeleteAll();
    m_pNutrition = std::make_unique<NUTRITION>();
    m_strName.Empty();
    m_strDescription.Empty();
    m_idMenu = CRecordId();
    m_nServings = 0;
}

void CMenuData::CopyFrom(const CMenuData& other)
{
    if (&other == this)
        return;  // appending a plan to itself would double it
    m_strName = other.m_strName;
    m_idMenu = other.m_idMenu;
    m_strDescription = other.m_strDescription;
    m_nServings = other.m_nServings;
    SetNutrition(other.m_pNutrition.get());
    m_Items.AppendCopies<CMenuItem>(other.m_Items);
    m_Categories.AppendCopies<CategoryListItem>(other.m_Categories);
    m_Ingredients.AppendCopies<CIngData>(other.m_Ingredients);
    for (int i = 0; i < other.m_References.GetSize(); ++i) {
        if (const RefListItem* source = other.m_References.GetItem(i)) {
            auto copy = std::make_unique<RefListItem>(*source);
            // The unique_ptr still holds the copy while Add runs, so an exception there frees it;
            // release follows once the list has the pointer.
            m_References.Add(copy.get());
            copy.release();
        }
    }
}

bool CMenuData::HasDayOrMeal() const
{
    for (POSITION pos = m_Items.GetHeadPosition(); pos;) {
        // GetNext moves pos on and makes it null after the last item, which ends the loop.
        const CMenuItem* item = dynamic_cast<const CMenuItem*>(m_Items.GetNext(pos));
        if (item && (item->m_nDay != 0 || item->m_nMeal != 0))
            return true;
    }
    return false;
}

NUTRITION* CMenuData::GetNutrition()
{
    if (!m_pNutrition)
        m_pNutrition = std::make_unique<NUTRITION>();
    return m_pNutrition.get();
}

void CMenuData::SetNutrition(const NUTRITION* pNutrition)
{
    m_pNutrition = pNutrition ? std::make_unique<NUTRITION>(*pNutrition) : nullptr;
}

void CMenuData::Serialize(CArchive& ar)
{
    ArchiveFields(ar, m_strName, m_strDescription, m_idMenu);
    m_Items.Serialize(ar);
}
