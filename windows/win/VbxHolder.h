#pragma once
// The holders of the dialogs' VBX controls: a holder binds
// the control a dialog template places (the class library's CVBControl, Vbx.h)
// and tells the user once when the control's file could not be loaded. The
// tab control's holder sets the current tab; the calendar's holder builds
// on CVbxHolder the same way.

#include "ClassLibUi.h"

class CVbxHolder {
public:
    // fileNames: the control's files as the load-failure text names them.
    explicit CVbxHolder(const char* fileNames);
    virtual ~CVbxHolder() = default;

    // Binds the dialog's control id; when the dialog has none (its file or
    // run time could not be loaded) shows m_strLoadError and answers FALSE.
    BOOL Attach(CWnd* pDialog, int nID);
    BOOL IsAttached() const { return m_pControl != nullptr; }
    CVBControl* GetControl() const { return m_pControl; }
    const CString& GetLoadError() const { return m_strLoadError; }

protected:
    CVBControl m_control;
    CVBControl* m_pControl = nullptr;
    CString m_strLoadError;
};

// The tab control of "fptab10.vbx"; numeric property 24 is the current tab.
class CTabCtlHolder : public CVbxHolder {
public:
    CTabCtlHolder();
    // Sets the current tab from code: the control raises no TABACTIVATE.
    BOOL SetCurrentTab(int index);
    // The current tab, -1 when not attached.
    int GetCurrentTab() const;

    static constexpr int kCurrentTabProperty = 24;
};
