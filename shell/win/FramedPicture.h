#pragma once
// A framed area of a form: a sunken frame, a picture and a caption, each taken
// from the place of a dialog control of the form (the controls are hidden).

#include "ClassLibUi.h"

class CPictureWnd;

class CFramedPicture {
public:
    // Control and string ids of 0 leave that part out.
    CFramedPicture(CWnd* pForm, UINT nFrameId, UINT nPictureId, UINT nPictureNameId, UINT nCaptionId,
                   UINT nCaptionTextId, COLORREF crCaption, BOOL bPassOn);
    ~CFramedPicture();
    CFramedPicture(const CFramedPicture&) = delete;
    CFramedPicture& operator=(const CFramedPicture&) = delete;

    void Paint(CDC* pDC);
    // TRUE after the first paint when the point (form client coordinates) lies
    // in the frame or in the picture window.
    BOOL HitTest(POINT point) const;

    const CRect& FrameRect() const { return m_rectFrame; }
    const CRect& PictureRect() const { return m_rectPicture; }
    const CRect& CaptionRect() const { return m_rectCaption; }
    const CString& Caption() const { return m_strCaption; }
    const CString& PictureName() const { return m_strPictureName; }
    BOOL IsShown() const { return m_bShown; }
    CPictureWnd* GetPictureWnd() const { return m_pPictureWnd; }

private:
    void DrawFrame(CDC* pDC);
    void DrawCaption(CDC* pDC);

    CRect m_rectFrame;
    CRect m_rectPicture;
    CRect m_rectCaption;
    CString m_strCaption;
    LOGFONTA m_logFont;
    COLORREF m_crCaption = RGB(0, 0, 0);
    BOOL m_bShown = FALSE;
    CPictureWnd* m_pPictureWnd = nullptr;  // owned
    CString m_strPictureName;
};
