#pragma once
// Result codes of the imaging library's operations: 1 is success, failures are negative.

namespace imaging {

enum : int {
    kSuccess = 1,
    kErrNoMemory = -1,            // out of memory, or rows beyond the memory budget
    kErrRead = -7,                // nothing could be read, or a seek failed
    kErrNotRecognised = -9,       // not a compressed photo (or an unsupported input mode)
    kErrOpen = -10,               // the file cannot be opened
    kErrBadParameter = -13,       // an unusable record, alignment or depth for it
    kErrBadDepth = -27,           // unsupported bits per pixel
    kErrDecoderActive = -31,
    kErrBadQuality = -36,         // quality factor 0 or above 255
    kErrDecodeOpen = -42,         // the file cannot be opened for decoding
    kErrZeroSize = -44,
    kErrSampling = -48,
    kErrQuantTable = -49,
    kErrDcTable = -50,
    kErrAcTable = -51,
    kErrNoInput = -53,
    kErrTooManyDcTables = -54,
    kErrTooManyAcTables = -55,
    kErrOutputRegion = -56,
    kErrDecoderInactive = -57,
    kErrRowBlock = -60,           // allocating a block of output rows failed
    kErrShortInput = -62,         // fewer than 4 bytes of compressed data
};

}  // namespace imaging
