// The earrings: six styles hanging from the ear lobes (51, 124), drawn as the right one and
// mirrored. `shapes` and `lines` are the metal (studs, hoops, links, caps) and what is made of
// it; `stuff` the parts that keep their own colours: pearls, crystals and gems.
#include "art/wardrobe/Wardrobe.h"

#include "art/BodyTemplate.h"
#include "art/wardrobe/AccessoryKit.h"
#include "art/wardrobe/WardrobeKit.h"

namespace art::wardrobe {

namespace {

namespace j = jewels;
constexpr Point kLobe = body::kEarLobe;

// The drop comes first and the sideways shift second, the reverse of a Point's x, y order; with
// the lobe at (51, 124), below(12, -3.2) is (47.8, 136).
Point below(double dy, double dx = 0) { return {kLobe.x + dx, kLobe.y + dy}; }

// A fine chain or wire from the lobe down to `dy`.
void wire(const Zone& z, double from, double to)
{
    Path p;
    p.moveTo(below(from)).lineTo(below(to));
    z.stroke(p, 1.1, 1);
}

Palette gold() { return Palette::from(hex(0xf1d48e), hex(0xa48236)); }

AccessoryDesign pearlDrop()
{
    AccessoryDesign e;
    const Zone metal = Zone::first(e, gold());
    // Each piece overlaps the next so the drop hangs without gaps: the wire ends at 6, the cap
    // spans 5.7 to 8.3, and the pearl, 4.6 in radius round 12.5, begins at 7.9.
    wire(metal, 1, 6);
    metal.part(Path::ellipse(kLobe, 2.2, 2.2), 1);
    metal.part(Path::ellipse(below(7), 1.6, 1.3), 0.9);
    pearl(e.stuff, below(12.5), 4.6);
    // Pairing comes last because it works from the design as it stands, with metal and stuff both
    // drawn for the right ear.
    return paired(e);
}

AccessoryDesign hoop()
{
    AccessoryDesign e;
    const Zone metal = Zone::first(e, Palette::from(hex(0xf3c3ab), hex(0xa96a55)));
    // The centre lies one outer radius (11.5) below the lobe, so the hoop's top passes through the
    // lobe and its lowest point is at 23, where the gem sits. Change these together.
    const Point c = below(11.5);
    metal.part(ring(c, 11.5, 9.2), 1.1);
    metal.shade(ring(c, 11.5, 10.6).translated(0.6, 0.8), 0.35);
    gem(e.stuff, below(23), 2.3, j::kRose);
    return paired(e);
}

AccessoryDesign crystal()
{
    AccessoryDesign e;
    const Zone metal = Zone::first(e, gold());
    metal.part(Path::ellipse(kLobe, 2, 2), 1);
    wire(metal, 2, 12);
    metal.part(Path::ellipse(below(9), 1.4, 1.4), 0.8);
    Path cap;
    // The curve peaks halfway to its control point, at 11.25, so the wire's end at 12 falls inside
    // the cap.
    cap.moveTo(below(12, -3.2)).curveTo(below(10.5), below(12, 3.2)).lineTo(below(14.5, 2.4)).lineTo(below(14.5, -2.4)).close();
    metal.part(cap, 0.9);
    const Rgba sky = j::kSky;
    const Path stone = drop(below(14), 8.5, 19);
    fillAndStroke(e.stuff, stone, sky, 0.9, darker(sky, 0.35));
    Path facets;
    facets.moveTo(below(15)).lineTo(below(31, -2)).moveTo(below(15)).lineTo(below(31, 2.4)).moveTo(below(24, -4)).lineTo(below(24, 4));
    stroke(e.stuff, facets, 0.6, withAlpha(hex(0xffffff), 0.7));
    fill(e.stuff, Path::ellipse(below(21, -1.8), 1.1, 2.2), withAlpha(hex(0xffffff), 0.85));
    return paired(e);
}

AccessoryDesign heartDangle()
{
    AccessoryDesign e;
    const Zone metal = Zone::first(e, Palette::from(hex(0xf7a5bd), hex(0xae4a6c)));
    metal.part(Path::ellipse(kLobe, 1.8, 1.8), 0.9);
    wire(metal, 1.5, 8);
    metal.part(heart(below(14), 13), 1.2);
    metal.shade(heart(below(15.5), 8).translated(1, 0.6), 0.2);
    gem(e.stuff, below(12.8), 2.1, j::kPetalWhite);
    return paired(e);
}

AccessoryDesign starStud()
{
    AccessoryDesign e;
    const Zone metal = Zone::first(e, Palette::from(hex(0xdcd4f2), hex(0x6e62a0)));
    // Both ends stop within the stars' outer radii: 3 is less than the stud's 5, and 14 is 3 above
    // the centre of the hanging star, whose radius is 4.4.
    wire(metal, 3, 14);
    metal.part(star(kLobe, 5, 2.3), 1);
    goldStar(e.stuff, below(17), 4.4, 0.2);
    return paired(e);
}

AccessoryDesign tassel()
{
    AccessoryDesign e;
    const Zone thread = Zone::first(e, Palette::from(hex(0x94d3cb), hex(0x3a8a80)));
    thread.part(Path::ellipse(kLobe, 1.8, 1.8), 0.9);
    wire(thread, 1.5, 6);
    Path strands;  // the tassel: a bound top flaring into loose threads
    strands.moveTo(below(8, -2.2)).cubicTo(below(16, -3.6), below(28, -5.5), below(36, -5.2));
    // Starts at 1 because the curve already ended at the left corner, -5.2; the last step lands on
    // 5.4, where the right side begins.
    for (int i = 1; i <= 6; ++i) strands.lineTo(below(i % 2 ? 34.8 : 36.6, -5.2 + 10.6 * i / 6));  // loose ends
    strands.cubicTo(below(28, 5.6), below(16, 3.6), below(8, 2.2)).close();
    thread.part(strands, 1.1);
    // The factors spread each thread with the tassel: 2.9 runs from 1.45 at the top to 4.64 at the
    // tip, inside the 5.4 edge.
    for (double x : {-2.8, -0.9, 1.0, 2.9}) {
        Path thread1;
        thread1.moveTo(below(13, x * 0.5)).cubicTo(below(20, x * 0.8), below(28, x * 1.3), below(35.5, x * 1.6));
        thread.stroke(thread1, 0.7, 0.55);
    }
    thread.part(Path::ellipse(below(11), 2.9, 1.6), 1);
    gem(e.stuff, below(4.5), 2.5, j::kAmber);
    return paired(e);
}

}  // namespace

const Layer& earrings()
{
    // Built on the first call and shared afterwards; these designs fill `stuff`, hence kStuffSubs.
    static const Layer layer = accessoryLayer(kStuffSubs, {pearlDrop(), hoop(), crystal(), heartDangle(), starStud(), tassel()});
    return layer;
}

}  // namespace art::wardrobe
