// The chapter list: the chapters of the cookbook followed by the four fixed
// entries of the contents page, kept by the database object and rebuilt after
// a chapter was written.

#include "CookbookDatabase.h"
#include "ListItem.h"
#include "PortRecordset.h"
#include "SchemaIds.h"
#include "resource.h"

namespace {

// The entries for the whole cookbook, in the order the contents page lists them.
const UINT kFixedEntries[] = {IDS_ALL_RECIPES, IDS_ALL_RECIPES_WITH_PHOTOS, IDS_ALL_MEAL_PLANS,
                              IDS_ALL_CATEGORIES};

}  // namespace

CCustObArray& CCookbookDatabase::GetChapterList()
{
    if (m_bReloadChapters)
        m_ChapterList.DeleteAll();
    if (m_ChapterList.IsEmpty()) {
        ReadChapters(m_ChapterList);
        for (UINT id : kFixedEntries) {
            CString name;
            name.LoadString(id);
            m_ChapterList.Add(new TOCListItem(name, 0, 'T'));
        }
    }
    m_bReloadChapters = 0;
    return m_ChapterList;
}

CCustObArray& CCookbookDatabase::ReadChapters(CCustObArray& chapters)
{
    CloseMain();
    if (!chapters.IsEmpty())
        chapters.DeleteAll();
    if (!OpenTable(kCookbookTable))
        return chapters;
    CPortRecordset& rs = *m_pMainRecordset;
    while (!rs.IsEOF()) {
        auto* chapter = new TOCListItem;
        chapters.Add(chapter);
        rs.GetRecordIdById(kChapterId, chapter->m_id);
        rs.GetTextById(kChapterTitle, chapter->m_strName);
        chapter->m_cKind = 'T';
        rs.MoveNext();
    }
    return chapters;
}

CString CCookbookDatabase::FindChapterText(CRecordId chapterId)
{
    CCustObArray& chapters = GetChapterList();
    for (int i = 0; i < chapters.GetSize(); ++i) {
        CListItem* entry = chapters.GetItem(i);
        if (entry && entry->m_id.EqualsText(chapterId))
            return entry->m_strName;
    }
    return CString();
}
