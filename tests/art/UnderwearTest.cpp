// The doll's base underwear: it stacks between the skin and the body's own draggie container,
// keeps its colours when the skin is re-tinted, and covers the torso edge to edge at every
// zoom, so no skin shows between it and the body's outline.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/doll/BodyArt.h"
#include "art/doll/UnderwearArt.h"
#include "assets/DollContract.h"
#include "stage/Capture.h"
#include "stage/ColorTransform.h"
#include "stage/Surface.h"

namespace {

namespace d = assets::doll;

class UnderwearTest : public testing::Test {
protected:
    void SetUp() override { body = art::makeBody(); }

    int indexOf(std::string_view name)
    {
        stage::Node* child = body->childByName(name);
        return child ? body->childIndex(*child) : -1;
    }

    // Tints the skin as the skin handlers do: `shapes`, `lines` and `shade` of the body.
    void tintSkin(stage::Rgba colour)
    {
        for (auto name : {d::kShapes, d::kLines, d::kShade})
            body->childByName(name)->setColorTransform(stage::ColorTransform::solid(colour));
    }

    // The body at `zoom`, doll x -60..60 and y 190..370 (the torso).
    std::shared_ptr<stage::Surface> torso(double zoom)
    {
        return stage::capture(*body, int(120 * zoom), int(180 * zoom),
                              stage::Matrix::scaling(zoom, zoom) * stage::Matrix::translation(60, -190));
    }

    std::unique_ptr<stage::Clip> body;
};

TEST_F(UnderwearTest, SitsAboveTheSkinAndBelowTheBodysDraggies)
{
    const int underwear = indexOf(art::kUnderwear);
    ASSERT_GE(underwear, 0);
    for (auto skin : {d::kShapes, d::kShade, d::kLines}) EXPECT_LT(indexOf(skin), underwear) << skin;
    EXPECT_LT(underwear, indexOf(d::kDraggieContainer));
}

TEST_F(UnderwearTest, KeepsItsColoursWhenTheSkinIsTinted)
{
    auto before = torso(1);
    tintSkin(stage::Rgba::fromHex(0x3a2418));
    auto after = torso(1);
    // Doll points: the camisole's middle, the shorts' middle, then bare skin on the thigh.
    auto at = [](const stage::Surface& s, double x, double y) { return s.pixel(int(x + 60), int(y - 190)); };
    EXPECT_EQ(at(*before, 0, 250), at(*after, 0, 250));
    EXPECT_EQ(at(*before, 25, 320), at(*after, 25, 320));
    EXPECT_NE(at(*before, 30, 368), at(*after, 30, 368));
}

struct CoverCase {
    const char* name;
    double zoom;
    double top, bottom;  // doll rows inside the piece
};

const CoverCase kCovers[] = {
    {"camisoleAtZoom1", 1, 212, 280}, {"camisoleAtZoom3", 3, 212, 280}, {"camisoleAtZoom4", 4, 212, 280},
    {"shortsAtZoom1", 1, 296, 352},   {"shortsAtZoom2", 2, 296, 352},   {"shortsAtZoom3", 3, 296, 352},
};

class UnderwearCoverTest : public UnderwearTest, public testing::WithParamInterface<CoverCase> {};

// With the skin tinted pure green, no opaque, mostly green pixel shows in the rows the piece
// covers, neither inside it nor as a sliver of skin or outline at its edge. Each row is walked
// from the middle of either thigh outwards until the body ends (so the arms do not count). The
// walk starts on the piece itself in every row, so a torso that draws nothing fails too.
TEST_P(UnderwearCoverTest, NoSkinShowsBesideIt)
{
    const CoverCase& c = GetParam();
    tintSkin(stage::Rgba::fromHex(0x00ff00));
    auto surface = torso(c.zoom);
    // Opaque, and more than half of it the skin's green (an edge pixel where the rose outline
    // and the skin's outline share the coverage is mostly rose).
    auto isSkin = [](stage::Rgba p) { return p.a > 200 && p.g > p.r + 100; };
    int skinPixels = 0, walks = 0, walksOnThePiece = 0;
    for (int y = int((c.top - 190) * c.zoom); y <= int((c.bottom - 190) * c.zoom); ++y)
        for (double thigh : {-25.0, 25.0}) {
            const int start = int((thigh + 60) * c.zoom);
            const stage::Rgba first = surface->pixel(start, y);
            ++walks;
            if (first.a > 200 && !isSkin(first)) ++walksOnThePiece;
            for (int step : {-1, 1})
                for (int x = start; x >= 0 && x < surface->width(); x += step) {
                    stage::Rgba p = surface->pixel(x, y);
                    if (p.a < 128) break;
                    if (isSkin(p)) ++skinPixels;
                }
        }
    EXPECT_EQ(walksOnThePiece, walks) << "the piece covers the middle of every row it is said to cover";
    EXPECT_EQ(skinPixels, 0);
}

INSTANTIATE_TEST_SUITE_P(Doll, UnderwearCoverTest, testing::ValuesIn(kCovers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
