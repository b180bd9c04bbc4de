#include "menu/PiecePicks.h"

#include <string>

#include "assets/DollContract.h"
#include "menu/GarmentFamily.h"
#include "menu/GarmentWalk.h"
#include "menu/MenuPanel.h"
#include "menu/PatternEngine.h"

namespace poppet {

namespace {

namespace d = assets::doll;

constexpr double kHighlighted = 0.5;
constexpr double kPlain = 1;
// A skirt's partner in `skirt2` is named after it with this appended.
constexpr std::string_view kPartnerSuffix = "2";

// Every doll piece of the list hidden, then `piece` shown. With a preview to highlight, every
// preview goes plain first and that one is highlighted.
void wearAlone(MenuPanel& menu, const GarmentList& list, stage::Node* piece, stage::Node* highlighted = nullptr)
{
    for (stage::Container* other : dollPiecesOf(menu, list)) other->setVisible(false);
    if (highlighted) {
        for (stage::Container* preview : previewsOf(menu, list)) preview->setAlpha(kPlain);
        highlighted->setAlpha(kHighlighted);
    }
    if (piece) piece->setVisible(true);
}

// Tops: the picked piece alone, highlighted; picking it again keeps it on.
void pickByIndex(MenuPanel& menu, const GarmentList& list, stage::Node& preview)
{
    stage::Container* layer = dollList(menu, list);
    const int i = preview.indexInParent();
    wearAlone(menu, list, layer ? layer->childAt(i + list.dollOffset) : nullptr, &preview);
}

// Sleeves: the doll piece of the preview's name comes off when it wears the preview's look,
// else it is worn alone and highlighted.
void pickByNameOrOff(MenuPanel& menu, const GarmentRow& row, const GarmentList& list, stage::Node& preview)
{
    stage::Container* layer = dollList(menu, list);
    stage::Node* piece = layer ? layer->childByName(preview.name()) : nullptr;
    if (!piece) return;
    if (looksAlike(row.look, *piece, preview)) {
        preview.setAlpha(kPlain);
        piece->setVisible(false);
        return;
    }
    wearAlone(menu, list, piece, &preview);
}

// Pants: the pair of the preview's name, alone; child 0 of the doll's layer is not a pair and
// is left as it is.
void pickByName(MenuPanel& menu, const GarmentList& list, stage::Node& preview)
{
    stage::Container* layer = dollList(menu, list);
    wearAlone(menu, list, layer ? layer->childByName(preview.name()) : nullptr);
}

// Gloves: the piece at the preview's index comes off when shown, else it is worn alone.
void toggle(MenuPanel& menu, const GarmentList& list, stage::Node& preview)
{
    stage::Container* layer = dollList(menu, list);
    stage::Node* piece = layer ? layer->childAt(preview.indexInParent() + list.dollOffset) : nullptr;
    if (!piece) return;
    if (piece->visible()) piece->setVisible(false);
    else wearAlone(menu, list, piece);
}

// Skirt and jacket: other pieces stay as they are.
void pickOnePiece(MenuPanel& menu, const GarmentRow& row, const GarmentList& list, stage::Node& preview)
{
    stage::Container* layer = dollList(menu, list);
    auto* strip = preview.parent();
    stage::Node* piece = layer ? layer->childByName(preview.name()) : nullptr;
    if (!piece || !strip) return;
    const std::string partnerName = preview.name() + std::string(kPartnerSuffix);
    auto* partners = row.partners.empty() || !menu.grl ? nullptr : menu.grl->child<stage::Container>(row.partners);
    stage::Node* partner = partners ? partners->childByName(partnerName) : nullptr;
    stage::Node* partnerPreview = strip->childByName(partnerName);

    if (looksAlike(row.look, *piece, preview)) {
        piece->setVisible(false);
        preview.setAlpha(kPlain);
        if (partner) {
            partner->setVisible(false);
            if (partnerPreview) partnerPreview->setAlpha(kPlain);
        }
        return;
    }
    for (std::string_view part : {d::kLines, d::kShapes, d::kShapes2, d::kShapes3}) copyWholeTransform(preview, *piece, part);
    // The preview's index is the piece's index in the doll's layer: both hold the same order.
    const int i = preview.indexInParent();
    applyPattern(menu, menu.*row.pattern, *layer, i, i, menu.*row.gold);
    piece->setVisible(true);
    preview.setAlpha(kHighlighted);
    if (partner) {
        // A partner takes its skirt's outline and fill, never its pattern or gold.
        for (std::string_view part : {d::kLines, d::kShapes}) copyWholeTransform(preview, *partner, part);
        partner->setVisible(true);
        if (partnerPreview) partnerPreview->setAlpha(kHighlighted);
    }
}

}  // namespace

void piecePick(MenuPanel& menu, const GarmentRow& row, const GarmentList& list, stage::Node& preview)
{
    switch (row.pick) {
    case PiecePick::ByIndex: pickByIndex(menu, list, preview); break;
    case PiecePick::ByNameOrOff: pickByNameOrOff(menu, row, list, preview); break;
    case PiecePick::ByName: pickByName(menu, list, preview); break;
    case PiecePick::Toggle: toggle(menu, list, preview); break;
    case PiecePick::OnePiece: pickOnePiece(menu, row, list, preview); break;
    }
}

}  // namespace poppet
