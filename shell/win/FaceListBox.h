#pragma once
// The owner-drawn lists built on the drop list box and a face: recipe, meal plan
// and category lists with type glyphs, the check list, and the list of entries
// written by an output device; plus the list entry itself.

#include "DropListBox.h"
#include "Face.h"
#include "Object.h"

// Type codes in the high word of a face list's item data, and their glyphs.
constexpr int kTypeRecipe = 100;
constexpr int kTypeRecipeWithPhoto = 101;
constexpr int kTypeMealPlan = 200;
constexpr int kTypeCategory = 300;
const char* TypeGlyphName(int typeCode);

class CFaceListBox : public CDropListBox {
public:
    explicit CFaceListBox(CDragPermission* permission);
    // The flags' high word asks for the type glyphs.
    CFaceListBox(CDragPermission* permission, const FaceDescription& description, COLORREF normal,
                 COLORREF selected, DWORD flags);

    void SetDragSource(CDragPermission* permission) { SetPermission(permission); }
    void SetColors(COLORREF normal, COLORREF selected) { m_face.SetColors(normal, selected); }
    void SaveSelection();
    void RestoreSelection();
    void UseDisplayFont();
    CFace& Face() { return m_face; }
    BOOL ShowsTypeGlyphs() const { return m_bTypeGlyphs; }

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

protected:
    // The list window's width less a scroll bar: where items are drawn.
    int ItemWidth() const;
    void MeasureText(const char* text, LPMEASUREITEMSTRUCT item);
    void DrawWithFace(LPDRAWITEMSTRUCT item, const char* caption, const char* bitmap, int16_t mode);

    CFace m_face;
    BOOL m_bTypeGlyphs = FALSE;
    int m_nSavedTop = 0;
    int m_nSavedSelection = LB_ERR;
};

class CListItem;

// Items are CListItem pointers whose 16-bit number is the check flag; a click
// in the 20 pixels at the left flips it.
class CCheckListBox : public CFaceListBox {
public:
    explicit CCheckListBox(CDragPermission* permission);

    BOOL GetCheck(int index) const;
    void SetCheck(int index, BOOL check);
    BOOL ToggleCurrent();

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CListItem* ItemAt(int index) const;
};

enum ListEntryKind : int16_t { ENTRY_TEXT = 0, ENTRY_BLANK = 1, ENTRY_SEPARATOR = 2 };

class CListEntry : public CObject {
public:
    CListEntry() = default;
    CListEntry(const char* text, int16_t kind, int32_t value) : m_strText(text), m_nKind(kind), m_lValue(value) {}

    CString m_strText;
    int16_t m_nKind = ENTRY_TEXT;
    int32_t m_lValue = -1;
    int32_t m_lValue2 = 0;
};

// Items are CListEntry pointers: "__" is a separator line one pixel high, " "
// half a line.
class CObjectListBox : public CFaceListBox {
public:
    explicit CObjectListBox(CDragPermission* permission);
    CObjectListBox(CDragPermission* permission, const FaceDescription& description, COLORREF normal,
                   COLORREF selected, DWORD flags);

    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;
};
