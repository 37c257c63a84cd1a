/*
 * Decodes a compressed photo band by band and hands finished rows to a caller's routine. PhotoScan
 * reads the header, skips what precedes the compressed data and sets up the entropy decoder, which
 * draws its input from PhotoFileInput. DecodeBands then takes each row of MCUs through the inverse
 * transform, colour conversion, column scaling, row dropping and, where needed, dithering, before
 * delivery. ReadPhotoCoefficients uses the same scan but stops at the coefficients. MCUs must be
 * decoded strictly in order, because the input is one forward stream.
 */
#include "PhotoDecoder.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "CmpFormat.h"
#include "ColourConverter.h"
#include "EntropyDecoder.h"
#include "FixedPalette.h"
#include "ImagingErrors.h"
#include "InverseTransform.h"
#include "KitFileIo.h"
#include "KitOptions.h"
#include "QuantTables.h"

using namespace imaging;

namespace {

// Rounds up to a multiple, so 10 with alignment 4 gives 12. The alignment must be at least 1,
// which DecodePhotoFile checks.
size_t RoundUp(size_t n, size_t alignment)
{
    return (n + alignment - 1) / alignment * alignment;
}

// The compressed data of an open photo, read in order, with the byte shift removed.
class PhotoFileInput : public CompressedInput {
public:
    // Keeps references to the file and the buffer, so both must outlive it, and nothing else may
    // move the file position between refills.
    PhotoFileInput(KitFile& file, std::vector<uint8_t>& buffer, uint64_t length)
        : m_file(file), m_buffer(buffer), m_remaining(length)
    {
    }

    int RefillCompressedInput(InputPiece& piece) override
    {
        // Starts from an empty last piece, which is what the caller gets at the end of the data or
        // when the read fails.
        piece = InputPiece{m_buffer.data(), 0, true};
        if (m_remaining == 0)
            return 0;
        uint32_t want = static_cast<uint32_t>(std::min<uint64_t>(m_buffer.size(), m_remaining));
        int32_t n = m_file.ReadFully(m_buffer.data(), want);
        if (n < 0)
            return kErrRead;
        // No bytes although some were expected means the file ended early; the rest is written off
        // so that this piece is marked as the last.
        m_remaining = n == 0 ? 0 : m_remaining - static_cast<uint32_t>(n);
        // The subtraction wraps modulo 256 through the cast and is done in place, so each piece
        // overwrites the one before it.
        for (int32_t i = 0; i < n; ++i)
            m_buffer[i] = static_cast<uint8_t>(m_buffer[i] - kCompressedByteShift);
        piece.Count = static_cast<size_t>(n);
        piece.Last = m_remaining == 0;
        return 0;
    }

private:
    KitFile& m_file;
    std::vector<uint8_t>& m_buffer;
    uint64_t m_remaining;
};

// An open photo positioned at its compressed data, with the decoder set up.
class PhotoScan {
public:
    explicit PhotoScan(const char* fileName) : m_file(fileName) {}

    bool FileOpen() const { return m_file.IsOpen(); }
    const CmpHeader& Header() const { return m_header; }
    EntropyDecoder& Decoder() { return m_decoder; }

