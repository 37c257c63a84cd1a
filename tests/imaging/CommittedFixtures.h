#pragma once
// The small compressed photos kept in tests/imaging/fixtures, each beside the pixels
// libjpeg decodes from its scan (".rgb": red, green, blue or grey bytes of the stored
// rows). The Windows test reads them; imaging_fixture_tool writes them again.

#include <cstdint>

#include "CmpFixtureWriter.h"

struct CommittedFixture {
    const char* Name;
    CmpFixtureShape Shape;
    uint32_t Seed;
};

inline CmpFixtureShape FixtureShape(int width, int height, FixtureSampling sampling, bool doubled = false,
                                  uint8_t kind = 0, bool closed = false, int quality = 50)
{
    CmpFixtureShape s;
    s.Width = width;
    s.Height = height;
    s.Sampling = sampling;
    s.Doubled = doubled;
    s.Kind = kind;
    s.CloseWithEndMarker = closed;
    s.Quality = quality;
    return s;
}

inline const CommittedFixture kCommittedFixtures[] = {
    {"h2v1_24x16", FixtureShape(24, 16, FixtureSampling::H2V1), 3},
    {"h1v1_10x7", FixtureShape(10, 7, FixtureSampling::H1V1), 4},
    {"h2v2_17x9", FixtureShape(17, 9, FixtureSampling::H2V2, false, 0, false, 30), 5},
    {"grey_10x7", FixtureShape(10, 7, FixtureSampling::Grey), 6},
    {"doubled_h2v1_12x5", FixtureShape(12, 5, FixtureSampling::H2V1, true), 7},
    {"palette_h2v1_16x8", FixtureShape(16, 8, FixtureSampling::H2V1, false, 1), 8},
    {"preview_h2v2_16x16_closed", FixtureShape(16, 16, FixtureSampling::H2V2, false, 16, true), 9},
    {"grey_doubled_9x4", FixtureShape(9, 4, FixtureSampling::Grey, true), 10},
};
