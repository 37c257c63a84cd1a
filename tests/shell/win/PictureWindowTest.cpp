// Pictures on the screen: bitmap files at 8 and 24 bits and a compressed photo
// decoded at 24 and at 8 bits, painted unscaled at the picture window's top-left
// corner (pixel checks and screenshots); the ".cmp", ".bmp", "!NOTFOUND" order;
// the messages of bitmaps that cannot be used; loading once per name.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "BitmapFile.h"
#include "Picture.h"
#include "PictureWnd.h"
#include "ShellDialogTestWindows.h"
#include "TestSupport.h"
#include "WindowHarness.h"

namespace {

// Callers size the string first, with 40 zero bytes for the info header and 14 for the file
// header, and pass byte offsets into it, so the calls in PatternBitmap read like the layout of the
// header itself.
void Put16(std::string& s, size_t at, uint32_t v)
{
    PutLittleEndian(s, at, v, 2);
}

void Put32(std::string& s, size_t at, uint32_t v)
{
    PutLittleEndian(s, at, v, 4);
}

// The test pattern: colour of pixel (x, y), y from the top, as 0xRRGGBB.
uint32_t PatternColour(int x, int y)
{
    // PatternBitmap repeats these six values, in the same order, as its colour table. The two
    // lists must stay equal, because the 8-bit rows are made by looking up a colour from here in
    // that table.
    static const uint32_t colours[6] = {0xFF0000, 0x00C000, 0x0000FF, 0xFFFF00, 0x404040, 0xFFFFFF};
    // Blocks are 5 pixels wide and 4 high, and each band of blocks starts two colours further on,
    // so a picture painted upside down does not match. Pixel (12, 9) gives 12 / 5 + 2 * (9 / 4) =
    // 6, and 6 % 6 = 0, which is red.
    return colours[(x / 5 + 2 * (y / 4)) % 6];
}

// A bitmap file of the pattern at 8 (six-colour table) or 24 bits; `bits` 16
// and 32 give a file of that depth (grey rows).
std::string PatternBitmap(int width, int height, int bits)
{
    // Only the 8-bit file has a colour table. Its count also goes into the header at offset 32,
    // the field that BitmapsThatCannotBeUsed later overwrites with a false number.
    const int colours = bits == 8 ? 6 : 0;
    // Bitmap rows are padded to a multiple of four bytes. A width of 37 gives (296 + 31) / 32 * 4
    // = 40 bytes at 8 bits and (888 + 31) / 32 * 4 = 112 at 24 bits, where the pixels themselves
    // take 111.
    const int rowBytes = (width * bits + 31) / 32 * 4;
    std::string h(40, '\0');
    Put32(h, 0, 40);
    Put32(h, 4, static_cast<uint32_t>(width));
    // A negative height goes in as its two's complement, which is how the format marks rows stored
    // from the top down.
    Put32(h, 8, static_cast<uint32_t>(height));
    Put16(h, 12, 1);
    Put16(h, 14, static_cast<uint32_t>(bits));
    Put32(h, 32, static_cast<uint32_t>(colours));
    std::string table;
    static const uint32_t tableColours[6] = {0xFF0000, 0x00C000, 0x0000FF, 0xFFFF00, 0x404040, 0xFFFFFF};
    for (int i = 0; i < colours; ++i) {
        uint32_t c = tableColours[i];
        // Table entries are blue, green, red and a zero byte. The braces append four single
        // characters, so a zero among them does not end the text as it would in a C string.
        table += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8 & 0xFF), static_cast<char>(c >> 16), 0};
    }
    const int rowCount = height < 0 ? -height : height;
    // The 0x80 fill is what remains as grey for 16 and 32 bits and for a negative height, where
    // the loop below does not write. In the other files it stays in the padding at the end of each
    // row.
    std::string rows(static_cast<size_t>(rowBytes) * rowCount, '\x80');
    for (int y = 0; y < height && (bits == 8 || bits == 24); ++y) {
        // Rows are stored bottom-up, so y = 0 goes last: with a height of 23 it lands in stored
        // row 22.
        char* row = &rows[static_cast<size_t>(height - 1 - y) * rowBytes];
        for (int x = 0; x < width; ++x) {
            uint32_t c = PatternColour(x, y);
            if (bits == 8) {
                int index = 0;
                // The search has no bound of its own. It ends because PatternColour returns
                // nothing but the six colours of the table.
                while (tableColours[index] != c)
                    ++index;
                row[x] = static_cast<char>(index);
            } else {
                row[3 * x] = static_cast<char>(c & 0xFF);
                row[3 * x + 1] = static_cast<char>(c >> 8 & 0xFF);
                row[3 * x + 2] = static_cast<char>(c >> 16);
            }
        }
    }
    // The signature and the total size are the fields filled in; the rest of the file header stays
    // zero, the offset of the pixels included. An 8 by 8 file at 24 bits records 14 + 40 + 0 + 192
    // = 246 bytes.
    std::string file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, static_cast<uint32_t>(14 + h.size() + table.size() + rows.size()));
    return file + h + table + rows;
}

