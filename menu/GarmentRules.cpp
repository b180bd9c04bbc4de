/*
 * Applies one style change at a time to a garment, whose row names its lists and, through member
 * pointers, the menu fields holding its pattern number and gold flag. A rule gathers the pieces it
 * will touch, then changes their sub-layers by name; a piece that lacks the layer is passed over.
 * The colour picks read the saved opacity before they tint, because a tint replaces the whole
 * colour transform. The opacity they restore is the one left on the first preview by the alpha
 * rules or a pattern pick.
 */
#include "menu/GarmentRules.h"

#include <string_view>

#include "assets/DollContract.h"
#include "menu/GarmentFamily.h"
#include "menu/GarmentWalk.h"
#include "menu/MenuPanel.h"
#include "menu/MenuServices.h"
#include "menu/PatternEngine.h"
#include "menu/Sampling.h"

namespace poppet {

namespace {

namespace d = assets::doll;

// Gold shown or not, masked by the piece's first pattern layer.
void maskGold(stage::Container& piece, bool show)
{
    stage::Node* gold = partOf(&piece, d::kGold);
    if (!gold) return;
    // When show is false the gold keeps whatever visibility it had; only its mask changes. A piece
    // without the mask layer ends up with a null mask, which is the unmasked state goldOff sets.
    if (show) gold->setVisible(true);
    gold->setMask(partOf(&piece, d::kShapes3));
}

void goldOff(stage::Container& piece)
{
    if (stage::Node* gold = partOf(&piece, d::kGold)) {
        gold->setVisible(false);
        gold->setMask(nullptr);
    }
}

std::string_view partOfLayer(PatternLayer layer) { return layer == PatternLayer::First ? d::kShapes3 : d::kShapes2; }

template <class Change> void eachInWalk(const GarmentWalk& walk, Change change)
{
    for (stage::Container* piece : walk.pieces) change(*piece);
    for (stage::Container* swatch : walk.swatches) change(*swatch);
}

void setOpacity(stage::Container& piece, std::string_view part, double opacity)
{
    if (stage::Node* layer = partOf(&piece, part)) layer->setAlpha(opacity);
}

void setTint(stage::Container& piece, std::string_view part, const stage::ColorTransform& tint)
{
    if (stage::Node* layer = partOf(&piece, part)) layer->setColorTransform(tint);
}

}  // namespace

// Each list is checked by itself, so a garment with two lists, one worn and one bare, gets child 0
// shown in the bare one.
void wearFirstPieceIfNone(MenuPanel& menu, const GarmentRow& row)
{
    if (!row.firstPieceFallback) return;
    for (const GarmentList& list : row.lists)
        if (stage::Container* layer = dollList(menu, list)) checkVisibility(*layer);
}

void goldToggle(MenuPanel& menu, const GarmentRow& row)
{
    const GarmentWalk walk = walkOf(menu, row);
    bool& gold = menu.*row.gold;
    // The flag still holds the old state here and is flipped at the end. It turns on even when no
    // pattern is worn, so a later patternPick hands gold on to applyPattern.
    if (gold) {
        eachInWalk(walk, goldOff);
    } else {
        // Pieces show gold only over a pattern; swatches always, so the palette shows it.
        const bool patterned = menu.*row.pattern != assets::patterns::kNoPattern;
        for (stage::Container* piece : walk.pieces) maskGold(*piece, patterned);
        for (stage::Container* swatch : walk.swatches) maskGold(*swatch, true);
    }
    gold = !gold;
}

void patternPick(MenuPanel& menu, const GarmentRow& row, const stage::Node& swatch)
{
    wearFirstPieceIfNone(menu, row);
    const int n = patternNumberOf(swatch.name());
    menu.*row.pattern = n;
    const bool gold = menu.*row.gold;

    // Every piece the pattern is drawn into takes the swatch's fill, its pattern layers (whole
    // transforms: tint and opacity) and its outline's tint, so the style survives the change.
    auto takeSwatch = [&swatch](stage::Container& piece) {
        for (std::string_view part : {d::kShapes, d::kShapes2, d::kShapes3}) copyWholeTransform(swatch, piece, part);
        copyTint(swatch, piece, d::kLines);
    };
    for (const GarmentList& list : row.lists) {
        const std::vector<stage::Container*> previews = previewsOf(menu, list);
        // The last index is looked up, not taken from the count, since previewsOf skips children
        // that are not containers. With children 0 to 4 and child 2 skipped there are four
        // previews, yet the range must end at 4.
        if (stage::Container* strip = previewList(menu, list); strip && !previews.empty())
            applyPattern(menu, n, *strip, 0, strip->childIndex(*previews.back()), gold);
        // The doll range includes both ends: offset 1 with 6 previews covers children 1 to 6.
        if (row.model == Model::SharedStyle)
            if (stage::Container* layer = dollList(menu, list))
                applyPattern(menu, n, *layer, list.dollOffset, list.dollOffset + list.previews.previews - 1, gold);
        // These previews were gathered before applyPattern ran, so the piece containers must
        // survive that call. Their layers are looked up again by name here, after it.
        for (stage::Container* preview : previews) takeSwatch(*preview);
        if (row.model == Model::SharedStyle)
            for (stage::Container* piece : dollPiecesOf(menu, list)) takeSwatch(*piece);
    }
}

void patternColourPick(MenuPanel& menu, const GarmentRow& row, stage::Container& strip, PatternLayer layer)
{
    const std::string_view part = partOfLayer(layer);
    // Must come before the walk, which includes the first preview that this value is read from.
    const double opacity = savedOpacity(menu, row, part);
    const Sample colours = sampleClicked(menu, strip);
    eachInWalk(walkOf(menu, row), [&](stage::Container& piece) {
        // Tint first, opacity second: the other way round the tint would overwrite the restored
        // opacity.
        setTint(piece, part, colours.fill);
        setOpacity(piece, part, opacity);
        if (layer == PatternLayer::First) goldOff(piece);
    });
    // A first pattern colour always takes gold off, on pieces and swatches alike.
    if (layer == PatternLayer::First) menu.*row.gold = false;
}

// Has no first-piece fallback, unlike garmentAlpha. The walk includes the first preview, so the
// value set here is the one patternColourPick later restores.
void patternAlpha(MenuPanel& menu, const GarmentRow& row, PatternLayer layer, double opacity)
{
    eachInWalk(walkOf(menu, row), [&](stage::Container& piece) { setOpacity(piece, partOfLayer(layer), opacity); });
}

void garmentColourPick(MenuPanel& menu, const GarmentRow& row, stage::Container& strip)
{
    wearFirstPieceIfNone(menu, row);
    const double opacity = savedOpacity(menu, row, d::kShapes);
    const Sample colours = sampleClicked(menu, strip);
    const GarmentWalk walk = walkOf(menu, row);
    auto recolour = [&](stage::Container& piece, bool keepOpacity) {
        // The outline takes the sampled transform as it is; only the fill has an opacity to
        // restore.
        setTint(piece, d::kLines, colours.line);
        setTint(piece, d::kShapes, colours.fill);
        if (keepOpacity) setOpacity(piece, d::kShapes, opacity);
    };
    // Tops, which have no garment alpha, keep the fill's opacity on the swatches only.
    for (stage::Container* piece : walk.pieces) recolour(*piece, row.fillOpacity == FillOpacity::Walk);
    for (stage::Container* swatch : walk.swatches) recolour(*swatch, true);
}

void garmentAlpha(MenuPanel& menu, const GarmentRow& row, double opacity)
{
    wearFirstPieceIfNone(menu, row);
    eachInWalk(walkOf(menu, row), [&](stage::Container& piece) { setOpacity(piece, d::kShapes, opacity); });
}

}  // namespace poppet
