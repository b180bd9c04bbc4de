#include "menu/MarksDriver.h"

#include "stage/Clip.h"

namespace poppet {

namespace {

constexpr const char* kRefreshMarks = "selectionMarks";
constexpr const char* kWatchPress = "pressedLook";
constexpr const char* kWatchRelease = "pressedLookEnds";

}  // namespace

// The listeners go with the host's clip, whose behaviour (the owner of this) dies only with it.
MarksDriver::MarksDriver(stage::Clip& host, stage::Stage& stage, Current current)
    : m_host(host), m_current(std::move(current)), m_pressed(host, stage)
{
    host.addListener(stage::EventType::EnterFrame, kRefreshMarks, [this](stage::Event&) { refresh(); });
    host.addListener(stage::EventType::Press, kWatchPress, [this](stage::Event& e) { m_pressed.pressed(e); });
    host.addListener(stage::EventType::Release, kWatchRelease, [this](stage::Event&) { m_pressed.released(); });
}

bool MarksDriver::watches(const stage::Node& node) { return node.hasListener(stage::EventType::Press, kWatchPress); }

void MarksDriver::refresh()
{
    // A hidden host (a menu in scene mode, the scene bar while dressing) shows nothing to mark.
    if (!shownBelow(m_host, nullptr)) return;
    const InForce now = m_current ? m_current() : InForce{};
    if (now.marks) now.marks->refresh(now.sources);
    m_pressed.refresh();
}

}  // namespace poppet
