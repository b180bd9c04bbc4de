// The 12 bangs and the 6 pull-backs. A fringe is one mass from temple to temple: edge a is the
// root arc, hidden inside the crown (unstroked, in the hair's own colour so it meets the crown
// without a seam), edge b the fringe line, which is what tells the designs apart. Pull-backs
// (ponytails, buns, pigtails) sit behind the body, so only what lies beyond the head and
// shoulders shows, as gathered-back hair does; every tail comes out of a knot with an elastic.
#include <cmath>
#include <vector>

#include "art/doll/HairDrawing.h"
#include "art/doll/HairStyleTable.h"
#include "assets/DollContract.h"

namespace art::hair {

namespace {

// How a fringe line is drawn through its points: a smooth curve, straight zigzags, or locks
// (points alternate notch, tip, notch ...: each lock swells from its notches to a pointed tip,
// so neighbouring locks part cleanly at the notch instead of looping into spurs).
enum class Line { Smooth, Zigzag, Locks };

struct FringeRow {
    const char* look;
    std::vector<Point> line;  // the fringe line from the player's left to right
    Line kind;
};

const std::vector<FringeRow>& fringes()
{
    static const std::vector<FringeRow> rows = {
        {"blunt", {{-50, 70}, {-47, 79}, {-25, 81}, {0, 81}, {25, 81}, {47, 79}, {50, 70}}, Line::Smooth},
        {"curtain", {{-52, 104}, {-42, 82}, {-20, 57}, {0, 47}, {20, 57}, {42, 82}, {52, 104}}, Line::Smooth},
        {"sweptRight", {{-50, 58}, {-30, 57}, {-5, 64}, {20, 75}, {42, 86}, {52, 98}}, Line::Smooth},
        {"wispy", {{-50, 70}, {-44, 80}, {-38, 72}, {-31, 83}, {-24, 73}, {-16, 84}, {-8, 74}, {0, 85},
                   {8, 74}, {16, 84}, {24, 73}, {31, 83}, {38, 72}, {44, 80}, {50, 70}}, Line::Locks},
        {"baby", {{-50, 64}, {-40, 58}, {-15, 56}, {0, 56}, {15, 56}, {40, 58}, {50, 64}}, Line::Smooth},
        {"bowl", {{-51, 94}, {-46, 85}, {-26, 78}, {0, 76.5}, {26, 78}, {46, 85}, {51, 94}}, Line::Smooth},
        {"sweptLeft", {{-52, 104}, {-36, 93}, {-16, 80}, {8, 64}, {32, 56}, {50, 62}}, Line::Smooth},
        {"pointed", {{-50, 68}, {-42, 84}, {-36, 66}, {-26, 88}, {-18, 64}, {-8, 90}, {0, 64}, {8, 90},
                     {18, 64}, {26, 88}, {36, 66}, {42, 84}, {50, 68}}, Line::Zigzag},
        {"faceStrands", {{-47, 142}, {-43, 102}, {-37, 70}, {-21, 45}, {0, 39}, {21, 45}, {37, 70}, {43, 102}, {47, 142}}, Line::Smooth},
        {"arched", {{-50, 86}, {-38, 81}, {-15, 70}, {0, 67}, {15, 70}, {38, 81}, {50, 86}}, Line::Smooth},
        {"choppy", {{-50, 72}, {-41, 81}, {-31, 72}, {-19, 83}, {-8, 73}, {4, 84}, {15, 73}, {27, 82},
                    {38, 72}, {45, 79}, {50, 71}}, Line::Locks},
        {"split", {{-50, 66}, {-30, 63}, {-9, 65}, {0, 51}, {9, 65}, {30, 63}, {50, 66}}, Line::Smooth},
    };
    return rows;
}

// The outline of a row of locks through notch, tip, notch ... points.
std::vector<Point> locks(const std::vector<Point>& line)
{
    std::vector<Point> out{line.front()};
    auto curve = [&out](Point from, Point control, Point to) {
        for (int i = 1; i <= 8; ++i) {
            double t = i / 8.0, u = 1 - t;
            out.push_back({u * u * from.x + 2 * u * t * control.x + t * t * to.x, u * u * from.y + 2 * u * t * control.y + t * t * to.y});
        }
    };
    for (size_t i = 0; i + 2 < line.size(); i += 2) {
        Point n0 = line[i], tip = line[i + 1], n1 = line[i + 2];
        // Each side leaves its notch on the slant and curls in to the tip, as a lock tapers.
        curve(n0, {n0.x + (tip.x - n0.x) * 0.8, n0.y + (tip.y - n0.y) * 0.3}, tip);
        curve(tip, {n1.x - (n1.x - tip.x) * 0.8, n1.y + (tip.y - n1.y) * 0.3}, n1);
    }
    return out;
}

Mass fringe(const FringeRow& row)
{
    const Point l = row.line.front(), r = row.line.back();
    std::vector<Point> roots{l};
    if (row.look == std::string_view("faceStrands")) {  // the strands hug the sides of the face
        roots.insert(roots.end(), {{-50, 100}, {-47, 60}, {-32, 32}, {0, 24}, {32, 32}, {47, 60}, {50, 100}});
    } else {
        if (l.y > 66) roots.push_back({l.x - 0.5, std::min(l.y - 6, 64.0)});
        roots.insert(roots.end(), {{-40, 34}, {-18, 22}, {0, 20}, {18, 22}, {40, 34}});
        if (r.y > 66) roots.push_back({r.x + 0.5, std::min(r.y - 6, 64.0)});
    }
    roots.push_back(r);
    Mass m;
    // Locks keep their own points, so every tip stays a point; the roots are spaced to match.
    m.b = row.kind == Line::Locks ? locks(row.line) : edge(row.line, row.kind == Line::Smooth, 96);
    m.a = edge(roots, true, int(m.b.size()));
    m.strokeA = false;
    m.strandsAcross = true;
    // The roots blend into the crown (no band along them); the shadow lies along the fringe's
    // edge, its underside; the shine runs across the middle like the crown's own.
    // Thinner along locks and zigzags, whose notches would otherwise fill with it; their ends,
    // tucked under the side hair, take the rest.
    if (row.kind == Line::Smooth) {
        m.shadows = {{0.03, 0.97, 1, 0.17}};
    } else {
        m.shadows = {{0.03, 0.97, 1, 0.12}, {-0.1, 0.16, 0.25, 0.3}, {0.84, 1.1, 0.25, 0.3}};
    }
    m.shines = {{0.16, 0.84, 0.4, 0.09}, {0.3, 0.7, 0.52, 0.035}};
    return m;
}

// A ponytail or pigtail: the knot of gathered hair at the root, the tail falling from it with an
// elastic round it where it leaves the head's outline (so the tie shows over any hairstyle),
// shadowed just below the tie where the hair is bunched.
std::vector<Mass> gathered(const std::vector<Point>& spine, double rootWidth, double midWidth, double tipWidth,
                           double knot, double tie)
{
    Mass t = tail(spine, rootWidth, midWidth, tipWidth);
    t.tie = tie;
    t.shadows = {edgeShadow(tie - 0.05, tie + 0.25, 0.5), edgeShadow(tie + 0.15, 1.04, 0.22)};
    t.shines = {{tie + 0.06, 0.75, 0.62, 0.1}, {tie + 0.2, 0.9, 0.4, 0.04}};
    return {bun(spine.front(), knot, knot * 0.8), t};
}

std::vector<Mass> pullBackMasses(int frame)
{
    auto pair = [](std::vector<Mass> right) {
        std::vector<Mass> out;
        for (const auto& m : right) out.push_back(mirrored(m));
        out.insert(out.end(), right.begin(), right.end());
        return out;
    };
    switch (frame) {
        case 1:  // high ponytail swinging to the right
            return gathered({{30, 22}, {60, 16}, {82, 50}, {90, 140}, {82, 236}}, 16, 27, 5, 12, 0.14);
        case 2:  // top bun
            return {bun({0, 22}, 27, 18)};
        case 3:  // two space buns
            return {bun({-46, 24}, 21, 18), bun({46, 24}, 21, 18)};
        case 4:  // low pigtails, slim, falling behind the shoulders
            return pair(gathered({{52, 124}, {66, 152}, {74, 214}, {70, 300}}, 13, 19, 4, 9, 0.2));
        case 5:  // a side ponytail over one shoulder
            return gathered({{56, 104}, {80, 136}, {88, 220}, {78, 312}}, 15, 24, 4, 10, 0.16);
        default:  // two high ponytails
            return pair(gathered({{40, 26}, {66, 20}, {88, 58}, {94, 146}, {86, 226}}, 15, 24, 4, 11, 0.13));
    }
}

}  // namespace

Design bangs(int frame)
{
    Design d;
    draw(d, {fringe(fringes()[size_t(frame - 1)])});
    return d;
}

Design pullBack(int frame)
{
    Design d;
    draw(d, pullBackMasses(frame));
    return d;
}

}  // namespace art::hair
