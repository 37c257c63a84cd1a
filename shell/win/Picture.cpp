/*
 * Loads a picture by name into global memory and paints it with the palette the display needs.
 * CPicture::Load tries a photo first and then a bitmap file; for a bitmap, Prepare reads the size
 * and builds the palette. Paint follows m_bIsPhoto to PaintPhoto or PaintBitmap. The picture owns
 * its handles and its palette until Release, and a photo's library bitmap must be freed before the
 * global block that describes it.
 */
#include "Picture.h"

#include <cstring>
#include <vector>

#include "BitmapFile.h"
#include "File.h"
#include "PictureIds.h"
#include "ProgramPaths.h"
#include "resource.h"

namespace {

// The version number Windows expects in a LOGPALETTE.
constexpr WORD kPaletteVersion = 0x300;
constexpr const char* kPhotoExtension = ".cmp";
constexpr const char* kBitmapExtension = ".bmp";

// 0 means that the screen's own depth is used.
int g_nTestDisplayDepth = 0;

void ShowPictureMessage(UINT id)
{
    VxcMessageBox(nullptr, LoadStringById(id), LoadStringById(IDS_PRODUCT_CAPTION), MB_OK | MB_ICONINFORMATION);
}

// The locked packed bitmap; unlocks when it goes.
class LockedDib {
public:
    // A null handle or a failed lock leaves a null pointer, which the users of this class test
    // through get().
    explicit LockedDib(HGLOBAL h) : m_h(h), m_p(h ? static_cast<const uint8_t*>(::GlobalLock(h)) : nullptr) {}
    ~LockedDib()
    {
        if (m_p)
            ::GlobalUnlock(m_h);
    }
    LockedDib(const LockedDib&) = delete;
    LockedDib& operator=(const LockedDib&) = delete;
    const uint8_t* get() const { return m_p; }

private:
    HGLOBAL m_h;
    const uint8_t* m_p;
};

int ScreenDepth()
{
    HDC screen = ::GetDC(nullptr);
    // Both factors are needed: a screen with 1 bit per pixel on 4 planes has a depth of 4.
    int depth = ::GetDeviceCaps(screen, BITSPIXEL) * ::GetDeviceCaps(screen, PLANES);
    ::ReleaseDC(nullptr, screen);
    return depth;
}

// Opens the picture's bitmap file, else the placeholder's.
bool OpenBitmapFile(const char* name, CFile& file)
{
    CString path;
    ResolveMediaPath(path, name, kBitmapExtension);
    if (file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return true;
    // A missing picture still shows something this way; the result is false when neither file
    // opens.
    ResolveMediaPath(path, LoadStringById(IDS_PICTURE_NOTFOUND), kBitmapExtension);
    return file.Open(path, CFile::modeRead | CFile::shareDenyWrite) != FALSE;
}

}  // namespace

// ---- Bitmaps ----------------------------------------------------------------------------

HGLOBAL ReadBitmapFile(CFile& file)
{
    std::vector<uint8_t> dib;
    if (!ReadBitmapFileBytes(file, dib))
        return nullptr;
    // The caller owns the returned handle. Null means that the file was refused or memory ran out;
    // read errors may also arrive as a CFileException, which CPicture::Load catches.
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, dib.size());
    if (!h)
        return nullptr;
    void* p = ::GlobalLock(h);
    if (!p) {
        ::GlobalFree(h);
        return nullptr;
    }
    std::memcpy(p, dib.data(), dib.size());
    ::GlobalUnlock(h);
    return h;
}

int PaintBitmap(CDC* pDC, const CRect& dest, HGLOBAL hDib, const CRect& source, CPalette* pPalette)
{
    if (!hDib)
        return 0;
    LockedDib dib(hDib);
    if (!dib.get())
        return 0;
    CPalette* oldPalette = nullptr;
    if (pPalette) {
        // The palette must be selected and realized before the pixels are drawn, or their colours
        // would be matched against the old one.
        oldPalette = pDC->SelectPalette(pPalette, TRUE);
        pDC->RealizePalette();
    }
    pDC->SetStretchBltMode(COLORONCOLOR);
    // The source's top-left part goes to the destination's top-left corner,
    // clipped to the smaller of the two; a bottom-up bitmap would otherwise
    // stand on the destination's bottom edge, or show its bottom part.
    CRect d = dest;
    if (source.Width() < d.Width())
        d.right = d.left + source.Width();
    if (source.Height() < d.Height())
        d.bottom = d.top + source.Height();
    const uint8_t* p = dib.get();
    // Source rows are counted from the bottom of the bitmap. With a height of 100, a source top of
    // 0 and 60 rows to show, the start is 100 - (0 + 60) = 40, which skips the lowest 40 rows and
    // shows the top 60.
    const int height = BitmapHeight(p);
    int rows = pDC->SetDIBitsToDevice(d.left, d.top, static_cast<DWORD>(d.Width()), static_cast<DWORD>(d.Height()),
                                      source.left, height - (source.top + d.Height()), 0, static_cast<UINT>(height),
                                      BitmapBits(p), reinterpret_cast<const BITMAPINFO*>(p), DIB_RGB_COLORS);
    if (oldPalette)
        pDC->SelectPalette(oldPalette, TRUE);
    return rows;
}

