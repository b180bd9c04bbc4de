// The menu kit: the few pieces every dressing panel is built from, so all seventeen panels share
// one frame, one tab look and one button look. A panel lives in menu units (the character's
// units: the doll at zoom 1 is 400 x 600); its art is 1200 units high and its controls keep to
// the bottom 480 (y 720 to 1200), so the doll shows above them on every device class. On phones
// the display is 720 units wide (x -360 to 360); the arrows take the two ends of the header row.
//
//   y 716 ┌──────────────────────── panel background ────────────────────────┐
//   y 724 │ [prevPanel]   [tab1] [tab2] [tab3]   (header row)   [nextPanel]   │
//   y 820 │ content area: previews, strips, rows, buttons                     │
//  y 1192 └───────────────────────────────────────────────────────────────────┘
//
// Touch targets: a button is at least 86 units on its shorter side (44 display pixels at the
// tall phone's menu scale of 0.52), a swatch or preview at least 62 (32 pixels).
// Peers: art/menu/Icons.h (icon drawings), art/menu/MenuArt.cpp (the menu and panels 3-17).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/Clip.h"
#include "stage/Container.h"
#include "stage/Geometry.h"
#include "stage/Graphics.h"
#include "stage/Shape.h"

namespace art::menu {

using stage::Rect;
using stage::Rgba;

// The menu's frame, in menu units.
inline constexpr double kMenuHeight = 1200;
inline constexpr double kControlsTop = 720;                      // controls live below this line
// The card ends 8 units above the frame's bottom, its shadow 5: the standard phones put the
// frame's bottom on the display's edge, where the card's rim would otherwise touch it.
inline constexpr Rect kPanelBox{-356, 716, 712, 476};             // the panel background
inline constexpr Rect kHeaderRow{-352, 724, 704, 90};             // arrows at its ends, tabs between
inline constexpr Rect kTabRow{-250, 726, 500, 88};                // where the tabs go
inline constexpr Rect kContentArea{-348, 822, 696, 368};          // everything else
inline constexpr double kArrowY = 769;                            // centre of the arrows
inline constexpr double kMinButton = 86;                          // shortest side of a button
inline constexpr double kMinSwatch = 62;                          // shortest side of a swatch/preview

// Colours of the menu: soft cream and rose.
namespace ui {
inline constexpr Rgba kPanel = Rgba::fromHex(0xfff7f3);
inline constexpr Rgba kPanelEdge = Rgba::fromHex(0xe8bccb);
inline constexpr Rgba kWell = Rgba::fromHex(0xf7e6ec);            // sunken area behind strips
inline constexpr Rgba kAccent = Rgba::fromHex(0xe07fa3);
inline constexpr Rgba kAccentDark = Rgba::fromHex(0xa84d72);
inline constexpr Rgba kAccentPale = Rgba::fromHex(0xfbe1ea);
inline constexpr Rgba kButton = Rgba::fromHex(0xffffff);
inline constexpr Rgba kInk = Rgba::fromHex(0x5b3a4a);             // labels and icons
inline constexpr Rgba kShadow = Rgba::fromHex(0x7a4a5e, 60);
}  // namespace ui

// The panel's background card (a Shape named "panelBackground"), covering kPanelBox.
std::unique_ptr<stage::Shape> panelBackground();

// A tab: a Container named `name` ("tab1") at the centre of `box`, holding the Clip `tab`
// (frame 1 selected, 2 not selected, 3 the start look: not selected, with a small sparkle
// that invites a first tap) and the label on top. The tab starts on frame 1.
std::unique_ptr<stage::Container> makeTab(const std::string& name, const std::string& label, Rect box);
// The box of tab `index` (from 0) of `count` tabs spread over kTabRow.
Rect tabBox(int index, int count);
// Adds `tab1` .. `tabN` with these labels to the panel, spread over kTabRow.
void addTabs(stage::Container& panel, const std::vector<std::string>& labels);

// Buttons: a Clip named `name` whose origin is the centre of its drawing, with a white face,
// a rose rim and a soft shadow; the icon (drawn around 0, 0) or the label sits on top.
// Round buttons have diameter `size`; pill buttons are `width` x `height`.
std::unique_ptr<stage::Clip> makeRoundButton(const std::string& name, const stage::GraphicsData& icon,
                                             double size = kMinButton);
// The face of a round button alone (for buttons whose frames change their icon).
stage::GraphicsData roundButtonFace(double size = kMinButton);
// `labelSize` 0 sizes the label to the button.
std::unique_ptr<stage::Clip> makePillButton(const std::string& name, const std::string& label, double width,
                                            double height = kMinButton, const stage::GraphicsData* icon = nullptr,
                                            double labelSize = 0);

// A label (DejaVu Sans, bold) centred at x 0 with its baseline at y 0.
std::unique_ptr<stage::Node> makeLabel(const std::string& text, double size, Rgba colour = ui::kInk);

// A strip window: a sunken well behind `window` and a mask over it, added to `panel` (the well
// just below `strip`, the mask above it), so a strip that scrolls sideways shows (and takes
// presses) only inside the window. `strip` must already be a child of `panel`.
void addStripWindow(stage::Container& panel, stage::Node& strip, Rect window);

// A clip whose frame N shows drawing N (one Shape per frame); it starts on frame 1.
std::unique_ptr<stage::Clip> makeFramesClip(const std::string& name, const std::vector<stage::GraphicsData>& frames);

// Drawing helpers for the pieces above.
stage::GraphicsData roundRect(Rect box, double radius, Rgba fill);
stage::GraphicsData roundRectOutlined(Rect box, double radius, Rgba fill, double lineWidth, Rgba line);

}  // namespace art::menu
