// The art's cost: registering and building all of it, and making one doll.
//   cold build (printed first)  registerArt plus one instance of every class key in a fresh
//                               process: the shared drawings are built here, once
//   BM_RegisterArt              registering every factory in a new library
//   BM_MakeEveryClass           one instance of every class key (drawings already built)
//   BM_MakeDoll                 one "girl": 42 layers, the face and hair design clips
//   BM_BareDollTree             baseline: a tree of the doll's shape (42 empty layers)
//   BM_RenderDoll               drawing one doll into a 400 x 600 surface
// `ratio make_doll_vs_bare_tree` is the doll's cost against the bare tree of the same shape. peakMB is
// the process's peak resident size; perDollKB the heap in use per doll kept alive.
#include <benchmark/benchmark.h>


#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "art/Art.h"
#include "assets/DollContract.h"
#include "bench/support/BenchSupport.h"
#include "stage/AssetLibrary.h"
#include "stage/Capture.h"
#include "stage/Clip.h"
#include "stage/Container.h"
#include "stage/Surface.h"

namespace {

// Heap bytes in use (freed memory the allocator keeps does not count).
double heapKilobytes() { return bench::heapBytes() / 1024.0; }

stage::AssetLibrary& library()
{
    static stage::AssetLibrary lib = [] {
        stage::AssetLibrary l;
        art::registerArt(l);
        return l;
    }();
    return lib;
}

void BM_RegisterArt(benchmark::State& state)
{
    for (auto _ : state) {
        stage::AssetLibrary lib;
        art::registerArt(lib);
        benchmark::DoNotOptimize(lib);
    }
    state.counters["peakMB"] = bench::peakMegabytes();
}
BENCHMARK(BM_RegisterArt)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_MakeEveryClass(benchmark::State& state)
{
    auto keys = library().keys();
    for (auto _ : state)
        for (const auto& key : keys) benchmark::DoNotOptimize(library().make(key));
    state.counters["classes"] = double(keys.size());
    state.counters["peakMB"] = bench::peakMegabytes();
}
BENCHMARK(BM_MakeEveryClass)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_MakeDoll(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(library().make(std::string(assets::doll::kGirl)));
    // memory of dolls kept alive
    std::vector<std::unique_ptr<stage::Node>> dolls;
    const double before = heapKilobytes();
    for (int i = 0; i < 50; ++i) dolls.push_back(library().make(std::string(assets::doll::kGirl)));
    state.counters["perDollKB"] = (heapKilobytes() - before) / 50;
    state.counters["peakMB"] = bench::peakMegabytes();
}
BENCHMARK(BM_MakeDoll)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_BareDollTree(benchmark::State& state)
{
    for (auto _ : state) {
        auto girl = std::make_unique<stage::Clip>();
        for (auto name : assets::doll::kLayers) {
            auto layer = std::make_unique<stage::Clip>();
            layer->setName(std::string(name));
            girl->addChild(std::move(layer));
        }
        benchmark::DoNotOptimize(girl);
    }
}
BENCHMARK(BM_BareDollTree)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_RenderDoll(benchmark::State& state)
{
    auto doll = library().make(std::string(assets::doll::kGirl));
    auto surface = stage::Surface::create(400, 600);
    for (auto _ : state) {
        surface->clear();
        stage::drawInto(*surface, *doll, stage::Matrix::translation(200, 0));
        benchmark::DoNotOptimize(surface);
    }
}
BENCHMARK(BM_RenderDoll)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    // The cold build: every factory registered and every class made once, drawings included.
    const auto start = std::chrono::steady_clock::now();
    for (const auto& key : library().keys()) benchmark::DoNotOptimize(library().make(key));
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("cold build of all art: %.1f ms, %zu classes, peak %.1f MB\n", ms, library().keys().size(),
                bench::peakMegabytes());
    return bench::runWithRatios(argc, argv, {{"make_doll_vs_bare_tree", "BM_MakeDoll", "BM_BareDollTree"}});
}
