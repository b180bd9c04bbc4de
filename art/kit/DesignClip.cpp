#include "art/kit/DesignClip.h"

#include "art/kit/Palette.h"
#include "art/patterns/GoldFoil.h"
#include "stage/Shape.h"

namespace art {

DesignLayer::DesignLayer(std::vector<stage::GraphicsData> designs)
{
    auto timeline = std::make_shared<stage::Timeline>();
    for (auto& g : designs) {
        auto shared = std::make_shared<const stage::GraphicsData>(std::move(g));
        m_designs.push_back(shared);
        auto& frame = timeline->addFrame();
        if (shared->commands.empty()) continue;  // nothing shown on this frame
        stage::Placement placement;
        placement.name = std::string(kDesignShapeName);
        placement.symbol = stage::makeSymbol([shared] { return std::make_unique<stage::Shape>(shared); });
        frame.placements.push_back(std::move(placement));
    }
    if (timeline->frames.empty()) timeline->addFrame();
    m_timeline = std::move(timeline);
}

const stage::GraphicsData& DesignLayer::design(int frame) const
{
    static const stage::GraphicsData kNone;
    if (frame < 1 || frame > int(m_designs.size())) return kNone;
    return *m_designs[size_t(frame - 1)];
}

std::unique_ptr<stage::Clip> DesignLayer::make(std::string name) const
{
    auto clip = std::make_unique<stage::Clip>(m_timeline);
    clip->setName(std::move(name));
    clip->runFirstFrame();
    return clip;
}

Layer& Layer::add(std::string name, std::shared_ptr<const DesignLayer> designs, bool visible, double alpha)
{
    m_subs.push_back({std::move(name), std::move(designs), visible, alpha});
    return *this;
}

Layer& Layer::add(std::string name, std::vector<stage::GraphicsData> designs, bool visible, double alpha)
{
    return add(std::move(name), std::make_shared<const DesignLayer>(std::move(designs)), visible, alpha);
}

Layer& Layer::cached()
{
    if (!m_subs.empty()) m_subs.back().cacheAsBitmap = true;
    return *this;
}

int Layer::count() const { return m_subs.empty() ? 0 : m_subs.front().designs->count(); }

const DesignLayer* Layer::sub(std::string_view name) const
{
    for (const auto& s : m_subs)
        if (s.name == name) return s.designs.get();
    return nullptr;
}

std::unique_ptr<stage::Clip> Layer::make(std::string name) const
{
    auto clip = std::make_unique<stage::Clip>();
    clip->setName(std::move(name));
    for (const auto& s : m_subs) {
        auto& child = clip->addChild(s.designs->make(s.name));
        child.setVisible(s.visible);
        if (s.alpha != 1) child.setAlpha(s.alpha);
        if (s.cacheAsBitmap) child.setCacheAsBitmap(true);
    }
    clip->runFirstFrame();
    return clip;
}

void showDesign(stage::Container& layer, int frame)
{
    for (const auto& child : layer.children())
        if (auto* clip = dynamic_cast<stage::Clip*>(child.get())) clip->gotoAndStop(frame);
}

stage::GraphicsData recoloured(const stage::GraphicsData& silhouette, stage::Rgba colour)
{
    stage::GraphicsData out = silhouette;
    for (auto& c : out.commands) {
        if (auto* f = std::get_if<stage::BeginFill>(&c)) f->fill = stage::SolidFill{colour};
        if (auto* l = std::get_if<stage::LineStyle>(&c)) l->width = 0;
    }
    return out;
}

namespace {

// The silhouette in gold foil: every fill becomes the repeating foil, untinted, so wherever
// the first pattern layer lets the gold through it glints like metal leaf.
stage::GraphicsData foiled(const stage::GraphicsData& silhouette)
{
    stage::GraphicsData out = silhouette;
    for (auto& c : out.commands) {
        if (auto* f = std::get_if<stage::BeginFill>(&c)) f->fill = patterns::goldFoilFill();
        if (auto* l = std::get_if<stage::LineStyle>(&c)) l->width = 0;
    }
    return out;
}

}  // namespace

Layer garmentLayer(const std::vector<PieceDesign>& designs)
{
    std::vector<stage::GraphicsData> lines, shapes, shapes2, shapes3, gold;
    for (const auto& d : designs) {
        lines.push_back(d.lines);
        shapes.push_back(recoloured(d.silhouette, d.fill));
        shapes2.push_back(recoloured(d.silhouette, colours::kNeutralFill));
        shapes3.push_back(recoloured(d.silhouette, colours::kNeutralFill));
        gold.push_back(foiled(d.silhouette));
    }
    // `shapes3` masks `gold` by its pixels' opacity, so the foil shows only where the first
    // pattern layer has paint: a mask works per pixel when both it and what it masks are cached.
    Layer layer;
    // The pattern layers start hidden: a new doll wears pattern 1, "no pattern", so each design
    // shows its own colour until the pattern engine draws into them and shows them.
    layer.add("shapes", std::move(shapes))
        .add("shapes3", std::move(shapes3), false)
        .cached()
        .add("shapes2", std::move(shapes2), false)
        .add("gold", std::move(gold), false)
        .cached()
        .add("lines", std::move(lines));
    return layer;
}

}  // namespace art
