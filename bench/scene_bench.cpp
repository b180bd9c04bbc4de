// The scene's costly moments on the whole game (art and classes) in the headless host at
// 375 x 812: doRedraw for 1 and 8 characters against the bare captures it must make, and one
// save against one full render of the same display. The reporter prints `ratio NAME VALUE goal
// GOAL` per pair; times from another machine mean nothing, the ratio is the result.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/support/BenchGame.h"
#include "bench/support/BenchSupport.h"
#include "host/common/HeadlessHost.h"
#include "shell/BackgroundsPanel.h"
#include "shell/Game.h"
#include "shell/MainScene.h"
#include "shell/SceneParts.h"
#include "stage/Capture.h"
#include "stage/Stage.h"
#include "stage/Surface.h"

namespace {

// A started game with n characters done in scene mode, on a lit backdrop.
struct Scene {
    explicit Scene(int characters)
        : host(bench::windowLike(375, 812), bench::registerArtAndGame)
    {
        if (!host.start()) std::abort();
        host.tick(4);
        main = host.root()->behaviour<poppet::MainScene>();
        for (int i = 0; i < characters; ++i) {
            if (i > 0) main->addCharacterToScene();
            host.tick(2);
            stage::Clip* c = main->selectedCharacter();
            main->currentCharacterX = -300 + 600.0 * (i + 0.5) / characters;
            main->doneDollClick(poppet::scene::characterMenuOf(*c));
        }
        panel = main->clip().childByName("backgrounds")->behaviour<poppet::BackgroundsPanel>();
        // Backdrop 3, as its thumbnail's click chooses it: the characters lit, their copies made.
        auto& thumbnails = *static_cast<stage::Container&>(panel->clip()).child<stage::Container>("backdrop");
        panel->backdropClick(*thumbnails.childAt(2));
        host.tick();
    }
    host::HeadlessHost host;
    poppet::MainScene* main = nullptr;
    poppet::BackgroundsPanel* panel = nullptr;
};

void BM_DoRedraw(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state) scene.main->doRedraw();
    state.counters["peakMB"] = bench::peakMegabytes();
}
BENCHMARK(BM_DoRedraw)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// Baseline: only the captures doRedraw must make (the lit doll moved by 400 and back, its old
// copy out of the picture), without clearing, wrapping or placing the lit copies.
void BM_BareCaptures(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    const stage::Container& characters = poppet::scene::charactersOf(scene.main->clip());
    for (auto _ : state)
        for (const auto& child : characters.children()) {
            auto& c = static_cast<stage::Clip&>(*child);
            stage::Clip& doll = poppet::scene::dollOf(c);
            stage::Container& effects = poppet::scene::effectsLayerOf(c);
            effects.setVisible(false);
            doll.setX(doll.x() + 400);
            benchmark::DoNotOptimize(stage::capture(c, 800, 1200));
            doll.setX(doll.x() - 400);
            effects.setVisible(true);
        }
    state.counters["peakMB"] = bench::peakMegabytes();
}
BENCHMARK(BM_BareCaptures)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

// One save with permission granted: the capture, the put-back and the library's copy.
void BM_Save(benchmark::State& state)
{
    Scene scene(2);
    for (auto _ : state) {
        scene.panel->saveCamRoll();
        scene.host.stage().platform().photos->deliverPending();
    }
    state.counters["photos"] = double(scene.host.photos().images().size());
    state.counters["peakMB"] = bench::peakMegabytes();
}
BENCHMARK(BM_Save)->Iterations(30)->Unit(benchmark::kMillisecond);  // each save keeps a copy

// Baseline: drawing the same scene once onto a surface of the saved size, nothing moved or hidden.
void BM_BareSceneDraw(benchmark::State& state)
{
    Scene scene(2);
    const stage::Clip& main = scene.main->clip();
    auto surface = stage::Surface::create(scene.panel->savingWidth, scene.panel->savingHeight);
    for (auto _ : state) stage::drawInto(*surface, main, main.concatenatedMatrix());
    state.counters["peakMB"] = bench::peakMegabytes();
}
BENCHMARK(BM_BareSceneDraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv,
                                {{"doredraw_1_vs_captures", "BM_DoRedraw/1", "BM_BareCaptures/1"},
                                 {"doredraw_8_vs_captures", "BM_DoRedraw/8", "BM_BareCaptures/8"},
                                 {"save_vs_scene_draw", "BM_Save", "BM_BareSceneDraw"}});
}
