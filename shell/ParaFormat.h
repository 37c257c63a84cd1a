#pragma once
// The format of one paragraph handed to an output device: layout kind, ten tab
// stops, attributes, size, and the type code and item data the devices carry.

#include <cstdint>

// Paragraph kinds (the kind field's character).
enum : char {
    kParaPlain = 0,
    kParaIndented = 'i',
    kParaFirstIndent = 'f',
    kParaHanging = 'h',
    kParaHangingAlt = 't',
    kParaCentred = 'c',
    kParaTabbedRow = 'd',
    kParaRule = 'L',
};

// Type codes the engine itself reads.
enum : int16_t {
    kTypeBlankLine = 1,   // written by SkipLine
    kTypeCardColumn = 10, // a line of a two-column block on index cards
    kTypeRegion = 19,     // a clickable region on the screen
};

struct ParaFormat {
    static constexpr int kStops = 10;

    char chKind = kParaPlain;
    int16_t nTabCount = kStops;
    int16_t anTabs[kStops] = {5, -30, 30, 40, -60, 60, 65, 70, 75, 80};
    int16_t nBold = 0;
    int16_t nItalic = 0;
    int16_t nAttr4 = 0;       // set from attribute 8; no device draws it
    int16_t nUnderline = 0;
    int16_t nSize = 100;      // percent of the base font; a rule's thickness
    int16_t nTypeCode = 0;
    int32_t lItemData = 0;

    // Type code 0, ten stops with `indent` first, then SetStyle.
    void Init(int attributes, char kind, int indent, int size);
    // Kind, stop 0, size and the attribute bits: 1 italic, 2 bold, 4 underline, 8 the fourth.
    void SetStyle(int attributes, char kind, int indent, int size);
    // Every field zero, as a fresh output device holds it.
    static ParaFormat Zero();
    // The number of stops that may be read: the tab count kept within the ten.
    int ValidStops() const;
};
