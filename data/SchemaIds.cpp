#include "SchemaIds.h"

CString SchemaName(UINT id)
{
    CString name;
    name.LoadString(id);
    return name;
}

CString IdCondition(UINT columnId, const char* idText)
{
    return SchemaName(columnId) + "='" + (idText ? idText : "") + "'";
}
