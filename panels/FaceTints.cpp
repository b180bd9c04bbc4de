// Finding the doll's face layers and the face panel's previews, and the three tints shared by
// the face handlers and the random looks (see panels/FaceTints.h).
#include "panels/FaceTints.h"

#include "assets/DollContract.h"
#include "assets/FacePanelContract.h"
#include "core/Layers.h"
#include "menu/MenuPanel.h"

namespace poppet {

namespace doll = assets::doll;
namespace face = assets::face;

// The cast gives null when the node is missing or is no container, and bodyPart hands that null
// straight to nodeAt.
stage::Container* dollBody(MenuPanel& menu)
{
    return dynamic_cast<stage::Container*>(nodeAt(menu.grl, doll::kBody));
}

stage::Node* bodyPart(MenuPanel& menu, std::string_view part) { return nodeAt(dollBody(menu), part); }

stage::Node* dollEyesPart(MenuPanel& menu, std::string_view part)
{
    return nodeAt(bodyPart(menu, doll::kEyes), part);
}

stage::Node* dollLipsPart(MenuPanel& menu, std::string_view part)
{
    return nodeAt(bodyPart(menu, doll::kLips), part);
}

stage::Node* faceControl(MenuPanel& menu, std::string_view name)
{
    return menu.panel(1).childByName(name);
}

// The pointers are borrowed from the container's children, so use the list at once and don't keep
// it across a change of those children. A missing container gives an empty list, and loops over it
// do nothing.
std::vector<stage::Node*> facePreviews(MenuPanel& menu, std::string_view container)
{
    std::vector<stage::Node*> previews;
    if (auto* list = dynamic_cast<stage::Container*>(faceControl(menu, container)))
        for (const auto& child : list->children()) previews.push_back(child.get());
    return previews;
}

void setTint(stage::Node* layer, const stage::ColorTransform& tint)
{
    if (layer) layer->setColorTransform(tint);
}

// Fill comes before line in each tint function here. Both have the same type, so swapped arguments
// would still compile. The lids sit inside `eyes`, but tintEyeColour writes only `lines` and
// `colours` there, so an eye colour pick leaves the skin's tint on them.
void tintSkin(MenuPanel& menu, const stage::ColorTransform& fill, const stage::ColorTransform& line)
{
    setTint(bodyPart(menu, doll::kLines), line);
    setTint(bodyPart(menu, doll::kShapes), fill);
    setTint(dollEyesPart(menu, doll::kLids), line);
    setTint(bodyPart(menu, doll::kShade), line);
    setTint(bodyPart(menu, doll::kFreckles), line);
}

namespace {

// `lines` with the line colour and `colours` with the fill, on the doll's feature and on every
// preview of it.
void tintFeature(MenuPanel& menu, std::string_view feature, std::string_view previews,
                 const stage::ColorTransform& fill, const stage::ColorTransform& line)
{
    // May be null when the doll lacks the feature; the previews below are tinted all the same.
    stage::Node* onDoll = bodyPart(menu, feature);
    setTint(nodeAt(onDoll, doll::kLines), line);
    setTint(nodeAt(onDoll, doll::kColours), fill);
    // A preview uses the same sub-layer names as the doll's feature, so one pair of names serves
    // both.
    for (stage::Node* preview : facePreviews(menu, previews)) {
        setTint(nodeAt(preview, doll::kLines), line);
        setTint(nodeAt(preview, doll::kColours), fill);
    }
}

}  // namespace

void tintEyeColour(MenuPanel& menu, const stage::ColorTransform& fill, const stage::ColorTransform& line)
{
    tintFeature(menu, doll::kEyes, face::kEyes, fill, line);
}

void tintLipColour(MenuPanel& menu, const stage::ColorTransform& fill, const stage::ColorTransform& line)
{
    tintFeature(menu, doll::kLips, face::kLips, fill, line);
}

}  // namespace poppet
