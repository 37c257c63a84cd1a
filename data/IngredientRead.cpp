// The cookbook's reference data about ingredients: units, groupings and basic
// ingredients (read once and kept), single ingredients and units by id or name,
// the canonical unit of a line and the basic ingredient of a line.

#include <memory>

#include "CookbookDatabase.h"
#include "IngData.h"
#include "ListItem.h"
#include "PortRecordset.h"
#include "SchemaIds.h"
#include "SqlText.h"

namespace {

// Before any move, an empty result reports both BOF and EOF; either flag alone does not mean that
// there are no rows.
bool HasRow(const CPortRecordset& rs)
{
    return !(rs.IsBOF() && rs.IsEOF());
}

// The condition of a lookup by id or by name: exactly one of them must be set.
bool KeyCondition(const CRecordId& id, const CString& name, UINT idColumn, UINT nameColumn,
                  CString& condition)
{
    // An id number of 0 counts as not set. Id 12 with an empty name selects by id, id 0 with the
    // name "Salt" selects by name. With both set, or neither, the result is false and the
    // condition is left untouched.
    bool byName = id.GetNumber() == 0 && !name.IsEmpty();
    bool byId = id.GetNumber() != 0 && name.IsEmpty();
    if (byName)
        condition = IdCondition(nameColumn, name);
    else if (byId)
        condition = IdCondition(idColumn, id.GetText());
    return byName || byId;
}

// The MISC table holds rows of several types: "U" marks the units, and "G" the groupings read by
// GetGroupings.
CString UnitCondition()
{
    return IdCondition(kMiscType, "U");
}

}  // namespace

// A filled list is the sign that the units were read, so a failed open or a table without units is
// tried again at the next call. The reference is to the kept list itself, which owns its elements:
// callers must not delete them.
CCustObList& CCookbookDatabase::GetUnits()
{
    if (!m_UnitList.IsEmpty())
        return m_UnitList;
    // The readers here share the main record set, so the first call ends whatever a caller was
    // still reading from it. Later calls return before this line and leave it alone.
    CloseMain();
    if (!OpenTable(kMiscTable, UnitCondition()))
        return m_UnitList;
    CPortRecordset& rs = *m_pMainRecordset;
    while (!rs.IsEOF()) {
        auto unit = std::make_unique<CUnitRec>();
        // Only text, id and value are filled in. Type, system and the two factors keep their
        // default 0 in the kept units; FindUnit reads them.
        rs.GetTextById(kMiscString, unit->m_strText);
        rs.GetRecordIdById(kMiscItem, unit->m_idUnit);
        rs.GetDoubleById(kMiscValue, unit->m_dValue);
        m_UnitNameMap.SetAt(unit->m_idUnit.GetText(), unit->m_strText);
        m_UnitList.AddTail(unit.get());
        // Ownership is given up only after AddTail has returned. If AddTail throws, the unit is
        // still deleted by its pointer here.
        unit.release();
        rs.MoveNext();
    }
    return m_UnitList;
}

CMapStringToString& CCookbookDatabase::GetGroupings()
{
    // As with the units, an empty map means "not read yet", so a read that brought no groupings is
    // repeated.
    if (m_GroupingMap.GetCount() > 0)
        return m_GroupingMap;
    CloseMain();
    if (!OpenTable(kMiscTable, IdCondition(kMiscType, "G")))
        return m_GroupingMap;
    CPortRecordset& rs = *m_pMainRecordset;
    while (!rs.IsEOF()) {
        CRecordId id;
        CString name;
        rs.GetRecordIdById(kMiscItem, id);
        rs.GetTextById(kMiscString, name);
        // The key is the id's text, and SetAt replaces an existing entry: of two rows with the
        // same id the later name stays.
        m_GroupingMap.SetAt(id.GetText(), name);
        rs.MoveNext();
    }
    return m_GroupingMap;
}

// Kept in the same way as the units, but read without a condition, since the whole table consists
// of basic ingredients.
CCustObList& CCookbookDatabase::GetBasicIngredients()
{
    if (!m_BasicIngredientList.IsEmpty())
        return m_BasicIngredientList;
    CloseMain();
    if (!OpenTable(kBasicTable))
        return m_BasicIngredientList;
    CPortRecordset& rs = *m_pMainRecordset;
    while (!rs.IsEOF()) {
        auto item = std::make_unique<CListItem>();
        rs.GetTextById(kBasicName, item->m_strName);
        rs.GetRecordIdById(kBasicId, item->m_id);
        m_BasicIngredientList.AddTail(item.get());
        item.release();
        rs.MoveNext();
    }
    return m_BasicIngredientList;
}

