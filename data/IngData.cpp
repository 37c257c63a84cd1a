/*
 * Copies, compares, scales and archives an ingredient line, each with its own choice of fields, so
 * a new field has to be considered in CopyFrom, IsEqual and Serialize separately. The unit is
 * stored flat in the line, and GetUnit and SetUnit translate it to and from a CUnitRec. Nutrition
 * hangs off an owned pointer whose absence carries meaning. GetNutritionScale reads the weights
 * and unit fields, and may fill in a weight as it goes.
 */
#include "IngData.h"

#include "Archive.h"
#include "RecordArchive.h"

IMPLEMENT_DYNAMIC(CIngRec, CObject)
IMPLEMENT_DYNAMIC(CUnitRec, CObject)
IMPLEMENT_SERIAL(CIngData, CObject, 2)

CIngRec::CIngRec(const CRecordId& id, const char* name) : m_idIngredient(id)
{
    if (name && *name)
        m_strName = name;
}

CUnitRec::CUnitRec(const CRecordId& id, const char* text) : m_idUnit(id), m_strText(text)
{
}

CIngData::CIngData(const CIngData& other) : CObject()
{
    CopyFrom(other);
}

CIngData::~CIngData() = default;

void CIngData::CopyFrom(const CIngData& other)
{
    if (&other == this)
        return;
    m_lLineKey = other.m_lLineKey;
    m_idItem = other.m_idItem;
    m_strName = other.m_strName;
    m_strPlural = other.m_strPlural;
    m_strPreparation = other.m_strPreparation;
    m_nSeasoning = other.m_nSeasoning;
    m_strType = other.m_strType;
    m_dMaxQty = other.m_dMaxQty;
    m_dMinQty = other.m_dMinQty;
    m_dPieceWeight = other.m_dPieceWeight;
    m_dLiquidWeight = other.m_dLiquidWeight;
    m_dDryWeight = other.m_dDryWeight;
    m_nOptional = other.m_nOptional;
    m_nSwitch = other.m_nSwitch;
    m_idBrand = other.m_idBrand;
    m_strBrand = other.m_strBrand;
    m_idGrouping = other.m_idGrouping;
    m_strGrouping = other.m_strGrouping;
    // The basic ingredient is this line's own lookup result: it stays.
    m_idUnit = other.m_idUnit;
    m_strUnit = other.m_strUnit;
    m_nUnitType = other.m_nUnitType;
    m_dUnitValue = other.m_dUnitValue;
    m_dUnitFactor1 = other.m_dUnitFactor1;
    m_dUnitFactor2 = other.m_dUnitFactor2;
    m_nSystem = other.m_nSystem;
    SetNutrition(other.m_pNutrition.get());
}

bool CIngData::IsEqual(const CIngData& other) const
{
    // Entered when at least one side has nutrition; a record on one side only makes the lines
    // unequal, even if its values are all zero. Calling GetNutrition on one of two equal lines can
    // therefore make them differ.
    if (m_pNutrition || other.m_pNutrition) {
        if (!m_pNutrition || !other.m_pNutrition || !m_pNutrition->IsEqual(*other.m_pNutrition))
            return false;
    }
    // The amounts and weights are compared exactly, without a tolerance, so a value that was
    // recalculated with a different rounding counts as a change.
    return m_strType == other.m_strType && m_dMinQty == other.m_dMinQty &&
           m_dMaxQty == other.m_dMaxQty && m_idUnit == other.m_idUnit &&
           m_idGrouping == other.m_idGrouping && m_strGrouping == other.m_strGrouping &&
           m_strName == other.m_strName && m_strPlural == other.m_strPlural &&
           m_idItem == other.m_idItem && m_strPreparation == other.m_strPreparation &&
           m_nSeasoning == other.m_nSeasoning && m_dPieceWeight == other.m_dPieceWeight &&
           m_dLiquidWeight == other.m_dLiquidWeight && m_dDryWeight == other.m_dDryWeight &&
           m_nOptional == other.m_nOptional && m_nSwitch == other.m_nSwitch &&
           m_nSystem == other.m_nSystem && m_dUnitValue == other.m_dUnitValue &&
           m_nUnitType == other.m_nUnitType && m_dUnitFactor1 == other.m_dUnitFactor1 &&
           m_dUnitFactor2 == other.m_dUnitFactor2 && m_strUnit == other.m_strUnit;
}

bool CIngData::IsBlank() const
{
    // Trims copies, so the line keeps its text; a name or preparation made only of spaces counts
    // as empty.
    CString name = m_strName;
    name.TrimLeft(" ");
    CString preparation = m_strPreparation;
    preparation.TrimLeft(" ");
    // A unit number of 1 still counts as no unit, because a new line starts with unit id 000001
    // rather than none.
    return m_idItem.GetNumber() == 0 && name.IsEmpty() && preparation.IsEmpty() && m_dMinQty == 0 &&
           m_dMaxQty == 0 && m_idUnit.GetNumber() <= 1;
}

