/*
 * Builds compressed photos from pixels and turns such photos back into JPEGs. On the way out,
 * libjpeg encodes the picture, ExtractScan cuts out its entropy-coded bytes, and these are stored
 * behind a header with a constant added to each byte. JpegFromCmp goes the other way: it subtracts
 * the constant and writes new JPEG segments around the scan. Both directions must use the same
 * quantisation tables, Huffman tables and sampling factors, since the container holds only the
 * quality and flags, not the tables.
 */
#include "CmpFixtureWriter.h"

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>

#include <jpeglib.h>

#include "CmpFormat.h"
#include "QuantTables.h"

namespace {

// mgr must stay the first member: libjpeg hands back a pointer to it, and ErrorExit casts that to
// the whole trap.
struct ErrorTrap {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr cinfo)
{
    auto* trap = reinterpret_cast<ErrorTrap*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, trap->message);
    // libjpeg does not expect error_exit to return, so control jumps back to the setjmp in Encode.
    std::longjmp(trap->jump, 1);
}

void Silent(j_common_ptr, int) {}

void PutWord(std::string& s, size_t at, unsigned v)
{
    // Low byte first, unlike the JPEG segments below: 300 (0x012C) is stored as 2C 01.
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void PutMarker(std::string& out, uint8_t marker, const std::string& body)
{
    out += static_cast<char>(0xFF);
    out += static_cast<char>(marker);
    // A JPEG segment length counts its own two bytes but not the marker, high byte first: a
    // 65-byte body gives 67, written 00 43.
    size_t length = body.size() + 2;
    out += static_cast<char>(length >> 8);
    out += static_cast<char>(length & 0xFF);
    out += body;
}

// Encodes with libjpeg; the quantisation tables are the photo format's for `quality`.
std::string Encode(const CmpFixtureShape& shape, const std::vector<uint8_t>& pixels)
{
    const bool grey = shape.Sampling == FixtureSampling::Grey;
    jpeg_compress_struct c{};
    ErrorTrap trap{};
    c.err = jpeg_std_error(&trap.mgr);
    trap.mgr.error_exit = ErrorExit;
    trap.mgr.emit_message = Silent;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The jump target is set before jpeg_create_compress because that call can already report an
    // error. A libjpeg failure arrives here and leaves as a C++ exception.
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&c);
        std::free(buffer);
        throw std::runtime_error(std::string("libjpeg: ") + trap.message);
    }
    jpeg_create_compress(&c);
    jpeg_mem_dest(&c, &buffer, &size);
    c.image_width = static_cast<JDIMENSION>(shape.Width);
    c.image_height = static_cast<JDIMENSION>(shape.Height);
    c.input_components = grey ? 1 : 3;
    c.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on in_color_space, so it is set before this call. The settings below
    // come after it because it would overwrite them.
    jpeg_set_defaults(&c);  // also the standard's example Huffman tables
    // Optimised coding would give the scan Huffman tables of its own, which the photo cannot carry
    // and JpegFromCmp could not restore.
    c.optimize_coding = FALSE;
    c.dct_method = JDCT_ISLOW;
    // No restart markers, so the scan is one unbroken run of entropy-coded data.
    c.restart_interval = 0;

    for (int t = 0; t < 2; ++t) {
        uint8_t zigzag[64];
        if (BuildQuantTableFromQuality(t == 0 ? kStdLuminanceQuant : kStdChrominanceQuant, shape.Quality, zigzag) < 0)
            throw std::runtime_error("quality out of range");
        unsigned natural[64];
        // The table is built in zigzag order, but jpeg_add_quant_table wants natural order.
        for (int k = 0; k < 64; ++k)
            natural[kZigzagToNatural[k]] = zigzag[k];
        jpeg_add_quant_table(&c, t, natural, 100, TRUE);  // scale 100: the entries as they are
    }
    if (!grey) {
        // Luminance gets 2x1 for H2V1, 2x2 for H2V2 and 1x1 for H1V1, while both chroma components
        // stay at 1x1.
        int h = shape.Sampling == FixtureSampling::H1V1 ? 1 : 2;
        int v = shape.Sampling == FixtureSampling::H2V2 ? 2 : 1;
        c.comp_info[0].h_samp_factor = h;
        c.comp_info[0].v_samp_factor = v;
        for (int i = 1; i < 3; ++i)
            c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
    }

    jpeg_start_compress(&c, TRUE);
    const size_t stride = static_cast<size_t>(shape.Width) * (grey ? 1 : 3);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + c.next_scanline * stride);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    std::string jpeg(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&c);
    std::free(buffer);
    return jpeg;
}

}  // namespace

