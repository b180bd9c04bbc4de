// The menu's start-up, on its second frame, once per character: it binds the doll, sets the
// fields to their start values, deals the initial look, opens panel 1, then gives every preview
// its design frame (and, where the table says, the doll's tints), the pattern swatches their
// patterns, the tabs their start looks and the placement indicators their levels. The previews,
// palettes and tabs of panels whose controls are not in the art are skipped.
// Peers: menu/Navigator.cpp, character/GirlInit.h.
#include <string>
#include <string_view>
#include <vector>

#include "assets/DollContract.h"
#include "assets/FacePanelContract.h"
#include "assets/MenuContract.h"
#include "character/GirlInit.h"
#include "menu/MenuPanel.h"

namespace poppet {

namespace {

namespace names = assets::menu;
namespace d = assets::doll;
using stage::EventType;

// ---- Previews ------------------------------------------------------------------------------

// What a preview takes from the doll after the look is dealt.
enum class Take { Tint, TintAndVisibility, WholeTransform };

struct TakenPart {
    std::string_view part;  // a sub-layer of the doll layer and of the preview ("" = the layer itself)
    Take take;
};

struct PreviewStartUp {
    int panel;
    std::string_view strip;
    bool allButLast;                        // the last child of the strip is not a preview
    std::vector<std::string_view> framed;   // paths in a preview sent to frame i + 1 ("" = the preview)
    std::string_view dollLayer;             // path in the doll of what the previews copy ("" = none)
    std::vector<TakenPart> taken;
};

const std::vector<PreviewStartUp>& previewStartUp()
{
    using T = Take;
    static const std::vector<PreviewStartUp> rows = {
        {1, "brows", false, {""}, "body.brows", {{"", T::Tint}}},
        {1, "eyes", false, {"lines", "lashes", "whites", "colours", "liner", "shadow", "lids"}, "body.eyes",
         {{"lines", T::Tint}, {"colours", T::Tint}, {"liner", T::TintAndVisibility}, {"shadow", T::TintAndVisibility}}},
        {1, "lips", false, {"lines", "shine", "teeth", "colours"}, "body.lips", {{"lines", T::Tint}, {"colours", T::Tint}}},
        {2, "hair", true,
         {"hair.lines", "hair.colours1", "hair.colours2", "hair.colours3", "hair2.lines", "hair2.colours1",
          "hair2.colours2", "hair2.colours3"},
         "", {}},
        {2, "pullBack", false, {"pullBack.lines", "pullBack.colours1", "pullBack.colours2", "pullBack.colours3"}, "", {}},
        {2, "bangs", false, {"bangs.lines", "bangs.colours1", "bangs.colours2", "bangs.colours3"}, "", {}},
        {9, "collar", false, {"lines", "shapes"}, "", {}},
        {12, "wings", false, {"lines", "lines2", "shapes", "shapes2"}, "", {}},
        {12, "belt", false, {"lines", "lines2", "shapes", "shapes2"}, "", {}},
        {12, "glasses", false, {"lines", "shapes"}, "glasses", {{"lines", T::WholeTransform}, {"shapes", T::WholeTransform}}},
        {13, "headband", false, {"lines", "shapes", "stuff"}, "headband",
         {{"lines", T::WholeTransform}, {"shapes", T::WholeTransform}}},
        {13, "necklace", false, {"lines", "shapes"}, "necklace", {{"lines", T::WholeTransform}, {"shapes", T::WholeTransform}}},
        {13, "earrings", false, {"lines", "shapes", "stuff"}, "earrings",
         {{"lines", T::WholeTransform}, {"shapes", T::WholeTransform}}},
        {13, "bracelets", false, {"lines", "shapes"}, "bracelets",
         {{"lines", T::WholeTransform}, {"shapes", T::WholeTransform}}},
    };
    return rows;
}

// The pattern palettes: swatch patternN shows pattern N in its two pattern layers.
struct PatternPalette {
    int panel;
    std::string_view palette;
};
constexpr PatternPalette kPatternPalettes[] = {
    {4, "topsPattern"}, {5, "sleevesPattern"}, {6, "tightSleevesPattern"}, {7, "pantsPattern"},
    {8, "skirtPattern"}, {9, "jacketPattern"}, {10, "glovesPattern"},
};
constexpr int kPatternCount = 18;

// The start look of the tabs: the frame of each tab's `tab` (0: not set; tab1 stays on 1).
struct TabStartUp {
    int panel;
    int tab2, tab3, tab4;
};
constexpr TabStartUp kTabStartUp[] = {
    {1, 2, 3, 0}, {2, 2, 3, 0}, {4, 2, 2, 0}, {5, 2, 0, 0}, {6, 2, 0, 0}, {7, 2, 0, 0}, {9, 2, 0, 0},
    {11, 2, 0, 0}, {12, 2, 3, 0}, {13, 2, 2, 2}, {15, 2, 2, 0}, {16, 2, 2, 0},
};

// A node by dotted path below a container ("" = the node itself), or null.
stage::Node* at(stage::Node& from, std::string_view path)
{
    stage::Node* node = &from;
    while (!path.empty() && node) {
        const size_t dot = path.find('.');
        auto* container = dynamic_cast<stage::Container*>(node);
        node = container ? container->childByName(path.substr(0, dot)) : nullptr;
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return node;
}

void goTo(stage::Node* node, int frame)
{
    if (auto* clip = dynamic_cast<stage::Clip*>(node)) clip->gotoAndStop(frame);
}

void takeFrom(const stage::Node& source, stage::Node& target, Take take)
{
    switch (take) {
    case Take::WholeTransform: target.setMatrix(source.matrix()); [[fallthrough]];
    case Take::Tint: target.setColorTransform(source.colorTransform()); break;
    case Take::TintAndVisibility:
        target.setColorTransform(source.colorTransform());
        target.setVisible(source.visible());
        break;
    }
}

void startUpPreviews(MenuPanel& menu, const PreviewStartUp& row)
{
    auto* strip = menu.panel(row.panel).child<stage::Container>(row.strip);
    if (!strip) return;
    stage::Node* dollLayer = !row.dollLayer.empty() && menu.grl ? at(*menu.grl, row.dollLayer) : nullptr;
    const int count = strip->numChildren() - (row.allButLast ? 1 : 0);
    for (int i = 0; i < count; ++i) {
        stage::Node& preview = *strip->childAt(i);
        for (std::string_view path : row.framed) goTo(at(preview, path), i + 1);
        if (!dollLayer) continue;
        for (const TakenPart& part : row.taken) {
            stage::Node* source = at(*dollLayer, part.part);
            stage::Node* target = at(preview, part.part);
            if (source && target) takeFrom(*source, *target, part.take);
        }
    }
}

void startUpPatterns(MenuPanel& menu, const PatternPalette& row)
{
    auto* palette = menu.panel(row.panel).child<stage::Container>(row.palette);
    if (!palette) return;
    for (int n = 1; n <= kPatternCount; ++n)
        if (stage::Node* swatch = palette->childByName("pattern" + std::to_string(n))) {
            goTo(at(*swatch, d::kShapes3), n);
            goTo(at(*swatch, d::kShapes2), n);
        }
}

void startUpTabs(MenuPanel& menu, const TabStartUp& row)
{
    const int frames[] = {row.tab2, row.tab3, row.tab4};
    for (int k = 2; k <= 4; ++k)
        if (frames[k - 2] > 0)
            goTo(at(menu.panel(row.panel), names::tabName(k) + "." + std::string(names::kTabClip)), frames[k - 2]);
}

// The placement indicator of each draggie panel shows its level.
void startUpPlacements(MenuPanel& menu)
{
    const int levels[] = {menu.currenthairsLevel, menu.currentDraggieLevel, menu.currentAnimalLevel};
    for (size_t i = 0; i < names::kDraggiePanels.size(); ++i) {
        const auto& row = names::kDraggiePanels[i];
        goTo(menu.panel(row.panel).childByName(row.placement), levels[i]);
    }
}

}  // namespace

void MenuPanel::startUp()
{
    m_clip.stop();

    // 1. The doll of this menu's own character.
    if (auto* character = m_clip.parent()) grl = character->child<stage::Clip>(names::kGirl);

    // 2. Start values.
    currentPanel = 1;
    currenthairsLevel = 4;
    currentAnimalLevel = 3;
    currentDraggieLevel = 1;
    hairChanged = false;
    draggiesNeedReRunning = false;
    needsRedrawing = true;
    currentGeneticsTab = 1;

    // 3. The initial look (sets hairChanged and draggiesNeedReRunning).
    if (grl) girlInit(*this);

    // 4. The arrows and panel 1.
    if (stage::Node* prev = m_clip.childByName(names::kPrevPanel)) prev->setVisible(false);
    if (stage::Node* next = m_clip.childByName(names::kNextPanel))
        next->addListener(EventType::Click, "nextPanelClick", [this](stage::Event&) { nextPanelClick(); });
    panelsAdd(1);
    if (stage::Node* prev = m_clip.childByName(names::kPrevPanel))
        prev->addListener(EventType::Click, "prevPanelClick", [this](stage::Event&) { prevPanelClick(); });

    // 5. Swipe state.
    velocity = 0;
    isDragging = false;
    friction = 0.85;
    currentDragItem = panel(1).childByName(assets::face::kSkinColours);

    // 6. Previews, pattern palettes, tabs and placement indicators.
    for (const PreviewStartUp& row : previewStartUp()) startUpPreviews(*this, row);
    for (const PatternPalette& row : kPatternPalettes) startUpPatterns(*this, row);
    for (const TabStartUp& row : kTabStartUp) startUpTabs(*this, row);
    startUpPlacements(*this);

    // 7. Patterns, gold and the draggie panels' tabs.
    currentTopsPattern = currentSleevesPattern = currentTightSleevesPattern = currentPantsPattern = 1;
    currentSkirtPattern = currentJacketPattern = currentGlovesPattern = 1;
    goldTops = goldSleeves = goldTightSleeves = goldPants = goldSkirt = goldJacket = goldGloves = false;
    currentDraggieTab = 1;
    currentAnimalTab = 1;
}

}  // namespace poppet
