#include "art/draggies/PlacementPictures.h"

#include "art/draggies/DraggieKit.h"
#include "art/kit/Palette.h"
#include "art/kit/Path.h"

namespace art::draggies {

namespace {

// Where a level puts a piece, front to back of the doll.
enum class Place { Behind, UnderHair, OnDress, OnSkin, OverHair, Front };

// The levels of each draggie panel, in the order of its placement cycle.
struct PanelLevels {
    int panel;
    std::vector<Place> levels;
};

const std::vector<PanelLevels>& levelTable()
{
    using P = Place;
    static const std::vector<PanelLevels> rows = {
        {3, {P::Behind, P::UnderHair, P::OverHair, P::Front}},                        // hairsContainer .. 4
        {15, {P::Behind, P::UnderHair, P::OnDress, P::OnSkin, P::OverHair, P::Front}},  // with the fabric and skin levels
        {16, {P::Behind, P::UnderHair, P::OverHair, P::Front}},                       // draggieContainer .. 4
    };
    return rows;
}

const Rgba kInk = hex(0x5b3a4a);
const Rgba kSkin = hex(0xf8dcc8);
const Rgba kHairColour = hex(0x8a5a3b);
const Rgba kDress = hex(0xf7b7c9);
const Rgba kStar = hex(0xffcf4a);
const Rgba kStarLine = hex(0xa8740e);
const Rgba kHeart = hex(0xe0578a);
constexpr double kLine = 1.3;

void paint(GraphicsData& g, const Loop& l, Rgba fill, Rgba line = kInk, double width = kLine)
{
    fillLoop(g, l, fill);
    strokeLoop(g, l, width, line);
}

void starSticker(GraphicsData& g, Point c, double r) { paint(g, star(c, r, r * 0.46, 5, 0, 0.2), kStar, kStarLine, 1.4); }

// The doll in her layers, back to front, with the sticker drawn where `place` puts it.
GraphicsData picture(Place place)
{
    GraphicsData g;
    if (place == Place::Behind) starSticker(g, {12, -14}, 11.5);
    // Hair at the back, the neck and arms, the dress with little cap sleeves.
    paint(g, smoothLoop({{0, -20}, {12, -15}, {15, 0}, {14, 13}, {0, 12}, {-14, 13}, {-15, 0}, {-12, -15}}), kHairColour);
    paint(g, roundRect({-3, -1, 6, 9}, 1.5), kSkin);
    for (double s : {-1.0, 1.0}) paint(g, bandAlong({{s * 11.5, 10}, {s * 16.5, 27}}, [](double) { return 2.8; }), kSkin);
    if (place == Place::OnSkin) paint(g, heart({-16, 19}, 9, 8.5), kHeart, hex(0x9e2f5a), 1.1);
    Loop dress = rounded({{-6, 6}, {6, 6}, {12, 8}, {13, 13}, {10, 14}, {12.5, 30}, {-12.5, 30}, {-10, 14}, {-13, 13}, {-12, 8}}, 2);
    paint(g, dress, kDress);
    if (place == Place::OnDress)
        for (Point p : {Point{-4.5, 13.5}, Point{5, 13}, Point{0, 20.5}, Point{-7, 26}, Point{7, 25.5}}) starSticker(g, p, 3.6);
    if (place == Place::UnderHair) starSticker(g, {-7, 16}, 8.5);
    // The head, the locks that frame the face, the fringe.
    paint(g, circle({0, -8}, 10), kSkin);
    for (double s : {-1.0, 1.0})
        paint(g, bandAlong(smoothLine({{s * 8.5, -14}, {s * 11, -2}, {s * 10.5, 12}}), [](double t) { return 2.6 - t; }), kHairColour);
    paint(g, smoothLoop({{-10.5, -9}, {-8.5, -16}, {0, -19.5}, {8.5, -16}, {10.5, -9}, {4, -13}, {-4, -13}}), kHairColour);
    for (double s : {-1.0, 1.0}) dot(g, {s * 3.6, -7}, 1.3, kInk);
    strokeLine(g, arc({0, -4.5}, 2.6, 1.8, 120, 240), 1, kInk);
    if (place == Place::OverHair) starSticker(g, {-5, -17}, 8.5);
    if (place == Place::Front) {
        starSticker(g, {5, 5}, 12.5);
        for (Point p : {Point{-12, -2}, Point{17, -8}, Point{16, 14}}) fillLoop(g, sparkle(p, 3.2), kStar);
    }
    return g;
}

}  // namespace

std::vector<stage::GraphicsData> placementPictures(int panel, double r)
{
    std::vector<stage::GraphicsData> out;
    const stage::Matrix fit = stage::Matrix::scaling(r / 30, r / 30);
    for (const auto& row : levelTable())
        if (row.panel == panel)
            for (Place p : row.levels) out.push_back(transformed(picture(p), fit));
    return out;
}

}  // namespace art::draggies