BOOL AttachPalette(LOGPALETTE* pLogPalette, CPalette* pPalette)
{
    return pPalette->CreatePalette(pLogPalette);
}

BOOL MakeBitmapPalette(HGLOBAL hDib, CPalette* pPalette)
{
    LockedDib dib(hDib);
    if (!dib.get())
        return FALSE;
    const uint32_t colours = ColourCount(dib.get());
    // Without colours no palette is made. CPicture::Paint accepts a missing palette for 24-bit
    // bitmaps alone.
    if (colours == 0)
        return FALSE;
    // LOGPALETTE already contains one entry, so the block has room for one more than is used.
    std::vector<uint8_t> block(sizeof(LOGPALETTE) + colours * sizeof(PALETTEENTRY));
    auto* log = reinterpret_cast<LOGPALETTE*>(block.data());
    log->palVersion = kPaletteVersion;
    log->palNumEntries = static_cast<WORD>(colours);
    for (uint32_t i = 0; i < colours; ++i) {
        PALETTEENTRY& e = log->palPalEntry[i];
        ColourTableEntry(dib.get(), i, e.peRed, e.peGreen, e.peBlue);
        e.peFlags = 0;
    }
    return AttachPalette(log, pPalette);
}

BOOL IsTrueColourBitmap(HGLOBAL hDib)
{
    LockedDib dib(hDib);
    return dib.get() && BitmapBitCount(dib.get()) == 24;
}

// ---- Photos -----------------------------------------------------------------------------

int PhotoDisplayDepth()
{
    return g_nTestDisplayDepth ? g_nTestDisplayDepth : ScreenDepth();
}

void SetPhotoDisplayDepthForTest(int bitsPerPixel)
{
    g_nTestDisplayDepth = bitsPerPixel;
}

// Gives an unlocked block with Loaded set to 1, or null with everything freed again. No message is
// shown on failure, so CPicture::Load can go on to the bitmap file.
HGLOBAL LoadPhoto(const char* name)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(PhotoBlock));
    if (!h)
        return nullptr;
    auto* block = static_cast<PhotoBlock*>(::GlobalLock(h));
    if (!block) {
        ::GlobalFree(h);
        return nullptr;
    }
    CString path;
    ResolveMediaPath(path, name, kPhotoExtension);
    // The length must stay below the array size to leave room for the final zero: with MAX_PATH at
    // 260, at most 259 characters fit.
    bool ok = path.GetLength() < static_cast<int>(sizeof block->Path);
    if (ok) {
        std::memcpy(block->Path, path.c_str(), static_cast<size_t>(path.GetLength()) + 1);
        ok = L_FILEINFO(block->Path, &block->Info) == 1;
    }
    if (ok) {
        // The file information has to be read first, because the depths depend on the file's bits
        // per pixel as well as the display's.
        PhotoDepths depths = ChoosePhotoDepths(PhotoDisplayDepth(), block->Info.BitsPerPixel);
        L_INITBITMAP(&block->Bitmap, block->Info.Width, block->Info.Height, depths.bitmapDepth);
        ok = L_DECOMPRESSBITMAP(block->Path, &block->Bitmap, depths.decodeDepth) == 1;
        if (!ok)
            L_FREEBITMAP(&block->Bitmap);
    }
    if (ok)
        block->Loaded = 1;
    ::GlobalUnlock(h);
    if (!ok) {
        ::GlobalFree(h);
        return nullptr;
    }
    return h;
}

// Frees what the imaging library holds for the bitmap, but not the block itself; ReleasePhoto
// frees that afterwards.
void FreePhoto(HGLOBAL hPhoto)
{
    auto* block = hPhoto ? static_cast<PhotoBlock*>(::GlobalLock(hPhoto)) : nullptr;
    if (!block)
        return;
    L_FREEBITMAP(&block->Bitmap);
    ::GlobalUnlock(hPhoto);
}

