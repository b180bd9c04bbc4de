/*
 * Answers a press with a glow that is moved on one frame per tick. pressed() only records the
 * control and where its box stood; the drawing is left to refresh(), which must be called every
 * tick. The held flag steers the playhead: while it is set the glow stops at the held frame, and
 * once released() or a swipe clears it the glow runs on to its last frame, where end() lets go of
 * the control. One clip is made on first need and hidden between presses.
 */
#include "menu/PressedLook.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/MarksContract.h"
#include "menu/SelectionMarks.h"
#include "stage/AssetLibrary.h"
#include "stage/Clip.h"
#include "stage/Stage.h"

namespace poppet {

namespace marks = assets::marks;

namespace {

// How far the control may move under a held finger before the press counts as a swipe.
constexpr double kSwipeSlack = 0.5;

bool listensForTaps(const stage::Node& n)
{
    return n.hasListeners(stage::EventType::Click) || n.hasListeners(stage::EventType::Press);
}

stage::Node* maskAbove(stage::Node& node, const stage::Node& host)
{
    for (stage::Node* n = &node; n && n != &host; n = n->parent())
        if (n->mask()) return n->mask();
    return nullptr;
}

}  // namespace

PressedLook::PressedLook(stage::Container& host, stage::Stage& stage) : m_host(host), m_stage(stage) {}

PressedLook::~PressedLook() = default;

stage::Node* PressedLook::controlPressed(stage::Node* target, const stage::Node& host)
{
    stage::Node* control = nullptr;
    for (stage::Node* n = target; n && n != &host; n = n->parent())
        if (listensForTaps(*n)) {
            control = n;
            break;
        }
    // A target outside the host climbs past it towards the root and may meet a listener there, so
    // the control found must still prove to be below the host.
    if (!control || !host.isAncestorOf(*control)) return nullptr;
    // A plain container that listens for its children: the child the finger is on.
    if (control->kind() == stage::NodeKind::Container && target != control)
        for (stage::Node* n = target; n; n = n->parent())
            if (n->parent() == control) return n;
    return control;
}

void PressedLook::pressed(const stage::Event& e)
{
    stage::Node* control = controlPressed(e.target, m_host);
    if (!control) return;
    m_control = control;
    // Kept in the host's coordinates, so a move of the host itself does not count as a swipe.
    m_startBox = shownBounds(*control, m_host);
    m_started = false;
    m_held = true;
}

void PressedLook::released() { m_held = false; }

stage::Clip* PressedLook::look()
{
    if (auto* clip = m_look.as<stage::Clip>()) return clip;
    auto made = m_stage.library().make(std::string(marks::kPressedLook));
    auto* clip = dynamic_cast<stage::Clip*>(made.get());
    if (!clip) return nullptr;
    clip->setName("pressedLook");
    clip->setMouseEnabled(false);  // presses go through to the control beneath
    clip->setMouseChildren(false);
    m_look = &m_host.addChild(std::move(made));
    return clip;
}

void PressedLook::end()
{
    m_control = nullptr;
    m_held = false;
    if (auto* clip = m_look.as<stage::Clip>()) clip->setVisible(false);
}

void PressedLook::refresh()
{
    stage::Node* control = m_control.get();
    if (!control) return end();
    if (!shownBelow(*control, &m_host)) return end();
    stage::Clip* glow = look();
    if (!glow) return end();

    const stage::Rect box = shownBounds(*control, m_host);
    if (!m_started) {
        m_started = true;
        glow->gotoAndStop(1);
    } else {
        if (m_held) {
            const bool moved = std::abs(box.x - m_startBox.x) > kSwipeSlack || std::abs(box.y - m_startBox.y) > kSwipeSlack;
            // The box and the pointer are both taken in the root's coordinates here.
            const bool slidOff = !control->boundsIn(&m_stage.root()).contains(m_stage.pointerPosition());
            // Nothing but a new press sets the flag again, so a finger that slides back does not
            // relight the glow.
            if (moved || slidOff) m_held = false;
        }
        const int stopAt = m_held ? marks::kPressedHeld : glow->totalFrames();
        if (glow->currentFrame() < stopAt) glow->nextFrame();
        if (!m_held && glow->currentFrame() >= glow->totalFrames()) return end();
    }
    glow->setPosition(box.x + box.width / 2, box.y + box.height / 2);
    // The shorter side decides: a 40 by 20 box gets a glow of radius 10.
    glow->setScale(std::max(0.0, std::min(box.width, box.height) / 2 / marks::kPressedRadius));
    glow->setMask(maskAbove(*control, m_host));
    glow->setVisible(true);
}

}  // namespace poppet
