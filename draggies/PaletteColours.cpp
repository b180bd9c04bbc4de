// Tabs, colour strips, alpha rows and the hair colours of the draggie palettes (see
// draggies/PaletteColours.h).
#include "draggies/PaletteColours.h"

#include <string>

#include "assets/DollContract.h"
#include "core/Layers.h"
#include "draggies/DraggieKind.h"
#include "draggies/DraggieMechanics.h"
#include "menu/ColourStrip.h"
#include "menu/MenuPanel.h"
#include "menu/Sampling.h"
#include "stage/Events.h"

namespace poppet {

namespace {

using stage::Event;
using stage::EventType;
using stage::Node;

stage::Container* containerControl(MenuPanel& menu, const DraggieKind& kind, std::string_view name)
{
    return dynamic_cast<stage::Container*>(panelControl(menu, kind, name));
}

// The range of palette children a tab shows, last included (null when the kind has no such tab).
const assets::draggies::TabRange* rangeOf(const DraggieKind& kind, int tab)
{
    for (const auto& range : kind.tabs)
        if (range.tab == tab) return &range;
    return nullptr;
}

bool inRange(const assets::draggies::TabRange& range, int index)
{
    return index >= range.first && (range.last < 0 || index <= range.last);
}

// draggieColoursClick, animalColoursClick, animalColours2Click.
void stripClick(MenuPanel& menu, const DraggieKind& kind, const PaletteStrip& row, stage::Container& strip)
{
    if (!swipeAtRest(menu)) return;  // the click that ends a swipe picks nothing
    const Sample s = sampleClicked(menu, strip);
    // A tint sets the opacity too (to the menu's, 1), and is not undone here: a colour after an
    // opacity brings the part back to full opacity.
    for (Node* piece : piecesOfTab(menu, kind, menu.*kind.tab))
        for (const StripTint& tint : row.tints)
            if (Node* part = subLayerOf(*piece, tint.part)) part->setColorTransform(tint.lineColour ? s.line : s.fill);
}

// draggieAlphaClick, animalAlphaClick, animalAlpha2Click: each button is drawn at the opacity it
// applies; the part's tint is otherwise kept.
void alphaClick(MenuPanel& menu, const DraggieKind& kind, const PaletteAlpha& row, const Node& button)
{
    const int tab = row.onTab != 0 ? row.onTab : menu.*kind.tab;
    for (Node* piece : piecesOfTab(menu, kind, tab))
        if (Node* part = subLayerOf(*piece, row.part)) part->setAlpha(button.alpha());
}

}  // namespace

std::vector<stage::Node*> piecesOfTab(MenuPanel& menu, const DraggieKind& kind, int tab)
{
    std::vector<Node*> pieces = piecesOf(menu, kind);
    if (kind.tabs.empty()) return pieces;
    const auto* range = rangeOf(kind, tab);
    std::vector<Node*> out;
    for (int i = 0; range && i < int(pieces.size()); ++i)
        if (inRange(*range, i)) out.push_back(pieces[size_t(i)]);
    return out;
}

void takeDollColours(MenuPanel& menu, const DraggieKind& kind)
{
    if (kind.coloursFrom.empty()) return;
    Node* source = nodeAt(menu.grl, kind.coloursFrom);
    if (!source) return;
    for (Node* piece : piecesOf(menu, kind))
        for (std::string_view part : assets::doll::kHairParts) {
            Node* from = subLayerOf(*source, part);
            Node* to = subLayerOf(*piece, part);
            if (from && to) to->setColorTransform(from->colorTransform());
        }
}

void selectDraggieTab(MenuPanel& menu, const DraggieKind& kind, int tab)
{
    if (kind.tab) menu.*kind.tab = tab;
    const auto* range = rangeOf(kind, tab);
    const std::vector<Node*> pieces = piecesOf(menu, kind);
    // Handlers stay as they are: a hidden piece simply cannot be pressed.
    for (int i = 0; i < int(pieces.size()); ++i) pieces[size_t(i)]->setVisible(range && inRange(*range, i));
    for (const TabControl& c : kind.tabControls)
        if (Node* node = panelControl(menu, kind, c.control)) node->setVisible(c.shownOnTab == tab);
}

void attachColourHandlers(MenuPanel& menu, const DraggieKind& kind)
{
    // The panel's controls die with the menu, so they may hold it plainly.
    MenuPanel* m = &menu;
    for (const PaletteStrip& row : kind.strips)
        if (stage::Container* strip = containerControl(menu, kind, row.strip)) {
            strip->addListener(EventType::Click, std::string(row.key),
                               [m, &kind, &row, strip](Event&) { stripClick(*m, kind, row, *strip); });
            wireSwipe(menu, *strip);
        }
    for (const PaletteAlpha& row : kind.alphas)
        if (stage::Container* buttons = containerControl(menu, kind, row.row))
            for (const auto& button : buttons->children())
                button->addListener(EventType::Click, std::string(row.key), [m, &kind, &row](Event& e) {
                    if (e.currentTarget) alphaClick(*m, kind, row, *e.currentTarget);
                });
}

void detachColourHandlers(MenuPanel& menu, const DraggieKind& kind)
{
    for (const PaletteStrip& row : kind.strips)
        if (stage::Container* strip = containerControl(menu, kind, row.strip)) {
            strip->removeListener(EventType::Click, std::string(row.key));
            unwireSwipe(*strip);
        }
    for (const PaletteAlpha& row : kind.alphas)
        if (stage::Container* buttons = containerControl(menu, kind, row.row))
            for (const auto& button : buttons->children()) button->removeListener(EventType::Click, std::string(row.key));
}

}  // namespace poppet
