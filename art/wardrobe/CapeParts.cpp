// The hood, the cape and the scarf, one design each, in the seven layers the doll stacks apart:
//   the hood: `cape3` its inside and back, behind the hair and the body (the lining round the
//     face, the back falling behind the shoulders); `cape2` its shell, in front of the hair, with
//     the opening that frames the face from 15 down under the chin and a cowl round the neck;
//     `cape1` the turned-back rim round the opening, in front of everything;
//   the cape: `cape5` its back, behind the body, from the shoulders (a collar standing behind the
//     neck) flaring wide of the body down to the calves; `cape4` its front over the shoulders;
//     `clasps` the two clasps and their chain at the neck;
//   the scarf: wrapped round the neck (150 to 190) with its ends hanging down the chest to 300,
//     in front of the top and the jacket.
// Each layer is one tinted zone; folds, ribs, fringe and the lining's shade are in `lines`.
#include "art/wardrobe/Wardrobe.h"

#include <cmath>

#include "art/wardrobe/AccessoryKit.h"
#include "art/wardrobe/WardrobeKit.h"

namespace art::wardrobe {

namespace {

const Palette& hoodColours()
{
    static const Palette p = Palette::from(hex(0xdc8598), hex(0x98475d));
    return p;
}
const Palette& trimColours()
{
    static const Palette p = Palette::from(hex(0xfff1e8), hex(0xb98f86));
    return p;
}

// The centre line of the hood's opening, from the top of the face down the right side and
// under the chin; the rim is a band along it and the shell's hole follows it.
const std::vector<Point>& opening()
{
    static const std::vector<Point> points = {{0, 15}, {30, 18}, {51, 38}, {58, 76}, {57.5, 110}, {48, 139}, {27, 160}, {0, 166}};
    return points;
}

// The hood's outer edge, right half, from the crown down to the front of the cowl.
Path hoodOuterHalf()
{
    Path p;
    p.moveTo({0, 0}).cubicTo({40, 0}, {72, 28}, {73, 78}).cubicTo({74, 118}, {68, 150}, {62, 168});
    p.cubicTo({72, 178}, {84, 190}, {88, 206});
    p.cubicTo({66, 216}, {30, 216}, {0, 212});
    return p;
}

AccessoryDesign hoodShell()
{
    AccessoryDesign d;
    const Zone z = Zone::first(d, hoodColours());
    const Path outer = symmetric(hoodOuterHalf());
    const Path hole = symmetric(smoothRun(opening())).reversed().close();
    Path shell = outer;
    shell.append(hole);
    z.part(shell);
    // Folds: down the sides of the head, round the cowl; shade under the cowl's drape.
    Path side;
    side.moveTo({66, 40}).cubicTo({70, 70}, {69, 110}, {63, 150});
    Path cowl;
    cowl.moveTo({58, 172}).cubicTo({46, 184}, {24, 192}, {0, 194});
    Path cowl2;
    cowl2.moveTo({70, 186}).cubicTo({54, 200}, {28, 205}, {0, 205});
    z.stroke(withMirror(side), 1.1, 0.4).stroke(withMirror(cowl), 1.1, 0.45).stroke(withMirror(cowl2), 1, 0.35);
    Path shade;
    shade.moveTo({30, 168}).cubicTo({20, 174}, {10, 176}, {0, 177}).lineTo({0, 186}).cubicTo({16, 185}, {34, 180}, {50, 170}).close();
    z.shade(withMirror(shade), 0.18);
    z.shade(withMirror(band({{64, 30}, {70, 70}, {68, 120}, {62, 160}}, 6, 0.3)), 0.16);
    return d;
}

AccessoryDesign hoodRim()
{
    AccessoryDesign d;
    const Zone z = Zone::first(d, trimColours());
    const auto width = [](double) { return 4.2; };
    z.fillOnly(withMirror(bandAlong(opening(), width)));
    z.stroke(withMirror(bandEdges(opening(), width, 0, 1)));
    // A soft, furry trim: short strokes along the rim.
    for (int i = 1; i < 24; ++i) {
        const double t = i / 24.0;
        const Point at = pointAlong(opening(), t), dir = directionAlong(opening(), t);
        Path tuft;
        tuft.moveTo({at.x - dir.y * 2.4, at.y + dir.x * 2.4}).lineTo({at.x + dir.y * 1.2 + dir.x, at.y - dir.x * 1.2 + dir.y});
        z.stroke(withMirror(tuft), 0.8, 0.35);
    }
    return d;
}

AccessoryDesign hoodBack()
{
    AccessoryDesign d;
    const Zone z = Zone::first(d, hoodColours());
    // The hood's inside round the face and its back, behind the head and the shoulders.
    Path half;
    half.moveTo({0, 3}).cubicTo({40, 3}, {70, 30}, {71, 78}).cubicTo({72, 120}, {68, 150}, {70, 176});
    half.cubicTo({80, 196}, {88, 214}, {90, 236}).cubicTo({62, 244}, {30, 246}, {0, 246});
    const Path back = symmetric(half);
    z.part(back);
    z.shade(back, 0.28);  // the inside is in shadow
    Path fold;
    fold.moveTo({78, 200}).cubicTo({82, 212}, {84, 222}, {84, 234});
    z.stroke(withMirror(fold), 1, 0.4);
    return d;
}

// ---- The cape --------------------------------------------------------------------------------

const Palette& capeColours()
{
    static const Palette p = Palette::from(hex(0xd47f93), hex(0x92445a));
    return p;
}

AccessoryDesign capeBack()
{
    AccessoryDesign d;
    const Zone z = Zone::first(d, capeColours());
    Path half;
    half.moveTo({0, 166}).cubicTo({10, 166}, {18, 158}, {26, 156});  // the collar behind the neck
    half.cubicTo({32, 160}, {36, 168}, {44, 172}).cubicTo({58, 176}, {70, 180}, {76, 190});
    half.cubicTo({100, 260}, {132, 400}, {150, 528});
    const std::vector<Point> hem = wavy({{150, 528}, {112, 538}, {74, 542}, {36, 546}, {0, 548}}, 3, 2.5);
    for (const Point& p : hem) half.lineTo(p);
    const Path cape = symmetric(half);
    z.part(cape);
    // Folds from the shoulders to the hem, and the collar's inner edge.
    for (auto [x0, x1, y1] : {std::tuple{82.0, 118.0, 520.0}, {86.0, 136.0, 500.0}, {78.0, 96.0, 530.0}}) {
        Path fold;
        fold.moveTo({x0, 230}).cubicTo({x0 + 8, 320}, {x1 - 10, 420}, {x1, y1});
        z.stroke(withMirror(fold), 1.1, 0.4);
    }
    z.shade(withMirror(band({{82, 250}, {100, 340}, {118, 440}, {128, 520}}, 10, 0.3)), 0.18);
    Path collar;
    collar.moveTo({16, 163}).cubicTo({22, 160}, {27, 160}, {30, 164});
    z.stroke(withMirror(collar), 1, 0.5);
    return d;
}

AccessoryDesign capeFront()
{
    AccessoryDesign d;
    const Zone z = Zone::first(d, capeColours());
    // Over each shoulder, from the clasp at the neck to the top of the arm.
    Path flap;
    flap.moveTo({11, 175}).cubicTo({24, 172}, {44, 173}, {58, 177}).cubicTo({68, 181}, {74, 190}, {76, 204});
    flap.cubicTo({70, 208}, {64, 206}, {58, 200}).cubicTo({44, 192}, {28, 190}, {13, 192}).close();
    z.part(withMirror(flap));
    Path fold;
    fold.moveTo({22, 183}).cubicTo({36, 181}, {52, 184}, {64, 194});
    z.stroke(withMirror(fold), 1, 0.4);
    z.shade(withMirror(band({{16, 189}, {34, 187}, {52, 193}, {64, 202}}, 4, 0.3)), 0.2);
    return d;
}

AccessoryDesign clasps()
{
    AccessoryDesign d;
    const Zone z = Zone::first(d, Palette::from(colours::kGold, colours::kGoldDark));
    Path chain;
    chain.moveTo({-12, 184}).cubicTo({-6, 189}, {6, 189}, {12, 184});
    z.stroke(chain, 1.3, 1);
    const Path disc = Path::ellipse({13, 183}, 5, 5);
    z.part(withMirror(disc), 1.3);
    z.stroke(withMirror(Path::ellipse({13, 183}, 2.8, 2.8)), 0.9, 0.55);
    z.shade(withMirror(Path::ellipse({14, 184.5}, 2.4, 2)), 0.2);
    return d;
}

// ---- The scarf -------------------------------------------------------------------------------

const Palette& scarfColours()
{
    static const Palette p = Palette::from(hex(0xf1c672), hex(0xa9772a));
    return p;
}

// An end hanging from under the wrap: its outline runs from the wrap's lower edge round the
// fringed tip and back, open at the top where the wrap covers it.
struct ScarfEnd {
    Point topLeft, topRight, bottomLeft, bottomRight;
};

void hangingEnd(const Zone& z, const ScarfEnd& e)
{
    Path fill;
    fill.moveTo({e.topLeft.x, e.topLeft.y - 10}).lineTo(e.topLeft);
    fill.cubicTo({e.topLeft.x - 1, e.topLeft.y + 40}, {e.bottomLeft.x, e.bottomLeft.y - 40}, e.bottomLeft);
    fill.lineTo(e.bottomRight);
    fill.cubicTo({e.bottomRight.x, e.bottomRight.y - 40}, {e.topRight.x + 1, e.topRight.y + 40}, e.topRight);
    fill.lineTo({e.topRight.x, e.topRight.y - 10}).close();
    z.fillOnly(fill);
    Path edge;
    edge.moveTo(e.topLeft).cubicTo({e.topLeft.x - 1, e.topLeft.y + 40}, {e.bottomLeft.x, e.bottomLeft.y - 40}, e.bottomLeft);
    edge.lineTo(e.bottomRight).cubicTo({e.bottomRight.x, e.bottomRight.y - 40}, {e.topRight.x + 1, e.topRight.y + 40}, e.topRight);
    z.stroke(edge);
    // Knitted ribs down the end, two stripes near the tip, the fringe below it.
    auto at = [&](double u, double v) {  // u across 0..1, v down 0..1
        const Point l{e.topLeft.x + (e.bottomLeft.x - e.topLeft.x) * v, e.topLeft.y + (e.bottomLeft.y - e.topLeft.y) * v};
        const Point r{e.topRight.x + (e.bottomRight.x - e.topRight.x) * v, e.topRight.y + (e.bottomRight.y - e.topRight.y) * v};
        return Point{l.x + (r.x - l.x) * u, l.y + (r.y - l.y) * u};
    };
    for (double u : {0.25, 0.5, 0.75}) {
        Path rib;
        rib.moveTo(at(u, 0.02)).lineTo(at(u, 0.98));
        z.stroke(rib, 0.8, 0.3);
    }
    for (double v : {0.72, 0.84}) {
        Path stripe;
        stripe.moveTo(at(0, v)).lineTo(at(1, v)).lineTo(at(1, v + 0.05)).lineTo(at(0, v + 0.05)).close();
        z.shade(stripe, 0.3);
    }
    for (int i = 0; i <= 6; ++i) {
        const Point p = at(i / 6.0, 1);
        Path tassel;
        tassel.moveTo(p).lineTo({p.x + (i - 3) * 0.3, p.y + 8});
        z.stroke(tassel, 1.4, 1);
    }
}

AccessoryDesign scarf()
{
    AccessoryDesign d;
    const Zone z = Zone::first(d, scarfColours());
    hangingEnd(z, {{2, 194}, {17, 191.5}, {6, 282}, {20, 280}});
    hangingEnd(z, {{-20, 190.5}, {-3, 194}, {-25, 300}, {-9, 302}});
    // The wrap round the neck: high at the sides, under the chin at the front.
    Path wrapHalf;
    wrapHalf.moveTo({0, 163}).cubicTo({10, 162}, {18, 156}, {22, 149});
    wrapHalf.cubicTo({28, 152}, {33, 160}, {34, 170}).cubicTo({34, 180}, {28, 186}, {18, 190});
    wrapHalf.cubicTo({12, 192}, {6, 193}, {0, 193});
    const Path wrap = symmetric(wrapHalf);
    z.part(wrap);
    for (double dy : {7.0, 14.0, 21.0}) {
        Path rib;
        rib.moveTo({-30, 160 + dy * 0.6}).cubicTo({-14, 164 + dy}, {14, 164 + dy}, {30, 160 + dy * 0.6});
        z.stroke(rib, 0.8, 0.3);
    }
    z.shade(symmetric(Path().moveTo({0, 184}).cubicTo({12, 184}, {24, 181}, {31, 176}).cubicTo({28, 184}, {18, 190}, {0, 193})), 0.2);
    // The ends come out from under the wrap's front, in its shadow.
    for (double x : {-11.5, 9.5}) z.shade(Path::ellipse({x, 194.5}, 8.5, 2.6), 0.22);
    return d;
}

}  // namespace

const Layer& capePart(CapePart part)
{
    static const std::vector<Layer> layers = [] {
        std::vector<Layer> all;
        for (auto make : {hoodRim, hoodShell, hoodBack, capeFront, capeBack, clasps, scarf})
            all.push_back(accessoryLayer(kPlainSubs, {make()}));
        return all;
    }();
    return layers[size_t(part)];
}

}  // namespace art::wardrobe
