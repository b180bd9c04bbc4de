// What the accessory panels (11 to 14) share: wiring a control's click handler (on the control
// itself or on each of its children, with the swipe and the velocity guard for scrolling
// strips), colour zones (a line sub-layer and a filled sub-layer tinted together, the fill
// keeping a saved opacity), the look test that tells a worn piece from one to dress, the copy of
// a sub-layer's whole transform, and showing a control with its well. Every routine skips what
// the art lacks. Peers: panels/ShoesPanel.cpp, panels/StyledAccessories.cpp,
// panels/CapePanel.cpp.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "menu/Sampling.h"
#include "stage/Container.h"
#include "stage/Events.h"

namespace poppet {

class MenuPanel;

// ---- Wiring ---------------------------------------------------------------------------------

using ClickHandler = std::function<void(MenuPanel&, stage::Event&)>;

// Where a click handler goes: on the control (strips, palettes, buttons), on each of its
// children (preview rows, alpha rows), or on its children of the given names.
enum class On { Control, EachChild, NamedChildren };
// A scrolling strip is wired to the swipe and its click has the velocity guard.
enum class Scrolls { No, Yes };

struct Wiring {
    std::string control;  // a child of the panel
    std::string key;      // the handler's name, its listener key
    On on;
    Scrolls scrolls;
    ClickHandler handler;
    std::vector<std::string> names = {};  // On::NamedChildren
};

void attach(MenuPanel& menu, stage::Container& panel, const Wiring& w);
void detach(stage::Container& panel, const Wiring& w);

// The strip a colour handler was attached to (the click's current target), or null.
stage::Container* clickedStrip(stage::Event& e);

// ---- Colour zones ---------------------------------------------------------------------------

// One colour zone of a piece: its outline and its fill.
struct Zone {
    std::string_view lines;
    std::string_view shapes;
};
// The first zone (`lines`, `shapes`) and the second (`lines2`, `shapes2`).
extern const Zone kZones[2];

// The opacity of the sub-layer `sub` of `holder`, if both exist.
std::optional<double> opacityOf(stage::Node* holder, std::string_view sub);
// On every holder: the zone's lines take the line colour, its shapes the fill colour, and then
// the opacity given (a tint sets the opacity too, so a colour change would lose it otherwise).
void tintZone(const std::vector<stage::Node*>& holders, const Zone& zone, const Sample& colours,
              std::optional<double> opacity);
// On every holder: `sub` takes the opacity.
void setOpacity(const std::vector<stage::Node*>& holders, std::string_view sub, double opacity);

// ---- Looks ----------------------------------------------------------------------------------

// What the look test compares between the doll's piece and the clicked preview: the frames of
// some sub-layers, the tint colours (RGB of the tint) of some, the opacities of some.
struct LookTerms {
    std::vector<std::string_view> frames;
    std::vector<std::string_view> tints;
    std::vector<std::string_view> opacities;
};
// The piece is shown and looks like the preview in every respect the look names. A sub-layer
// missing on either side is not compared.
bool wearsLook(stage::Node& piece, stage::Node& preview, const LookTerms& look);
// The RGB multipliers and offsets agree: the same colour, whatever the opacity.
bool sameTintColour(const stage::ColorTransform& a, const stage::ColorTransform& b);
// Placement and tint of `from` onto `to`.
void copyWholeTransform(const stage::Node& from, stage::Node& to);

// ---- Controls -------------------------------------------------------------------------------

// Shows or hides a control of the panel and its well (`<control>Well`).
void showControl(stage::Container& panel, std::string_view control, bool shown);
// The children of a control of the panel, in order (none when the art lacks it).
std::vector<stage::Node*> childrenOf(stage::Container& panel, std::string_view control);

}  // namespace poppet
