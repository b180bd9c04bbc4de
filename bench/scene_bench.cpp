// The scene's costly moments on the whole game (art and classes) in the headless host at
// 375 x 812: doRedraw for 1 and 8 characters against the bare captures it must make, and one
// save against one full render of the same display. The reporter prints candidate / baseline
// per pair; times from another machine mean nothing, the ratio is the result.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "art/Art.h"
#include "host/common/HeadlessHost.h"
#include "shell/BackgroundsPanel.h"
#include "shell/Game.h"
#include "shell/MainScene.h"
#include "shell/SceneParts.h"
#include "stage/Capture.h"
#include "stage/Stage.h"
#include "stage/Surface.h"

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// A started game with n characters done in scene mode, on a lit backdrop.
struct Scene {
    explicit Scene(int characters)
        : host(options(), [](stage::AssetLibrary& library) {
              art::registerArt(library);
              poppet::registerGame(library);
          })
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
    static host::HeadlessOptions options()
    {
        host::HeadlessOptions o;
        o.width = 375;
        o.height = 812;
        return o;
    }
    host::HeadlessHost host;
    poppet::MainScene* main = nullptr;
    poppet::BackgroundsPanel* panel = nullptr;
};

void BM_DoRedraw(benchmark::State& state)
{
    Scene scene(int(state.range(0)));
    for (auto _ : state) scene.main->doRedraw();
    state.counters["peakMB"] = peakMegabytes();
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
    state.counters["peakMB"] = peakMegabytes();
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
    state.counters["peakMB"] = peakMegabytes();
}
BENCHMARK(BM_Save)->Iterations(30)->Unit(benchmark::kMillisecond);  // each save keeps a copy

// Baseline: drawing the same scene once onto a surface of the saved size, nothing moved or hidden.
void BM_BareSceneDraw(benchmark::State& state)
{
    Scene scene(2);
    const stage::Clip& main = scene.main->clip();
    auto surface = stage::Surface::create(scene.panel->savingWidth, scene.panel->savingHeight);
    for (auto _ : state) stage::drawInto(*surface, main, main.concatenatedMatrix());
    state.counters["peakMB"] = peakMegabytes();
}
BENCHMARK(BM_BareSceneDraw)->Unit(benchmark::kMillisecond);

// Prints the usual table, then candidate / baseline for each pair.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            std::string key = r.benchmark_name();
            key = key.substr(0, key.find("/iterations:"));
            key = key.substr(0, key.find("/repeats:"));
            key = key.substr(0, key.find("_median"));
            // The median of the repetitions when there is one, else the last run.
            if (median || !m_medians.count(key)) m_times[key] = r.GetAdjustedRealTime();
            if (median) m_medians[key] = true;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const std::pair<const char*, const char*> pairs[] = {{"BM_DoRedraw/1", "BM_BareCaptures/1"},
                                                             {"BM_DoRedraw/8", "BM_BareCaptures/8"},
                                                             {"BM_Save", "BM_BareSceneDraw"}};
        for (const auto& [candidate, baseline] : pairs) {
            auto c = m_times.find(candidate), b = m_times.find(baseline);
            if (c != m_times.end() && b != m_times.end() && b->second > 0)
                std::printf("%s / %s = %.2f\n", candidate, baseline, c->second / b->second);
        }
    }

private:
    std::map<std::string, bool> m_medians;
    std::map<std::string, double> m_times;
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
