/*
 * Shows a small progress window with a picture and text, either modeless from construction or
 * later through DoModal. Both constructors store their settings and call Open, which creates the
 * window at once unless it is modal. OnInitDialog then fills the controls from the stored members
 * and starts the timer if seconds were given. The timer and the owner both end the window through
 * Close.
 */
#include "ProgressDlg.h"

#include "FaceNames.h"
#include "Geometry.h"
#include "WinApp.h"
#include "WindowLayout.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CProgressDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CProgressDlg::CProgressDlg(CWnd* pParent, UINT nTextId, UINT nPictureId, int16_t nSeconds, int16_t bModal,
                           int16_t nLayout)
    : CDialog(IDD_PROGRESS, pParent),
      m_pParent(pParent),
      m_nPictureId(static_cast<uint16_t>(nPictureId)),
      m_nSeconds(nSeconds),
      m_bModal(bModal),
      m_nLayout(nLayout)
{
    m_strText.LoadString(nTextId);
    Open();
}

CProgressDlg::CProgressDlg(CWnd* pParent, const char* text, UINT nPictureId, int16_t nSeconds, int16_t bModal,
                           int16_t nLayout)
    : CDialog(IDD_PROGRESS, pParent),
      m_pParent(pParent),
      m_nPictureId(static_cast<uint16_t>(nPictureId)),
      m_nSeconds(nSeconds),
      m_strText(text ? text : ""),
      m_bModal(bModal),
      m_nLayout(nLayout)
{
    Open();
}

void CProgressDlg::Open()
{
    // A modal dialog gets its window in DoModal; until then SetLine just stores the text.
    if (m_bModal)
        return;
    CWnd* owner = AfxGetMainWnd();
    Create(IDD_PROGRESS, owner && owner->m_hWnd ? owner : m_pParent);
}

BOOL CProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_nLayout == kTwoLines) {
        // Line 1 keeps its top and ends halfway down, so line 2 shows below it.
        HWND line1 = ::GetDlgItem(m_hWnd, IDC_PROGRESS_LINE1);
        CRect r;
        ::GetWindowRect(line1, &r);
        ScreenToClient(&r);
        // The top stays and the height is halved: a line from 10 to 50 now ends at 10 + 40 / 2 =
        // 30.
        r.bottom = r.top + r.Height() / 2;
        ::MoveWindow(line1, r.left, r.top, r.Width(), r.Height(), TRUE);
    }
    SetDlgItemText(IDC_PROGRESS_LINE1, m_strText);
    // The picture above an empty caption, on the owner-drawn button.
    FaceDescription face{};
    InitFaceDescription(kBitmapAbove, 24, 0, face);
    SetLogFont(face.font, 14, g_nSansFaceId, FW_NORMAL);
    m_pPicture = std::make_unique<CFaceButton>(face, "", LoadStringById(m_nPictureId));
    m_pPicture->SubclassDlgItem(IDC_PROGRESS_PICTURE, this);
    CenterOverParent(m_pParent, this);
    // SetTimer counts in milliseconds, so 5 seconds become 5000; with 0 no timer runs.
    if (m_nSeconds)
        SetTimer(kTimerId, static_cast<UINT>(m_nSeconds) * 1000);
    return TRUE;
}

void CProgressDlg::SetLine(const char* text, int nLine)
{
    int id = nLine == 1 ? IDC_PROGRESS_LINE1 : IDC_PROGRESS_LINE2;
    (nLine == 1 ? m_strText : m_strSecondText) = text ? text : "";
    if (!m_hWnd)
        return;
    HWND line = ::GetDlgItem(m_hWnd, id);
    ::SetWindowTextA(line, text ? text : "");
    // The work that set the line may not let messages through for a while.
    ::UpdateWindow(line);
}

void CProgressDlg::Close()
{
    // Once the window is gone a further call does nothing, so the owner may close after the timer
    // has.
    if (!m_hWnd)
        return;
    KillTimer(kTimerId);
    if (m_bModal)
        EndDialog(0);
    else
        DestroyWindow();
}

void CProgressDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kTimerId)
        Close();
    else
        CDialog::OnTimer(nIDEvent);
}
