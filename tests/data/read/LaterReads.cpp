#include "LaterReads.h"

#include <memory>

#include "CategoryListItem.h"
#include "ListItem.h"
#include "PortRecordset.h"
#include "RecipeListItem.h"
#include "RowSource.h"
#include "SchemaIds.h"
#include "SqlText.h"

namespace {

// The current row of a record set as the record readers see it.
class CPortRow : public CRowSource {
public:
    explicit CPortRow(CPortRecordset& rs) : m_rs(rs) {}
    BOOL GetRecordIdById(UINT id, CRecordId& v) override { return m_rs.GetRecordIdById(id, v); }
    BOOL GetTextById(UINT id, CString& v) override { return m_rs.GetTextById(id, v); }
    BOOL GetShortById(UINT id, int16_t& v) override { return m_rs.GetShortById(id, v); }
    BOOL GetShortValueById(UINT id, int16_t& v) override { return m_rs.GetShortValueById(id, v); }
    BOOL GetCharById(UINT id, char& v) override { return m_rs.GetCharById(id, v); }
    BOOL GetDateById(UINT id, CTime& v) override { return m_rs.GetDateById(id, v); }

private:
    CPortRecordset& m_rs;
};

const char kUnbuiltSuffix[] = " is not available in this build.";

bool IsUnbuiltBox(const std::string& text)
{
    const std::string suffix = kUnbuiltSuffix;
    return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

BOOL CLaterReadsDatabase::GetRecipeListItem(CRecipeListItem* pItem, int mode)
{
    if (!pItem)
        return FALSE;
    CloseMain();
    CString condition;
    if (mode == 0)
        condition = SchemaName(kRecipeTitle) + "=" + SqlLiteral(pItem->m_strName);
    else if (mode == 1)
        condition = IdCondition(kRecipeId, pItem->m_id.GetText());
    else
        return FALSE;
    if (!OpenTable(9103, condition))  // GetRecipeListItem
        return FALSE;
    CPortRecordset& rs = *m_pMainRecordset;
    if (rs.IsBOF() && rs.IsEOF())
        return FALSE;
    rs.GetRecordIdById(kRecipeId, pItem->m_id);
    rs.GetTextById(kRecipeTitle, pItem->m_strName);
    rs.GetRecordIdById(kRecipeChapter, pItem->m_idChapter);
    rs.GetShortById(kRecipeServings, pItem->m_nServings);
    pItem->m_nChosenServings = 0;
    return TRUE;
}

void CLaterReadsDatabase::ReadCategoryRow(CategoryListItem& node, CPortRecordset& rs)
{
    CPortRow row(rs);
    node.Exchange(row);
}

BOOL CLaterReadsDatabase::GetItemCategories(const CRecordId& itemId, CCustObList& categories, char kind)
{
    if (!categories.IsEmpty())
        categories.DeleteAll();
    UINT query = kind == 'M' ? 9108 : kind == 'R' ? 9101 : 0;  // ShowMenuCats, ShowRecipeCats
    if (!query)
        return FALSE;
    CPortRecordset rs(this);
    CString name = SchemaName(query);
    rs.m_nParams = 1;
    rs.m_nParamColumn = 0;
    rs.m_strParam = itemId.GetText();
    if (!rs.OpenQuery(name, "SELECT * FROM " + name + " WHERE " + SchemaName(kCatItemItem) + "=?", nullptr))
        return FALSE;
    while (!rs.IsEOF()) {
        auto node = std::make_unique<CategoryListItem>();
        ReadCategoryRow(*node, rs);
        categories.AddTail(node.get());
        node.release();
        rs.MoveNext();
    }
    rs.Close();
    return TRUE;
}

CItemArray& CLaterReadsDatabase::LoadMealPlanCache(CItemArray& items)
{
    CloseMain();
    if (!items.IsEmpty())
        items.DeleteAll();
    CString table = SchemaName(9063);  // MENU
    CPortRecordset& rs = *m_pMainRecordset;
    rs.m_nParams = 0;
    if (!rs.OpenQuery(table, BuildSelect(table, nullptr, nullptr, SchemaName(9351)), nullptr))  // NAME
        return items;
    for (int16_t index = 0; !rs.IsEOF(); ++index) {
        auto item = std::make_unique<MenuListItem>();
        rs.GetTextById(9351, item->m_strName);
        rs.GetRecordIdById(9350, item->m_id);  // MENU
        rs.GetShortById(9352, item->m_nServings);  // SERVINGS
        item->m_nIndex = index;
        items.Add(item.get());
        item.release();
        rs.MoveNext();
    }
    return items;
}

BoxRecorder::BoxRecorder()
{
    m_previous = SetMessageBoxHandler([this](HWND, const char* text, const char*, UINT) {
        if (!IsUnbuiltBox(text))
            m_texts.push_back(text);
        return IDOK;
    });
}

BoxRecorder::~BoxRecorder()
{
    SetMessageBoxHandler(std::move(m_previous));
}
