#include "DisplayFont.h"

#include <cstring>

LOGFONTA LogFontFromSettings(const LogFont16& s)
{
    LOGFONTA lf{};
    lf.lfHeight = s.lfHeight;
    // The stored width is the point size in tenths, not a character width.
    lf.lfWidth = 0;
    lf.lfEscapement = s.lfEscapement;
    lf.lfOrientation = s.lfOrientation;
    lf.lfWeight = s.lfWeight;
    lf.lfItalic = s.lfItalic;
    lf.lfUnderline = s.lfUnderline;
    lf.lfStrikeOut = s.lfStrikeOut;
    lf.lfCharSet = s.lfCharSet;
    lf.lfOutPrecision = s.lfOutPrecision;
    lf.lfClipPrecision = s.lfClipPrecision;
    lf.lfQuality = s.lfQuality;
    lf.lfPitchAndFamily = s.lfPitchAndFamily;
    std::memcpy(lf.lfFaceName, s.lfFaceName, sizeof s.lfFaceName);
    lf.lfFaceName[sizeof s.lfFaceName - 1] = '\0';
    return lf;
}

LogFont16 SettingsFromLogFont(const LOGFONTA& lf, int nPointSizeTenths)
{
    LogFont16 s{};
    s.lfHeight = static_cast<int16_t>(lf.lfHeight);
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
