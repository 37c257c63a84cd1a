#pragma once
// The output device for the screen and the printer: every paragraph goes to the
// formatted text engine. A window device stores what the report writes for its
// text window to draw; a printer device prints at once and ends the document
// when it is deleted.

#include <memory>

#include "OutputContext.h"
#include "OutputDevice.h"

class CTextWindow;

// What a printer device asks of the platform besides drawing.
class PrintTarget : public PrintJob {
public:
    // A press of the cancel dialog's Cancel button waits to be handled.
    virtual bool CancelPending() = 0;
};

class CPageOutput : public COutputDevice {
public:
    // Printer device on the printer prepared by the print set-up (Windows).
    explicit CPageOutput(const char* docName);
    // Window device: the text window owns it from now on (Windows).
    explicit CPageOutput(CTextWindow* pWindow);
    // A printer pass on the given surface and job (neither owned by the device unless
    // given by unique_ptr); `window` null.
    CPageOutput(const char* docName, std::unique_ptr<TextSurface> surface,
                std::unique_ptr<PrintTarget> target);
    // A window device without a window object: record mode, `window` an opaque handle.
    CPageOutput(void* window, int clientWidth, int clientHeight);
    ~CPageOutput() override;

    int NewPage() override;
    int WriteText(const char* text, const ParaFormat* format = nullptr) override;
    int WriteRule(int thickness) override;
    int IsAborted() override;
    int LinesLeft() override;
    int UpdateMetrics() override;
    int WriteLine(const char* text) override;

    COutputContext& Context() { return m_context; }
    void* Window() const { return m_pWindow; }

private:
    void StartPrinter(const char* docName);

    COutputContext m_context;
    void* m_pWindow = nullptr;
    std::unique_ptr<TextSurface> m_surface;
    std::unique_ptr<PrintTarget> m_target;
};

// Removes the blanks that follow each tab and a tab at the end (a copy).
std::string TrimTabBlanks(const char* text);
