// The wings: six styles behind the body, rising from the shoulder blades (their roots lie behind
// the back, near x 12, y 205 to 235) and spreading wide of the body, above the shoulders and out
// beside the arms; the doll's stacking keeps them behind the body, so the arms always show in
// front. Two colour zones: the first is the main wing (`shapes`, `lines`), the second the part
// laid over it or beside it (`shapes2`, `lines2`): the lower wings of the fairy and the
// dragonfly, the butterfly's markings, the angel's and the bird's covert feathers, the bat's
// bones. Each wing is drawn as the right one and mirrored.
#include "art/wardrobe/Wardrobe.h"

#include <cmath>

#include "art/wardrobe/AccessoryKit.h"
#include "art/wardrobe/WardrobeKit.h"

namespace art::wardrobe {

namespace {


// The outline scaled towards `centre`: a smaller copy that lies inside it.
Path shrunk(const Path& outline, Point centre, double scale)
{
    return outline.transformed(stage::Matrix{scale, 0, 0, scale, centre.x * (1 - scale), centre.y * (1 - scale)});
}

// A band just inside the outline (the outline and its shrunk copy run the other way round), for
// the darker rim of a wing.
Path rim(const Path& outline, Point centre, double scale)
{
    Path p = outline;
    return p.append(shrunk(outline, centre, scale).reversed().close());
}

// A feathered trailing edge: the smooth run through `through` with `bumps` outward scallops,
// appended to `p`; the notches between the feathers go to `notches`.
void featherEdge(Path& p, const std::vector<Point>& through, int bumps, double depth, std::vector<Point>* notches)
{
    const std::vector<Point> edge = wavy(through, depth, bumps / 2.0, true);
    const size_t perBump = edge.size() / size_t(bumps);
    for (size_t i = 0; i < edge.size(); ++i) {
        p.lineTo(edge[i]);
        if (notches && perBump > 0 && i > 0 && i % perBump == 0 && i + perBump / 2 < edge.size())
            notches->push_back(edge[i]);
    }
}

// Strokes from each notch towards `towards`, `length` long: the partings between feathers.
void partings(const Zone& z, const std::vector<Point>& notches, Point towards, double length, double alpha = 0.75)
{
    for (const Point& n : notches) {
        const double dx = towards.x - n.x, dy = towards.y - n.y, len = std::hypot(dx, dy);
        Path p;
        p.moveTo(n).lineTo({n.x + dx / len * length, n.y + dy / len * length});
        z.stroke(withMirror(p), 1.2, alpha);
    }
}

AccessoryDesign fairy()
{
    AccessoryDesign w;
    const Zone upper = Zone::first(w, Palette::from(hex(0xcdeef0), hex(0x5fa8b4)));
    const Zone lower = Zone::second(w, Palette::from(hex(0xeadcf7), hex(0x9a80c8)));
    Path top;
    top.moveTo({12, 212}).cubicTo({30, 150}, {70, 70}, {130, 52}).cubicTo({165, 42}, {184, 62}, {172, 100});
    top.cubicTo({160, 140}, {120, 190}, {70, 222}).cubicTo({45, 236}, {22, 232}, {12, 212}).close();
    upper.part(withMirror(top));
    upper.shade(withMirror(rim(top, {95, 140}, 0.8)), 0.16);
    for (const Path& vein : {smoothRun({{20, 212}, {70, 140}, {150, 68}}), smoothRun({{22, 214}, {90, 170}, {160, 118}}),
                             smoothRun({{24, 218}, {80, 200}, {118, 188}})})
        upper.stroke(withMirror(vein), 1.1, 0.55);
    Path bottom;
    bottom.moveTo({14, 232}).cubicTo({60, 236}, {118, 262}, {132, 318}).cubicTo({140, 352}, {118, 374}, {96, 362});
    bottom.cubicTo({62, 342}, {30, 290}, {14, 232}).close();
    lower.part(withMirror(bottom));
    lower.shade(withMirror(rim(bottom, {85, 300}, 0.78)), 0.16);
    for (const Path& vein : {smoothRun({{20, 238}, {70, 290}, {112, 350}}), smoothRun({{22, 236}, {80, 262}, {126, 300}})})
        lower.stroke(withMirror(vein), 1.1, 0.55);
    // Fairy dust: a few sparkles in the first zone's line colour.
    for (Point s : {Point{150, 80}, Point{120, 110}, Point{140, 150}})
        upper.shade(withMirror(star(s, 4, 1.4, 4)), 0.6);
    return w;
}

AccessoryDesign butterfly()
{
    AccessoryDesign w;
    const Zone base = Zone::first(w, Palette::from(hex(0xffc98f), hex(0xc27a3e)));
    const Zone marks = Zone::second(w, Palette::from(hex(0x5b4a6e), hex(0x38293f)));
    Path fore;
    fore.moveTo({12, 210}).cubicTo({40, 160}, {110, 70}, {168, 62}).cubicTo({190, 59}, {192, 84}, {181, 112});
    fore.cubicTo({170, 150}, {150, 200}, {120, 222}).cubicTo({80, 240}, {30, 232}, {12, 210}).close();
    Path hind;
    hind.moveTo({14, 228}).cubicTo({70, 222}, {140, 240}, {148, 290}).cubicTo({154, 330}, {128, 352}, {104, 346});
    hind.cubicTo({84, 356}, {76, 384}, {66, 402}).cubicTo({52, 386}, {60, 348}, {50, 322});
    hind.cubicTo({35, 292}, {18, 262}, {14, 228}).close();
    base.part(withMirror(hind)).part(withMirror(fore));
    for (const Path& vein : {smoothRun({{20, 210}, {80, 150}, {150, 80}}), smoothRun({{22, 212}, {90, 175}, {160, 140}}),
                             smoothRun({{24, 216}, {90, 205}, {135, 205}}), smoothRun({{22, 236}, {80, 262}, {130, 300}}),
                             smoothRun({{20, 240}, {60, 290}, {88, 338}})})
        base.stroke(withMirror(vein), 1, 0.5);
    // The dark tip with three pale windows, and an eye spot on each hind wing.
    Path tip;
    tip.moveTo({112, 80}).cubicTo({140, 66}, {176, 62}, {179, 88}).cubicTo({179, 122}, {162, 170}, {141, 200});
    tip.cubicTo({132, 168}, {124, 120}, {112, 80}).close();
    Path windows;
    for (auto [c, r] : {std::pair{Point{160, 94}, 5.5}, {Point{154, 124}, 4.5}, {Point{143, 152}, 3.6}})
        windows.append(Path::ellipse(c, -r, r));
    Path patch = tip;
    patch.append(windows);
    marks.part(withMirror(patch), 1.4);
    marks.part(withMirror(ring({112, 300}, 12, 6.5)), 1.4).part(withMirror(Path::ellipse({112, 300}, 3, 3)), 1);
    return w;
}

AccessoryDesign angel()
{
    AccessoryDesign w;
    const Zone flight = Zone::first(w, Palette::from(hex(0xfbf7f0), hex(0xb3a38a)));
    const Zone coverts = Zone::second(w, Palette::from(hex(0xf5e6c8), hex(0xbf9f66)));
    Path wing;
    std::vector<Point> notches;
    wing.moveTo({10, 215}).cubicTo({20, 150}, {60, 60}, {118, 30}).cubicTo({150, 14}, {176, 30}, {178, 72});
    wing.cubicTo({182, 150}, {176, 270}, {154, 420});
    featherEdge(wing, {{154, 420}, {122, 364}, {84, 306}, {46, 262}, {14, 232}}, 7, 9, &notches);
    wing.close();
    flight.part(withMirror(wing));
    partings(flight, notches, {172, 90}, 95);
    flight.shade(withMirror(rim(wing, {120, 200}, 0.86)), 0.12);
    Path top;
    std::vector<Point> covertNotches;
    top.moveTo({10, 215}).cubicTo({20, 150}, {60, 60}, {118, 30}).cubicTo({150, 14}, {176, 30}, {178, 72});
    top.cubicTo({180, 110}, {179, 140}, {177, 160});
    featherEdge(top, {{177, 160}, {140, 170}, {100, 190}, {60, 215}, {22, 240}}, 6, 8, &covertNotches);
    top.close();
    coverts.part(withMirror(top));
    partings(coverts, covertNotches, {120, 90}, 26, 0.6);
    return w;
}

AccessoryDesign bat()
{
    AccessoryDesign w;
    const Zone membrane = Zone::first(w, Palette::from(hex(0xb7a3d1), hex(0x5f4b80)));
    const Zone bones = Zone::second(w, Palette::from(hex(0x6f5d86), hex(0x3b2d50)));
    const Point wrist{98, 84}, f1{184, 112}, f2{178, 204}, f3{138, 282};
    Path m;
    m.moveTo({12, 205}).cubicTo({30, 150}, {62, 100}, wrist).cubicTo({132, 80}, {166, 90}, f1);
    m.curveTo({148, 150}, f2).curveTo({136, 226}, f3).curveTo({86, 240}, {34, 264}).curveTo({16, 250}, {12, 205});
    m.close();
    membrane.part(withMirror(m));
    membrane.shade(withMirror(rim(m, {110, 170}, 0.84)), 0.14);
    // The finger bones from the wrist to each point, the arm bone up from the back, the claw.
    bones.part(withMirror(band({{14, 212}, {50, 140}, wrist}, 6, 0.12)), 1.3);
    for (Point tip : {f1, f2, f3}) {
        const Point mid{(wrist.x + tip.x) / 2, (wrist.y + tip.y) / 2 - 4};
        bones.part(withMirror(spike({wrist, mid, tip}, 5)), 1.3);
    }
    Path claw;
    claw.moveTo({93, 86}).cubicTo({90, 76}, {92, 68}, {100, 64}).cubicTo({98, 72}, {99, 78}, {104, 84}).close();
    bones.part(withMirror(claw), 1.2).part(withMirror(Path::ellipse(wrist, 5.5, 5.5)), 1.3);
    return w;
}

// Veins of a long wing: two lengthwise and short ones across, every `step` units along x.
void netVeins(const Zone& z, const Path& lengthA, const Path& lengthB, double x0, double x1, double step,
              double (*top)(double), double (*bottom)(double))
{
    z.stroke(withMirror(lengthA), 0.9, 0.55).stroke(withMirror(lengthB), 0.9, 0.55);
    for (double x = x0; x <= x1; x += step) {
        Path cross;
        cross.moveTo({x, top(x)}).lineTo({x + 3, bottom(x)});
        z.stroke(withMirror(cross), 0.7, 0.35);
    }
}

AccessoryDesign dragonfly()
{
    AccessoryDesign w;
    const Zone upper = Zone::first(w, Palette::from(hex(0xd6ecfa), hex(0x5e93b8)));
    const Zone lower = Zone::second(w, Palette::from(hex(0xd8f2e3), hex(0x5c9c7c)));
    Path fore;
    fore.moveTo({10, 206}).cubicTo({60, 178}, {140, 138}, {177, 138}).cubicTo({194, 138}, {192, 160}, {177, 166});
    fore.cubicTo({130, 182}, {60, 212}, {10, 222}).close();
    upper.part(withMirror(fore));
    netVeins(upper, smoothRun({{16, 210}, {100, 172}, {178, 146}}), smoothRun({{16, 216}, {100, 188}, {175, 160}}), 40, 170, 13,
             [](double x) { return 205 - (x - 10) * 0.37; }, [](double x) { return 217 - (x - 10) * 0.31; });
    upper.shade(withMirror(turnedEllipse({172, 146}, 6, 2.6, -0.3)), 0.45);
    Path hind;
    hind.moveTo({10, 230}).cubicTo({60, 230}, {130, 236}, {170, 250}).cubicTo({188, 256}, {182, 278}, {162, 276});
    hind.cubicTo({120, 270}, {55, 254}, {10, 242}).close();
    lower.part(withMirror(hind));
    netVeins(lower, smoothRun({{16, 234}, {100, 240}, {172, 256}}), smoothRun({{16, 240}, {100, 254}, {166, 270}}), 40, 160, 13,
             [](double x) { return 231 + (x - 10) * 0.12; }, [](double x) { return 243 + (x - 10) * 0.18; });
    lower.shade(withMirror(turnedEllipse({168, 264}, 6, 2.6, 0.2)), 0.45);
    return w;
}

AccessoryDesign bird()
{
    AccessoryDesign w;
    const Zone flight = Zone::first(w, Palette::from(hex(0xbcd5ee), hex(0x55789e)));
    const Zone coverts = Zone::second(w, Palette::from(hex(0xf3efe6), hex(0x8e8577)));
    Path wing;
    std::vector<Point> notches;
    wing.moveTo({12, 208}).cubicTo({40, 168}, {86, 128}, {124, 116}).cubicTo({156, 106}, {180, 118}, {192, 142});
    featherEdge(wing, {{192, 142}, {172, 178}, {142, 212}, {100, 236}, {56, 246}, {16, 236}}, 8, 8, &notches);
    wing.close();
    flight.part(withMirror(wing));
    partings(flight, notches, {110, 140}, 34);
    Path top;
    std::vector<Point> covertNotches;
    top.moveTo({12, 208}).cubicTo({40, 168}, {86, 128}, {124, 116}).cubicTo({142, 111}, {156, 112}, {166, 118});
    featherEdge(top, {{166, 118}, {140, 150}, {104, 176}, {62, 198}, {20, 226}}, 6, 7, &covertNotches);
    top.close();
    coverts.part(withMirror(top));
    partings(coverts, covertNotches, {100, 130}, 16, 0.6);
    return w;
}

}  // namespace

const Layer& wings()
{
    static const Layer layer = accessoryLayer(kTwoZoneSubs, {fairy(), butterfly(), angel(), bat(), dragonfly(), bird()});
    return layer;
}

}  // namespace art::wardrobe
