#pragma once
// A child window that scrolls vertically in whole text lines over a table of
// child fields laid out in rows (PaneLayout.h): the derived class fills the
// table and creates the controls in CreateFields; fields grow, never shrink,
// and every change of height lays the fields out again.

#include <cstdint>
#include <memory>
#include <vector>

#include "ClassLibUi.h"
#include "PaneLayout.h"

class CScrollWnd : public CWnd {
    DECLARE_DYNAMIC(CScrollWnd)
public:
    // One field of the pane.
    struct Field {
        std::unique_ptr<CWnd> pWnd;  // the field's control, owned
        UINT nId = 0;
        int16_t nLines = 2;
        int16_t nTop = 0;  // in content pixels, whatever the scroll position
        int16_t nColumn = 1;
        int16_t nColumns = 1;
        DWORD dwStyle = 0;  // besides child, visible, border and tab stop
        bool bIsList = false;
        CString strLabel;
    };

    CScrollWnd();
    ~CScrollWnd() override;

    // Fills the field table and creates the controls; called once from the
    // window's creation.
    virtual void CreateFields() = 0;
    // After every scroll.
    virtual void OnScrolled() = 0;

    // Moves the controls to their rows again after a field grew or the list
    // changed height, and follows with the scroll range.
    void Relayout();
    // Scrolls by whole lines, as the scroll bar's thumb would.
    void ScrollToLine(int line);
    void ScrollByPixels(int pixels);
    // Brings the point y of the content into view (PaneVisibleThumb).
    void ScrollPointIntoView(int y);

    int16_t GetScrollPosition() const { return m_nScrollPos; }
    int16_t GetScrollMaximum() const { return m_nScrollMax; }
    int16_t GetLineHeight() const { return m_nLineHeight; }
    int16_t GetContentHeight() const { return m_nContentHeight; }
    int16_t GetPaneHeight() const { return m_nPaneHeight; }
    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
    const Field& GetField(int index) const { return m_fields[static_cast<size_t>(index)]; }
    // The index of the field whose control is the window, -1 for none.
    int FindField(HWND hWnd) const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

protected:
    // The content's width and the pane's height from the window's rectangle.
    void SetPaneSize(int width, int height);
    // Lays the table out from the top of the content and creates each field
    // there (the derived class's maker), then sets the scroll range.
    void LayOutNewFields();
    // Creates a field's control in its rectangle; the derived class makes it.
    virtual std::unique_ptr<CWnd> MakeField(const Field& field, const RECT& rect) = 0;
    std::vector<PaneRow> Rows() const;
    void SetScrollRangeFromContent(int lastBottom);

    COLORREF m_crBackground = RGB(192, 192, 192);
    COLORREF m_crText = RGB(0, 0, 0);
    CFont m_font;
    int16_t m_nScrollPos = 0;
    int16_t m_nScrollMax = 1;
    int16_t m_nPaneHeight = 0;
    int16_t m_nContentWidth = 0;
    int16_t m_nLineHeight = 16;
    int16_t m_nContentHeight = 0;
    std::vector<Field> m_fields;

    DECLARE_MESSAGE_MAP()
};
