#pragma once
// One ingredient line of a recipe together with the ingredient's own data and
// its unit (CIngData), one row of the ingredient table (CIngRec) and one unit
// of measure (CUnitRec).

#include <cstdint>
#include <memory>

#include "CString.h"
#include "Nutrition.h"
#include "Object.h"
#include "RecordId.h"

// One row of the ingredient table.
class CIngRec : public CObject {
    DECLARE_DYNAMIC(CIngRec)
public:
    CIngRec() = default;
    // The name is taken only when it is not empty.
    CIngRec(const CRecordId& id, const char* name);
    CIngRec(const CIngRec&) = default;
    CIngRec& operator=(const CIngRec&) = default;

    CRecordId m_idIngredient;  // INGREDIENT
    CRecordId m_idGrouping;    // GROUPING
    CString m_strName;         // NAME
    CString m_strPlural;       // PLURAL
    double m_dPieceWeight = 0;   // FRACTIONAL: grams per counted piece
    double m_dLiquidWeight = 0;  // LIQUID: grams per liquid base measure
    double m_dDryWeight = 0;     // DRY: grams per dry base measure
    int16_t m_nSeasoning = 0;    // SEASONING
};

// One unit of measure (a unit row of the MISC table).
class CUnitRec : public CObject {
    DECLARE_DYNAMIC(CUnitRec)
public:
    CUnitRec() = default;
    CUnitRec(const CRecordId& id, const char* text);
    CUnitRec(const CUnitRec&) = default;
    CUnitRec& operator=(const CUnitRec&) = default;

    CRecordId m_idUnit;        // ITEM
    CString m_strText;         // STRING
    int16_t m_nType = 0;       // U_TYPE (see CIngData::m_nUnitType)
    int16_t m_nSystem = 0;     // SYSTEM
    double m_dValue = 0;       // VALUE
    double m_dFactor1 = 0;     // U_FACTOR1
    double m_dFactor2 = 0;     // U_FACTOR2
};

// One ingredient line. Owns its nutrition record, which exists only once
// asked for (GetNutrition) or set; "none" and "zeroed" are different states.
class CIngData : public CObject {
    DECLARE_SERIAL(CIngData)
public:
    CIngData() = default;
    // Defaults, then CopyFrom: the copy has the default basic ingredient.
    CIngData(const CIngData& other);
    CIngData& operator=(const CIngData& other) { CopyFrom(other); return *this; }
    ~CIngData() override;

    // Copies every field but the basic ingredient id and name, which keep
    // their values; the nutrition record is copied (or dropped).
    void CopyFrom(const CIngData& other);
    // Compares what the recipe store would rewrite: not the line key, the
    // brand or the basic ingredient. Nutrition: both absent or both equal.
    bool IsEqual(const CIngData& other) const;
    bool IsNotEqual(const CIngData& other) const { return !IsEqual(other); }
    // Nothing in it: no item, name, amount, unit or preparation (the blank
    // line an editor shows in a recipe without lines).
    bool IsBlank() const;

    NUTRITION* GetNutrition();  // created zeroed on first request; never 0
    const NUTRITION* PeekNutrition() const { return m_pNutrition.get(); }  // 0 when none
    void SetNutrition(const NUTRITION* pNutrition);  // keeps a copy, or none

    // Factor for the ingredient's nutrition values (given per 100 grams) for
    // this line. Fills in a missing liquid or dry weight from the other.
    float GetNutritionScale();

    // The unit fields as a unit record, and set from one.
    CUnitRec GetUnit() const;
    void SetUnit(const CUnitRec& unit);

    void Serialize(CArchive& ar) override;

    int32_t m_lLineKey = 0;        // QUANTITY row key; 0 for a line not stored yet
    CRecordId m_idItem;            // ITEM: the ingredient, or the embedded recipe for kind "R"
    CString m_strName;             // NAME
    CString m_strPlural;           // PLURAL
    CString m_strPreparation;      // PREPARATN
    int16_t m_nSeasoning = 0;      // SEASONING
    CString m_strType = "I";       // TYPE: "I" ingredient, "R" embedded recipe
    double m_dMaxQty = 0;          // MAX_QTY: upper end of a range (= minimum for one amount)
    double m_dMinQty = 0;          // MIN_QTY: the amount
    double m_dPieceWeight = 0;     // FRACTIONAL: grams per counted piece
    double m_dLiquidWeight = 0;    // LIQUID: grams per liquid base measure
    double m_dDryWeight = 0;       // DRY: grams per dry base measure (8 liquid ones)
    int16_t m_nOptional = 0;       // OPTIONAL
    int16_t m_nSwitch = 0;         // SWITCH: preparation before the name
    CRecordId m_idBrand;           // BRAND
    CString m_strBrand;
    CRecordId m_idGrouping;        // GROUPING
    CString m_strGrouping;         // GROUP_NAME
    CRecordId m_idBasic;           // basic ingredient, from the database's lookup
    CString m_strBasic;
    CRecordId m_idUnit{"000001"};  // UNIT
    CString m_strUnit;             // STRING of the unit row
    // U_TYPE: 0 counted, 1 liquid, 2 dry, 3 liquid or dry, 4 weight, 5 counted.
    int16_t m_nUnitType = 0;
    double m_dUnitValue = 0;       // VALUE
    double m_dUnitFactor1 = 0;     // U_FACTOR1: size in the type's base measure
    double m_dUnitFactor2 = 0;     // U_FACTOR2: for type 3 without a liquid weight
    int16_t m_nSystem = 0;         // SYSTEM

private:
    std::unique_ptr<NUTRITION> m_pNutrition;
};
