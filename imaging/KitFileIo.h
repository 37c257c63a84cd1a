#pragma once
// The file routines through which the imaging library reads photos. They can be
// replaced as a whole, so that photos are read from memory (fuzzing, benchmarks).

#include <cstddef>
#include <cstdint>
#include <vector>

enum : int { kKitSeekSet = 0, kKitSeekCur = 1, kKitSeekEnd = 2 };

struct KitFileIo {
    intptr_t (*Open)(const char* path);                            // negative when it cannot be opened
    int32_t (*Read)(intptr_t file, void* buffer, uint32_t count);  // bytes read, 0 at the end, negative on error
    int64_t (*Seek)(intptr_t file, int64_t offset, int origin);    // new position, negative on error
    void (*Close)(intptr_t file);
};

// Installs `io`; null restores the C library's files (opened for binary reading).
void SetKitFileIo(const KitFileIo* io);
const KitFileIo& CurrentKitFileIo();

// One open file of the current routines; closed when the object goes away.
class KitFile {
public:
    explicit KitFile(const char* path);
    ~KitFile();
    KitFile(const KitFile&) = delete;
    KitFile& operator=(const KitFile&) = delete;

    bool IsOpen() const { return m_handle >= 0; }
    int32_t Read(void* buffer, uint32_t count);
    // Reads until `count` bytes or the end; returns the bytes read, negative on error.
    int32_t ReadFully(void* buffer, uint32_t count);
    int64_t Seek(int64_t offset, int origin);
    // The file's length; the position is left at `restoreTo`. Negative on error.
    int64_t Length(int64_t restoreTo);

private:
    const KitFileIo& m_io;
    intptr_t m_handle;
};

// While alive, every path opens a copy-free view of the same bytes.
class ScopedMemoryFile {
public:
    ScopedMemoryFile(const uint8_t* data, size_t size);
    ~ScopedMemoryFile();
    ScopedMemoryFile(const ScopedMemoryFile&) = delete;
    ScopedMemoryFile& operator=(const ScopedMemoryFile&) = delete;
};
