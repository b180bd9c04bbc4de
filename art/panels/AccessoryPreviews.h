// The previews of panels 12 to 14, made from the wardrobe's own designs (art/wardrobe/): a Clip
// that holds a design's sub-layers (or, for the hood and cape buttons, several doll layers as
// named clips) on the design's frame, scaled and placed so the design's own bounds fill a tile
// of the panel, over a white card the size of the tile that takes the tap, with a pale mannequin
// of the doll for scale where the doll would be (behind the jewellery, in front of the wings),
// cut to the tile. The placement lives on the preview itself, so its sub-layers keep the
// plain transform of the doll's and a handler may copy transforms between the two.
// Peers: AccessoryPanelsArt.cpp (where the previews go), art/wardrobe/Wardrobe.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "art/kit/DesignClip.h"
#include "stage/Clip.h"
#include "stage/Geometry.h"

namespace art::accessories {

// One thing stacked inside a preview, back to front.
struct Stacked {
    enum class Kind { SubLayers, NamedClip, Mannequin };
    Kind kind;
    const Layer* designs = nullptr;  // SubLayers, NamedClip
    std::string name;                // NamedClip: the clip's name (`cape1`)
};
inline Stacked subLayersOf(const Layer& designs) { return {Stacked::Kind::SubLayers, &designs, ""}; }
inline Stacked clipOf(const Layer& designs, std::string name) { return {Stacked::Kind::NamedClip, &designs, std::move(name)}; }
inline Stacked mannequin() { return {Stacked::Kind::Mannequin, nullptr, ""}; }

// Framing: the whole design, or the right one of a pair of earrings or bracelets, shown large:
// the preview's sub-layers then hold the same designs with the left one left out, so nothing
// reaches past the tile.
enum class Framing { Whole, RightOne };

// A preview named `name` showing design `frame` of every stacked layer, fitted to `tile` (in the
// units of the panel it will be added to).
std::unique_ptr<stage::Clip> makePreview(std::string name, const std::vector<Stacked>& stack, int frame, stage::Rect tile,
                                         Framing framing = Framing::Whole);

// The bounds of design `frame` of `designs` in doll units (the right half only with RightOne).
stage::Rect designBounds(const Layer& designs, int frame, Framing framing = Framing::Whole);

}  // namespace art::accessories
