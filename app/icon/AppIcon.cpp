// The icon is laid out in icon units, 200 a side: the rounded square fills it, and the doll (in
// her own units, 400 wide with her head at the top) is placed so that her head and shoulders
// fill the square, clipped to it by a mask.
#include "app/icon/AppIcon.h"

#include "art/Art.h"
#include "art/menu/MenuKit.h"
#include "stage/AssetLibrary.h"
#include "stage/Capture.h"
#include "stage/Container.h"
#include "stage/Shape.h"
#include "stage/Surface.h"

namespace appicon {

namespace {

constexpr double kSide = 200;        // icon units
constexpr double kCorner = 44;       // the square's corner radius
constexpr double kDollScale = 0.8;   // her head and shoulders fill the square
constexpr double kDollTop = 12;      // where the top of her hair stands

std::unique_ptr<stage::Shape> square(stage::Rgba fill)
{
    return std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(
        art::menu::roundRect({0, 0, kSide, kSide}, kCorner, fill)));
}

}  // namespace

std::shared_ptr<stage::Surface> render(int size)
{
    stage::AssetLibrary library;
    art::registerArt(library);
    auto doll = library.make("girl");
    if (!doll) return nullptr;

    stage::Container icon;
    icon.addChild(square(art::menu::ui::kAccent));
    auto holder = std::make_unique<stage::Container>();
    doll->setPosition(kSide / 2, kDollTop);
    doll->setScale(kDollScale);
    holder->addChild(std::move(doll));
    stage::Node& mask = icon.addChild(square(art::menu::ui::kAccent));
    holder->setMask(&mask);
    icon.addChild(std::move(holder));
    // A rim a shade darker, so the icon keeps its edge on a light panel.
    auto rim = std::make_unique<stage::Shape>();
    rim->editGraphics().lineStyle(3, art::menu::ui::kAccentDark).drawRoundRect(1.5, 1.5, kSide - 3, kSide - 3, kCorner - 1);
    icon.addChild(std::move(rim));

    const double scale = size / kSide;
    return stage::capture(icon, size, size, stage::Matrix::scaling(scale, scale));
}

}  // namespace appicon
