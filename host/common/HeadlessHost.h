// HeadlessHost: runs the game without a window, for tests, screenshots and bug reports. It
// owns a stage at a fixed display size (in points) and density with a seeded random source, a
// captured debug log and an in-memory photo library, makes the root from the asset library and
// drives it with pointer actions and ticks. Pointer actions and pixel reads are in points like
// the game's layout; the frame and its screenshots are in device pixels. poppet-play's script
// (host/common/Script.h) and the tests' harness both use it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/common/MemoryPhotoLibrary.h"
#include "stage/AssetLibrary.h"
#include "stage/Platform.h"
#include "stage/Stage.h"

namespace host {

struct HeadlessOptions {
    int width = 375;  // points
    int height = 812;
    double density = 1;  // device pixels per point
    uint64_t seed = 1;
    std::string rootKey = "mainScene";
    bool photosSupported = true;
    // Off, the frame is rendered only when it is looked at (pixel, shot, a test's frame()), so
    // long scripted runs cost game logic, not drawing; the benchmarks turn it on to measure
    // the per-frame path a window takes.
    bool renderEachTick = false;
};

class HeadlessHost {
public:
    using Registrar = std::function<void(stage::AssetLibrary&)>;
    // `registrar` fills the library (art and game); `logSink` sees each debug line as written.
    HeadlessHost(HeadlessOptions options, const Registrar& registrar, stage::CapturedLog::Sink logSink = {});
    ~HeadlessHost();

    // Makes the root from the library and adds it to the display; false (with a reason) for
    // an unknown class key.
    bool start(std::string* error = nullptr);

    stage::Stage& stage() { return *m_stage; }
    stage::AssetLibrary& library() { return m_library; }
    stage::Node* root() const { return m_root.get(); }
    MemoryPhotoLibrary& photos() { return m_photos; }
    stage::CapturedLog& log() { return m_log; }
    const HeadlessOptions& options() const { return m_options; }

    void tick(int n = 1);
    void press(double x, double y);
    void move(double x, double y);
    void release(double x, double y);
    void tap(double x, double y);  // press, release, one tick
    void drag(double x1, double y1, double x2, double y2, int steps = 10);

    stage::Node* find(std::string_view path, std::string* error = nullptr);
    // A display point whose pointer target is the node or inside it.
    std::optional<stage::Point> pointTargeting(stage::Node& node);
    bool tapNode(std::string_view path, std::string* error = nullptr);

    // The colour at display point (x, y): the device pixel under the centre of that point, so
    // a flat area reads the same at every density (at density 1, pixel (x, y) itself).
    stage::Rgba pixel(int x, int y);
    // Writes the rendered frame, in device pixels, as PNG; false with the system's reason
    // ("No space left on device").
    bool shot(const std::string& file, std::string* error = nullptr);

private:
    HeadlessOptions m_options;
    stage::FixedDisplay m_display;
    stage::SeededRandom m_random;
    stage::CapturedLog m_log;
    MemoryPhotoLibrary m_photos;
    stage::AssetLibrary m_library;
    std::unique_ptr<stage::Stage> m_stage;
    stage::NodeRef m_root;
};

}  // namespace host
