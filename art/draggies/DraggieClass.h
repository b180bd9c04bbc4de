// A draggie class: one palette piece's drawings by sub-layer, and the clip the library makes from
// them. A piece is a one-frame clip whose children are, back to front, an invisible `pad` (so a
// thin strand or a small clip is as easy to press as any piece: at least kMinPiece doll units
// each way), one design clip per sub-layer in the order of its kind, and for a twinkling piece a
// `crazyEffect` that sparkles on top (a playing clip, so the game never caches such a copy).
// Every piece is drawn around its own origin, so the palette's flips, turns and scales pivot on
// its middle. Each kind's file holds a table of rows, one per class key of the contract.
// Peers: DraggieKit.h, Figure.h, HairDraggies.cpp, FabricShapes.cpp, FabricPatches.cpp,
// FabricRibbons.cpp, Animals*.cpp, DraggieArt.cpp (registration).
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "art/draggies/DraggieKit.h"
#include "art/kit/DesignClip.h"
#include "stage/Clip.h"

namespace art::draggies {

// The smallest side of a piece's pad, in doll units: 32 display pixels at the tall phone's zoom
// (1.04 pixels a unit).
inline constexpr double kMinPiece = 31;

struct DraggieArt {
    struct Sub {
        std::string_view name;
        GraphicsData drawing;
    };
    std::vector<Sub> subs;   // back to front
    bool twinkle = false;    // a crazyEffect sparkle at twinkleAt
    Point twinkleAt;
    double twinkleSize = 6;
};

// The three kinds, each with its sub-layers in drawing order.
struct HairPiece {
    GraphicsData colours1, colours3, colours2, lines, stuff;  // stuff: the accessory's own colours
    // The shadow colour lies behind the main mass (a braid's core, a ringlet's far side) rather
    // than over it as an under-layer.
    bool shadowBehind = false;
    DraggieArt art() const;
};
struct FabricPiece {
    GraphicsData shapes, lines, shapes2, lines2;
    bool twinkle = false;
    Point twinkleAt;
    double twinkleSize = 6;
    DraggieArt art() const;
};
struct AnimalPiece {
    GraphicsData shapes, lines, shapes2, lines2, stuff;  // stuff: eyes, nose, mouth, cheeks
    DraggieArt art() const;
};

struct DraggieRow {
    std::string_view key;
    std::function<DraggieArt()> draw;
    double scale = 1;  // the drawing made smaller or larger as a whole (its lines keep their width)
};

// The art of a row at its scale.
DraggieArt drawRow(const DraggieRow& row);

// A class made from its drawings once; every piece made from it shares them.
class DraggieClass {
public:
    explicit DraggieClass(const DraggieArt& art);
    // A new piece of the class, named after its key.
    std::unique_ptr<stage::Clip> make(std::string_view key) const;

private:
    Layer m_layer;
    std::shared_ptr<const GraphicsData> m_pad;
    std::shared_ptr<const stage::Timeline> m_twinkle;  // null for a piece that does not twinkle
    Point m_twinkleAt;
};

// The tables of each kind (any order; the contract's lists give the palettes' order).
const std::vector<DraggieRow>& hairDraggieRows();
const std::vector<DraggieRow>& fabricShapeRows();
const std::vector<DraggieRow>& fabricPatchRows();
const std::vector<DraggieRow>& fabricRibbonRows();
const std::vector<DraggieRow>& petRows();
const std::vector<DraggieRow>& critterRows();
const std::vector<DraggieRow>& magicRows();

}  // namespace art::draggies
