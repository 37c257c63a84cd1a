#pragma once
// A child window showing one picture by name, loaded on the first paint after
// the name changed.

#include "ClassLibUi.h"
#include "Picture.h"

class CPictureWnd : public CWnd {
public:
    CPictureWnd(CWnd* pParent, const RECT& rect);
    ~CPictureWnd() override;

    void SetPictureName(const char* name) { m_strName = name ? name : ""; }
    const CString& GetPictureName() const { return m_strName; }
    const CString& GetLoadedName() const { return m_strLoadedName; }
    const CPicture& GetPicture() const { return m_picture; }

    afx_msg void OnPaint();
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()

private:
    CPicture m_picture;
    CString m_strName;
    CString m_strLoadedName;
};
