// The draggie mechanics over the table of kinds (see draggies/DraggieMechanics.h).
//
// Handlers held by nodes that outlive a panel's opening (a placed copy's press, the stage's
// release) reach the menu through a NodeRef of its clip, so they never act on a menu that is
// gone. The copy a drag is about (the menu's `mc_CurrentDrag`) is held by the stage's release
// handler from the press to the release; there is at most one, since a press always ends in a
// release before the next.
#include "draggies/DraggieMechanics.h"

#include <memory>
#include <string>

#include "assets/DraggiesContract.h"
#include "core/Layers.h"
#include "draggies/DraggieKind.h"
#include "draggies/FabricMask.h"
#include "menu/MenuPanel.h"
#include "stage/AssetLibrary.h"
#include "stage/Events.h"
#include "stage/Stage.h"

namespace poppet {

namespace {

namespace dg = assets::draggies;
using stage::Event;
using stage::EventType;
using stage::Node;
using stage::NodeRef;

constexpr double kTurnStep = 10;  // degrees
constexpr double kScaleStep = 0.1;
// The palette shrinks while its first piece's scale y is at least this, and grows while it is
// at most kLargest: from 1, four steps either way, to 0.6 and to 1.4.
constexpr double kSmallest = 0.65;
constexpr double kLargest = 1.4;
// A release this far from the stage's bottom, as a share of its height, deletes the copy.
constexpr double kDeleteZone = 0.2;

stage::Container* dollContainer(MenuPanel& menu, const std::string& path)
{
    return dynamic_cast<stage::Container*>(nodeAt(menu.grl, path));
}

// The row of a level; any value outside 1..N takes the last.
const Level& levelRow(const DraggieKind& kind, int level)
{
    const int n = int(kind.levels.size());
    return kind.levels[size_t(level >= 1 && level <= n ? level - 1 : n - 1)];
}

MenuPanel* menuAt(const NodeRef& clip)
{
    Node* node = clip.get();
    return node ? menuOf(*node) : nullptr;
}

// The copy takes the tints of the piece's sub-layers, opacity included, where both have them.
void copyTints(const DraggieKind& kind, Node& piece, Node& copy)
{
    for (std::string_view part : kind.copiedTints) {
        Node* from = subLayerOf(piece, part);
        Node* to = subLayerOf(copy, part);
        if (from && to) to->setColorTransform(from->colorTransform());
    }
}

// releasehairs, releaseDraggies, releaseAnimals.
void drop(stage::Stage& stage, MenuPanel* menu, const DraggieKind& kind, const NodeRef& mc_CurrentDrag, const Event& e)
{
    Node* copy = mc_CurrentDrag.get();
    // Only our own drag is ours to stop; if another took the pointer over, the copy stays.
    const bool ours = copy && stage.draggedNode() == copy;
    if (ours) stage.stopDrag();
    stage.root().removeListener(EventType::Release, std::string(kind.release));
    if (!ours || !menu || !copy->parent()) return;

    const double height = stage.height();
    if (e.stagePoint.y >= height - kDeleteZone * height) {
        copy->removeListener(EventType::Press, std::string(kind.mouse));
        copy->parent()->discardChild(*copy);
        return;
    }
    // A copy dragged in a container of its own moves to the one it stays in, keeping its
    // position, scale and turn: the containers share the doll's space.
    for (const Level& level : kind.levels) {
        if (level.dropped == level.dragged) continue;
        stage::Container* from = dollContainer(*menu, level.dragged);
        stage::Container* to = dollContainer(*menu, level.dropped);
        if (!from || !to || copy->parent() != from) continue;
        to->addChild(from->removeChild(*copy));
        if (!level.dropLine.empty()) stage.log(level.dropLine);
        return;
    }
}

// Drags the copy, unconstrained and keeping its offset to the pointer, until the next release
// anywhere on the stage.
void startDragging(MenuPanel& menu, const DraggieKind& kind, Node& copy)
{
    stage::Stage& stage = menu.stage();
    stage.startDrag(copy);
    const std::string key(kind.release);
    // Attached afresh, so the handler holds this drag's copy.
    stage.root().removeListener(EventType::Release, key);
    stage.root().addListener(EventType::Release, key,
                             [&stage, &kind, clip = NodeRef(&menu.clip()), mc_CurrentDrag = NodeRef(&copy)](Event& e) {
                                 drop(stage, menuAt(clip), kind, mc_CurrentDrag, e);
                             });
}

void transformPalette(MenuPanel& menu, const DraggieKind& kind, PaletteTransform transform)
{
    const std::vector<Node*> pieces = piecesOf(menu, kind);
    if (pieces.empty()) return;
    // The limits and the mirror are read on the first piece only, before the step.
    const Node& first = *pieces.front();
    const bool mirrored = first.scaleX() < 0;
    switch (transform) {
    case PaletteTransform::Flip:
        for (Node* p : pieces) p->setScaleX(-p->scaleX());
        break;
    case PaletteTransform::TurnRight:
        for (Node* p : pieces) p->setRotation(p->rotation() + kTurnStep);
        break;
    case PaletteTransform::TurnLeft:
        for (Node* p : pieces) p->setRotation(p->rotation() - kTurnStep);
        break;
    case PaletteTransform::Shrink:
        if (first.scaleY() < kSmallest) return;
        // The size of the scale x follows the scale y; a mirrored palette stays mirrored.
        for (Node* p : pieces) {
            p->setScaleX(p->scaleX() + (mirrored ? kScaleStep : -kScaleStep));
            p->setScaleY(p->scaleY() - kScaleStep);
        }
        break;
    case PaletteTransform::Enlarge:
        if (first.scaleY() > kLargest) return;
        for (Node* p : pieces) {
            p->setScaleX(p->scaleX() + (mirrored ? -kScaleStep : kScaleStep));
            p->setScaleY(p->scaleY() + kScaleStep);
        }
        break;
    }
}

// placementClick, draggiePlacementClick, animalPlacementClick.
void placementClick(MenuPanel& menu, const DraggieKind& kind)
{
    int& level = menu.*kind.level;
    level = nextLevel(kind, level);
    sendTo(panelControl(menu, kind, kind.names->placement), level);
}

// clearhairsToggle, clearDraggiesToggle, clearAnimalsToggle.
void clearToggle(MenuPanel& menu, const DraggieKind& kind)
{
    for (const std::string& path : kind.cleared)
        if (stage::Container* container = dollContainer(menu, path)) container->discardChildren();
}

}  // namespace

stage::Node* subLayerOf(stage::Node& piece, std::string_view name)
{
    auto* container = dynamic_cast<stage::Container*>(&piece);
    return container && !name.empty() ? container->childByName(name) : nullptr;
}

stage::Node* panelControl(MenuPanel& menu, const DraggieKind& kind, std::string_view name)
{
    return menu.panel(kind.names->panel).childByName(name);
}

stage::Container* paletteOf(MenuPanel& menu, const DraggieKind& kind)
{
    return dynamic_cast<stage::Container*>(panelControl(menu, kind, kind.names->palette));
}

std::vector<stage::Node*> piecesOf(MenuPanel& menu, const DraggieKind& kind)
{
    std::vector<Node*> out;
    if (stage::Container* palette = paletteOf(menu, kind))
        for (const auto& piece : palette->children()) out.push_back(piece.get());
    return out;
}

stage::Container* containerForLevel(MenuPanel& menu, const DraggieKind& kind)
{
    return dollContainer(menu, levelRow(kind, menu.*kind.level).dragged);
}

int nextLevel(const DraggieKind& kind, int level)
{
    return level >= 1 && level < int(kind.levels.size()) ? level + 1 : 1;
}

void copyOnPress(MenuPanel& menu, const DraggieKind& kind, Node& piece)
{
    // Before the copy exists, so a new capture never holds it.
    if (kind.fabricMask) createFabricMask(menu);
    stage::Container* container = containerForLevel(menu, kind);
    if (!container) return;
    std::unique_ptr<Node> made = menu.stage().library().makeLike(piece);
    if (!made) return;
    Node& copy = container->addChild(std::move(made));
    // The piece's own coordinates, read in the doll as they stand: the palette is drawn at the
    // doll's zoom and raised to match, so the copy appears over the piece, under the finger.
    copy.setPosition(piece.x(), piece.y() - dg::kCopyRaise + menu.clip().y() / 2);
    copy.setScaleX(copy.scaleX() * piece.scaleX());
    copy.setScaleY(copy.scaleY() * piece.scaleY());
    copy.setRotation(piece.rotation());
    copy.setAlpha(piece.alpha());
    copyTints(kind, piece, copy);
    // A copy that animates (a twinkle) would spoil its cache every frame.
    copy.setCacheAsBitmap(subLayerOf(copy, kind.uncachedWith) == nullptr);

    startDragging(menu, kind, copy);
    copy.addListener(EventType::Press, std::string(kind.mouse), [&kind, clip = NodeRef(&menu.clip())](Event& e) {
        if (MenuPanel* m = menuAt(clip); m && e.currentTarget) dragAgain(*m, kind, *e.currentTarget);
    });
}

void dragAgain(MenuPanel& menu, const DraggieKind& kind, Node& copy)
{
    // It stays in its container, at its place in the stacking, with its level, size and tints.
    startDragging(menu, kind, copy);
}

void attachPaletteHandlers(MenuPanel& menu, const DraggieKind& kind)
{
    // The panel's controls die with the menu, so they may hold it plainly.
    MenuPanel* m = &menu;
    for (Node* piece : piecesOf(menu, kind))
        piece->addListener(EventType::Press, std::string(kind.downFunction),
                           [m, &kind, piece](Event&) { copyOnPress(*m, kind, *piece); });
    for (const PaletteTool& tool : kind.tools)
        if (Node* button = panelControl(menu, kind, tool.button))
            button->addListener(EventType::Press, std::string(tool.key),
                                [m, &kind, t = tool.transform](Event&) { transformPalette(*m, kind, t); });
    if (Node* placement = panelControl(menu, kind, kind.names->placement))
        placement->addListener(EventType::Click, std::string(kind.placementClick),
                               [m, &kind](Event&) { placementClick(*m, kind); });
    if (Node* clear = panelControl(menu, kind, kind.names->clear))
        clear->addListener(EventType::Click, std::string(kind.clearToggle), [m, &kind](Event&) { clearToggle(*m, kind); });
}

void detachPaletteHandlers(MenuPanel& menu, const DraggieKind& kind)
{
    for (Node* piece : piecesOf(menu, kind)) piece->removeListener(EventType::Press, std::string(kind.downFunction));
    for (const PaletteTool& tool : kind.tools)
        if (Node* button = panelControl(menu, kind, tool.button))
            button->removeListener(EventType::Press, std::string(tool.key));
    if (Node* placement = panelControl(menu, kind, kind.names->placement))
        placement->removeListener(EventType::Click, std::string(kind.placementClick));
    if (Node* clear = panelControl(menu, kind, kind.names->clear))
        clear->removeListener(EventType::Click, std::string(kind.clearToggle));
}

}  // namespace poppet
