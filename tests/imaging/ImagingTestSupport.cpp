/*
 * Turns a photo file into rows a test can compare, by running the reader with a row routine that
 * copies what it is handed. DecodeRows asks L_FILEINFO for the size, describes the target record
 * and passes Collect to L_DECOMPRESSFILE; DecodePixels and JoinRows flatten the result.
 */
#include "ImagingTestSupport.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

struct Sink {
    CollectedRows* Out;
    int StopAfterCalls;
};

int Collect(KitBitmap* target, uint8_t* rows, int count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    sink->Out->RowsPerCall.push_back(count);
    for (int i = 0; i < count; ++i) {
        const uint8_t* row = rows + static_cast<size_t>(i) * target->BytesPerRow;
        sink->Out->Rows.emplace_back(row, row + target->BytesPerRow);
    }
    // The current call is already counted, so StopAfterCalls 1 stops at the first call, and -1
    // matches none.
    return static_cast<int>(sink->Out->RowsPerCall.size()) == sink->StopAfterCalls ? 0 : 1;
}

}  // namespace

CollectedRows::CollectedRows(CollectedRows&& other) noexcept
    : Result(other.Result), Rows(std::move(other.Rows)), RowsPerCall(std::move(other.RowsPerCall)), Target(other.Target)
{
    // Emptied so that the destructor of `other` does not free palettes now held here.
    other.Target = KitBitmap{};
}

std::string WritePhoto(const TempDir& dir, const std::string& name, const std::string& bytes)
{
    std::string path = dir.File(name);
    WriteFileBytes(path, bytes);
    return path;
}

CollectedRows DecodeRows(const std::string& path, const DecodeOptions& options)
{
    CollectedRows out;
    PhotoFileInfo info{};
    int rc = L_FILEINFO(path.c_str(), &info);
    out.Target.Width = options.Width ? options.Width : info.Width;
    out.Target.Height = options.Height ? options.Height : info.Height;
    out.Target.Marker = options.Marker;
    if (options.Marker == 1) {
        int bits = options.Bits == 4 ? 8 : options.Bits;
        // Rows are padded to 32 bits: 10 pixels of 24 bits take 271 / 32 * 4 = 32 bytes.
        out.Target.BytesPerRow = (out.Target.Width * bits + 31) / 32 * 4;
    }
    // With an explicit width the decoder still runs on an unreadable file, which lets a test see
    // its own result.
    if (rc != 1 && !options.Width) {
        out.Result = rc;
        return out;
    }
    Sink sink{&out, options.StopAfterCalls};
    out.Result = L_DECOMPRESSFILE(path.c_str(), &out.Target, Collect, options.Bits, &sink, options.Alignment);
    return out;
}

std::vector<uint8_t> JoinRows(const CollectedRows& rows, size_t bytesPerRow)
{
    std::vector<uint8_t> all;
    for (const auto& row : rows.Rows)
        all.insert(all.end(), row.begin(), row.begin() + static_cast<ptrdiff_t>(bytesPerRow));
    return all;
}

std::vector<uint8_t> DecodePixels(const std::string& path, bool grey)
{
    DecodeOptions options;
    options.Bits = grey ? 8 : 24;
    CollectedRows rows = DecodeRows(path, options);
    EXPECT_EQ(rows.Result, 1) << path;
    return JoinRows(rows, static_cast<size_t>(rows.Target.Width) * (grey ? 1 : 3));
}
