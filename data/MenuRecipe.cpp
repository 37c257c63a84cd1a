#include "MenuRecipe.h"

#include <memory>
#include <vector>

#include "RecordArchive.h"

IMPLEMENT_SERIAL(CMenuRecipe, CObject, 1)
IMPLEMENT_SERIAL(CMenuRecipeList, CObArray, 1)

void CMenuRecipe::Serialize(CArchive& ar)
{
    ArchiveFields(ar, m_strName, m_idRecipe, m_nServings);
}

CMenuRecipeList::~CMenuRecipeList()
{
    // Owners used to have to call DeleteAll first; a forgotten call no
    // longer leaks, and a made one leaves nothing to delete here.
    DeleteAll();
}

int CMenuRecipeList::AddRecipe(int16_t nServings, const CRecordId& id, const char* name)
{
    auto entry = std::make_unique<CMenuRecipe>(nServings, id, name);
    Add(entry.get());
    entry.release();
    return GetSize();
}

void CMenuRecipeList::DeleteAll()
{
    std::vector<CObject*> entries;
    entries.swap(m_data);
    for (CObject* p : entries)
        delete p;
}

void CMenuRecipeList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CObArray::Serialize(ar);
        return;
    }
    DeleteAll();
    const DWORD count = ar.ReadCount();
    for (DWORD i = 0; i < count; ++i)
        Add(ar.ReadOwnedObject(RUNTIME_CLASS(CMenuRecipe)));
}
