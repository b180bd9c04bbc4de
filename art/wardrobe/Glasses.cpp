// The glasses: six styles on the eye line, the lenses around the eye centres (x +-22, y 95), the
// arms running out to the tops of the ears, the bridge over the nose a little above the eyes'
// centre, all clear of the cheeks. `shapes` holds the lenses (see-through: the sub-layer starts
// at kLensAlpha, and the alpha row makes them darker or paler); `lines` the frames, bridge, arms
// and a glint on each lens, so the frames take the line colour of a tint.
#include "art/wardrobe/Wardrobe.h"

#include "art/BodyTemplate.h"
#include "art/wardrobe/AccessoryKit.h"
#include "art/wardrobe/WardrobeKit.h"

namespace art::wardrobe {

namespace {

constexpr double kEyeX = body::kEyeX, kEyeY = body::kEyeLine;
constexpr double kLensAlpha = 0.45;
constexpr Point kEarTop{50, 98};  // where the arms meet the head, at the top of the ear

struct GlassesStyle {
    Path lens;        // the right lens
    Point armFrom;    // where the arm leaves the frame
    Path bridge;      // the right half of the bridge, from the lens to the centre
    double frame;     // width of the frame's stroke
    Rgba fill, line;  // lens tint and frame colour before any tint
    bool browBar = false;  // a straight bar across the top (aviators)
};

Path roundLens() { return Path::ellipse({kEyeX, kEyeY}, 15, 14.5); }

Path catEyeLens()
{
    Path p;
    p.moveTo({9, 92}).cubicTo({10, 86}, {18, 85.5}, {26, 85.5});
    p.cubicTo({32, 85.5}, {38, 83}, {42, 79.5});  // the swept-up wing of the outer corner
    p.cubicTo({41.5, 88}, {39, 97}, {33, 102.5});
    p.cubicTo({27, 107}, {16, 107}, {11.5, 102}).cubicTo({9, 99}, {8.5, 95.5}, {9, 92});
    return p.close();
}

Path aviatorLens()
{
    Path p;
    p.moveTo({9.5, 88}).cubicTo({16, 85.5}, {29, 85}, {36.5, 86.5});
    p.cubicTo({40, 88}, {39.5, 97}, {35, 103});
    p.cubicTo({31, 108.5}, {22, 110}, {16, 106.5}).cubicTo({10, 102.5}, {8, 94}, {9.5, 88});
    return p.close();
}

Path squareLens()
{
    Path p;
    const double l = 5, r = 41.5, t = 80, b = 109, k = 9;
    p.moveTo({l + k, t}).lineTo({r - k, t}).curveTo({r, t}, {r, t + k}).lineTo({r, b - k});
    p.curveTo({r, b}, {r - k, b}).lineTo({l + k, b}).curveTo({l, b}, {l, b - k}).lineTo({l, t + k});
    p.curveTo({l, t}, {l + k, t});
    return p.close();
}

Path arc(Point from, Point control, Point to)
{
    Path p;
    p.moveTo(from).curveTo(control, to);
    return p;
}

std::vector<GlassesStyle> styles()
{
    return {
        {roundLens(), {36.8, 92}, arc({7.1, 93}, {3.5, 89}, {0, 89}), 2.2, hex(0xf6e2b8), hex(0xa07a3c)},
        {catEyeLens(), {41.5, 81}, arc({9, 91.5}, {4.5, 88}, {0, 88}), 3.2, hex(0xf8c9d6), hex(0xb4496c)},
        {heart({kEyeX, 96}, 30.5), {36.8, 88.5}, arc({8, 90.5}, {4, 88.5}, {0, 89}), 2.4, hex(0xffb3c7), hex(0xd8506e)},
        {aviatorLens(), {38.5, 88}, arc({9.6, 92}, {4.5, 90.5}, {0, 91}), 1.8, hex(0x9fb5a2), hex(0x8a8f99), true},
        {star({kEyeX, 96}, 18, 9.5, 5), {39, 90.5}, arc({5, 90.5}, {4, 90}, {0, 90}), 2.2, hex(0xd9c9f7),
         hex(0x7d5cb8)},
        {squareLens(), {41.5, 84}, arc({5, 91}, {2.5, 89.5}, {0, 89.5}), 3.6, hex(0xd6e4ee), hex(0x3d3337)},
    };
}

AccessoryDesign draw(const GlassesStyle& s)
{
    AccessoryDesign design;
    const Zone lens = Zone::first(design, Palette::from(s.fill, s.line));
    lens.fillOnly(withMirror(s.lens));
    Path glint;  // a short curved gleam across the upper inner part of each lens
    glint.moveTo({kEyeX - 7, kEyeY - 3}).curveTo({kEyeX - 5, kEyeY - 8}, {kEyeX + 1, kEyeY - 9});
    lens.stroke(withMirror(glint), 1.3, 0.35);
    Path arm;
    arm.moveTo(s.armFrom).curveTo({(s.armFrom.x + kEarTop.x) / 2, s.armFrom.y - 0.5}, kEarTop);
    lens.stroke(withMirror(arm), 2, 1);
    lens.stroke(withMirror(s.bridge), 2, 1);
    if (s.browBar) {
        Path bar;
        bar.moveTo({-30, 86.5}).curveTo({0, 84}, {30, 86.5});
        lens.stroke(bar, 1.5, 1);
    }
    lens.stroke(withMirror(s.lens), s.frame, 1);
    return design;
}

}  // namespace

const Layer& glasses()
{
    static const Layer layer = [] {
        std::vector<AccessoryDesign> designs;
        for (const GlassesStyle& s : styles()) designs.push_back(draw(s));
        return accessoryLayer(kPlainSubs, designs, kLensAlpha);
    }();
    return layer;
}

}  // namespace art::wardrobe
