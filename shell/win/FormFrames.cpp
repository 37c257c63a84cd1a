#include "FormFrames.h"

#include "Navigator.h"

IMPLEMENT_DYNCREATE(CGenericFrame, CMDIChildWnd)
IMPLEMENT_DYNCREATE(CToolbarFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CGenericFrame, CMDIChildWnd)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CToolbarFrame, CMDIChildWnd)
END_MESSAGE_MAP()

LPCSTR FormFrameClass()
{
    return AfxRegisterWndClass(0, ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                               static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH)), nullptr);
}

BOOL CGenericFrame::PreCreateWindow(CREATESTRUCTA& cs)
{
    cs.style = WS_CHILD | WS_VISIBLE;
    cs.x = 0;
    cs.y = 0;
    cs.cx = 0;
    cs.cy = 0;
    if (g_pNavigator) {
        const RECT* area = g_pNavigator->GetFormRect();
        cs.y = area->top;
        // As wide as the area's right edge and as high as its bottom edge:
        // the part below the client area is never seen.
        cs.cx = area->right;
        cs.cy = area->bottom;
    }
    cs.lpszClass = FormFrameClass();
    return CMDIChildWnd::PreCreateWindow(cs);
}

BOOL CToolbarFrame::PreCreateWindow(CREATESTRUCTA& cs)
{
    cs.style = WS_CHILD | WS_VISIBLE;
    cs.x = 0;
    cs.y = 0;
    CRect client(0, 0, 0, 0);
    if (CWnd* main = AfxGetMainWnd())
        main->GetClientRect(&client);
    cs.cx = client.Width();
    cs.cy = CW_USEDEFAULT;  // the tool form sets the height
    cs.lpszClass = FormFrameClass();
    return CMDIChildWnd::PreCreateWindow(cs);
}
