#include "art/panels/PatternPaletteArt.h"

#include <memory>
#include <string>
#include <vector>

#include "art/kit/DesignClip.h"
#include "art/kit/Palette.h"
#include "art/menu/Icons.h"
#include "art/menu/MenuKit.h"
#include "art/panels/GarmentPanelLayout.h"
#include "assets/PatternContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Clip.h"

namespace art::garmentpanels {

namespace {

namespace g = assets::garments;
namespace pc = assets::patterns;
namespace d = assets::doll;
namespace L = layout;
using stage::GraphicsData;

// The swatch in its own units: a square of fabric from (0, 0), its corners rounded.
constexpr double kSize = L::kSwatch, kRound = 12;
constexpr Rgba kFabric = hex(0xfbf3ea);
constexpr Rgba kFabricLine = hex(0xb59488);

GraphicsData silhouette()
{
    GraphicsData g;
    g.beginFill(kFabric).drawRoundRect(0, 0, kSize, kSize, kRound).endFill();
    return g;
}

// The outline and a soft fold across the lower corner, in `lines` (so both take the line
// colour); the plain swatch is crossed out as well.
GraphicsData swatchLines(bool plain)
{
    GraphicsData g;
    g.beginFill(withAlpha(kFabricLine, kShadeAlpha))
        .moveTo(kSize, kSize * 0.52)
        .curveTo(kSize * 0.72, kSize * 0.8, kSize * 0.46, kSize)
        .lineTo(kSize - kRound, kSize)
        .curveTo(kSize, kSize, kSize, kSize - kRound)
        .closePath()
        .endFill();
    g.lineStyle(2.5, kFabricLine).drawRoundRect(1.25, 1.25, kSize - 2.5, kSize - 2.5, kRound - 1).lineStyle(0);
    if (plain) {
        const double w = 2.6, a = kSize * 0.24, b = kSize * 0.76;
        g.beginFill(kFabricLine).moveTo(b - w, a - w).lineTo(b + w, a + w).lineTo(a + w, b + w).lineTo(a - w, b - w);
        g.closePath().endFill();
    }
    return g;
}

// Pattern N's bitmap over the silhouette, as the pattern engine fills a piece; nothing when
// the pattern has no bitmap for this layer or the library has none under its key.
GraphicsData patternFill(stage::AssetLibrary& library, std::string_view key)
{
    GraphicsData g;
    if (key.empty()) return g;
    auto bitmap = library.bitmap(std::string(key));
    if (!bitmap) return g;
    g.beginBitmapFill(bitmap, std::string(key), stage::Matrix::scaling(pc::kTileScale, pc::kTileScale),
                      stage::Repeat::Yes, stage::Smoothing::On)
        .drawRoundRect(0, 0, kSize, kSize, kRound)
        .endFill();
    return g;
}

// The swatches' designs: `shapes3` and `shapes2` with one frame per pattern, the others with
// the one drawing every swatch shares (but the plain swatch's crossed-out outline).
struct Swatches {
    Layer patterned, plain;
};

Swatches swatchDesigns(stage::AssetLibrary& library)
{
    const GraphicsData fabric = silhouette();
    const Layer kit = garmentLayer({PieceDesign{fabric, swatchLines(false), kFabric}});
    std::vector<GraphicsData> shapes3, shapes2;
    for (int n = 1; n <= g::kPatterns; ++n) {
        shapes3.push_back(patternFill(library, pc::firstLayer(n, pc::ListGroup::Others)));
        shapes2.push_back(patternFill(library, pc::secondLayer(n)));
    }
    auto pattern1 = std::make_shared<const DesignLayer>(std::move(shapes3));
    auto pattern2 = std::make_shared<const DesignLayer>(std::move(shapes2));
    auto layer = [&](std::vector<GraphicsData> lines) {
        Layer l;
        l.add(std::string(d::kShapes), std::vector<GraphicsData>{recoloured(fabric, kFabric)})
            .add(std::string(d::kShapes3), pattern1)
            .cached()  // the gold's mask, by its pixels: the foil shows in the pattern's shape
            .add(std::string(d::kShapes2), pattern2)
            .add(std::string(d::kGold), std::vector<GraphicsData>{kit.sub(d::kGold)->design(1)}, false)
            .cached()
            .add(std::string(d::kLines), std::move(lines));
        return l;
    };
    return {layer({swatchLines(false)}), layer({swatchLines(true)})};
}

std::unique_ptr<stage::Node> makePalette(const Swatches& swatches)
{
    auto palette = std::make_unique<stage::Clip>();
    const double inset = (L::kSwatchPitch - L::kSwatch) / 2;
    for (int n = 1; n <= g::kPatterns; ++n) {
        auto swatch = (n == 1 ? swatches.plain : swatches.patterned).make(g::patternSwatchName(n));
        for (std::string_view part : {d::kShapes3, d::kShapes2}) swatch->child<stage::Clip>(part)->gotoAndStop(n);
        const int i = n - 1;
        swatch->setPosition(inset + (i % L::kPaletteColumns) * L::kSwatchPitch,
                            inset + (i / L::kPaletteColumns) * L::kSwatchPitch);
        palette->addChild(std::move(swatch));
    }
    constexpr int rows = (g::kPatterns + L::kPaletteColumns - 1) / L::kPaletteColumns;
    static_assert(rows == L::kPaletteRows, "the layout places the palette by its rows");
    auto reset = menu::makeRoundButton(std::string(g::kReset), icons::turn(24, menu::ui::kInk, false));
    reset->setPosition(L::kPaletteColumns * L::kSwatchPitch + L::kResetGap + menu::kMinButton / 2,
                       rows * L::kSwatchPitch / 2);
    palette->addChild(std::move(reset));  // the last child: walks over the swatches stop before it
    return palette;
}

}  // namespace

void registerPatternPalette(stage::AssetLibrary& library)
{
    // The swatches' drawings are made once per library, on the first palette, when every
    // pattern bitmap is registered; all seven palettes of every character share them.
    auto swatches = std::make_shared<std::unique_ptr<Swatches>>();
    library.registerArt(std::string(g::kPatternPalette), [swatches](stage::AssetLibrary& l) {
        if (!*swatches) *swatches = std::make_unique<Swatches>(swatchDesigns(l));
        return makePalette(**swatches);
    });
}

}  // namespace art::garmentpanels
