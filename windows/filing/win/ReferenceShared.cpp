/*
 * Fills a list box with the references of one type, finds them again by record id or name, and
 * asks the user for a photo file. FillReferenceList reads the database into the caller's list and
 * ties each line to a record id, which FindReferenceIndex turns back into a position in that list.
 * The tab and kind settings are globals, so they outlast a closed dialog.
 */
#include "ReferenceShared.h"

#include "CommonDialogs.h"
#include "CookbookDatabase.h"
#include "CustObArray.h"
#include "ListItem.h"
#include "resource.h"

int16_t g_EditRefTab = 1;
int16_t g_EditRefMedia = 0;
int16_t g_AttachRefTab = 1;
int16_t g_AttachRefRelated = 0;
int16_t g_AttachRefMedia = 0;

void ResetReferenceDialogState()
{
    g_EditRefTab = 1;
    g_EditRefMedia = 0;
    g_AttachRefTab = 1;
    g_AttachRefRelated = 0;
    g_AttachRefMedia = 0;
}

int FillReferenceList(CRefList& refs, char type, HWND list)
{
    ::SendMessageA(list, LB_RESETCONTENT, 0, 0);
    refs.DeleteAll();
    if (g_pDatabase)
        g_pDatabase->GetReferencesByType(refs, type);
    for (int i = 0; i < refs.GetSize(); ++i) {
        const RefListItem* ref = refs.GetItem(i);
        if (!ref)
            continue;
        // A sorted box may put the name on a line other than i, so the id goes to the line the box
        // returns. A negative result means the name was not added.
        LRESULT line = ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ref->m_strName.c_str()));
        if (line >= 0)
            ::SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(line), static_cast<LPARAM>(ref->m_id.GetNumber()));
    }
    return refs.GetSize();
}

int FindReferenceIndex(const CRefList& refs, uint32_t id)
{
    for (int i = 0; i < refs.GetSize(); ++i)
        if (const RefListItem* ref = refs.GetItem(i); ref && ref->m_id.GetNumber() == static_cast<int32_t>(id))
            return i;
    return -1;
}

bool AskForPhotoFile(CWnd* owner, CString& path)
{
    CString filter = LoadStringById(IDS_REF_PHOTO_FILTER);
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT, filter, owner);
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.GetPathName();
    return !path.IsEmpty();
}

bool ReferenceNameTaken(char type, const CString& name)
{
    // Without a database no name counts as taken.
    if (!g_pDatabase)
        return false;
    CRefList refs;
    g_pDatabase->GetReferencesByType(refs, type);
    for (int i = 0; i < refs.GetSize(); ++i)
        if (const RefListItem* ref = refs.GetItem(i); ref && ref->m_strName.CompareNoCase(name) == 0)
            return true;
    return false;
}
