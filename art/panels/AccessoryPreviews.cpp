#include "art/panels/AccessoryPreviews.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <variant>

#include "art/doll/BodyArt.h"
#include "art/doll/SkinEdge.h"
#include "art/kit/Band.h"
#include "art/kit/Palette.h"
#include "art/kit/Shapes.h"
#include "art/menu/MenuKit.h"
#include "stage/Shape.h"

namespace art::accessories {

namespace {

using stage::GraphicsData;
using stage::Rect;

constexpr double kFill = 0.84;        // of the tile the design fills, at most
constexpr double kContext = 0.3;      // room round a piece framed on its own, of its size
constexpr double kCardRadius = 12;    // menu units
constexpr double kCardLine = 2;
constexpr double kMannequinStroke = 1.5;  // menu units
constexpr Rgba kMannequin = hex(0xf2e2e8);
constexpr Rgba kMannequinLine = hex(0xd6b8c4);

Rect unite(Rect a, Rect b)
{
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    const double l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.x + a.width, b.x + b.width) - l, std::max(a.y + a.height, b.y + b.height) - t};
}

// The bounds of the points of a drawing that lie right of x 0, padded by the widest stroke.
Rect rightHalfBounds(const GraphicsData& g)
{
    double l = 1e9, t = 1e9, r = -1e9, b = -1e9, pad = 0;
    auto take = [&](stage::Point p) {
        if (p.x <= 0) return;
        l = std::min(l, p.x), t = std::min(t, p.y), r = std::max(r, p.x), b = std::max(b, p.y);
    };
    for (const auto& c : g.commands) {
        if (auto* m = std::get_if<stage::MoveTo>(&c)) take(m->p);
        else if (auto* n = std::get_if<stage::LineTo>(&c)) take(n->p);
        else if (auto* q = std::get_if<stage::CurveTo>(&c)) take(q->control), take(q->p);
        else if (auto* k = std::get_if<stage::CubicTo>(&c)) take(k->c1), take(k->c2), take(k->p);
        else if (auto* s = std::get_if<stage::LineStyle>(&c)) pad = std::max(pad, s->width / 2);
    }
    if (r < l) return {};
    return {l - pad, t - pad, r - l + 2 * pad, b - t + 2 * pad};
}

// The doll's silhouette in a pale mannequin tone, cut to `box`: the fill clipped to it, the
// outline (`line` wide) only where it runs inside it, so nothing reaches past the preview's card.
GraphicsData mannequinDrawing(Rect box, double line)
{
    box = {box.x + line, box.y + line, box.width - 2 * line, box.height - 2 * line};  // room for the stroke
    const std::vector<Point> outline = flattened(symmetric(skinRightHalf()), 8);
    auto insideEdge = [&](Point p, int edge) {
        switch (edge) {
        case 0: return p.x >= box.x;
        case 1: return p.x <= box.right();
        case 2: return p.y >= box.y;
        default: return p.y <= box.bottom();
        }
    };
    auto cross = [&](Point a, Point b, int edge) {
        const double t = edge < 2 ? ((edge == 0 ? box.x : box.right()) - a.x) / (b.x - a.x)
                                  : ((edge == 2 ? box.y : box.bottom()) - a.y) / (b.y - a.y);
        return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    };
    std::vector<Point> clipped = outline;  // Sutherland-Hodgman against each side of the box
    for (int edge = 0; edge < 4 && !clipped.empty(); ++edge) {
        std::vector<Point> out;
        for (size_t i = 0; i < clipped.size(); ++i) {
            const Point a = clipped[i], b = clipped[(i + 1) % clipped.size()];
            const bool ina = insideEdge(a, edge), inb = insideEdge(b, edge);
            if (ina) out.push_back(a);
            if (ina != inb) out.push_back(cross(a, b, edge));
        }
        clipped = std::move(out);
    }
    GraphicsData g;
    if (clipped.size() >= 3) fill(g, polyline(clipped, true), kMannequin);
    Path runs;  // the outline's runs inside the box
    bool drawing = false;
    auto in = [&](Point p) { return p.x >= box.x && p.x <= box.right() && p.y >= box.y && p.y <= box.bottom(); };
    for (size_t i = 0; i <= outline.size(); ++i) {
        const Point p = outline[i % outline.size()];
        if (in(p)) {
            if (!drawing) runs.moveTo(p);
            else runs.lineTo(p);
            drawing = true;
        } else {
            drawing = false;
        }
    }
    stroke(g, runs, line, kMannequinLine);
    return g;
}

