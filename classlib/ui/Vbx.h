#pragma once
// The class library's VBX host: controls of outside control files in dialogs.
//
// - A dialog template names a VBX control with the class field
//   "FILE.VBX;ClassName", e.g. CONTROL "", 631, "fptab10.vbx;fpTab", ...
//   When the dialog is made (CDialog, CFormView) the host loads each named
//   file once (LoadLibrary; the file registers the window class) and makes
//   the control of the plain class. A file that cannot be loaded (or VBX
//   support not enabled) leaves the control out: GetDlgItem finds nothing.
// - Initialisation data: a resource of type 240 (RT_DLGINIT) with the
//   template's id holds, for each VBX control, its id (a WORD) and one text
//   of "Name=value" lines ("Name(i)=value" for array elements), ended by a
//   zero WORD. The host sets them by name after the controls exist, before
//   OnInitDialog. Example: 631, "CtlName=IDC_TABCTRL\nTabCaption(0)=Recipe\0", 0
// - Properties are read and written by name or number through CVBControl.
// - Events reach the parent's message map: ON_VBXEVENT(eventId, ctlId, fn)
//   with eventId a variable holding AfxRegisterVBEvent("NAME") and
//   afx_msg void fn(UINT nID, int nEvent, CWnd* pControl, LPVOID lpParams);
//   VbxEventNumParam / VbxEventStrParam read the event's parameters.
// The protocol a control file speaks is in VbxProtocol.h.

#include <cstdint>
#include <vector>

#include "CString.h"
#include "VbxProtocol.h"
#include "Wnd.h"

// Start-up: enables the host; dialogs made before it get no VBX controls.
BOOL AfxEnableVBX();
BOOL AfxIsVBXEnabled();
// Shutdown: frees the control files loaded so far and disables the host.
void AfxTermVBX();
// The event id of an event name (case-insensitive), given once per name from 1
// on; the same name always gives the same id. 0 for an empty name.
uint16_t AfxRegisterVBEvent(const char* lpszEventName);
// The id of a registered name, 0 when it was never registered.
uint16_t AfxFindVBEvent(const char* lpszEventName);

// Tests: a control file that the host treats as missing (TRUE) or present again.
void VxcSetVbxFileMissing(const char* fileName, BOOL missing);
// The files loaded so far (their names as the templates give them).
std::vector<CString> VxcLoadedVbxFiles();

// A copy of the template with its VBX controls made loadable: each file
// loaded, each class field the plain class name, controls of files that
// could not be loaded left out. FALSE when the template is not well formed.
// hasVbx tells whether it named any VBX control.
BOOL VxcPrepareVbxTemplate(std::vector<BYTE>& tmpl, BOOL* hasVbx = nullptr);
// Applies the initialisation data of the dialog template's id to the dialog's
// controls (nothing when there is none).
void VxcApplyVbxInitData(HWND hDlg, LPCSTR lpszTemplateName);

// The parameters of an event (lpParams of the handler), 0-based.
int VbxEventParamCount(LPVOID lpParams);
double VbxEventNumParam(LPVOID lpParams, int i);
CString VbxEventStrParam(LPVOID lpParams, int i);
const char* VbxEventName(LPVOID lpParams);

// The window of a VBX control with its properties.
class CVBControl : public CWnd {
    DECLARE_DYNAMIC(CVBControl)
public:
    CVBControl() = default;
    // The control belongs to its dialog: the object never destroys it.
    ~CVBControl() override { DetachControl(); }

    // Binds to the dialog's control; FALSE when the dialog has none.
    BOOL AttachDlgItem(CWnd* pDialog, int nID);
    void DetachControl();

    // By name; index for array properties. Numbers are reals on the wire.
    BOOL GetProperty(const char* name, VBXPROPERTY& value, int index = 0) const;
    BOOL SetProperty(const char* name, const VBXPROPERTY& value, int index = 0);
    LONG GetNumProperty(const char* name, int index = 0) const;
    BOOL SetNumProperty(const char* name, LONG value, int index = 0);
    float GetFloatProperty(const char* name, int index = 0) const;
    BOOL SetFloatProperty(const char* name, float value, int index = 0);
    CString GetStrProperty(const char* name, int index = 0) const;
    BOOL SetStrProperty(const char* name, const char* value, int index = 0);
    // By the property's number.
    LONG GetNumProperty(int nProp, int index = 0) const;
    BOOL SetNumProperty(int nProp, LONG value, int index = 0);
    CString GetStrProperty(int nProp, int index = 0) const;
    BOOL SetStrProperty(int nProp, const char* value, int index = 0);

    // The host's message to a control window, for any window handle.
    static BOOL SendProperty(HWND hWnd, VBXPROPERTY& prop);
};
