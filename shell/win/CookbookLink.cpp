/*
 * Forwards the start-up request to OpenCookbookAtStartup and returns its result unchanged.
 */
#include "CookbookLink.h"

#include "CookbookStartup.h"

BOOL OpenStartupCookbook(HWND hMainFrame)
{
    return OpenCookbookAtStartup(hMainFrame);
}
