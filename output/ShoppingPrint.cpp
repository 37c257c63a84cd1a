/*
 * Opens the report output under the list's name, collects the manager's lines, runs the writer
 * over them and closes the output, whose result becomes the return value.
 */
#include "ShoppingPrint.h"

#include "PrintJobs.h"
#include "ShopListWriter.h"
#include "ShopLines.h"
#include "ShopMgr.h"

BOOL PrintShoppingList(CShopMgr& manager, int16_t layout, int32_t store)
{
    COutputDevice* pDevice = OpenReportOutput(manager.GetListName());
    if (!pDevice)
        return FALSE;
    ShopLines lines;
    manager.PrintLines(lines, layout, store);
    CShopListWriter writer(pDevice, lines);
    writer.Run();
    return CloseReportOutput(pDevice, TRUE);
}
