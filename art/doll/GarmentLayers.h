// The doll's layers for garments and accessories, made from the wardrobe's designs
// (art/wardrobe/Wardrobe.h): choice layers (one piece per design, each with its sub-layers on
// the piece's own frame), styled layers (sub-layers with one frame per style) and the piece
// set-up clips made through the library (`jacketOutermost`, `glovesOutermost`,
// `pantsOutermostInMenu`), with the names, child counts and frame counts the logic addresses.
// Every piece and styled layer starts hidden. Peers: DollArt.cpp.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "art/kit/DesignClip.h"
#include "stage/Clip.h"

namespace stage { class AssetLibrary; }

namespace art {

// One piece: a one-frame clip holding the designs' sub-layers, all on `frame`.
std::unique_ptr<stage::Clip> makePiece(std::string name, const Layer& designs, int frame);
// A choice layer whose piece i is named names[i] and shows design i + 1.
std::unique_ptr<stage::Clip> makeChoiceLayer(std::string name, const std::vector<std::string>& names,
                                             const Layer& designs);
// A styled layer (hidden) with one frame per design on each sub-layer.
std::unique_ptr<stage::Clip> makeStyledLayer(std::string name, const Layer& designs);
// "prefix0".."prefix{n-1}" (or from `first`).
std::vector<std::string> numberedNames(std::string_view prefix, int count, int first = 0);
// `shoes`: the shoes `shoes1`.. and the items `item1`.., all hidden, addressed by name.
std::unique_ptr<stage::Clip> makeShoesLayer(std::string name);

// The library's classes for the doll's set-up clips (two frames, playing, so the bound class
// can run its second-frame script), and the doll layers built on them.
void registerGarmentClasses(stage::AssetLibrary& library);
std::unique_ptr<stage::Node> makeLayerOfClass(stage::AssetLibrary& library, std::string_view key, std::string name);

// Which items of `shoes` carry a second outline (`lines2`).
constexpr bool itemHasLines2(int item) { return item <= 7; }

}  // namespace art
