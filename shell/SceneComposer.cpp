#include "shell/SceneComposer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "shell/SceneParts.h"
#include "stage/Bitmap.h"
#include "stage/Capture.h"
#include "stage/Stage.h"

namespace poppet {

using namespace scene;

namespace {

constexpr const char* kStartDraggingFairy = "startDraggingFairy";
constexpr const char* kReleaseDraggingFairy = "releaseDraggingFairy";

// Enlarge and shrink: one step of the vertical scale and the bound it may not pass. The
// horizontal scale steps the same way unless the character is mirrored, then the other way.
struct ResizeRow {
    double step;
    bool (*allowed)(double scaleY);
};
// Scales are sums of 0.1 steps, which drift in binary (ten steps from 1 give 1.9999999999999998).
// The bounds are compared with a small tolerance and every result is snapped to a fine grid,
// so ten enlarges from 1 reach 2 and stop there, and six shrinks reach 0.4 and stop there.
constexpr double kScaleTolerance = 1e-9;
constexpr ResizeRow kEnlarge = {+0.1, [](double sy) { return sy < 2 - kScaleTolerance; }};
constexpr ResizeRow kShrink = {-0.1, [](double sy) { return sy > 0.4 + kScaleTolerance; }};

double snapped(double scale) { return std::round(scale * 1e9) / 1e9; }

void resize(stage::Clip* character, const ResizeRow& row)
{
    if (!character || !row.allowed(character->scaleY())) return;
    const bool mirrored = character->scaleX() < 0;
    character->setScaleX(snapped(character->scaleX() + (mirrored ? -row.step : row.step)));
    character->setScaleY(snapped(character->scaleY() + row.step));
}

std::vector<stage::Clip*> charactersIn(const stage::Container& characters)
{
    std::vector<stage::Clip*> list;
    for (const auto& child : characters.children())
        if (auto* c = dynamic_cast<stage::Clip*>(child.get())) list.push_back(c);
    return list;
}

// Scene mode for every character: drawn, not dressable, its menu out of sight.
void showAllForScene(const stage::Container& characters)
{
    for (stage::Clip* c : charactersIn(characters)) {
        c->setMouseChildren(false);
        c->setVisible(true);
        characterMenuOf(*c).setVisible(false);
    }
}

// Whether a press picks at all: walk the objects under the pointer from the front, counting
// vector shapes; at the count of exactly 2 the press is a hit unless it went to a direct child
// of the backdrop panel or to a character button. Fewer than two shapes is no hit.
bool pressIsAHit(const std::vector<stage::HitObject>& under, const stage::Node* pressed)
{
    int shapes = 0;
    for (auto it = under.rbegin(); it != under.rend(); ++it) {
        if (it->kind != stage::NodeKind::Shape || ++shapes != 2) continue;
        if (!pressed) return true;
        const bool onPanel = pressed->parent() && pressed->parent()->name() == assets::shell::kBackgrounds;
        return !onPanel && !isCharacterButtonName(pressed->name());
    }
    return false;
}

// The character a picking press lands on. P is the clip that holds the front-most vector
// shape; the character is the first of P's parent, grandparent, third and fourth ancestor
// whose own parent is `characters` (deeper drawings select nothing).
stage::Clip* characterUnder(const std::vector<stage::HitObject>& under, const stage::Container& characters)
{
    for (auto it = under.rbegin(); it != under.rend(); ++it) {
        if (it->kind != stage::NodeKind::Shape) continue;
        stage::Node* ancestor = it->node->parent();  // P
        for (int level = 1; level <= 4 && ancestor; ++level) {
            ancestor = ancestor->parent();
            if (ancestor && ancestor->parent() == &characters) return dynamic_cast<stage::Clip*>(ancestor);
        }
        return nullptr;
    }
    return nullptr;
}

// Where a dragged character may stand: a character dragged past the display's edge (a window
// host that captures the pointer goes on reporting it out there) keeps the centre of its doll's
// drawing on the display, so at least half of the doll stays in sight to be picked again.
// The area is in the parent's space, for the stage's drag bounds; none when `characters` has
// no inverse (scaled to 0).
std::optional<stage::Rect> reachableArea(const stage::Clip& character, const stage::Container& characters,
                                         const stage::Stage& stage)
{
    const auto corner = characters.globalToLocal({0, 0});
    const auto opposite = characters.globalToLocal({double(stage.width()), double(stage.height())});
    if (!corner || !opposite) return std::nullopt;
    const stage::Rect drawn = dollOf(character).boundsIn(&characters);
    const double centreX = drawn.x + drawn.width / 2 - character.x();
    const double centreY = drawn.y + drawn.height / 2 - character.y();
    return stage::Rect{std::min(corner->x, opposite->x) - centreX, std::min(corner->y, opposite->y) - centreY,
                       std::abs(opposite->x - corner->x), std::abs(opposite->y - corner->y)};
}

}  // namespace

stage::Clip* SceneComposer::selectedCharacter() const
{
    const stage::Container& characters = charactersOf(m_clip);
    for (int i = characters.numChildren() - 1; i >= 0; --i)
        if (auto* c = dynamic_cast<stage::Clip*>(characters.childAt(i))) return c;
    return nullptr;
}

void SceneComposer::listenForScenePresses()
{
    m_stage.root().addListener(stage::EventType::Press, kStartDraggingFairy,
                               [this](stage::Event& e) { startDraggingFairy(e); });
}

void SceneComposer::stopListeningForScenePresses()
{
    m_stage.root().removeListener(stage::EventType::Press, kStartDraggingFairy);
}

void SceneComposer::hideCharacterButtons() { setCharacterButtonsVisible(m_clip, false); }
void SceneComposer::showCharacterButtons() { setCharacterButtonsVisible(m_clip, true); }

void SceneComposer::editCharacterClick()
{
    stage::Clip* c = selectedCharacter();
    if (!c) return;
    hideCharacterButtons();
    if (stage::Node* panel = backgroundsOf(m_clip)) panel->setVisible(false);

    for (stage::Clip* other : charactersIn(charactersOf(m_clip))) other->setVisible(false);
    stopListeningForScenePresses();

    currentCharacterX = c->x();
    currentCharacterY = c->y();
    currentCharacterScaleX = c->scaleX();
    currentCharacterScaleY = c->scaleY();

    // Dressed alone, centred, at scale 1 and unmirrored, without lighting.
    c->setVisible(true);
    characterMenuOf(*c).setVisible(true);
    c->setPosition(0, 0);
    c->setScale(1);
    c->setMouseChildren(true);
    effectsLayerOf(*c).setVisible(false);
    dollOf(*c).setFilters({});
}

void SceneComposer::doneDollClick(stage::Clip& menu)
{
    menu.setVisible(false);
    auto* c = dynamic_cast<stage::Clip*>(menu.parent());
    if (!c) return;
    c->setPosition(currentCharacterX, currentCharacterY);
    c->setScaleX(currentCharacterScaleX);
    c->setScaleY(currentCharacterScaleY);

    showAllForScene(charactersOf(m_clip));
    listenForScenePresses();

    hideCharacterButtons();
    if (stage::Node* panel = backgroundsOf(m_clip)) panel->setVisible(true);
    redrawBitmap = true;

    const stage::Clip& backdrop = backdropOf(m_clip);
    if (backdrop.currentFrame() >= 2) {
        effectsLayerOf(*c).setVisible(true);
        lightCharacter(*c, backdrop);
        doRedraw();
    }
}

void SceneComposer::removeCharacterClick()
{
    hideCharacterButtons();
    stage::Container& characters = charactersOf(m_clip);
    if (stage::Clip* top = selectedCharacter()) characters.discardChild(*top);
    showAllForScene(characters);
    listenForScenePresses();
}

void SceneComposer::flipCharacterClick()
{
    if (stage::Clip* c = selectedCharacter()) c->setScaleX(-c->scaleX());
}

void SceneComposer::enlargeCharacterClick() { resize(selectedCharacter(), kEnlarge); }
void SceneComposer::shrinkCharacterClick() { resize(selectedCharacter(), kShrink); }

void SceneComposer::startDraggingFairy(stage::Event& e)
{
    // The display point is mainScene's own point: mainScene stands at the display's origin.
    const std::vector<stage::HitObject> under = m_stage.objectsUnderPoint(e.stagePoint);
    if (!pressIsAHit(under, e.target)) return;
    stage::Container& characters = charactersOf(m_clip);
    stage::Clip* c = characterUnder(under, characters);
    if (!c) return;

    showCharacterButtons();
    characters.setChildIndex(*c, characters.numChildren() - 1);
    m_stage.startDrag(*c, reachableArea(*c, characters, m_stage));
    c->setCacheAsBitmap(true);
    m_stage.root().addListener(stage::EventType::Release, kReleaseDraggingFairy,
                               [this](stage::Event& ev) { releaseDraggingFairy(ev); });
    currentFairyDrag = c;
}

void SceneComposer::releaseDraggingFairy(stage::Event&)
{
    if (m_stage.draggedNode() && m_stage.draggedNode() == currentFairyDrag.get()) m_stage.stopDrag();
    m_stage.root().removeListener(stage::EventType::Release, kReleaseDraggingFairy);
    currentFairyDrag = nullptr;
}

void SceneComposer::doRedraw()
{
    stage::Clip& backdrop = backdropOf(m_clip);
    stage::Node& book = bookOf(m_clip);
    backdrop.setVisible(false);
    book.setVisible(false);

    // The doll's drawing spans x -400..400 in character units; moved right by 400 it fills an
    // 800 x 1200 surface, and the bitmap placed at x -400 lies exactly over the doll.
    constexpr double kShift = 400;
    for (stage::Clip* c : charactersIn(charactersOf(m_clip))) {
        stage::Container& effects = effectsLayerOf(*c);
        effects.discardChildren();
        // The emptied layer draws nothing, so it is shown only after the capture: the copy is
        // the same, and the capture does not run the layer's lighting filters over nothing
        // (that pass cost as much as the capture itself).
        effects.setVisible(false);
        stage::Clip& doll = dollOf(*c);
        doll.setX(doll.x() + kShift);
        auto litCopy = std::make_unique<stage::Bitmap>(stage::capture(*c, 800, 1200), stage::Smoothing::On);
        litCopy->setCacheAsBitmap(true);
        stage::Node& added = effects.addChild(std::move(litCopy));
        added.setX(-added.width() / 2);
        doll.setX(doll.x() - kShift);
        effects.setVisible(true);
    }

    book.setVisible(true);
    backdrop.setVisible(true);
    redrawBitmap = false;
    m_stage.log("redraw!");
}

}  // namespace poppet
