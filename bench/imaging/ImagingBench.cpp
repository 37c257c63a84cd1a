// Decoding speed of the photo reader beside libjpeg-turbo on the same scan (integer
// transform, box up-sampling), in megapixels per second. libjpeg-turbo uses SIMD
// unless the environment holds JSIMD_FORCENONE=1.

#include <benchmark/benchmark.h>

#include <jpeglib.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "CmpFixtureWriter.h"
#include "ImagingApi.h"
#include "KitFileIo.h"

namespace {

// Compares two decoders on one generated picture per size, which is made on first request and then
// kept in a map for later runs. The fixture holds the picture in two wrappings, Cmp for our reader
// and Jpeg for libjpeg-turbo. Our reader hands its rows to a callback that gathers them in one
// buffer, while the libjpeg loop has each row written straight to its place. Both end with a full
// picture in memory and report through the same rate counter.
const CmpFixture& Photo(int width, int height)
{
    static std::map<std::pair<int, int>, CmpFixture> photos;
    auto key = std::make_pair(width, height);
    auto it = photos.find(key);
    if (it == photos.end()) {
        CmpFixtureShape shape;
        shape.Width = width;
        shape.Height = height;
        shape.Quality = 25;  // about quality 75 on libjpeg's scale
        it = photos.emplace(key, WriteCmpFixture(shape, 11)).first;
    }
    return it->second;
}

struct Output {
    std::vector<uint8_t> pixels;
    size_t at = 0;
};

// Appends each strip at the running offset, so strips must arrive in picture order and together
// fit the buffer sized by OurDecode.
int CopyRows(KitBitmap* target, uint8_t* rows, int count, void* user)
{
    auto* out = static_cast<Output*>(user);
    size_t bytes = static_cast<size_t>(target->BytesPerRow) * count;
    std::memcpy(out->pixels.data() + out->at, rows, bytes);
    out->at += bytes;
    return 1;
}

void SetRate(benchmark::State& state, int width, int height)
{
    // The counter is multiplied by the iterations and divided by the time. A 1920 by 1080 picture
    // counts as 2.0736 megapixels.
    state.counters["MP/s"] = benchmark::Counter(width * static_cast<double>(height) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

// Our decoder, reading the photo from memory, rows copied into one picture.
void OurDecode(benchmark::State& state, int bits)
{
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const CmpFixture& photo = Photo(width, height);
    // Lets the decoder open "photo.cmp" from memory, so it must stay in scope for the whole loop.
    ScopedMemoryFile memory(reinterpret_cast<const uint8_t*>(photo.Cmp.data()), photo.Cmp.size());
    Output out;
    out.pixels.resize(static_cast<size_t>(width) * height * (bits / 8));
    for (auto _ : state) {
        KitBitmap target{};
        target.Width = width;
        target.Height = height;
        // Without this reset the second iteration would write past the end of the buffer.
        out.at = 0;
        int rc = L_DECOMPRESSFILE("photo.cmp", &target, CopyRows, bits, &out, 1);
        L_FREEBITMAP(&target);
        if (rc != 1)
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(out.pixels.data());
    }
    SetRate(state, width, height);
}

void BM_Reader24(benchmark::State& state)
{
    OurDecode(state, 24);
}

void BM_Reader8FixedPalette(benchmark::State& state)
{
    OurDecode(state, 8);
}

void BM_LibjpegTurbo24(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const CmpFixture& photo = Photo(width, height);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
    for (auto _ : state) {
        jpeg_decompress_struct info{};
        jpeg_error_mgr err;
        info.err = jpeg_std_error(&err);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(photo.Jpeg.data()),
                     static_cast<unsigned long>(photo.Jpeg.size()));
        jpeg_read_header(&info, TRUE);
        // jpeg_read_header sets the defaults and jpeg_start_decompress acts on the settings, so
        // these three belong between the two calls.
        info.out_color_space = JCS_RGB;
        info.dct_method = JDCT_ISLOW;
        info.do_fancy_upsampling = FALSE;
        jpeg_start_decompress(&info);
        // The library advances output_scanline with each row read, which both moves the target
        // pointer and ends the loop.
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels.data() + static_cast<size_t>(info.output_scanline) * width * 3;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(pixels.data());
    }
    SetRate(state, width, height);
    const char* none = std::getenv("JSIMD_FORCENONE");
    state.SetLabel(none && std::strcmp(none, "1") == 0 ? "SIMD off" : "SIMD on");
}

#define PHOTO_SIZES Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Reader24)->PHOTO_SIZES;
BENCHMARK(BM_Reader8FixedPalette)->PHOTO_SIZES;
BENCHMARK(BM_LibjpegTurbo24)->PHOTO_SIZES;

}  // namespace

BENCHMARK_MAIN();