// The right one of a pair: every subpath of a drawing that lies right of x 0 (the left one is
// its mirror image, drawn as separate subpaths), with the fills and styles around them.
GraphicsData rightOne(const GraphicsData& g)
{
    GraphicsData out;
    std::vector<stage::GraphicsCommand> subpath;
    bool right = true;
    auto flush = [&] {
        if (right) out.commands.insert(out.commands.end(), subpath.begin(), subpath.end());
        subpath.clear();
        right = true;
    };
    for (const auto& c : g.commands) {
        const stage::Point* p = nullptr;
        if (auto* m = std::get_if<stage::MoveTo>(&c)) flush(), p = &m->p;
        else if (auto* n = std::get_if<stage::LineTo>(&c)) p = &n->p;
        else if (auto* q = std::get_if<stage::CurveTo>(&c)) p = &q->p;
        else if (auto* k = std::get_if<stage::CubicTo>(&c)) p = &k->p;
        else if (!std::holds_alternative<stage::ClosePath>(c)) {
            flush();
            out.commands.push_back(c);
            continue;
        }
        if (p && p->x < 0) right = false;
        subpath.push_back(c);
    }
    flush();
    return out;
}

}  // namespace

const Layer& rightOneOf(const Layer& designs)
{
    static std::map<const Layer*, Layer> made;
    auto it = made.find(&designs);
    if (it != made.end()) return it->second;
    Layer right;
    for (const auto& sub : designs.subs()) {
        std::vector<GraphicsData> drawings;
        for (int k = 1; k <= sub.designs->count(); ++k) drawings.push_back(rightOne(sub.designs->design(k)));
        right.add(sub.name, std::move(drawings), sub.visible, sub.alpha);
    }
    return made.emplace(&designs, std::move(right)).first->second;
}

Rect designBounds(const Layer& designs, int frame, Framing framing)
{
    Rect bounds;
    for (const auto& sub : designs.subs()) {
        const GraphicsData& g = sub.designs->design(frame);
        bounds = unite(bounds, framing == Framing::RightOne ? rightHalfBounds(g) : g.bounds());
    }
    return bounds;
}

std::unique_ptr<stage::Clip> makePreview(std::string name, const std::vector<Stacked>& stack, int frame, Rect tile,
                                         Framing framing)
{
    Rect design;
    for (const Stacked& s : stack)
        if (s.designs) design = unite(design, designBounds(*s.designs, frame, framing));
    if (framing == Framing::RightOne) {
        // A small piece shown on its own: leave room round it for the ear or the wrist it is on.
        const double pad = kContext * std::max(design.width, design.height);
        design = {design.x - pad, design.y - pad, design.width + 2 * pad, design.height + 2 * pad};
    }
    const double scale = std::min(tile.width * kFill / design.width, tile.height * kFill / design.height);
    const double cx = design.x + design.width / 2, cy = design.y + design.height / 2;

    auto preview = std::make_unique<stage::Clip>();
    preview->setName(std::move(name));
    preview->setScale(scale);
    preview->setPosition(tile.x + tile.width / 2 - scale * cx, tile.y + tile.height / 2 - scale * cy);
    // The tile in the preview's own units, for the card and the mannequin.
    const Rect local{cx - tile.width / 2 / scale, cy - tile.height / 2 / scale, tile.width / scale, tile.height / scale};
    preview->addChild(shapeNamed("card", menu::roundRectOutlined(local, kCardRadius / scale, menu::ui::kButton,
                                                                  kCardLine / scale, menu::ui::kPanelEdge)));
    const double inset = kCardLine / scale;
    const Rect inner{local.x + inset, local.y + inset, local.width - 2 * inset, local.height - 2 * inset};
    for (const Stacked& s : stack) {
        const Layer* designs = s.designs && framing == Framing::RightOne ? &rightOneOf(*s.designs) : s.designs;
        switch (s.kind) {
        case Stacked::Kind::SubLayers: {
            auto made = designs->make("");
            showDesign(*made, frame);
            while (made->numChildren() > 0) preview->addChild(made->removeChild(*made->childAt(0)));
            break;
        }
        case Stacked::Kind::NamedClip: {
            auto clip = designs->make(s.name);
            showDesign(*clip, frame);
            preview->addChild(std::move(clip));
            break;
        }
        case Stacked::Kind::Mannequin:
            preview->addChild(shapeNamed("mannequin", mannequinDrawing(inner, kMannequinStroke / scale)));
            break;
        }
    }
    return preview;
}

}  // namespace art::accessories
