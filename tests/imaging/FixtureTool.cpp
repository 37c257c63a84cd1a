// Writes the committed fixtures again: imaging_fixture_tool <folder>
// Each photo comes with the pixels libjpeg decodes from its scan.

#include <cstdio>
#include <fstream>
#include <string>

#include "CommittedFixtures.h"
#include "JpegReference.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    for (const CommittedFixture& f : kCommittedFixtures) {
        CmpFixture photo = WriteCmpFixture(f.Shape, f.Seed);
        ReferenceImage image = DecodeWithLibjpeg(JpegFromCmp(photo.Cmp));
        std::string base = std::string(argv[1]) + "/" + f.Name;
        std::ofstream(base + ".cmp", std::ios::binary) << photo.Cmp;
        std::ofstream(base + ".rgb", std::ios::binary)
            .write(reinterpret_cast<const char*>(image.Pixels.data()), static_cast<std::streamsize>(image.Pixels.size()));
        std::printf("%s: %zu bytes\n", f.Name, photo.Cmp.size());
    }
    return 0;
}
