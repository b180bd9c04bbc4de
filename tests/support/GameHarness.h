// GameHarness: the whole game (art and game classes) in a headless host, for tests that play it
// as a player would: pointer events at screen positions, ticks, then the tree, the debug log,
// the pixels and the photo library.
//   GameHarness h(375, 812);          // display size, seed 1, root "mainScene"
//   h.tick(3); h.tapNode("characters.#top.panels.nextPanel");
//   EXPECT_EQ(h.get<stage::Clip>("characters.#top.girl").scaleX(), 3);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/common/HeadlessHost.h"
#include "stage/Container.h"

namespace testsupport {

class GameHarness {
public:
    explicit GameHarness(int width = 375, int height = 812, uint64_t seed = 1, std::string rootKey = "mainScene",
                         bool photosSupported = true);

    host::HeadlessHost& host() { return m_host; }
    stage::Stage& stage() { return m_host.stage(); }
    stage::Node& root() { return *m_host.root(); }
    host::MemoryPhotoLibrary& photos() { return m_host.photos(); }
    const std::vector<std::string>& logLines() { return m_host.log().lines(); }

    // The node at the path, or null (the test fails with the reason).
    stage::Node* find(std::string_view path);
    // The node at the path as T; the test aborts when it is missing or of another kind.
    template <class T> T& get(std::string_view path)
    {
        auto* node = dynamic_cast<T*>(find(path));
        requireFound(node != nullptr, path);
        return *node;
    }

    void tick(int n = 1) { m_host.tick(n); }
    void press(double x, double y) { m_host.press(x, y); }
    void move(double x, double y) { m_host.move(x, y); }
    void release(double x, double y) { m_host.release(x, y); }
    void tap(double x, double y) { m_host.tap(x, y); }
    void drag(double x1, double y1, double x2, double y2, int steps = 10) { m_host.drag(x1, y1, x2, y2, steps); }
    // Taps a point that targets the node; false (and a test failure) when none does.
    bool tapNode(std::string_view path);
    // The display point that tapNode would use.
    stage::Point pointOf(std::string_view path);

    stage::Rgba pixel(int x, int y) { return m_host.pixel(x, y); }
    void shot(const std::string& file);

    // Runs start-up until the title screen waits (3 frames and the first character's frames).
    void startUp() { tick(4); }

private:
    void requireFound(bool found, std::string_view path);
    host::HeadlessHost m_host;
};

}  // namespace testsupport
