#pragma once
// The document frames of the forms: every form sits in a borderless child of
// the main frame's MDI client, the tool bar at the top and one form in the
// form area below it.

#include "ClassLibUi.h"

class CGenericFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CGenericFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

protected:
    DECLARE_MESSAGE_MAP()
};

class CToolbarFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CToolbarFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

protected:
    DECLARE_MESSAGE_MAP()
};

// The class both frames are made of: no class style, arrow cursor, light
// grey background, no icon.
LPCSTR FormFrameClass();
