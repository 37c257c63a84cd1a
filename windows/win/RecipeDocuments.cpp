#include "RecipeDocuments.h"

#include "CookbookDatabase.h"

IMPLEMENT_DYNCREATE(CRcpDoc, CDocument)
BEGIN_MESSAGE_MAP(CRcpDoc, CDocument)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CMenuDoc, CDocument)
BEGIN_MESSAGE_MAP(CMenuDoc, CDocument)
END_MESSAGE_MAP()

void CRcpDoc::Serialize(CArchive&)
{
    // Nothing is stored in a file: the record lives in the cookbook.
}

BOOL CRcpDoc::OnNewDocument()
{
    return CDocument::OnNewDocument() ? TRUE : FALSE;
}

CRecipeData* CRcpDoc::LoadRecipe(const CRecordId& id, BYTE parts)
{
    return LoadCurrentRecipe(g_pDatabase, id, parts);
}

void CMenuDoc::Serialize(CArchive&)
{
    // As for the recipe document.
}

BOOL CMenuDoc::OnNewDocument()
{
    return CDocument::OnNewDocument() ? TRUE : FALSE;
}

CMenuData* CMenuDoc::LoadMealPlan(const CRecordId& id)
{
    return LoadMealPlanRecord(g_pDatabase, m_MealPlan, id);
}
