/*
 * Holds the dialog's filter pairs and a stub that leaves path and title untouched.
 */
#include "CookbookFileDialog.h"

const char kCookbookFileFilter[] =
    "Provendra (*.PRV)|*.prv|Larderon 5.0 (*.PRV)|*.prv|Culinex (*.PRV)|*.prv||";

#ifndef _WIN32
BOOL ShowCookbookFileDialog(HWND, CString&, CString&)
{
    return FALSE;
}
#endif
