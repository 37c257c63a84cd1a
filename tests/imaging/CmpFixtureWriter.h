#pragma once
// Writes compressed photos for the tests: an image is encoded by libjpeg as a baseline
// JPEG with the photo format's fixed tables, and its scan is put into the photo
// container. The JPEG is kept, so that libjpeg can decode the very same scan.

#include <cstdint>
#include <string>
#include <vector>

enum class FixtureSampling { H2V1, H1V1, H2V2, Grey };

struct CmpFixtureShape {
    int Width = 16;
    int Height = 16;                 // stored rows
    FixtureSampling Sampling = FixtureSampling::H2V1;
    bool Doubled = false;            // header flag 0x80
    int Quality = 50;
    uint8_t Kind = 0;                // 0, 1 (palette follows) or 16 (preview follows)
    bool CloseWithEndMarker = false; // stored FF D9 after the data
    uint8_t DepthCode = 24;
    uint8_t ColourOrderByte = 0;
};

struct CmpFixture {
    std::string Jpeg;  // the baseline JPEG libjpeg wrote
    std::string Cmp;   // the compressed photo holding its scan
};

// Deterministic test picture: gradients, edges, texture and noise. `channels` is 1 or 3.
std::vector<uint8_t> SyntheticImage(int width, int height, int channels, uint32_t seed);

// `pixels` are RGB rows (grey rows for FixtureSampling::Grey) of shape.Width x shape.Height.
CmpFixture WriteCmpFixture(const CmpFixtureShape& shape, const std::vector<uint8_t>& pixels);
CmpFixture WriteCmpFixture(const CmpFixtureShape& shape, uint32_t seed = 1);

// The 24-byte header of a compressed photo.
std::string CmpHeaderBytes(const CmpFixtureShape& shape);

// The entropy-coded bytes of a JPEG's only scan (between the scan header and EOI).
std::string ExtractScan(const std::string& jpeg);

// A baseline JPEG around a compressed photo's scan, with libjpeg's own copy of the
// standard Huffman tables, for decoding committed photos with libjpeg.
std::string JpegFromCmp(const std::string& cmp);
