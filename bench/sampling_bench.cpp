// Sampling a swatch on the face panel's skin strip at 375 x 812: the 19 x 2 capture over white
// and its two pixel reads, against the screen drawn whole on one thread. The whole tap (sampling, the
// re-tint and the frame showing it, through the real per-frame path) is game_bench's
// swatch_tap; the tap without its render is timed here too. Prints Google Benchmark's table,
// then `ratio NAME VALUE goal GOAL` from the medians; peakMB is the process's peak resident size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/support/BenchGame.h"
#include "bench/support/BenchSupport.h"
#include "bench/support/WholeFrame.h"
#include "host/common/HeadlessHost.h"
#include "menu/Sampling.h"
#include "menu/MenuPanel.h"
#include "shell/Game.h"
#include "stage/Stage.h"

namespace {

// The game at 375 x 812, dressing the first character on the face panel.
struct Game {
    Game()
        : host(bench::windowLike(375, 812), bench::registerArtAndGame)
    {
        if (!host.start()) std::abort();
        host.tick(80);
        host.tapNode("titleScreen.playGame");
        host.tick(2);
        host.stage().renderIfNeeded();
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

// Taps two swatches in turn, so every pick changes the tint and the frame; `after` runs after
// each tap.
template <class After> void tapAlternately(benchmark::State& state, Game& g, After after)
{
    stage::Point a = g.pointOf(kSwatch + "1"), b = g.pointOf(kSwatch + "3");
    bool flip = false;
    for (auto _ : state) {
        stage::Point p = flip ? a : b;
        flip = !flip;
        g.host.press(p.x, p.y);
        g.host.release(p.x, p.y);
        after();
    }
}

// The tap alone: pointer targeting, the click, the sample and the tints, without the render.
void BM_SkinTapOnly(benchmark::State& state)
{
    Game& g = game();
    tapAlternately(state, g, [] {});
    g.host.stage().renderIfNeeded();
    state.counters["peakMB"] = bench::peakMegabytes();
}

void BM_SampleOnly(benchmark::State& state)
{
    Game& g = game();
    stage::Node& swatch = *g.host.find(kSwatch + "3");
    for (auto _ : state) benchmark::DoNotOptimize(poppet::getColours(g.menu(), swatch));
    state.counters["peakMB"] = bench::peakMegabytes();
}

// The baseline: the screen as it stands drawn whole on one thread (bench/support/WholeFrame.h).
void BM_FullFrame(benchmark::State& state)
{
    Game& g = game();
    bench::timeWholeFrame(state, g.host.stage());
}

BENCHMARK(BM_SkinTapOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SampleOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv,
                                {{"skin_tap_without_render_vs_full_frame", "BM_SkinTapOnly", "BM_FullFrame", 0.5},
                                 {"sample_vs_full_frame", "BM_SampleOnly", "BM_FullFrame", 0.1}});
}
