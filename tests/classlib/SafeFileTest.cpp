#include <gtest/gtest.h>

#include <string>

#include "SafeFile.h"
#include "TestSupport.h"

#include <cerrno>

#ifndef _WIN32
#include <dlfcn.h>
#include <unistd.h>

// The C library's fsync, replaced for the whole test program: while
// g_nFailSyncs is above zero the next calls fail as a full or broken disk's
// would.
namespace {
int g_nFailSyncs = 0;
int g_nSyncs = 0;
}  // namespace

extern "C" int fsync(int fd)
{
    ++g_nSyncs;
    if (g_nFailSyncs > 0) {
        --g_nFailSyncs;
        errno = EIO;
        return -1;
    }
    using Sync = int (*)(int);
    static Sync real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
    return real ? real(fd) : 0;
}
#endif

namespace {

void WriteText(CFile& f, const std::string& text)
{
    f.Write(text.data(), static_cast<UINT>(text.size()));
}

}  // namespace

TEST(SafeFile, CommitReplacesTheTargetWhole)
{
    TempDir dir;
    std::string target = dir.File("list.dat");
    WriteFileBytes(target, "old contents, longer than the new");
    CSafeFile f(target.c_str());
    WriteText(f, "new");
    EXPECT_EQ(ReadFileBytes(target), "old contents, longer than the new") << "nothing changes before the commit";
    ASSERT_TRUE(f.Commit());
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_FALSE(FileExists(target + ".new"));

    CSafeFile fresh((dir.File("made.dat")).c_str());
    WriteText(fresh, "first");
    ASSERT_TRUE(fresh.Commit()) << "a target that does not exist yet is made";
    EXPECT_EQ(ReadFileBytes(dir.File("made.dat")), "first");
}

TEST(SafeFile, WithoutACommitTheTargetKeepsEveryByte)
{
    TempDir dir;
    std::string target = dir.File("doc.dat");
    WriteFileBytes(target, "precious");
    // A writer that throws half-way, as a failing archive does.
    try {
        CSafeFile f(target.c_str());
        WriteText(f, "half a docu");
        throw CFileException(CFileException::generic, 0, target.c_str());
    } catch (const CFileException&) {
    }
    EXPECT_EQ(ReadFileBytes(target), "precious");
    EXPECT_FALSE(FileExists(target + ".new"));

    CSafeFile closed(target.c_str());
    WriteText(closed, "given up");
    closed.Close();
    EXPECT_EQ(ReadFileBytes(target), "precious");
    EXPECT_FALSE(FileExists(target + ".new"));
    EXPECT_FALSE(closed.Commit()) << "nothing is left to commit";
    EXPECT_EQ(ReadFileBytes(target), "precious");
}

TEST(SafeFile, AMissingFolderIsRefusedAtOpen)
{
    TempDir dir;
    CSafeFile f;
    CFileException error;
    EXPECT_FALSE(f.Open(dir.File("nofolder/x.dat").c_str(), CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::badPath);
}

#ifndef _WIN32
// A full disk, made real with a file size limit in a child process: the write
// or the commit fails, and the old file is there byte for byte.
TEST(SafeFile, AFullDiskLeavesTheOldFile)
{
    TempDir dir;
    std::string target = dir.File("big.dat");
    std::string old(3000, 'o');
    WriteFileBytes(target, old);
    int code = RunWithFileSizeLimit(1024, [&] {
        try {
            CSafeFile f(target.c_str());
            WriteText(f, std::string(4096, 'n'));
            return f.Commit() ? 1 : 0;
        } catch (const CFileException& e) {
            return e.m_lOsError == EFBIG ? 0 : 2;
        }
    });
    EXPECT_EQ(code, 0) << "the failure is reported";
    EXPECT_EQ(ReadFileBytes(target), old);
    EXPECT_FALSE(FileExists(target + ".new"));
}
#endif

#ifndef _WIN32
// The bytes must be on the disk before the rename makes them the file: a
// sync that fails is a failed commit, and the target keeps its bytes.
TEST(SafeFile, AFailedSyncFailsTheCommit)
{
    TempDir dir;
    std::string target = dir.File("list.dat");
    WriteFileBytes(target, "the old list");
    {
        CSafeFile f(target.c_str());
        WriteText(f, "a new list");
        const int before = g_nSyncs;
        g_nFailSyncs = 1;
        CFileException error;
        EXPECT_FALSE(f.Commit(&error));
        g_nFailSyncs = 0;
        EXPECT_EQ(before + 1, g_nSyncs) << "the commit syncs the new file";
        EXPECT_EQ(EIO, error.m_lOsError);
    }
    EXPECT_EQ("the old list", ReadFileBytes(target));
    EXPECT_FALSE(FileExists(target + ".new"));

    g_nFailSyncs = 1;
    EXPECT_FALSE(CSafeFile::WriteWhole(target.c_str(), "x", 1));
    g_nFailSyncs = 0;
    EXPECT_EQ("the old list", ReadFileBytes(target));

    const int before = g_nSyncs;
    EXPECT_TRUE(CSafeFile::WriteWhole(target.c_str(), "x", 1));
    EXPECT_EQ(before + 1, g_nSyncs);
    EXPECT_EQ("x", ReadFileBytes(target));
}
#endif
