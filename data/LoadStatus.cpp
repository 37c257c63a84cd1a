/*
 * Holds a single maker pointer for the whole program; each request for a display goes through it,
 * or yields null while it is unset.
 */
#include "LoadStatus.h"

namespace {

LoadStatusMaker g_maker = nullptr;

}  // namespace

// Handing back the old pointer lets a caller install a maker for a while and then restore the
// earlier one.
LoadStatusMaker SetLoadStatusMaker(LoadStatusMaker maker)
{
    LoadStatusMaker previous = g_maker;
    g_maker = maker;
    return previous;
}

std::unique_ptr<CLoadStatus> MakeLoadStatus(UINT titleId, UINT pictureId, int seconds, BOOL modal, int layout)
{
    if (!g_maker)
        return nullptr;
    return g_maker(titleId, pictureId, seconds, modal, layout);
}
