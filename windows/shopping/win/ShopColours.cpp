/*
 * Supplies the shopping windows' colour table and their control brushes, handling a button as the
 * dialog itself so that it shows the form's colour behind its text.
 */
#include "ShopColours.h"

#include "resource.h"

const UINT kShopColourIds[kColourTableSize] = {IDS_COLOURS_SHOP,   IDS_COLOURS_SHOP_2, IDS_COLOURS_SHOP_3,
                                               IDS_COLOURS_SHOP_5, IDS_COLOURS_SHOP_4, 0, 0, 0, 0, 0, 0};

HBRUSH ShopCtlColor(CFormColours& colours, CDC* pDC, UINT nCtlColor)
{
    if (nCtlColor == CTLCOLOR_BTN) {
        pDC->SetBkMode(TRANSPARENT);
        nCtlColor = CTLCOLOR_DLG;
    }
    return colours.CtlColor(pDC, nCtlColor);
}
