// One colour pick on the face panel's skin strip, as the player makes it: a tap on a swatch
// (press and release: the click samples the swatch onto a 19 x 2 white surface, tints the
// doll's skin, lids, shade and freckles) and the re-render of the frame that shows it. The
// baseline is the whole frame drawn again; the tap without the render and the sample alone
// are timed too. Prints Google Benchmark's table, then `ratio NAME VALUE goal GOAL` from the medians;
// peakMB is the process's peak resident size.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "art/Art.h"
#include "host/common/HeadlessHost.h"
#include "menu/ColourStrip.h"
#include "menu/MenuPanel.h"
#include "shell/Game.h"
#include "stage/Stage.h"

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The game at 375 x 812, dressing the first character on the face panel.
struct Game {
    Game()
        : host(options(), [](stage::AssetLibrary& library) {
              art::registerArt(library);
              poppet::registerGame(library);
          })
    {
        if (!host.start()) std::abort();
        host.tick(80);
        host.tapNode("titleScreen.playGame");
        host.tick(2);
        host.stage().renderIfNeeded();
    }
    static host::HeadlessOptions options()
    {
        host::HeadlessOptions o;
        o.width = 375;
        o.height = 812;
        return o;
    }
    stage::Point pointOf(const std::string& path) { return *host.pointTargeting(*host.find(path)); }
    poppet::MenuPanel& menu() { return *poppet::menuOf(*host.find("characters.#top.panels")); }

    host::HeadlessHost host;
};

Game& game()
{
    static Game g;
    return g;
}

const std::string kSwatch = "characters.#top.panels.panels1.skinColours.#";

void BM_SkinPick(benchmark::State& state)
{
    Game& g = game();
    // Two swatches in turn, so every pick changes the tint and the frame.
    stage::Point a = g.pointOf(kSwatch + "1"), b = g.pointOf(kSwatch + "3");
    bool flip = false;
    for (auto _ : state) {
        stage::Point p = flip ? a : b;
        flip = !flip;
        g.host.press(p.x, p.y);
        g.host.release(p.x, p.y);
        benchmark::DoNotOptimize(g.host.stage().renderIfNeeded());
    }
    state.counters["peakMB"] = peakMegabytes();
}

// The tap alone: pointer targeting, the click, the sample and the tints, without the render.
void BM_SkinTapOnly(benchmark::State& state)
{
    Game& g = game();
    stage::Point a = g.pointOf(kSwatch + "1"), b = g.pointOf(kSwatch + "3");
    bool flip = false;
    for (auto _ : state) {
        stage::Point p = flip ? a : b;
        flip = !flip;
        g.host.press(p.x, p.y);
        g.host.release(p.x, p.y);
    }
    g.host.stage().renderIfNeeded();
    state.counters["peakMB"] = peakMegabytes();
}

void BM_SampleOnly(benchmark::State& state)
{
    Game& g = game();
    stage::Node& swatch = *g.host.find(kSwatch + "3");
    for (auto _ : state) benchmark::DoNotOptimize(poppet::getColours(g.menu(), swatch));
    state.counters["peakMB"] = peakMegabytes();
}

// The baseline: the whole frame drawn again, the backdrop nudged by half a unit each time so
// everything in front of it is repainted.
void BM_FullFrame(benchmark::State& state)
{
    Game& g = game();
    stage::Node& backdrop = *g.host.find("backdrop");
    const double x = backdrop.x();
    bool flip = false;
    for (auto _ : state) {
        backdrop.setX(flip ? x : x + 0.5);
        flip = !flip;
        benchmark::DoNotOptimize(g.host.stage().renderIfNeeded());
    }
    backdrop.setX(x);
    g.host.stage().renderIfNeeded();
    state.counters["peakMB"] = peakMegabytes();
}

BENCHMARK(BM_SkinPick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SkinTapOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SampleOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                m_times[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        struct Pair { const char* name; const char* candidate; const char* baseline; double goal; };
        // A pick should cost little more than showing the frame it changes.
        const Pair pairs[] = {{"pick_vs_frame", "BM_SkinPick", "BM_FullFrame", 1.5},
                              {"tap_vs_frame", "BM_SkinTapOnly", "BM_FullFrame", 0.5},
                              {"sample_vs_frame", "BM_SampleOnly", "BM_FullFrame", 0.1}};
        for (const Pair& p : pairs) {
            auto c = m_times.find(p.candidate), b = m_times.find(p.baseline);
            if (c != m_times.end() && b != m_times.end() && b->second > 0)
                std::printf("ratio %s %.3f goal %g\n", p.name, c->second / b->second, p.goal);
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> m_times;  // all in the same unit
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
