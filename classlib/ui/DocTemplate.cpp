/*
 * Makes documents with their frames and views from run-time classes and lists the documents it
 * made, without owning them. CMultiDocTemplate::OpenDocumentFile runs the sequence: document,
 * frame, then either a default title and OnNewDocument or a read from the file, and last the
 * view's first update. AddDocument and RemoveDocument change the list and the document's back
 * pointer together; ~CDocument calls RemoveDocument, so a deleted document leaves the list by
 * itself.
 */
#include "DocTemplate.h"

#include "Document.h"
#include "FrameWnd.h"
#include "WinApp.h"
#include "Wnd.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

namespace {
// Shifted by one so that index 0 becomes position 1 and null stays free to mean the end.
POSITION IndexToPos(size_t i) { return reinterpret_cast<POSITION>(i + 1); }
size_t PosToIndex(POSITION p) { return reinterpret_cast<size_t>(p) - 1; }
}  // namespace

// One resource id serves both the template's string, loaded here, and the frame, loaded in
// CreateNewFrame.
CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
    m_strDocStrings.LoadString(nIDResource);
}

// Clearing the back pointers keeps a later ~CDocument from calling RemoveDocument on a template
// that is gone. The documents themselves are not deleted.
CDocTemplate::~CDocTemplate()
{
    // Documents left at the end of the run no longer have a template.
    for (CDocument* d : m_docList)
        d->m_pDocTemplate = nullptr;
}

// Skips one newline for each step of index, then takes the text up to the next newline or the end.
// With "A\nB\nC" and docName (1), start becomes 2, end is 3 and the result is "B". A part that is
// present but empty answers FALSE, like a missing one.
BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    rString.Empty();
    int start = 0;
    for (int i = 0; i < index; ++i) {
        int nl = m_strDocStrings.Find('\n', start);
        if (nl < 0)
            return FALSE;
        start = nl + 1;
    }
    int end = m_strDocStrings.Find('\n', start);
    rString = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
    return !rString.IsEmpty();
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (!m_pDocClass)
        return nullptr;
    CObject* made = m_pDocClass->CreateObject();
    CDocument* doc = dynamic_cast<CDocument*>(made);
    // An object of another class is deleted here, since nothing else holds it yet.
    if (!doc) {
        delete made;
        return nullptr;
    }
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    // The context lives on the stack, so it is valid only while LoadFrame runs.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    if (!m_pFrameClass)
        return nullptr;
    CObject* made = m_pFrameClass->CreateObject();
    CFrameWnd* frame = dynamic_cast<CFrameWnd*>(made);
    if (!frame) {
        delete made;
        return nullptr;
    }
    CWnd* main = AfxGetMainWnd();
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, main, &context)) {
        // A frame whose window was made deleted itself with it.
        if (VxcLastNcDestroyed() != frame)
            delete frame;
        return nullptr;
    }
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

// Numbers count up for the life of the template and are not reused: with a document name of
// "Recipe" the titles are Recipe1, Recipe2 and so on.
void CDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString name;
    if (!GetDocString(name, docName) || name.IsEmpty())
        name = "Untitled";
    CString title;
    title.Format("%s%u", name.c_str(), ++m_nUntitledCount);
    pDocument->SetTitle(title);
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    m_docList.push_back(pDoc);
    pDoc->m_pDocTemplate = this;
}

// The back pointer is cleared even when the document was not in the list.
void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    for (auto it = m_docList.begin(); it != m_docList.end(); ++it)
        if (*it == pDoc) {
            m_docList.erase(it);
            break;
        }
    pDoc->m_pDocTemplate = nullptr;
}

POSITION CDocTemplate::GetFirstDocPosition() const
{
    return m_docList.empty() ? nullptr : IndexToPos(0);
}

// Takes a position that is not null. With two documents the positions run 1, 2, null. They are
// plain indexes, so removing a document between calls shifts those behind it.
CDocument* CDocTemplate::GetNextDoc(POSITION& rPos) const
{
    size_t i = PosToIndex(rPos);
    CDocument* d = i < m_docList.size() ? m_docList[i] : nullptr;
    rPos = i + 1 < m_docList.size() ? IndexToPos(i + 1) : nullptr;
    return d;
}

BOOL CDocTemplate::SaveAllModified()
{
    // The loop runs over a copy, so a SaveModified that adds a document does not invalidate it.
    // The first refusal ends the loop.
    std::vector<CDocument*> docs = m_docList;
    for (CDocument* d : docs)
        if (!d->SaveModified())
            return FALSE;
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    while (!m_docList.empty()) {
        CDocument* d = m_docList.front();
        d->OnCloseDocument();
        // An auto-deleting document has already left the list through its destructor, and only its
        // address is compared. Without the removal, one that stays would keep the loop running
        // forever.
        if (!m_docList.empty() && m_docList.front() == d)
            RemoveDocument(d);  // a document that does not delete itself leaves the list
    }
}

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                     const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* doc = CreateNewDocument();
    if (!doc)
        return nullptr;
    // The document must not go when the frame fails half way.
    BOOL autoDelete = doc->m_bAutoDelete;
    // Otherwise a view destroyed with a failed frame would be the last to go and delete the
    // document, and the delete below would hit it a second time.
    doc->m_bAutoDelete = FALSE;
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    doc->m_bAutoDelete = autoDelete;
    if (!frame) {
        delete doc;
        return nullptr;
    }
    if (!lpszPathName) {
        // The title comes first, so an OnNewDocument override can replace it.
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            frame->DestroyWindow();  // takes the document with its view
            return nullptr;
        }
    } else {
        if (!doc->OnOpenDocument(lpszPathName)) {
            frame->DestroyWindow();
            return nullptr;
        }
        // Set only after a successful read; it also makes the file name the title.
        doc->SetPathName(lpszPathName);
    }
    // Comes last, so the views first draw on a document that is already filled.
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}
