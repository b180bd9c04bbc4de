// Sub-layer clips with one design per frame. A DesignLayer holds the drawings of one sub-layer
// (`lines`, `shapes`, `colours1`, `liner` ...) and a timeline built once whose frame N places
// design N as a single Shape, so every instance made from it shares both the timeline and the
// drawings: a hundred previews cost one set of drawings. An empty drawing shows nothing on its
// frame. A Layer groups named DesignLayers into a styled layer or a piece: a one-frame clip
// whose children are the sub-layer clips, back to front, all starting on frame 1.
// Peers: Path.h, Palette.h; the families that use these are in art/doll/ and art/panels/.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stage/Clip.h"
#include "stage/Graphics.h"
#include "stage/Timeline.h"

namespace art {

class DesignLayer {
public:
    explicit DesignLayer(std::vector<stage::GraphicsData> designs);

    int count() const { return m_timeline->totalFrames(); }
    const stage::GraphicsData& design(int frame) const;  // 1-based
    const std::shared_ptr<const stage::Timeline>& timeline() const { return m_timeline; }

    // A new clip named `name`, stopped on frame 1, whose frame N shows design N.
    std::unique_ptr<stage::Clip> make(std::string name) const;

private:
    std::vector<std::shared_ptr<const stage::GraphicsData>> m_designs;
    std::shared_ptr<const stage::Timeline> m_timeline;
};

// The name of the one Shape a design clip places on each frame.
inline constexpr std::string_view kDesignShapeName = "design";

class Layer {
public:
    // Sub-layers back to front; every one should have the same number of designs. A sub-layer
    // can start hidden (a gold foil) or at an opacity (make-up).
    Layer& add(std::string name, std::shared_ptr<const DesignLayer> designs, bool visible = true,
               double alpha = 1);
    Layer& add(std::string name, std::vector<stage::GraphicsData> designs, bool visible = true,
               double alpha = 1);
    // The last sub-layer added is drawn through a bitmap cache (a mask that must work by its
    // pixels' opacity, and what it masks, both need one).
    Layer& cached();

    // The number of designs (of the first sub-layer).
    int count() const;
    const DesignLayer* sub(std::string_view name) const;  // null when absent
    struct Sub {
        std::string name;
        std::shared_ptr<const DesignLayer> designs;
        bool visible = true;
        double alpha = 1;
        bool cacheAsBitmap = false;
    };
    const std::vector<Sub>& subs() const { return m_subs; }

    // A new one-frame clip named `name` holding one design clip per sub-layer, all on frame 1.
    std::unique_ptr<stage::Clip> make(std::string name) const;

private:
    std::vector<Sub> m_subs;
};

// Sends every named sub-layer clip directly inside `layer` to `frame` (a design clip helper for
// art that shows a chosen design: previews, contact sheets).
void showDesign(stage::Container& layer, int frame);

// The standard sub-layers of a patterned garment piece from one silhouette and one outline per
// design: `lines` (the outline and shading), `shapes` (the silhouette in the neutral fill),
// `shapes2` and `shapes3` (copies of the silhouette: the pattern layers, whose first child is
// the Shape whose first fill the pattern engine replaces; hidden until a pattern is drawn) and
// `gold` (the silhouette in foil, hidden until the gold toggle shows it). A solid tint replaces the fill's colour, so `fill` is
// only the design's own colour before the player picks one (and in its preview until then).
struct PieceDesign {
    stage::GraphicsData silhouette;        // a filled path, colour ignored
    stage::GraphicsData lines;             // outline and shading, in their own colours
    stage::Rgba fill = stage::Rgba::fromHex(0xf4ede6);  // the light neutral of art/kit/Palette.h
};
Layer garmentLayer(const std::vector<PieceDesign>& designs);

// Shapes drawn from one silhouette in one colour: the pattern layers and fills above.
stage::GraphicsData recoloured(const stage::GraphicsData& silhouette, stage::Rgba colour);

}  // namespace art
