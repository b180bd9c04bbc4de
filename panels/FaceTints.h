// The doll's face layers and the face panel's previews, found by name, and the tints that
// several routines apply the same way: the skin (the skin handler and the random looks), the
// eye colour and the lip colour (their handlers and the random looks), each on the doll and on
// every preview that shows it. Missing layers are skipped. Peers: panels/FacePanel.cpp,
// panels/FaceHandlers.cpp.
#pragma once

#include <string_view>
#include <vector>

#include "stage/ColorTransform.h"
#include "stage/Container.h"

namespace poppet {

class MenuPanel;

// `body` of the doll, and a sub-layer of it, of its `eyes` and of its `lips` (or null).
stage::Container* dollBody(MenuPanel& menu);
stage::Node* bodyPart(MenuPanel& menu, std::string_view part);
stage::Node* dollEyesPart(MenuPanel& menu, std::string_view part);
stage::Node* dollLipsPart(MenuPanel& menu, std::string_view part);

// A control of the face panel by name (null when the art lacks it).
stage::Node* faceControl(MenuPanel& menu, std::string_view name);
// The previews inside `eyes`, `lips` or `brows` of the face panel, in child order.
std::vector<stage::Node*> facePreviews(MenuPanel& menu, std::string_view container);

void setTint(stage::Node* layer, const stage::ColorTransform& tint);  // skips null

// The skin: `lines` line, `shapes` fill, and `lids` of `eyes`, `shade` and `freckles` line.
void tintSkin(MenuPanel& menu, const stage::ColorTransform& fill, const stage::ColorTransform& line);
// The iris: `lines` line and `colours` fill of the doll's `eyes` and of every eye preview.
void tintEyeColour(MenuPanel& menu, const stage::ColorTransform& fill, const stage::ColorTransform& line);
// The lips: `lines` line and `colours` fill of the doll's `lips` and of every lip preview.
void tintLipColour(MenuPanel& menu, const stage::ColorTransform& fill, const stage::ColorTransform& line);

}  // namespace poppet
