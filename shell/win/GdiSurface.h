#pragma once
// The text engine's device over a GDI device context: the window's paint DC or
// the printer's. Fonts pushed by the engine are made and deleted here.

#include <windows.h>

#include <memory>
#include <vector>

#include "TextSurface.h"

class GdiSurface : public TextSurface {
public:
    explicit GdiSurface(HDC dc);
    ~GdiSurface() override;
    GdiSurface(const GdiSurface&) = delete;
    GdiSurface& operator=(const GdiSurface&) = delete;

    HDC Handle() const { return m_dc; }
    // A printer surface starts and ends the pages of the document.
    void SetPrinting(bool printing) { m_bPrinting = printing; }
    // Whether a printed page is open, shared with the print job that ends the
    // document: a page break opens the next page only when something is drawn
    // on it, so a break at the end leaves no blank sheet.
    void SharePageOpen(std::shared_ptr<bool> open) { m_pageOpen = std::move(open); }

    int LogPixelsX() override;
    int LogPixelsY() override;
    int HorzRes() override;
    int VertRes() override;
    void CurrentFont(int* height, int* aveCharWidth) override;
    void PushFont(const LogFont16& font, SurfaceFont* metrics) override;
    void PopFont() override;
    bool HasFace(const char* face) override;
    void SetCentred(bool centred) override;
    void SetColours(uint32_t text, uint32_t background) override;
    void Text(int x, int y, const char* text, int length) override;
    int TextWidth(const char* text, int length) override;
    void Rule(int left, int right, int y, int thickness, uint32_t colour) override;
    void HighlightLine(const SurfaceRect& r, uint32_t background, uint32_t text, const LogFont16& font,
                       const char* s, int length) override;
    void DrawRegion(const SurfaceRect& r, uint32_t background, uint32_t text, const LogFont16& font,
                    const char* s) override;
    void NewSheet() override;

    static LOGFONTA ToLogFont(const LogFont16& font);

private:
    void OpenPage();
    void RestoreAfterPage();

    struct Pushed {
        HFONT font;
        HGDIOBJ previous;
    };
    HDC m_dc;
    bool m_bPrinting = false;
    bool m_bCentred = false;
    std::vector<Pushed> m_fonts;
    std::shared_ptr<bool> m_pageOpen;
};
