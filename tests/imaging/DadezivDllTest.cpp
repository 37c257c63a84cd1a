// DADEZIV.dll as the main program meets it: linked at load time, exports by name and
// ordinal, committed photos decoded into kit bitmaps at 8, 16 and 24 bits, painted.

#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "CommittedFixtures.h"
#include "ImagingApi.h"
#include "TestSupport.h"

namespace {

// Red, green, blue for each index. The tests check the DLL's fixed palette against it and look up
// the colours expected from 8-bit painting.
const uint8_t kPaletteColours[256][3] = {
#include "FixedPaletteColours.inc"
};

std::string FixturePath(const std::string& name)
{
    return SourceDir() + "/tests/imaging/fixtures/" + name;
}

// Frees the bitmap's memory and palettes when the test ends.
struct Bitmap {
    // Zeroed at once, so the destructor has defined fields to work on even if a test stops before
    // L_INITBITMAP.
    Bitmap() { std::memset(&b, 0, sizeof b); }
    ~Bitmap() { L_FREEBITMAP(&b); }
    KitBitmap b;
};

// The pixels libjpeg decoded, one entry per image row (doubled rows repeated).
std::vector<std::string> ExpectedRows(const CommittedFixture& f)
{
    const bool grey = f.Shape.Sampling == FixtureSampling::Grey;
    std::string rgb = ReadFileBytes(FixturePath(std::string(f.Name) + ".rgb"));
    const size_t row = static_cast<size_t>(f.Shape.Width) * (grey ? 1 : 3);
    std::vector<std::string> rows;
    // A doubled photo shows each stored row twice: 5 stored rows give 10 entries, where entries 6
    // and 7 both come from stored row 3.
    for (int y = 0; y < f.Shape.Height * (f.Shape.Doubled ? 2 : 1); ++y)
        rows.push_back(rgb.substr(static_cast<size_t>(f.Shape.Doubled ? y / 2 : y) * row, row));
    return rows;
}

TEST(DadezivDll, ExportsByNameAndOrdinal)
{
    // GetModuleHandleA does not load anything, so a handle proves that the DLL came in with the
    // test program.
    HMODULE dll = GetModuleHandleA("DADEZIV.dll");
    ASSERT_NE(dll, nullptr) << "linked at load time";
    const struct {
        const char* name;
        WORD ordinal;
    } rows[] = {
        {"L_FILEINFO", 13}, {"L_DECOMPRESSBITMAP", 29}, {"L_INITBITMAP", 2},
        {"L_FREEBITMAP", 6}, {"L_PAINTDEVICE", 58}, {"L_CREATESCREENPALETTE", 126},
        {"L_DECOMPRESSFILE", 30}, {"L_ALLOCATEBITMAP", 1}, {"L_ACCESSBITMAP", 3},
        {"L_RELEASEBITMAP", 4}, {"L_PUTBITMAPROW", 5},
    };
    for (const auto& row : rows) {
        FARPROC byName = GetProcAddress(dll, row.name);
        EXPECT_NE(byName, nullptr) << row.name;
        // The ordinal must lead to the same address as the name, so programs importing either way
        // reach one function.
        EXPECT_EQ(GetProcAddress(dll, MAKEINTRESOURCEA(row.ordinal)), byName) << row.name;
    }
}

// The 24-bit result is checked against libjpeg's pixels first and then serves as the reference for
// the 16-bit and 8-bit results of the same photo. Height comes from the expected rows, so doubled
// photos must report their full displayed height.
TEST(DadezivDll, DecodesCommittedPhotosAtEveryDepth)
{
    for (const CommittedFixture& f : kCommittedFixtures) {
        const bool grey = f.Shape.Sampling == FixtureSampling::Grey;
        const std::string path = FixturePath(std::string(f.Name) + ".cmp");
        const std::vector<std::string> expected = ExpectedRows(f);
        const int width = f.Shape.Width, height = static_cast<int>(expected.size());

        PhotoFileInfo info{};
        ASSERT_EQ(L_FILEINFO(path.c_str(), &info), 1) << f.Name;
        EXPECT_EQ(info.Width, width) << f.Name;
        EXPECT_EQ(info.Height, height) << f.Name;
        EXPECT_EQ(info.BitsPerPixel, grey ? 8 : 24) << f.Name;
        // The reported name holds at most 12 characters: h2v1_24x16.cmp comes back as
        // h2v1_24x16.c.
        EXPECT_EQ(std::string(info.Name), (std::string(f.Name) + ".cmp").substr(0, 12)) << f.Name;

        // 24 bits: blue, green, red, close to libjpeg's pixels.
        Bitmap b24;
        L_INITBITMAP(&b24.b, info.Width, info.Height, 24);
        ASSERT_EQ(L_DECOMPRESSBITMAP(path.c_str(), &b24.b, 24), 1) << f.Name;
        ASSERT_EQ(b24.b.Height, height);
        int worst = 0;
        double sum = 0;
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = KitBitmapRow(b24.b, y);
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) {
                    // The bitmap is blue first and the file red first, so channel c is compared
                    // with 2 - c: blue (c = 0) reads byte 3x + 2. A grey photo has one expected
                    // byte for all three channels.
                    int want = static_cast<uint8_t>(expected[y][grey ? x : 3 * x + (2 - c)]);
                    int d = std::abs(row[3 * x + c] - want);
                    worst = std::max(worst, d);
                    sum += d * d;
                }
        }
        // Small rounding differences between the two decoders are allowed per channel, and the
        // root mean square below stops them from being widespread.
        EXPECT_LE(worst, grey ? 1 : 2) << f.Name;
        EXPECT_LT(std::sqrt(sum / (3.0 * width * height)), 0.8) << f.Name;

