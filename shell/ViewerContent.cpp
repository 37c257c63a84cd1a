/*
 * Gathers what the viewer panel can offer for one recipe or meal plan. Load fills the reference
 * list from the caller's list or the cookbook, then hands each reference to Sort, which files it
 * by its kind letter under related items, photos or information texts; the flags are worked out
 * last, from what was filed. Information captions and texts lie in two parallel vectors, so they
 * must grow and shrink together. The viewer modes are process-wide and belong to no content
 * object.
 */
#include "ViewerContent.h"

#include "CookbookDatabase.h"
#include "FormKind.h"
#include "RecipeListItem.h"
#include "ViewerIds.h"

int16_t g_nViewerMode = kViewerPhoto;
int16_t g_nPreviousViewerMode = kViewerPhoto;
int16_t g_bViewerChart = 0;

namespace {
bool g_bStartModeDecided = false;
}

void DecideViewerStartMode(int bitsTimesPlanes)
{
    // The first call settles it whatever it passes, so a later call cannot undo a mode set since.
    if (g_bStartModeDecided)
        return;
    g_bStartModeDecided = true;
    if (bitsTimesPlanes == 4)
        g_nViewerMode = kViewerNutrition;
}

void ResetViewerModes()
{
    g_bStartModeDecided = false;
    g_nViewerMode = kViewerPhoto;
    g_nPreviousViewerMode = kViewerPhoto;
    g_bViewerChart = 0;
}

int16_t ViewerItemType(int16_t formKind, int16_t current)
{
    if (formKind < FORM_RECIPE_LIST || formKind > FORM_MEALPLAN_EDIT ||
        (formKind >= FORM_SHOPPING && formKind <= FORM_CONTENTS))
        return current;
    switch (formKind) {
    case FORM_MEALPLAN_LIST:
    case FORM_MEALPLAN_VIEW:
    case FORM_LINKED_MEALPLAN:
    case FORM_MEALPLAN_EDIT: return CViewerContent::kMealPlan;
    default: return CViewerContent::kRecipe;
    }
}

void CViewerContent::Clear()
{
    m_Related.clear();
    m_Photos.clear();
    m_InfoCaptions.clear();
    m_InfoTexts.clear();
    m_nFlags = 0;
}

int CViewerContent::Load(int16_t itemType, int32_t number, const CRefList* pReferences)
{
    // Leaves m_References alone, which matters when the caller passes that very list.
    Clear();
    if (number == 0) {
        m_References.DeleteAll();
    } else if (pReferences) {
        // GetReferences hands out our own list, and a reload with it must not copy the list onto
        // itself.
        if (pReferences != &m_References)
            m_References.CopyFrom(*pReferences);
    } else if (g_pDatabase) {
        if (itemType == kMealPlan)
            g_pDatabase->GetMealPlanReferences(m_References, number);
        else
            g_pDatabase->GetReferencesOfType(m_References, number, 'R');
    } else {
        // Without a cookbook the previous item's references must not stay and be sorted as this
        // item's.
        m_References.DeleteAll();
    }
    for (int i = 0; i < m_References.GetSize(); ++i)
        if (const RefListItem* reference = m_References.GetItem(i))
            Sort(*reference);
    // An item with two photos and no information text gives 1 | 2 = 3. Number 0 leaves no
    // references, so its flags are 0.
    m_nFlags = (number != 0 ? kViewerHasItem : 0) | (m_Photos.empty() ? 0 : kViewerHasPhotos) |
               (m_InfoTexts.empty() ? 0 : kViewerHasInfo);
    return m_nFlags;
}

void CViewerContent::Sort(const RefListItem& reference)
{
    const CString& name = reference.m_strName;
    const CString& content = reference.m_strContent;
    switch (reference.m_cKind) {
    case 'K':
        m_Related.push_back(
            std::make_unique<CViewerItem>(LoadStringById(IDS_VIEWER_TIP_CAPTION) + name, content, 'K'));
        break;
    case 'M':
        // The content, not the name, is the lookup key. With no database open the entry is dropped
        // too.
        if (g_pDatabase && g_pDatabase->FindMealPlan(content, 0))
            m_Related.push_back(
                std::make_unique<CViewerItem>(LoadStringById(IDS_VIEWER_MEAL_PLAN_CAPTION) + name, content, 'M'));
        break;
    case 'P':
        // Commands beyond the tenth would run into the information and
        // related-item commands.
        if (m_Photos.size() < kMaxMenuEntries)
            m_Photos.push_back(
                std::make_unique<CViewerItem>(LoadStringById(IDS_VIEWER_PHOTO_CAPTION) + name, content, 'P'));
        break;
    case 'R': {
        CRecipeListItem recipe;
        recipe.m_strName = content;
        if (g_pDatabase && g_pDatabase->GetRecipeListItem(&recipe, 0))
            m_Related.push_back(
                std::make_unique<CViewerItem>(LoadStringById(IDS_VIEWER_RECIPE_CAPTION) + name, content, 'R'));
        break;
    }
    case 'T':
        // An empty text is not filed, so kViewerHasInfo means there is something to read. The
        // limit counts only texts that were kept.
        if (!content.IsEmpty() && m_InfoTexts.size() < kMaxMenuEntries) {
            m_InfoCaptions.push_back(name);
            m_InfoTexts.push_back(content);
        }
        break;
    default: break;
    }
}

const CViewerItem* CViewerContent::GetRelatedItem(int n) const
{
    // The range is checked on the signed index first: a negative n cast to size_t would become a
    // huge one.
    return n >= 0 && n < static_cast<int>(m_Related.size()) ? m_Related[static_cast<size_t>(n)].get() : nullptr;
}

const CViewerItem* CViewerContent::GetPhotoItem(int n) const
{
    return n >= 0 && n < static_cast<int>(m_Photos.size()) ? m_Photos[static_cast<size_t>(n)].get() : nullptr;
}

CString CViewerContent::GetInfoText(int n) const
{
    return n >= 0 && n < static_cast<int>(m_InfoTexts.size()) ? m_InfoTexts[static_cast<size_t>(n)] : CString();
}

CString CViewerContent::FirstPhotoName() const
{
    if (m_Photos.empty() || m_Photos[0]->m_cKind != 'P')
        return CString();
    return m_Photos[0]->m_strContent;
}
