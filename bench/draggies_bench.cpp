// The draggies' costly moments on the whole game in the headless host at 1170 x 2532 (a large
// phone), dressing a doll in a top on panel 15 with 50 fabric draggies placed by presses and
// drags at every placement level (the fabric and tattoo levels among them):
//   - one refresh of the fabric mask (its 800 x 1200 capture and the new mask image), and that
//     refresh with the frame that shows it;
//   - one drag tick: the finger moves a held copy and the tick renders the frame, for a new copy
//     and for a copy inside the masked fabricContainer (whose cache every move spoils);
//   - the same drag tick once a twinkling piece lies at the fabric level too: its animation
//     spoils fabricContainer's cache on every tick, whatever the finger does.
// The baseline is the screen drawn whole on one thread. The reporter prints candidate /
// baseline from the medians; a drag tick should stay well inside a frame, a fraction of a full
// redraw.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchGame.h"
#include "bench/support/BenchSupport.h"
#include "bench/support/WholeFrame.h"
#include "draggies/FabricMask.h"
#include "host/common/HeadlessHost.h"
#include "menu/MenuPanel.h"
#include "shell/Game.h"
#include "stage/Stage.h"

namespace {

constexpr int kWidth = 1170, kHeight = 2532;
constexpr int kPlaced = 50;
constexpr int kFirstRibbon = 54;  // tab 1, shown when the panel opens
const std::string kMenu = "characters.#top.panels.";
const std::string kGirl = "characters.#top.girl.";

struct Game {
    Game()
        : host(bench::windowLike(kWidth, kHeight), bench::registerArtAndGame)
    {
        if (!host.start()) std::abort();
        host.tick(80);
        host.tapNode("titleScreen.playGame");
        host.tick(2);
        while (menu().currentPanel < 15) host.tapNode(kMenu + "nextPanel");
        host.find(kGirl + "tops.#0")->setVisible(true);
        host.tick();

        // 50 still pieces of tab 1, dropped over the torso and round it, the level moving on
        // each time.
        std::vector<stage::Node*> still;
        for (int i = kFirstRibbon; i < palette().numChildren(); ++i)
            if (!twinkles(*palette().childAt(i))) still.push_back(palette().childAt(i));
        for (int i = 0; i < kPlaced; ++i) {
            place(*still[size_t(i) % still.size()], i);
            host.tapNode(kMenu + "panels15.draggiePlacement");
        }
        host.stage().renderIfNeeded();
    }
    stage::Container& palette() { return *static_cast<stage::Container*>(host.find(kMenu + "panels15.draggies")); }
    static bool twinkles(const stage::Node& piece)
    {
        return static_cast<const stage::Container&>(piece).childByName("crazyEffect") != nullptr;
    }
    // A press on the piece, a drag to the i-th spot round the torso, the release.
    void place(stage::Node& piece, int i)
    {
        const stage::Rect body = host.find(kGirl + "body")->boundsIn(&host.stage().root());
        const stage::Point from = *host.pointTargeting(piece);
        const double a = i * 2.4;
        const stage::Point to{body.x + body.width * (0.5 + 0.3 * std::cos(a)),
                              body.y + body.height * (0.3 + 0.15 * std::sin(a))};
        host.press(from.x, from.y);
        host.move((from.x + to.x) / 2, (from.y + to.y) / 2);
        host.tick();
        host.move(to.x, to.y);
        host.tick();
        host.release(to.x, to.y);
        host.tick();
    }
    void setLevel(int level)
    {
        while (menu().currentDraggieLevel != level) host.tapNode(kMenu + "panels15.draggiePlacement");
    }
    poppet::MenuPanel& menu() { return *poppet::menuOf(*host.find("characters.#top.panels")); }
    int placed()
    {
        int n = 0;
        for (const char* c : {"draggieContainer", "draggieContainer2", "draggieContainer3", "draggieContainer4",
                              "fabricContainer", "body.draggieContainer"})
            n += static_cast<stage::Container*>(host.find(kGirl + c))->numChildren();
        return n;
    }

