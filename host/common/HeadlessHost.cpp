/*
 * Drives a stage from code in place of a window and a user. The constructor wires the stage to the
 * host's own display, random source, log and photo library; start then adds the root that find and
 * tapNode search from. Pointer actions go straight to the stage, while tap and drag also run ticks
 * so that the game can react. Reading a pixel or taking a shot first renders whatever is pending.
 */
#include "host/common/HeadlessHost.h"

#include <cmath>

#include "host/common/FileWrite.h"
#include "host/common/PointTargeting.h"
#include "host/common/Printable.h"
#include "stage/Container.h"
#include "stage/NodePath.h"

namespace host {

HeadlessHost::HeadlessHost(HeadlessOptions options, const Registrar& registrar, stage::CapturedLog::Sink logSink)
    : m_options(std::move(options)),
      m_display(m_options.width, m_options.height, m_options.density),
      m_random(m_options.seed),
      m_log(std::move(logSink)),
      m_photos(m_options.photosSupported)
{
    if (registrar) registrar(m_library);
    // The platform points at members of this host. They are declared before m_stage, so they are
    // destroyed after it.
    stage::Platform platform{&m_display, &m_random, &m_log, &m_photos};
    m_stage = std::make_unique<stage::Stage>(platform, m_library);
    m_stage->setRendersOnTick(m_options.renderEachTick);
}

HeadlessHost::~HeadlessHost() = default;

bool HeadlessHost::start(std::string* error)
{
    if (!m_library.has(m_options.rootKey)) {
        if (error) *error = "unknown root class " + quoted(m_options.rootKey);
        return false;
    }
    auto root = m_library.make(m_options.rootKey);
    if (!root) {
        if (error) *error = "cannot make root class " + quoted(m_options.rootKey);
        return false;
    }
    // The stage takes ownership of the node; m_root only refers to it.
    m_root = &m_stage->root().addChild(std::move(root));
    return true;
}

void HeadlessHost::tick(int n)
{
    for (int i = 0; i < n; ++i) m_stage->tick();
}

void HeadlessHost::press(double x, double y) { m_stage->pointerPress({x, y}); }
void HeadlessHost::move(double x, double y) { m_stage->pointerMove({x, y}); }
void HeadlessHost::release(double x, double y) { m_stage->pointerRelease({x, y}); }

void HeadlessHost::tap(double x, double y)
{
    press(x, y);
    release(x, y);
    tick();
}

void HeadlessHost::drag(double x1, double y1, double x2, double y2, int steps)
{
    press(x1, y1);
    for (int i = 1; i <= steps; ++i) {
        // From x 0 to 100 in 10 steps the moves land on 10, 20 and so on to 100, with a tick after
        // each, plus one after the release. With 0 steps the press is followed directly by the
        // release.
        double t = double(i) / steps;
        move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        tick();
    }
    release(x2, y2);
    tick();
}

stage::Node* HeadlessHost::find(std::string_view path, std::string* error)
{
    if (!root()) {
        if (error) *error = "no root";
        return nullptr;
    }
    return stage::resolvePath(*root(), path, error);
}

std::optional<stage::Point> HeadlessHost::pointTargeting(stage::Node& node)
{
    // The host:: prefix is needed: the member of the same name would otherwise hide the free
    // function.
    return host::pointTargeting(*m_stage, node);
}

bool HeadlessHost::tapNode(std::string_view path, std::string* error)
{
    stage::Node* node = find(path, error);
    if (!node) return false;
    auto p = pointTargeting(*node);
    if (!p) {
        if (error) *error = "no point of the display targets " + quoted(path);
        return false;
    }
    tap(p->x, p->y);
    return true;
}

stage::Rgba HeadlessHost::pixel(int x, int y)
{
    m_stage->renderIfNeeded();
    const double d = m_stage->density();
    // At density 2, x = 3 gives 3.5 * 2 = 7, so device column 7 is read. floor keeps x = -1
    // outside the frame, at -1 for density 1, where a plain cast would round to 0.
    return m_stage->frame().pixel(int(std::floor((x + 0.5) * d)), int(std::floor((y + 0.5) * d)));
}

bool HeadlessHost::shot(const std::string& file, std::string* error)
{
    m_stage->renderIfNeeded();
    return writePngFile(file, m_stage->frame(), error);
}

}  // namespace host