    // Works strictly forward: header, optional preview or palette, then the compressed data. The
    // decoder is set up last because it needs the header's dimensions, the quantisation tables and
    // the input.
    int Open(uint32_t bufferSize)
    {
        m_buffer.assign(bufferSize, 0);
        uint8_t head[kCmpHeaderSize] = {};
        int32_t n = m_file.ReadFully(head, sizeof head);
        if (n < 0)
            return kErrRead;
        if (!ParseCmpHeader(head, static_cast<size_t>(n), m_header))
            return kErrNotRecognised;
        // Three descriptor bytes determine how long the preview is, and the preview is then
        // skipped without being read.
        if (m_header.Kind == kCmpKindPreview) {
            uint8_t d[kCmpPreviewDescriptorSize] = {};
            if (m_file.ReadFully(d, sizeof d) < 0)
                return kErrRead;
            if (m_file.Seek(CmpPreviewBytes(d[0], d[1], d[2]), kKitSeekCur) < 0)
                return kErrRead;
        } else if (m_header.Kind == kCmpKindPalette) {
            if (m_file.Seek(kCmpPaletteSize, kKitSeekCur) < 0)
                return kErrRead;  // the palette is not used
        }

        // A seek by 0 reports where the compressed data begins; Length goes to the end of the file
        // and returns to that point.
        int64_t start = m_file.Seek(0, kKitSeekCur);
        int64_t end = start < 0 ? -1 : m_file.Length(start);
        if (end < 0)
            return kErrRead;
        uint64_t length = end > start ? static_cast<uint64_t>(end - start) : 0;
        // A writer may close the data with FF D9 (stored, unshifted). Only the two
        // bytes at the very end of the file count, wherever the pieces fall.
        if (length >= 2) {
            uint8_t tail[2] = {};
            // Reading the tail moves the file position, so it must be put back to the start before
            // the first refill.
            if (m_file.Seek(end - 2, kKitSeekSet) < 0 || m_file.ReadFully(tail, 2) != 2 ||
                m_file.Seek(start, kKitSeekSet) < 0)
                return kErrRead;
            if (tail[0] == 0xFF && tail[1] == 0xD9)
                length -= 2;
        }
        // Built after the trim, so the closing marker is never handed to the decoder as data. With
        // 1000 bytes left and FF D9 at the end, the input is told 998.
        m_input = std::make_unique<PhotoFileInput>(m_file, m_buffer, length);

        int rc = BuildQuantTableFromQuality(kStdLuminanceQuant, m_header.Quality, m_quant[0]);
        if (rc == 0)
            rc = BuildQuantTableFromQuality(kStdChrominanceQuant, m_header.Quality, m_quant[1]);
        if (rc < 0)
            return rc;

        DecoderParams p = DefaultDecoderParams();
        p.Width = m_header.Width;
        // A doubled photo is decoded at its stored height; StoredRowCounts makes up the difference
        // when rows are delivered.
        p.Height = m_header.StoredHeight;
        p.Quality = m_header.Quality;
        // The parameters point into members of this object, so the input and the tables last as
        // long as the decoder that uses them.
        p.Input = m_input.get();
        p.Components[0].QuantTable = m_quant[0];
        p.Components[1].QuantTable = m_quant[1];
        // Both chrominance components share the second table.
        p.Components[2].QuantTable = m_quant[1];
        switch (m_header.Sampling()) {
        case CmpSampling::Grey:
            p.ComponentCount = 1;
            p.Components[0].H = p.Components[0].V = 1;
            break;
        case CmpSampling::H1V1: p.Components[0].H = p.Components[0].V = 1; break;
        case CmpSampling::H2V2: p.Components[0].H = p.Components[0].V = 2; break;
        // Keeps the sampling factors that DefaultDecoderParams supplied.
        case CmpSampling::H2V1: break;
        }
        return m_decoder.Init(p);
    }

private:
    // Members are destroyed in reverse order, so the decoder goes before the input, and the input
    // before the buffer and the file it refers to.
    KitFile m_file;
    std::vector<uint8_t> m_buffer;
    std::unique_ptr<PhotoFileInput> m_input;
    CmpHeader m_header;
    uint8_t m_quant[2][64] = {};
    EntropyDecoder m_decoder;
};

// Counts per stored row; a doubled photo counts as twice its stored height, each
// stored row taking the counts of its two half-rows.
std::vector<uint32_t> StoredRowCounts(uint32_t stored, bool doubled, uint32_t target)
{
    // At equal heights each row is delivered once, without working out ratios.
    if (!doubled)
        return target == stored ? std::vector<uint32_t>(stored, 1) : ResizeRatioCounts(stored, target);
    std::vector<uint32_t> half = target == 2 * stored ? std::vector<uint32_t>(2 * stored, 1)
                                                      : ResizeRatioCounts(2 * stored, target);
    std::vector<uint32_t> counts(stored);
    // With 2 stored rows doubled to 4 and a target of 3, the half-rows get 0, 1, 1, 1, so the
    // stored rows get 1 and 2, which again makes 3.
    for (uint32_t i = 0; i < stored; ++i)
        counts[i] = half[2 * i] + half[2 * i + 1];
    return counts;
}

// Writes each source pixel as often as its count, and a count of 0 drops it. The counts add up to
// the target width, which bounds what is written. The two buffers must not overlap.
void ReplicateColumns(const uint8_t* from, uint8_t* to, const std::vector<uint32_t>& counts, int bytes)
{
    for (uint32_t count : counts) {
        for (uint32_t n = 0; n < count; ++n, to += bytes)
            std::memcpy(to, from, static_cast<size_t>(bytes));
        from += bytes;
    }
}

PixelKind ChooseKind(int outBytes, bool greyPalette, bool kitBitmap)
{
    switch (outBytes) {
    // Colour at one byte per pixel stays Y, U, V for now, because the ditherer searches the fixed
    // palette in that space.
    case 1: return greyPalette ? PixelKind::Grey8 : PixelKind::Yuv24;
    case 2: return PixelKind::Rgb555;
    case 3: return kitBitmap ? PixelKind::Bgr24 : PixelKind::Rgb24;
    default: return PixelKind::Bgr32;
    }
}

int DecodeBands(const DecodeRequest& req)
{
    KitBitmap& target = *req.Target;
    // Pixels of 4 bits are handled as one byte each, so they share the 8-bit path throughout.
    const int outBytes = req.BitsPerPixel == 4 ? 1 : req.BitsPerPixel / 8;
    const size_t align = static_cast<size_t>(req.Alignment);
    // Buffers are charged against this budget before they are allocated, so an oversized photo is
    // refused by arithmetic rather than by a failing allocation.
    int64_t budget = kDecodeMemoryBudget;

    PhotoScan scan(req.FileName);
    if (!scan.FileOpen())
        return kErrDecodeOpen;
    uint32_t bufferSize = DecompressBufferSize();
    // The automatic size is held to a quarter of the budget, to leave room for the row buffers.
    if (bufferSize == 0)
        bufferSize = static_cast<uint32_t>(std::min<int64_t>(kInputBufferSize, budget / 4));
    if (bufferSize > budget)
        return kErrNoMemory;
    budget -= bufferSize;
    int rc = scan.Open(bufferSize);
    if (rc < 0)
        return rc;
    const CmpHeader& header = scan.Header();
    EntropyDecoder& decoder = scan.Decoder();

    const bool greyPalette = header.Grey() && GreyFixedPalette();
    const bool eightBit = outBytes == 1;
    const bool dither = eightBit && !greyPalette;
    // Marker is 1 while a bitmap record is the destination, which selects blue-first order for
    // 24-bit pixels.
    const PixelKind kind = ChooseKind(outBytes, greyPalette, target.Marker == 1);
    const McuConverter convert = SelectMcuConverter(header.Sampling(), kind);
    if (!convert)
        return kErrSampling;
    const int workBytes = BytesPerPixel(kind);  // 3 per pixel before dithering

    if (target.Width <= 0 || target.Height <= 0)
        return kErrBadParameter;
    const uint32_t sourceWidth = header.Width;
    const uint32_t targetWidth = static_cast<uint32_t>(target.Width);
    const size_t pixelRowBytes = static_cast<size_t>(targetWidth) * static_cast<size_t>(outBytes);
    // The two strides differ only when dithering, since 3 bytes per pixel become 1. For 101 pixels
    // and alignment 4, workStride is 304 and rowStride is 104.
    const size_t rowStride = RoundUp(pixelRowBytes, align);
    const size_t workStride = RoundUp(static_cast<size_t>(targetWidth) * workBytes, align);
    if (workStride > kRowBlockBytes / 8)
        return kErrNoMemory;  // fewer than 8 rows would fit a block
    size_t pitch = rowStride;
    // A bitmap record dictates its own row length, which must at least hold the pixels. Otherwise
    // the aligned length is chosen here and stored in the record, where the routine finds it.
    if (target.Marker == 1) {
        if (target.BytesPerRow < 0 || static_cast<size_t>(target.BytesPerRow) < pixelRowBytes)
            return kErrBadParameter;
        pitch = static_cast<size_t>(target.BytesPerRow);
    } else {
        target.BytesPerRow = static_cast<int32_t>(pitch);
    }

    const bool scaleColumns = targetWidth != sourceWidth;
    const size_t sourceStride = scaleColumns ? RoundUp(static_cast<size_t>(sourceWidth) * workBytes, align) : 0;
    const int bandRows = decoder.McuHeight();
    const bool relayout = pitch != rowStride;
    // Counts a full band of each buffer allocated below. The sum is 64-bit, and sourceStride is 0
    // when the columns are not scaled.
    const int64_t held = static_cast<int64_t>(bandRows) *
                         static_cast<int64_t>(sourceStride + std::max(workStride, rowStride) + (relayout ? pitch : 0));
    if (held > budget)
        return kErrNoMemory;

    std::vector<uint32_t> columnCounts;
    if (scaleColumns)
        columnCounts = ResizeRatioCounts(sourceWidth, targetWidth);
    const std::vector<uint32_t> rowCounts =
        StoredRowCounts(header.StoredHeight, header.Doubled(), static_cast<uint32_t>(target.Height));

    std::vector<uint8_t> band;
    std::vector<uint8_t> sourceBand;
    std::vector<uint8_t> outBand;
    try {
        // The ditherer writes its index rows over its input, so this buffer must have room for
        // whichever row form is longer.
        band.assign(bandRows * std::max(workStride, rowStride), 0);
        sourceBand.assign(bandRows * sourceStride, 0);
        outBand.assign(relayout ? bandRows * pitch : 0, 0);
    } catch (const std::bad_alloc&) {
        // Failure of these row buffers has its own code; other failed allocations end as
        // kErrNoMemory in DecodePhotoFile.
        return kErrRowBlock;
    }
    std::unique_ptr<FixedPaletteDither> ditherer;
    if (dither)
        ditherer = std::make_unique<FixedPaletteDither>(static_cast<int>(targetWidth));

    if (eightBit)
        target.NumColors = 256;
    target.OriginX = 0;
    target.OriginY = 0;
    target.ColourOrder = header.ColourOrder() == 0 ? 0 : 2;
    if (eightBit) {
        rc = greyPalette ? CreateGreyPaletteForBitmap(target) : CreateFixedPaletteForBitmap(target);
        if (rc < 0)
            return rc;
    }
    target.Info = KitBitmapInfoHeader{};
    target.Info.Size = sizeof(KitBitmapInfoHeader);
    target.Info.Width = target.Width;
    target.Info.Height = target.Height;
    target.Info.Planes = 1;
    target.Info.BitCount = static_cast<uint16_t>(outBytes * 8);  // 4 bits come one byte per pixel

    int16_t blocks[kMaxBlocksPerMcu][64];
    const int mcuWidth = decoder.McuWidth();
    // When columns are scaled, pixels first go to a separate band at source width, because
    // ReplicateColumns cannot work in place.
    uint8_t* convertInto = scaleColumns ? sourceBand.data() : band.data();
    const size_t convertStride = scaleColumns ? sourceStride : workStride;
    for (int my = 0; my < decoder.McusDown(); ++my) {
        const int y0 = my * bandRows;
        // The last band may reach below the photo. With a stored height of 20 and bands of 16, the
        // second band has 4 real rows; the others are decoded but not converted.
        const int rows = std::min(bandRows, static_cast<int>(header.StoredHeight) - y0);
        for (int mx = 0; mx < decoder.McusAcross(); ++mx) {
            rc = decoder.DecodeMcuDequantised(blocks);
            if (rc < 0)
                return rc;
            // Most blocks of a photo carry few coefficients: their transforms skip
            // the known zeros.
            for (int b = 0; b < decoder.BlocksPerMcu(); ++b) {
                // Tested from the cheapest transform to the dearest. All three give the same
                // samples for the blocks they accept, so the choice affects only speed.
                if (decoder.DcOnly(b))
                    InverseTransformDcOnly(blocks[b]);
                else if (decoder.WithinQuarter(b))
                    InverseTransformQuarter(blocks[b]);
                else
                    InverseTransform(blocks[b]);
            }
            const int x0 = mx * mcuWidth;
            // The width is clipped at the right edge. For 20 columns and MCUs of 16, the second
            // MCU yields 4, which keeps the converter inside the row.
            convert(blocks, convertInto, static_cast<ptrdiff_t>(convertStride), x0,
                    std::min(mcuWidth, static_cast<int>(sourceWidth) - x0), rows);
        }
        if (scaleColumns)
            for (int r = 0; r < rows; ++r)
                ReplicateColumns(sourceBand.data() + r * sourceStride, band.data() + r * workStride, columnCounts,
                                 workBytes);

        // Rows with count 0 are not produced; the rest move up together.
        uint32_t counts[2 * 8];
        int kept = 0;
        bool repeats = false;
        for (int r = 0; r < rows; ++r) {
            uint32_t c = rowCounts[static_cast<size_t>(y0 + r)];
            if (c == 0)
                continue;
            // As kept never exceeds r, a row moves only towards the start and overwrites no row
            // still to be examined. With counts 0, 1, 2, rows 1 and 2 move to places 0 and 1.
            if (kept != r)
                std::memmove(band.data() + kept * workStride, band.data() + r * workStride, workStride);
            counts[kept++] = c;
            repeats = repeats || c > 1;
        }
        // Skipped only now because the band's MCUs had to be decoded anyway to keep the stream in
        // step.
        if (kept == 0)
            continue;
        // Dithering comes after the dropping, so error spreads only between rows that are
        // delivered. A repeated row is dithered once and its copies are identical.
        if (ditherer)
            ditherer->DitherYuvToFixedPalette(band.data(), kept, static_cast<int>(align));
        uint8_t* rowsOut = band.data();
        if (relayout) {
            // Only the pixels are copied; bytes beyond them up to the pitch keep the zeros from
            // the allocation.
            for (int k = 0; k < kept; ++k)
                std::memcpy(outBand.data() + k * pitch, band.data() + k * rowStride, pixelRowBytes);
            rowsOut = outBand.data();
        }
        // Without repeats the whole band goes out in one call, since its rows already lie one
        // pitch apart.
        if (!repeats) {
            // A routine that asks to stop ends the decode early, and this still counts as success.
            if (req.Routine(&target, rowsOut, kept, req.User) != 1)
                return kSuccess;
            continue;
        }
        // A row repeated goes out one row per call, as often as its count.
        for (int k = 0; k < kept; ++k)
            for (uint32_t n = 0; n < counts[k]; ++n)
                if (req.Routine(&target, rowsOut + k * pitch, 1, req.User) != 1)
                    return kSuccess;
    }
    return kSuccess;
}

}  // namespace