// The colour the kit paints for pixel (x, y) of a decoded photo, y from the top.
uint32_t PhotoPixel(const KitBitmap& b, int x, int y)
{
    const uint8_t* row = KitBitmapRow(b, y);
    // Pixels at 24 bits are stored blue first, so the bytes are swapped round into 0xRRGGBB, the
    // form that the captured image is compared in.
    if (b.BitsPerPixel == 24)
        return static_cast<uint32_t>(row[3 * x + 2]) << 16 | row[3 * x + 1] << 8 | row[3 * x];
    uint8_t index = row[x];
    // Without the flag the table holds real colours. With it, the same memory holds 16-bit
    // positions in the palette, and the colour takes one more step to find.
    if (!(b.Flags & kKitIndexedColours))
        return static_cast<uint32_t>(b.Colors[index].Red) << 16 | b.Colors[index].Green << 8 | b.Colors[index].Blue;
    // Copying the table out reads it as 256 numbers of 16 bits without casting a pointer to colour
    // entries into a pointer to another type.
    uint16_t indices[256];
    std::memcpy(indices, b.Colors, sizeof indices);
    // Starts at zero, so a failed palette lookup gives black and not leftover memory.
    PALETTEENTRY e{};
    ::GetPaletteEntries(static_cast<HPALETTE>(b.FixedPalette), indices[index], 1, &e);
    return static_cast<uint32_t>(e.peRed) << 16 | e.peGreen << 8 | e.peBlue;
}

// Each test gets its own folder for picture files and a plain parent window. A test writes files
// into the folder, shows a picture window on the parent with Show, and compares what Capture
// returns with the expected colours, offset by the 10 pixels at which the child stands.
class PictureWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        m_resource = m_folder.Path("resource");
        ::CreateDirectoryA(m_resource.c_str(), nullptr);
        // A popup without caption or border has its client area at the window's own corner, so
        // positions in the parent and in a picture of the window agree. The brush is the system
        // window colour, which the background checks expect.
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)),
                                      "Pictures", WS_POPUP | WS_VISIBLE, 0, 0, 420, 260, nullptr, nullptr));
        // Lets the parent handle the messages queued by its creation before a test puts a child on
        // it.
        PumpQueuedMessages();
    }
    void TearDown() override
    {
        // The photo test leaves the depth at 8, or at 24 if an ASSERT ends it early. TearDown runs
        // in both cases, so the setting does not reach the next test.
        SetPhotoDisplayDepthForTest(0);
        // The picture windows are local to the test bodies, so they are gone before their parent
        // is destroyed here.
        m_parent.DestroyWindow();
    }
    std::string Resource(const std::string& file) const { return m_resource + "\\" + file; }
    void WritePicture(const std::string& file, const std::string& bytes) const
    {
        WriteFileBytes(Resource(file), bytes);
    }
    void CopyPhoto(const char* fixture, const std::string& file) const
    {
        // The copy gets a name chosen by the test, which lets one fixture stand beside a bitmap of
        // the same base name.
        WritePicture(file, ReadFileBytes(SourceDir() + "/tests/imaging/fixtures/" + fixture));
    }
    // A shown picture window at (10, 10) of the parent, painted.
    std::unique_ptr<CPictureWnd> Show(const char* name, int width = 200, int height = 120)
    {
        // The right and bottom edges of a CRect lie outside it, so the window is exactly width by
        // height pixels. The returned pointer owns the window, and it must live until the capture
        // has been taken.
        auto wnd = std::make_unique<CPictureWnd>(&m_parent, CRect(10, 10, 10 + width, 10 + height));
        wnd->SetPictureName(name);
        wnd->ShowWindow(SW_SHOW);
        // Forces the paint at once. Without it the paint message would wait for a message loop,
        // and the capture could come first.
        wnd->UpdateWindow();
        return wnd;
    }
    // The parent's client area as shown, saved as a screenshot too.
    RgbImage Capture(const std::string& png)
    {
        RgbImage image;
        EXPECT_TRUE(CaptureWindow(m_parent.m_hWnd, image));
        // Written whether or not the checks pass, so the screenshot can be looked at after a
        // failure.
        WritePngFile(BuildDir() + "/" + png, image);
        return image;
    }

    TestProgramFolder m_folder;
    std::string m_resource;
    CWnd m_parent;
};

