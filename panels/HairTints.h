// The hair layers of the doll and the clips of the hair panel's previews, found by name, and the
// tints of the three hair colours on them: the first gives `lines` its line colour and
// `colours1` its fill, the second `colours2` its fill, the third `colours3` its fill and the
// doll's brows its line colour. Shared by the hair panel's handlers, the initial look and the
// re-deal buttons. Missing layers are skipped. Peers: panels/HairPanel.cpp, panels/FaceTints.h.
#pragma once

#include <string_view>
#include <vector>

#include "stage/Clip.h"
#include "stage/ColorTransform.h"

namespace poppet {

class MenuPanel;

enum class HairColour { First, Second, Third };

// The doll's `hair`, `hair2`, `bangs` and `pullBack` (those the doll has).
std::vector<stage::Clip*> dollHairLayers(MenuPanel& menu);
stage::Clip* dollHairLayer(MenuPanel& menu, std::string_view name);

// The previews of panel 2: every child of `hair` but the last, every child of `bangs` and of
// `pullBack`.
std::vector<stage::Node*> hairPreviews(MenuPanel& menu);
std::vector<stage::Node*> bangsPreviews(MenuPanel& menu);
std::vector<stage::Node*> pullBackPreviews(MenuPanel& menu);
// The clips those previews hold: `hair` and `hair2` of each hair preview, `bangs` and
// `pullBack` of the others.
std::vector<stage::Clip*> hairPreviewClips(MenuPanel& menu);

// One hair colour on these layers.
void tintHairLayers(const std::vector<stage::Clip*>& layers, HairColour colour, const stage::ColorTransform& fill,
                    const stage::ColorTransform& line);
// One hair colour on the doll's four hair layers, and (third colour) the brows.
void tintDollHair(MenuPanel& menu, HairColour colour, const stage::ColorTransform& fill,
                  const stage::ColorTransform& line);

// Sends `lines`, `colours1`, `colours2`, `colours3` of a hair layer to the frame.
void showHairStyle(stage::Clip* layer, int frame);
// The frame `lines` of a hair layer shows (0 when it has none).
int hairStyleOf(const stage::Clip* layer);

}  // namespace poppet
