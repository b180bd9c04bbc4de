// Finding the hair layers and previews, and the tints of the three hair colours (see
// panels/HairTints.h).
#include "panels/HairTints.h"

#include <array>
#include <string_view>

#include "assets/DollContract.h"
#include "assets/HairPanelContract.h"
#include "core/Layers.h"
#include "menu/MenuPanel.h"
#include "panels/FaceTints.h"

namespace poppet {

namespace doll = assets::doll;
namespace hair = assets::hair;

namespace {

// Looked up directly under menu.grl, not under `body` as the face layers are. This order is also
// the order of dollHairLayers.
constexpr std::array<std::string_view, 4> kDollHairLayers = {doll::kHair, doll::kHair2, doll::kBangs,
                                                             doll::kPullBack};

// Which sub-layer takes which colour of a pick: the fill or the line colour.
struct HairTint {
    HairColour colour;
    std::string_view subLayer;
    bool lineColour;
};
// One colour may match several rows: First sends the line colour to `lines` and the fill to
// `colours1`, while Third matches only `colours3`. For Second the line colour goes unused.
constexpr std::array<HairTint, 4> kHairTints = {{
    {HairColour::First, doll::kLines, true},
    {HairColour::First, doll::kColours1, false},
    {HairColour::Second, doll::kColours2, false},
    {HairColour::Third, doll::kColours3, false},
}};

// With dropLast, five children give four previews and a single child gives none. The empty check
// matters because pop_back on an empty vector is undefined.
std::vector<stage::Node*> childrenOf(stage::Node* list, bool dropLast)
{
    std::vector<stage::Node*> out;
    if (auto* container = dynamic_cast<stage::Container*>(list))
        for (const auto& child : container->children()) out.push_back(child.get());
    if (dropLast && !out.empty()) out.pop_back();
    return out;
}

stage::Node* hairControl(MenuPanel& menu, std::string_view name) { return menu.panel(2).childByName(name); }

// Skips a missing clip, so positions in the collected list can't be matched back to previews.
void addClip(std::vector<stage::Clip*>& out, stage::Node* preview, std::string_view name)
{
    if (auto* clip = dynamic_cast<stage::Clip*>(nodeAt(preview, name))) out.push_back(clip);
}

}  // namespace

stage::Clip* dollHairLayer(MenuPanel& menu, std::string_view name)
{
    return dynamic_cast<stage::Clip*>(nodeAt(menu.grl, name));
}

std::vector<stage::Clip*> dollHairLayers(MenuPanel& menu)
{
    std::vector<stage::Clip*> out;
    for (std::string_view name : kDollHairLayers)
        if (stage::Clip* layer = dollHairLayer(menu, name)) out.push_back(layer);
    return out;
}

// The last child of `hair` closes the strip and is no preview.
std::vector<stage::Node*> hairPreviews(MenuPanel& menu) { return childrenOf(hairControl(menu, hair::kHair), true); }
std::vector<stage::Node*> bangsPreviews(MenuPanel& menu) { return childrenOf(hairControl(menu, hair::kBangs), false); }
std::vector<stage::Node*> pullBackPreviews(MenuPanel& menu)
{
    return childrenOf(hairControl(menu, hair::kPullBack), false);
}

// One flat list, hairstyles first, then bangs and pull-backs, so that tintHairLayers can treat
// every clip alike.
std::vector<stage::Clip*> hairPreviewClips(MenuPanel& menu)
{
    std::vector<stage::Clip*> out;
    for (stage::Node* preview : hairPreviews(menu)) {
        addClip(out, preview, hair::kPreviewHair);
        addClip(out, preview, hair::kPreviewHair2);
    }
    for (stage::Node* preview : bangsPreviews(menu)) addClip(out, preview, hair::kBangs);
    for (stage::Node* preview : pullBackPreviews(menu)) addClip(out, preview, hair::kPullBack);
    return out;
}

// The layers must not be null, since each is dereferenced here; dollHairLayers and
// hairPreviewClips add only clips they found. A missing sub-layer is fine, as setTint skips null.
void tintHairLayers(const std::vector<stage::Clip*>& layers, HairColour colour, const stage::ColorTransform& fill,
                    const stage::ColorTransform& line)
{
    for (const HairTint& t : kHairTints) {
        if (t.colour != colour) continue;
        for (stage::Clip* layer : layers) setTint(layer->childByName(t.subLayer), t.lineColour ? line : fill);
    }
}

// Reaches the doll only. A caller that wants the panel to match must also pass hairPreviewClips to
// tintHairLayers, as the colour strips' click handler does.
void tintDollHair(MenuPanel& menu, HairColour colour, const stage::ColorTransform& fill,
                  const stage::ColorTransform& line)
{
    tintHairLayers(dollHairLayers(menu), colour, fill, line);
    // The brows are drawn in the under-layer's outline colour, so they match the hair's roots.
    if (colour == HairColour::Third) setTint(bodyPart(menu, doll::kBrows), line);
}

// Every part goes to the same frame because hairStyleOf reads `lines` alone and would not notice a
// part left behind on another style. Visibility is left as it was; the caller sets it.
void showHairStyle(stage::Clip* layer, int frame)
{
    if (!layer) return;
    for (std::string_view part : doll::kHairParts) sendTo(layer->childByName(part), frame);
}

// The 0 for a missing layer or missing `lines` means no style, and the hair panel's style click
// stops on it.
int hairStyleOf(const stage::Clip* layer)
{
    auto* lines = layer ? layer->child<stage::Clip>(doll::kLines) : nullptr;
    return lines ? lines->currentFrame() : 0;
}

}  // namespace poppet