// The record is both question and answer: it comes in with either id or name set and goes out
// filled. On FALSE its fields are unchanged, though the main record set has been closed.
BOOL CCookbookDatabase::GetIngredient(CIngRec& ingredient)
{
    CloseMain();
    CString condition;
    if (!KeyCondition(ingredient.m_idIngredient, ingredient.m_strName, kIngredientId, kIngredientName,
                      condition))
        return FALSE;
    if (!OpenTable(kIngredientTable, condition) || !HasRow(*m_pMainRecordset))
        return FALSE;
    CPortRecordset& rs = *m_pMainRecordset;
    // The key fields are overwritten too. A record that now has both id and name is refused by
    // KeyCondition, so one of them must be cleared before it is used for another lookup.
    rs.GetRecordIdById(kIngredientId, ingredient.m_idIngredient);
    rs.GetTextById(kIngredientName, ingredient.m_strName);
    rs.GetTextById(kIngredientPlural, ingredient.m_strPlural);
    rs.GetRecordIdById(kIngredientGrouping, ingredient.m_idGrouping);
    rs.GetDoubleById(kIngredientFractional, ingredient.m_dPieceWeight);
    rs.GetDoubleById(kIngredientLiquid, ingredient.m_dLiquidWeight);
    rs.GetDoubleById(kIngredientDry, ingredient.m_dDryWeight);
    rs.GetShortValueById(kIngredientSeasoning, ingredient.m_nSeasoning);
    return TRUE;
}

BOOL CCookbookDatabase::FindUnit(CUnitRec& unit)
{
    CloseMain();
    CString key;
    if (!KeyCondition(unit.m_idUnit, unit.m_strText, kMiscItem, kMiscString, key))
        return FALSE;
    // The type condition has to stay beside the key: a grouping with the same text as the unit
    // would otherwise match as well. HasRow is reached only after a successful open.
    if (!OpenTable(kMiscTable, UnitCondition() + " AND " + key) || !HasRow(*m_pMainRecordset))
        return FALSE;
    CPortRecordset& rs = *m_pMainRecordset;
    rs.GetRecordIdById(kMiscItem, unit.m_idUnit);
    rs.GetTextById(kMiscString, unit.m_strText);
    rs.GetDoubleById(kMiscValue, unit.m_dValue);
    rs.GetShortById(kMiscSystem, unit.m_nSystem);
    rs.GetShortById(kMiscUnitType, unit.m_nType);
    rs.GetDoubleById(kMiscFactor1, unit.m_dFactor1);
    rs.GetDoubleById(kMiscFactor2, unit.m_dFactor2);
    return TRUE;
}

// Replaces the line's unit with the first listed one that has the same value and a lower id
// number. A line with unit 000007 and value 5 takes 000003 if that unit's value is 5 too. TRUE
// does not mean that a unit was replaced: without a match the line stays as it was. FALSE comes
// only from a list element that is not a unit.
BOOL CCookbookDatabase::FindCachedUnit(CIngData& line)
{
    CCustObList& units = GetUnits();
    for (POSITION pos = units.GetHeadPosition(); pos;) {
        auto* unit = dynamic_cast<CUnitRec*>(units.GetNext(pos));
        if (!unit)
            return FALSE;
        if (unit->m_dValue == line.m_dUnitValue && unit->m_idUnit.GetNumber() < line.m_idUnit.GetNumber()) {
            line.m_idUnit = unit->m_idUnit;
            line.m_strUnit = unit->m_strText;
            line.m_dUnitValue = unit->m_dValue;
            return TRUE;
        }
    }
    return TRUE;
}

// FALSE only for a line without an item id, which is left unchanged. Otherwise TRUE, whether or
// not a basic ingredient was found.
BOOL CCookbookDatabase::GetBasicIngredient(CIngData& line)
{
    CloseMain();
    if (line.m_idItem.GetNumber() == 0)
        return FALSE;
    BOOL opened = OpenTable(kShowBasicIngredient, IdCondition(kCatItemItem, line.m_idItem.GetText()));
    if (opened && HasRow(*m_pMainRecordset)) {
        m_pMainRecordset->GetRecordIdById(kBasicId, line.m_idBasic);
        m_pMainRecordset->GetTextById(kBasicName, line.m_strBasic);
    } else {
        // A failed open and an empty result end alike: the fields are cleared, so that a basic
        // ingredient from an earlier item does not stay on the line.
        line.m_idBasic = CRecordId();
        line.m_strBasic.Empty();
    }
    return TRUE;
}
