// The wiring, colour zones, look test and control visibility the accessory panels share (see
// panels/AccessoryControls.h).
#include "panels/AccessoryControls.h"

#include "assets/AccessoryPanelsContract.h"
#include "assets/DollContract.h"
#include "core/Layers.h"
#include "menu/ColourStrip.h"
#include "menu/MenuPanel.h"

namespace poppet {

namespace doll = assets::doll;

// Each pair names the layer for a sample's line colour first, then the one for its fill.
const Zone kZones[2] = {{doll::kLines, doll::kShapes}, {doll::kLines2, doll::kShapes2}};

namespace {

// The nodes that carry the listener, looked up afresh on each call. Names the control does not
// have are skipped, and a missing control gives an empty list.
std::vector<stage::Node*> targetsOf(stage::Container& panel, const Wiring& w)
{
    stage::Node* control = panel.childByName(w.control);
    if (!control) return {};
    switch (w.on) {
    case On::Control: return {control};
    case On::EachChild: return childrenOf(panel, w.control);
    case On::NamedChildren: {
        std::vector<stage::Node*> out;
        for (const std::string& name : w.names)
            if (stage::Node* child = nodeAt(control, name)) out.push_back(child);
        return out;
    }
    }
    return {};
}

stage::Container* scrollingStrip(stage::Container& panel, const Wiring& w)
{
    return w.scrolls == Scrolls::Yes ? dynamic_cast<stage::Container*>(panel.childByName(w.control)) : nullptr;
}

}  // namespace

void attach(MenuPanel& menu, stage::Container& panel, const Wiring& w)
{
    const bool guarded = w.scrolls == Scrolls::Yes;
    // The handler is copied into the listener, so the wiring need not outlive this call; the menu
    // is held by reference and must.
    for (stage::Node* target : targetsOf(panel, w))
        target->addListener(stage::EventType::Click, w.key, [&menu, handler = w.handler, guarded](stage::Event& e) {
            if (guarded && !swipeAtRest(menu)) return;  // the click that ends a swipe picks nothing
            handler(menu, e);
        });
    if (stage::Container* strip = scrollingStrip(panel, w)) wireSwipe(menu, *strip);
}

void detach(stage::Container& panel, const Wiring& w)
{
    // Finds the targets by the same lookup as attach(), so the control's children and the key must
    // still be those it was attached with.
    for (stage::Node* target : targetsOf(panel, w)) target->removeListener(stage::EventType::Click, w.key);
    if (stage::Container* strip = scrollingStrip(panel, w)) unwireSwipe(*strip);
}

// Takes the node whose listener is running, not the leaf that was hit; null when that node is no
// container.
stage::Container* clickedStrip(stage::Event& e) { return dynamic_cast<stage::Container*>(e.currentTarget); }

std::optional<double> opacityOf(stage::Node* holder, std::string_view sub)
{
    stage::Node* layer = nodeAt(holder, sub);
    // No value is kept apart from an opacity of 0: tintZone() leaves the opacity alone for the
    // first and applies the second.
    if (!layer) return std::nullopt;
    return layer->alpha();
}

void tintZone(const std::vector<stage::Node*>& holders, const Zone& zone, const Sample& colours,
              std::optional<double> opacity)
{
    for (stage::Node* holder : holders) {
        if (stage::Node* lines = nodeAt(holder, zone.lines)) lines->setColorTransform(colours.line);
        if (stage::Node* shapes = nodeAt(holder, zone.shapes)) {
            shapes->setColorTransform(colours.fill);
            // Set after the tint, so the opacity asked for is the one that stays.
            if (opacity) shapes->setAlpha(*opacity);
        }
    }
}

void setOpacity(const std::vector<stage::Node*>& holders, std::string_view sub, double opacity)
{
    for (stage::Node* holder : holders)
        if (stage::Node* layer = nodeAt(holder, sub)) layer->setAlpha(opacity);
}

// Leaves out the alpha terms, so the same colour at another opacity still matches; wearsLook()
// compares opacities separately.
bool sameTintColour(const stage::ColorTransform& a, const stage::ColorTransform& b)
{
    return a.redMultiplier == b.redMultiplier && a.greenMultiplier == b.greenMultiplier &&
           a.blueMultiplier == b.blueMultiplier && a.redOffset == b.redOffset && a.greenOffset == b.greenOffset &&
           a.blueOffset == b.blueOffset;
}

// A hidden piece wears no look. Otherwise every listed frame, tint and opacity must agree, and the
// first difference settles it.
bool wearsLook(stage::Node& piece, stage::Node& preview, const LookTerms& look)
{
    if (!piece.visible()) return false;
    auto both = [&](std::string_view sub, auto same) {
        stage::Node* a = nodeAt(&piece, sub);
        stage::Node* b = nodeAt(&preview, sub);
        // A layer missing on either side counts as a match, so one list of terms can serve pieces
        // that lack some of the layers.
        return !a || !b || same(*a, *b);
    };
    for (std::string_view sub : look.frames)
        if (!both(sub, [](stage::Node& a, stage::Node& b) { return frameOf(&a) == frameOf(&b); })) return false;
    for (std::string_view sub : look.tints)
        if (!both(sub, [](stage::Node& a, stage::Node& b) { return sameTintColour(a.colorTransform(), b.colorTransform()); }))
            return false;
    for (std::string_view sub : look.opacities)
        if (!both(sub, [](stage::Node& a, stage::Node& b) { return a.alpha() == b.alpha(); })) return false;
    return true;
}

// Carries over place, size and colour; the target's frame and visibility stay as they were.
void copyWholeTransform(const stage::Node& from, stage::Node& to)
{
    to.setMatrix(from.matrix());
    to.setColorTransform(from.colorTransform());
}

void showControl(stage::Container& panel, std::string_view control, bool shown)
{
    if (stage::Node* node = panel.childByName(control)) node->setVisible(shown);
    // The well is a sibling of the control, found by its name plus the suffix. Either may be
    // missing, and the other is still switched.
    const std::string well = std::string(control) + std::string(assets::accessories::kWellSuffix);
    if (stage::Node* node = panel.childByName(well)) node->setVisible(shown);
}

std::vector<stage::Node*> childrenOf(stage::Container& panel, std::string_view control)
{
    // A list of its own, so a caller may add or remove children while walking it. The pointers own
    // nothing and hold only as long as the children live.
    std::vector<stage::Node*> out;
    if (auto* list = dynamic_cast<stage::Container*>(panel.childByName(control)))
        for (const auto& child : list->children()) out.push_back(child.get());
    return out;
}

}  // namespace poppet
