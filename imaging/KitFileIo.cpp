/*
 * Reads photos through a replaceable table of four routines, backed either by C library files or
 * by one block of memory. KitFile takes the current table when it is constructed and sends its
 * reads and seeks through it. ScopedMemoryFile fills the shared memory state and installs the
 * memory routines until it is destroyed. The current table and the memory state are plain globals
 * without locking, so swapping them must not coincide with their use on another thread.
 */
#include "KitFileIo.h"

#include <cstdio>
#include <limits>

namespace {

intptr_t StdOpen(const char* path)
{
    if (!path)
        return -1;
    FILE* f = std::fopen(path, "rb");
    // The FILE pointer itself, cast to an integer, is the handle that the other Std routines cast
    // back.
    return f ? reinterpret_cast<intptr_t>(f) : -1;
}

int32_t StdRead(intptr_t file, void* buffer, uint32_t count)
{
    // The result is a signed 32-bit count, so larger requests are clipped; KitFile::ReadFully
    // loops for the remainder.
    if (count > static_cast<uint32_t>(std::numeric_limits<int32_t>::max()))
        count = static_cast<uint32_t>(std::numeric_limits<int32_t>::max());
    FILE* f = reinterpret_cast<FILE*>(file);
    size_t n = std::fread(buffer, 1, count, f);
    // An error after some bytes still delivers those bytes; only a read that yields nothing
    // reports -1.
    if (n == 0 && std::ferror(f))
        return -1;
    return static_cast<int32_t>(n);
}

int64_t StdSeek(intptr_t file, int64_t offset, int origin)
{
    FILE* f = reinterpret_cast<FILE*>(file);
    int whence = origin == kKitSeekCur ? SEEK_CUR : origin == kKitSeekEnd ? SEEK_END : SEEK_SET;
#ifdef _WIN32
    if (_fseeki64(f, offset, whence) != 0)
        return -1;
    // The seek call returns only success or failure, so the new position is asked for separately.
    return _ftelli64(f);
#else
    if (fseeko(f, static_cast<off_t>(offset), whence) != 0)
        return -1;
    return static_cast<int64_t>(ftello(f));
#endif
}

void StdClose(intptr_t file)
{
    std::fclose(reinterpret_cast<FILE*>(file));
}

const KitFileIo kStdFileIo = {StdOpen, StdRead, StdSeek, StdClose};
const KitFileIo* g_fileIo = &kStdFileIo;

// The memory file of ScopedMemoryFile: one block, one position per open handle.
struct MemoryFileState {
    const uint8_t* data = nullptr;
    size_t size = 0;
    std::vector<int64_t> positions;  // -1 for a closed handle
};
MemoryFileState g_memory;

intptr_t MemOpen(const char*)
{
    // The path is ignored. The first closed slot is reused, so repeated opening and closing does
    // not lengthen the list; the slot's index is the handle.
    for (size_t i = 0; i < g_memory.positions.size(); ++i)
        if (g_memory.positions[i] < 0) {
            g_memory.positions[i] = 0;
            return static_cast<intptr_t>(i);
        }
    g_memory.positions.push_back(0);
    return static_cast<intptr_t>(g_memory.positions.size() - 1);
}

int32_t MemRead(intptr_t file, void* buffer, uint32_t count)
{
    int64_t& pos = g_memory.positions[static_cast<size_t>(file)];
    int64_t size = static_cast<int64_t>(g_memory.size);
    // MemSeek may leave the position beyond the end, where a read gives 0 bytes, as at the end of
    // a file.
    if (pos >= size)
        return 0;
    int64_t n = size - pos;
    if (n > count)
        n = count;
    if (n > std::numeric_limits<int32_t>::max())
        n = std::numeric_limits<int32_t>::max();
    const uint8_t* from = g_memory.data + pos;
    uint8_t* to = static_cast<uint8_t*>(buffer);
    for (int64_t i = 0; i < n; ++i)
        to[i] = from[i];
    pos += n;
    return static_cast<int32_t>(n);
}

int64_t MemSeek(intptr_t file, int64_t offset, int origin)
{
    int64_t& pos = g_memory.positions[static_cast<size_t>(file)];
    int64_t base = origin == kKitSeekCur ? pos : origin == kKitSeekEnd ? static_cast<int64_t>(g_memory.size) : 0;
    // Overflow is tested before adding. A negative offset cannot overflow because the base is
    // never below 0 for an open handle. A refused seek leaves the position alone.
    if ((offset > 0 && base > std::numeric_limits<int64_t>::max() - offset) || base + offset < 0)
        return -1;
    pos = base + offset;
    return pos;
}

void MemClose(intptr_t file)
{
    g_memory.positions[static_cast<size_t>(file)] = -1;
}

const KitFileIo kMemoryFileIo = {MemOpen, MemRead, MemSeek, MemClose};

}  // namespace

void SetKitFileIo(const KitFileIo* io)
{
    g_fileIo = io ? io : &kStdFileIo;
}

const KitFileIo& CurrentKitFileIo()
{
    return *g_fileIo;
}

// The table is bound before the file is opened and kept, so a handle is closed by the routines
// that made it even if SetKitFileIo is called in between.
KitFile::KitFile(const char* path) : m_io(CurrentKitFileIo()), m_handle(m_io.Open(path)) {}

KitFile::~KitFile()
{
    if (m_handle >= 0)
        m_io.Close(m_handle);
}

int32_t KitFile::Read(void* buffer, uint32_t count)
{
    return m_handle >= 0 ? m_io.Read(m_handle, buffer, count) : -1;
}

int32_t KitFile::ReadFully(void* buffer, uint32_t count)
{
    uint32_t total = 0;
    while (total < count) {
        int32_t n = Read(static_cast<uint8_t*>(buffer) + total, count - total);
        // An error discards the count of bytes already read, although the buffer has them and the
        // position has moved.
        if (n < 0)
            return n;
        if (n == 0)
            break;
        total += static_cast<uint32_t>(n);
    }
    return static_cast<int32_t>(total);
}

int64_t KitFile::Seek(int64_t offset, int origin)
{
    return m_handle >= 0 ? m_io.Seek(m_handle, offset, origin) : -1;
}

int64_t KitFile::Length(int64_t restoreTo)
{
    int64_t length = Seek(0, kKitSeekEnd);
    if (length < 0 || Seek(restoreTo, kKitSeekSet) < 0)
        return -1;
    return length;
}

// The bytes are not copied and must outlive this object. Only one may be alive at a time, since a
// second would replace the shared block and clear its handles.
ScopedMemoryFile::ScopedMemoryFile(const uint8_t* data, size_t size)
{
    g_memory.data = data;
    g_memory.size = size;
    g_memory.positions.clear();
    SetKitFileIo(&kMemoryFileIo);
}

ScopedMemoryFile::~ScopedMemoryFile()
{
    // Returns to the C library's files, not to whatever table was installed before.
    SetKitFileIo(nullptr);
    g_memory = MemoryFileState{};
}
