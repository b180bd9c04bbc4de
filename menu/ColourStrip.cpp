// The swipe of the colour strips and preview strips: a press grabs the strip and drags it
// sideways, the per-frame tick measures its velocity while held and coasts it after release
// with friction, faster braking near the ends and a dead stop at either end. All strips share
// the menu's swipe state and its two limits. The velocity the swipe leaves behind is also the
// guard that keeps the click ending a swipe from picking. Peers: menu/Sampling.h (swatches
// into colours), menu/ColourStrip.h.
#include "menu/ColourStrip.h"

#include <algorithm>

#include "menu/MenuPanel.h"
#include "stage/Container.h"
#include "stage/Stage.h"

namespace poppet {

namespace {

constexpr const char* kStartItemSwipe = "startItemSwipe";
constexpr const char* kEndItemSwipe = "endItemSwipe";
constexpr const char* kRollOutSwipe = "rollOutSwipe";
constexpr const char* kEnterFrameItemSwipe = "enterFrameItemSwipe";

// A strip scrolls so that its right end can reach x = 300 of its parent, its left end x = 0.
constexpr double kWindowWidth = 300;
// Coasting stops once |velocity| falls inside this band.
constexpr double kStopBand = 0.05;
// Within this distance of an end, a coast towards that end halves its velocity each tick.
constexpr double kBrakeZone = 50;

void stopTick(MenuPanel& menu)
{
    menu.clip().removeListener(stage::EventType::EnterFrame, kEnterFrameItemSwipe);
}

}  // namespace

void startItemSwipe(MenuPanel& menu, stage::Container& strip)
{
    menu.currentDragItem = &strip;
    menu.isDragging = true;
    menu.velocity = 0;
    menu.leftLimit = 0;
    menu.rightLimit = kWindowWidth - strip.width();

    // Horizontal only, between the two limits. A strip narrower than the window has its right
    // limit above 0, so the range runs the other way: it can be pulled right while held and
    // snaps back to 0 on the first coasting tick.
    double lo = std::min(*menu.rightLimit, menu.leftLimit);
    double hi = std::max(*menu.rightLimit, menu.leftLimit);
    menu.stage().startDrag(strip, stage::Rect{lo, strip.y(), hi - lo, 0});
    // Read after the grab, not before: placing a scrolled strip under the finger through the
    // menu's scale can shift its x by a rounding error, which the held ticks would take for a
    // move and the velocity guard would then refuse a tap that lasts a few frames.
    menu.previous = strip.x();

    menu.clip().addListener(stage::EventType::EnterFrame, kEnterFrameItemSwipe,
                            [&menu](stage::Event&) { enterFrameItemSwipe(menu); });
}

void endItemSwipe(MenuPanel& menu)
{
    // Only our own drag: another node being dragged (a draggie) is not ours to drop.
    if (stage::Node* strip = menu.currentDragItem.get(); strip && menu.stage().draggedNode() == strip)
        menu.stage().stopDrag();
    menu.isDragging = false;
}

void rollOutSwipe(MenuPanel& menu) { endItemSwipe(menu); }

void enterFrameItemSwipe(MenuPanel& menu)
{
    stage::Node* strip = menu.currentDragItem.get();
    if (!strip) {  // the strip died with its panel: nothing left to coast
        stopTick(menu);
        return;
    }

    if (menu.isDragging) {
        // The average of the last velocity and this tick's move: a finger at rest for a tick
        // halves it, but it only returns to exactly 0 at the next press.
        menu.velocity = (menu.velocity + (strip->x() - menu.previous.value_or(strip->x()))) * 0.5;
        menu.previous = strip->x();
        return;
    }

    menu.velocity *= menu.friction;
    strip->setX(strip->x() + menu.velocity);
    if (menu.velocity > -kStopBand && menu.velocity < kStopBand) stopTick(menu);

    const double left = menu.leftLimit;
    const double right = menu.rightLimit.value_or(left);
    if (strip->x() > left) {
        strip->setX(left);
        stopTick(menu);
    } else if (strip->x() < right) {
        strip->setX(right);
        stopTick(menu);
    } else if (menu.velocity > 0 && strip->x() > left - kBrakeZone) {
        menu.velocity *= 0.5;
    } else if (menu.velocity < 0 && strip->x() < right + kBrakeZone) {
        menu.velocity *= 0.5;
    }
}

void wireSwipe(MenuPanel& menu, stage::Container& strip)
{
    strip.addListener(stage::EventType::Press, kStartItemSwipe,
                      [&menu, &strip](stage::Event&) { startItemSwipe(menu, strip); });
    strip.addListener(stage::EventType::Release, kEndItemSwipe, [&menu](stage::Event&) { endItemSwipe(menu); });
    strip.addListener(stage::EventType::RollOut, kRollOutSwipe, [&menu](stage::Event&) { rollOutSwipe(menu); });
}

void unwireSwipe(stage::Container& strip)
{
    strip.removeListener(stage::EventType::Press, kStartItemSwipe);
    strip.removeListener(stage::EventType::Release, kEndItemSwipe);
    strip.removeListener(stage::EventType::RollOut, kRollOutSwipe);
}

void endSwipeTracking(MenuPanel& menu) { menu.isDragging = false; }

bool swipeAtRest(const MenuPanel& menu) { return menu.velocity == 0; }

void setRightLimit(MenuPanel& menu, double limit) { menu.rightLimit = limit; }

}  // namespace poppet
