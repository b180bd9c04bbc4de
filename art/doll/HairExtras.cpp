// The 12 bangs and the 6 pull-backs. A fringe is one mass from temple to temple: edge a is the
// root arc, hidden inside the crown (unstroked, shaded as roots), edge b the fringe line, which
// is what tells the designs apart. Pull-backs (ponytails, buns, pigtails) sit behind the body,
// so only what lies beyond the head and shoulders shows, as gathered-back hair does.
#include <cmath>
#include <vector>

#include "art/doll/HairDrawing.h"
#include "art/doll/HairStyleTable.h"
#include "assets/DollContract.h"

namespace art::hair {

namespace {

struct FringeRow {
    const char* look;
    std::vector<Point> line;  // the fringe line from the player's left to right
    bool smooth;
};

const std::vector<FringeRow>& fringes()
{
    static const std::vector<FringeRow> rows = {
        {"blunt", {{-50, 70}, {-47, 79}, {-25, 81}, {0, 81}, {25, 81}, {47, 79}, {50, 70}}, true},
        {"curtain", {{-52, 104}, {-42, 82}, {-20, 57}, {0, 47}, {20, 57}, {42, 82}, {52, 104}}, true},
        {"sweptRight", {{-50, 58}, {-30, 57}, {-5, 64}, {20, 75}, {42, 86}, {52, 98}}, true},
        {"wispy", {{-50, 70}, {-44, 80}, {-38, 72}, {-31, 83}, {-24, 73}, {-16, 84}, {-8, 74}, {0, 85},
                   {8, 74}, {16, 84}, {24, 73}, {31, 83}, {38, 72}, {44, 80}, {50, 70}}, true},
        {"baby", {{-50, 64}, {-40, 58}, {-15, 56}, {0, 56}, {15, 56}, {40, 58}, {50, 64}}, true},
        {"bowl", {{-51, 94}, {-46, 85}, {-26, 78}, {0, 76.5}, {26, 78}, {46, 85}, {51, 94}}, true},
        {"sweptLeft", {{-52, 104}, {-36, 93}, {-16, 80}, {8, 64}, {32, 56}, {50, 62}}, true},
        {"pointed", {{-50, 68}, {-42, 84}, {-36, 66}, {-26, 88}, {-18, 64}, {-8, 90}, {0, 64}, {8, 90},
                     {18, 64}, {26, 88}, {36, 66}, {42, 84}, {50, 68}}, false},
        {"faceStrands", {{-47, 142}, {-43, 102}, {-37, 70}, {-21, 45}, {0, 39}, {21, 45}, {37, 70}, {43, 102}, {47, 142}}, true},
        {"arched", {{-50, 86}, {-38, 81}, {-15, 70}, {0, 67}, {15, 70}, {38, 81}, {50, 86}}, true},
        {"choppy", {{-50, 74}, {-41, 81}, {-31, 72}, {-19, 82}, {-7, 73}, {6, 83}, {18, 72}, {30, 81},
                    {41, 72}, {50, 74}}, true},
        {"split", {{-50, 66}, {-30, 63}, {-9, 65}, {0, 51}, {9, 65}, {30, 63}, {50, 66}}, true},
    };
    return rows;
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
    m.a = edge(roots, true, 64);
    m.b = edge(row.line, row.smooth, 64);
    m.strokeA = false;
    m.strandsAcross = true;
    m.shadow = 0.3;
    m.shineFrom = 0.18;
    m.shineTo = 0.82;
    m.shineAt = 0.42;
    return m;
}

std::vector<Mass> pullBackMasses(int frame)
{
    switch (frame) {
        case 1:  // high ponytail swinging to the right
            return {tail({{30, 22}, {64, 20}, {88, 58}, {96, 150}, {88, 250}}, 22, 34, 10), bun({30, 22}, 13, 10)};
        case 2:  // top bun
            return {bun({0, 22}, 27, 19)};
        case 3:  // two space buns
            return {bun({-46, 24}, 21, 18), bun({46, 24}, 21, 18)};
        case 4:  // low pigtails
            return {tail({{-54, 128}, {-78, 172}, {-90, 252}, {-85, 322}}, 20, 30, 9),
                    tail({{54, 128}, {78, 172}, {90, 252}, {85, 322}}, 20, 30, 9)};
        case 5:  // a side ponytail over one shoulder
            return {tail({{58, 104}, {88, 142}, {98, 232}, {90, 322}}, 22, 34, 9), bun({58, 106}, 11, 9)};
        default:  // two high ponytails
            return {tail({{-40, 26}, {-70, 24}, {-94, 62}, {-100, 150}, {-92, 232}}, 20, 32, 9),
                    tail({{40, 26}, {70, 24}, {94, 62}, {100, 150}, {92, 232}}, 20, 32, 9),
                    bun({-40, 26}, 12, 9), bun({40, 26}, 12, 9)};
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
