/*
 * Supplies the fonts, list faces and recipe list set-up that the browsing forms share, and passes
 * a sort combo's choice on to the browse context.
 */
#include "BrowsingLook.h"

#include "BrowseList.h"
#include "FaceNames.h"
#include "VListBox.h"

namespace {

constexpr int kTitleHeight = 20;
constexpr int kSortHeight = 18;
constexpr int kListHeight = 18;
constexpr int kNormalWeight = 400;
constexpr int kSortWeight = 600;
constexpr int kListWeight = 700;
constexpr int kLevelListHeight = 24;

FaceDescription FaceOf(COLORREF text, int height, int weight)
{
    // The height goes both to the face and to its font, so the two cannot differ.
    FaceDescription face{};
    InitFaceDescription(kBitmapLeft, static_cast<int16_t>(height), 0, face);
    MakeLogFont(static_cast<int16_t>(height), 0, static_cast<int16_t>(weight), face.font);
    face.textColour = text;
    return face;
}

}  // namespace

BOOL CreateTitleFont(CFont& font)
{
    return CreateFaceFont(font, g_nSerifFaceId, kTitleHeight, kNormalWeight);
}

BOOL CreateSortFont(CFont& font)
{
    return CreateFaceFont(font, g_nSerifFaceId, kSortHeight, kSortWeight);
}

FaceDescription ListFace(COLORREF text)
{
    return FaceOf(text, kListHeight, kListWeight);
}

FaceDescription LevelListFace(COLORREF text)
{
    return FaceOf(text, kLevelListHeight, kNormalWeight);
}

void SetupRecipeList(CRecipeVListBox& list, CWnd* form, int nControlId, int16_t source, const FaceDescription& face,
                     COLORREF normal, COLORREF selected, CDragPermission* dragSource)
{
    // Subclassed first, so that the later calls reach a list that has its window.
    list.SubclassDlgItem(nControlId, form);
    list.SetSourceType(source);
    list.SetColors(normal, selected);
    list.m_bShowRatings = 1;
    list.SetFont(face.font, face.textColour);
    list.SetDragSource(dragSource);
    list.m_bDragEnabled = 1;
}

BOOL TakeSortChoice(const CComboBox& combo, int16_t& sort)
{
    const int chosen = combo.GetCurSel();
    // GetCurSel gives -1 when nothing is chosen. With sort at 2, choosing 2 again gives FALSE and
    // changes nothing; choosing 0 puts 0 into sort and the browse context.
    if (chosen < 0 || chosen == sort)
        return FALSE;
    sort = static_cast<int16_t>(chosen);
    if (g_pBrowseList)
        g_pBrowseList->SetSortOrder(sort);
    return TRUE;
}
