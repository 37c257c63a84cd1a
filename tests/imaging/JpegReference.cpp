/*
 * Decodes JPEG data with libjpeg to give the tests pixels, coefficients and Huffman tables to
 * compare against. Both decoding functions build a Decompressor, set the jump target and then call
 * libjpeg; an error jumps back there and leaves as a std::runtime_error. ComparePixels measures
 * how far two decodes lie apart.
 */
#include "JpegReference.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace {

// mgr has to stay the first member: libjpeg knows only its address, and ErrorExit casts that back
// to the whole trap.
struct ErrorTrap {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg does not expect error_exit to return, so this leaves by longjmp. The text is formatted
// first, while the error details are still at hand.
void ErrorExit(j_common_ptr cinfo)
{
    auto* trap = reinterpret_cast<ErrorTrap*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, trap->message);
    std::longjmp(trap->jump, 1);
}

void Silent(j_common_ptr, int) {}

// A decompressor over `jpeg` whose errors return here instead of ending the program.
class Decompressor {
public:
    explicit Decompressor(const std::string& jpeg)
    {
        m_info.err = jpeg_std_error(&m_trap.mgr);
        // jpeg_std_error fills in every handler, so the replacements have to come after it.
        m_trap.mgr.error_exit = ErrorExit;
        m_trap.mgr.emit_message = Silent;  // a truncated scan only warns
        jpeg_create_decompress(&m_info);
        // libjpeg reads from the string's own memory without copying it, so `jpeg` must outlive
        // this object.
        jpeg_mem_src(&m_info, reinterpret_cast<const unsigned char*>(jpeg.data()),
                     static_cast<unsigned long>(jpeg.size()));
    }
    ~Decompressor() { jpeg_destroy_decompress(&m_info); }
    // A copy would keep an err pointer into the trap of the object it was copied from.
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    jpeg_decompress_struct& Info() { return m_info; }
    std::jmp_buf& Jump() { return m_trap.jump; }
    const char* Message() const { return m_trap.message; }

private:
    jpeg_decompress_struct m_info{};
    ErrorTrap m_trap{};
};

}  // namespace

ReferenceImage DecodeWithLibjpeg(const std::string& jpeg)
{
    Decompressor d(jpeg);
    jpeg_decompress_struct& info = d.Info();
    ReferenceImage image;
    // setjmp answers 0 when first called and 1 when ErrorExit jumps here. It must run before the
    // calls below that can fail.
    if (setjmp(d.Jump()))
        throw std::runtime_error(std::string("libjpeg: ") + d.Message());
    jpeg_read_header(&info, TRUE);
    // These settings belong between the header and the start: jpeg_read_header sets its own
    // defaults, and jpeg_start_decompress fixes the choice. The slow integer transform and plain
    // repetition of chroma samples make the output predictable.
    info.out_color_space = info.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&info);
    image.Width = static_cast<int>(info.output_width);
    image.Height = static_cast<int>(info.output_height);
    image.Channels = info.output_components;
    image.Pixels.resize(static_cast<size_t>(image.Width) * image.Height * image.Channels);
    // jpeg_read_scanlines advances output_scanline, which both ends the loop and places the next
    // row.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.Pixels.data() + static_cast<size_t>(info.output_scanline) * image.Width * image.Channels;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return image;
}

std::vector<ComponentCoefficients> ReadCoefficientsWithLibjpeg(const std::string& jpeg)
{
    Decompressor d(jpeg);
    jpeg_decompress_struct& info = d.Info();
    std::vector<ComponentCoefficients> out;
    if (setjmp(d.Jump()))
        throw std::runtime_error(std::string("libjpeg: ") + d.Message());
    jpeg_read_header(&info, TRUE);
    jvirt_barray_ptr* arrays = jpeg_read_coefficients(&info);
    out.resize(static_cast<size_t>(info.num_components));
    for (int c = 0; c < info.num_components; ++c) {
        jpeg_component_info& comp = info.comp_info[c];
        // The arrays reach to whole MCUs, the edge blocks of an interleaved scan included.
        int h = info.num_components == 1 ? 1 : comp.h_samp_factor;
        int v = info.num_components == 1 ? 1 : comp.v_samp_factor;
        // Rounded up to whole MCUs: 5 blocks with a sampling factor of 2 give (5 + 1) / 2 * 2 = 6.
        // A single component has no interleaving, so its factor counts as 1 and nothing is added.
        int wide = static_cast<int>((comp.width_in_blocks + h - 1) / h * h);
        int high = static_cast<int>((comp.height_in_blocks + v - 1) / v * v);
        out[c].BlocksWide = wide;
        out[c].BlocksHigh = high;
        out[c].Coefficients.resize(static_cast<size_t>(wide) * high * 64);
        for (int by = 0; by < high; ++by) {
            // Asks for one block row at a time, read only. Its 64 values per block are in natural
            // order, not zigzag.
            JBLOCKARRAY rows = (*info.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&info), arrays[c],
                                                                static_cast<JDIMENSION>(by), 1, FALSE);
            for (int bx = 0; bx < wide; ++bx)
                for (int k = 0; k < 64; ++k)
                    out[c].Coefficients[(static_cast<size_t>(by) * wide + bx) * 64 + k] = rows[0][bx][k];
        }
    }
    jpeg_finish_decompress(&info);
    return out;
}

std::vector<LibjpegHuffmanTable> LibjpegStandardHuffmanTables()
{
    // Nothing is compressed: the object exists because jpeg_set_defaults loads the standard tables
    // into it. That call needs the input colour space set beforehand.
    jpeg_compress_struct c{};
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    c.in_color_space = JCS_RGB;
    c.input_components = 3;
    jpeg_set_defaults(&c);
    std::vector<LibjpegHuffmanTable> tables;
    for (JHUFF_TBL* t : {c.dc_huff_tbl_ptrs[0], c.dc_huff_tbl_ptrs[1], c.ac_huff_tbl_ptrs[0], c.ac_huff_tbl_ptrs[1]}) {
        LibjpegHuffmanTable table{};
        int n = 0;
        // libjpeg leaves bits[0] unused and counts codes of length 1 to 16 in bits[1] to bits[16].
        // Their sum is the number of symbols.
        for (int i = 0; i < 16; ++i)
            n += table.Counts[i] = t->bits[i + 1];
        table.Symbols.assign(t->huffval, t->huffval + n);
        tables.push_back(table);
    }
    jpeg_destroy_compress(&c);
    return tables;
}

PixelDifference ComparePixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    // Empty runs are refused as well, since the mean below divides by the length.
    if (a.size() != b.size() || a.empty())
        throw std::runtime_error("pixel runs differ in length");
    PixelDifference d;
    double sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int diff = std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
        d.Max = std::max(d.Max, diff);
        sum += static_cast<double>(diff) * diff;
    }
    d.Rms = std::sqrt(sum / static_cast<double>(a.size()));
    return d;
}
