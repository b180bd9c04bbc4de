// Garment picks as the player makes them, at 1170 x 2532, on a doll that wears a top, a lower
// top and two jackets: a tap on a pattern swatch of the tops' palette (the pattern drawn into
// all 14 tops and 8 lower tops, on the doll and in the panel, and the swatch's style copied onto
// each), a tap on a swatch of the tops' colour strip (every piece and the 18 swatches
// re-tinted), a tap on a pattern swatch of the jacket's palette (the 12 previews), each followed
// by the render of the frame that shows it. The baseline is the screen drawn whole.
// The taps without their render are timed too, to tell the handlers' cost from the drawing's.
// Prints Google Benchmark's table, then candidate / baseline from the medians; peakMB is the
// process's peak resident size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchGame.h"
#include "bench/support/BenchSupport.h"
#include "bench/support/WholeFrame.h"
#include "host/common/HeadlessHost.h"
#include "menu/MenuPanel.h"
#include "shell/Game.h"
#include "stage/Stage.h"

namespace {

const std::string kMenu = "characters.#top.panels";

// The game on a big phone, dressing the first character on one panel and tab after the taps
// that dress it (the pieces a pick shows on the doll).
struct Game {
    Game(int panel, int tab, const std::vector<std::string>& dressing)
        : host(bench::windowLike(1170, 2532), bench::registerArtAndGame)
    {
        if (!host.start()) std::abort();
        host.tick(80);
        host.tapNode("titleScreen.playGame");
        host.tick(2);
        while (menu().currentPanel < panel) tap(kMenu + ".nextPanel");
        const std::string panelPath = kMenu + ".panels" + std::to_string(panel) + ".";
        for (const std::string& control : dressing) tap(panelPath + control);
        tap(panelPath + "tab" + std::to_string(tab));
        host.stage().renderIfNeeded();
    }
    poppet::MenuPanel& menu() { return *poppet::menuOf(*host.find(kMenu)); }
    void tap(const std::string& path)
    {
        if (!host.tapNode(path)) {
            std::fprintf(stderr, "nothing to tap at %s\n", path.c_str());
            std::abort();
        }
    }
    stage::Point pointOf(const std::string& path)
    {
        stage::Node* node = host.find(path);
        auto p = node ? host.pointTargeting(*node) : std::nullopt;
        if (!p) {
            std::fprintf(stderr, "no point targets %s\n", path.c_str());
            std::abort();
        }
        return *p;
    }

    host::HeadlessHost host;
};

// What each panel's game wears before the picks: a top with a lower part, two jackets.
const std::map<int, std::vector<std::string>> kDressing = {
    {4, {"tab1", "tops.#3", "tab2", "topsBot.#2"}},
    {9, {"tab2", "jacket.#1", "jacket.#3"}},  // both in the strip's first view
};

Game& gameOn(int panel, int tab)
{
    static std::map<int, std::unique_ptr<Game>> games;
    auto& game = games[panel];
    if (!game) game = std::make_unique<Game>(panel, tab, kDressing.at(panel));
    return *game;
}

// Taps two controls in turn, so every pick changes the garment and the frame; `after` runs after
// each tap.
template <class After>
void tapAlternately(benchmark::State& state, Game& g, const std::string& a, const std::string& b, After after)
{
    const stage::Point pa = g.pointOf(a), pb = g.pointOf(b);
    bool flip = false;
    for (auto _ : state) {
        const stage::Point p = flip ? pa : pb;
        flip = !flip;
        g.host.press(p.x, p.y);
        g.host.release(p.x, p.y);
        after();
    }
    g.host.stage().renderIfNeeded();
    state.counters["peakMB"] = bench::peakMegabytes();
}

struct Pick {
    int panel, tab;
    std::string a, b;
};

// Two two-bitmap patterns, so each pick draws both layers.
const Pick kTopsPattern{4, 3, kMenu + ".panels4.topsPattern.pattern2", kMenu + ".panels4.topsPattern.pattern11"};
const Pick kTopsColour{4, 3, kMenu + ".panels4.topsColours.#1", kMenu + ".panels4.topsColours.#3"};
const Pick kJacketPattern{9, 2, kMenu + ".panels9.jacketPattern.pattern4", kMenu + ".panels9.jacketPattern.pattern13"};

void run(benchmark::State& state, const Pick& pick, bool render)
{
    Game& g = gameOn(pick.panel, pick.tab);
    tapAlternately(state, g, pick.a, pick.b, [&] {
        if (render) benchmark::DoNotOptimize(g.host.stage().renderIfNeeded());
    });
}

void BM_TopsPatternPick(benchmark::State& state) { run(state, kTopsPattern, true); }
void BM_TopsPatternTapOnly(benchmark::State& state) { run(state, kTopsPattern, false); }
void BM_TopsColourPick(benchmark::State& state) { run(state, kTopsColour, true); }
void BM_TopsColourTapOnly(benchmark::State& state) { run(state, kTopsColour, false); }
void BM_JacketPatternPick(benchmark::State& state) { run(state, kJacketPattern, true); }
void BM_JacketPatternTapOnly(benchmark::State& state) { run(state, kJacketPattern, false); }

// The baseline: the tops panel as it stands drawn whole on one thread (bench/support/WholeFrame.h).
void BM_FullFrame(benchmark::State& state)
{
    Game& g = gameOn(kTopsPattern.panel, kTopsPattern.tab);
    bench::timeWholeFrame(state, g.host.stage());
}

#define GARMENT_BENCH(name) \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)
GARMENT_BENCH(BM_TopsPatternPick);
GARMENT_BENCH(BM_TopsPatternTapOnly);
GARMENT_BENCH(BM_TopsColourPick);
GARMENT_BENCH(BM_TopsColourTapOnly);
GARMENT_BENCH(BM_JacketPatternPick);
GARMENT_BENCH(BM_JacketPatternTapOnly);
GARMENT_BENCH(BM_FullFrame);

}  // namespace

int main(int argc, char** argv)
{
    // A pick should cost little more than showing the frame it changes.
    return bench::runWithRatios(argc, argv,
                                {{"tops_pattern_pick_vs_full_frame", "BM_TopsPatternPick", "BM_FullFrame", 1.5},
                                 {"tops_pattern_tap_only_vs_full_frame", "BM_TopsPatternTapOnly", "BM_FullFrame", 0.5},
                                 {"tops_colour_pick_vs_full_frame", "BM_TopsColourPick", "BM_FullFrame", 1.5},
                                 {"tops_colour_tap_only_vs_full_frame", "BM_TopsColourTapOnly", "BM_FullFrame", 0.5},
                                 {"jacket_pattern_pick_vs_full_frame", "BM_JacketPatternPick", "BM_FullFrame", 1.5},
                                 {"jacket_pattern_tap_only_vs_full_frame", "BM_JacketPatternTapOnly", "BM_FullFrame", 0.5}});
}
