// The renderer against its baselines at 1170 x 2532, on a synthetic dressing screen: 300
// tinted vector shapes in 30 groups (three of them cached), plus a cached colour strip.
//   render_vs_cairo      the stage drawing the whole tree (no cache, no partial frame) / raw
//                        Cairo drawing the same paths, colours and matrices (goal 1.1)
//   colour_matrix_vs_copy, glow_vs_copy
//                        a lit character's filters on an 800 x 1200 group (a figure in the
//                        middle, the rest transparent) / a plain copy of the same pixels
// plus the time of an 800 x 1200 capture. The game's own frames (the idle tick, strip ticks,
// taps, panel changes, the scene drag, each through the real per-frame path) and the real
// dressing screen against a Cairo replay are game_bench's. The reporter prints, after Google
// Benchmark's table, `ratio NAME VALUE goal GOAL` from the medians of the repetitions; times
// from another machine mean nothing, the ratios are the result. peakMB is the process's peak
// resident size.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "stage/AssetLibrary.h"
#include "stage/Capture.h"
#include "stage/Container.h"
#include "stage/Shape.h"
#include "stage/Stage.h"
#include "stage/Surface.h"
#include "stage/detail/RenderCache.h"
#include "stage/render/FilterPasses.h"
#include "stage/render/Renderer.h"

