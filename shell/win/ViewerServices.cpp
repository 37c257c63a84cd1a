/*
 * Holds one callback table, null until the setter copies in another.
 */
#include "ViewerServices.h"

namespace {
ViewerServices g_services;
}

void SetViewerServices(const ViewerServices& services)
{
    g_services = services;
}

const ViewerServices& GetViewerServices()
{
    return g_services;
}
