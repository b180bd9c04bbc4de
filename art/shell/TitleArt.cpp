// The title screen and the slogan box.
#include "art/shell/TitleArt.h"

#include "art/kit/Palette.h"
#include "art/menu/Icons.h"
#include "art/menu/MenuKit.h"
#include "art/shell/SceneDrawing.h"
#include "assets/ShellContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Container.h"
#include "stage/Shape.h"
#include "stage/Text.h"
#include "stage/Timeline.h"

namespace art::shell {

using namespace art::scene;

// Built on the first call and kept for the whole run, so the returned reference stays valid.
// makeSloganBox turns the list into frames in this order: eight entries give eight frames, and
// reordering them renumbers the frames.
const std::vector<std::string_view>& slogans()
{
    static const std::vector<std::string_view> all = {
        "Dress her up your way!", "Mix, match and sparkle", "Every doll has a story", "Pick a place, strike a pose",
        "Colours, prints, magic!", "Make a friend shine",   "Style is what you make", "Tap, drag and dream",
    };
    return all;
}

stage::GraphicsData openingBackground()
{
    stage::GraphicsData g;
    // A smooth gradient from -260 to 860 and x -480..480: past the frame, so no display shows an edge.
    verticalGradient(g, {{-260, hex(0xfbd3e0)}, {300, hex(0xfde9ef)}, {860, hex(0xf3d6f0)}});
    // Big soft polka dots for a playful paper.
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 12; ++col) {
            // Odd rows move right by 40, half the 80 between columns, so their dots sit under the
            // gaps of the row above: row 1, column 0 lands at x -400, y -150.
            double x = -440 + col * 80 + (row % 2) * 40, y = -240 + row * 90;
            circle(g, x, y, 12, hex(0xffffff, 90));
        }
    return g;
}

namespace {

std::unique_ptr<stage::Shape> shapeOf(stage::GraphicsData g)
{
    return std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(std::move(g)));
}

// Both copies of the name take this style and differ only in colour; a size changed for one alone
// would stop the rose copy matching the white letters.
stage::TextStyle logoStyle(uint32_t fill, uint32_t outline)
{
    stage::TextStyle style;
    style.size = 78;
    style.bold = true;
    style.align = stage::TextAlign::Center;
    style.color = hex(fill);
    style.outlineWidth = 2.6;  // fine enough that the counters of o, e and P stay open
    style.outlineColor = hex(outline);
    return style;
}

// A garland of pennants across the top of the frame.
stage::GraphicsData bunting()
{
    stage::GraphicsData g;
    const uint32_t colours[] = {0xf49ab5, 0xfff1a6, 0xa9d8f0, 0xc7b3ec, 0xb8e2b4};
    std::vector<Point> wire;
    for (int i = 0; i <= 20; ++i) {
        double t = i / 20.0;
        // 4t(1 - t) is 0 at both ends and 1 in the middle, so the wire hangs as a parabola from y
        // 30 at x -230 and 230 down to y 80 at x 0.
        wire.push_back({-230 + 460 * t, 30 + 50 * 4 * t * (1 - t)});
    }
    for (size_t i = 0; i + 1 < wire.size(); ++i)
        polygon(g, {wire[i], wire[i + 1], {wire[i + 1].x, wire[i + 1].y + 2}, {wire[i].x, wire[i].y + 2}}, hex(0xb07a8e));
    // Each pennant spans two wire segments, 46 units across. With 21 points i runs 1, 3 and so on
    // to 19, which makes ten pennants; i / 2 counts them from 0, so the five colours go round
    // twice.
    for (size_t i = 1; i + 1 < wire.size(); i += 2) {
        Point a = wire[i - 1], b = wire[i + 1];
        polygon(g, {a, b, {(a.x + b.x) / 2, (a.y + b.y) / 2 + 34}}, hex(colours[(i / 2) % 5]));
    }
    return g;
}

}  // namespace