namespace {

using namespace stage;

constexpr int kWidth = 1170, kHeight = 2532;

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// One garment-like drawing: a curved body with an outline, a pocket, a seam line.
std::shared_ptr<const GraphicsData> garment(int variant)
{
    auto g = std::make_shared<GraphicsData>();
    double w = 60 + 10 * (variant % 4), h = 80 + 8 * (variant % 5);
    g->lineStyle(2, Rgba::fromHex(0x333333)).beginFill(Rgba::fromHex(0xffffff));
    g->moveTo(0, 0).curveTo(w / 2, -12, w, 0).lineTo(w + 8, h).cubicTo(w * 0.7, h + 14, w * 0.3, h + 14, -8, h).closePath();
    g->endFill();
    g->lineStyle(0).beginFill(Rgba::fromHex(0xdddddd)).drawRoundRect(w * 0.3, h * 0.4, w * 0.4, h * 0.25, 6).endFill();
    g->lineStyle(1.5, Rgba::fromHex(0x555555)).moveTo(w * 0.5, 4).lineTo(w * 0.5, h);
    return g;
}

ColorTransform tintOf(int i)
{
    static const uint32_t colours[] = {0xe63946, 0xf1c453, 0x2a9d8f, 0x457b9d, 0x9b5de5, 0xf15bb5, 0x00bbf9, 0x8ac926};
    return ColorTransform::solid(Rgba::fromHex(colours[i % 8]));
}

// The dressing screen under `root`. With `cached`, groups 0, 10 and 20 and the strip cache
// as bitmaps. Returns the strip.
Container& buildScreen(Container& root, bool cached)
{
    for (int gi = 0; gi < 30; ++gi) {
        auto& group = root.add(std::make_unique<Container>());
        group.setPosition(40 + (gi % 5) * 220, 40 + (gi / 5) * 380);
        group.setScale(1.5);
        for (int si = 0; si < 10; ++si) {
            auto& s = group.add(std::make_unique<Shape>(garment(gi + si)));
            s.setPosition((si % 2) * 40, (si / 2) * 40);
            s.setRotation((si - 5) * 3);
            s.setColorTransform(tintOf(gi * 10 + si));
        }
        if (cached && gi % 10 == 0) group.setCacheAsBitmap(true);
    }
    auto& strip = root.add(std::make_unique<Container>());
    strip.setPosition(0, kHeight - 200);
    for (int i = 0; i < 40; ++i) {
        auto& sw = strip.add(std::make_unique<Shape>());
        sw.editGraphics().lineStyle(3, Rgba::fromHex(0x222222)).beginFill(Rgba::fromHex(0xffffff)).drawCircle(0, 0, 60).endFill();
        sw.setPosition(80 + i * 140, 100);
        sw.setColorTransform(tintOf(i));
    }
    if (cached) strip.setCacheAsBitmap(true);
    return strip;
}

// What raw Cairo is given: every shape's concatenated matrix, its drawing, its tint.
struct FlatShape {
    Matrix matrix;
    const GraphicsData* graphics;
    ColorTransform tint;
};

void flatten(const Node& n, const Matrix& parent, const ColorTransform& parentColor, std::vector<FlatShape>& out)
{
    Matrix m = parent * n.matrix();
    ColorTransform ct = parentColor * n.colorTransform();
    if (auto* s = dynamic_cast<const Shape*>(&n)) out.push_back({m, &s->graphics(), ct});
    if (auto* c = dynamic_cast<const Container*>(&n))
        for (const auto& child : c->children()) flatten(*child, m, ct, out);
}

void setColour(cairo_t* cr, Rgba c, const ColorTransform& ct)
{
    Rgba t = ct.apply(c);
    cairo_set_source_rgba(cr, t.r / 255.0, t.g / 255.0, t.b / 255.0, t.a / 255.0);
}

// The baseline: the same commands straight to Cairo, one fill then its stroke per run.
void drawRaw(cairo_t* cr, const std::vector<FlatShape>& shapes)
{
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const FlatShape& s : shapes) {
        cairo_matrix_t cm;
        cairo_matrix_init(&cm, s.matrix.a, s.matrix.b, s.matrix.c, s.matrix.d, s.matrix.tx, s.matrix.ty);
        cairo_set_matrix(cr, &cm);
        const SolidFill* fill = nullptr;
        LineStyle line;
        Point cur;
        auto finish = [&] {
            if (fill) {
                setColour(cr, fill->color, s.tint);
                cairo_fill_preserve(cr);
            }
            if (line.width > 0) {
                setColour(cr, line.color, s.tint);
                cairo_set_line_width(cr, line.width);
                cairo_stroke_preserve(cr);
            }
            cairo_new_path(cr);
        };
        for (const GraphicsCommand& c : s.graphics->commands) {
            if (auto* bf = std::get_if<BeginFill>(&c)) finish(), fill = std::get_if<SolidFill>(&bf->fill);
            else if (std::holds_alternative<EndFill>(c)) finish(), fill = nullptr;
            else if (auto* ls = std::get_if<LineStyle>(&c)) finish(), line = *ls;
            else if (auto* mv = std::get_if<MoveTo>(&c)) cairo_move_to(cr, mv->p.x, mv->p.y), cur = mv->p;
            else if (auto* ln = std::get_if<LineTo>(&c)) cairo_line_to(cr, ln->p.x, ln->p.y), cur = ln->p;
            else if (auto* q = std::get_if<CurveTo>(&c)) {
                cairo_curve_to(cr, cur.x + 2.0 / 3 * (q->control.x - cur.x), cur.y + 2.0 / 3 * (q->control.y - cur.y),
                               q->p.x + 2.0 / 3 * (q->control.x - q->p.x), q->p.y + 2.0 / 3 * (q->control.y - q->p.y), q->p.x, q->p.y);
                cur = q->p;
            } else if (auto* cu = std::get_if<CubicTo>(&c)) {
                cairo_curve_to(cr, cu->c1.x, cu->c1.y, cu->c2.x, cu->c2.y, cu->p.x, cu->p.y);
                cur = cu->p;
            } else if (std::holds_alternative<ClosePath>(c)) cairo_close_path(cr);
        }
        finish();
    }
}

void BM_CairoSamePaths(benchmark::State& state)
{
    Container root;
    buildScreen(root, false);
    std::vector<FlatShape> shapes;
    flatten(root, Matrix{}, ColorTransform{}, shapes);
    auto frame = Surface::create(kWidth, kHeight);
    cairo_t* cr = cairo_create(frame->cairoSurface());
    for (auto _ : state) {
        drawRaw(cr, shapes);
        cairo_surface_flush(frame->cairoSurface());
        benchmark::ClobberMemory();
    }
    cairo_destroy(cr);
    state.counters["peakMB"] = peakMegabytes();
}
BENCHMARK(BM_CairoSamePaths)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_StageFullRender(benchmark::State& state)
{
    Container root;
    buildScreen(root, false);
    auto frame = Surface::create(kWidth, kHeight);
    render::renderFrame(root, *frame);
    for (auto _ : state) {
        // Forget the last frame, so this one is drawn whole rather than only what changed.
        root.renderCache()->frame.reset();
        render::renderFrame(root, *frame);
        benchmark::ClobberMemory();
    }
    state.counters["peakMB"] = peakMegabytes();
}
BENCHMARK(BM_StageFullRender)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// A stage showing the cached screen, as the game runs it.
struct LiveStage {
    FixedDisplay display{kWidth, kHeight};
    SeededRandom random{1};
    CapturedLog log;
    AssetLibrary library;
    Stage stage{Platform{&display, &random, &log, nullptr}, library};
    LiveStage()
    {
        buildScreen(stage.root(), true);
        stage.renderIfNeeded();
    }
};

