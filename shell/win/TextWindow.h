#pragma once
// The scrolling child window in which recipes, meal plans, tips and nutrition
// panels are shown: it draws the paragraphs its window device stored, turns
// clicks on clickable lines into commands for its parent, and can be the
// source of a drag.

#include <memory>

#include "ClassLibUi.h"
#include "System.h"

class CPageOutput;

class CTextWindow : public CWnd {
public:
    static constexpr UINT kClickCommand = 84;
    static constexpr UINT kDoubleClickCommand = 152;

    CTextWindow(const RECT& rect, CWnd* pParent);
    // With the drag flag: a press on the window starts a drag.
    CTextWindow(CWnd* pParent, const RECT& rect, BOOL bDrag);
    ~CTextWindow() override;

    void SetColors(COLORREF background, COLORREF text, COLORREF hiBackground, COLORREF hiText);
    void SetFont(int height, UINT faceId);
    // The selected region's text, or none.
    const char* GetSelectedItem() const;
    void EnableDrag(BOOL bEnable) { m_bDragEnabled = bEnable ? 1 : 0; }
    // The command a click posts (the forms of this program listen for 84 or 340).
    void SetClickCommand(UINT id) { m_nClickCommand = id; }

    // The window device that display jobs make for this window; owned from now on.
    void SetOutput(CPageOutput* pOutput);
    CPageOutput* GetOutput() const { return m_pOutput.get(); }
    int GetFirstLine() const;
    int GetLastLine() const;
    BOOL IsDragging() const { return m_bDragging; }

    afx_msg void OnPaint();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void Make(const RECT& rect, CWnd* pParent);
    bool HitTest(CPoint point);
    LRESULT AskDropTarget(POINT screen) const;

    std::unique_ptr<CPageOutput> m_pOutput;
    int m_nClientHeight = 0;
    BOOL m_bDragging = 0;
    BOOL m_bDragEnabled = 0;
    COLORREF m_colours[4] = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255)};
    LogFont16 m_logFont{};
    BOOL m_bRecalc = 1;
    UINT m_nClickCommand = kClickCommand;
};