std::unique_ptr<stage::Node> makeLogo()
{
    auto logo = std::make_unique<stage::Container>();
    logo->addChild(std::make_unique<stage::Text>("Poppet", logoStyle(0xb8457a, 0xb8457a))).setY(5);
    logo->addChild(std::make_unique<stage::Text>("Poppet", logoStyle(0xffffff, 0xd2648e)));
    logo->setMouseEnabled(false);
    // Drawn as one picture, so fading it fades the whole and the rose copy never shows through
    // the white letters.
    logo->setCacheAsBitmap(true);
    return logo;
}

stage::GraphicsData logoHeart() { return icons::heart(26, hex(0xf07fa6)); }

std::unique_ptr<stage::Clip> makeSloganBox()
{
    auto banner = std::make_shared<const stage::GraphicsData>([] {
        stage::GraphicsData g;
        // The tails reach in to x 150 on either side while the panel, added last, reaches out to
        // 170, so it covers their inner ends and no gap shows.
        polygon(g, {{-196, -26}, {-176, 0}, {-196, 26}, {-150, 26}, {-150, -26}}, hex(0xd2648e));
        polygon(g, {{196, -26}, {176, 0}, {196, 26}, {150, 26}, {150, -26}}, hex(0xd2648e));
        g.append(menu::roundRect({-170, -30, 340, 60}, 12, hex(0xf07fa6)));
        return g;
    }());
    auto bannerSymbol = stage::makeSymbol([banner] { return std::make_unique<stage::Shape>(banner); });
    auto timeline = std::make_shared<stage::Timeline>();
    for (auto slogan : slogans()) {
        auto& frame = timeline->addFrame();
        frame.placements.push_back({"banner", bannerSymbol});
        std::string text(slogan);
        stage::Placement line;
        line.name = "slogan";
        // The banner keeps one symbol throughout, but the line needs a new one on each frame,
        // since the words are given when the Text is made. The lambda holds its own copy of the
        // string.
        line.symbol = stage::makeSymbol([text] {
            stage::TextStyle style;
            style.size = 22;
            style.bold = true;
            style.color = hex(0xffffff);
            style.align = stage::TextAlign::Center;
            return std::make_unique<stage::Text>(text, style);
        });
        line.y = 8;
        frame.placements.push_back(line);
    }
    auto clip = std::make_unique<stage::Clip>(timeline);
    clip->runFirstFrame();
    return clip;
}

// Children are added from back to front, the backdrop first and the button last; a node added
// later draws over the earlier ones, so this order is also the stacking order.
std::unique_ptr<stage::Clip> makeTitleScreen(stage::AssetLibrary& library)
{
    auto title = std::make_unique<stage::Clip>();
    title->setName(std::string(assets::shell::kTitleScreen));
    title->addChild(shapeOf(openingBackground())).setCacheAsBitmap(true);
    title->addChild(shapeOf(bunting()));
    stage::GraphicsData sparkles;
    const double spots[][3] = {{-150, 150, 14}, {160, 130, 10}, {-120, 420, 9}, {150, 400, 13}, {0, 110, 8}};
    for (const auto& s : spots) sparkles.append(icons::sparkle(s[0], s[1], s[2], hex(0xffffff)));
    title->addChild(shapeOf(std::move(sparkles)));
    auto heart = shapeOf(logoHeart());
    // The name has to be set before the move into addChild, which leaves this pointer empty.
    heart->setName(std::string(kLogoHeartName));
    title->addChild(std::move(heart)).setY(kLogoHeartY);
    auto logo = makeLogo();
    logo->setName(std::string(kLogoName));
    title->addChild(std::move(logo)).setY(kLogoBaseline);
    stage::TextStyle small;
    small.size = 20;
    small.color = hex(0xa84d72);
    small.align = stage::TextAlign::Center;
    title->addChild(std::make_unique<stage::Text>("a dress-up doll for you to style", small)).setY(291);
    // If the library gives back nothing, the title is built without a slogan and the rest stays as
    // it is.
    if (auto slogan = library.make(std::string(assets::shell::kSloganBox))) {
        slogan->setName(std::string(assets::shell::kSloganBoxChild));
        slogan->setPosition(0, 345);
        title->addChild(std::move(slogan));
    }
    auto play = menu::makePillButton(std::string(assets::shell::kPlayGame), "Play", 220, 96);
    play->setPosition(0, 460);
    title->addChild(std::move(play));
    return title;
}

}  // namespace art::shell
