// Draws the photos of the default cookbook and writes them as the program
// reads them: compressed photo files through the photo tests' libjpeg-based
// writer, and one Windows bitmap, so that both ways of the picture loader are
// used by the sample recipes.
//
//     gen_photos <folder>
//
// Every picture is drawn from shapes and a seeded noise, so the same build
// gives the same bytes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "CmpFixtureWriter.h"

namespace {

// The drawings are laid out on a 240 x 180 canvas; the files are that canvas
// shrunk to 192 x 144, the width of the viewer panel (128 dialog units at the
// dialog font's 6-pixel base), which paints a photo unscaled and clips it.
constexpr int kWidth = 240;
constexpr int kHeight = 180;
// Both sides shrink by the same factor, 240 / 192 = 180 / 144 = 1.25, so round shapes stay round.
// Changing one of these four sizes alone would stretch the drawings.
constexpr int kPhotoWidth = 192;
constexpr int kPhotoHeight = 144;

// Channels run on a 0..255 scale but are kept as doubles and may leave that range while a picture
// is drawn; rounding and clamping wait until Canvas::Bytes.
struct Rgb {
    double r, g, b;
};

// Clamping t lets callers pass raw distances or sums without checking them: at or below 0 gives a,
// at or above 1 gives b. For example, channels 70 and 250 at t = 0.75 give 70 + 180 * 0.75 = 205.
Rgb Mix(Rgb a, Rgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The factor may exceed 1 and the result is not limited here: 250 * 1.03 = 257.5 stays so until
// Bytes writes it as 255.
Rgb Shade(Rgb c, double f)
{
    return {c.r * f, c.g * f, c.b * f};
}

// A row-by-row pixel buffer painted back to front. Fill replaces each pixel, while Shape and the
// calls built on it blend over what is already there, so the order of calls in a drawing decides
// what lies on top.
class Canvas {
public:
    Canvas() : m_px(kWidth * kHeight) {}

    void Fill(const std::function<Rgb(int, int)>& paint)
    {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                m_px[y * kWidth + x] = paint(x, y);
    }
    // Paints where inside(x, y) gives a cover in 0..1 (soft edges).
    void Shape(const std::function<double(double, double)>& cover, const std::function<Rgb(int, int, Rgb)>& paint)
    {
        // Each shape visits the whole canvas, so parts that reach beyond the border are simply cut
        // off and callers need no bounds checks.
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Cover is measured at the pixel's centre, hence the 0.5; paint below gets the
                // whole-number pixel position instead.
                double c = cover(x + 0.5, y + 0.5);
                if (c <= 0)
                    continue;
                // The old colour is handed to paint as well as blended with its result. That is
                // how the plate's shadow can darken the cloth instead of covering it.
                Rgb& p = m_px[y * kWidth + x];
                p = Mix(p, paint(x, y, p), c);
            }
    }
    void Ellipse(double cx, double cy, double rx, double ry, const std::function<Rgb(int, int, Rgb)>& paint)
    {
        Shape([=](double x, double y) { return EllipseCover(x, y, cx, cy, rx, ry); }, paint);
    }
    void Ellipse(double cx, double cy, double rx, double ry, Rgb colour)
    {
        Ellipse(cx, cy, rx, ry, [=](int, int, Rgb) { return colour; });
    }
    void Rect(double x0, double y0, double x1, double y1, const std::function<Rgb(int, int, Rgb)>& paint)
    {
        Shape([=](double x, double y) {
            // The distance to the nearest side, negative outside. With x0 = 42, pixel 42 has its
            // centre at 42.5 and gets 0.5 + 0.5 = 1, pixel 41 gets 0: whole-number sides come out
            // sharp. With x0 = 42.25, pixel 42 gets 0.75.
            double c = std::min({x - x0, x1 - x, y - y0, y1 - y});
            return std::clamp(c + 0.5, 0.0, 1.0);
        }, paint);
    }
    static double EllipseCover(double x, double y, double cx, double cy, double rx, double ry)
    {
        // d is 1 on the outline, and (1 - d) times the smaller radius approximates the distance to
        // it in pixels. For a circle of radius 10, a point 9.5 from the centre gets cover 1, one
        // at 10 gets 0.5 and one at 10.5 gets 0. Along the longer axis of a flat ellipse the soft
        // edge is wider. Both radii must be above zero, as they divide.
        double d = std::hypot((x - cx) / rx, (y - cy) / ry);
        // About one pixel of soft edge.
        return std::clamp((1.0 - d) * std::min(rx, ry) + 0.5, 0.0, 1.0);
    }
    // The canvas averaged down to the photo's size: each photo pixel is the
    // mean of the canvas area it covers, partly covered pixels by their part.
    std::vector<uint8_t> Bytes() const
    {
        const double fx = double(kWidth) / kPhotoWidth, fy = double(kHeight) / kPhotoHeight;
        // Gives the half-open range of canvas pixels touched by photo pixel i. For i = 1 and f =
        // 1.25 the area is 1.25 to 2.5, so from = 1 and to = 3. The limit keeps a rounding error
        // at the last pixel from reaching past the canvas.
        auto span = [](int i, double f, int limit, int& from, int& to) {
            from = static_cast<int>(std::floor(i * f));
            to = std::min(limit, static_cast<int>(std::ceil((i + 1) * f)));
        };
        std::vector<uint8_t> out;
        out.reserve(static_cast<size_t>(kPhotoWidth) * kPhotoHeight * 3);
        for (int y = 0; y < kPhotoHeight; ++y) {
            int y0, y1;
            span(y, fy, kHeight, y0, y1);
            for (int x = 0; x < kPhotoWidth; ++x) {
                int x0, x1;
                span(x, fx, kWidth, x0, x1);
                Rgb sum{0, 0, 0};
                double weight = 0;
                for (int sy = y0; sy < y1; ++sy) {
                    // The overlap of canvas row sy with the photo pixel's area; the columns are
                    // weighed alike below. In the case of photo pixel 1, canvas pixel 1 counts
                    // 0.75 and pixel 2 counts 0.5, together 1.25.
                    const double wy = std::min<double>(sy + 1, (y + 1) * fy) - std::max<double>(sy, y * fy);
                    for (int sx = x0; sx < x1; ++sx) {
                        const double w = wy * (std::min<double>(sx + 1, (x + 1) * fx) - std::max<double>(sx, x * fx));
                        const Rgb& p = m_px[sy * kWidth + sx];
                        sum = {sum.r + w * p.r, sum.g + w * p.g, sum.b + w * p.b};
                        weight += w;
                    }
                }
                // Dividing by the summed weight keeps an even colour unchanged. The bytes go out
                // as red, green, blue from the top row down, the order BitmapFile counts on.
                for (double v : {sum.r / weight, sum.g / weight, sum.b / weight})
                    out.push_back(static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
            }
        }
        return out;
    }

private:
    std::vector<Rgb> m_px;
};

// Small deterministic noise, -1..1.
double Noise(int x, int y, uint32_t seed)
{
    // Unsigned arithmetic wraps by definition, so the hash needs no overflow care. It depends on
    // nothing but position and seed, so a pixel's noise is the same whatever was drawn before.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 16 bits are spread over the range: 0 gives -1 and 65535 gives 65535 / 32767.5 - 1 =
    // 1.
    return (h & 0xFFFF) / 32767.5 - 1.0;
}

// Unlike Noise, this is a sequence: each call advances the caller's state, so adding or removing a
// call shifts every later value. The low 8 bits are dropped because they repeat soonest in a
// generator of this kind, and callers take remainders.
uint32_t Next(uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// A checked table cloth, the plate and its shadow: every dish sits on it.
void Table(Canvas& c, Rgb cloth, double plateRx, double plateRy)
{
    c.Fill([=](int x, int y) {
        // Squares of 20 pixels, alternating by the parity of column plus row. The shading below
        // falls from 1.0 at the top edge to about 0.85 at the bottom.
        bool check = ((x / 20) + (y / 20)) % 2 == 0;
        Rgb base = check ? cloth : Mix(cloth, Rgb{250, 246, 236}, 0.75);
        return Shade(base, 0.85 + 0.15 * (1.0 - y / double(kHeight)) + 0.02 * Noise(x, y, 7));
    });
    double cx = kWidth / 2.0, cy = kHeight / 2.0 + 4;
    // The shadow must come before the plate, which then covers all but the strip showing at the
    // lower right.
    c.Ellipse(cx + 6, cy + 8, plateRx, plateRy, [](int, int, Rgb p) { return Shade(p, 0.6); });
    c.Ellipse(cx, cy, plateRx, plateRy, [=](int x, int y, Rgb) {
        // Negative towards the upper left and positive towards the lower right, so the plate looks
        // lit from the upper left. For radii 100 and 75, t stays within about 0.71 either way.
        double t = (x - cx + y - cy) / (plateRx + plateRy);
        return Mix(Rgb{255, 255, 252}, Rgb{205, 208, 214}, 0.5 + 0.5 * t);
    });
    c.Ellipse(cx, cy, plateRx * 0.78, plateRy * 0.78, Rgb{236, 238, 240});
}

// All three channels get the same factor, so the grain changes brightness and not hue; an amount
// of 0.10 varies it between 0.9 and 1.1. The arguments are captured by value, so the returned
// painter can outlive them.
auto Textured(Rgb colour, double amount, uint32_t seed)
{
    return [=](int x, int y, Rgb) { return Shade(colour, 1.0 + amount * Noise(x, y, seed)); };
}

void LemonTart(Canvas& c)
{
    Table(c, {70, 110, 170}, 100, 75);
    double cx = 120, cy = 94;
    c.Ellipse(cx, cy, 74, 56, Textured({196, 140, 62}, 0.10, 1));
    c.Ellipse(cx, cy, 64, 48, [=](int x, int y, Rgb) {
        // The brightest point lies at (100, 78), up and left of the centre; the colour reaches its
        // darker end 80 pixels away from it.
        double t = std::hypot(x - cx + 20, y - cy + 16) / 80.0;
        return Shade(Mix(Rgb{255, 236, 110}, Rgb{238, 196, 40}, t), 1.0 + 0.03 * Noise(x, y, 2));
    });
    // Lemon slices around the top.
    for (int i = 0; i < 6; ++i) {
        // Six slices, 60 degrees apart, on a ring flattened like the tart. Each is a pale ellipse
        // with a smaller yellow one on top, which leaves the pale rim.
        double a = i * M_PI / 3.0;
        double sx = cx + std::cos(a) * 40, sy = cy + std::sin(a) * 30;
        c.Ellipse(sx, sy, 11, 9, Rgb{250, 250, 210});
        c.Ellipse(sx, sy, 9, 7, Rgb{248, 220, 40});
    }
}

void CremeBrulee(Canvas& c)
{
    Table(c, {150, 40, 50}, 92, 70);
    double cx = 120, cy = 92;
    c.Ellipse(cx, cy, 62, 47, Rgb{250, 250, 246});
    c.Ellipse(cx, cy, 54, 40, [=](int x, int y, Rgb) {
        // Integer division gives each 3 x 3 block one noise value, which makes blotches instead of
        // fine grain.
        double n = Noise(x / 3, y / 3, 3);
        Rgb amber = Mix(Rgb{224, 160, 60}, Rgb{150, 80, 20}, 0.5 + 0.5 * n);
        return Mix(amber, Rgb{246, 214, 140}, std::hypot(x - cx, y - cy) / 70.0);
    });
    // Raspberries and a mint leaf.
    c.Ellipse(cx + 20, cy - 6, 7, 7, Textured({200, 30, 60}, 0.2, 4));
    c.Ellipse(cx + 8, cy + 4, 7, 7, Textured({190, 25, 55}, 0.2, 5));
    c.Ellipse(cx + 14, cy - 18, 9, 4, Rgb{60, 150, 60});
}

void Focaccia(Canvas& c)
{
    Table(c, {90, 130, 70}, 110, 78);
    c.Rect(42, 40, 198, 146, [](int x, int y, Rgb) {
        // Distance from the nearest side over 30: 15 pixels in gives half crust, half crumb, and
        // Mix holds the colour steady beyond 30.
        double edge = std::min({x - 42.0, 198.0 - x, y - 40.0, 146.0 - y}) / 30.0;
        Rgb bread = Mix(Rgb{176, 110, 40}, Rgb{232, 182, 96}, edge);
        return Shade(bread, 1.0 + 0.08 * Noise(x, y, 6));
    });
    uint32_t s = 11;
    for (int i = 0; i < 28; ++i) {
        // x falls in 52..187 and y in 50..135, so the dimples' centres keep at least 10 pixels
        // from the bread's edges.
        double x = 52 + Next(s) % 136, y = 50 + Next(s) % 86;
        c.Ellipse(x, y, 4, 3, Rgb{168, 108, 44});
        c.Ellipse(x + 5, y - 3, 6, 1.3, Rgb{40, 100, 50});  // rosemary needles
    }
}

void RoastChicken(Canvas& c)
{
    Table(c, {200, 160, 60}, 112, 80);
    double cx = 120, cy = 92;
    c.Ellipse(cx, cy, 70, 48, [=](int x, int y, Rgb) {
        // Light is 1 at (95, 72) and falls to 0 at 110 pixels from there, turning the skin from
        // golden to dark brown.
        double light = 1.0 - std::hypot(x - cx + 25, y - cy + 20) / 110.0;
        Rgb skin = Mix(Rgb{120, 60, 20}, Rgb{226, 150, 70}, light);
        return Shade(skin, 1.0 + 0.06 * Noise(x, y, 8));
    });
    c.Ellipse(cx - 74, cy + 10, 18, 11, Textured({160, 90, 35}, 0.05, 9));
    c.Ellipse(cx + 74, cy + 10, 18, 11, Textured({160, 90, 35}, 0.05, 10));
    for (int i = 0; i < 5; ++i)  // potatoes
        c.Ellipse(60 + i * 30, 142, 11, 8, Textured({230, 190, 90}, 0.08, 12 + i));
}

void GreekSalad(Canvas& c)
{
    Table(c, {40, 120, 160}, 104, 76);
    double cx = 120, cy = 94;
    c.Ellipse(cx, cy, 72, 54, [=](int x, int y, Rgb) {
        double n = Noise(x / 4, y / 4, 13);
        return Mix(Rgb{70, 150, 50}, Rgb{150, 200, 80}, 0.5 + 0.5 * n);
    });
    // One sequence feeds all three loops below, so changing the number of pieces in one loop also
    // moves the pieces of the loops after it.
    uint32_t s = 21;
    for (int i = 0; i < 9; ++i)
        c.Ellipse(cx - 50 + Next(s) % 100, cy - 36 + Next(s) % 72, 9, 8, Textured({220, 40, 30}, 0.1, 14));
    for (int i = 0; i < 6; ++i) {
        double x = cx - 45 + Next(s) % 90, y = cy - 30 + Next(s) % 60;
        c.Rect(x, y, x + 12, y + 10, Textured({250, 250, 240}, 0.03, 15));
    }
    for (int i = 0; i < 8; ++i)
        c.Ellipse(cx - 50 + Next(s) % 100, cy - 36 + Next(s) % 72, 5, 4, Rgb{40, 30, 45});
}

void Brownies(Canvas& c)
{
    Table(c, {120, 90, 150}, 108, 78);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            // A step of 40 with pieces 36 wide leaves 4-pixel gaps where the plate shows.
            double x = 62 + col * 40, y = 62 + row * 40;
            c.Rect(x, y, x + 36, y + 36, [=](int px, int py, Rgb) {
                double top = std::min({px - x, x + 36 - px, py - y, y + 36 - py}) / 8.0;
                Rgb crumb = Mix(Rgb{50, 25, 12}, Rgb{92, 52, 28}, top);
                return Shade(crumb, 1.0 + 0.12 * Noise(px, py, 16));
            });
        }
    c.Ellipse(180, 60, 6, 6, Rgb{250, 250, 250});
}

void Ratatouille(Canvas& c)
{
    Table(c, {210, 110, 40}, 106, 78);
    double cx = 120, cy = 94;
    const Rgb slices[] = {{200, 40, 40}, {240, 200, 50}, {70, 130, 50}, {110, 40, 90}};
    for (int ring = 0; ring < 3; ++ring) {
        // Rings of 8, 14 and 20 slices at radii 18, 38 and 58: the count grows with the radius to
        // keep the spacing similar.
        int count = 8 + ring * 6;
        double r = 18 + ring * 20;
        for (int i = 0; i < count; ++i) {
            double a = i * 2 * M_PI / count;
            // Adding the ring number shifts the colour order from ring to ring, and neighbours
            // within a ring differ even where it closes.
            Rgb colour = slices[(i + ring) % 4];
            c.Ellipse(cx + std::cos(a) * r * 1.3, cy + std::sin(a) * r, 11, 9, Textured(colour, 0.06, 17 + i));
        }
    }
    c.Ellipse(cx, cy, 12, 10, Textured({200, 40, 40}, 0.06, 30));
}

bool WriteFile(const std::string& path, const std::string& bytes)
{
    // The bytes go to a neighbouring file first; a failed open or write returns before the rename,
    // so a photo already at path is left alone. The inner block closes the stream, since Windows
    // does not rename a file that is open.
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// A bottom-up 24-bit Windows bitmap file.
std::string BitmapFile(const std::vector<uint8_t>& rgb)
{
    // Bitmap rows must fill a multiple of 4 bytes. 192 * 3 = 576 already does, so no padding is
    // added at this width; 191 pixels would make 573 bytes and need 3 more.
    int stride = (kPhotoWidth * 3 + 3) & ~3;
    uint32_t image = static_cast<uint32_t>(stride * kPhotoHeight);
    std::string out;
    // Writes the lowest n bytes of v, least significant first as the format wants, whatever the
    // byte order of the machine.
    auto put = [&out](uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    out += "BM";
    // The whole file's size: 14 bytes of file header, 40 of info header and 576 * 144 = 82944 of
    // pixels, 82998 in all.
    put(14 + 40 + image, 4);
    put(0, 4);
    put(14 + 40, 4);
    put(40, 4);
    put(kPhotoWidth, 4);
    put(kPhotoHeight, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(image, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    // The positive height in the header announces rows from the bottom up, so the last row goes
    // first; each pixel is turned from red, green, blue into blue, green, red.
    for (int y = kPhotoHeight - 1; y >= 0; --y) {
        for (int x = 0; x < kPhotoWidth; ++x) {
            const uint8_t* p = &rgb[(y * kPhotoWidth + x) * 3];
            out += static_cast<char>(p[2]);
            out += static_cast<char>(p[1]);
            out += static_cast<char>(p[0]);
        }
        out.append(static_cast<size_t>(stride - kPhotoWidth * 3), '\0');
    }
    return out;
}

}  // namespace

// Exit code 2 means wrong usage and 1 a photo that could not be written. The first failure ends
// the run, leaving the photos before it in place.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    struct Photo {
        const char* name;  // as the cookbook's references name them
        void (*draw)(Canvas&);
        bool bitmap;
    };
    const Photo photos[] = {
        {"lemntart", LemonTart, false},   {"cremebru", CremeBrulee, false}, {"focaccia", Focaccia, false},
        {"roastchk", RoastChicken, false}, {"grksalad", GreekSalad, false}, {"brownies", Brownies, false},
        {"ratatoui", Ratatouille, true},
    };
    // The folder must exist already; it is not created here.
    std::string folder = argv[1];
    for (const Photo& p : photos) {
        // A new canvas for each photo, so nothing of the previous drawing carries over.
        Canvas canvas;
        p.draw(canvas);
        std::vector<uint8_t> rgb = canvas.Bytes();
        std::string path = folder + "/" + p.name;
        bool written;
        if (p.bitmap) {
            path += ".bmp";
            written = WriteFile(path, BitmapFile(rgb));
        } else {
            // Width and height must match the byte vector from Bytes, which holds three bytes for
            // each photo pixel.
            CmpFixtureShape shape;
            shape.Width = kPhotoWidth;
            shape.Height = kPhotoHeight;
            shape.Quality = 80;
            path += ".cmp";
            written = WriteFile(path, WriteCmpFixture(shape, rgb).Cmp);
        }
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
