// File information and file-type detection of photo files.

#include <gtest/gtest.h>

#include <cstring>

#include "CmpFixtureWriter.h"
#include "CmpFormat.h"
#include "FileInfo.h"
#include "ImagingApi.h"
#include "ImagingTestSupport.h"
#include "KitFileIo.h"
#include "TestSupport.h"

namespace {

// Each row's path goes through CopyFileNamePart, and the expected name starts after the last
// backslash, slash, colon or blank. In "C:\\PHOTOS\\MY PASTA.CMP" the blank comes after the last
// backslash, so the scan stops there and the result keeps the blank as its first character.
TEST(FileInfo, NamePartOfPath)
{
    const struct {
        const char* path;
        const char* name;
    } rows[] = {
        {"C:\\COOKBOOK\\MEDIA\\PASTA.CMP", "PASTA.CMP"},  // after the last backslash
        {"D:PASTA.CMP", "PASTA.CMP"},                     // after a drive colon
        {"PASTA.CMP", "PASTA.CMP"},                       // a bare name whole
        {"C:\\MY PHOTOS\\PASTA.CMP", "PASTA.CMP"},        // a blank before the last separator
        {"C:\\PHOTOS\\MY PASTA.CMP", " PASTA.CMP"},       // a stopping blank stays
        {"/tmp/photos/pasta.cmp", "pasta.cmp"},           // forward slashes separate too
        {"C:\\LONGERTHANTWELVE.CMP", "LONGERTHANTW"},     // cut to the 13-character field
        {"C:\\PHOTOS\\", ""},                             // nothing after the separator
    };
    for (const auto& row : rows) {
        char name[13];
        // The field starts full of 'x', so a name copied without its closing zero would not
        // compare equal. It holds twelve characters and the zero, which is why
        // LONGERTHANTWELVE.CMP ends at LONGERTHANTW.
        std::memset(name, 'x', sizeof name);
        CopyFileNamePart(row.path, name);
        EXPECT_STREQ(name, row.name) << row.path;
    }
}

// One header to write and what L_FILEINFO has to report for it. storedHeight is the height in the
// header; height is the reported one, twice as large for a doubled photo.
struct HeaderRow {
    const char* what;
    int width, storedHeight;
    FixtureSampling sampling;
    bool doubled;
    uint8_t depthCode, colourOrderByte;
    // expected
    int result, height, bits, colourOrder;
    // Bytes of the unpacked picture without row padding, held at 0xFFFFFFFF when the product does
    // not fit.
    uint32_t imageSize;
};

TEST(FileInfo, HeaderFields)
{
    using S = FixtureSampling;
    // Some rows worked out: 120 stored rows doubled give 240, and 160 * 240 * 3 bytes. At depth 1
    // the size is 100 * 50 / 8 = 625. 65535 * 65535 * 3 is about 12.9 billion, so the size stays
    // at the 32-bit maximum. 40000 rows doubled would be 80000, more than 16 bits hold, and the
    // file is refused with -9.
    const HeaderRow rows[] = {
        {"colour photo", 640, 480, S::H2V1, false, 24, 0x00, 1, 480, 24, 2, 640u * 480 * 3},
        {"doubled rows", 160, 120, S::H2V1, true, 24, 0x00, 1, 240, 24, 2, 160u * 240 * 3},
        {"grey", 100, 50, S::Grey, false, 24, 0x00, 1, 50, 8, 2, 100u * 50},
        {"depth code 1 wins", 100, 50, S::Grey, false, 1, 0x00, 1, 50, 1, 2, 100u * 50 / 8},
        {"order code 1", 8, 8, S::H1V1, false, 24, 0x10, 1, 8, 24, 2, 192},
        {"order code 2", 8, 8, S::H1V1, false, 24, 0x20, 1, 8, 24, 0, 192},
        {"order code 3, other bits", 8, 8, S::H2V2, false, 24, 0xFF, 1, 8, 24, 0, 192},
        {"image size beyond 32 bits", 65535, 65535, S::H2V1, false, 24, 0, 1, 65535, 24, 2, 0xFFFFFFFFu},
        {"doubled height beyond 16 bits", 100, 40000, S::H2V1, true, 24, 0, -9, 0, 0, 0, 0},
    };
    TempDir dir;
    for (const HeaderRow& row : rows) {
        CmpFixtureShape shape;
        shape.Width = row.width;
        shape.Height = row.storedHeight;
        shape.Sampling = row.sampling;
        shape.Doubled = row.doubled;
        shape.DepthCode = row.depthCode;
        shape.ColourOrderByte = row.colourOrderByte;
        // Fifty filler bytes follow the header. They are no valid scan, which does not matter
        // because only the header is read, but FileSize has to count them.
        std::string bytes = CmpHeaderBytes(shape) + std::string(50, '\x11');
        std::string path = WritePhoto(dir, "HEADER.CMP", bytes);
        PhotoFileInfo info{};
        ASSERT_EQ(L_FILEINFO(path.c_str(), &info), row.result) << row.what;
        EXPECT_STREQ(info.Name, "HEADER.CMP") << row.what;
        EXPECT_EQ(info.FileSize, bytes.size()) << row.what;
        // A refused header still has its name and size filled in, as checked above; the remaining
        // fields are compared only on success.
        if (row.result != 1)
            continue;
        EXPECT_EQ(info.Format, kPhotoFormatCompressed) << row.what;
        EXPECT_EQ(info.Width, row.width) << row.what;
        EXPECT_EQ(info.Height, row.height) << row.what;
        EXPECT_EQ(info.BitsPerPixel, row.bits) << row.what;
        EXPECT_EQ(info.ColourOrder, row.colourOrder) << row.what;
        EXPECT_EQ(info.ImageSize, row.imageSize) << row.what;
        EXPECT_EQ(info.OrderCode, 1) << row.what;
        EXPECT_STREQ(info.Compression, "LEAD") << row.what;
    }
}

// The results tell the failures apart: -10 when the file cannot be opened, -7 when it opens but
// yields no bytes, -9 when bytes were read but no format matched.
TEST(FileInfo, FilesThatAreNoPhotos)
{
    TempDir dir;
    const struct {
        const char* what;
        const char* name;
        std::string bytes;
        bool create;
        int result;
    } rows[] = {
        {"missing file", "MISSING.CMP", "", false, -10},
        {"empty file: the first read returns nothing", "EMPTY.CMP", "", true, -7},
        {"text file", "NOTES.TXT", "Two cups of flour, one of sugar.\r\n", true, -9},
        {"JPEG file: the kit's readers are not carried", "PHOTO.JPG", "\xFF\xD8\xFF\xE0 JFIF", true, -9},
        {"almost the signature", "LEAF.CMP", "LEAF and more", true, -9},
    };
    for (const auto& row : rows) {
        std::string path = dir.File(row.name);
        if (row.create)
            WriteFileBytes(path, row.bytes);
        PhotoFileInfo info{};
        // The record is filled with stale bytes so that the zeros and the "None" expected below
        // must have been written by L_FILEINFO itself.
        std::memset(&info, 0x55, sizeof info);
        EXPECT_EQ(L_FILEINFO(path.c_str(), &info), row.result) << row.what;
        if (row.result != -9)
            continue;
        // The values before probing, with the name and the size filled in.
        EXPECT_EQ(info.Format, kPhotoFormatUnknown) << row.what;
        EXPECT_EQ(info.Width, 0) << row.what;
        EXPECT_EQ(info.Height, 0) << row.what;
        EXPECT_EQ(info.BitsPerPixel, 0) << row.what;
        EXPECT_EQ(info.OrderCode, -1) << row.what;
        EXPECT_STREQ(info.Compression, "None") << row.what;
        EXPECT_STREQ(info.Name, row.name) << row.what;
        EXPECT_EQ(info.FileSize, row.bytes.size()) << row.what;
    }
}

TEST(FileInfo, ShortFileGoesThroughTheProbesOnWhatWasRead)
{
    TempDir dir;
    // The length 7 is given because the literal contains zero bytes. The file ends inside the
    // header, and the fields beyond its end come out as zero.
    std::string path = WritePhoto(dir, "SHORT.CMP", std::string("LEAD\0\0\x40", 7));
    PhotoFileInfo info{};
    ASSERT_EQ(L_FILEINFO(path.c_str(), &info), 1);
    EXPECT_EQ(info.Width, 0);
    EXPECT_EQ(info.Height, 0);
    EXPECT_EQ(info.BitsPerPixel, 8);  // the grey flag was read
}

// Detection needs no more than the header, so the photo is written without a scan. A file of
// another format and a missing file both answer -100, unlike L_FILEINFO, which separates them.
TEST(FileInfo, DetectsCompressedPhotosOnly)
{
    TempDir dir;
    CmpFixtureShape shape;
    shape.Sampling = FixtureSampling::H2V2;
    shape.Doubled = true;
    shape.Kind = 16;
    std::string photo = WritePhoto(dir, "A.CMP", CmpHeaderBytes(shape));
    std::string jpeg = WritePhoto(dir, "B.JPG", "\xFF\xD8\xFF\xE0");
    DetectedPhoto detected;
    EXPECT_EQ(DetectPhotoFileType(photo.c_str(), &detected), 1);
    EXPECT_EQ(detected.Kind, 16);
    EXPECT_EQ(detected.Flags, kCmpFlagDoubled | kCmpFlag2x2);
    EXPECT_EQ(DetectPhotoFileType(jpeg.c_str(), &detected), -100);
    EXPECT_EQ(DetectPhotoFileType(dir.File("NONE.CMP").c_str(), &detected), -100);
}

TEST(FileInfo, ReadsThroughReplacedFileRoutines)
{
    const std::string bytes = CmpHeaderBytes(CmpFixtureShape{});
    // The memory file serves `bytes`, which is declared first and therefore outlives it. The path
    // below need not exist: only its name part is used.
    ScopedMemoryFile memory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    PhotoFileInfo info{};
    ASSERT_EQ(L_FILEINFO("X:\\ANYWHERE\\MEMORY.CMP", &info), 1);
    EXPECT_STREQ(info.Name, "MEMORY.CMP");
    EXPECT_EQ(info.Width, 16);
    EXPECT_EQ(info.FileSize, bytes.size());
}

}  // namespace
