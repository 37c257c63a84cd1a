// Chapter storage: a chapter's COOKBOOK row inserted or renamed. A new chapter
// whose title is already used becomes that chapter.

#include "CookbookDatabase.h"
#include "ListItem.h"
#include "PortRecordset.h"
#include "RecordWrite.h"
#include "SchemaIds.h"

// An id of 0 means a new chapter. If its title is found under id 12, say, the save goes on as an
// UPDATE of row 12 and the chapter ends up with that id.
BOOL CRMDatabase::SaveChapter(TOCListItem& chapter)
{
    if (!CanWriteCookbook(*this))
        return FALSE;
    CRecordId id = chapter.m_id;
    bool isNew = id.GetNumber() == 0;
    // LookupValue quotes the title itself.
    CRecordId existing;
    if (isNew && LookupValue(kCookbookTable, kChapterTitle, chapter.m_strName, kChapterId, existing) &&
        existing.GetNumber() != 0) {
        id = existing;
        isNew = false;
    }
    CloseMain();
    CPortRecordset* rs = m_pMainRecordset.get();
    if (!rs || !DescribeTable(*rs, kCookbookTable))
        return FALSE;
    if (isNew && !TakeNextId(*this, kCookbookTable, kChapterId, id))
        return FALSE;
    CColumnValues values(*rs);
    // Only an INSERT lists the id as a column; an UPDATE names it in the WHERE condition instead.
    if (isNew)
        values.Id(kChapterId, id);
    values.Text(kChapterTitle, chapter.m_strName);
    rs->Close();
    CString table = SchemaName(kCookbookTable);
    CString sql = !values.IsComplete() ? CString()
                  : isNew ? BuildInsert(table, &values.Names(), &values.Values())
                          : BuildUpdate(table, &values.Names(), &values.Values(), IdCondition(kChapterId, id.GetText()));
    if (sql.IsEmpty() || !ExecuteStatement(sql))
        return FALSE;
    // The id is handed over only after the statement succeeded, so a failed insert leaves the
    // caller's chapter with id 0, still new.
    chapter.m_id = id;
    m_bReloadChapters = 1;
    GetChapterList();
    return TRUE;
}
