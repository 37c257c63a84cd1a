#pragma once
// The display font kept in the system settings block: its 16-bit form there
// and the LOGFONT the window calls take.

#include <windows.h>

#include "System.h"

LOGFONTA LogFontFromSettings(const LogFont16& stored);
// The chosen point size (tenths) goes into the width field, as the settings keep it.
LogFont16 SettingsFromLogFont(const LOGFONTA& font, int nPointSizeTenths);
