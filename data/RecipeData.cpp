/*
 * Holds one recipe as a value: plain fields, an optional nutrition record and three lists whose
 * elements belong to the record. Construction and Clear go through Init, which resets the plain
 * fields only, so nutrition and lists are handled apart from it. Copying is deep, so two records
 * share no list element or nutrition record. The comparisons go position by position, so the same
 * items in another order count as different.
 */
#include "RecipeData.h"

#include "CategoryListItem.h"
#include "IngData.h"
#include "RecordArchive.h"

IMPLEMENT_SERIAL(CRecipeData, CObject, 2)

namespace {

constexpr const char* kNoTime = "0:00";

}  // namespace

CRecipeData::CRecipeData()
    : m_Categories(RUNTIME_CLASS(CategoryListItem)), m_Ingredients(RUNTIME_CLASS(CIngData))
{
    Init();
}

// Delegates to the default constructor first, so both lists already know their element class when
// CopyFrom fills them.
CRecipeData::CRecipeData(const CRecipeData& other) : CRecipeData()
{
    CopyFrom(other);
}

CRecipeData::~CRecipeData() = default;

void CRecipeData::Init()
{
    m_byLoadedParts = 0;
    m_idChapter = CRecordId();
    m_strChapter.Empty();
    m_idRecipe = CRecordId();
    m_strTitle.Empty();
    m_strSubtitle.Empty();
    m_nRating = 0;
    m_strIntro.Empty();
    m_nServings = 0;
    m_strYieldUnit.Empty();
    m_strPrepTime = kNoTime;
    m_strCookTime = kNoTime;
    m_strStandTime = kNoTime;
    m_strTotalTime = kNoTime;
    m_strSource.Empty();
    m_strOrigin.Empty();
    m_strPage.Empty();
    m_strDate.Empty();
    m_strDirections.Empty();
    m_dCost = 0;
    m_strCostUnit.Empty();
}

void CRecipeData::Clear()
{
    // Init sets the total time back to "0:00", so the text is held here and put back: a record
    // with "1:30" still has "1:30" after Clear.
    const CString total = m_strTotalTime;
    Init();
    m_strTotalTime = total;
    // Overrides the 0 that Init has just set, so this must stay after the Init call.
    m_nServings = 1;
    m_pNutrition.reset();
    DeleteLists();
}

void CRecipeData::CopyFrom(const CRecipeData& other)
{
    // Without this test a self-assignment would delete the lists below before copying from them.
    if (&other == this)
        return;
    m_byLoadedParts = other.m_byLoadedParts;
    m_idChapter = other.m_idChapter;
    m_strChapter = other.m_strChapter;
    m_idRecipe = other.m_idRecipe;
    m_strTitle = other.m_strTitle;
    m_strSubtitle = other.m_strSubtitle;
    m_nRating = other.m_nRating;
    m_strIntro = other.m_strIntro;
    m_nServings = other.m_nServings;
    m_strYieldUnit = other.m_strYieldUnit;
    m_strPrepTime = other.m_strPrepTime;
    m_strCookTime = other.m_strCookTime;
    m_strStandTime = other.m_strStandTime;
    m_strTotalTime = other.m_strTotalTime;
    m_strSource = other.m_strSource;
    m_strOrigin = other.m_strOrigin;
    m_strPage = other.m_strPage;
    m_strDate = other.m_strDate;
    m_strDirections = other.m_strDirections;
    m_dCost = other.m_dCost;
    m_strCostUnit = other.m_strCostUnit;
    SetNutrition(other.m_pNutrition.get());
    m_Categories.DeleteAll();
    m_Ingredients.DeleteAll();
    m_Categories.AppendCopies<CategoryListItem>(other.m_Categories);
    m_Ingredients.AppendCopies<CIngData>(other.m_Ingredients);
    m_References.CopyFrom(other.m_References);
}

void CRecipeData::DeleteLists()
{
    m_Categories.DeleteAll();
    m_Ingredients.DeleteAll();
    m_References.DeleteAll();
}

NUTRITION* CRecipeData::GetNutrition()
{
    if (!m_pNutrition)
        m_pNutrition = std::make_unique<NUTRITION>();
    return m_pNutrition.get();
}

void CRecipeData::SetNutrition(const NUTRITION* pNutrition)
{
    // The copy is built before the old record is released, so passing this record's own nutrition
    // pointer works too.
    m_pNutrition = pNutrition ? std::make_unique<NUTRITION>(*pNutrition) : nullptr;
}

bool CRecipeData::CategoriesEqual(const CCustObList& other) const
{
    return m_Categories.ElementsEqual<CategoryListItem>(other);
}

bool CRecipeData::IngredientsEqual(const CCustObList& other) const
{
    return m_Ingredients.ElementsEqual<CIngData>(other);
}

bool CRecipeData::ReferencesEqual(const CRefList& other) const
{
    if (m_References.GetSize() != other.GetSize())
        return false;
    for (int i = 0; i < other.GetSize(); ++i) {
        // Two empty positions match; an empty one against a filled one fails the test below.
        if (!m_References.GetAt(i) && !other.GetAt(i))
            continue;
        const RefListItem* a = m_References.GetItem(i);
        const RefListItem* b = other.GetItem(i);
        if (!a || !b || !a->IsEqual(*b))
            return false;
    }
    return true;
}

void CRecipeData::Serialize(CArchive& ar)
{
    // Reading and writing share this one sequence, so the order of fields and lists is the stored
    // format. A read leaves the fields not named here as they were in the object.
    ArchiveFields(ar, m_byLoadedParts, m_idChapter, m_strChapter, m_idRecipe, m_strTitle,
                  m_strSubtitle, m_nRating, m_strIntro, m_nServings, m_strYieldUnit, m_strPrepTime,
                  m_strCookTime, m_strStandTime, m_strSource, m_strOrigin, m_strPage, m_strDate,
                  m_strDirections);
    m_References.Serialize(ar);
    m_Categories.Serialize(ar);
    m_Ingredients.Serialize(ar);
}
