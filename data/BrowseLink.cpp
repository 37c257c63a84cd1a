/*
 * Keeps one shared link pointer, null until set, and never deletes it.
 */
#include "BrowseLink.h"

namespace {

CBrowseLink* g_link = nullptr;

}  // namespace

CBrowseLink* SetBrowseLink(CBrowseLink* link)
{
    CBrowseLink* previous = g_link;
    g_link = link;
    return previous;
}

CBrowseLink* GetBrowseLink()
{
    return g_link;
}