BOOL PaintPhoto(CWnd* pWnd, CDC* pDC, HGLOBAL hPhoto)
{
    auto* block = hPhoto ? static_cast<PhotoBlock*>(::GlobalLock(hPhoto)) : nullptr;
    if (!block)
        return FALSE;
    if (!block->Loaded) {
        ::GlobalUnlock(hPhoto);
        return FALSE;
    }
    HPALETTE screenPalette = L_CREATESCREENPALETTE();
    RECT client;
    ::GetClientRect(pWnd->GetSafeHwnd(), &client);
    KitBitmap& bitmap = block->Bitmap;
    // The paint rectangle is the bitmap's own size, not that of the client area.
    bitmap.PaintRect = {0, 0, static_cast<int16_t>(bitmap.Width), static_cast<int16_t>(bitmap.Height)};
    bitmap.Flags |= kKitUsePaintRect;

    const int depth = pDC->GetDeviceCaps(BITSPIXEL) * pDC->GetDeviceCaps(PLANES);
    HPALETTE previous = nullptr;
    // Below 8 bits the library's screen palette is used, at exactly 8 bits the photo's fixed
    // palette if it has one, and above that none.
    if (depth < 8 && screenPalette) {
        previous = ::SelectPalette(pDC->GetSafeHdc(), screenPalette, FALSE);
    } else if (depth == 8 && bitmap.FixedPalette) {
        previous = ::SelectPalette(pDC->GetSafeHdc(), static_cast<HPALETTE>(bitmap.FixedPalette), TRUE);
        ::RealizePalette(pDC->GetSafeHdc());
    }
    L_PAINTDEVICE(pWnd->GetSafeHwnd(), pDC->GetSafeHdc(), &bitmap, &client, nullptr, 0, 0);
    // The old palette goes back first, since a palette must not be deleted while it is selected in
    // a device context.
    if (previous)
        ::SelectPalette(pDC->GetSafeHdc(), previous, FALSE);
    if (screenPalette)
        ::DeleteObject(screenPalette);
    ::GlobalUnlock(hPhoto);
    return TRUE;
}

// ---- CPicture ---------------------------------------------------------------------------

BOOL CPicture::Load(const char* name)
{
    // The old picture is let go before the new one is tried, so after a failed load nothing of it
    // remains to be painted.
    Release();
    m_nWidth = m_nHeight = 0;
    m_bIsPhoto = FALSE;

    if (HGLOBAL photo = LoadPhoto(name)) {
        m_hPhoto = photo;
        m_bIsPhoto = TRUE;
        if (auto* block = static_cast<PhotoBlock*>(::GlobalLock(photo))) {
            m_nWidth = static_cast<int16_t>(block->Info.Width);
            m_nHeight = static_cast<int16_t>(block->Info.Height);
            ::GlobalUnlock(photo);
        }
        return TRUE;
    }

    CFile file;
    if (!OpenBitmapFile(name, file))
        return FALSE;
    try {
        m_hBitmap = ReadBitmapFile(file);
    } catch (const CFileException&) {
        // Abort closes the file without throwing, which Close might do after a read error.
        file.Abort();
        return FALSE;
    }
    // Prepare may itself free an oversized bitmap, so the handle is tested after it.
    Prepare();
    if (!m_hBitmap) {
        ShowPictureMessage(IDS_DIB_LOAD_FAILED);
        return FALSE;
    }
    return TRUE;
}

void CPicture::Release()
{
    // The pointer and handles are cleared as they are freed, so a second call does no harm;
    // CPictureWnd's destructor and the picture's own both call this.
    delete m_pPalette;
    m_pPalette = nullptr;
    if (m_hBitmap) {
        ::GlobalFree(m_hBitmap);
        m_hBitmap = nullptr;
    }
    ReleasePhoto();
}

void CPicture::ReleasePhoto()
{
    if (!m_hPhoto)
        return;
    FreePhoto(m_hPhoto);
    ::GlobalFree(m_hPhoto);
    m_hPhoto = nullptr;
}

void CPicture::Prepare()
{
    delete m_pPalette;
    m_pPalette = nullptr;
    if (!m_hBitmap)
        return;
    int32_t width = 0, height = 0;
    {
        // The inner block ends the lock before the bitmap may be freed below.
        LockedDib dib(m_hBitmap);
        if (dib.get()) {
            width = BitmapWidth(dib.get());
            height = BitmapHeight(dib.get());
        }
    }
    m_nWidth = static_cast<int16_t>(width);
    m_nHeight = static_cast<int16_t>(height);
    // Tests the full 32-bit sizes, because the 16-bit members may have lost their upper bits.
    if (PictureTooLarge(width, height)) {
        ::GlobalFree(m_hBitmap);
        m_hBitmap = nullptr;
        ShowPictureMessage(IDS_DIB_TOO_LARGE);
        return;
    }
    m_pPalette = new CPalette;
    // A failed palette does not fail the load; Paint decides later whether the bitmap can do
    // without one.
    if (!MakeBitmapPalette(m_hBitmap, m_pPalette)) {
        delete m_pPalette;
        m_pPalette = nullptr;
    }
}

BOOL CPicture::Paint(CWnd* pWnd, CDC* pDC, CRect rect)
{
    if (m_bIsPhoto) {
        // Photos are painted by the window's client area; rect applies to bitmaps.
        PaintPhoto(pWnd, pDC, m_hPhoto);
        return TRUE;
    }
    if (!m_hBitmap)
        return FALSE;
    if (!IsTrueColourBitmap(m_hBitmap) && !m_pPalette)
        return FALSE;
    PaintBitmap(pDC, rect, m_hBitmap, CRect(0, 0, m_nWidth, m_nHeight), m_pPalette);
    return TRUE;
}