        // 16 bits: each channel's top 5 bits of the 24-bit pixel.
        Bitmap b16;
        L_INITBITMAP(&b16.b, info.Width, info.Height, 16);
        ASSERT_EQ(L_DECOMPRESSBITMAP(path.c_str(), &b16.b, 16), 1) << f.Name;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uint8_t* p = KitBitmapRow(b24.b, y) + 3 * x;
                const uint8_t* w = KitBitmapRow(b16.b, y) + 2 * x;
                // Red sits in bits 10-14, green in 5-9, blue in 0-4, low byte first. Red 200,
                // green 100, blue 50 become 25, 12 and 6, which pack to 0x6586.
                ASSERT_EQ(w[0] | w[1] << 8, (p[2] >> 3) << 10 | (p[1] >> 3) << 5 | (p[0] >> 3)) << f.Name;
            }

        // 8 bits: grey keeps its values with a grey palette; colour indexes the fixed palette.
        Bitmap b8;
        L_INITBITMAP(&b8.b, info.Width, info.Height, 8);
        ASSERT_EQ(L_DECOMPRESSBITMAP(path.c_str(), &b8.b, 8), 1) << f.Name;
        // Grey and colour photos get their palettes in different fields, and the one that applies
        // must be set.
        HPALETTE palette = static_cast<HPALETTE>(grey ? b8.b.Palette : b8.b.FixedPalette);
        ASSERT_NE(palette, nullptr) << f.Name;
        PALETTEENTRY entries[256];
        ASSERT_EQ(GetPaletteEntries(palette, 0, 256, entries), 256u) << f.Name;
        for (int i = 0; i < 256; ++i) {
            const uint8_t want[3] = {grey ? uint8_t(i) : kPaletteColours[i][0], grey ? uint8_t(i) : kPaletteColours[i][1],
                                     grey ? uint8_t(i) : kPaletteColours[i][2]};
            ASSERT_TRUE(entries[i].peRed == want[0] && entries[i].peGreen == want[1] && entries[i].peBlue == want[2])
                << f.Name << " entry " << i;
        }
        double drift = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint8_t index = KitBitmapRow(b8.b, y)[x];
                const uint8_t* p = KitBitmapRow(b24.b, y) + 3 * x;
                if (grey) {
                    ASSERT_EQ(index, p[0]) << f.Name;
                    continue;
                }
                // Dithering can move a single pixel far from its true colour, so signed
                // differences are summed and allowed to cancel. What is tested is the average
                // shift per channel, not each pixel.
                drift += entries[index].peRed - p[2] + entries[index].peGreen - p[1] + entries[index].peBlue - p[0];
            }
        EXPECT_LT(std::fabs(drift / (3.0 * width * height)), 12.0) << f.Name << ": the dithered picture's average";
    }
}

