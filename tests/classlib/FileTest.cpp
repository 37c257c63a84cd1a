/*
 * Checks the disk, text and memory file classes against real files in a temporary folder and
 * against blocks in memory. Disk tests change a file through the class and then read its raw bytes
 * separately, so an error in the class's own reading cannot hide one in its writing. Failures are
 * compared by cause code and by the path carried in the exception. The memory file tests follow
 * length, position and block ownership, and end by passing an archive through a memory file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "ArchiveHelpers.h"
#include "File.h"
#include "TestSupport.h"

namespace {

#ifdef _WIN32
// In text mode the "\n" written by a program becomes CR LF on disk on Windows and stays a single
// LF elsewhere, so the expected bytes differ by platform.
const char* const kDiskLineEnd = "\r\n";
#else
const char* const kDiskLineEnd = "\n";
#endif

}  // namespace

TEST(Files, OpenFailuresNameTheCauseAndThePath)
{
    TempDir dir;
    WriteFileBytes(dir.File("exists.dat"), "x");
    // The cause tells the last part of a path from its folder: a missing name in an existing
    // folder is fileNotFound, also for modeWrite, which does not create files, while a missing
    // folder is badPath even with modeCreate.
    struct Row {
        const char* what;
        std::string path;
        UINT flags;
        int cause;
    } rows[] = {
        {"a missing file", dir.File("missing.dat"), CFile::modeRead, CFileException::fileNotFound},
        {"a missing file for writing", dir.File("missing.dat"), CFile::modeWrite, CFileException::fileNotFound},
        {"a file in a missing folder", dir.File("nofolder/x.dat"), CFile::modeRead, CFileException::badPath},
        {"creating in a missing folder", dir.File("nofolder/x.dat"), CFile::modeCreate | CFile::modeWrite,
         CFileException::badPath},
        {"a folder", dir.Path(), CFile::modeRead, CFileException::accessDenied},
        {"an empty path", std::string(), CFile::modeRead, CFileException::badPath},
    };
    for (const Row& r : rows) {
        // A new file and a new exception for each row, so that a cause or path left by an earlier
        // failure cannot satisfy the checks.
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(r.path.c_str(), r.flags, &error)) << r.what;
        EXPECT_EQ(r.cause, error.m_cause) << r.what;
        EXPECT_EQ(CString(r.path.c_str()), error.m_strFileName) << r.what;
        EXPECT_FALSE(file.IsOpen()) << r.what;
    }
    // The constructor throws the same exception.
    std::string missing = dir.File("missing.dat");
    // The constructor has no result to return, so failure can only be seen as an exception;
    // reaching the line after it is the error.
    try {
        CFile file(missing.c_str(), CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary);
        ADD_FAILURE() << "no exception";
    } catch (const CFileException& e) {
        EXPECT_EQ(CFileException::fileNotFound, e.m_cause);
        EXPECT_EQ(CString(missing.c_str()), e.m_strFileName);
        EXPECT_NE(nullptr, std::strstr(e.GetErrorText().c_str(), missing.c_str()));
    }
    EXPECT_FALSE(FileExists(missing));  // opening for reading created nothing
}

TEST(Files, OpenModes)
{
    TempDir dir;
    std::string path = dir.File("modes.dat");
    // The rows work on one file in order, each starting with the bytes the last one left: "hello"
    // is truncated to "ab", then one character is overwritten at a time, giving "Xb", "Yb" and
    // "Zb".
    struct Row {
        const char* what;
        UINT flags;
        const char* write;   // written after opening, at the start
        const char* after;   // the file's bytes afterwards
    } rows[] = {
        {"create makes a new file", CFile::modeCreate | CFile::modeWrite, "hello", "hello"},
        {"create truncates", CFile::modeCreate | CFile::modeWrite, "ab", "ab"},
        {"create without truncation keeps the bytes", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite,
         "X", "Xb"},
        {"write without create keeps the rest", CFile::modeWrite, "Y", "Yb"},
        {"read-write", CFile::modeReadWrite | CFile::shareExclusive, "Z", "Zb"},
        {"read leaves it alone", CFile::modeRead, "", "Zb"},
    };
    for (const Row& r : rows) {
        CFile file(path.c_str(), r.flags | CFile::typeBinary);
        // The reading row has an empty text and must skip Write, which throws on a file opened for
        // reading.
        if (*r.write)
            file.Write(r.write, static_cast<UINT>(std::strlen(r.write)));
        // Closes before the bytes are read back, so nothing written is still waiting in a buffer.
        file.Close();
        EXPECT_EQ(r.after, ReadFileBytes(path)) << r.what;
    }
    CFile::Remove(path.c_str());
    EXPECT_FALSE(FileExists(path));
    // Create without truncation also creates a missing file.
    CFile made(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
    EXPECT_EQ(0u, made.GetLength());
}

TEST(Files, ReadWriteSeekAndLength)
{
    TempDir dir;
    std::string path = dir.File("rw.dat");
    CFile f(path.c_str(), CFile::modeCreate | CFile::modeReadWrite);
    f.Write("0123456789", 10);
    EXPECT_EQ(10u, f.GetLength());
    EXPECT_EQ(10u, f.GetPosition());
    // Seek returns the new position counted from the start of the file, whichever origin was used.
    EXPECT_EQ(3, f.Seek(3, CFile::begin));
    char buf[16] = {};
    EXPECT_EQ(4u, f.Read(buf, 4));
    EXPECT_STREQ("3456", buf);
    // The read moved the position from 3 to 7, so this overwrites "78" and leaves "0123456ab9"
    // with the position at 9.
    f.Write("ab", 2);  // writing right after reading
    EXPECT_EQ(9, f.Seek(0, CFile::current));
    EXPECT_EQ(8, f.Seek(-2, CFile::end));
    // Clears the buffer because Read adds no terminating zero; without this, old characters would
    // follow the two bytes read.
    std::memset(buf, 0, sizeof buf);
    EXPECT_EQ(2u, f.Read(buf, 10));  // short at the end
    EXPECT_STREQ("b9", buf);
    EXPECT_EQ(0u, f.Read(buf, 10));
    // Cuts the file to "0123"; growing it to 6 afterwards adds two zero bytes, not the old digits.
    f.SetLength(4);
    EXPECT_EQ(4u, f.GetLength());
    f.SetLength(6);
    EXPECT_EQ(6u, f.SeekToEnd());
    f.SeekToBegin();
    EXPECT_EQ(0u, f.GetPosition());
    EXPECT_THROW(f.Seek(-1, CFile::begin), CFileException);
    CFileStatus st;
    ASSERT_TRUE(f.GetStatus(st));
    EXPECT_EQ(6, st.m_size);
    f.Close();
    // The length is given explicitly because the text contains zero bytes, where a plain literal
    // would stop.
    EXPECT_EQ(std::string("0123\0\0", 6), ReadFileBytes(path));
    // The path and name can still be asked for after Close.
    EXPECT_EQ(CString(path.c_str()), f.GetFilePath());
    EXPECT_EQ(CString("rw.dat"), f.GetFileName());
    f.Close();  // a second Close does nothing
}

TEST(Files, MisuseAndFailuresThrowWithThePath)
{
    TempDir dir;
    std::string path = dir.File("ro.dat");
    WriteFileBytes(path, "abc");
    CFile ro(path.c_str(), CFile::modeRead);
    // The refused write must report the path of the open file, although Write itself is not given
    // one.
    try {
        ro.Write("x", 1);
        ADD_FAILURE() << "wrote to a file opened for reading";
    } catch (const CFileException& e) {
        EXPECT_EQ(CFileException::accessDenied, e.m_cause);
        EXPECT_EQ(CString(path.c_str()), e.m_strFileName);
    }
    ro.Close();
    EXPECT_EQ("abc", ReadFileBytes(path));
    // Never opened, so reading from it has to throw instead of returning 0 as at the end of a
    // file.
    CFile closed;
    char c;
    EXPECT_THROW(closed.Read(&c, 1), CFileException);

    // The steps run inside the loop below, not when the table is built, so the files made by the
    // last row exist only after that loop.
    struct Row {
        const char* what;
        std::function<void()> op;
        int cause;
    } rows[] = {
        {"Remove of a missing file", [&] { CFile::Remove(dir.File("none").c_str()); }, CFileException::fileNotFound},
        {"Rename of a missing file", [&] { CFile::Rename(dir.File("none").c_str(), dir.File("n2").c_str()); },
         CFileException::fileNotFound},
        {"Rename onto an existing file", [&] {
             // Creates both files first, so the refusal can only come from the target name being
             // taken.
             WriteFileBytes(dir.File("old.adf"), "old");
             WriteFileBytes(dir.File("new.shp"), "new");
             CFile::Rename(dir.File("old.adf").c_str(), dir.File("new.shp").c_str());
         }, CFileException::accessDenied},
    };
    for (const Row& r : rows) {
        try {
            r.op();
            ADD_FAILURE() << r.what << ": no exception";
        } catch (const CFileException& e) {
            EXPECT_EQ(r.cause, e.m_cause) << r.what;
            // Rename has two paths; the table does not say which one is reported, only that there
            // is one.
            EXPECT_FALSE(e.m_strFileName.IsEmpty()) << r.what;
        }
    }
    // The refused rename left both files as they were.
    EXPECT_EQ("old", ReadFileBytes(dir.File("old.adf")));
    EXPECT_EQ("new", ReadFileBytes(dir.File("new.shp")));
    // The same source can be renamed once the target name is free, so the refused attempt did not
    // leave it locked or lost.
    CFile::Rename(dir.File("old.adf").c_str(), dir.File("moved.shp").c_str());
    EXPECT_EQ("old", ReadFileBytes(dir.File("moved.shp")));
    EXPECT_FALSE(FileExists(dir.File("old.adf")));
}

TEST(Files, StatusOfPaths)
{
    TempDir dir;
    WriteFileBytes(dir.File("five.dat"), "12345");
    CFileStatus st;
    ASSERT_TRUE(CFile::GetStatus(dir.File("five.dat").c_str(), st));
    EXPECT_EQ(5, st.m_size);
    EXPECT_EQ(0, st.m_attribute & CFile::directory);
    // Looks for the name inside the full name, which may have a folder in front of it.
    EXPECT_NE(nullptr, std::strstr(st.m_szFullName, "five.dat"));
    // Allows an hour either way, so a small difference between the file system's time and the
    // clock does not fail the test.
    CTimeSpan age = CTime::GetCurrentTime() - st.m_mtime;
    EXPECT_LT(age.GetTotalSeconds(), 3600);
    EXPECT_GT(age.GetTotalSeconds(), -3600);
    ASSERT_TRUE(CFile::GetStatus(dir.Path().c_str(), st));
    // A folder has a status too; the directory bit is what tells it from a file.
    EXPECT_NE(0, st.m_attribute & CFile::directory);
    EXPECT_FALSE(CFile::GetStatus(dir.File("none").c_str(), st));
}

TEST(StdioFiles, LineEndsInMemoryAndOnDisk)
{
    TempDir dir;
    std::string path = dir.File("lines.txt");
    {
        CStdioFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        // The pieces join to "first\n\nthird\n": WriteString adds no line end of its own, and the
        // empty string adds nothing.
        out.WriteString("first\n");
        out.WriteString("");
        out.WriteString("\nthird");
        out.WriteString("\n");
        out.Close();
    }
    std::string nl = kDiskLineEnd;
    EXPECT_EQ("first" + nl + nl + "third" + nl, ReadFileBytes(path));

    CStdioFile in(path.c_str(), CFile::modeRead);
    // Starts with text in it to show that ReadString replaces the contents instead of adding to
    // them.
    CString line("x");
    const char* expected[] = {"first", "", "third"};
    for (const char* e : expected) {
        ASSERT_TRUE(in.ReadString(line));
        EXPECT_EQ(CString(e), line);
    }
    // At the end of the file the read fails and also clears the line, which still held "third".
    EXPECT_FALSE(in.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());
}

TEST(StdioFiles, ReadingLinesOfEitherKind)
{
    TempDir dir;
    std::string path = dir.File("mixed.txt");
    std::string longLine(1000, 'q');
    // The rows below must list these lines in the same order. The last one has no line end, so it
    // must be returned before the end of the file is reported.
    WriteFileBytes(path, "dos\r\nunix\n\r\n" + longLine + "\nlast");
    struct Row {
        const char* what;
        std::string line;
    } rows[] = {
        {"a line ending in CR LF", "dos"},
        {"a line ending in LF", "unix"},
        {"an empty CR LF line", ""},
        {"a line longer than any read chunk", longLine},
        {"a last line without line end", "last"},
    };
    CStdioFile in(path.c_str(), CFile::modeRead | CFile::typeText);
    CString line;
    for (const Row& r : rows) {
        ASSERT_TRUE(in.ReadString(line)) << r.what;
        EXPECT_TRUE(CString(r.line.c_str()) == line) << r.what;
    }
    EXPECT_FALSE(in.ReadString(line));
    // The buffer form keeps "\n" and stops at the buffer's size.
    in.SeekToBegin();
    char buf[8];
    // The CR is dropped but the "\n" is kept, unlike in the CString form. With a size of 4 there
    // is room for three characters and the terminating zero, so "unix" is cut to "uni".
    EXPECT_STREQ("dos\n", in.ReadString(buf, sizeof buf));
    EXPECT_STREQ("uni", in.ReadString(buf, 4));
}

// On Windows this shows that binary mode adds no CR before the LF.
TEST(StdioFiles, BinaryModeKeepsBytes)
{
    TempDir dir;
    std::string path = dir.File("bin.txt");
    CStdioFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    out.WriteString("a\nb");
    out.Close();
    EXPECT_EQ("a\nb", ReadFileBytes(path));
}

TEST(MemFiles, GrowReadSeekAndLength)
{
    CMemFile f(16);
    f.Write("hello", 5);
    EXPECT_EQ(5u, f.GetLength());
    // Seeking past the end is allowed and does not change the length by itself. The write at 8
    // makes it 9, and bytes 5 to 7 become zero.
    f.Seek(8, CFile::begin);
    f.Write("!", 1);  // the gap reads as zero bytes
    EXPECT_EQ(9u, f.GetLength());
    EXPECT_EQ(std::string("hello\0\0\0!", 9), std::string(reinterpret_cast<const char*>(f.GetData()), 9));
    std::string big = Pattern(10000);
    // Much larger than the 16 given to the constructor, so the block has to grow while keeping the
    // 9 bytes already written: 9 + 10000 = 10009.
    f.Write(big.data(), static_cast<UINT>(big.size()));
    EXPECT_EQ(10009u, f.GetLength());
    f.SeekToBegin();
    char buf[5];
    EXPECT_EQ(5u, f.Read(buf, 5));
    EXPECT_EQ("hello", std::string(buf, 5));
    EXPECT_EQ(10005, f.Seek(-4, CFile::end));
    // Asks for 5 bytes with 4 left, so the read is short and does not fail.
    EXPECT_EQ(4u, f.Read(buf, 5));
    EXPECT_EQ(big.substr(big.size() - 4), std::string(buf, 4));
    EXPECT_THROW(f.Seek(-1, CFile::begin), CFileException);
    f.SetLength(3);
    EXPECT_EQ(3u, f.GetPosition());  // the position moves back within the file
    EXPECT_EQ(0u, f.Read(buf, 5));
    // The block may still hold the "lo" of "hello" behind the new end. Growing again must show
    // zeros there, so the next read gives "hel" and two zero bytes.
    f.SetLength(6);
    f.SeekToBegin();
    EXPECT_EQ(5u, f.Read(buf, 5));
    EXPECT_EQ(std::string("hel\0\0", 5), std::string(buf, 5));
    f.Close();
    EXPECT_EQ(0u, f.GetLength());
    f.Write("again", 5);  // usable after Close
    EXPECT_EQ(5u, f.GetLength());
    CFileException error;
    // A memory file has no path to open, so Open reports failure.
    EXPECT_FALSE(f.Open("x", CFile::modeRead, &error));
}

TEST(MemFiles, AttachedBlocks)
{
    // Without growth: the file is the caller's block and cannot pass its end.
    BYTE fixed[4] = {'a', 'b', 'c', 'd'};
    // No growth step is given, so the block counts as existing contents and the length is 4 at
    // once.
    CMemFile f(fixed, sizeof fixed);
    EXPECT_EQ(4u, f.GetLength());
    char buf[4];
    EXPECT_EQ(4u, f.Read(buf, 4));
    f.SeekToBegin();
    f.Write("AB", 2);
    EXPECT_EQ('A', fixed[0]);
    f.Seek(3, CFile::begin);
    // Position 3 plus 2 bytes would end at 5, past the 4 bytes of the block, and a block without
    // growth cannot be enlarged.
    EXPECT_THROW(f.Write("xy", 2), CMemoryException);
    EXPECT_EQ(fixed, f.Detach());
    EXPECT_EQ(0u, f.GetLength());

    // With growth: the block passes to the file, which may move it.
    BYTE* block = static_cast<BYTE*>(std::malloc(4));
    // The block comes from malloc because the file may reallocate it. After the write below, the
    // old pointer must not be used; Detach gives the current address.
    f.Attach(block, 4, 8);
    EXPECT_EQ(0u, f.GetLength());  // the old contents are not part of the file
    std::string text = Pattern(100);
    f.Write(text.data(), 100);
    EXPECT_EQ(100u, f.GetLength());
    // Detach hands ownership back to the caller, so the block is released here with free, which
    // matches malloc.
    std::unique_ptr<BYTE, decltype(&std::free)> back(f.Detach(), &std::free);
    EXPECT_EQ(text, std::string(reinterpret_cast<const char*>(back.get()), 100));
    EXPECT_EQ(nullptr, f.GetData());
    EXPECT_EQ(0u, f.GetLength());
}

TEST(MemFiles, CarryArchivesBothWays)
{
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        ar << CString("text") << WORD(7);
        // Writes out what the archive still buffers; before this the file's length need not
        // include it.
        ar.Close();
    }
    // One length byte, four characters and a two-byte WORD make 7.
    EXPECT_EQ(7u, f.GetLength());
    f.SeekToBegin();
    CArchive ar(&f, CArchive::load);
    CString s;
    WORD w;
    // The bytes carry no type marks, so the values must be read in the order and with the types
    // they were written.
    ar >> s >> w;
    EXPECT_EQ(CString("text"), s);
    EXPECT_EQ(7, w);
}
