// The doll's layers for garments and accessories: choice layers (one piece per design, each with
// its sub-layers on the piece's own frame), styled layers (sub-layers with one frame per style)
// and the piece set-up clips made through the library (`jacketOutermost`, `glovesOutermost`,
// `pantsOutermostInMenu`), with the names, child counts and frame counts the logic addresses.
// The pieces' drawings belong to the garment and accessory art; until a family draws them its
// frames are empty. Every piece and styled layer starts hidden. Peers: DollArt.cpp.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/Clip.h"

namespace stage { class AssetLibrary; }

namespace art {

// Sub-layer sets, back to front.
extern const std::vector<std::string_view> kGarmentSubs;  // shapes, shapes3, shapes2, gold, lines
extern const std::vector<std::string_view> kTwoZoneSubs;  // shapes, lines, shapes2, lines2
extern const std::vector<std::string_view> kPlainSubs;    // shapes, lines
extern const std::vector<std::string_view> kStuffSubs;    // shapes, lines, stuff

// One piece: a one-frame clip holding the sub-layers, each with `frames` frames, on `frame`.
std::unique_ptr<stage::Clip> makePiece(std::string name, const std::vector<std::string_view>& subs, int frames,
                                       int frame);
// A choice layer whose piece i is named names[i] and shows design i + 1.
std::unique_ptr<stage::Clip> makeChoiceLayer(std::string name, const std::vector<std::string>& names,
                                             const std::vector<std::string_view>& subs);
// A styled layer (hidden) with `styles` frames on each sub-layer.
std::unique_ptr<stage::Clip> makeStyledLayer(std::string name, const std::vector<std::string_view>& subs, int styles);
// "prefix0".."prefix{n-1}" (or from `first`).
std::vector<std::string> numberedNames(std::string_view prefix, int count, int first = 0);

// The library's classes for the doll's set-up clips (two frames, playing, so the bound class
// can run its second-frame script), and the doll layers built on them.
void registerGarmentClasses(stage::AssetLibrary& library);
std::unique_ptr<stage::Node> makeLayerOfClass(stage::AssetLibrary& library, std::string_view key, std::string name);

// Which items of `shoes` carry a second outline (`lines2`).
constexpr bool itemHasLines2(int item) { return item <= 7; }

}  // namespace art
