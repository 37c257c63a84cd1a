#pragma once
// The drawing object behind every owner-drawn list, button and the rating menu:
// a font, colours, a caption and an optional bitmap, laid out inside the item
// rectangle Windows hands over, then frame, background, bitmap and caption.

#include <memory>

#include "ClassLibUi.h"
#include "FaceLayout.h"

class CPicture;

struct FaceDescription {
    int16_t bitmapPosition;  // FaceBitmapPosition
    int16_t reserved;
    int16_t bitmapSource;    // 1: a picture by name; 0: a bitmap resource
    int16_t fill;            // fill with the normal or selected background
    COLORREF textColour;
    LOGFONTA font;
    int16_t frame;           // light grey with a 3D frame
};

void InitFaceDescription(int16_t bitmapPosition, int16_t height, UINT faceNameId, FaceDescription& description);
void DefaultLogFont(LOGFONTA& font);
void SetLogFont(LOGFONTA& font, int16_t height, UINT faceNameId, int16_t weight);
// A face id of 0 stands for the serif face start-up chose.
void MakeLogFont(int16_t height, UINT faceNameId, int16_t weight, LOGFONTA& font);

// Options of CFace::Draw: the low word asks for the face's own font, the high
// word for lines broken by hand.
constexpr DWORD kFaceOwnFont = 0x0001;
constexpr DWORD kFaceLinesByHand = 0x10000;

// A sunken frame: 2-pixel grey left and top edges, white right and bottom.
void DrawSunkenFrame(CDC* pDC, const CRect& rect);

enum FaceDrawMode { kFaceDrawContent = 0, kFaceDrawFrameOnly = 1, kFaceDrawSeparator = 2 };

class CFace {
public:
    CFace();
    explicit CFace(const FaceDescription& description);
    CFace(const FaceDescription& description, const char* caption, const char* bitmapName);
    virtual ~CFace();
    CFace(const CFace&) = delete;
    CFace& operator=(const CFace&) = delete;

    virtual void Draw(LPDRAWITEMSTRUCT item, int16_t mode, DWORD options);
    void SetTexts(const char* caption, const char* bitmapName);

    FaceDescription& Description() { return m_description; }
    const FaceDescription& Description() const { return m_description; }
    void SetColors(COLORREF normal, COLORREF selected)
    {
        m_crNormal = normal;
        m_crSelected = selected;
    }
    COLORREF NormalBackground() const { return m_crNormal; }
    COLORREF SelectedBackground() const { return m_crSelected; }
    const CRect& CaptionRect() const { return m_rectCaption; }
    const CRect& BitmapRect() const { return m_rectBitmap; }
    UINT TextFormat() const { return m_nFormat; }
    const CPicture* Picture() const { return m_pPicture.get(); }

protected:
    void Layout(LPDRAWITEMSTRUCT item);
    void DrawBackground(LPDRAWITEMSTRUCT item);
    void DrawSeparator();
    void DrawBitmap(LPDRAWITEMSTRUCT item);
    void DrawCaption(DWORD options);
    void DrawWrapped();
    void DrawColumns();
    void DrawFrame(CRect& rect);
    int CharWidths(int (&widths)[256]);

    FaceDescription m_description{};
    COLORREF m_crNormal = RGB(255, 255, 255);
    COLORREF m_crSelected = RGB(128, 192, 255);
    CDC* m_pDC = nullptr;
    CRect m_rectCaption;
    CString m_strCaption;
    std::unique_ptr<CDC> m_pMemDC;
    CRect m_rectBitmap;
    BITMAP m_bitmapInfo{};
    UINT m_nFormat = DT_WORDBREAK;
    CString m_strBitmapName;
    std::unique_ptr<CPicture> m_pPicture;
};
