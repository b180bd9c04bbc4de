#include "art/doll/BodyArt.h"

#include "art/BodyTemplate.h"
#include "art/doll/FaceArt.h"
#include "art/doll/HandsAndFeet.h"
#include "art/doll/SkinEdge.h"
#include "art/doll/UnderwearArt.h"
#include "art/kit/Band.h"
#include "art/kit/DesignClip.h"
#include "art/kit/Gradient.h"
#include "art/kit/Palette.h"
#include "assets/DollContract.h"
#include "stage/Container.h"

namespace art {

namespace {

namespace d = assets::doll;

// The right half of the skin, from the top of the head down and around the arm, the torso and
// the leg to the crotch; symmetric() closes it with its mirror image.
Path makeSkinHalf()
{
    Path p;
    p.moveTo({0, body::kHeadTop});
    p.cubicTo({30, 25}, {50, 44}, {50, 80});                   // skull to the temple
    p.lineTo({50, 98});
    p.cubicTo({57, 93}, {61, 110}, {55, 119});                 // ear
    p.cubicTo({53, 125}, {49, 127}, {47.5, 123});
    p.cubicTo({45, 139}, {30, 149}, {15, 150.5});              // cheek and jaw
    p.cubicTo({14, 158}, {14, 164}, kShoulderSlope.top);      // neck
    p.cubicTo({17, 178}, {36, 178}, kShoulderSlope.bottom);        // the slope of the shoulder
    p.cubicTo({63, 182}, {69, 190}, {69.5, 202});              // shoulder
    p.smoothTo({{76, 230}, {83, 256}, {89, 285}, {95.5, 314}}); // outer arm
    p.smoothTo(handPoints());                                  // hand and thumb
    p.smoothTo({{78, 286}, {72, 257}, {64, 231}, kTorsoSide.top}); // inner arm up to the armpit
    // Side, waist, hip and thigh as one run, so the waist and the hip curve without a corner.
    p.smoothTo({{48, 222}, {42, 246}, {34, 270}, {43, 290}, {52, 312}, {52.5, 330}, {49, 365}, {40, 405},
                kTorsoSide.bottom});
    // Calf, foot and inner calf as one run, so the ankles curve without a corner.
    std::vector<Point> leg = {{33.5, 480}, kCalfOuter};
    leg.insert(leg.end(), footPoints().begin(), footPoints().end());
    leg.insert(leg.end(), {{13.5, 495}, {13, 445}});
    p.smoothTo(leg);
    p.smoothTo({{10, 400}, {5, 360}, kInnerThigh.top});        // inner thigh
    return p;
}

const Path& skinPath()
{
    static const Path path = symmetric(skinRightHalf());
    return path;
}

stage::GraphicsData skinShapes()
{
    stage::GraphicsData g;
    fill(g, skinPath(), colours::kSkin);
    return g;
}

// The outline and the fine lines of the face and body, in the skin's outline colour.
stage::GraphicsData skinLines()
{
    const Rgba line = colours::kSkinLine;
    stage::GraphicsData g;
    stroke(g, skinPath(), kOutline, line);
    Path chin;
    chin.moveTo({-15, 150.5}).cubicTo({-8, 153.5}, {8, 153.5}, {15, 150.5});
    stroke(g, chin, 1.2, withAlpha(line, 0.55));
    Path nose;  // a soft tip and two nostril dots
    nose.moveTo({-3.5, 118.5}).cubicTo({-2, 121.5}, {2, 121.5}, {3.5, 118.5});
    stroke(g, nose, 1.3, withAlpha(line, 0.8));
    fill(g, withMirror(Path::ellipse({3.2, 120.6}, 0.9, 0.7)), withAlpha(line, 0.6));
    Path ear;  // the inner fold of both ears
    ear.moveTo({51.5, 103}).cubicTo({56, 104}, {56, 113}, {52, 117});
    stroke(g, withMirror(ear), 1.1, withAlpha(line, 0.6));
    Path collarbone;
    collarbone.moveTo({7, 188}).cubicTo({15, 186}, {25, 184.5}, {34, 185});
    stroke(g, withMirror(collarbone), 1.1, withAlpha(line, 0.35));
    Path navel;
    navel.moveTo({-1.5, 284}).cubicTo({-1, 287}, {1, 287}, {1.5, 284});
    stroke(g, navel, 1.1, withAlpha(line, 0.45));
    Path knee;
    knee.moveTo({18, 448}).cubicTo({22, 452}, {27, 451}, {29, 447});
    stroke(g, withMirror(knee), 1, withAlpha(line, 0.3));
    for (const Path& finger : fingerLines()) stroke(g, withMirror(finger), 0.8, withAlpha(line, 0.5));
    for (const Path& toe : toeLines()) stroke(g, withMirror(toe), 0.8, withAlpha(line, 0.45));
    return g;
}

// The inside of the leg from the crotch past the knee, where the thighs shade each other: the
// skin's own inner edge moved inwards, so the shade's outer side lies just inside the outline.
std::vector<Point> innerLegShade()
{
    constexpr SkinRun kInnerCalf{{13, 445}, {12.5, 530}};
    constexpr double kInset = 2.3;  // half the shade's width and a little more
    auto spine = skinEdge(kInnerThigh, 342, 445);
    auto calf = skinEdge(kInnerCalf, 445, 490);
    spine.insert(spine.end(), calf.begin() + 1, calf.end());
    for (Point& p : spine) p.x += kInset;
    return spine;
}

// Shading common to every frame of `shade`: under the chin, the sides of the torso, the
// inside of the arms and legs.
void bodyShade(stage::GraphicsData& g, Rgba c)
{
    Path neck;
    neck.moveTo({14.5, 150.5}).cubicTo({14.5, 156}, {14.5, 160}, {14.5, 164});
    neck.cubicTo({6, 159}, {-6, 159}, {-14.5, 164}).cubicTo({-14.5, 160}, {-14.5, 156}, {-14.5, 150.5});
    neck.cubicTo({-8, 154}, {8, 154}, {14.5, 150.5}).close();
    fill(g, neck, c);
    fill(g, withMirror(band({{52, 207}, {45, 232}, {38, 256}, {34, 272}}, 5, 0.4)), c);
    fill(g, withMirror(band({{56, 208}, {65, 236}, {72, 262}, {79, 292}}, 4, 0.4)), c);
    fill(g, withMirror(band(innerLegShade(), 4, 0.4)), c);
    // The temples, soft: darkest at the skull's edge and gone a few units in.
    Path temple = band({{29, 44}, {42, 58}, {48.5, 80}}, 9, 0.5);
    for (double side : {1.0, -1.0})
        fillLinear(g, side > 0 ? temple : temple.mirrored(), {50 * side, 66}, {40 * side, 61},
                   fade(c, {0.55 * c.a / 255.0, 0}));
}

// The eye sockets under each brow design: a soft crescent under the brow's line.
struct SocketRow {
    double innerY, midY, outerY, depth;
};
constexpr SocketRow kSockets[d::kBrowDesigns] = {
    {82, 79, 81, 5}, {83, 76, 80, 6}, {82, 78, 80, 5}, {84, 74, 80, 7},
    {81, 80, 82, 4}, {79, 79, 83, 5}, {82, 80, 81, 6}, {83, 77, 82, 5},
};

std::vector<stage::GraphicsData> shadeDesigns()
{
    const Rgba c = withAlpha(colours::kSkinLine, kShadeAlpha);
    std::vector<stage::GraphicsData> designs;
    for (const auto& s : kSockets) {
        stage::GraphicsData g;
        bodyShade(g, c);
        // Soft all round: a hard-edged crescent here reads as a stripe between brow and lid.
        Path socket = ribbon({{9, s.innerY + 4}, {22, s.midY + 5}, {36, s.outerY + 5}},
                             [&](double t) { return s.depth * 0.8 * std::sin(t * M_PI); });
        Point centre{22, s.midY + 5.5};
        for (double side : {1.0, -1.0})
            fillRadial(g, side > 0 ? socket : socket.mirrored(), {centre.x * side, centre.y}, 15, s.depth * 0.85,
                       fade(colours::kSkinLine, {0.2, 0.14, 0.05, 0}));
        designs.push_back(std::move(g));
    }
    return designs;
}

const DesignLayer& skinLayer(int which)
{
    static const DesignLayer shapes({skinShapes()});
    static const DesignLayer lines({skinLines()});
    static const DesignLayer shade(shadeDesigns());
    return which == 0 ? shapes : which == 1 ? lines : shade;
}

}  // namespace

const Path& skinRightHalf()
{
    static const Path half = makeSkinHalf();
    return half;
}

const stage::GraphicsData& skinSilhouette() { return skinLayer(0).design(1); }

std::unique_ptr<stage::Clip> makeShade(std::string name) { return skinLayer(2).make(std::move(name)); }

std::unique_ptr<stage::Clip> makeBody()
{
    auto body = std::make_unique<stage::Clip>();
    body->setName(std::string(d::kBody));
    body->addChild(skinLayer(0).make(std::string(d::kShapes)));
    body->addChild(makeShade(std::string(d::kShade)));
    body->addChild(skinLayer(1).make(std::string(d::kLines)));
    body->addChild(makeUnderwear());
    body->addChild(makeFreckles(std::string(d::kFreckles)));
    body->addChild(makeBlush(std::string(d::kBlush)));
    body->addChild(makeLips(std::string(d::kLips)));
    body->addChild(makeEyes(std::string(d::kEyes)));
    body->addChild(makeBrows(std::string(d::kBrows)));
    auto container = std::make_unique<stage::Container>();
    container->setName(std::string(d::kDraggieContainer));
    body->addChild(std::move(container));
    body->runFirstFrame();
    return body;
}

}  // namespace art
