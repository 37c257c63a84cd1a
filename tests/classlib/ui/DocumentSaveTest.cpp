// Saving a document: the old file is replaced only by a whole new one.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Archive.h"
#include "Document.h"
#include "TestSupport.h"

namespace {

// Writes its text; with a failure set, throws after writing part of it, as a
// record that cannot be stored does half-way through a document.
class CSavedDoc : public CDocument {
public:
    std::string m_text;
    bool m_failHalfWay = false;

    void Serialize(CArchive& ar) override
    {
        size_t half = m_failHalfWay ? m_text.size() / 2 : m_text.size();
        ar.Write(m_text.data(), static_cast<UINT>(half));
        if (m_failHalfWay)
            throw CArchiveException(CArchiveException::generic, "doc");
        ar.Write(m_text.data() + half, static_cast<UINT>(m_text.size() - half));
    }
};

}  // namespace

TEST(DocumentSave, AWholeSaveReplacesTheFile)
{
    TempDir dir;
    std::string path = dir.File("plan.doc");
    WriteFileBytes(path, "the old document, longer than the new one");
    CSavedDoc doc;
    doc.m_text = "new";
    doc.SetModifiedFlag(TRUE);
    EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_FALSE(FileExists(path + ".new"));
    EXPECT_FALSE(doc.IsModified());
}

TEST(DocumentSave, AFailedSaveLeavesTheOldFileAndSaysSo)
{
    TempDir dir;
    std::string path = dir.File("plan.doc");
    std::string old(20000, 'o');
    WriteFileBytes(path, old);
    struct Case {
        const char* why;
        bool failHalfWay;
        bool blockNewFile;  // a folder where the new file would be made
    } cases[] = {
        {"Serialize throws after more than a buffer was written", true, false},
        {"the new file cannot be made", false, true},
    };
    for (const Case& c : cases) {
        if (c.blockNewFile)
            std::filesystem::create_directory(path + ".new");
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        CSavedDoc doc;
        doc.m_text = std::string(30000, 'n');
        doc.m_failHalfWay = c.failHalfWay;
        doc.SetModifiedFlag(TRUE);
        EXPECT_FALSE(doc.OnSaveDocument(path.c_str())) << c.why;
        EXPECT_EQ(ReadFileBytes(path), old) << c.why;
        EXPECT_EQ(boxes.Boxes().size(), 1u) << c.why;
        EXPECT_TRUE(doc.IsModified()) << c.why;
        if (c.blockNewFile)
            std::filesystem::remove(path + ".new");
        EXPECT_FALSE(FileExists(path + ".new")) << c.why;
    }
}
