#pragma once
// What the viewer panel shows of one recipe or meal plan, apart from its
// windows: the item's references sorted into related items (tips, recipes,
// meal plans), photos and information texts, the availability flags the forms
// read, and the process-wide viewer mode that a form opened next takes over.

#include <cstdint>
#include <memory>
#include <vector>

#include "CString.h"
#include "CustObArray.h"
#include "Object.h"

// What the preview areas show.
enum ViewerMode : int16_t {
    kViewerNutrition = 1,      // facts as text, or the chart (g_bViewerChart)
    kViewerPhoto = 2,
    kViewerInfo = 3,
    kViewerIngredientPanel = 6,
    kViewerMenuItemPanel = 7,
};
extern int16_t g_nViewerMode;
extern int16_t g_nPreviousViewerMode;  // where a hidden side panel returns to
extern int16_t g_bViewerChart;         // with nutrition: 1 the chart, 0 the facts

// The start mode, decided once in a run: nutrition on a 16-colour display
// (bits per pixel times planes 4), the photo otherwise.
void DecideViewerStartMode(int bitsTimesPlanes);
// Back to the state of a fresh run (tests).
void ResetViewerModes();

// The item type of a form kind: 2 meal plan, 1 recipe; kinds without an item
// (7 to 11, and outside 3 to 17) keep the current type.
int16_t ViewerItemType(int16_t formKind, int16_t current);

// Availability flags of ShowItem.
enum ViewerFlags : int {
    kViewerHasItem = 1,
    kViewerHasPhotos = 2,
    kViewerHasInfo = 4,
};

// One entry the panel offers: kind "K" tip, "M" meal plan, "R" recipe, "P" photo.
class CViewerItem : public CObject {
public:
    CViewerItem(const char* caption, const char* content, char kind)
        : m_strCaption(caption), m_strContent(content), m_cKind(kind) {}
    CString m_strCaption;
    CString m_strContent;
    char m_cKind;
};
using ViewerItems = std::vector<std::unique_ptr<CViewerItem>>;

class CViewerContent {
public:
    enum ItemType : int16_t { kRecipe = 1, kMealPlan = 2 };
    // At most this many photos and information texts have menu commands.
    static constexpr int kMaxMenuEntries = 10;

    // Empties the lists (not the references).
    void Clear();
    // Takes the item's references (a copy of the given list, else read from the
    // cookbook; none for number 0) and sorts them. Meal plans and recipes the
    // cookbook does not know are passed over. Returns the availability flags.
    int Load(int16_t itemType, int32_t number, const CRefList* pReferences);

    const CRefList& GetReferences() const { return m_References; }
    const ViewerItems& GetRelatedItems() const { return m_Related; }
    const CViewerItem* GetRelatedItem(int n) const;
    const ViewerItems& GetPhotoItems() const { return m_Photos; }
    const CViewerItem* GetPhotoItem(int n) const;
    int GetPhotoCount() const { return static_cast<int>(m_Photos.size()); }
    // Information texts, with the menu entry of each.
    int GetInfoCount() const { return static_cast<int>(m_InfoTexts.size()); }
    const CString& GetInfoCaption(int n) const { return m_InfoCaptions[static_cast<size_t>(n)]; }
    // The text, or empty past the end.
    CString GetInfoText(int n) const;
    BOOL HasRelatedItems() const { return m_Related.empty() ? FALSE : TRUE; }
    int GetFlags() const { return m_nFlags; }
    // The photo the photo mode shows: the first photo item's content, or empty.
    CString FirstPhotoName() const;

private:
    void Sort(const RefListItem& reference);

    CRefList m_References;
    ViewerItems m_Related;
    ViewerItems m_Photos;
    std::vector<CString> m_InfoCaptions;
    std::vector<CString> m_InfoTexts;
    int m_nFlags = 0;
};
