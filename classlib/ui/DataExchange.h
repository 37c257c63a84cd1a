#pragma once
// Data exchange between a window's controls and its members, in the direction of
// m_bSaveAndValidate: FALSE fills the controls, TRUE reads and checks them. A value
// that fails shows a message box, puts the focus on its control and ends the
// exchange (UpdateData then answers FALSE).
//
//   void CMyDlg::DoDataExchange(CDataExchange* pDX)
//   {
//       DDX_Text(pDX, IDC_NAME, m_strName);
//       DDV_MaxChars(pDX, m_strName, 70);
//       DDX_Text(pDX, IDC_SERVINGS, m_nServings);
//       DDV_MinMaxInt(pDX, m_nServings, 1, 999);
//   }

#include <windows.h>

#include "CString.h"
#include "Exceptions.h"

class CWnd;

// Thrown by a failing exchange after the user has been told; caught by UpdateData.
class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
public:
    CString GetErrorText() const override { return CString(); }
};

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;

    // The control of the next exchange (throws when the window has no such control).
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Focus (and selection, for an edit) on the last control, then throws CUserException.
    [[noreturn]] void Fail();
};

// Texts. An empty or non-numeric text fails for numbers; out-of-range numbers of
// the narrower types fail with the range in the message.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value);
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);

// Buttons: a check box's state (0, 1, 2); the index of the checked radio button of
// the group that starts at nIDC (-1 for none).
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);

// List and combo boxes: the selected index (-1 for none) or text.
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);

// Binds the control object to the dialog's control (once).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// Checks, after the exchange of the same value (saving only).
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
void DDV_MinMaxByte(CDataExchange* pDX, BYTE value, BYTE minVal, BYTE maxVal);
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minVal, double maxVal);
