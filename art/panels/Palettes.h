// The shared colour lists of the face and hair panels, as fill and line pairs. `skinColours` is
// the master palette of the random looks: the initial look and the re-deal buttons take skin,
// eye and hair colours from it by swatch index (panels/LookTables.h), so the indices those
// tables use hold believable colours:
//   skins (fair to deep)  65, 49, 32, 15, 64, 48, 31, with warm outlines (their shading and
//                         freckles take the outline's colour)
//   natural eyes          0, 5, 6, 7, 13, 16, 21, 22, 23, 29, 33, 41, 50, 72, 73, 74 (and the
//                         brown skins 15, 31, 32, 48, 64 as brown and amber eyes)
//   hair trios, each main > second > third in lightness: black 46 29 13, dark brown 64 48 31,
//   chestnut 15 64 48, honey 32 15 64, auburn 30 14 63, copper 47 30 14, golden blond 35 18 2,
//   light blond 52 35 18
// The tables deal some skins' swatches as hair too (15, 32, 64), so the skins are spread in
// lightness and hue (rosy fair, golden, warm brown, neutral brown) for every trio a family can
// be dealt to stand apart from its skin; only family 5 with the dark brown trio is given its
// own skin swatch as the hair's first colour, which no arrangement can part.
// The other swatches are further skins and fantasy colours for the player and for chaos.
// `lipsColours` 0 to 4 are the lips of the families from deep (0) to fair (4).
// Peers: art/panels/FaceColours.cpp, HairPanelArt.cpp and the other panels draw their strips
// from these lists (art/panels/ColourStrips.h).
#pragma once

#include <vector>

#include "stage/Geometry.h"

namespace art::palettes {

using stage::Rgba;

struct Swatch {
    Rgba fill;  // sampled at the swatch's pixel (0, 0)
    Rgba line;  // sampled at its pixel (18, 0): a darker, slightly more saturated shade
};

// The outline that goes with a fill.
Rgba lineFor(Rgba fill);

const std::vector<Swatch>& skinColours();    // 85 swatches (the random looks need >= 75)
const std::vector<Swatch>& lipsColours();    // 20 swatches (the random looks need >= 5)
const std::vector<Swatch>& hairColours();    // first hair colour: main mass and outline
const std::vector<Swatch>& hairColours2();   // second hair colour: the streaks
const std::vector<Swatch>& hairColours3();   // third hair colour: the under-layer; its line tints the brows
const std::vector<Swatch>& garmentColours();  // 45 swatches: the garments', accessories' and patterns' strips

}  // namespace art::palettes