TEST_F(PictureWindowTest, BitmapsPaintUnscaledAtTheTopLeft)
{
    const struct {
        const char* name;
        int bits;
    } rows[] = {{"PAT8", 8}, {"PAT24", 24}};
    // The width is not a multiple of four, so both depths have padding: 3 bytes a row at 8 bits
    // and 1 at 24. A wrong row length would therefore slant the picture and fail the comparison.
    const int w = 37, h = 23;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WritePicture(std::string(row.name) + ".bmp", PatternBitmap(w, h, row.bits));
        // No answer is scripted, as these files should load without a message.
        MessageBoxScript none;
        // The name given to the window has a leading "!" and no extension; the file itself is
        // PAT8.bmp or PAT24.bmp in the resource folder.
        auto wnd = Show((std::string("!") + row.name).c_str());
        EXPECT_EQ(w, wnd->GetPicture().GetWidth());
        EXPECT_EQ(h, wnd->GetPicture().GetHeight());
        EXPECT_EQ(row.bits == 8, wnd->GetPicture().GetPalette() != nullptr);
        RgbImage image = Capture(std::string("picture-bitmap-") + std::to_string(row.bits) + ".png");
        // Counts the mismatches so that a bad paint gives one failure with a number, and not up to
        // 37 * 23 = 851 of them.
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                wrong += image.Pixel(10 + x, 10 + y) != PatternColour(x, y);
        EXPECT_EQ(0, wrong) << "pixels not as in the file";
        const uint32_t window = ::GetSysColor(COLOR_WINDOW);
        // A COLORREF keeps red in the low byte, so red and blue change places: 0x00E0C080 becomes
        // 0x80C0E0.
        const uint32_t background = (window & 0xFF) << 16 | (window & 0xFF00) | (window >> 16 & 0xFF);
        // The point (52, 15) is beyond the picture but still inside the 200 pixel wide picture
        // window, so it tests the window's own background and not the parent's.
        EXPECT_EQ(background, image.Pixel(10 + w + 5, 10 + 5)) << "no stretching to the right";
        EXPECT_EQ(background, image.Pixel(10 + 5, 10 + h + 5)) << "no stretching below";

        // A window smaller than the picture shows the picture's top-left part.
        wnd = Show((std::string("!") + row.name).c_str(), 20, 10);
        image = Capture(std::string("picture-bitmap-clipped-") + std::to_string(row.bits) + ".png");
        wrong = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                wrong += image.Pixel(10 + x, 10 + y) != PatternColour(x, y);
        EXPECT_EQ(0, wrong) << "not the top-left part";
    }
}

