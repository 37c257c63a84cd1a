#pragma once
// An edit box with a small green caption inside its top edge; the text starts
// below the caption. The caption is a child label of the edit; all labels
// share one small Arial font.

#include "ClassLibUi.h"

class CCaptionLabel : public CWnd {
public:
    CCaptionLabel();

    afx_msg void OnPaint();

protected:
    DECLARE_MESSAGE_MAP()
};

class CCaptionEdit : public CEdit {
public:
    CCaptionEdit() = default;

    void SetCaption(const char* caption) { m_strCaption = caption ? caption : ""; }
    const CString& GetCaption() const { return m_strCaption; }
    CCaptionLabel& GetLabel() { return m_label; }

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();

protected:
    DECLARE_MESSAGE_MAP()

private:
    CString m_strCaption;
    CCaptionLabel m_label;
};
