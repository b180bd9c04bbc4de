// The native side of the browser's frame times (tests/web/browser_test.py prints web / native):
// the whole game in the headless host at 375 x 812 on the hair panel, one frame being what the
// page's frame does (the input since the frame before, the tick, the render).
//   BM_IdleFrame       a tick and a render check with nothing to do
//   BM_SwatchTapFrame  a tap on a hair colour swatch (two of them in turn, so every tap re-tints),
//                      the tick and the render of the re-tinted doll
// The swatch frame over the idle frame is printed as a ratio after the table.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/support/BenchGame.h"
#include "bench/support/BenchSupport.h"
#include "host/common/HeadlessHost.h"
#include "shell/Game.h"
#include "stage/Stage.h"

namespace {

// The game on panel 2 (hair), as the browser test leaves it before it measures.
struct HairPanel {
    HairPanel()
        : host(bench::windowLike(375, 812), bench::registerArtAndGame)
    {
        if (!host.start()) std::abort();
        host.tick(80);
        if (!host.tapNode("titleScreen.playGame")) std::abort();
        host.tick(2);
        if (!host.tapNode("characters.#top.panels.nextPanel")) std::abort();
        host.tick(10);
        for (int i = 0; i < 2; ++i) {
            auto* swatch = host.find(std::string("characters.#top.panels.panels2.hairColours.") + kSwatches[i]);
            auto p = swatch ? host.pointTargeting(*swatch) : std::nullopt;
            if (!p) std::abort();
            points[i] = *p;
        }
        host.stage().renderIfNeeded();
    }
    static constexpr const char* kSwatches[2] = {"#8", "#3"};
    host::HeadlessHost host;
    stage::Point points[2];
};

void BM_IdleFrame(benchmark::State& state)
{
    HairPanel game;
    for (auto _ : state) {
        game.host.tick();
        game.host.stage().renderIfNeeded();
    }
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_SwatchTapFrame(benchmark::State& state)
{
    HairPanel game;
    int next = 0;
    for (auto _ : state) {
        const stage::Point p = game.points[next];
        next = 1 - next;
        game.host.press(p.x, p.y);
        game.host.release(p.x, p.y);
        game.host.tick();
        game.host.stage().renderIfNeeded();
    }
}
BENCHMARK(BM_SwatchTapFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return bench::runWithRatios(argc, argv, {{"swatch_tap_frame_vs_idle_frame", "BM_SwatchTapFrame", "BM_IdleFrame"}}); }