TEST_F(PictureWindowTest, PhotosPaintAtTwentyFourAndEightBits)
{
    CopyPhoto("h2v1_24x16.cmp", "PHOTO.cmp");
    for (int depth : {24, 8}) {
        SCOPED_TRACE("display depth " + std::to_string(depth));
        // Set before Show, because the depth has to be in force when the photo is decoded.
        SetPhotoDisplayDepthForTest(depth);
        MessageBoxScript none;
        auto wnd = Show("!PHOTO");
        const CPicture& picture = wnd->GetPicture();
        ASSERT_TRUE(picture.IsPhoto());
        EXPECT_EQ(24, picture.GetWidth());
        EXPECT_EQ(16, picture.GetHeight());
        // The photo lives in a global memory block. The reference to its bitmap below points into
        // that block, so the block stays locked until the last pixel has been compared.
        auto* block = static_cast<PhotoBlock*>(::GlobalLock(picture.GetPhoto()));
        ASSERT_NE(nullptr, block);
        const KitBitmap& bitmap = block->Bitmap;
        EXPECT_EQ(depth, bitmap.BitsPerPixel);
        RgbImage image = Capture("picture-photo-" + std::to_string(depth) + ".png");
        int wrong = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                wrong += image.Pixel(10 + x, 10 + y) != PhotoPixel(bitmap, x, y);
        EXPECT_EQ(0, wrong) << "pixels not as decoded";
        ::GlobalUnlock(picture.GetPhoto());
    }
}

TEST_F(PictureWindowTest, PhotoBeforeBitmapBeforePlaceholder)
{
    CopyPhoto("h2v1_24x16.cmp", "BOTH.cmp");
    // Every bitmap in this test has a different width (8, 9, 11 and 7), so the width tells which
    // file was loaded.
    WritePicture("BOTH.bmp", PatternBitmap(8, 8, 24));
    WritePicture("ONLYBMP.bmp", PatternBitmap(9, 5, 24));
    MessageBoxScript none;
    // One object takes all the loads in turn, so each step also shows that nothing is left of the
    // picture before it.
    CPicture picture;
    ASSERT_TRUE(picture.Load("!BOTH"));
    EXPECT_TRUE(picture.IsPhoto()) << "the photo wins over the bitmap of the same name";
    ASSERT_TRUE(picture.Load("!ONLYBMP"));
    EXPECT_FALSE(picture.IsPhoto());
    EXPECT_EQ(9, picture.GetWidth());
    EXPECT_FALSE(picture.Load("!MISSING")) << "no placeholder yet: nothing, and no message";
    // The 9 pixel wide bitmap was loaded just before, so a null here proves that a failed load
    // drops the old picture.
    EXPECT_EQ(nullptr, picture.GetBitmap());
    // Written only now, since the step before needed a folder without a placeholder.
    WritePicture("NOTFOUND.bmp", PatternBitmap(11, 6, 8));
    ASSERT_TRUE(picture.Load("!MISSING"));
    EXPECT_EQ(11, picture.GetWidth()) << "the placeholder";
    // A damaged photo is passed over silently for the bitmap.
    WritePicture("BROKEN.cmp", "not a photo at all");
    WritePicture("BROKEN.bmp", PatternBitmap(7, 7, 24));
    ASSERT_TRUE(picture.Load("!BROKEN"));
    EXPECT_FALSE(picture.IsPhoto());
    EXPECT_EQ(7, picture.GetWidth());
}

