// Drawing an item held in a hand: fills and strokes given in the right hand's doll units,
// with the hand's own silhouette (the skin's outline round the right hand, a fraction outside
// it) kept clear, so the skin's fingers and thumb lie over every handle, stick or strap that
// passes through the grip. An item for the left hand is drawn the same way and mirrored.
// Peers: Fitting.h, Items.cpp.
#pragma once

#include <optional>
#include <vector>

#include "art/kit/Path.h"
#include "art/kit/Palette.h"
#include "stage/Geometry.h"
#include "stage/Graphics.h"

namespace art::wardrobe {

enum class Hand { Right, Left };

// Where an item is held: about the middle of the right fist.
inline constexpr Point kGrip{92.5, 338};

// The right hand's silhouette below the wrist, a little outside the skin (closed polygon).
const std::vector<Point>& handSilhouette();
bool insideHand(Point p);

// Which hand holds item n (from 1), and a hand in the doll's default skin to hold an item where
// there is no doll (a panel's preview), from a little above the wrist.
Hand itemHand(int item);
stage::GraphicsData previewHand(Hand hand);
// The part of item n a thumbnail frames, in the right hand's units (mirrored with the item),
// for the items that reach far from the hand and would read too small framed whole (the
// parasol's canopy, the balloon); nothing for the others.
std::optional<stage::Rect> previewFrame(int item);

class HeldItem {
public:
    // Fills a path with the hand cut out of it (every subpath wound alike, so they add up).
    HeldItem& fill(const Path& p, Rgba colour);
    // Strokes a path, leaving out the parts over the hand.
    HeldItem& stroke(const Path& p, double width, Rgba colour);
    // A fill in `lines` (shading, a filled detail), the hand cut out likewise.
    HeldItem& fillLine(const Path& p, Rgba colour);
    // The same in the item's second outline (`lines2`).
    HeldItem& fill2(const Path& p, Rgba colour);
    HeldItem& stroke2(const Path& p, double width, Rgba colour);
    // A fill and its outline in `lines` (the common case: a part of the item).
    HeldItem& part(const Path& p, Rgba fillColour, Rgba line, double width = kOutline);

    // The sub-layers, mirrored for the left hand.
    stage::GraphicsData shapes(Hand hand) const;
    stage::GraphicsData lines(Hand hand) const;
    stage::GraphicsData lines2(Hand hand) const;

private:
    stage::GraphicsData m_shapes, m_lines, m_lines2;
};

}  // namespace art::wardrobe
