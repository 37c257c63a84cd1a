/*
 * Picks a serif and a sans-serif face by looking for the preferred names among the installed font
 * families, and builds fonts from string ids. The choice is kept in two globals that start as the
 * first choices. ChooseFaceNames therefore has to run before fonts are made, or a missing face may
 * be asked for.
 */
#include "FaceNames.h"

#include <cstring>

#include "resource.h"

uint16_t g_nSerifFaceId = IDS_FACE_SERIF;
uint16_t g_nSansFaceId = IDS_FACE_SANS;

namespace {

constexpr int kFaceRoom = LF_FACESIZE;  // 31 characters and the terminator

// Pitch and family of the two faces: variable pitch, Roman or Swiss.
constexpr BYTE kSerifPitchFamily = VARIABLE_PITCH | FF_ROMAN;  // 18
constexpr BYTE kSansPitchFamily = VARIABLE_PITCH | FF_SWISS;   // 34

struct FaceSearch {
    const char* wanted;
    bool found;
};

int CALLBACK StopAtFace(const LOGFONTA* logFont, const TEXTMETRICA*, DWORD, LPARAM lParam)
{
    auto* search = reinterpret_cast<FaceSearch*>(lParam);
    // The comparison ignores case. A match goes back through the search structure, since
    // FaceIsInstalled does not look at the enumeration's result.
    if (lstrcmpiA(logFont->lfFaceName, search->wanted) == 0) {
        search->found = true;
        return 0;  // found: the enumeration ends here
    }
    return 1;
}

CString LoadFace(UINT id)
{
    char face[kFaceRoom] = {};
    VxcLoadString(id, face, sizeof face);
    return face;
}

}  // namespace

BOOL FaceIsInstalled(CWnd* pWnd, const char* faceName)
{
    CClientDC dc(pWnd);
    FaceSearch search{faceName, false};
    ::EnumFontFamiliesA(dc.GetSafeHdc(), nullptr, StopAtFace, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void ChooseFaceNames(CWnd* pMainFrame)
{
    g_nSerifFaceId = FaceIsInstalled(pMainFrame, LoadFace(IDS_FACE_SERIF)) ? IDS_FACE_SERIF : IDS_FACE_SERIF_FALLBACK;
    g_nSansFaceId = FaceIsInstalled(pMainFrame, LoadFace(IDS_FACE_SANS)) ? IDS_FACE_SANS : IDS_FACE_SANS_FALLBACK;
}

LOGFONTA FaceLogFont(UINT nFaceId, int nHeight, int nWeight)
{
    LOGFONTA lf;
    std::memset(&lf, 0, sizeof lf);
    lf.lfHeight = nHeight;
    lf.lfWeight = nWeight;
    VxcLoadString(nFaceId, lf.lfFaceName, sizeof lf.lfFaceName);
    // An id other than the chosen serif one counts as Swiss, so callers should pass g_nSerifFaceId
    // rather than a fixed id.
    lf.lfPitchAndFamily = nFaceId == g_nSerifFaceId ? kSerifPitchFamily : kSansPitchFamily;
    lf.lfOutPrecision = OUT_TT_PRECIS;     // 4
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;  // 2
    lf.lfQuality = DRAFT_QUALITY;          // 1
    return lf;
}

BOOL CreateFaceFont(CFont& font, UINT nFaceId, int nHeight, int nWeight)
{
    LOGFONTA lf = FaceLogFont(nFaceId, nHeight, nWeight);
    // A CFont must be empty before it takes a new handle. If creation then fails, the old font is
    // already gone.
    font.DeleteObject();
    return font.CreateFontIndirect(&lf);
}