std::vector<uint8_t> SyntheticImage(int width, int height, int channels, uint32_t seed)
{
    std::vector<uint8_t> out(static_cast<size_t>(width) * height * channels);
    uint32_t state = seed * 2654435761u + 12345u;
    auto noise = [&state]() {
        state = state * 1664525u + 1013904223u;
        // The top 8 bits of the state, moved to -128..127. Unsigned arithmetic wraps, so a seed
        // gives the same sequence everywhere.
        return static_cast<int>(state >> 24) - 128;
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The divisor falls back to 1 for a single column or row, which avoids 0 / 0.
            double fx = static_cast<double>(x) / (width > 1 ? width - 1 : 1);
            double fy = static_cast<double>(y) / (height > 1 ? height - 1 : 1);
            bool box = (x / 23 + y / 17 + static_cast<int>(seed)) % 5 == 0;
            for (int c = 0; c < channels; ++c) {
                double v = 40 + 150 * (c == 0 ? fx : c == 1 ? fy : 1 - fx * fy);
                v += 35 * std::sin((x * (c + 1)) * 0.21 + y * 0.13 + seed);
                if (box)
                    v = c == 1 ? 235 : 20;
                // Dividing by 12 keeps the noise within about 11 levels either way. The sum can
                // still leave 0..255, hence the clamp below.
                v += noise() / 12.0;
                out[(static_cast<size_t>(y) * width + x) * channels + c] =
                    static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
            }
        }
    return out;
}

std::string ExtractScan(const std::string& jpeg)
{
    size_t at = 2;  // after SOI
    while (at + 4 <= jpeg.size()) {
        if (static_cast<uint8_t>(jpeg[at]) != 0xFF)
            throw std::runtime_error("JPEG segment expected");
        uint8_t marker = static_cast<uint8_t>(jpeg[at + 1]);
        size_t length = static_cast<uint8_t>(jpeg[at + 2]) << 8 | static_cast<uint8_t>(jpeg[at + 3]);
        if (marker == 0xDA) {
            // The length covers the scan header and itself but not the two marker bytes, so the
            // entropy-coded data starts here.
            size_t start = at + 2 + length;
            // The size check comes first so that neither the comparison position nor the substring
            // length below can wrap around.
            if (jpeg.size() < start + 2 || jpeg.compare(jpeg.size() - 2, 2, "\xFF\xD9") != 0)
                throw std::runtime_error("JPEG does not end with EOI");
            return jpeg.substr(start, jpeg.size() - 2 - start);
        }
        at += 2 + length;
    }
    throw std::runtime_error("JPEG without a scan");
}

std::string CmpHeaderBytes(const CmpFixtureShape& shape)
{
    // Bytes not set below stay zero.
    std::string h(kCmpHeaderSize, '\0');
    h.replace(0, 4, "LEAD");
    h[5] = static_cast<char>(shape.Kind);
    uint8_t flags = shape.Doubled ? kCmpFlagDoubled : 0;
    switch (shape.Sampling) {
    case FixtureSampling::Grey: flags |= kCmpFlagGrey; break;
    case FixtureSampling::H1V1: flags |= kCmpFlagNoSubsampling; break;
    case FixtureSampling::H2V2: flags |= kCmpFlag2x2; break;
    // H2V1 is what a header without a sampling flag means, so nothing is added.
    case FixtureSampling::H2V1: break;
    }
    h[6] = static_cast<char>(flags);
    PutWord(h, 16, static_cast<unsigned>(shape.Width));
    PutWord(h, 18, static_cast<unsigned>(shape.Height));
    h[20] = static_cast<char>(shape.DepthCode);
    h[21] = static_cast<char>(shape.ColourOrderByte);
    PutWord(h, 22, static_cast<unsigned>(shape.Quality));
    return h;
}

CmpFixture WriteCmpFixture(const CmpFixtureShape& shape, const std::vector<uint8_t>& pixels)
{
    CmpFixture f;
    f.Jpeg = Encode(shape, pixels);
    f.Cmp = CmpHeaderBytes(shape);
    if (shape.Kind == kCmpKindPalette) {
        // The cast keeps the low byte: entry 37 is 259 and is stored as 3.
        for (int i = 0; i < 768; ++i)
            f.Cmp += static_cast<char>(i * 7);
    } else if (shape.Kind == kCmpKindPreview) {
        const uint8_t p = 3, q = 5, r = 8;  // 3 rows of 5 pixels at 8 bits, with its palette
        f.Cmp += static_cast<char>(p);
        f.Cmp += static_cast<char>(q);
        f.Cmp += static_cast<char>(r);
        for (uint32_t i = 0; i < CmpPreviewBytes(p, q, r); ++i)
            f.Cmp += static_cast<char>(i % 2 ? 0xD9 : 0xFF);  // nothing in it may be taken as data
    }
    // The sum wraps modulo 256, and JpegFromCmp subtracts the same constant to get the byte back.
    for (char b : ExtractScan(f.Jpeg))
        f.Cmp += static_cast<char>(static_cast<uint8_t>(b) + kCompressedByteShift);
    // Added after the loop, so the marker is stored as it is, without the shift.
    if (shape.CloseWithEndMarker)
        f.Cmp += "\xFF\xD9";
    return f;
}

CmpFixture WriteCmpFixture(const CmpFixtureShape& shape, uint32_t seed)
{
    // The channel count must match what Encode takes per pixel, or its row stride would not fit
    // the generated buffer.
    int channels = shape.Sampling == FixtureSampling::Grey ? 1 : 3;
    return WriteCmpFixture(shape, SyntheticImage(shape.Width, shape.Height, channels, seed));
}

