// GamePlayer: the whole game in the headless host, driven as the window host drives it, for
// benchmarks that time what a player waits for. One frame of play is the pointer events that
// arrived, one tick (clips, listeners, frame scripts, the render if anything changed) and the
// frame's upload: the window host copies what was rendered into its texture, and the headless
// equivalent copies the same pixels into a buffer of the frame's size. Screens are given in
// points and a density, so "1170" is 390 x 844 points at 3 pixels a point. The render threads
// are the stage's own (the machine's cores, up to 8) unless POPPET_RENDER_THREADS says.
#pragma once

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/support/BenchGame.h"
#include "bench/support/WholeFrame.h"
#include "host/common/HeadlessHost.h"
#include "shell/Game.h"
#include "stage/AssetLibrary.h"
#include "stage/Container.h"
#include "stage/Stage.h"
#include "stage/Surface.h"
#include "stage/detail/RenderCache.h"
#include "stage/render/Damage.h"
#include "stage/render/Renderer.h"

namespace bench {

struct Screen {
    const char* name;  // as the benchmarks report it: the frame's pixel width
    int width, height;  // points
    double density;
};
inline constexpr Screen kBigPhone{"1170", 390, 844, 3};  // 1170 x 2532 pixels
inline constexpr Screen kTallPhone{"375", 375, 812, 1};
inline constexpr Screen kScreens[] = {kBigPhone, kTallPhone};

using Clock = std::chrono::steady_clock;
inline double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

class GamePlayer {
public:
    explicit GamePlayer(const Screen& screen) : m_host(windowLike(screen.width, screen.height, screen.density), registerArtAndGame)
    {
        if (!m_host.start()) std::abort();
        if (const char* threads = std::getenv("POPPET_RENDER_THREADS")) stage().setRenderThreads(std::atoi(threads));
    }

    host::HeadlessHost& host() { return m_host; }
    stage::Stage& stage() { return m_host.stage(); }

    // What the window host does after the events of a frame: one tick, then the upload.
    void frame()
    {
        m_host.tick();
        upload();
    }
    // The copy into the window's texture, when a new frame was rendered: the rectangles the
    // last frame redrew, or all of it when it was drawn whole.
    // Two renders since the last upload: the first one's rectangles are gone, so all of it.
    void upload()
    {
        if (stage().renderCount() == m_uploaded) return;
        const bool one = stage().renderCount() == m_uploaded + 1;
        m_uploaded = stage().renderCount();
        const stage::Surface& frame = stage().frame();
        const size_t rowBytes = size_t(frame.width()) * 4;
        m_texture.resize(rowBytes * frame.height());
        const unsigned char* pixels = frame.data();
        const int stride = frame.stride();
        const std::vector<stage::PixelRect> all{{0, 0, frame.width(), frame.height()}};
        for (const stage::PixelRect& r : one ? stage().lastRedrawn() : all) {
            for (int y = r.y; y < r.y + r.height; ++y)
                std::memcpy(m_texture.data() + y * rowBytes + size_t(r.x) * 4, pixels + size_t(y) * stride + size_t(r.x) * 4,
                            size_t(r.width) * 4);
        }
    }
    // One tap as the player makes it: press and release at p, then the frame.
    void tap(stage::Point p)
    {
        m_host.press(p.x, p.y);
        m_host.release(p.x, p.y);
        frame();
    }
    bool tapNode(const std::string& path)
    {
        auto p = pointOf(path);
        if (!p) return false;
        tap(*p);
        return true;
    }
    std::optional<stage::Point> pointOf(const std::string& path)
    {
        stage::Node* node = m_host.find(path);
        return node ? m_host.pointTargeting(*node) : std::nullopt;
    }
    // Frames until one renders nothing (at most `limit`).
    void settle(int limit = 48)
    {
        for (int i = 0; i < limit; ++i) {
            const uint64_t before = stage().renderCount();
            frame();
            if (stage().renderCount() == before) return;
        }
    }
    // The yardstick: the screen as it stands drawn whole on one thread (bench/support/WholeFrame.h).
    double fullRenderMs() { return m_whole.drawMs(stage()); }
    // The frame drawn whole by the stage through its real path (tiles, kept images), as when
    // all of the screen changed.
    double wholeFrameMs()
    {
        stage().root().renderCache()->frame.reset();
        stage().requestRender();
        const auto t = Clock::now();
        stage().renderIfNeeded();
        upload();
        return msSince(t);
    }

    // The title played through to the first character on the face panel.
    void toDressing()
    {
        m_host.tick(80);
        if (!tapNode("titleScreen.playGame")) std::abort();
        settle();
    }

private:
    host::HeadlessHost m_host;
    std::vector<unsigned char> m_texture;
    WholeFrame m_whole;
    uint64_t m_uploaded = 0;
};

}  // namespace bench
