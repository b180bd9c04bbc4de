// The game as a player meets it, on a big phone (1170 x 2532 pixels: 390 x 844 points at
// density 3) and a tall phone (375 x 812 at 1). Every interaction goes through the real
// per-frame path (bench/support/GamePlayer.h): pointer events routed to the handlers, the tick
// with its render, and the frame's upload. Each is timed alone (manual timing: the set-up
// between iterations is not counted) over repetitions, and the median is the figure.
//   idle_tick         a tick on the face panel when nothing moves
//   strip_drag_tick   a finger moving the skin strip, one frame
//   strip_coast_tick  the strip coasting after a flick, one frame
//   swatch_tap        a tap on a skin swatch: sampling, the re-tint, the frame showing it
//   panel_change      a tap on the next or previous panel arrow and its frame
//   scene_drag_4lit   dragging one of four characters on a lit backdrop, one frame
//   full_render_*     the yardsticks: the same screen drawn whole on one thread, every vector
//                     and filter painted (only the game's own bitmap caches reused)
//   startup_to_dressing  a fresh process from nothing to the first character's dressing
//                     screen (first frame on the way), in full renders of that screen
//   lit_character_mb, character_mb  resident MB each added character costs, lit or not, in
//                     a fresh process on the big phone
//   tile_speedup      the panel change (a frame where nothing can be reused: everything
//                     zooms) on one thread against the machine's cores, up to 8
//   dressing_vs_cairo the dressing screen drawn whole against a straight Cairo replay of
//                     the paths, masks, fills and images that drawing handed Cairo
// After Google Benchmark's table it prints `ratio NAME VALUE goal GOAL` and
// `ms_1170 NAME VALUE goal 16.7` (and `ms_375` the same at 375 x 812).
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/GamePlayer.h"
#include "shell/BackgroundsPanel.h"
#include "shell/MainScene.h"
#include "shell/SceneParts.h"
#include "stage/Clip.h"
#include "stage/render/RenderContext.h"
#include "stage/render/Tiles.h"

