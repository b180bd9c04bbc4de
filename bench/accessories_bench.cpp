// The accessory panels on a big phone (1170 x 2532), on the whole game in the headless host.
//
// One fully dressed doll: a doll made from the library, dressed in a piece of every accessory
// layer (shoes and two items, wings, belt, glasses, the four jewellery pieces, hood, cape and
// scarf) and a top and a skirt, and drawn at the display's size, against the same doll made
// and drawn undressed: what the accessories add to making and showing a doll.
//
// One two-colour accessory pick: on panel 12 with the wings worn, a tap on a swatch of the first
// wing strip (the click samples the swatch and tints the zone of every wing preview and of the
// doll) and the render of the frame that shows it, against the screen drawn whole on one
// thread. The tap without the render is timed too. Prints Google Benchmark's table, then
// candidate / baseline from the medians; peakMB is the process's peak resident size.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "bench/support/BenchGame.h"
#include "bench/support/BenchSupport.h"
#include "bench/support/WholeFrame.h"
#include "core/Layers.h"
#include "host/common/HeadlessHost.h"
#include "shell/Game.h"
#include "stage/Capture.h"
#include "stage/Clip.h"
#include "stage/Geometry.h"
#include "stage/Stage.h"
#include "stage/Surface.h"

namespace {

constexpr int kWidth = 1170, kHeight = 2532;

// The game on the big phone, dressing the first character on panel 12 with the wings on.
struct Game {
    Game()
        : host(bench::windowLike(kWidth, kHeight), bench::registerArtAndGame)
    {
        if (!host.start()) std::abort();
        host.tick(80);
        tap("titleScreen.playGame");
        host.tick(2);
        for (int n = 1; n < 12; ++n) tap("characters.#top.panels.nextPanel");
        tap("characters.#top.panels.panels12.wings.#1");
        host.stage().renderIfNeeded();
    }
    void tap(const std::string& path)
    {
        if (!host.tapNode(path)) std::abort();
    }
    stage::Point pointOf(const std::string& path) { return *host.pointTargeting(*host.find(path)); }

    host::HeadlessHost host;
};

Game& game()
{
    static Game g;
    return g;
}

// ---- One fully dressed doll ---------------------------------------------------------------

// A piece of every accessory layer, and a top and a skirt: layers to show, with the frame their
// sub-layers go to (0: a piece shown by name, no frame).
struct Worn {
    const char* path;
    int frame;
};
constexpr Worn kWorn[] = {
    {"shoes", 0},     {"shoes.shoes2", 0}, {"shoes.item3", 0}, {"shoes.item9", 0}, {"wings", 2},
    {"belt", 3},      {"glasses", 4},      {"headband", 2},    {"earrings", 5},    {"necklace", 3},
    {"bracelets", 2}, {"cape1", 0},        {"cape2", 0},       {"cape3", 0},       {"cape4", 0},
    {"cape5", 0},     {"clasps", 0},       {"scarf", 0},       {"tops.tops3", 0},  {"skirt.pleated", 0},
};

void dress(stage::Node& doll)
{
    for (const Worn& w : kWorn) {
        stage::Node* layer = poppet::nodeAt(&doll, w.path);
        if (!layer) std::abort();  // the art lost a layer the benchmark dresses
        layer->setVisible(true);
        if (w.frame == 0) continue;
        for (const auto& sub : static_cast<stage::Container&>(*layer).children()) poppet::sendTo(sub.get(), w.frame);
    }
}

// Makes a doll, dresses it or not, and draws it at the display's size, the doll filling its
// height as the dressing view shows it.
void makeDoll(benchmark::State& state, bool dressed)
{
    Game& g = game();
    for (auto _ : state) {
        auto doll = g.host.library().make("girl");
        if (dressed) dress(*doll);
        const double scale = kHeight / 600.0;
        auto surface = stage::capture(*doll, kWidth, kHeight, stage::Matrix::fromParts(kWidth / 2.0, 0, scale, scale, 0));
        benchmark::DoNotOptimize(surface->pixel(kWidth / 2, kHeight / 2));
    }
    state.counters["peakMB"] = bench::peakMegabytes();
}

void BM_MakeDressedDoll(benchmark::State& state) { makeDoll(state, true); }
void BM_MakeUndressedDoll(benchmark::State& state) { makeDoll(state, false); }

// ---- One two-colour accessory pick --------------------------------------------------------

const std::string kSwatch = "characters.#top.panels.panels12.wingsColours.#";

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

void BM_WingsPick(benchmark::State& state)
{
    Game& g = game();
    tapAlternately(state, g, [&] { benchmark::DoNotOptimize(g.host.stage().renderIfNeeded()); });
    state.counters["peakMB"] = bench::peakMegabytes();
}

void BM_WingsTapOnly(benchmark::State& state)
{
    Game& g = game();
    tapAlternately(state, g, [] {});
    g.host.stage().renderIfNeeded();
    state.counters["peakMB"] = bench::peakMegabytes();
}

// The baseline: the screen as it stands drawn whole on one thread (bench/support/WholeFrame.h).
void BM_FullFrame(benchmark::State& state)
{
    Game& g = game();
    bench::timeWholeFrame(state, g.host.stage());
}

BENCHMARK(BM_MakeDressedDoll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MakeUndressedDoll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WingsPick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WingsTapOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv,
                                {{"make_dressed_doll_vs_make_undressed_doll", "BM_MakeDressedDoll", "BM_MakeUndressedDoll"},
                                 {"wings_pick_vs_full_frame", "BM_WingsPick", "BM_FullFrame", 1.5},
                                 {"wings_tap_only_vs_full_frame", "BM_WingsTapOnly", "BM_FullFrame", 0.5}});
}
