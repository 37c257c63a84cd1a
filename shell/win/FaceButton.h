#pragma once
// An owner-drawn button with a face, and the owner-drawn rating popup.

#include "ClassLibUi.h"
#include "Face.h"

class CFaceButton : public CButton {
public:
    CFaceButton(const FaceDescription& description, const char* caption, const char* bitmapName);

    CFace& Face() { return m_face; }
    void DrawItem(LPDRAWITEMSTRUCT item) override;

private:
    CFace m_face;
};

// Items 563 to 567 with their texts and rating bitmaps, drawn in the menu's font.
class CRatingMenu : public CMenu {
public:
    CRatingMenu();

    CFace& Face() { return m_face; }
    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

    static const char* BitmapFor(UINT command);

private:
    CFace m_face;
};