namespace {

using bench::Clock;
using bench::GamePlayer;
using bench::msSince;
using bench::Screen;

const std::string kMenu = "characters.#top.panels";
const std::string kSkin = kMenu + ".panels1.skinColours.#";

// The point of a node that a tap there would reach; a node out of reach ends the run.
stage::Point pointOf(GamePlayer& p, const std::string& path)
{
    auto point = p.pointOf(path);
    if (!point) {
        std::fprintf(stderr, "no point of the display reaches %s\n", path.c_str());
        std::abort();
    }
    return *point;
}

// The skin strip back at its start, after a run that scrolled it (set-up, not play).
void resetStrip(GamePlayer& p)
{
    p.settle(400);
    p.host().find(kMenu + ".panels1.skinColours")->setX(0);
    p.settle();
}

// The game on the face panel, one per screen, made once.
GamePlayer& dressing(const Screen& screen)
{
    static std::map<std::string, std::unique_ptr<GamePlayer>> players;
    auto& p = players[screen.name];
    if (!p) {
        p = std::make_unique<GamePlayer>(screen);
        p->toDressing();
    }
    return *p;
}

// Four characters done in scene mode on the sunset backdrop (lit: filters and lit copies), the
// first of them picked up by a press on its body and held.
struct LitScene {
    explicit LitScene(const Screen& screen) : player(screen)
    {
        player.toDressing();
        auto* main = player.host().root()->behaviour<poppet::MainScene>();
        for (int i = 0; i < 4; ++i) {
            if (i > 0) main->addCharacterToScene();
            player.settle();
            stage::Clip* c = main->selectedCharacter();
            main->currentCharacterX = -300 + 600.0 * (i + 0.5) / 4;
            main->doneDollClick(poppet::scene::characterMenuOf(*c));
            player.settle();
        }
        if (!player.tapNode("backgrounds.backdrop.#2")) std::abort();
        player.settle();
        // Press on the front character's doll, as a finger picks it up.
        stage::Clip& front = *main->selectedCharacter();
        stage::Rect body = poppet::scene::dollOf(front).boundsIn(&player.stage().root());
        grab = {body.x + body.width / 2, body.y + body.height * 0.45};
        player.host().press(grab.x, grab.y);
        player.frame();
        if (player.stage().draggedNode() != &front) std::abort();
        player.settle();
    }
    GamePlayer player;
    stage::Point grab;
};

LitScene& litScene(const Screen& screen)
{
    static std::map<std::string, std::unique_ptr<LitScene>> scenes;
    auto& s = scenes[screen.name];
    if (!s) s = std::make_unique<LitScene>(screen);
    return *s;
}

// Times `step` alone each iteration; `prepare` runs untimed before it.
void timed(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& step)
{
    for (auto _ : state) {
        prepare();
        const auto t = Clock::now();
        step();
        state.SetIterationTime(msSince(t) / 1000);
    }
}

void idleTick(benchmark::State& state, Screen screen)
{
    GamePlayer& p = dressing(screen);
    p.settle();
    const uint64_t renders = p.stage().renderCount();
    timed(state, [] {}, [&] { p.frame(); });
    state.counters["renders"] = double(p.stage().renderCount() - renders);
}

// The finger on the second skin swatch moves 6 points a frame, sideways and back.
void stripDragTick(benchmark::State& state, Screen screen)
{
    GamePlayer& p = dressing(screen);
    const stage::Point start = pointOf(p, kSkin + "2");
    p.host().press(start.x, start.y);
    p.frame();
    const uint64_t renders = p.stage().renderCount();
    int step = 0;
    timed(state, [] {}, [&] {
        const double dx = 6.0 * ((step++ / 8) % 2 == 0 ? -1 : 1);
        const stage::Point at = p.stage().pointerPosition();
        p.host().move(at.x + dx, at.y);
        p.frame();
    });
    state.counters["renders"] = double(p.stage().renderCount() - renders);
    const stage::Point at = p.stage().pointerPosition();
    p.host().release(at.x, at.y);
    resetStrip(p);
}

// A flick (press, two quick moves, release) sets the strip coasting; each frame it coasts
// is timed, and a new flick (untimed) starts when it has stopped.
void stripCoastTick(benchmark::State& state, Screen screen)
{
    GamePlayer& p = dressing(screen);
    const stage::Point start = pointOf(p, kSkin + "2");
    bool coasting = false;
    int flicks = 0;
    auto flick = [&] {
        const double dx = (flicks++ % 2 == 0 ? -1 : 1) * 30.0;
        p.host().press(start.x, start.y);
        p.frame();
        p.host().move(start.x + dx, start.y);
        p.frame();
        p.host().move(start.x + 2 * dx, start.y);
        p.frame();
        p.host().release(start.x + 2 * dx, start.y);
    };
    timed(state, [&] { if (!coasting) flick(); }, [&] {
        const uint64_t before = p.stage().renderCount();
        p.frame();
        coasting = p.stage().renderCount() != before;
    });
    state.counters["flicks"] = flicks;
    resetStrip(p);
}

// Taps on the first and third skin swatches in turn, so every tap changes the skin.
void swatchTap(benchmark::State& state, Screen screen)
{
    GamePlayer& p = dressing(screen);
    const stage::Point a = pointOf(p, kSkin + "1"), b = pointOf(p, kSkin + "3");
    bool flip = false;
    const uint64_t renders = p.stage().renderCount();
    timed(state, [] {}, [&] { p.tap((flip = !flip) ? a : b); });
    state.counters["renders"] = double(p.stage().renderCount() - renders);
    p.settle();
}

// Face panel to hair panel and back, a tap on an arrow each time; the frames after the one that
// shows the new panel are let run out untimed.
void panelChange(benchmark::State& state, Screen screen)
{
    GamePlayer& p = dressing(screen);
    const stage::Point next = pointOf(p, kMenu + ".nextPanel");
    p.tap(next);
    p.settle();
    const stage::Point previous = pointOf(p, kMenu + ".prevPanel");
    p.tap(previous);
    p.settle();
    bool forward = true;
    timed(state, [] {}, [&] {
        p.tap(forward ? next : previous);
        forward = !forward;
    });
    if (!forward) p.tap(previous);
    p.settle();
}

// The same panel change with the frame drawn on one thread: the tile speed-up's baseline.
void panelChangeOneThread(benchmark::State& state, Screen screen)
{
    GamePlayer& p = dressing(screen);
    const int threads = p.stage().renderThreads();
    p.stage().setRenderThreads(1);
    panelChange(state, screen);
    p.stage().setRenderThreads(threads);
}

// The held character follows the finger 4 points a frame, to the left and back.
void sceneDrag(benchmark::State& state, Screen screen)
{
    LitScene& s = litScene(screen);
    int step = 0;
    timed(state, [] {}, [&] {
        const double dx = 4.0 * ((step++ / 8) % 2 == 0 ? -1 : 1);
        const stage::Point at = s.player.stage().pointerPosition();
        s.player.host().move(at.x + dx, at.y);
        s.player.frame();
    });
}

void fullRenderDressing(benchmark::State& state, Screen screen)
{
    GamePlayer& p = dressing(screen);
    p.settle();
    for (auto _ : state) state.SetIterationTime(p.fullRenderMs() / 1000);
}

void fullRenderScene(benchmark::State& state, Screen screen)
{
    LitScene& s = litScene(screen);
    for (auto _ : state) state.SetIterationTime(s.player.fullRenderMs() / 1000);
}

// The dressing screen drawn whole by the stage (the yardstick), against the same drawing
// replayed by Cairo: it is recorded once on a Cairo recording surface, and the baseline paints
// that recording onto a frame-sized image. What the stage adds is its walk, its colour
// transforms, and the masks and filter groups it rasterizes (the recording holds their pixels).
void cairoReplay(benchmark::State& state, Screen screen)
{
    GamePlayer& p = dressing(screen);
    p.settle();
    const stage::Surface& frame = p.stage().frame();
    const cairo_rectangle_t extents{0, 0, double(frame.width()), double(frame.height())};
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    {
        cairo_t* cr = cairo_create(recording);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        stage::render::RenderContext ctx;
        ctx.cr = cr;
        ctx.base = stage::Matrix::scaling(screen.density, screen.density);
        ctx.view = stage::Rect{0, 0, double(frame.width()), double(frame.height())};
        ctx.treeImagesOnly = true;  // the yardstick's drawing: filters made anew
        stage::render::drawNode(ctx, p.stage().root(), ctx.base, stage::ColorTransform{});
        cairo_destroy(cr);
    }
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width(), frame.height());
    for (auto _ : state) {
        const auto t = Clock::now();
        cairo_t* cr = cairo_create(image);
        cairo_set_source_surface(cr, recording, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(image);
        state.SetIterationTime(msSince(t) / 1000);
    }
    cairo_surface_destroy(image);
    cairo_surface_destroy(recording);
}

// --- fresh processes: start-up and memory -------------------------------------------------

// The program runs itself with `--child WHAT` and reads one line of numbers back.
std::vector<double> runChild(const char* self, const std::string& what)
{
    const std::string command = std::string(self) + " --child " + what;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {};
    std::vector<double> values;
    double v;
    while (std::fscanf(pipe, "%lf", &v) == 1) values.push_back(v);
    ::pclose(pipe);
    return values;
}

double residentMb()
{
    malloc_trim(0);  // what the allocator holds but nothing uses is not the game's
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Start-up: ms to the first rendered frame, ms to the dressing screen (the first character's
// menu started, four ticks, each rendered and uploaded).
int startupChild()
{
    const auto t = Clock::now();
    GamePlayer p(bench::kBigPhone);
    p.stage().renderIfNeeded();
    p.upload();
    const double first = msSince(t);
    for (int i = 0; i < 4; ++i) p.frame();
    const double dressing = msSince(t);
    std::printf("%.3f %.3f\n", first, dressing);
    return 0;
}

// Memory: resident MB with one character, then with four (each done in scene mode and drawn,
// lit or not), per added character.
int memoryChild(bool lit)
{
    // Three seconds of play, so what no frame shows any more (the title) is let go, as it is.
    auto play = [](GamePlayer& p) {
        for (int i = 0; i < 72; ++i) {
            p.stage().requestRender();
            p.frame();
        }
    };
    GamePlayer p(bench::kBigPhone);
    p.toDressing();
    auto* main = p.host().root()->behaviour<poppet::MainScene>();
    auto done = [&](int i) {
        stage::Clip* c = main->selectedCharacter();
        main->currentCharacterX = -300 + 600.0 * (i + 0.5) / 4;
        main->doneDollClick(poppet::scene::characterMenuOf(*c));
        p.settle();
    };
    done(0);
    if (lit && !p.tapNode("backgrounds.backdrop.#2")) return 1;
    p.settle();
    play(p);
    const double before = residentMb();
    for (int i = 1; i < 4; ++i) {
        main->addCharacterToScene();
        p.settle();
        done(i);
    }
    play(p);
    std::printf("%.3f\n", (residentMb() - before) / 3);
    return 0;
}

// The threads the game's frames are drawn on here.
int renderThreads()
{
    if (const char* threads = std::getenv("POPPET_RENDER_THREADS"); threads && std::atoi(threads) > 0) return std::atoi(threads);
    return stage::render::defaultRenderThreads();
}

// --- the report -----------------------------------------------------------------------------

class Reporter : public benchmark::ConsoleReporter {
public:
    // Without colour codes, so every result line starts at the start of a line.
    Reporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                m_ms[r.run_name.function_name] = r.GetAdjustedRealTime() * msPer(r.time_unit);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        struct Interaction {
            const char* name;
            const char* baseline;
            double goal;
        };
        const Interaction interactions[] = {
            {"idle_tick", "full_render_dressing", 0.01},   {"strip_drag_tick", "full_render_dressing", 0.05},
            {"strip_coast_tick", "full_render_dressing", 0.05}, {"swatch_tap", "full_render_dressing", 0.25},
            {"panel_change", "full_render_dressing", 1},   {"scene_drag_4lit", "full_render_scene", 0.25},
        };
        for (const Interaction& i : interactions) ratio(i.name, i.name + std::string("/1170"), i.baseline + std::string("/1170"), i.goal);
        if (has("panel_change/1170") && has("panel_change_one_thread/1170") && m_ms["panel_change/1170"] > 0)
            std::printf("ratio tile_speedup %.3f goal %.3g\n", m_ms["panel_change_one_thread/1170"] / m_ms["panel_change/1170"],
                        0.7 * renderThreads());
        ratio("dressing_vs_cairo", "full_render_dressing/1170", "cairo_replay/1170", 1.1);
        for (const Interaction& i : interactions)
            for (const char* size : {"1170", "375"})
                if (has(i.name + std::string("/") + size))
                    std::printf("ms_%s %s %.3f goal 16.7\n", size, i.name, m_ms[i.name + std::string("/") + size]);
        std::fflush(stdout);
    }
    bool has(const std::string& name) const { return m_ms.count(name) > 0; }
    double ms(const std::string& name) { return m_ms[name]; }

private:
    void ratio(const char* name, const std::string& candidate, const std::string& baseline, double goal)
    {
        if (!has(candidate) || !has(baseline) || m_ms[baseline] <= 0) return;
        std::printf("ratio %s %.4f goal %g\n", name, m_ms[candidate] / m_ms[baseline], goal);
    }
    static double msPer(benchmark::TimeUnit u)
    {
        switch (u) {
        case benchmark::kNanosecond: return 1e-6;
        case benchmark::kMicrosecond: return 1e-3;
        case benchmark::kMillisecond: return 1;
        default: return 1e3;
        }
    }
    std::map<std::string, double> m_ms;
};

// Fixed counts, so untimed set-up (a flick before each coast) cannot stretch a run.
constexpr int kIterations = 16;

void registerAll()
{
    using Fn = void (*)(benchmark::State&, Screen);
    const std::pair<const char*, Fn> interactions[] = {
        {"full_render_dressing", fullRenderDressing}, {"idle_tick", idleTick},
        {"strip_drag_tick", stripDragTick},           {"strip_coast_tick", stripCoastTick},
        {"swatch_tap", swatchTap},                    {"panel_change", panelChange},
        {"full_render_scene", fullRenderScene},       {"scene_drag_4lit", sceneDrag},
        {"cairo_replay", cairoReplay},
        {"panel_change_one_thread", panelChangeOneThread},
    };
    for (const auto& [name, fn] : interactions)
        for (const Screen& screen : bench::kScreens)
            benchmark::RegisterBenchmark((std::string(name) + "/" + screen.name).c_str(), fn, screen)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(kIterations)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
}

double median(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--child") {
        const std::string what = argv[2];
        if (what == "startup") return startupChild();
        if (what == "memory-lit") return memoryChild(true);
        if (what == "memory-unlit") return memoryChild(false);
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerAll();
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // Fresh processes, five start-ups and one of each memory reading.
    std::vector<double> first, toDressing;
    for (int i = 0; i < 5; ++i) {
        std::vector<double> v = runChild(argv[0], "startup");
        if (v.size() == 2) first.push_back(v[0]), toDressing.push_back(v[1]);
    }
    const double full = reporter.has("full_render_dressing/1170") ? reporter.ms("full_render_dressing/1170") : 0;
    std::printf("startup (fresh process, big phone): first frame %.1f ms, dressing %.1f ms\n", median(first), median(toDressing));
    if (full > 0 && !toDressing.empty()) std::printf("ratio startup_to_dressing %.3f goal 3\n", median(toDressing) / full);
    for (const auto& [name, what] : {std::pair{"lit_character_mb", "memory-lit"}, std::pair{"character_mb", "memory-unlit"}}) {
        std::vector<double> v = runChild(argv[0], what);
        if (!v.empty()) std::printf("ratio %s %.2f goal 8\n", name, v[0]);
    }
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
