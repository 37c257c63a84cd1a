/*
 * Holds the two process-wide decoding options in plain variables, which DecodeBands reads at each
 * decode.
 */
#include "KitOptions.h"

namespace {

uint32_t g_bufferSize = 0;
bool g_greyPalette = true;

}  // namespace

void SetDecompressBufferSize(uint32_t bytes)
{
    g_bufferSize = bytes;
}

uint32_t DecompressBufferSize()
{
    return g_bufferSize;
}

void SetGreyFixedPalette(bool on)
{
    g_greyPalette = on;
}

bool GreyFixedPalette()
{
    return g_greyPalette;
}
