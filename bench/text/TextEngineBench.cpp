// A 5,000-paragraph document written through a window device in record mode (the
// display job's pass), against the bare reference of copying the same texts and
// formats into a vector in the same run; and the screen pass that lays the stored
// paragraphs out on a fixed-width device, against measuring the same texts'
// widths character by character.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "PageOutput.h"
#include "ReportWriter.h"

namespace {

constexpr int kParagraphs = 5000;

// Both the first Init argument and the kind repeat with i, so the document cycles through six
// combinations: i = 3 gives 0 with 'c', i = 4 gives 1 with 'd'. The seed-free formula gives both
// benchmarks the same paragraphs.
std::vector<std::pair<std::string, ParaFormat>> Document()
{
    std::vector<std::pair<std::string, ParaFormat>> doc;
    const char kinds[] = {0, 'i', 'h', 'c', 'd', 'f'};
    for (int i = 0; i < kParagraphs; ++i) {
        ParaFormat f;
        // One paragraph in ten gets 160 and the others 100; i = 20 gives 2, 'h' and 160.
        f.Init(i % 3, kinds[i % 6], 6, i % 10 == 0 ? 160 : 100);
        std::string text = "1 1/2\tcup all-purpose flour, sifted twice before it is measured";
        // One text in four is longer and holds a line break, so the passes also meet paragraphs of
        // more than one line.
        if (i % 4 == 0)
            text += " and then folded gently into the beaten egg whites\r\nwith a spatula";
        // The number at the end makes each text different from the others.
        text += " " + std::to_string(i);
        doc.emplace_back(text, f);
    }
    return doc;
}

// A surface that draws nothing and answers from constants, so the screen pass times the layout
// work and not a real device.
class FixedSurface : public TextSurface {
public:
    int LogPixelsX() override { return 96; }
    int LogPixelsY() override { return 96; }
    int HorzRes() override { return 800; }
    int VertRes() override { return 1000; }
    void CurrentFont(int* h, int* a) override { *h = 16; *a = 8; }
    void PushFont(const LogFont16& f, SurfaceFont* m) override
    {
        // A height of zero or below falls back to 16, which gives a width of 8, the same as
        // CurrentFont and TextWidth report.
        m->height = f.lfHeight > 0 ? f.lfHeight : 16;
        m->aveCharWidth = m->height / 2;
        for (int& w : m->widths)
            w = m->aveCharWidth;
    }
    void PopFont() override {}
    bool HasFace(const char*) override { return true; }
    void SetCentred(bool) override {}
    void SetColours(uint32_t, uint32_t) override {}
    // Summing the arguments gives the call a visible effect; BM_ScreenPass hands the sum to
    // DoNotOptimize at its end. It reads s[0], so s must point to at least one readable byte.
    void Text(int x, int, const char* s, int n) override { sink += x + n + s[0]; }
    int TextWidth(const char*, int n) override { return 8 * n; }
    void Rule(int, int, int, int, uint32_t) override {}
    void HighlightLine(const SurfaceRect&, uint32_t, uint32_t, const LogFont16&, const char*, int) override {}
    void DrawRegion(const SurfaceRect&, uint32_t, uint32_t, const LogFont16&, const char*) override {}
    long sink = 0;
};

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void BM_RecordPass(benchmark::State& state)
{
    // Built once outside the loop, so that making the texts is in neither measurement.
    const auto doc = Document();
    double reference = 0;
    double engine = 0;
    for (auto _ : state) {
        // The library keeps one time per benchmark, so the two sides are also timed by hand for
        // the ratio below.
        const auto e0 = std::chrono::steady_clock::now();
        // A new device for each iteration starts with nothing stored; its construction counts as
        // engine time. The pointer value 1 is merely non-null and points to no object.
        CPageOutput device(reinterpret_cast<void*>(1), 600, 400);
        for (const auto& p : doc)
            device.WriteText(p.first.c_str(), &p.second);
        benchmark::DoNotOptimize(device.Context().Stored().size());
        engine += Seconds(std::chrono::steady_clock::now() - e0);

        // The reference: the same texts and formats copied into a vector.
        state.PauseTiming();
        // Library timing is paused here, so only this clock sees the copy. Both clocks stop before
        // the device and the copy are destroyed at the end of the loop body.
        const auto t0 = std::chrono::steady_clock::now();
        std::vector<std::pair<std::string, ParaFormat>> copy;
        for (const auto& p : doc)
            copy.emplace_back(p.first, p.second);
        benchmark::DoNotOptimize(copy.data());
        reference += Seconds(std::chrono::steady_clock::now() - t0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kParagraphs);
    state.counters["paragraphs_per_s"] =
        benchmark::Counter(static_cast<double>(kParagraphs), benchmark::Counter::kIsIterationInvariantRate);
    // Iterations times 5,000 paragraphs, divided by the seconds summed over all iterations.
    state.counters["reference_paragraphs_per_s"] = state.iterations() * kParagraphs / reference;
    // Above 1 the engine is slower than the plain copy; 3 means three times its time.
    state.counters["engine_over_reference"] = engine / reference;
}
BENCHMARK(BM_RecordPass)->Unit(benchmark::kMillisecond);

void BM_ScreenPass(benchmark::State& state)
{
    const auto doc = Document();
    CPageOutput device(reinterpret_cast<void*>(1), 600, 400);
    // The paragraphs are recorded once, before the clock starts; each iteration then lays out the
    // same stored ones.
    for (const auto& p : doc)
        device.WriteText(p.first.c_str(), &p.second);
    FixedSurface surface;
    double reference = 0;
    double engine = 0;
    for (auto _ : state) {
        const auto e0 = std::chrono::steady_clock::now();
        COutputContext& ctx = device.Context();
        ctx.SetMode(OutputMode::Screen);
        ctx.SetDC(&surface);
        ctx.BeginOutput(nullptr, reinterpret_cast<void*>(1), 0);
        // The loop walks the context's own paragraphs while calling that context, so it relies on
        // OutputText adding none to them in Screen mode.
        for (StoredParagraph& p : ctx.Stored())
            p.nCount = static_cast<int16_t>(ctx.OutputText(p.text.c_str(), p.format, nullptr));
        ctx.EndOutput(true);
        engine += Seconds(std::chrono::steady_clock::now() - e0);

        // The reference: every character's width summed once from a table.
        state.PauseTiming();
        const auto t0 = std::chrono::steady_clock::now();
        long sum = 0;
        // One entry for each byte value. The text is read as unsigned char because a negative char
        // would index before the table.
        int widths[256];
        for (int& w : widths)
            w = 8;
        for (const StoredParagraph& p : ctx.Stored())
            for (unsigned char c : p.text)
                sum += widths[c];
        benchmark::DoNotOptimize(sum);
        reference += Seconds(std::chrono::steady_clock::now() - t0);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kParagraphs);
    state.counters["reference_paragraphs_per_s"] = state.iterations() * kParagraphs / reference;
    state.counters["engine_over_reference"] = engine / reference;
    benchmark::DoNotOptimize(surface.sink);
}
BENCHMARK(BM_ScreenPass)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
