// The yardstick every benchmark measures an interaction against: the screen as it stands drawn
// whole on one thread, every vector and filter painted, only the bitmap caches the game asked
// for reused (render::drawWhole). The stage's own frames keep images of still layers and of
// filter output, so nudging something and rendering no longer costs a whole frame; this does,
// and it changes nothing the next frame sees.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/support/BenchSupport.h"
#include "stage/Stage.h"
#include "stage/Surface.h"
#include "stage/render/Renderer.h"

namespace bench {

class WholeFrame {
public:
    // Draws the stage's screen whole onto a surface of the frame's size; its milliseconds.
    double drawMs(stage::Stage& stage)
    {
        if (!m_surface || m_surface->width() != stage.pixelWidth() || m_surface->height() != stage.pixelHeight())
            m_surface = stage::Surface::create(stage.pixelWidth(), stage.pixelHeight());
        const auto t = std::chrono::steady_clock::now();
        stage::render::drawWhole(stage.root(), *m_surface, stage.density());
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    }

private:
    std::shared_ptr<stage::Surface> m_surface;
};

// A benchmark's body that times the whole frame of `stage` as it stands (what changed rendered
// first), the baseline of a `..._vs_full_frame` ratio, with the process's peak memory; the
// screen is left as it stood.
inline void timeWholeFrame(benchmark::State& state, stage::Stage& stage)
{
    stage.renderIfNeeded();
    WholeFrame whole;
    for (auto _ : state) benchmark::DoNotOptimize(whole.drawMs(stage));
    state.counters["peakMB"] = peakMegabytes();
}

}  // namespace bench
