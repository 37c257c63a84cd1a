#include "Document.h"

#include <algorithm>

#include "Archive.h"
#include "DocTemplate.h"
#include "Exceptions.h"
#include "File.h"
#include "SafeFile.h"
#include "FrameWnd.h"
#include "View.h"
#include "WinApp.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
END_MESSAGE_MAP()

namespace {
POSITION IndexToPos(size_t i) { return reinterpret_cast<POSITION>(i + 1); }
size_t PosToIndex(POSITION p) { return reinterpret_cast<size_t>(p) - 1; }
}  // namespace

CDocument::~CDocument()
{
    // Views still pointing here would outlive their document: cut them loose.
    for (CView* v : m_viewList)
        v->m_pDocument = nullptr;
    m_viewList.clear();
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCSTR lpszTitle)
{
    m_strTitle = lpszTitle ? lpszTitle : "";
}

void CDocument::SetPathName(LPCSTR lpszPathName, BOOL)
{
    m_strPathName = lpszPathName ? lpszPathName : "";
    CString title = m_strPathName;
    int slash = std::max(title.ReverseFind('\\'), title.ReverseFind('/'));
    SetTitle(title.Mid(slash + 1));
}

void CDocument::AddView(CView* pView)
{
    if (!pView || std::find(m_viewList.begin(), m_viewList.end(), pView) != m_viewList.end())
        return;
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    auto it = std::find(m_viewList.begin(), m_viewList.end(), pView);
    if (it == m_viewList.end())
        return;
    m_viewList.erase(it);
    pView->m_pDocument = nullptr;
    OnChangedViewList();  // may delete this document
}

POSITION CDocument::GetFirstViewPosition() const
{
    return m_viewList.empty() ? nullptr : IndexToPos(0);
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    size_t i = PosToIndex(rPosition);
    CView* v = i < m_viewList.size() ? m_viewList[i] : nullptr;
    rPosition = i + 1 < m_viewList.size() ? IndexToPos(i + 1) : nullptr;
    return v;
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    std::vector<CView*> views = m_viewList;  // an update may add or remove views
    for (CView* v : views)
        if (v != pSender && std::find(m_viewList.begin(), m_viewList.end(), v) != m_viewList.end())
            v->OnUpdate(pSender, lHint, pHint);
}

void CDocument::OnChangedViewList()
{
    if (m_viewList.empty() && m_bAutoDelete)
        OnCloseDocument();
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCSTR lpszPathName)
{
    try {
        CFile file(lpszPathName, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary);
        DeleteContents();
        CArchive ar(&file, CArchive::load);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
    } catch (const CException& e) {
        AfxMessageBox(e.GetErrorText(), MB_OK | MB_ICONEXCLAMATION);
        DeleteContents();
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCSTR lpszPathName)
{
    // The document goes to a new file that replaces the old one only when
    // it is whole: a Serialize that throws, or a full disk, leaves the old
    // document byte for byte.
    try {
        CSafeFile file(lpszPathName, CFile::modeWrite | CFile::shareDenyWrite | CFile::typeBinary);
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = this;
        Serialize(ar);
        ar.Close();
        CFileException error;
        if (!file.Commit(&error))
            throw error;
    } catch (const CException& e) {
        AfxMessageBox(e.GetErrorText(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // Destroying a frame takes its views, which leave the list; keep the document
    // alive until all are gone.
    BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    while (!m_viewList.empty()) {
        CView* v = m_viewList.front();
        CFrameWnd* frame = v->m_hWnd ? v->GetParentFrame() : nullptr;
        if (frame) {
            frame->DestroyWindow();
        } else {
            RemoveView(v);
        }
        if (!m_viewList.empty() && m_viewList.front() == v)
            RemoveView(v);  // the window did not go: the view is cut loose
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

BOOL CDocument::SaveModified()
{
    // The program's documents save through their own commands; the library asks
    // nothing here.
    return TRUE;
}

BOOL CDocument::CanCloseFrame(CFrameWnd*)
{
    return SaveModified();
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, CmdHandlerInfo* pHandlerInfo)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
