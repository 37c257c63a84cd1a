/*
 * Searches the folder anew for every fill, so the combo shows the files present at that moment.
 * FindShopListNames feeds FillShopListCombo, and ComboEntries reads the names back out of the
 * combo.
 */
#include "ShopListCombo.h"

#include <windows.h>

#include "ClassLibUi.h"
#include "ShopFormRules.h"

std::vector<CString> FindShopListNames()
{
    std::vector<CString> names;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA("*.shp", &found);
    // No matching file and a failed search both give an empty list, with no handle to close.
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(ListNameOfFile(found.cFileName));
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

void FillShopListCombo(CComboBox& combo, const char* current)
{
    combo.ResetContent();
    for (const CString& name : FindShopListNames())
        combo.AddString(name);
    combo.SetCurSel(-1);
    const CString wanted = current ? current : "";
    // Looked up in the filled combo, which may have sorted the names; == minds case, where
    // FindStringExact would not.
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString text;
        combo.GetLBText(i, text);
        if (text == wanted) {
            combo.SetCurSel(i);
            break;
        }
    }
}

std::vector<CString> ComboEntries(CComboBox& combo)
{
    std::vector<CString> entries;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString text;
        combo.GetLBText(i, text);
        entries.push_back(text);
    }
    return entries;
}
