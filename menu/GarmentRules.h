// The style rules of the garment family, one function per kind of handler, each on a garment's
// row (menu/GarmentFamily.h): the gold toggle, the pattern pick, the two pattern colour picks,
// the two pattern alphas, the garment colour pick and the garment alpha. Each restyles the
// garment's walk (menu/GarmentWalk.h). The velocity guard of the colour picks is the wiring's
// (menu/GarmentFamily.cpp), applied before these run; the first-piece fallback of the garments
// that have it is here. The piece picks are menu/PiecePicks.h's.
#pragma once

namespace stage { class Container; class Node; }

namespace poppet {

class MenuPanel;
struct GarmentRow;

enum class PatternLayer { First, Second };  // `shapes3`, `shapes2`

// Gold on: gold shown where a pattern is (on swatches always) and masked by `shapes3`; off:
// hidden and unmasked everywhere. Flips the garment's gold flag.
void goldToggle(MenuPanel& menu, const GarmentRow& row);
// The swatch's pattern on the garment's lists, then the swatch's fill, pattern layers and
// outline tint on every piece the pattern was applied to.
void patternPick(MenuPanel& menu, const GarmentRow& row, const stage::Node& swatch);
// The fill colour of the swatch under the pointer on a pattern layer over the walk, keeping that
// layer's opacity; the first layer's pick also takes gold off.
void patternColourPick(MenuPanel& menu, const GarmentRow& row, stage::Container& strip, PatternLayer layer);
void patternAlpha(MenuPanel& menu, const GarmentRow& row, PatternLayer layer, double opacity);
// The fill and line colour of the swatch under the pointer on `shapes` and `lines`, keeping the
// fill's opacity where the garment says.
void garmentColourPick(MenuPanel& menu, const GarmentRow& row, stage::Container& strip);
void garmentAlpha(MenuPanel& menu, const GarmentRow& row, double opacity);

// The first-piece fallback: shows doll piece 0 when the garment wears none (garments that have
// the fallback only).
void wearFirstPieceIfNone(MenuPanel& menu, const GarmentRow& row);

}  // namespace poppet
