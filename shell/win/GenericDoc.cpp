#include "GenericDoc.h"

#include "Archive.h"

IMPLEMENT_SERIAL(CGenericDoc, CDocument, 0)

void CGenericDoc::Serialize(CArchive&)
{
    // Stores and loads nothing: the forms read the cookbook.
}