TEST(DadezivDll, PaintsUnscaledAtTheTopLeftClipped)
{
    const CommittedFixture& f = kCommittedFixtures[0];  // 24 x 16
    const std::string path = FixturePath(std::string(f.Name) + ".cmp");
    // 24 bits tests direct colour and 8 bits tests painting through the palette, with the same
    // geometry cases.
    for (int bits : {24, 8}) {
        Bitmap bm;
        L_INITBITMAP(&bm.b, 24, 16, bits);
        ASSERT_EQ(L_DECOMPRESSBITMAP(path.c_str(), &bm.b, bits), 1);

        // A 40 x 30 top-down 32-bit surface filled with a colour the photo lacks.
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = 40;
        // A negative height makes the surface top-down, so px[y * 40 + x] is the pixel at x, y.
        bi.bmiHeader.biHeight = -30;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits32 = nullptr;
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP surface = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits32, nullptr, 0);
        ASSERT_NE(surface, nullptr);
        HGDIOBJ old = SelectObject(dc, surface);
        auto* px = static_cast<uint32_t*>(bits32);
        const struct {
            const char* what;
            RECT dest;
            bool paintRect;
        } rows[] = {
            {"whole bitmap inside", {3, 2, 39, 29}, false},
            {"clipped to a smaller destination", {5, 4, 15, 10}, false},
            {"painting rectangle", {1, 1, 39, 29}, true},
        };
        for (const auto& row : rows) {
            std::fill(px, px + 40 * 30, 0x00FF00FFu);
            // The bitmap is shared by all cases, so the flag is cleared each time and set only
            // where a case asks for it.
            bm.b.Flags &= static_cast<uint16_t>(~kKitUsePaintRect);
            RECT src = {0, 0, 24, 16};
            if (row.paintRect) {
                bm.b.PaintRect = {4, 3, 20, 11};
                bm.b.Flags |= kKitUsePaintRect;
                // The expected source must equal PaintRect: 16 x 8 pixels starting at column 4,
                // row 3.
                src = {4, 3, 20, 11};
            }
            ASSERT_EQ(L_PAINTDEVICE(nullptr, dc, &bm.b, &row.dest, nullptr, 0, 0), 1) << row.what;
            // GDI may batch drawing calls, so they are flushed before the surface memory is read
            // directly.
            GdiFlush();
            // Without scaling, the painted area is the smaller of source and destination: 24 x 16
            // in the first case, 10 x 6 in the second, 16 x 8 in the third.
            const LONG w = std::min(src.right - src.left, row.dest.right - row.dest.left);
            const LONG h = std::min(src.bottom - src.top, row.dest.bottom - row.dest.top);
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x) {
                    // The top byte of a 32-bit pixel carries no colour, so it is left out of the
                    // comparison.
                    uint32_t got = px[y * 40 + x] & 0xFFFFFF;
                    int bx = x - row.dest.left, by = y - row.dest.top;
                    // Pixels outside the painted area must keep the fill colour, which catches
                    // both overrun and misplaced painting.
                    if (bx < 0 || by < 0 || bx >= w || by >= h) {
                        ASSERT_EQ(got, 0xFF00FFu) << row.what << ": outside at " << x << "," << y;
                        continue;
                    }
                    const uint8_t* p = KitBitmapRow(bm.b, src.top + by);
                    uint32_t want;
                    if (bits == 24) {
                        // The destination's top-left corner shows the source's top-left corner, so
                        // the offset within the destination is added to the source origin.
                        p += 3 * (src.left + bx);
                        want = static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
                    } else {
                        const uint8_t* c = kPaletteColours[p[src.left + bx]];
                        want = static_cast<uint32_t>(c[0]) << 16 | c[1] << 8 | c[2];
                    }
                    ASSERT_EQ(got, want) << row.what << ", " << bits << " bits, at " << x << "," << y;
                }
        }
        EXPECT_EQ(L_PAINTDEVICE(nullptr, dc, &bm.b, &rows[0].dest, reinterpret_cast<void*>(1), 0, 0), -13)
            << "no callback is taken";
        // A bitmap can't be deleted while selected into a device context, so the old object goes
        // back first.
        SelectObject(dc, old);
        DeleteObject(surface);
        DeleteDC(dc);
    }
}

