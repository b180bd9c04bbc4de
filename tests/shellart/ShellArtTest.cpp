// Checks of the shell's and the menu's art that the contract rows cannot express: the lighting
// of each backdrop, skies and glows without steps, the splash handing over to the title with
// one name and one heart, the thumbnails showing their backdrop, the check mark's resting and playing
// frames, the touch-target sizes of the quality bar, and the menu's controls keeping to the
// bottom 480 units of its frame. Art is made from a library holding all the art (no game
// classes: these are looks, not behaviour).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/Art.h"
#include "art/shell/Backdrops.h"
#include "art/shell/TitleArt.h"
#include "assets/GarmentPanelsContract.h"
#include "assets/MenuContract.h"
#include "assets/ShellContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Capture.h"
#include "stage/Clip.h"
#include "stage/Shape.h"
#include "stage/Surface.h"

namespace {

stage::AssetLibrary& artLibrary()
{
    static stage::AssetLibrary library = [] {
        stage::AssetLibrary l;
        art::registerArt(l);
        return l;
    }();
    return library;
}

std::unique_ptr<stage::Clip> makeClip(const std::string& key)
{
    auto clip = artLibrary().makeAs<stage::Clip>(key);
    EXPECT_NE(clip, nullptr) << key;
    return clip;
}

stage::Node* at(stage::Node& root, const std::string& dotted)
{
    stage::Node* node = &root;
    size_t start = 0;
    while (node && start <= dotted.size()) {
        size_t end = dotted.find('.', start);
        std::string name = dotted.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto* container = dynamic_cast<stage::Container*>(node);
        node = container ? container->childByName(name) : nullptr;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return node;
}

// Mean absolute difference of the RGB channels of two same-sized surfaces.
double meanDifference(const stage::Surface& a, const stage::Surface& b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            auto p = a.pixel(x, y), q = b.pixel(x, y);
            total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return total / (3.0 * a.width() * a.height());
}

// Lighting: frame 1 is unlit daylight; every later frame lights the doll and its copy, each
// with a lighting of its own.
class LightingTest : public testing::TestWithParam<int> {};

TEST_P(LightingTest, FrameCarriesItsOwnLighting)
{
    int frame = GetParam();
    auto backdrop = art::shell::makeBackdrop();
    backdrop->gotoAndStop(frame);
    auto* filter1 = backdrop->childByName(assets::shell::kFilter1);
    auto* filter2 = backdrop->childByName(assets::shell::kFilter2);
    ASSERT_NE(filter1, nullptr);
    ASSERT_NE(filter2, nullptr);
    if (frame == 1) {
        EXPECT_TRUE(filter1->filters().empty());
        EXPECT_TRUE(filter2->filters().empty());
        return;
    }
    EXPECT_FALSE(filter1->filters().empty());
    EXPECT_FALSE(filter2->filters().empty());
    for (int other = 2; other <= backdrop->totalFrames(); ++other) {
        if (other == frame) continue;
        const auto& row = art::shell::backdrops()[size_t(other - 1)];
        EXPECT_NE(filter2->filters(), row.filter2) << "the same doll lighting as frame " << other;
        EXPECT_NE(filter1->filters(), row.filter1) << "the same copy lighting as frame " << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Backdrops, LightingTest, testing::Range(1, assets::shell::kBackdropCount + 1),
                         [](const auto& info) { return std::string(art::shell::backdrops()[size_t(info.param - 1)].name); });

// Smooth light: skies, glows and the book's vignette change by at most a couple of levels from
// one pixel to the next at a big phone's zoom (3 pixels a unit), where flat steps of stacked
// shapes show as bands and rings. A profile runs along a line clear of the place's things; its
// samples are the medians across a few pixels, so a star on the line does not count.
struct Profile {
    const char* name;
    int backdrop;         // 1-based; 0 = the book, over white
    stage::Point from, to;  // in backdrop units
};

const Profile kProfiles[] = {
    {"gardenSky", 1, {100, 0}, {100, 230}},
    {"gardenSunGlow", 1, {-100, 36}, {-10, 36}},
    {"citySky", 2, {60, 0}, {60, 170}},
    {"cityLampGlow", 2, {150, 205}, {240, 205}},
    {"beachSky", 3, {-40, 0}, {-40, 330}},
    {"beachSunGlow", 3, {110, 255}, {110, 150}},
    {"forestSky", 4, {40, 0}, {40, 140}},
    {"bookVignette", 0, {100, 300}, {300, 300}},
};

class SmoothLightTest : public testing::TestWithParam<Profile> {};

TEST_P(SmoothLightTest, NoStepsAlongTheProfile)
{
    const Profile& p = GetParam();
    constexpr double kZoom = 3;
    std::unique_ptr<stage::Node> drawing;
    if (p.backdrop > 0)
        drawing = std::make_unique<stage::Shape>(
            std::make_shared<const stage::GraphicsData>(art::shell::backdrops()[size_t(p.backdrop - 1)].drawing));
    else
        drawing = art::shell::makeBook();
    const double length = std::hypot(p.to.x - p.from.x, p.to.y - p.from.y);
    const int samples = int(length * kZoom);
    const double ux = (p.to.x - p.from.x) / length, uy = (p.to.y - p.from.y) / length;
    // The line mapped onto the middle row of a strip 9 pixels wide, across it.
    constexpr int kAcross = 9;
    stage::Matrix toStrip{ux * kZoom, -uy * kZoom, uy * kZoom, ux * kZoom, 0, 0};
    stage::Point start = toStrip.map(p.from);
    toStrip.tx = -start.x;
    toStrip.ty = -start.y + kAcross / 2;
    auto strip = stage::captureOnWhite(*drawing, samples, kAcross, toStrip);
    std::vector<std::array<int, 3>> line;
    for (int i = 0; i < samples; ++i) {
        std::array<int, 3> median{};
        for (int c = 0; c < 3; ++c) {
            std::vector<int> across;
            for (int j = 0; j < kAcross; ++j) {
                auto px = strip->pixel(i, j);
                across.push_back(c == 0 ? px.r : c == 1 ? px.g : px.b);
            }
            std::nth_element(across.begin(), across.begin() + kAcross / 2, across.end());
            median[size_t(c)] = across[kAcross / 2];
        }
        line.push_back(median);
    }
    int steepest = 0, at = 0;
    for (size_t i = 1; i < line.size(); ++i)
        for (int c = 0; c < 3; ++c) {
            int step = std::abs(line[i][size_t(c)] - line[i - 1][size_t(c)]);
            if (step > steepest) steepest = step, at = int(i);
        }
    EXPECT_LE(steepest, 2) << "a step of " << steepest << " levels at " << at / kZoom << " units along";
}

INSTANTIATE_TEST_SUITE_P(Scenes, SmoothLightTest, testing::ValuesIn(kProfiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The cross-fade from the splash to the title: from frame 56 on, the splash shows nothing but
// the title's own name and heart, in the same places and colours, so the two screens never show
// two names or two hearts at different heights, nor the splash's tagline over the subtitle.
class SplashCrossFadeTest : public testing::TestWithParam<int> {};

TEST_P(SplashCrossFadeTest, ShowsOnlyTheTitlesNameAndHeart)
{
    auto splash = makeClip(std::string(assets::shell::kSplashScreen));
    auto title = artLibrary().makeAs<stage::Clip>(std::string(assets::shell::kTitleScreen));
    ASSERT_TRUE(splash && title);
    splash->gotoAndStop(GetParam());
    splash->childByName("background")->setVisible(false);
    for (const auto& child : title->children())
        child->setVisible(child->name() == art::shell::kLogoName || child->name() == art::shell::kLogoHeartName);
    // Both screens are 400 x 600 with their origin at the top centre.
    const stage::Matrix frame = stage::Matrix::translation(200, 0);
    auto shown = stage::capture(*splash, 400, 600, frame), own = stage::capture(*title, 400, 600, frame);
    int drawn = 0, astray = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 400; ++x) {
            auto s = shown->pixel(x, y), t = own->pixel(x, y);
            if (s.a < 24) continue;
            ++drawn;
            // Covered no more than the title covers it, and in the title's colour where that is solid.
            bool same = s.a <= t.a + 8 &&
                        (t.a < 128 || std::abs(s.r - t.r) + std::abs(s.g - t.g) + std::abs(s.b - t.b) < 60);
            astray += !same;
        }
    EXPECT_LE(astray, drawn / 100) << astray << " of " << drawn << " pixels not on the title's name and heart";
}

INSTANTIATE_TEST_SUITE_P(Frames, SplashCrossFadeTest, testing::Values(56, 60, 62, 64, 66, 70),
                         [](const auto& info) { return "frame" + std::to_string(info.param); });

// Thumbnails: any thumbnail on frame N pictures backdrop N (its central part), and not its
// neighbour.
class ThumbnailTest : public testing::TestWithParam<int> {};

TEST_P(ThumbnailTest, FrameShowsItsBackdrop)
{
    int frame = GetParam();
    using art::shell::kThumbHeight;
    using art::shell::kThumbWidth;
    int w = int(kThumbWidth), h = int(kThumbHeight);
    auto thumbnail = art::shell::makeThumbnail((frame + 2) % assets::shell::kBackdropCount);
    thumbnail->gotoAndStop(frame);
    auto shown = stage::capture(*thumbnail, w, h, stage::Matrix::translation(w / 2.0, h / 2.0));
    auto place = [&](int n) {
        stage::Shape shape(std::make_shared<const stage::GraphicsData>(art::shell::backdrops()[size_t(n - 1)].drawing));
        double scale = kThumbWidth / 360;
        return stage::capture(shape, w, h, stage::Matrix{scale, 0, 0, scale, w / 2.0, -50 * scale});
    };
    double own = meanDifference(*shown, *place(frame));
    double neighbour = meanDifference(*shown, *place(frame % assets::shell::kBackdropCount + 1));
    EXPECT_LT(own, 14) << "the thumbnail does not look like its backdrop";
    EXPECT_GT(neighbour, own + 10) << "the thumbnail looks as much like another backdrop";
}

INSTANTIATE_TEST_SUITE_P(Backdrops, ThumbnailTest, testing::Range(1, assets::shell::kBackdropCount + 1),
                         [](const auto& info) { return std::string(art::shell::backdrops()[size_t(info.param - 1)].name); });

// The check mark rests invisible on frame 1, shows while it plays and is gone on frame 97.
struct CheckFrame {
    const char* name;
    int frame;
    bool inked;
};

class CheckMarkTest : public testing::TestWithParam<CheckFrame> {};

TEST_P(CheckMarkTest, InkAtTheCentre)
{
    auto check = makeClip(std::string(assets::shell::kSaveImageBtn));
    ASSERT_TRUE(check);
    check->gotoAndStop(GetParam().frame);
    auto surface = stage::capture(*check, 120, 120, stage::Matrix::translation(60, 60));
    int inked = 0;
    for (int y = 0; y < 120; y += 4)
        for (int x = 0; x < 120; x += 4) inked += surface->pixel(x, y).a > 40;
    if (GetParam().inked)
        EXPECT_GT(inked, 100);
    else
        EXPECT_EQ(inked, 0);
}

const CheckFrame kCheckFrames[] = {
    {"restingOnFrame1", 1, false}, {"poppingIn", 4, true}, {"drawnIn", 30, true},
    {"fading", 80, true},          {"goneOnFrame97", 97, false},
};
INSTANTIATE_TEST_SUITE_P(Frames, CheckMarkTest, testing::ValuesIn(kCheckFrames),
                         [](const auto& info) { return std::string(info.param.name); });

// Touch targets, in the art's own units: at 375 x 812 the menu and the backdrop panel are shown
// at 0.5208 (44 pixels = 85 units), the character buttons at 1.0417 (44 pixels = 42.3 units);
// swatches and thumbnails need 32 pixels (62 units).
struct Target {
    const char* name;
    const char* classKey;
    const char* path;
    double minUnits;
};

class TouchTargetTest : public testing::TestWithParam<Target> {};

TEST_P(TouchTargetTest, LargeEnoughToTap)
{
    const auto& t = GetParam();
    auto root = artLibrary().make(t.classKey);
    ASSERT_TRUE(root);
    stage::Node* node = at(*root, t.path);
    ASSERT_NE(node, nullptr) << t.path;
    stage::Rect bounds = node->boundsIn(node->parent());
    EXPECT_GE(std::min(bounds.width, bounds.height), t.minUnits) << bounds.width << " x " << bounds.height;
}

const Target kTargets[] = {
    {"enlargeCharacter", "mainScene", "enlargeCharacter", 42.3},
    {"shrinkCharacter", "mainScene", "shrinkCharacter", 42.3},
    {"flipCharacter", "mainScene", "flipCharacter", 42.3},
    {"editCharacter", "mainScene", "editCharacter", 42.3},
    {"removeCharacter", "mainScene", "removeCharacter", 42.3},
    {"playGame", "mainScene", "titleScreen.playGame", 47},  // title shown at 0.9375
    {"addGendersToggle", "backgroundsPanel", "addGendersToggle", 85},
    {"saveToDisc", "backgroundsPanel", "saveToDisc", 85},
    {"thumbnail", "backgroundsPanel", "backdrop.thumbnail3", 62},
    {"nextPanel", "menuPanel", "nextPanel", 85},
    {"prevPanel", "menuPanel", "prevPanel", 85},
    {"tabOfFourOnPanel13", "panels13", "tab4", 85},
    {"tabOfThreeOnPanel15", "panels15", "tab2", 85},
    {"turnhairsLeft", "panels3", "turnhairsLeft", 85},
    {"placement", "panels3", "placement", 85},
    {"clearhairs", "panels3", "clearhairs", 85},
    {"draggiePlacement", "panels15", "draggiePlacement", 85},
    {"shrinkAnimals", "panels16", "shrinkAnimals", 85},
    {"clearAnimals", "panels16", "clearAnimals", 85},
    {"doneDoll", "panels17", "doneDoll", 85},
};
INSTANTIATE_TEST_SUITE_P(QualityBar, TouchTargetTest, testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

// The menu's frame: apart from the draggie panels' tool columns, which stand beside the doll,
// every shown control of panels 3 to 17 lies in the bottom 480 units of the 1200-unit art and
// within the 720 units a phone shows (as far as its mask lets it show). The garment panels
// without tabs, which hold their previews and the style block together, take a card as much
// taller as panel 9's jacket tab lifts its tab row, and no more.
class MenuFrameTest : public testing::TestWithParam<int> {};

bool isToolButton(int panel, const std::string& name)
{
    for (const auto& names : assets::menu::kDraggiePanels)
        if (names.panel == panel) {
            if (name == names.clear) return true;
            for (auto tool : names.tools)
                if (name == tool) return true;
        }
    return false;
}

// How far the panel's controls may rise above the bottom 480 units.
double liftOf(int panel)
{
    for (const auto& garment : assets::garments::kGarments)
        if (garment.panel == panel && garment.styleTab == 0)
            return assets::garments::kCollarTabsY - assets::garments::kJacketTabsY;
    return 0;
}

TEST_P(MenuFrameTest, ControlsInTheBottomOfTheFrame)
{
    int n = GetParam();
    const double top = 710 - liftOf(n);
    auto panel = makeClip(assets::menu::panelName(n));
    ASSERT_TRUE(panel);
    for (const auto& child : panel->children()) {
        if (!child->visible() || child->isMask() || isToolButton(n, child->name())) continue;
        // In the menu's units, and only what shows: a strip scrolls under its window.
        stage::Rect b = panel->matrix().map(child->boundsIn(panel.get()));
        if (const stage::Node* mask = child->mask()) {
            const stage::Rect m = panel->matrix().map(mask->boundsIn(panel.get()));
            const double x1 = std::max(b.x, m.x), y1 = std::max(b.y, m.y);
            b = {x1, y1, std::min(b.right(), m.right()) - x1, std::min(b.bottom(), m.bottom()) - y1};
        }
        EXPECT_GE(b.y, top) << child->name();
        EXPECT_LE(b.bottom(), 1205) << child->name();
        EXPECT_GE(b.x, -360) << child->name();
        EXPECT_LE(b.right(), 360) << child->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, MenuFrameTest, testing::Range(3, assets::menu::kPanelCount + 1),
                         [](const auto& info) { return "panels" + std::to_string(info.param); });

}  // namespace
