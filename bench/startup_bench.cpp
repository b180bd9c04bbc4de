// Start-up and one character, on the whole game (art and classes) in the headless host at
// 375 x 812. Start-up in this process (its drawings already built by the first run): from
// making the scene to the first rendered frame, and on to the frame where the first character
// stands dressed with panel 1 open; the cold start in a fresh process, in full renders, is
// game_bench's startup_to_dressing. One character: the time to add one more (its creation and
// the tick of its second frames) against making its doll alone, and the heap it keeps
// (characterKB; resident memory per character is game_bench's). The reporter prints
// `ratio NAME VALUE goal GOAL`; the ratio is the result, not the times.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "bench/support/BenchGame.h"
#include "bench/support/BenchSupport.h"
#include "host/common/HeadlessHost.h"
#include "shell/Game.h"
#include "shell/MainScene.h"
#include "shell/SceneParts.h"
#include "stage/Stage.h"

namespace {

host::HeadlessOptions options(std::string root = "mainScene")
{
    host::HeadlessOptions o;
    o.width = 375;
    o.height = 812;
    o.rootKey = std::move(root);
    return o;
}

// From an empty library to `ticks` rendered ticks of the game.
void startUp(benchmark::State& state, const char* root, int ticks)
{
    for (auto _ : state) {
        host::HeadlessHost host(options(root), bench::registerArtAndGame);
        if (!host.start()) std::abort();
        host.tick(ticks);
        benchmark::DoNotOptimize(host.stage().renderIfNeeded());
        benchmark::DoNotOptimize(host.stage().frame().pixel(0, 0));
    }
    state.counters["peakMB"] = bench::peakMegabytes();
}

// The scene made, its first frame rendered (the splash over the title screen).
void BM_StartUpToFirstFrame(benchmark::State& state) { startUp(state, "mainScene", 0); }
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

// On until the first character's menu has run its start-up (four ticks, each rendered).
void BM_StartUpToDressing(benchmark::State& state) { startUp(state, "mainScene", 4); }
BENCHMARK(BM_StartUpToDressing)->Unit(benchmark::kMillisecond);

// One more character: addCharacterToScene and the tick that runs its second frames. The heap
// it keeps is measured once, with the character still standing.
void BM_AddCharacter(benchmark::State& state)
{
    host::HeadlessHost host(options(), bench::registerArtAndGame);
    if (!host.start()) std::abort();
    host.tick(4);
    auto* main = host.root()->behaviour<poppet::MainScene>();
    stage::Container& characters = poppet::scene::charactersOf(main->clip());

    const double before = bench::heapBytes();
    main->addCharacterToScene();
    host.tick();
    state.counters["characterKB"] = (bench::heapBytes() - before) / 1024.0;
    characters.discardChild(*characters.childAt(characters.numChildren() - 1));
    host.tick();

    for (auto _ : state) {
        main->addCharacterToScene();
        host.tick();
        state.PauseTiming();
        characters.discardChild(*characters.childAt(characters.numChildren() - 1));
        host.tick();
        state.ResumeTiming();
    }
    state.counters["peakMB"] = bench::peakMegabytes();
}
BENCHMARK(BM_AddCharacter)->Unit(benchmark::kMillisecond);

// Baseline: the doll alone, made from the library.
void BM_MakeDoll(benchmark::State& state)
{
    host::HeadlessHost host(options(), bench::registerArtAndGame);
    if (!host.start()) std::abort();
    const double before = bench::heapBytes();
    {
        auto doll = host.library().make("girl");
        state.counters["dollKB"] = (bench::heapBytes() - before) / 1024.0;
    }
    for (auto _ : state) benchmark::DoNotOptimize(host.library().make("girl"));
    state.counters["peakMB"] = bench::peakMegabytes();
}
BENCHMARK(BM_MakeDoll)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv, {{"add_character_vs_doll", "BM_AddCharacter", "BM_MakeDoll"}});
}