    host::HeadlessHost host;
};

Game& game()
{
    static Game g;
    return g;
}

void BM_FabricMaskRefresh(benchmark::State& state)
{
    Game& g = game();
    for (auto _ : state) {
        g.menu().needsRedrawing = true;
        poppet::createFabricMask(g.menu());
    }
    g.host.stage().renderIfNeeded();
    state.counters["placed"] = g.placed();
    state.counters["peakMB"] = bench::peakMegabytes();
}

void BM_FabricMaskRefreshShown(benchmark::State& state)
{
    Game& g = game();
    for (auto _ : state) {
        g.menu().needsRedrawing = true;
        poppet::createFabricMask(g.menu());
        benchmark::DoNotOptimize(g.host.stage().renderIfNeeded());
    }
    state.counters["peakMB"] = bench::peakMegabytes();
}

// Holds the copy the press at `from` drags and moves the finger round a small circle about
// `over`, one tick (and so one frame) a step; then releases it at `dropAt`.
void dragTicks(benchmark::State& state, Game& g, stage::Point from, stage::Point over, stage::Point dropAt)
{
    g.host.press(from.x, from.y);
    g.host.tick();
    if (!g.host.stage().draggedNode()) {
        state.SkipWithError("the press dragged nothing");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        const double a = 0.3 * ++step;
        g.host.move(over.x + 40 * std::cos(a), over.y + 40 * std::sin(a));
        g.host.tick();
    }
    g.host.move(dropAt.x, dropAt.y);
    g.host.release(dropAt.x, dropAt.y);
    g.host.tick();
    state.counters["placed"] = g.placed();
    state.counters["peakMB"] = bench::peakMegabytes();
}

// A new copy from the palette, at the first level.
void BM_DragTick(benchmark::State& state)
{
    Game& g = game();
    g.setLevel(1);
    const stage::Point from = *g.host.pointTargeting(*g.palette().childAt(kFirstRibbon + 1));
    const stage::Point onTheDoll{from.x, from.y - 0.3 * kHeight};
    dragTicks(state, g, from, onTheDoll, onTheDoll);
    // The copy goes again, so every run starts with the same 50.
    auto& container = *static_cast<stage::Container*>(g.host.find(kGirl + "draggieContainer"));
    container.discardChild(*container.childAt(container.numChildren() - 1));
    g.host.tick();
}

// A copy at the fabric level dragged again: fabricContainer is cached and masked, so each move
// redraws its cache and the mask.
void dragAFabricLevelCopy(benchmark::State& state, Game& g)
{
    auto& fabric = *static_cast<stage::Container*>(g.host.find(kGirl + "fabricContainer"));
    for (int i = fabric.numChildren() - 1; i >= 0; --i)
        if (auto at = g.host.pointTargeting(*fabric.childAt(i))) return dragTicks(state, g, *at, *at, *at);
    state.SkipWithError("no copy at the fabric level can be pressed");
}

void BM_DragTickFabric(benchmark::State& state) { dragAFabricLevelCopy(state, game()); }

// As above, with a twinkling piece at the fabric level (added once, on the first run).
void BM_DragTickTwinkling(benchmark::State& state)
{
    Game& g = game();
    static const bool added = [&] {
        g.setLevel(3);
        for (const auto& piece : g.palette().children())
            if (piece->visible() && Game::twinkles(*piece)) {
                g.place(*piece, 7);
                return true;
            }
        return false;
    }();
    if (!added) return state.SkipWithError("tab 1 has no twinkling piece");
    dragAFabricLevelCopy(state, g);
}

// The baseline: the screen as it stands drawn whole on one thread (bench/support/WholeFrame.h).
void BM_FullFrame(benchmark::State& state)
{
    Game& g = game();
    bench::timeWholeFrame(state, g.host.stage());
}

BENCHMARK(BM_FabricMaskRefresh)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FabricMaskRefreshShown)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DragTick)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DragTickFabric)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DragTickTwinkling)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    // A drag tick draws only round the moving copy: well inside a frame, a small part of a full
    // redraw. The refresh happens once per opening of panel 15 or 16; its frame may cost more.
    return bench::runWithRatios(argc, argv,
                                {{"drag_tick_vs_full_frame", "BM_DragTick", "BM_FullFrame", 0.15},
                                 {"drag_tick_fabric_vs_full_frame", "BM_DragTickFabric", "BM_FullFrame", 0.15},
                                 {"drag_tick_twinkling_vs_full_frame", "BM_DragTickTwinkling", "BM_FullFrame", 0.15},
                                 {"fabric_mask_refresh_vs_full_frame", "BM_FabricMaskRefresh", "BM_FullFrame", 0.1},
                                 {"fabric_mask_refresh_shown_vs_full_frame", "BM_FabricMaskRefreshShown", "BM_FullFrame", 0.5}});
}