// Spreads the target evenly over the source by differences of rounded-down products, so the counts
// always add up to the target. From 4 to 6 the products give 1, 3, 4, 6 and the counts 1, 2, 1, 2;
// from 4 to 2 they are 0, 1, 0, 1. The products are 64-bit so that large sizes do not wrap, and a
// source of 0 gives an empty list without dividing.
std::vector<uint32_t> ResizeRatioCounts(uint32_t source, uint32_t target)
{
    std::vector<uint32_t> counts(source);
    for (uint32_t i = 0; i < source; ++i)
        counts[i] = static_cast<uint32_t>((uint64_t{i} + 1) * target / source - uint64_t{i} * target / source);
    return counts;
}

int DecodePhotoFile(const DecodeRequest& request)
{
    // An alignment below 1 would make RoundUp divide by zero or work with a huge unsigned value.
    if (!request.Target || !request.Routine || request.Alignment < 1)
        return kErrBadParameter;
    try {
        return DecodeBands(request);
    } catch (const std::bad_alloc&) {
        return kErrNoMemory;
    }
}

// Gathers the coefficients by component, without dequantising or transforming them. After a
// failure midway, the list holds the blocks decoded so far and zeros for the others.
int ReadPhotoCoefficients(const char* fileName, std::vector<ComponentCoefficients>& components)
{
    try {
        PhotoScan scan(fileName);
        if (!scan.FileOpen())
            return kErrDecodeOpen;
        int rc = scan.Open(DecompressBufferSize() ? DecompressBufferSize() : kInputBufferSize);
        if (rc < 0)
            return rc;
        EntropyDecoder& decoder = scan.Decoder();
        int count = scan.Header().Grey() ? 1 : 3;
        components.assign(static_cast<size_t>(count), ComponentCoefficients{});
        for (int c = 0; c < count; ++c) {
            // Sizes cover whole MCUs and so include the padding blocks past the photo's right and
            // bottom edges. With 3 MCUs across and a horizontal factor of 2, a row has 6 blocks.
            components[c].BlocksWide = decoder.McusAcross() * decoder.ComponentH(c);
            components[c].BlocksHigh = decoder.McusDown() * decoder.ComponentV(c);
            components[c].Coefficients.assign(
                static_cast<size_t>(components[c].BlocksWide) * components[c].BlocksHigh * 64, 0);
        }
        int16_t blocks[kMaxBlocksPerMcu][64];
        for (int my = 0; my < decoder.McusDown(); ++my)
            for (int mx = 0; mx < decoder.McusAcross(); ++mx) {
                rc = decoder.DecodeMcu(blocks);
                if (rc < 0)
                    return rc;
                // The index runs on across components, in the order in which an MCU holds its
                // blocks: by component, then by row, then from left to right.
                int b = 0;
                for (int c = 0; c < count; ++c) {
                    ComponentCoefficients& cc = components[c];
                    for (int by = 0; by < decoder.ComponentV(c); ++by)
                        for (int bx = 0; bx < decoder.ComponentH(c); ++bx, ++b) {
                            size_t row = static_cast<size_t>(my * decoder.ComponentV(c) + by);
                            // Turns the place within the MCU into one within the component: MCU 3
                            // with factor 2 and bx 1 gives column 7. Blocks are stored row by row,
                            // 64 values each.
                            size_t col = static_cast<size_t>(mx * decoder.ComponentH(c) + bx);
                            std::memcpy(&cc.Coefficients[(row * cc.BlocksWide + col) * 64], blocks[b],
                                        sizeof blocks[b]);
                        }
                }
            }
        return kSuccess;
    } catch (const std::bad_alloc&) {
        return kErrNoMemory;
    }
}
