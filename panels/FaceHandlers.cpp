// The face panel's handlers: each writes straight into the doll's face layers (`body` and its
// sub-layers) and keeps the panel's eye and lip previews in step. Colours come from the clicked
// swatch (fill F at its left end, line L at its right); styles are frame numbers shared by all
// sub-layers of a feature. Liner and shadow are one routine driven by the part's name; their
// opacity lives in the first eye preview, which every tint would otherwise reset to 1.
#include "panels/FaceHandlers.h"

#include <array>
#include <optional>
#include <string_view>

#include "assets/DollContract.h"
#include "assets/FacePanelContract.h"
#include "core/Layers.h"
#include "menu/MenuPanel.h"
#include "menu/Sampling.h"
#include "panels/FaceTints.h"
#include "stage/Clip.h"
#include "stage/Events.h"

namespace poppet {

namespace doll = assets::doll;
namespace face = assets::face;

namespace {

// The colours of the swatch under the pointer in the strip whose click is handled.
std::optional<Sample> clickedColours(MenuPanel& menu, stage::Event& e)
{
    auto* strip = dynamic_cast<stage::Container*>(e.currentTarget);
    if (!strip) return std::nullopt;
    return sampleClicked(menu, *strip);
}

// The child of the listening container that holds the event's target (the clicked preview).
stage::Node* clickedChild(stage::Event& e)
{
    for (stage::Node* n = e.target; n; n = n->parent())
        if (n->parent() == e.currentTarget) return n;
    return nullptr;
}

// Liner or shadow: `part` of the doll's eyes and of every eye preview.
template <class Change> void eachMakeUp(MenuPanel& menu, std::string_view part, Change change)
{
    if (stage::Node* onDoll = dollEyesPart(menu, part)) change(*onDoll);
    for (stage::Node* preview : facePreviews(menu, face::kEyes))
        if (stage::Node* layer = nodeAt(preview, part)) change(*layer);
}

// The saved opacity: that of the part in the first eye preview.
double savedOpacity(MenuPanel& menu, std::string_view part)
{
    auto previews = facePreviews(menu, face::kEyes);
    stage::Node* first = previews.empty() ? nullptr : nodeAt(previews.front(), part);
    return first ? first->alpha() : 1.0;
}

void makeUpColoursClick(MenuPanel& menu, stage::Event& e, std::string_view part)
{
    auto s = clickedColours(menu, e);
    if (!s) return;
    double opacity = savedOpacity(menu, part);  // before the tint resets it
    eachMakeUp(menu, part, [&](stage::Node& layer) {
        layer.setColorTransform(s->fill);  // liner and shadow take the fill colour
        layer.setAlpha(opacity);
        layer.setVisible(true);
    });
}

void makeUpAlphaClick(MenuPanel& menu, stage::Event& e, std::string_view part)
{
    if (!e.currentTarget) return;
    double opacity = e.currentTarget->alpha();  // each button is drawn at the opacity it applies
    eachMakeUp(menu, part, [&](stage::Node& layer) {
        layer.setAlpha(opacity);
        layer.setVisible(true);
    });
}

void makeUpOffClick(MenuPanel& menu, std::string_view part)
{
    eachMakeUp(menu, part, [](stage::Node& layer) { layer.setVisible(false); });
}

// Every sub-layer of a feature of the doll goes to the frame the clicked preview's `lines` shows.
template <size_t N>
void pickStyle(MenuPanel& menu, stage::Event& e, std::string_view feature, const std::array<std::string_view, N>& parts)
{
    if (!e.currentTarget) return;
    int frame = frameOf(nodeAt(e.currentTarget, doll::kLines));
    stage::Node* onDoll = bodyPart(menu, feature);
    for (std::string_view part : parts) sendTo(nodeAt(onDoll, part), frame);
}

// One look further; the last look stays.
void nextLook(MenuPanel& menu, std::string_view layer)
{
    if (auto* clip = dynamic_cast<stage::Clip*>(bodyPart(menu, layer))) clip->nextFrame();
}

}  // namespace

void skinColoursClick(MenuPanel& menu, stage::Event& e)
{
    if (auto s = clickedColours(menu, e)) tintSkin(menu, s->fill, s->line);
}

void browsClick(MenuPanel& menu, stage::Event& e)
{
    stage::Node* preview = clickedChild(e);
    if (!preview) return;
    int frame = frameOf(preview);  // a brow preview is itself the design clip
    sendTo(bodyPart(menu, doll::kBrows), frame);
    sendTo(bodyPart(menu, doll::kShade), frame);
}

void eyesClick(MenuPanel& menu, stage::Event& e) { pickStyle(menu, e, doll::kEyes, doll::kEyeParts); }

void eyesColoursClick(MenuPanel& menu, stage::Event& e)
{
    if (auto s = clickedColours(menu, e)) tintEyeColour(menu, s->fill, s->line);
}

void linerColoursClick(MenuPanel& menu, stage::Event& e) { makeUpColoursClick(menu, e, doll::kLiner); }
void linerAlphaClick(MenuPanel& menu, stage::Event& e) { makeUpAlphaClick(menu, e, doll::kLiner); }
void linerXClick(MenuPanel& menu, stage::Event&) { makeUpOffClick(menu, doll::kLiner); }
void shadowColoursClick(MenuPanel& menu, stage::Event& e) { makeUpColoursClick(menu, e, doll::kShadow); }
void shadowAlphaClick(MenuPanel& menu, stage::Event& e) { makeUpAlphaClick(menu, e, doll::kShadow); }
void shadowXClick(MenuPanel& menu, stage::Event&) { makeUpOffClick(menu, doll::kShadow); }

void lipsClick(MenuPanel& menu, stage::Event& e) { pickStyle(menu, e, doll::kLips, doll::kLipParts); }

void lipsColoursClick(MenuPanel& menu, stage::Event& e)
{
    if (auto s = clickedColours(menu, e)) tintLipColour(menu, s->fill, s->line);
}

void frecklesClick(MenuPanel& menu, stage::Event&) { nextLook(menu, doll::kFreckles); }
void blushClick(MenuPanel& menu, stage::Event&) { nextLook(menu, doll::kBlush); }

}  // namespace poppet
