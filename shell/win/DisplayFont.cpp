/*
 * Copies a LOGFONT field by field into the settings' 16-bit structure, narrowing the long fields
 * to int16_t.
 */
#include "DisplayFont.h"

#include <cstring>

LogFont16 SettingsFromLogFont(const LOGFONTA& lf, int nPointSizeTenths)
{
    LogFont16 s{};
    s.lfHeight = static_cast<int16_t>(lf.lfHeight);
    // The font's own lfWidth is dropped. A 12-point font arrives as 120; int16_t holds up to
    // 32767, or 3276.7 points.
    s.lfWidth = static_cast<int16_t>(nPointSizeTenths);
    s.lfEscapement = static_cast<int16_t>(lf.lfEscapement);
    s.lfOrientation = static_cast<int16_t>(lf.lfOrientation);
    s.lfWeight = static_cast<int16_t>(lf.lfWeight);
    s.lfItalic = lf.lfItalic;
    s.lfUnderline = lf.lfUnderline;
    s.lfStrikeOut = lf.lfStrikeOut;
    s.lfCharSet = lf.lfCharSet;
    s.lfOutPrecision = lf.lfOutPrecision;
    s.lfClipPrecision = lf.lfClipPrecision;
    s.lfQuality = lf.lfQuality;
    s.lfPitchAndFamily = lf.lfPitchAndFamily;
    // LOGFONT's face name is 32 bytes too; the stored one always ends inside it.
    std::memcpy(s.lfFaceName, lf.lfFaceName, sizeof s.lfFaceName);
    s.lfFaceName[sizeof s.lfFaceName - 1] = '\0';
    return s;
}
