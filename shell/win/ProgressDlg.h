#pragma once
// A small window that tells the user that something takes time: a picture
// and one or two lines of text (dialog 210), optionally closing itself after
// some seconds. Modeless ones are made at once, owned by the main window; a
// modal one is run by its owner with DoModal. The owner always deletes the
// object, also after the timer has taken the window.

#include <cstdint>
#include <memory>

#include "CString.h"
#include "Dialog.h"
#include "FaceButton.h"

class CProgressDlg : public CDialog {
public:
    static constexpr UINT kTimerId = 2;
    static constexpr int16_t kTwoLines = 2;  // layout: line 1 over the upper half only

    // nSeconds 0: stays until closed. bModal 0: the window is made here.
    CProgressDlg(CWnd* pParent, UINT nTextId, UINT nPictureId, int16_t nSeconds, int16_t bModal, int16_t nLayout);
    CProgressDlg(CWnd* pParent, const char* text, UINT nPictureId, int16_t nSeconds, int16_t bModal,
                 int16_t nLayout);

    // Line 1 goes to static 211, any other line to static 213.
    void SetLine(const char* text, int nLine);
    // Ends a modal run (result 0) or takes the modeless window.
    void Close();

    BOOL OnInitDialog() override;

    const CString& GetText() const { return m_strText; }
    const CString& GetSecondText() const { return m_strSecondText; }
    UINT GetPictureId() const { return m_nPictureId; }
    CFaceButton* GetPictureButton() const { return m_pPicture.get(); }
    int16_t GetLayout() const { return m_nLayout; }

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent);

private:
    void Open();

    CWnd* m_pParent;            // centred over; the owner is the main window
    uint16_t m_nPictureId;      // string naming the picture ("!CLOCK")
    int16_t m_nSeconds;
    CString m_strText;          // line 1
    CString m_strSecondText;    // line 2
    int16_t m_bModal;
    int16_t m_nLayout;
    std::unique_ptr<CFaceButton> m_pPicture;  // made when the dialog opens

    DECLARE_MESSAGE_MAP()
};
