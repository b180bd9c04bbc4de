// The backdrop clip, its thumbnails and the book overlay, built from the rows of backdrops().
#include "art/shell/Backdrops.h"

#include "art/kit/Gradient.h"
#include "art/kit/Palette.h"
#include "art/menu/Icons.h"
#include "art/shell/SceneDrawing.h"
#include "stage/Bitmap.h"
#include "stage/Capture.h"
#include "stage/Container.h"
#include "stage/Shape.h"
#include "stage/Surface.h"
#include "stage/Timeline.h"
#include "assets/ShellContract.h"

namespace art::shell {

namespace {

std::shared_ptr<const stage::GraphicsData> sharedDrawing(int index)
{
    static std::vector<std::shared_ptr<const stage::GraphicsData>> drawings = [] {
        std::vector<std::shared_ptr<const stage::GraphicsData>> all;
        for (const auto& row : backdrops()) all.push_back(std::make_shared<const stage::GraphicsData>(row.drawing));
        return all;
    }();
    return drawings[size_t(index)];
}

// A hidden node that only carries a filter list for the game to copy.
stage::Symbol filterCarrier(stage::FilterList filters)
{
    return stage::makeSymbol([filters] {
        auto node = std::make_unique<stage::Container>();
        node->setFilters(filters);
        node->setVisible(false);
        node->setMouseEnabled(false);
        return node;
    });
}

// The central 360 x 500 of a place at two pixels per thumbnail unit, rendered once.
std::shared_ptr<stage::Surface> thumbnailPicture(int index)
{
    static std::vector<std::shared_ptr<stage::Surface>> pictures(backdrops().size());
    auto& picture = pictures[size_t(index)];
    if (!picture) {
        stage::Shape place(sharedDrawing(index));
        double scale = 2 * kThumbWidth / 360;
        stage::Matrix m{scale, 0, 0, scale, kThumbWidth, -50 * scale};
        picture = stage::capture(place, int(2 * kThumbWidth), int(2 * kThumbHeight), m);
    }
    return picture;
}

}  // namespace

std::unique_ptr<stage::Clip> makeBackdrop()
{
    auto timeline = std::make_shared<stage::Timeline>();
    for (int i = 0; i < int(backdrops().size()); ++i) {
        const auto& row = backdrops()[size_t(i)];
        auto& frame = timeline->addFrame();
        auto drawing = sharedDrawing(i);
        stage::Placement place;
        place.name = std::string(row.name);
        place.symbol = stage::makeSymbol([drawing] {
            auto shape = std::make_unique<stage::Shape>(drawing);
            shape->setCacheAsBitmap(true);  // a large, still drawing: render it once
            return shape;
        });
        frame.placements.push_back(place);
        frame.placements.push_back({std::string(assets::shell::kFilter1), filterCarrier(row.filter1)});
        frame.placements.push_back({std::string(assets::shell::kFilter2), filterCarrier(row.filter2)});
    }
    auto clip = std::make_unique<stage::Clip>(timeline);
    clip->setName(std::string(assets::shell::kBackdrop));
    clip->runFirstFrame();
    return clip;
}

std::unique_ptr<stage::Clip> makeThumbnail(int index)
{
    auto frameDrawing = std::make_shared<const stage::GraphicsData>([] {
        stage::GraphicsData g;
        double w = kThumbWidth, h = kThumbHeight;
        g.lineStyle(3, hex(0xffffff)).drawRoundRect(-w / 2, -h / 2, w, h, 8);
        g.lineStyle(1.5, hex(0xe07fa3)).drawRoundRect(-w / 2 - 2, -h / 2 - 2, w + 4, h + 4, 10);
        g.lineStyle(0);
        return g;
    }());
    auto timeline = std::make_shared<stage::Timeline>();
    for (int i = 0; i < int(backdrops().size()); ++i) {
        auto& frame = timeline->addFrame();
        stage::Placement picture;
        picture.name = "picture";
        picture.symbol = stage::makeSymbol([i] {
            return std::make_unique<stage::Bitmap>(thumbnailPicture(i), stage::Smoothing::On);
        });
        picture.x = -kThumbWidth / 2;
        picture.y = -kThumbHeight / 2;
        picture.scaleX = picture.scaleY = 0.5;
        frame.placements.push_back(picture);
        stage::Placement border;
        border.name = "border";
        border.symbol = stage::makeSymbol([frameDrawing] { return std::make_unique<stage::Shape>(frameDrawing); });
        frame.placements.push_back(border);
    }
    auto clip = std::make_unique<stage::Clip>(timeline);
    clip->setName("thumbnail" + std::to_string(index + 1));
    clip->runFirstFrame();
    if (index > 0) clip->gotoAndStop(index + 1);
    return clip;
}

std::unique_ptr<stage::Clip> makeBook()
{
    using namespace art::scene;
    stage::GraphicsData g;
    Rgba ink = hex(0x2e1a2a);
    // A soft vignette at the sides, deepening smoothly towards each edge. (Not at the top and
    // bottom: on a tall phone the backdrop's place runs on past both.)
    // The smooth part is only as wide as the ramp; beyond it the ink is flat (a smooth fill
    // costs more to draw than a flat one, and the book is drawn whole into its bitmap).
    const Gradient vignette = fade(ink, {0, 0.05, 0.12, 0.17});
    for (double side : {-1.0, 1.0}) {
        Path ramp;
        ramp.moveTo({150 * side, -120}).lineTo({200 * side, -120}).lineTo({200 * side, 840}).lineTo({150 * side, 840}).close();
        fillLinear(g, ramp, {150 * side, 0}, {200 * side, 0}, vignette);
        rect(g, side > 0 ? 200 : kLeft, -120, kRight - 200, 960, withAlpha(ink, 0.17));
    }
    // Gold twinkles in the top corners of a phone's view, like the gilt corners of a picture book.
    for (int side : {-1, 1}) {
        g.append(icons::sparkle(side * 158.0, 24, 10, hex(0xf1d27c, 230)));
        g.append(icons::sparkle(side * 136.0, 44, 5, hex(0xf6e2a4, 210)));
        g.append(icons::sparkle(side * 166.0, 52, 4, hex(0xf6e2a4, 190)));
    }
    auto clip = std::make_unique<stage::Clip>();
    clip->setName(std::string(assets::shell::kBook));
    auto& overlay = clip->addChild(std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(std::move(g))));
    overlay.setCacheAsBitmap(true);
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    return clip;
}

}  // namespace art::shell
