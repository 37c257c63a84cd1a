/*
 * Builds one area of a form from hidden dialog controls, which serve only to give positions. The
 * constructor records the rectangles and texts and creates the picture window; Paint draws frame
 * and caption on the form's DC but leaves the picture to its own child window. HitTest answers
 * only after the first Paint.
 */
#include "FramedPicture.h"

#include "Face.h"
#include "PictureWnd.h"

namespace {

// The control's rectangle in the form's client coordinates; the control is hidden.
CRect TakeControl(CWnd* pForm, UINT nId)
{
    // A control that is not found gives this rectangle unchanged, and the area is still built.
    CRect r;
    CWnd* control = pForm->GetDlgItem(static_cast<int>(nId));
    if (!control)
        return r;
    control->GetWindowRect(&r);
    pForm->ScreenToClient(&r);
    control->ShowWindow(SW_HIDE);
    return r;
}

}  // namespace

CFramedPicture::CFramedPicture(CWnd* pForm, UINT nFrameId, UINT nPictureId, UINT nPictureNameId, UINT nCaptionId,
                               UINT nCaptionTextId, COLORREF crCaption, BOOL)
{
    DefaultLogFont(m_logFont);
    if (nFrameId)
        m_rectFrame = TakeControl(pForm, nFrameId);
    if (nPictureNameId) {
        m_strPictureName.LoadString(nPictureNameId);
        m_rectPicture = TakeControl(pForm, nPictureId);
        // Every form passes 0 for the pass-on flag; the window takes no flag.
        m_pPictureWnd = new CPictureWnd(pForm, m_rectPicture);
    }
    if (nCaptionId) {
        m_rectCaption = TakeControl(pForm, nCaptionId);
        m_strCaption.LoadString(nCaptionTextId);
        m_crCaption = crCaption;
    }
}

CFramedPicture::~CFramedPicture()
{
    delete m_pPictureWnd;  // destroys the window
}

void CFramedPicture::Paint(CDC* pDC)
{
    // A width of zero stands for an area without a frame.
    if (m_rectFrame.Width() != 0)
        DrawFrame(pDC);
    if (!m_strPictureName.IsEmpty() && m_pPictureWnd) {
        // The name is set before the window is shown, so it does not appear without its picture.
        m_pPictureWnd->SetPictureName(m_strPictureName);
        m_pPictureWnd->ShowWindow(SW_SHOW);
    }
    if (!m_strCaption.IsEmpty())
        DrawCaption(pDC);
    m_bShown = TRUE;
}

void CFramedPicture::DrawFrame(CDC* pDC)
{
    DrawSunkenFrame(pDC, m_rectFrame);
}

void CFramedPicture::DrawCaption(CDC* pDC)
{
    CFont font;
    if (!font.CreateFontIndirect(&m_logFont))
        return;
    COLORREF oldColour = pDC->SetTextColor(m_crCaption);
    int oldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* oldFont = pDC->SelectObject(&font);
    CRect r = m_rectCaption;
    pDC->DrawText(m_strCaption, &r, DT_CENTER | DT_WORDBREAK);
    // The local font must leave the DC before it is destroyed at the end of the function.
    pDC->SelectObject(oldFont);
    pDC->SetBkMode(oldMode);
    pDC->SetTextColor(oldColour);
}

BOOL CFramedPicture::HitTest(POINT point) const
{
    if (!m_bShown)
        return FALSE;
    if (m_rectFrame.PtInRect(point))
        return TRUE;
    if (!m_pPictureWnd || !m_pPictureWnd->GetSafeHwnd())
        return FALSE;
    CRect r;
    // The window's present rectangle is used, not m_rectPicture, so a picture window that has
    // changed size is still hit correctly. It comes in screen coordinates and is converted to
    // match the point.
    m_pPictureWnd->GetWindowRect(&r);
    if (CWnd* form = m_pPictureWnd->GetParent())
        form->ScreenToClient(&r);
    return r.PtInRect(point);
}
