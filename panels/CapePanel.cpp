// Panel 14: three buttons over one table. Each button holds the previews of the doll layers it
// shows or hides (the contract's kCapeButtons: `hood` holds cape1 to cape3, `cape` cape4, cape5
// and the clasps; `scarf` is itself the preview of the doll's `scarf`); its click tests the
// group's first layer and sets every layer of the group to the opposite, so a group that
// disagrees comes back into agreement. The palette and the alpha row act on every layer of
// every group, doll and previews, worn or not; the clasps keep their own opacity. No control
// of this panel scrolls, so none has the velocity guard.
#include "panels/CapePanel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/AccessoryPanelsContract.h"
#include "assets/DollContract.h"
#include "core/Layers.h"
#include "menu/MenuPanel.h"
#include "panels/AccessoryControls.h"

namespace poppet {

namespace {

namespace a = assets::accessories;
namespace d = assets::doll;

constexpr int kPanel = a::kCapePanel;

struct CapeGroup {
    const a::CapeButton& button;
    std::string_view click;
};
const std::array<CapeGroup, 3> kGroups = {{
    {a::kCapeButtons[0], "hoodClick"},
    {a::kCapeButtons[1], "capeClick"},
    {a::kCapeButtons[2], "scarfClick"},
}};
// Layers the alpha row leaves at their own opacity.
constexpr std::array<std::string_view, 1> kOwnOpacity = {d::kClasps};

// One layer of a group: the doll's and its preview inside the button.
struct CapeLayer {
    stage::Node* onDoll;
    stage::Node* preview;
    bool takesAlpha;
};

// The layers of a group, the one that keys its visibility first. A button that holds no
// layers stands for the doll layer of its own name and is its own preview.
std::vector<CapeLayer> layersOf(MenuPanel& menu, const a::CapeButton& button)
{
    stage::Node* inPanel = menu.panel(kPanel).childByName(button.name);
    auto layer = [&](std::string_view name, stage::Node* preview) {
        const bool ownOpacity = std::find(kOwnOpacity.begin(), kOwnOpacity.end(), name) != kOwnOpacity.end();
        return CapeLayer{nodeAt(menu.grl, name), preview, !ownOpacity};
    };
    std::vector<CapeLayer> out;
    for (std::string_view name : button.layers)
        if (!name.empty()) out.push_back(layer(name, nodeAt(inPanel, name)));
    if (out.empty()) out.push_back(layer(button.name, inPanel));
    return out;
}

std::vector<CapeLayer> allLayers(MenuPanel& menu)
{
    std::vector<CapeLayer> out;
    for (const CapeGroup& g : kGroups)
        for (const CapeLayer& l : layersOf(menu, g.button)) out.push_back(l);
    return out;
}

// hoodClick, capeClick, scarfClick.
void groupClick(MenuPanel& menu, const CapeGroup& group)
{
    const std::vector<CapeLayer> layers = layersOf(menu, group.button);
    if (layers.empty() || !layers.front().onDoll) return;
    const bool wear = !layers.front().onDoll->visible();
    for (const CapeLayer& l : layers)
        if (l.onDoll) l.onDoll->setVisible(wear);
}

void capeAlphaClick(MenuPanel& menu, stage::Event& e)
{
    if (!e.currentTarget) return;
    std::vector<stage::Node*> holders;
    for (const CapeLayer& l : allLayers(menu))
        if (l.takesAlpha) holders.insert(holders.end(), {l.preview, l.onDoll});
    setOpacity(holders, d::kShapes, e.currentTarget->alpha());
}

// Each layer's fill keeps its own opacity through the tint, so the clasps keep theirs.
void capeColoursClick(MenuPanel& menu, stage::Event& e)
{
    stage::Container* palette = clickedStrip(e);
    if (!palette) return;
    std::vector<std::pair<stage::Node*, std::optional<double>>> saved;
    for (const CapeLayer& l : allLayers(menu))
        for (stage::Node* holder : {l.preview, l.onDoll})
            if (holder) saved.emplace_back(holder, opacityOf(holder, d::kShapes));
    const Sample colours = sampleClicked(menu, *palette);
    for (const auto& [holder, opacity] : saved) tintZone({holder}, kZones[0], colours, opacity);
}

std::vector<Wiring> wiring()
{
    std::vector<Wiring> out;
    for (const CapeGroup& g : kGroups)
        out.push_back({std::string(g.button.name), std::string(g.click), On::Control, Scrolls::No,
                       [&g](MenuPanel& m, stage::Event&) { groupClick(m, g); }});
    out.push_back({std::string(a::kCapeAlpha), "capeAlphaClick", On::EachChild, Scrolls::No, capeAlphaClick});
    out.push_back({std::string(a::kCapeColours), "capeColoursClick", On::Control, Scrolls::No, capeColoursClick});
    return out;
}

void open(MenuPanel& menu)
{
    for (const Wiring& w : wiring()) attach(menu, menu.panel(kPanel), w);
}

void close(MenuPanel& menu)
{
    for (const Wiring& w : wiring()) detach(menu.panel(kPanel), w);
}

// What the panel marks: each button while the group it keys on is worn, with the cross of the
// second tap that takes it off, and the colour and the opacity every layer of every group takes
// on the palette and the alpha row, read from the first layer of the first group (the clasps,
// which keep their own opacity, are never it).
std::span<const MarkRow> capeMarks()
{
    static const std::vector<MarkRow> rows = [] {
        std::vector<MarkRow> out;
        for (const CapeGroup& g : kGroups) {
            const std::string_view key = g.button.layers[0].empty() ? g.button.name : g.button.layers[0];
            out.push_back({g.button.name, Chosen::SourceShown, key, "", Look::TakeOff});
        }
        const std::string shapes = pathOf({kGroups[0].button.layers[0], d::kShapes});
        out.push_back({a::kCapeColours, Chosen::SameFill, shapes});
        out.push_back({a::kCapeAlpha, Chosen::SameOpacity, shapes});
        return out;
    }();
    return rows;
}

}  // namespace

PanelRow capePanel() { return {.panel = kPanel, .zoom = {2, 0}, .open = open, .close = close, .marks = capeMarks()}; }

}  // namespace poppet
