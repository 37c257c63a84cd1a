#pragma once
// Drag and drop from lists onto the tool bar's drop buttons: the source
// captures the mouse and asks the window under the cursor with the registered
// "WM_DROPQUERY" message; a positive answer is the command the drop sends to
// the source's parent.

#include "ClassLibUi.h"

// Asked before a drag starts; forms answer for their lists. No drag by default.
class CDragPermission {
public:
    virtual ~CDragPermission() = default;
    virtual BOOL CanDrag() { return 0; }
};

// The protocol's steps, shared by every drag source.
class DragProtocol {
public:
    // Step 1: capture and the drag cursor.
    static void Begin(CWnd* source);
    // Step 2: the cursor for the window under the screen point.
    static void Move(CWnd* source, POINT screenPoint);
    // Step 3: releases everything; the command the drop runs, or 0.
    static UINT End(POINT screenPoint);
    // The answer of the window under the screen point, or 0.
    static LRESULT Ask(POINT screenPoint);
    // The registered drop query, registered on first use.
    static UINT QueryMessage();
};

class CDropListBox : public CListBox {
public:
    CDropListBox();

    void SetPermission(CDragPermission* permission) { m_pPermission = permission; }
    CDragPermission* GetPermission() const { return m_pPermission; }
    void EnableDrag(BOOL enable) { m_bDragEnabled = enable; }
    BOOL IsDragging() const { return m_bDragging; }
    int16_t GetFormKind() const { return m_nFormKind; }

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);

protected:
    DECLARE_MESSAGE_MAP()
    // Step 1 when the permission allows it.
    BOOL StartDrag();

    BOOL m_bDragging = FALSE;
    BOOL m_bDragEnabled = TRUE;
    int16_t m_nFormKind = 0;
    CDragPermission* m_pPermission = nullptr;
};
