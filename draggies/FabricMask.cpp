// The fabric mask's capture (see draggies/FabricMask.h).
//
// Geometry: on panels 15 and 16 the doll stands at scale 2 and y 0, so with its x at 400 a doll
// point p lies at (400 + 2 p.x, 2 p.y) of the character's own space, one unit a pixel of the
// capture. The image, scaled by 0.5 and moved to x -200 inside `maskContainer` (which stands at
// the doll's origin, unscaled), maps it back onto p. The capture covers the doll from x -200 to
// 200 and y 0 to 600; fabric draggies outside that box are hidden at the fabric level.
//
// Everything happens within one handler, so the faded layers are never seen faded. Each layer
// gets back the opacity it had, and the doll its x; the layers named here are always opaque and
// the doll's x 0 while dressing, so that is the same as setting them to 1 and 0.
#include "draggies/FabricMask.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/DollContract.h"
#include "assets/MenuContract.h"
#include "menu/MenuPanel.h"
#include "stage/Bitmap.h"
#include "stage/Capture.h"
#include "stage/Stage.h"

namespace poppet {

namespace {

namespace d = assets::doll;

// What must not reach the silhouette: everything of the doll that is not a garment, the
// draggies of every level, the menu and the lit copy. What stays is the garments, the belt,
// headband and scarf.
//
// The fabric draggies already placed are kept out too. Drawn whole, each would widen the mask
// by its own outline and so show whole, off the garments, after the next capture; drawn through
// the previous mask, each would keep the silhouette of a garment taken off. Kept out, every
// fabric draggie follows the garments worn at the latest capture.
constexpr std::array<std::string_view, 26> kHiddenForCapture = {
    d::kDraggieContainer,  d::kHairsContainer,  d::kGlasses,    d::kBangs,           d::kPullBack,
    d::kHair,              d::kDraggieContainer2, d::kHairsContainer2, d::kCape1,   d::kCape2,
    d::kCape3,             d::kCape4,           d::kCape5,      d::kClasps,          d::kEarrings,
    d::kBracelets,         d::kNecklace,        d::kBody,       d::kDraggieContainer3, d::kHairsContainer3,
    d::kSkirt2,            d::kHair2,           d::kHairsContainer4, d::kWings,      d::kDraggieContainer4,
    d::kFabricContainer,
};

constexpr int kCaptureWidth = 800;
constexpr int kCaptureHeight = 1200;
constexpr double kDollShift = 400;  // the doll's x while it is captured
constexpr double kImageScale = 0.5;
constexpr double kImageX = -200;

constexpr std::string_view kRedrawn = "redrawn!";

// Layers faded for the capture, each with the opacity to give back.
class FadedForCapture {
public:
    void fade(stage::Node* layer)
    {
        if (!layer) return;
        m_faded.emplace_back(layer, layer->alpha());
        layer->setAlpha(0);
    }
    ~FadedForCapture()
    {
        for (auto& [layer, alpha] : m_faded) layer->setAlpha(alpha);
    }

private:
    std::vector<std::pair<stage::Node*, double>> m_faded;
};

}  // namespace

void createFabricMask(MenuPanel& menu)
{
    if (!menu.needsRedrawing) return;
    stage::Clip* doll = menu.grl;
    stage::Container* character = menu.clip().parent();
    auto* masks = doll ? doll->child<stage::Container>(d::kMaskContainer) : nullptr;
    auto* fabric = doll ? doll->child<stage::Container>(d::kFabricContainer) : nullptr;
    if (!character || !masks || !fabric) return;

    // 1. The previous mask image goes.
    fabric->setMask(nullptr);
    masks->discardChildren();

    std::shared_ptr<stage::Surface> silhouette;
    {
        // 2. All but the garments faded out, restored when this block ends.
        FadedForCapture faded;
        faded.fade(character->childByName(assets::menu::kEffectsLayer));
        faded.fade(&menu.clip());
        for (std::string_view layer : kHiddenForCapture) faded.fade(doll->childByName(layer));

        // 3, 4. The character in its own space, onto transparent black.
        const double dollX = doll->x();
        doll->setX(kDollShift);
        silhouette = stage::capture(*character, kCaptureWidth, kCaptureHeight);
        doll->setX(dollX);
    }

    // 5, 6. Both cached as bitmaps, so the image masks per pixel by its opacity.
    auto image = std::make_unique<stage::Bitmap>(std::move(silhouette), stage::Smoothing::On);
    image->setCacheAsBitmap(true);
    image->setScale(kImageScale);
    image->setX(kImageX);
    stage::Node& mask = masks->addChild(std::move(image));
    fabric->setCacheAsBitmap(true);
    fabric->setMask(&mask);

    menu.needsRedrawing = false;
    menu.stage().log(kRedrawn);
}

}  // namespace poppet
