// The 17 hairstyles, each drawn in two layers: `hair` (the crown and the strands that frame the
// face, in front of it) and `hair2` (the back mass, behind the body). One table row per style;
// the routine builds each half of the crown from the row (parting, hairline, strand length,
// sweep of a side fringe), the back mass from its length, width and hem, and the extras (buns,
// pigtails, braids). Styles 1, 2, 4 and 14 to 17 bring their own fringe or parting; the others
// leave the forehead to the bangs.
#include <algorithm>
#include <cmath>

#include "art/doll/HairDrawing.h"
#include "art/doll/HairStyleTable.h"
#include "art/kit/Band.h"

namespace art::hair {

namespace {

enum class Hem { Blunt, Round, Vee };
enum class Extra { None, Bun, Pigtails, Braids };

struct Side {
    double length;  // y of the strand tips in front of the face (<= 125: tucked behind the ear)
    double width;   // thickness of the strands
    double flare;   // the tips drift outwards (negative: they curl under)
    double sweep;   // how far the hairline dips over the forehead (a side fringe)
};

struct StyleRow {
    const char* look;
    double top, crown;          // top of the hair, half-width of the crown at the temples
    double part, hairline, temple;
    Side right, left;           // as seen by the player
    double backLength, backWidth;
    Hem hem;
    double wave, waves;         // waviness of the outer edges
    bool curly;
    Extra extra;
};

constexpr StyleRow kStyles[] = {
    {"longStraight", 11, 60, 0, 36, 78, {300, 16, 4, 0}, {300, 16, 4, 0}, 330, 66, Hem::Blunt, 0, 0, false, Extra::None},
    {"sideSwept", 10, 62, 16, 34, 80, {250, 20, 8, 0}, {255, 22, 8, 24}, 285, 72, Hem::Round, 2.5, 3, false, Extra::None},
    {"bob", 12, 64, 0, 37, 80, {160, 20, -5, 0}, {160, 20, -5, 0}, 168, 64, Hem::Round, 0, 0, false, Extra::None},
    {"pixie", 14, 57, 12, 36, 84, {118, 10, 0, 14}, {118, 10, 0, 26}, 132, 54, Hem::Round, 1.5, 5, false, Extra::None},
    {"layered", 10, 61, 0, 36, 78, {262, 18, 6, 0}, {262, 18, 6, 0}, 300, 70, Hem::Vee, 1.8, 6, false, Extra::None},
    {"flip", 11, 63, 0, 37, 80, {188, 18, 15, 0}, {188, 18, 15, 0}, 198, 84, Hem::Round, 0, 0, false, Extra::None},
    {"waistLong", 10, 59, 0, 36, 78, {385, 15, 2, 0}, {385, 15, 2, 0}, 420, 62, Hem::Blunt, 0.8, 3, false, Extra::None},
    {"curlyVolume", 9, 76, 0, 38, 80, {232, 28, 12, 0}, {232, 28, 12, 0}, 262, 96, Hem::Round, 5, 9, true, Extra::None},
    {"wavyMid", 10, 63, 0, 36, 79, {228, 22, 8, 0}, {228, 22, 8, 0}, 248, 76, Hem::Round, 4, 3, false, Extra::None},
    {"chinBob", 13, 60, 0, 38, 80, {146, 16, 0, 0}, {146, 16, 0, 0}, 150, 58, Hem::Blunt, 0, 0, false, Extra::None},
    {"longWavy", 9, 64, 0, 36, 78, {330, 22, 10, 0}, {330, 22, 10, 0}, 360, 82, Hem::Round, 5, 4.5, false, Extra::None},
    {"pigtails", 13, 58, 0, 37, 82, {118, 8, 0, 0}, {118, 8, 0, 0}, 136, 52, Hem::Round, 0, 0, false, Extra::Pigtails},
    {"shag", 9, 65, 0, 37, 79, {200, 24, 11, 0}, {200, 24, 11, 0}, 222, 78, Hem::Vee, 3.5, 7, false, Extra::None},
    {"afro", 8, 90, 0, 40, 82, {150, 38, 14, 0}, {150, 38, 14, 0}, 205, 102, Hem::Round, 6, 14, true, Extra::None},
    {"braids", 12, 58, 0, 36, 82, {118, 8, 0, 0}, {118, 8, 0, 0}, 140, 52, Hem::Round, 0, 0, false, Extra::Braids},
    {"asymBob", 12, 62, -16, 35, 80, {178, 22, 2, 22}, {140, 16, -4, 0}, 168, 64, Hem::Blunt, 0, 0, false, Extra::None},
    {"updo", 14, 57, 0, 36, 84, {172, 5, 4, 0}, {172, 5, 4, 0}, 122, 50, Hem::Round, 0, 0, false, Extra::Bun},
};
static_assert(std::size(kStyles) == kHairstyleRows);

// The length along a polyline up to its point `upTo`, as a share of the whole.
double shareAlong(const std::vector<Point>& pts, size_t upTo)
{
    double total = 0, part = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        double step = std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
        total += step;
        if (i <= upTo) part += step;
    }
    return total > 0 ? part / total : 0;
}

// One half of the crown with its strands, drawn on the right; parting at x = px. The hairline
// runs just inside the skin's outline at the temple, so no sliver of the outline shows there.
Mass frontHalf(const StyleRow& row, const Side& side, double px)
{
    const double hl = row.hairline, tm = row.temple, cw = row.crown;
    const bool tucked = side.length <= 125;
    Point parting{px, hl};
    Point mid{(px + 47) / 2 + 3, hl + (tm - hl) * 0.35 + side.sweep};
    std::vector<Point> a{parting, mid};
    if (side.sweep > 18) a.push_back({(px + 47) * 0.78, tm - 2 + side.sweep * 0.1});
    a.push_back({47.2, tm});
    const size_t temple = a.size() - 1;
    std::vector<Point> b{{0, row.top}, {cw * 0.55, row.top + 5}, {cw * 0.93, 38}, {cw, 72}};
    Point tip;
    if (tucked) {
        // A sideburn in front of the ear that tapers off along the face, with no hook at its tip.
        a.insert(a.end(), {{47.6, tm + 14}, {48.6, 104}});
        tip = {50, side.length};
        b.insert(b.end(), {{cw - 2, 96}, {55, 108}});
    } else {
        const double len = side.length, w = side.width, fl = side.flare;
        a.insert(a.end(), {{47.4, 104}, {46.8, 130}});
        double innerAtChin = len > 160 ? 44 : 47 + fl * 0.3;
        if (len > 150) a.push_back({innerAtChin, std::min(len - 10, 160.0)});
        if (len > 200) a.push_back({44.5 + fl * 0.35, (160 + len) / 2});
        tip = {45 + fl + w * 0.3, len + 5};
        b.push_back({std::max(cw - 2, 45 + w), 110});
        if (len > 170) b.push_back({45 + w + fl * 0.2, 175});
        if (len > 220) b.push_back({45 + w * 0.95 + fl * 0.6, (175 + len) / 2});
        b.push_back({45 + w * 0.8 + fl, len - 4});
    }
    a.push_back(tip);
    b.push_back(tip);
    Mass m;
    m.a = edge(a);
    if (row.wave > 0) {
        auto guide = sampleSmooth(b, 8);
        m.b = edge(wavy(guide, row.wave * (row.curly ? 0.8 : 0.6), row.waves * 0.7, row.curly), false);
    } else {
        m.b = edge(b);
    }
    // In shadow beside the face from the temple down (over the forehead a dark band would frame
    // the face like a helmet), and on the outer side of the lower strands, where they turn under.
    const double fromTemple = shareAlong(a, temple);
    m.shadows = {edgeShadow(fromTemple - 0.04, 1.04, 0.22), {tucked ? 0.26 : 0.45, 1.06, 1, tucked ? 0.28 : 0.22}};
    const double shineTo = tucked ? 0.5 : 0.45;
    m.shines = {{0.02, shineTo, 0.58, 0.075}, {0.06 + shineTo * 0.3, shineTo + 0.2, 0.7, 0.04}};
    return m;
}

// The back mass, the right half from the axis; a is the axis (hidden behind the head and neck,
// so its shadow reads as the underside of the hair).
Mass backHalf(const StyleRow& row)
{
    const double L = row.backLength, bw = row.backWidth, cw = row.crown;
    double corner = row.hem == Hem::Round ? L - 14 : row.hem == Hem::Vee ? L - 16 : L;
    double centre = row.hem == Hem::Vee ? L + 22 : L + 2;
    std::vector<Point> b{{0, row.top - 1}, {cw * 0.6, row.top + 4}, {cw + 3, 48}, {cw + 5, 92}};
    if (L > 170) b.push_back({cw + 4 + (bw - cw) * 0.5, 150});
    if (L > 260) b.push_back({bw + 2, (150 + L) / 2});
    b.push_back({bw, corner});
    if (row.hem == Hem::Round) b.push_back({bw * 0.62, L - 1});
    if (row.hem == Hem::Blunt) b.push_back({bw * 0.5, L + 1.5});
    b.push_back({0, centre});
    Mass m;
    m.a = edge({{0, row.top + 10}, {0, centre}}, false);
    if (row.wave > 0) {
        auto guide = sampleSmooth(b, 8);
        m.b = edge(wavy(guide, row.wave, row.waves, row.curly), false);
    } else {
        m.b = edge(b);
    }
    m.strokeA = false;
    // The underside shows beside the neck, below the head; the rest is the hair's own colour.
    m.shadows = {edgeShadow(0.2, 1.02, 0.2)};
    m.shines = {{0.25, 0.8, 0.8, 0.08}};
    return m;
}

// A braid: overlapping lobes that lean left and right in turn, and a tuft below the tie.
std::vector<Mass> braid(const std::vector<Point>& spine, int lobes, double width)
{
    auto pts = sampleSmooth(spine, 20);
    auto at = [&](double f) { return pts[size_t(std::clamp(f, 0.0, 1.0) * double(pts.size() - 1))]; };
    std::vector<Mass> out;
    for (int i = 0; i < lobes; ++i) {
        double f0 = double(i) / lobes, f1 = double(i + 1.4) / lobes;
        Point p0 = at(f0), p1 = at(f1);
        double lean = (i % 2 ? 1 : -1) * width * 0.28;
        double w = width * (1 - 0.3 * f0);
        out.push_back(tail({{p0.x + lean, p0.y}, {(p0.x + p1.x) / 2, (p0.y + p1.y) / 2}, {p1.x - lean, p1.y}},
                           w * 0.5, w, w * 0.45));
    }
    Point end = pts.back();
    Mass tuft = tail({{end.x, end.y - 4}, {end.x + 1, end.y + 10}, {end.x + 2, end.y + 24}}, width * 0.3, width * 0.75, 3);
    tuft.tie = 0.08;
    out.push_back(tuft);
    return out;
}

// The masses of one layer of a style: the front (`hair`) or the back (`hair2`).
std::vector<Mass> layerMasses(const StyleRow& row, bool front)
{
    std::vector<Mass> masses;
    if (front) {
        // The braids first, so they grow out from under the side hair instead of starting at the cheek.
        if (row.extra == Extra::Braids)
            for (const auto& m : braid({{51, 92}, {55, 160}, {58, 240}, {57, 312}}, 10, 20)) {
                masses.push_back(m);
                masses.push_back(mirrored(m));  // shaded alike on both sides
            }
        masses.push_back(frontHalf(row, row.right, row.part));
        masses.push_back(mirrored(frontHalf(row, row.left, -row.part)));
    } else {
        if (row.extra == Extra::Bun) masses.push_back(bun({0, 22}, 28, 19));
        if (row.extra == Extra::Pigtails) {
            Mass pigtail = tail({{48, 58}, {78, 90}, {92, 170}, {90, 272}}, 22, 30, 6);
            masses.push_back(pigtail);
            masses.push_back(mirrored(pigtail));
        }
        masses.push_back(backHalf(row));
        masses.push_back(mirrored(backHalf(row)));
    }
    return masses;
}

// The hair panel's zoom (scale 3 at y -50) shows the doll from y 16.7 down on the tablet and the
// standard phones. A crown that would rise above kHighestCrown is squashed towards the head,
// between its top and kCrownBase, keeping its shape, so the panel shows every style whole;
// both layers of a style squash alike, so they still meet. The outline reaches a unit above.
constexpr double kHighestCrown = 18.5;
constexpr double kCrownBase = 48;

double topOf(const std::vector<Mass>& masses)
{
    double top = kCrownBase;
    for (const Mass& m : masses)
        for (const auto* e : {&m.a, &m.b})
            for (const Point& p : *e) top = std::min(top, p.y);
    return top;
}

void fitCrown(std::vector<Mass>& masses, double top)
{
    if (top >= kHighestCrown) return;
    const double k = (kCrownBase - kHighestCrown) / (kCrownBase - top);
    for (Mass& m : masses)
        for (auto* e : {&m.a, &m.b})
            for (Point& p : *e)
                if (p.y < kCrownBase) p.y = kCrownBase - (kCrownBase - p.y) * k;
}

}  // namespace

Design hairstyle(int frame, bool front)
{
    const StyleRow& row = kStyles[frame - 1];
    std::vector<Mass> masses = layerMasses(row, front);
    fitCrown(masses, std::min(topOf(layerMasses(row, true)), topOf(layerMasses(row, false))));
    Design d;
    draw(d, masses);
    return d;
}

}  // namespace art::hair
