// The splash: 72 frames (three seconds at 24 a second). Rings burst from the name, the name
// pops in with a little overshoot, a heart bounces above it, sparkles twinkle round it and a
// line of dots runs below. The name and the heart pop in where the title screen has them and
// settle there; everything the title does not have fades out before the last twelve frames,
// which fade the rest out onto the title screen, so the cross-fade shows one name and one heart.
// Every element keeps one instance for the whole run (one name, one symbol); only its placement
// moves.
#include <cmath>

#include "art/kit/Palette.h"
#include "art/menu/Icons.h"
#include "art/shell/SceneDrawing.h"
#include "art/shell/TitleArt.h"
#include "assets/ShellContract.h"
#include "stage/Shape.h"
#include "stage/Text.h"
#include "stage/Timeline.h"

namespace art::shell {

namespace {

using stage::Placement;

stage::Symbol shapeSymbol(stage::GraphicsData g)
{
    auto shared = std::make_shared<const stage::GraphicsData>(std::move(g));
    return stage::makeSymbol([shared] { return std::make_unique<stage::Shape>(shared); });
}

// Overshoots to about 1.1 and settles on 1 (t from 0 to 1).
double easeOutBack(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    double c = 1.7, u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

double ramp(int frame, int from, int to) { return std::clamp(double(frame - from) / (to - from), 0.0, 1.0); }

Placement placed(std::string name, const stage::Symbol& symbol, double x, double y, double scale, double alpha,
                 double rotation = 0)
{
    Placement p;
    p.name = std::move(name);
    p.symbol = symbol;
    p.x = x;
    p.y = y;
    p.scaleX = p.scaleY = scale;
    p.rotation = rotation;
    p.color.alphaMultiplier = alpha;
    return p;
}

}  // namespace

std::unique_ptr<stage::Clip> makeSplashScreen()
{
    constexpr double kCentreY = (kLogoHeartY + kLogoBaseline) / 2;  // between the heart and the name
    constexpr int kFadeStart = 60, kLeaveStart = 46, kLeaveEnd = 57;  // extras leave before the fade
    auto background = stage::makeSymbol([] {
        auto shape = std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(openingBackground()));
        shape->setCacheAsBitmap(true);
        return shape;
    });
    stage::GraphicsData ringDrawing;
    ringDrawing.lineStyle(10, hex(0xffffff, 200)).drawCircle(0, 0, 100);
    ringDrawing.lineStyle(0);
    auto ring = shapeSymbol(ringDrawing);
    auto sparkle = shapeSymbol(icons::sparkle(0, 0, 16, hex(0xffffff)));
    auto heart = shapeSymbol(logoHeart());
    auto dot = shapeSymbol([] {
        stage::GraphicsData g;
        g.beginFill(hex(0xd2648e)).drawCircle(0, 0, 9).endFill();
        return g;
    }());
    auto name = stage::makeSymbol([] { return makeLogo(); });
    auto tagline = stage::makeSymbol([] {
        stage::TextStyle style;
        style.size = 24;
        style.bold = true;
        style.align = stage::TextAlign::Center;
        style.color = hex(0xa84d72);
        return std::make_unique<stage::Text>("dress up  \u2022  dream up", style);
    });

    auto timeline = std::make_shared<stage::Timeline>();
    for (int f = 1; f <= assets::shell::kSplashFrames; ++f) {
        auto& frame = timeline->addFrame();
        const double fade = 1 - ramp(f, kFadeStart, 72);
        const double leave = 1 - ramp(f, kLeaveStart, kLeaveEnd);  // what the title screen lacks
        frame.placements.push_back(placed("background", background, 0, 0, 1, fade));
        // Three rings, one after another, growing and fading.
        for (int r = 0; r < 3; ++r) {
            double t = ramp(f, 1 + r * 6, 25 + r * 6);
            frame.placements.push_back(placed("ring" + std::to_string(r + 1), ring, 0, kCentreY, 0.2 + 1.8 * t,
                                              (1 - t) * fade));
        }
        // Eight sparkles on a slowly turning circle, each twinkling in its own phase.
        for (int s = 0; s < 8; ++s) {
            double a = s * M_PI / 4 + f * 0.03, rad = 150 + 8 * std::sin(f * 0.2 + s);
            double twinkle = 0.55 + 0.45 * std::sin(f * 0.35 + s * 1.3);
            double in = ramp(f, 6 + s, 16 + s) * leave;
            auto star = placed("sparkle" + std::to_string(s + 1), sparkle, rad * std::cos(a),
                               kCentreY + rad * 0.8 * std::sin(a), std::max(twinkle * in, 0.05), in * fade, f * 4.0);
            star.visible = in > 0;  // a node scaled to nothing is left out rather than drawn at 0
            frame.placements.push_back(star);
        }
        // The name and the heart settle on the title's places: the bob and the bounce die away
        // before the extras leave.
        double settle = 1 - ramp(f, 20, kLeaveStart);
        double pop = easeOutBack(ramp(f, 4, 20));
        double bob = f > 20 ? 4 * std::sin((f - 20) * 0.25) * settle : 0;
        auto title = placed(std::string(kLogoName), name, 0, kLogoBaseline + bob, std::max(pop, 0.05), fade);
        title.visible = pop >= 0.05;  // not drawn until it has a size to read at
        frame.placements.push_back(title);
        double heartPop = easeOutBack(ramp(f, 14, 26));
        double bounce = 6 * std::fabs(std::sin(f * 0.3)) * (1 - ramp(f, 26, kLeaveStart));
        auto heartPlaced = placed(std::string(kLogoHeartName), heart, 0, kLogoHeartY - bounce, std::max(heartPop, 0.05), fade);
        heartPlaced.visible = heartPop >= 0.05;
        frame.placements.push_back(heartPlaced);
        auto line = placed("tagline", tagline, 0, kLogoBaseline + 52, 1, ramp(f, 24, 34) * leave * fade);
        line.visible = f >= 24 && f < kLeaveEnd;
        frame.placements.push_back(line);
        // A run of three dots below: the lit one moves along.
        for (int d = 0; d < 3; ++d) {
            bool lit = (f / 6) % 3 == d;
            auto spot = placed("dot" + std::to_string(d + 1), dot, (d - 1) * 34.0, kLogoBaseline + 140,
                               lit ? 1.25 : 0.85, (lit ? 1.0 : 0.45) * ramp(f, 30, 38) * leave * fade);
            spot.visible = f >= 30 && f < kLeaveEnd;
            frame.placements.push_back(spot);
        }
    }
    auto clip = std::make_unique<stage::Clip>(timeline);
    clip->setName(std::string(assets::shell::kSplash));
    clip->runFirstFrame();
    clip->play();
    return clip;
}

}  // namespace art::shell
