#pragma once
// Helpers of the photo reader's native tests: photo files in a temporary folder and
// decodes collected row by row.

#include <cstdint>
#include <string>
#include <vector>

#include "ImagingApi.h"

class TempDir;

// Writes `bytes` as `name` in `dir` and returns the path.
std::string WritePhoto(const TempDir& dir, const std::string& name, const std::string& bytes);

// Frees the record's palettes when it goes.
struct CollectedRows {
    CollectedRows() = default;
    CollectedRows(CollectedRows&& other) noexcept;
    ~CollectedRows() { L_FREEBITMAP(&Target); }
    CollectedRows(const CollectedRows&) = delete;
    CollectedRows& operator=(const CollectedRows&) = delete;

    int Result = 0;
    std::vector<std::vector<uint8_t>> Rows;  // each as the routine saw it: BytesPerRow bytes
    std::vector<int> RowsPerCall;
    KitBitmap Target{};
};

struct DecodeOptions {
    int Bits = 24;
    int Width = 0;        // 0: the photo's width
    int Height = 0;       // 0: the photo's height
    uint8_t Marker = 0;   // 0 plain record, 1 kit bitmap
    int Alignment = 1;
    int StopAfterCalls = -1;  // the routine answers 0 on this call (counting from 1)
};

// Decodes through L_DECOMPRESSFILE into a record that only describes the rows.
CollectedRows DecodeRows(const std::string& path, const DecodeOptions& options = {});

// The rows joined, each cut to `bytesPerRow`.
std::vector<uint8_t> JoinRows(const CollectedRows& rows, size_t bytesPerRow);

// Decodes at 24 bits, red-green-blue (or at 8 bits grey for a grey photo), unpadded.
std::vector<uint8_t> DecodePixels(const std::string& path, bool grey = false);