TEST_F(PictureWindowTest, BitmapsThatCannotBeUsed)
{
    std::string cut = PatternBitmap(20, 20, 8);
    // The header still promises 20 rows of 20 bytes, 400 in all, but 370 are left.
    cut.resize(cut.size() - 30);
    std::string lying = PatternBitmap(4, 4, 8);
    // The whole file is 14 + 40 + 24 + 16 = 94 bytes, while 5000 table entries would need 20000.
    // Offset 32 counts from the info header, hence the 14 in front.
    Put32(lying, 14 + 32, 5000);  // colours used past the end
    const struct {
        const char* comment;
        std::string bytes;
        std::vector<std::string> messages;
        bool loads;
        bool paints;
    } rows[] = {
        {"cut rows", cut, {"Couldn't load DIB."}, false, false},
        {"a lying colour count", lying, {"Couldn't load DIB."}, false, false},
        {"not a bitmap", "GIF89a and so on", {"Couldn't load DIB."}, false, false},
        {"40000 pixels wide", PatternBitmap(40000, 1, 24), {"DIB is too large.", "Couldn't load DIB."}, false, false},
        {"top-down rows", PatternBitmap(4, -4, 24), {"DIB is too large.", "Couldn't load DIB."}, false, false},
        {"16 bits: loaded, not painted", PatternBitmap(4, 4, 16), {}, true, false},
        {"32 bits: loaded, not painted", PatternBitmap(4, 4, 32), {}, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        // The same file is overwritten for each row. A new CPicture is made each time as well, so
        // no earlier result can stand in for this one.
        WritePicture("BAD.bmp", row.bytes);
        MessageBoxScript boxes;
        // One OK for each expected message, so that no box is left waiting for a user.
        for (size_t i = 0; i < row.messages.size(); ++i)
            boxes.Answer(IDOK);
        CPicture picture;
        EXPECT_EQ(row.loads, picture.Load("!BAD") != FALSE);
        // Must be an ASSERT, because the loop below indexes the recorded boxes by the expected
        // count.
        ASSERT_EQ(row.messages.size(), boxes.Boxes().size());
        for (size_t i = 0; i < row.messages.size(); ++i) {
            EXPECT_EQ(row.messages[i], boxes.Boxes()[i].text);
            EXPECT_EQ("Culinex", boxes.Boxes()[i].caption);
        }
        CClientDC dc(&m_parent);
        // Painting is tried even after a failed load and must then report FALSE. The 16 and 32 bit
        // files show that a successful load does not promise a successful paint.
        EXPECT_EQ(row.paints, picture.Paint(&m_parent, &dc, CRect(0, 0, 50, 50)) != FALSE);
    }
}

TEST_F(PictureWindowTest, APictureWindowLoadsOncePerName)
{
    WritePicture("ONCE.bmp", PatternBitmap(12, 12, 24));
    std::string cut = PatternBitmap(12, 12, 24);
    // Leaves the 14 bytes of the file header and 26 of the 40 bytes of the info header, so the
    // load fails before any pixels are reached.
    cut.resize(40);
    WritePicture("FAILS.bmp", cut);
    MessageBoxScript boxes;
    // The single answer is meant for "!FAILS"; loading "!ONCE" should raise no box.
    boxes.Answer(IDOK);
    auto wnd = Show("!ONCE");
    EXPECT_EQ("!ONCE", std::string(wnd->GetLoadedName()));
    ::DeleteFileA(Resource("ONCE.bmp").c_str());
    // The file is gone by now. Reading the name again would find neither photo, bitmap nor
    // placeholder and would leave no bitmap.
    wnd->Invalidate();
    wnd->UpdateWindow();
    EXPECT_NE(nullptr, wnd->GetPicture().GetBitmap()) << "the same name is not read again";

    wnd->SetPictureName("!FAILS");
    // Several paints in a row would each bring up the message if a failure were not remembered
    // with the name.
    for (int i = 0; i < 3; ++i) {
        wnd->Invalidate();
        wnd->UpdateWindow();
    }
    ASSERT_EQ(1u, boxes.Boxes().size()) << "a failing name tells once";
    EXPECT_EQ("Couldn't load DIB.", boxes.Boxes()[0].text);
}

TEST_F(PictureWindowTest, RightClickGoesToTheParent)
{
    RightClickRecorder parent;
    // The window's corner at (40, 30) is what must be added to the click: (5, 7) in the child
    // becomes (45, 37) in the parent, while the key flags arrive unchanged.
    CPictureWnd wnd(&parent, CRect(40, 30, 140, 90));
    ::SendMessageA(wnd.m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON | MK_SHIFT, MAKELPARAM(5, 7));
    // Lets the click arrive even if it is passed on through the message queue.
    PumpQueuedMessages();
    EXPECT_EQ(1, parent.clicks);
    EXPECT_EQ(static_cast<WPARAM>(MK_RBUTTON | MK_SHIFT), parent.flags);
    EXPECT_EQ(45, parent.at.x);
    EXPECT_EQ(37, parent.at.y);
    wnd.DestroyWindow();
}

}  // namespace
