/*
 * Turns the drawings of one palette piece into clips. Each kind's `art()` lists its drawings back
 * to front, and `drawRow` runs a row's draw function and applies the row's scale to the result.
 * The `DraggieClass` constructor then builds the costly parts once: the layer, the pad and, for a
 * twinkling piece, a timeline. `make` assembles a fresh clip around those shared parts on each
 * call, so they must not change after construction.
 */
#include "art/draggies/DraggieClass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/kit/DesignClip.h"
#include "art/kit/Palette.h"
#include "art/kit/Path.h"
#include "assets/DraggiesContract.h"
#include "stage/Shape.h"
#include "stage/Timeline.h"

namespace art::draggies {

namespace names = assets::draggies;

namespace {

// An empty drawing is dropped unless `always` is set, which keeps a sub-layer in the list even
// with nothing drawn in it.
void addSub(DraggieArt& art, std::string_view name, const GraphicsData& g, bool always = false)
{
    if (always || !g.commands.empty()) art.subs.push_back({name, g});
}

Rect boundsOfArt(const DraggieArt& art)
{
    Rect b;
    for (const auto& s : art.subs) b = b.united(s.drawing.bounds());
    if (art.twinkle) {
        const double r = art.twinkleSize;
        b = b.united({art.twinkleAt.x - r, art.twinkleAt.y - r, 2 * r, 2 * r});
    }
    return b;
}

// The invisible pad: the drawing's box, widened to kMinPiece each way about its middle.
GraphicsData padDrawing(const DraggieArt& art)
{
    Rect b = boundsOfArt(art);
    // A strand 4 wide and 50 tall, centred on x = 10, gets a pad 31 by 50 that runs from x = -5.5
    // to 25.5.
    const double w = std::max(b.width, kMinPiece), h = std::max(b.height, kMinPiece);
    const double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
    GraphicsData g;
    g.beginFill(colours::kWhite).drawRect(cx - w / 2, cy - h / 2, w, h).endFill();
    return g;
}

// The twinkle: two sparkles that grow, turn and fade out of phase, over and over.
std::shared_ptr<const stage::Timeline> twinkleFrames(double size)
{
    constexpr int kFrames = 72;  // a little over a second at the display's rate
    auto big = std::make_shared<GraphicsData>();
    fillLoop(*big, sparkle({0, 0}, size, 0.22), colours::kWhite);
    strokeLoop(*big, sparkle({0, 0}, size, 0.22), 0.9, colours::kGold);
    auto small = std::make_shared<GraphicsData>();
    fillLoop(*small, sparkle({0, 0}, size * 0.55, 0.25), colours::kGoldLight);
    auto bigSymbol = stage::makeSymbol([big] { return std::make_unique<stage::Shape>(big); });
    auto smallSymbol = stage::makeSymbol([small] { return std::make_unique<stage::Shape>(small); });
    auto timeline = std::make_shared<stage::Timeline>();
    for (int f = 0; f < kFrames; ++f) {
        auto& frame = timeline->addFrame();
        // The negative half of the sine is cut to 0, so a sparkle shows for half the loop and
        // rests for the other half.
        auto pulse = [](double phase) { return std::max(0.0, std::sin(2 * M_PI * phase)); };
        // The half-turn offset makes the two take turns: frame 18 has p1 = 1 and p2 = 0, frame 54
        // the reverse.
        const double p1 = pulse(double(f) / kFrames), p2 = pulse(double(f) / kFrames + 0.5);
        stage::Placement a{"sparkle", bigSymbol};
        a.scaleX = a.scaleY = 0.2 + 0.8 * p1;
        // The turn jumps from about 39 degrees back to 0 when the loop restarts, unseen because p1
        // is 0 from the middle of the loop on.
        a.rotation = 40.0 * f / kFrames;
        a.color.alphaMultiplier = p1;
        stage::Placement b{"glint", smallSymbol};
        b.x = size * 1.1;
        b.y = size * 0.9;
        b.scaleX = b.scaleY = 0.2 + 0.8 * p2;
        b.color.alphaMultiplier = p2;
        frame.placements.push_back(a);
        frame.placements.push_back(b);
    }
    return timeline;
}


}  // namespace

// The shadow colour goes in once, either below `colours1` or between `colours1` and `colours2`.
DraggieArt HairPiece::art() const
{
    DraggieArt a;
    if (shadowBehind) addSub(a, names::kColours3, colours3);
    addSub(a, names::kColours1, colours1, true);
    if (!shadowBehind) addSub(a, names::kColours3, colours3);
    addSub(a, names::kColours2, colours2);
    addSub(a, names::kLines, lines, true);
    addSub(a, names::kStuff, stuff);
    return a;
}

DraggieArt FabricPiece::art() const
{
    DraggieArt a;
    addSub(a, names::kShapes, shapes, true);
    addSub(a, names::kLines, lines, true);
    addSub(a, names::kShapes2, shapes2);
    addSub(a, names::kLines2, lines2);
    a.twinkle = twinkle;
    a.twinkleAt = twinkleAt;
    a.twinkleSize = twinkleSize;
    return a;
}

DraggieArt AnimalPiece::art() const
{
    DraggieArt a;
    addSub(a, names::kShapes, shapes, true);
    addSub(a, names::kLines, lines, true);
    addSub(a, names::kShapes2, shapes2, true);
    addSub(a, names::kLines2, lines2, true);
    addSub(a, names::kStuff, stuff);
    return a;
}

DraggieArt drawRow(const DraggieRow& row)
{
    DraggieArt art = row.draw();
    if (row.scale == 1) return art;
    const stage::Matrix m = stage::Matrix::scaling(row.scale, row.scale);
    for (auto& s : art.subs) s.drawing = transformed(s.drawing, m);
    // Scaling is about the origin, so the sparkle must move with the drawing: at scale 0.5 a
    // twinkle at (10, -4) of size 6 goes to (5, -2) with size 3.
    art.twinkleAt = m.map(art.twinkleAt);
    art.twinkleSize *= row.scale;
    return art;
}

DraggieClass::DraggieClass(const DraggieArt& art)
    : m_pad(std::make_shared<const GraphicsData>(padDrawing(art))), m_twinkleAt(art.twinkleAt)
{
    for (const auto& s : art.subs) m_layer.add(std::string(s.name), std::vector<GraphicsData>{s.drawing});
    if (art.twinkle) m_twinkle = twinkleFrames(art.twinkleSize);
}

std::unique_ptr<stage::Clip> DraggieClass::make(std::string_view key) const
{
    auto clip = m_layer.make(std::string(key));
    auto pad = std::make_unique<stage::Shape>(m_pad);
    pad->setName(std::string(names::kPad));
    pad->setAlpha(0);
    // Index 0 puts the pad behind the sub-layers the layer has already added.
    clip->addChildAt(std::move(pad), 0);
    if (m_twinkle) {
        // A container holding the playing clip: the twinkle runs in the palette and on the doll.
        auto holder = std::make_unique<stage::Container>();
        holder->setName(std::string(names::kCrazyEffect));
        // The timeline places its sparkles around (0, 0), so the holder carries the offset to the
        // piece's twinkle point.
        holder->setPosition(m_twinkleAt.x, m_twinkleAt.y);
        auto twinkle = std::make_unique<stage::Clip>(m_twinkle);
        twinkle->runFirstFrame();
        twinkle->play();
        holder->addChild(std::move(twinkle));
        clip->addChild(std::move(holder));
    }
    return clip;
}

}  // namespace art::draggies
