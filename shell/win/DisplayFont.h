#pragma once
// The display font chosen in the font dialog, in the 16-bit form the system
// settings block keeps (GdiSurface::ToLogFont turns it back).

#include <windows.h>

#include "System.h"

// The chosen point size (tenths) goes into the width field, as the settings keep it.
LogFont16 SettingsFromLogFont(const LOGFONTA& font, int nPointSizeTenths);
