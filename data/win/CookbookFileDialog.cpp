// The Windows form of the cookbook File Open dialog (common dialog).

#include "CookbookFileDialog.h"

#include <commdlg.h>

#include <cstring>
#include <vector>

BOOL ShowCookbookFileDialog(HWND parent, CString& path, CString& title)
{
    // The filter's "|" separators become the zeros the common dialog expects.
    std::vector<char> filter(kCookbookFileFilter, kCookbookFileFilter + std::strlen(kCookbookFileFilter) + 1);
    for (char& c : filter)
        if (c == '|')
            c = '\0';
    char file[MAX_PATH] = {};
    char fileTitle[MAX_PATH] = {};
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = parent;
    ofn.lpstrFilter = filter.data();
    ofn.nFilterIndex = kCookbookFilterIndex;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrFileTitle = fileTitle;
    ofn.nMaxFileTitle = sizeof fileTitle;
    // A folder handed in is where the dialog starts.
    const CString initial = path;
    if (!initial.IsEmpty())
        ofn.lpstrInitialDir = initial;
    ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST;
    if (!GetOpenFileNameA(&ofn))
        return FALSE;
    path = file;
    title = fileTitle;
    int dot = title.ReverseFind('.');
    if (dot >= 0)
        title = title.Left(dot);
    return TRUE;
}
