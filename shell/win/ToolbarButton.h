#pragma once
// The bitmap buttons of the tool bar and the forms, and the buttons that take
// items dragged onto them: a drop runs the button's command on the item.

#include <cstdint>

#include "ClassLibUi.h"

// "WM_DROPQUERY": 0 until the first drop button registers it. Asked with both
// parameters 0; an answer above 0 accepts the drop and its low word is the
// command the drop runs.
extern UINT g_msgDropQuery;

class CToolbarButton : public CBitmapButton {
    DECLARE_DYNCREATE(CToolbarButton)
public:
    CToolbarButton() = default;

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()
};

class CDragButton : public CToolbarButton {
public:
    explicit CDragButton(int32_t lCommandId);

    int32_t GetCommandId() const { return m_lCommandId; }
    // The answer for the current form kind: the command id or 0.
    static LRESULT DropAnswer(int32_t lCommandId, int16_t nFormKind, int16_t nSelectionKind);

    afx_msg LRESULT OnDropQuery(WPARAM wParam, LPARAM lParam);

protected:
    DECLARE_MESSAGE_MAP()

private:
    int32_t m_lCommandId;
};
