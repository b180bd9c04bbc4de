#include "menu/Sampling.h"

#include "menu/MenuPanel.h"
#include "stage/Capture.h"
#include "stage/Container.h"
#include "stage/Stage.h"
#include "stage/Surface.h"

namespace poppet {

namespace {

constexpr int kSampleWidth = 19;
constexpr int kSampleHeight = 2;
constexpr int kLineColumn = 18;

}  // namespace

std::shared_ptr<stage::Surface> snapClip(const stage::Node& node)
{
    // In the node's own coordinates: a strip scrolled anywhere samples the same.
    return stage::captureOnWhite(node, kSampleWidth, kSampleHeight);
}

Sample getColours(MenuPanel& menu, const stage::Node& swatch)
{
    menu.samplingSurface = snapClip(swatch);
    // Alpha is ignored: the capture is over white, so a see-through swatch samples lighter.
    stage::Rgba fill = menu.samplingSurface->pixel(0, 0);
    stage::Rgba line = menu.samplingSurface->pixel(kLineColumn, 0);
    fill.a = line.a = 255;
    // The menu's own alpha terms are kept, so a tint made here leaves its layer opaque unless
    // the menu itself is faded.
    const stage::ColorTransform& base = menu.clip().colorTransform();
    menu.newColour = base.withSolidColor(fill);
    menu.newColourLines = base.withSolidColor(line);
    menu.lastSample = line;  // the last pixel read
    return {*menu.newColour, *menu.newColourLines};
}

stage::Node& swatchUnderPointer(MenuPanel& menu, stage::Container& strip)
{
    stage::Stage& stage = menu.stage();
    auto hits = stage.objectsUnderPoint(stage.pointerPosition());
    // Front to back: the first leaf inside the strip is what the click landed on.
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        stage::Node* leaf = it->node;
        if (leaf == &strip || !strip.isAncestorOf(*leaf)) continue;
        // The innermost clip holding that leaf is the swatch; a leaf of the strip's own (its
        // tray) means the click fell between swatches.
        for (stage::Node* n = leaf->parent(); n && n != &strip; n = n->parent())
            if (n->kind() == stage::NodeKind::Clip) return *n;
        return strip;
    }
    return strip;
}

Sample sampleClicked(MenuPanel& menu, stage::Container& strip) { return getColours(menu, swatchUnderPointer(menu, strip)); }

}  // namespace poppet