TEST(DadezivDll, ScreenPaletteFollowsTheDisplayDepth)
{
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    // Colour depth is bits per pixel times planes, which also covers planar displays.
    int depth = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
    ReleaseDC(nullptr, screen);
    HPALETTE palette = L_CREATESCREENPALETTE();
    // Displays deeper than 8 bits get no palette, so the rest of the test applies only to
    // shallower ones.
    if (depth > 8) {
        EXPECT_EQ(palette, nullptr) << depth << "-bit display";
        return;
    }
    ASSERT_NE(palette, nullptr);
    WORD entries = 0;
    // For a palette, GetObject writes a single WORD holding the number of entries.
    GetObjectA(palette, sizeof entries, &entries);
    EXPECT_EQ(entries, depth == 8 ? 256 : depth == 4 ? 16 : 2);
    DeleteObject(palette);
}

TEST(DadezivDll, FreeReleasesPalettesAndMemory)
{
    const std::string path = FixturePath(std::string(kCommittedFixtures[0].Name) + ".cmp");
    // A plain KitBitmap without the Bitmap wrapper, because the test calls L_FREEBITMAP itself and
    // inspects the fields afterwards.
    KitBitmap b{};
    L_INITBITMAP(&b, 24, 16, 8);
    ASSERT_EQ(L_DECOMPRESSBITMAP(path.c_str(), &b, 8), 1);
    // The handle is kept aside because freeing clears the field, and it is needed to ask whether
    // the palette object still exists.
    HGDIOBJ fixed = static_cast<HGDIOBJ>(b.FixedPalette);
    EXPECT_EQ(GetObjectType(fixed), static_cast<DWORD>(OBJ_PAL));
    EXPECT_EQ(L_FREEBITMAP(&b), 1);
    EXPECT_EQ(b.Pixels, nullptr);
    EXPECT_EQ(b.FixedPalette, nullptr);
    // GetObjectType returns 0 for a handle that no longer names an object.
    EXPECT_EQ(GetObjectType(fixed), 0u) << "the palette is deleted";
}

TEST(DadezivDll, Failures)
{
    const std::string path = FixturePath(std::string(kCommittedFixtures[0].Name) + ".cmp");
    KitBitmap b{};
    L_INITBITMAP(&b, 24, 16, 24);
    // The file exists and decodes at 24 bits in other tests, so the unsupported depth of 32 is
    // what gets refused.
    EXPECT_EQ(L_DECOMPRESSBITMAP(path.c_str(), &b, 32), -27);
    EXPECT_EQ(L_DECOMPRESSBITMAP(FixturePath("none.cmp").c_str(), &b, 24), -9);
    PhotoFileInfo info{};
    // A missing file gives -10 here but -9 from L_DECOMPRESSBITMAP, so callers can't test for one
    // shared code.
    EXPECT_EQ(L_FILEINFO(FixturePath("none.cmp").c_str(), &info), -10);
    L_FREEBITMAP(&b);
}

}  // namespace
