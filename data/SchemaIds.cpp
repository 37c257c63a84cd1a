/*
 * Looks up schema names in the string table and builds conditions from them.
 */
#include "SchemaIds.h"

#include "SqlText.h"

CString SchemaName(UINT id)
{
    CString name;
    name.LoadString(id);
    return name;
}

CString IdCondition(UINT columnId, const char* value)
{
    return SqlEquals(SchemaName(columnId), value);
}
