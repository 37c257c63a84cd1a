/*
 * Gives layout code predictable measurements without a real device and keeps what it draws for
 * later checks. PushFont and PopFont maintain a stack whose top sets the character width that
 * CurrentFont and TextWidth report and the face that Text records. Drawing calls append to public
 * vectors instead of painting, and the public metrics can be changed before the code under test
 * asks for them.
 */
#pragma once
// A device for the text engine's native tests: a fixed-width font whose
// characters are half as wide as its height, and a record of every call.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "TextSurface.h"

class FakeSurface : public TextSurface {
public:
    struct Drawn {
        int x;
        int y;
        std::string text;
        bool centred;
        int sheet;
        std::string face;
    };
    struct RuleDrawn {
        int left, right, y, thickness;
    };

    int LogPixelsX() override { return lpx; }
    int LogPixelsY() override { return lpy; }
    int HorzRes() override { return horz; }
    int VertRes() override { return vert; }

    // With no font pushed the height is 20 and the width 10. The width never falls below 1, even
    // for a height of 0.
    void CurrentFont(int* height, int* ave) override
    {
        const int h = fonts.empty() ? 20 : std::abs(fonts.back().lfHeight);
        *height = h;
        *ave = std::max(1, h / 2);
    }
    void PushFont(const LogFont16& font, SurfaceFont* m) override
    {
        fonts.push_back(font);
        // Unlike the stack, this list is not shortened by PopFont, so a test can still see fonts
        // that are gone.
        pushed.push_back(font);
        m->height = std::abs(font.lfHeight);
        m->aveCharWidth = std::max(1, m->height / 2);
        for (int& w : m->widths)
            w = m->aveCharWidth;
    }
    void PopFont() override
    {
        // Popping an empty vector is undefined, so a surplus PopFont does nothing.
        if (!fonts.empty())
            fonts.pop_back();
    }
    bool HasFace(const char* face) override { return hasFaces; }
    void SetCentred(bool c) override { centred = c; }
    void SetColours(uint32_t, uint32_t) override {}
    void Text(int x, int y, const char* s, int n) override
    {
        // Exactly n characters are copied, so s needs no terminator there. The sheet number is the
        // count of NewSheet calls so far, 0 before the first.
        drawn.push_back({x, y, std::string(s, n), centred, sheets,
                         fonts.empty() ? "" : fonts.back().lfFaceName});
    }
    int TextWidth(const char* s, int n) override
    {
        int h = 0, a = 0;
        CurrentFont(&h, &a);
        return n * a;
    }
    void Rule(int left, int right, int y, int thickness, uint32_t) override
    {
        rules.push_back({left, right, y, thickness});
    }
    void HighlightLine(const SurfaceRect& r, uint32_t, uint32_t, const LogFont16&, const char* s,
                       int n) override
    {
        highlighted.emplace_back(s, n);
    }
    void DrawRegion(const SurfaceRect&, uint32_t bg, uint32_t, const LogFont16&, const char* s) override
    {
        // A background of 0 is recorded as "hi:", any other as "lo:".
        regions.push_back(std::string(bg == 0 ? "hi:" : "lo:") + s);
    }
    void NewSheet() override { ++sheets; }

    // Every drawn text joined, in drawing order.
    std::string AllText() const
    {
        std::string all;
        for (const Drawn& d : drawn)
            all += d.text;
        return all;
    }

    // 850 by 1100 at 100 dots an inch makes a page of 8.5 by 11 inches.
    int lpx = 100;
    int lpy = 100;
    int horz = 850;
    int vert = 1100;
    bool hasFaces = true;
    bool centred = false;
    int sheets = 0;
    std::vector<LogFont16> fonts;
    std::vector<LogFont16> pushed;
    std::vector<Drawn> drawn;
    std::vector<RuleDrawn> rules;
    std::vector<std::string> highlighted;
    std::vector<std::string> regions;
};