std::string JpegFromCmp(const std::string& cmp)
{
    CmpHeader header;
    if (!ParseCmpHeader(reinterpret_cast<const uint8_t*>(cmp.data()), cmp.size(), header))
        throw std::runtime_error("not a compressed photo");
    // The scan starts after the header and whatever the kind puts between them, in the order
    // WriteCmpFixture wrote it.
    size_t at = kCmpHeaderSize;
    if (header.Kind == kCmpKindPalette)
        at += kCmpPaletteSize;
    if (header.Kind == kCmpKindPreview)
        at += kCmpPreviewDescriptorSize + CmpPreviewBytes(static_cast<uint8_t>(cmp[at]),
                                                          static_cast<uint8_t>(cmp[at + 1]),
                                                          static_cast<uint8_t>(cmp[at + 2]));
    size_t end = cmp.size();
    // The closing marker is optional and unshifted. It is dropped here because the output gets its
    // own at the end.
    if (end - at >= 2 && cmp.compare(end - 2, 2, "\xFF\xD9") == 0)
        end -= 2;

    // libjpeg's standard tables, taken from a compressor it has set up.
    jpeg_compress_struct c{};
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    c.in_color_space = JCS_RGB;
    c.input_components = 3;
    // This compressor never encodes anything. It exists to have its Huffman tables filled in, and
    // those are read below.
    jpeg_set_defaults(&c);

    const bool grey = header.Grey();
    std::string out = "\xFF\xD8";
    for (int t = 0; t < (grey ? 1 : 2); ++t) {
        uint8_t zigzag[64];
        BuildQuantTableFromQuality(t == 0 ? kStdLuminanceQuant : kStdChrominanceQuant, header.Quality, zigzag);
        // The leading byte holds precision 0 (8-bit entries) in its high half and the table number
        // in its low half. DQT wants zigzag order, so no reordering is needed here.
        PutMarker(out, 0xDB, std::string(1, static_cast<char>(t)) + std::string(reinterpret_cast<char*>(zigzag), 64));
    }
    int h = 1, v = 1;
    switch (header.Sampling()) {
    case CmpSampling::H2V1: h = 2; break;
    case CmpSampling::H2V2: h = v = 2; break;
    default: break;
    }
    std::string sof;
    // Sample precision, 8 bits. Height and width follow high byte first, and the height is that of
    // the stored rows, since the scan holds no repeated ones.
    sof += '\x08';
    sof += static_cast<char>(header.StoredHeight >> 8);
    sof += static_cast<char>(header.StoredHeight & 0xFF);
    sof += static_cast<char>(header.Width >> 8);
    sof += static_cast<char>(header.Width & 0xFF);
    sof += static_cast<char>(grey ? 1 : 3);
    for (int i = 0; i < (grey ? 1 : 3); ++i) {
        sof += static_cast<char>(i + 1);
        // Horizontal factor in the high half, vertical in the low: H2V1 luminance gives 0x21, H2V2
        // gives 0x22, chroma 0x11.
        sof += static_cast<char>(i == 0 ? (h << 4 | v) : 0x11);
        sof += static_cast<char>(i == 0 ? 0 : 1);
    }
    PutMarker(out, 0xC0, sof);
    for (int t = 0; t < (grey ? 1 : 2); ++t)
        for (int cls = 0; cls < 2; ++cls) {
            JHUFF_TBL* tbl = cls == 0 ? c.dc_huff_tbl_ptrs[t] : c.ac_huff_tbl_ptrs[t];
            // Class in the high half (0 for DC, 1 for AC), table number in the low: AC table 1
            // gives 0x11.
            std::string body(1, static_cast<char>(cls << 4 | t));
            int n = 0;
            // bits[0] is unused. The 16 code-length counts add up to the number of symbols that
            // follow.
            for (int i = 1; i <= 16; ++i) {
                body += static_cast<char>(tbl->bits[i]);
                n += tbl->bits[i];
            }
            body.append(reinterpret_cast<const char*>(tbl->huffval), static_cast<size_t>(n));
            PutMarker(out, 0xC4, body);
        }
    // The table pointers belong to the compressor, so it is destroyed only after the last one has
    // been copied out.
    jpeg_destroy_compress(&c);
    std::string sos(1, static_cast<char>(grey ? 1 : 3));
    for (int i = 0; i < (grey ? 1 : 3); ++i) {
        sos += static_cast<char>(i + 1);
        sos += static_cast<char>(i == 0 ? 0x00 : 0x11);
    }
    // Coefficients 0 to 63 with no successive approximation, as baseline needs. The explicit
    // length keeps the zero bytes, at which a plain C string would end.
    sos += std::string("\x00\x3F\x00", 3);
    PutMarker(out, 0xDA, sos);
    for (size_t i = at; i < end; ++i)
        out += static_cast<char>(static_cast<uint8_t>(cmp[i]) - kCompressedByteShift);
    out += "\xFF\xD9";
    return out;
}
