// The marks' art contract as constants: the class keys of the selection mark (the ring and badge
// that show which preview, swatch or thumbnail is the current choice) and of the pressed look
// (the glow that answers a press on a control), the names of the mark's parts, their frames and
// the few measures the game needs to place them. The art (art/menu/MarkArt.cpp) draws from
// these, the game (menu/SelectionMarks.h, menu/PressedLook.h) places them, and
// assets/catalogue/Marks.cpp checks the art against them.
#pragma once

#include <array>
#include <string_view>

namespace assets::marks {

// Class keys.
inline constexpr std::string_view kSelectionMark = "selectionMark";
inline constexpr std::string_view kPressedLook = "pressedLook";

// The selection mark's frames: its looks.
inline constexpr int kChosenLook = 1;  // a ring and a check: the current choice
inline constexpr int kWornLook = 2;    // a ring and a cross: worn, and a second tap takes it off
inline constexpr int kSelectionMarkFrames = 2;

// Its parts, the same on both frames. A corner is drawn around the corner point of the box it
// frames and reaches kCornerReach units along both edges from it; a side is drawn one unit long
// from (0, 0) along its edge (top and bottom along x, left and right along y), to be stretched
// between the corners; the badge is drawn around its centre, which sits kBadgeInset units in
// from the box's bottom-right corner. Measures are in menu units.
inline constexpr std::string_view kTopLeft = "topLeft";
inline constexpr std::string_view kTopRight = "topRight";
inline constexpr std::string_view kBottomRight = "bottomRight";
inline constexpr std::string_view kBottomLeft = "bottomLeft";
inline constexpr std::array<std::string_view, 4> kCorners = {kTopLeft, kTopRight, kBottomRight, kBottomLeft};
inline constexpr std::string_view kTop = "top";
inline constexpr std::string_view kRight = "right";
inline constexpr std::string_view kBottom = "bottom";
inline constexpr std::string_view kLeft = "left";
inline constexpr std::array<std::string_view, 4> kSides = {kTop, kRight, kBottom, kLeft};
inline constexpr std::string_view kBadge = "badge";
inline constexpr double kCornerReach = 9;
inline constexpr double kBadgeInset = 12;
// The ring's stroke runs along the box's edge and reaches this far to either side of it.
inline constexpr double kRingHalfWidth = 2.5;

// The pressed look: a glow drawn around (0, 0) at radius kPressedRadius, scaled to the pressed
// control. It grows in on frames 1 to kPressedHeld, stays there while the finger holds, and
// fades out on the frames after it; its last frame shows nothing.
inline constexpr double kPressedRadius = 50;
inline constexpr int kPressedHeld = 3;
inline constexpr int kPressedFrames = 9;

}  // namespace assets::marks