void BM_Capture800x1200(benchmark::State& state)
{
    LiveStage live;
    for (auto _ : state) benchmark::DoNotOptimize(capture(live.stage.root(), 800, 1200, Matrix::scaling(0.6, 0.45)));
    state.counters["peakMB"] = peakMegabytes();
}
BENCHMARK(BM_Capture800x1200)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// An 800 x 1200 group as a lit character makes it: a figure of flat, anti-aliased fills in
// the middle, transparent around it.
std::shared_ptr<Surface> litGroup()
{
    auto group = Surface::create(800, 1200);
    cairo_t* cr = cairo_create(group->cairoSurface());
    auto fill = [&](uint32_t hex, double alpha) {
        cairo_set_source_rgba(cr, ((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha);
        cairo_fill(cr);
    };
    cairo_arc(cr, 400, 260, 90, 0, 2 * M_PI), fill(0xf2c6a0, 1);                       // head
    cairo_arc(cr, 400, 230, 100, M_PI, 2 * M_PI), fill(0x6b3a1e, 1);                   // hair
    cairo_rectangle(cr, 330, 350, 140, 300), fill(0xe63946, 1);                         // body
    cairo_rectangle(cr, 270, 360, 50, 260), cairo_rectangle(cr, 480, 360, 50, 260);    // arms
    fill(0xf2c6a0, 1);
    cairo_rectangle(cr, 340, 650, 50, 360), cairo_rectangle(cr, 410, 650, 50, 360);    // legs
    fill(0xf2c6a0, 1);
    cairo_arc(cr, 400, 500, 60, 0, 2 * M_PI), fill(0xffffff, 0.5);                     // a sheer layer
    cairo_destroy(cr);
    group->markChanged();
    return group;
}

// Copies the untouched group into the work surface, then runs the filters on it.
void runFilters(benchmark::State& state, const FilterList& filters)
{
    auto pristine = litGroup();
    auto work = Surface::create(800, 1200);
    cairo_surface_t* from = pristine->cairoSurface();
    cairo_surface_t* to = work->cairoSurface();
    const size_t bytes = size_t(cairo_image_surface_get_stride(from)) * 1200;
    for (auto _ : state) {
        cairo_surface_flush(to);
        std::memcpy(cairo_image_surface_get_data(to), cairo_image_surface_get_data(from), bytes);
        cairo_surface_mark_dirty(to);
        render::applyFilters(to, filters, 1, 1);
        benchmark::ClobberMemory();
    }
}

// What a lit backdrop gives a doll, and its copy.
void BM_FilterColourMatrix(benchmark::State& state)
{
    ColorMatrixFilter tint;
    tint.matrix = {1.02, 0, 0, 0, 6, 0, 0.94, 0, 0, 2, 0, 0, 0.85, 0, 0, 0, 0, 0, 1, 0};
    runFilters(state, {tint});
}
BENCHMARK(BM_FilterColourMatrix)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_FilterGlow(benchmark::State& state)
{
    GlowFilter glow;
    glow.color = Rgba::fromHex(0xff9c5e);
    glow.alpha = 0.6;
    glow.blurX = glow.blurY = 26;
    glow.strength = 1.5;
    glow.quality = 2;
    runFilters(state, {glow});
}
BENCHMARK(BM_FilterGlow)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// Baseline: the copy alone.
void BM_GroupCopy(benchmark::State& state) { runFilters(state, {}); }
BENCHMARK(BM_GroupCopy)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    return bench::runWithRatios(argc, argv,
                                {{"render_vs_cairo", "BM_StageFullRender", "BM_CairoSamePaths", 1.1},
                                 {"colour_matrix_vs_copy", "BM_FilterColourMatrix", "BM_GroupCopy", 10},
                                 {"glow_vs_copy", "BM_FilterGlow", "BM_GroupCopy", 30}});
}