NUTRITION* CIngData::GetNutrition()
{
    // Creating the record changes the line's state; code that only looks should use PeekNutrition.
    // The line keeps ownership of the returned pointer.
    if (!m_pNutrition)
        m_pNutrition = std::make_unique<NUTRITION>();
    return m_pNutrition.get();
}

void CIngData::SetNutrition(const NUTRITION* pNutrition)
{
    // The copy is made before the old record is released, so passing the line's own record works.
    // Pointers obtained earlier from GetNutrition or PeekNutrition are invalid afterwards.
    m_pNutrition = pNutrition ? std::make_unique<NUTRITION>(*pNutrition) : nullptr;
}

float CIngData::GetNutritionScale()
{
    // A zero amount or unit factor is taken as 1, so that an unset field does not turn the whole
    // product into 0.
    const double quantity = m_dMinQty != 0.0 ? m_dMinQty : 1.0;
    const double factor = m_dUnitFactor1 != 0.0 ? m_dUnitFactor1 : 1.0;
    // One base dry measure is eight liquid ones.
    if (!(m_dLiquidWeight > 0.0) && m_dDryWeight > 0.0)
        m_dLiquidWeight = m_dDryWeight * 0.125;
    // With either weight known, both are set from here on: liquid 30 gives dry 240, and dry 240
    // gives liquid 30. The result stays in the line, where IsEqual and Serialize see it.
    if (!(m_dDryWeight > 0.0) && m_dLiquidWeight > 0.0)
        m_dDryWeight = m_dLiquidWeight * 8.0;

    double weight;
    switch (m_nUnitType) {
    case 0:
    case 5:
        weight = m_dPieceWeight * factor;
        break;
    case 1:
        weight = m_dLiquidWeight * factor;
        break;
    case 2:
        weight = m_dDryWeight * factor;
        break;
    case 3:
        weight = m_dLiquidWeight != 0.0
                     ? m_dLiquidWeight * factor
                     : m_dDryWeight * (m_dUnitFactor2 != 0.0 ? m_dUnitFactor2 : 1.0);
        break;
    case 4:
        weight = static_cast<double>(28.4f) * factor;  // grams per ounce, a 32-bit constant
        break;
    default:
        weight = 1.0;
        break;
    }
    // With no weight known, each unit counts as one gram: an amount of 3 gives 0.03 rather than 0.
    if (weight == 0.0)
        weight = 1.0;
    // Dividing by 100 matches values given per 100 grams. An amount of 2 in a weight unit of
    // factor 16 is 2 * 28.4 * 16 = 908.8 grams, a scale of about 9.09.
    return static_cast<float>(quantity * weight * static_cast<double>(0.01f));
}

CUnitRec CIngData::GetUnit() const
{
    CUnitRec unit(m_idUnit, m_strUnit);
    unit.m_nType = m_nUnitType;
    unit.m_nSystem = m_nSystem;
    unit.m_dValue = m_dUnitValue;
    unit.m_dFactor1 = m_dUnitFactor1;
    unit.m_dFactor2 = m_dUnitFactor2;
    return unit;
}

void CIngData::SetUnit(const CUnitRec& unit)
{
    // Must mirror GetUnit field by field; a unit field added to one and not the other is lost on a
    // round trip.
    m_idUnit = unit.m_idUnit;
    m_strUnit = unit.m_strText;
    m_nUnitType = unit.m_nType;
    m_nSystem = unit.m_nSystem;
    m_dUnitValue = unit.m_dValue;
    m_dUnitFactor1 = unit.m_dFactor1;
    m_dUnitFactor2 = unit.m_dFactor2;
}

// The line key, the brand, the unit value and the nutrition are not archived.
void CIngData::Serialize(CArchive& ar)
{
    // One list serves both storing and loading, so its order is the file layout: moving, adding or
    // removing a field makes existing archives unreadable unless the versions are told apart.
    // Fields left out keep their current values on loading.
    ArchiveFields(ar, m_idItem, m_strName, m_strPlural, m_strPreparation, m_nSeasoning, m_strType,
                  m_dMaxQty, m_dMinQty, m_dPieceWeight, m_dLiquidWeight, m_dDryWeight, m_nOptional,
                  m_nSwitch, m_idGrouping, m_strGrouping, m_idBasic, m_strBasic, m_idUnit, m_strUnit,
                  m_nUnitType, m_dUnitFactor1, m_dUnitFactor2, m_nSystem);
}
