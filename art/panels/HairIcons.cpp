#include "art/panels/HairIcons.h"

#include "art/kit/Palette.h"
#include "art/kit/Path.h"
#include "art/menu/Icons.h"
#include "art/menu/MenuKit.h"

namespace art::hair::icons {

namespace {

namespace ui = art::menu::ui;
using stage::GraphicsData;

constexpr Rgba kHair = hex(0x4a3040);      // a dark lock, in the menu's ink family
constexpr Rgba kPaleHair = hex(0xd8bfc8);  // the lock where another strip colours it

// A lock of hair swinging to the right, about r high: wide at the root, a pointed tip.
Path lock(double r)
{
    Path p;
    p.moveTo({-r * 0.42, -r * 0.62});
    p.cubicTo({-r * 0.05, -r * 0.85}, {r * 0.45, -r * 0.7}, {r * 0.42, -r * 0.3});
    p.cubicTo({r * 0.38, r * 0.05}, {r * 0.05, r * 0.25}, {r * 0.3, r * 0.72});
    p.cubicTo({-r * 0.2, r * 0.55}, {-r * 0.45, r * 0.15}, {-r * 0.48, -r * 0.2});
    p.close();
    return p;
}

// The lock's underside: the band along its left edge, down to the tip.
Path underside(double r)
{
    Path p;
    p.moveTo({-r * 0.48, -r * 0.2});
    p.cubicTo({-r * 0.45, r * 0.15}, {-r * 0.2, r * 0.55}, {r * 0.3, r * 0.72});
    p.cubicTo({r * 0.05, r * 0.4}, {-r * 0.2, r * 0.1}, {-r * 0.22, -r * 0.3});
    p.close();
    return p;
}

// A streak of light down the lock's middle.
Path streak(double r)
{
    Path p;
    p.moveTo({-r * 0.05, -r * 0.58});
    p.cubicTo({r * 0.2, -r * 0.5}, {r * 0.22, -r * 0.15}, {r * 0.1, r * 0.1});
    p.cubicTo({r * 0.02, -r * 0.1}, {r * 0.02, -r * 0.4}, {-r * 0.05, -r * 0.58});
    p.close();
    return p;
}

}  // namespace

GraphicsData stripBadge(HairStrip strip, double r)
{
    GraphicsData g;
    g.lineStyle(r * 0.1, ui::kPanelEdge).beginFill(ui::kAccentPale).drawCircle(0, 0, r).endFill();
    g.lineStyle(0);
    const double k = r * 0.82;  // the lock inside the disc
    const Path hair = lock(k).translated(-r * 0.08, r * 0.05);
    switch (strip) {
    case HairStrip::Main:
        fillAndStroke(g, hair, kHair, r * 0.08, ui::kInk);
        break;
    case HairStrip::Shine:
        fillAndStroke(g, hair, kPaleHair, r * 0.08, ui::kInk);
        fill(g, streak(k).translated(-r * 0.08, r * 0.05), ui::kAccent);
        g.append(art::icons::sparkle(r * 0.48, -r * 0.42, r * 0.3, ui::kAccentDark));
        break;
    case HairStrip::ShadeAndBrows:
        fillAndStroke(g, hair.translated(r * 0.1, r * 0.12), kPaleHair, r * 0.08, ui::kInk);
        fill(g, underside(k).translated(r * 0.02, r * 0.17), kHair);
        // A brow above the lock.
        Path brow;
        brow.moveTo({-r * 0.62, -r * 0.5}).curveTo({-r * 0.1, -r * 0.92}, {r * 0.5, -r * 0.62});
        brow.curveTo({-r * 0.1, -r * 0.74}, {-r * 0.62, -r * 0.5}).close();
        fill(g, brow, kHair);
        break;
    }
    return g;
}

}  // namespace art::hair::icons
