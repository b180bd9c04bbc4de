// Density: the game drawn at 2 device pixels a point is the same picture as at 1, only sharper.
// Each row plays a short session at 375 x 812 points at densities 1 and 2; the density-2 frame,
// averaged over each point's 2 x 2 pixels, must equal the density-1 frame wherever that frame is
// flat, and stay within edge rounding along edges (where a pixel's coverage is sampled at a
// finer grid). The session runs in points, so the same taps land on the same controls.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "art/Art.h"
#include "host/common/HeadlessHost.h"
#include "menu/MenuPanel.h"
#include "shell/Game.h"
#include "stage/AssetLibrary.h"
#include "tests/support/ImageCompare.h"

namespace rendertest {
namespace {

host::HeadlessOptions at(double density)
{
    host::HeadlessOptions o;
    o.width = 375;
    o.height = 812;
    o.density = density;
    return o;
}

void registerAll(stage::AssetLibrary& library)
{
    art::registerArt(library);
    poppet::registerGame(library);
}

struct Session {
    const char* name;
    std::function<void(host::HeadlessHost&)> play;
};

void toFacePanel(host::HeadlessHost& h)
{
    h.tick(80);
    ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
    h.tick(4);
}

void toLitScene(host::HeadlessHost& h)
{
    toFacePanel(h);
    for (int i = 0; i < 16; ++i) {
        ASSERT_TRUE(h.tapNode("characters.#top.panels.nextPanel"));
        h.tick(2);
    }
    ASSERT_TRUE(h.tapNode("characters.#top.panels.panels17.doneDoll"));
    h.tick(4);
    ASSERT_TRUE(h.tapNode("backgrounds.backdrop.#2"));  // a lit backdrop: filters and lit copies
    h.tick(4);
}

const Session kSessions[] = {
    {"title", [](host::HeadlessHost& h) { h.tick(80); }},
    {"facePanel", toFacePanel},
    {"topsPanel", [](host::HeadlessHost& h) {
         toFacePanel(h);
         for (int i = 0; i < 3; ++i) {
             ASSERT_TRUE(h.tapNode("characters.#top.panels.nextPanel"));
             h.tick(2);
         }
     }},
    {"litScene", toLitScene},
};

void PrintTo(const Session& s, std::ostream* os) { *os << s.name; }

// Each point's 2 x 2 device pixels averaged, premultiplied, back to one pixel.
std::shared_ptr<stage::Surface> halved(const stage::Surface& s)
{
    auto out = stage::Surface::create(s.width() / 2, s.height() / 2);
    for (int y = 0; y < out->height(); ++y)
        for (int x = 0; x < out->width(); ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    stage::Rgba p = s.pixel(2 * x + i, 2 * y + j);
                    r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += p.a;
                }
            auto un = [&](double v) { return uint8_t(a > 0 ? std::lround(v / a) : 0); };
            out->setPixel(x, y, stage::Rgba{un(r), un(g), un(b), uint8_t(std::lround(a / 4))});
        }
    return out;
}

int delta(stage::Rgba a, stage::Rgba b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// What comparing two frames found: smooth pixels are those whose 5 x 5 neighbourhood in the
// density-1 frame lies within 3 levels of them (a thin line's middle is not smooth); the rest
// are edges.
struct Comparison {
    int smooth = 0, worstSmooth = 0;
    int edges = 0, edgesFarOff = 0;
    double meanEdge = 0;
};

Comparison compare(const stage::Surface& frame1, const stage::Surface& scaled)
{
    Comparison c;
    long long sumEdge = 0;
    for (int y = 2; y + 2 < frame1.height(); ++y)
        for (int x = 2; x + 2 < frame1.width(); ++x) {
            const stage::Rgba p = frame1.pixel(x, y);
            bool smooth = true;
            for (int j = -2; j <= 2 && smooth; ++j)
                for (int i = -2; i <= 2 && smooth; ++i) smooth = delta(frame1.pixel(x + i, y + j), p) <= 3;
            const int d = delta(p, scaled.pixel(x, y));
            if (smooth) {
                ++c.smooth;
                c.worstSmooth = std::max(c.worstSmooth, d);
            } else {
                ++c.edges;
                c.edgesFarOff += d > 48;
                sumEdge += d;
            }
        }
    c.meanEdge = c.edges ? double(sumEdge) / c.edges : 0;
    return c;
}

class DensityTest : public testing::TestWithParam<Session> {};

TEST_P(DensityTest, DensityTwoIsTheDensityOneFrameScaled)
{
    host::HeadlessHost one(at(1), registerAll), two(at(2), registerAll);
    ASSERT_TRUE(one.start());
    ASSERT_TRUE(two.start());
    GetParam().play(one);
    GetParam().play(two);
    one.stage().renderIfNeeded();
    two.stage().renderIfNeeded();
    const stage::Surface& frame1 = one.stage().frame();
    ASSERT_EQ(two.stage().frame().width(), 750);
    ASSERT_EQ(two.stage().frame().height(), 1624);
    auto scaled = halved(two.stage().frame());
    const Comparison c = compare(frame1, *scaled);
    // Smooth areas agree up to the rounding of blurs and gradients at two scales; along edges
    // coverage is sampled finer, and a lit copy (a bitmap the game captures at its own size) is
    // resampled differently, and the title's outlined lettering has two sharp edges a stroke
    // apart; yet a misplaced or missing piece would differ far more.
    const bool same = c.worstSmooth <= 8 && c.meanEdge <= 8 && c.edgesFarOff <= c.edges * 4 / 100;
    EXPECT_TRUE(same) << c.smooth << " smooth pixels, worst " << c.worstSmooth << "; " << c.edges
                      << " edge pixels, mean " << c.meanEdge << ", " << c.edgesFarOff << " beyond 48 levels";
    if (!same) (void)testsupport::imagesMatch(std::string("density_") + GetParam().name, *scaled, frame1, 8);
}

INSTANTIATE_TEST_SUITE_P(Sessions, DensityTest, testing::ValuesIn(kSessions),
                         [](const auto& info) { return std::string(info.param.name); });

// A tap on a skin swatch at the same point at every density: the swatch is sampled in its own
// units, so the colours read, the tint made and the skin shown are the same.
TEST(Density, SamplingReadsTheSameColoursAtEveryDensity)
{
    struct Pick {
        stage::Rgba sample, lines, skin;
    };
    auto pickAt = [](double density) {
        host::HeadlessHost h(at(density), registerAll);
        EXPECT_TRUE(h.start());
        toFacePanel(h);
        EXPECT_TRUE(h.tapNode("characters.#top.panels.panels1.skinColours.#3"));
        h.tick();
        poppet::MenuPanel& menu = *poppet::menuOf(*h.find("characters.#top.panels"));
        EXPECT_TRUE(menu.newColour && menu.newColourLines);
        auto colourOf = [](const stage::ColorTransform& ct) { return ct.apply(stage::Rgba{0, 0, 0, 255}); };
        return Pick{colourOf(*menu.newColour), colourOf(*menu.newColourLines), h.pixel(187, 300)};  // the cheek
    };
    const Pick one = pickAt(1);
    for (double density : {2.0, 3.0}) {
        SCOPED_TRACE(density);
        const Pick other = pickAt(density);
        EXPECT_EQ(other.sample, one.sample);
        EXPECT_EQ(other.lines, one.lines);
        EXPECT_LE(delta(other.skin, one.skin), 1);
    }
}

// The saved photo has the display's pixels for each of its points: at density 2 it is twice
// the size and, averaged back, the same picture.
TEST(Density, TheSavedPhotoHasTheDisplaysPixels)
{
    std::shared_ptr<const stage::Surface> photos[2];
    for (int d = 1; d <= 2; ++d) {
        host::HeadlessHost h(at(d), registerAll);
        ASSERT_TRUE(h.start());
        toLitScene(h);
        ASSERT_TRUE(h.tapNode("backgrounds.saveToDisc"));
        h.tick(2);
        ASSERT_EQ(h.photos().images().size(), 1u);
        photos[d - 1] = h.photos().images()[0].decode();
    }
    EXPECT_EQ(photos[1]->width(), 2 * photos[0]->width());
    EXPECT_EQ(photos[1]->height(), 2 * photos[0]->height());
    const Comparison c = compare(*photos[0], *halved(*photos[1]));
    EXPECT_LE(c.worstSmooth, 8);
    EXPECT_LE(c.meanEdge, 8);
    EXPECT_LE(c.edgesFarOff, c.edges * 3 / 100);
}

}  // namespace
}  // namespace rendertest
