// The shared operations of the read side: opening a table or stored query with
// a condition, requerying or opening with a message, and closing the working
// record sets when the user switches forms.

#include "CookbookDatabase.h"
#include "GenericRecordset.h"
#include "PortRecordset.h"
#include "SchemaIds.h"

void CCookbookDatabase::CloseMain()
{
    if (m_pMainRecordset && m_pMainRecordset->IsOpen())
        m_pMainRecordset->Close();
}

BOOL CCookbookDatabase::OpenTable(UINT nameId, const char* condition, CPortRecordset* pRecordset)
{
    CPortRecordset* rs = pRecordset ? pRecordset : m_pMainRecordset.get();
    if (!rs)
        return FALSE;
    if (rs->IsOpen())
        rs->Close();
    CString name = SchemaName(nameId);
    CString sql = BuildSelect(name, nullptr, condition && *condition ? condition : nullptr, nullptr);
    rs->m_nParams = 0;
    return rs->OpenQuery(name, sql, nullptr);
}

BOOL CCookbookDatabase::OpenWithKey(CPortRecordset& rs, const char* name, const char* sql, const char* key)
{
    if (rs.IsOpen())
        rs.Close();
    rs.m_nParams = 1;
    rs.m_nParamColumn = CPortRecordset::kTextParameter;
    rs.m_strParam = key ? key : "";
    return rs.OpenQuery(name, sql, nullptr);
}

BOOL CCookbookDatabase::RequeryRecordset(CRecordset& rs, const char* name, const char* sql)
{
    return RequeryOrOpenRecordset(rs, name, sql, CRecordset::none);
}

void CCookbookDatabase::CloseRecordsets()
{
    if (m_pAuxRecordset && m_pAuxRecordset->IsOpen())
        m_pAuxRecordset->Close();
    CloseMain();
}

void CCookbookDatabase::GetIngredientQuery(CString& name, CString& sql) const
{
    // Views take no parameter: the recipe is selected on the first column, and
    // the order of the lines is asked for (a view keeps no order of its own).
    name = SchemaName(m_bUpgradeError ? kShowIngredients : kNewShowIngredients);
    sql = "SELECT * FROM " + name + " WHERE " + SchemaName(kQuantityRecipe) + "=? ORDER BY " +
          SchemaName(kQuantityQuantity);
}
