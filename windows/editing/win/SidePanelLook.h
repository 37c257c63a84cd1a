#pragma once
// What the edit forms' side panels (the ingredient line panel, the meal plan
// item panel) share: the panel window itself (a hidden child with a border in
// the viewer's rectangle), its controls made in code from a table at fixed
// pixel places, each in the panel's sans-serif font, and the grey behind
// the controls that ask for their colours.

#include <cstdint>

#include "ClassLibUi.h"

// One control of a panel. The class is a Win32 class name ("BUTTON",
// "STATIC", "EDIT", "COMBOBOX"); child and visible are added to the style.
struct SidePanelControl {
    UINT nId;
    const char* className;
    const char* text;
    DWORD dwStyle;
    RECT rect;  // panel pixels: left, top, right, bottom
};

class CSidePanelLook {
public:
    // The panel's grey, RGB(192, 192, 192).
    static constexpr COLORREF kPanelGrey = RGB(192, 192, 192);
    // The font's height in pixels.
    static constexpr int kFontHeight = 14;

    CSidePanelLook() = default;
    CSidePanelLook(const CSidePanelLook&) = delete;
    CSidePanelLook& operator=(const CSidePanelLook&) = delete;

    // The panel's window in the parent's client rectangle, invisible, id 0,
    // then the brush and the font. FALSE when the window cannot be made.
    BOOL CreatePanel(CWnd& panel, CWnd* pParent, const RECT& rect);
    // Each control of the table, made in the panel with the panel's font.
    void CreateControls(CWnd& panel, const SidePanelControl* controls, int count);
    // The grey brush, drawn transparently, for buttons and statics (Win32
    // asks for check boxes and radio buttons as statics); null for the
    // controls left to the library's colours.
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor) const;
    void Release();

    CFont& Font() { return m_font; }

private:
    CBrush m_brush;
    CFont m_font;
};
