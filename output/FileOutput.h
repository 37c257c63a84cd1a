#pragma once
// The two devices that write a report into a file: plain text, one paragraph
// a line, and a Rich Text document. Each owns its file; destroying the device
// ends the document and puts the file in place.

#include <memory>

#include "OutputDevice.h"
#include "ReportFile.h"

class CFileOutput : public COutputDevice {
public:
    explicit CFileOutput(std::unique_ptr<CReportFile> file);
    ~CFileOutput() override;

    // Ends the document and puts the file in place once; false when any byte
    // could not be written (the old file, if any, is then left as it was).
    bool Finish();

protected:
    // What goes after the last paragraph ("}}" for Rich Text).
    virtual const char* DocumentEnd() const { return ""; }
    void Put(const char* text) { m_file->Write(text); }
    bool StreamFailed() const { return m_file->Failed(); }

private:
    std::unique_ptr<CReportFile> m_file;
    bool m_bFinished = false;
    bool m_bResult = false;
};

class CTextFileOutput : public CFileOutput {
public:
    explicit CTextFileOutput(std::unique_ptr<CReportFile> file) : CFileOutput(std::move(file)) {}

    int NewPage() override { return 0; }
    // The whole paragraph as one line, however long.
    int WriteText(const char* text, const ParaFormat* format = nullptr) override;
    int IsAborted() override { return StreamFailed() ? 1 : 0; }
    int WriteLine(const char* text) override;
};

class CRtfFileOutput : public CFileOutput {
public:
    static constexpr int kSoftBreakCount = 60;

    // Writes the document head.
    explicit CRtfFileOutput(std::unique_ptr<CReportFile> file);
    ~CRtfFileOutput() override;

    int NewPage() override;
    int WriteText(const char* text, const ParaFormat* format = nullptr) override;
    int WriteRule(int thickness) override;
    int WriteLine(const char* text) override;

    // The style a paragraph type is written in.
    static const char* StyleOfType(int type);

protected:
    const char* DocumentEnd() const override { return "}}"; }

private:
    int m_nLastType = -1;  // none yet: the first paragraph gets its style
};
