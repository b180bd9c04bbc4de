#include "menu/MenuStartup.h"

#include <string>
#include <string_view>
#include <vector>

#include "assets/DollContract.h"
#include "assets/FacePanelContract.h"
#include "assets/HairPanelContract.h"
#include "assets/MenuContract.h"
#include "core/Layers.h"
#include "menu/GarmentFamily.h"
#include "menu/MenuPanel.h"
#include "menu/MenuSetup.h"

namespace poppet {

namespace {

namespace names = assets::menu;
namespace d = assets::doll;
namespace face = assets::face;
namespace hair = assets::hair;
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
    bool allButLast;                  // the last child of the strip is not a preview
    std::vector<std::string> framed;  // paths in a preview sent to frame i + 1 ("" = the preview)
    std::string dollLayer;            // path in the doll of what the previews copy ("" = none)
    std::vector<TakenPart> taken;
};

template <class Names> std::vector<std::string> partsOf(const Names& parts)
{
    return std::vector<std::string>(std::begin(parts), std::end(parts));
}
std::vector<std::string> partsOf(std::initializer_list<std::string_view> parts) { return partsOf<>(parts); }

// The four hair parts of each clip inside a hair preview.
std::vector<std::string> hairPartsOf(std::initializer_list<std::string_view> clips)
{
    std::vector<std::string> paths;
    for (std::string_view clip : clips)
        for (std::string_view part : d::kHairParts) paths.push_back(pathOf({clip, part}));
    return paths;
}

std::vector<TakenPart> wholeTransformOf(std::initializer_list<std::string_view> parts)
{
    std::vector<TakenPart> taken;
    for (std::string_view part : parts) taken.push_back({part, Take::WholeTransform});
    return taken;
}

// In table order. The accessory strips are named after the doll layer they dress.
const std::vector<PreviewStartUp>& previewStartUp()
{
    using T = Take;
    static const std::vector<PreviewStartUp> rows = {
        {1, face::kBrows, false, {""}, pathOf({d::kBody, d::kBrows}), {{"", T::Tint}}},
        {1, face::kEyes, false, partsOf(d::kEyeParts), pathOf({d::kBody, d::kEyes}),
         {{d::kLines, T::Tint}, {d::kColours, T::Tint}, {d::kLiner, T::TintAndVisibility}, {d::kShadow, T::TintAndVisibility}}},
        {1, face::kLips, false, partsOf(d::kLipParts), pathOf({d::kBody, d::kLips}),
         {{d::kLines, T::Tint}, {d::kColours, T::Tint}}},
        {2, hair::kHair, true, hairPartsOf({hair::kPreviewHair, hair::kPreviewHair2}), "", {}},
        {2, hair::kPullBack, false, hairPartsOf({hair::kPullBack}), "", {}},
        {2, hair::kBangs, false, hairPartsOf({hair::kBangs}), "", {}},
        {9, d::kCollar, false, partsOf({d::kLines, d::kShapes}), "", {}},
        {12, d::kWings, false, partsOf({d::kLines, d::kLines2, d::kShapes, d::kShapes2}), "", {}},
        {12, d::kBelt, false, partsOf({d::kLines, d::kLines2, d::kShapes, d::kShapes2}), "", {}},
        {12, d::kGlasses, false, partsOf({d::kLines, d::kShapes}), pathOf({d::kGlasses}),
         wholeTransformOf({d::kLines, d::kShapes})},
        {13, d::kHeadband, false, partsOf({d::kLines, d::kShapes, d::kStuff}),
         pathOf({d::kHeadband}), wholeTransformOf({d::kLines, d::kShapes})},
        {13, d::kNecklace, false, partsOf({d::kLines, d::kShapes}), pathOf({d::kNecklace}),
         wholeTransformOf({d::kLines, d::kShapes})},
        {13, d::kEarrings, false, partsOf({d::kLines, d::kShapes, d::kStuff}),
         pathOf({d::kEarrings}), wholeTransformOf({d::kLines, d::kShapes})},
        {13, d::kBracelets, false, partsOf({d::kLines, d::kShapes}), pathOf({d::kBracelets}),
         wholeTransformOf({d::kLines, d::kShapes})},
    };
    return rows;
}

// The start look of the tabs: the frame of each tab's `tab` (0: not set; tab1 stays on 1).
struct TabStartUp {
    int panel;
    int tab2, tab3, tab4;
};
constexpr TabStartUp kTabStartUp[] = {
    {1, 2, 3, 0}, {2, 2, 3, 0}, {4, 2, 2, 0}, {5, 2, 0, 0}, {6, 2, 0, 0}, {7, 2, 0, 0}, {9, 2, 0, 0},
    {11, 2, 0, 0}, {12, 2, 3, 0}, {13, 2, 2, 2}, {15, 2, 2, 0}, {16, 2, 2, 0},
};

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
    stage::Node* dollLayer = row.dollLayer.empty() ? nullptr : nodeAt(menu.grl, row.dollLayer);
    const int count = strip->numChildren() - (row.allButLast ? 1 : 0);
    for (int i = 0; i < count; ++i) {
        stage::Node* preview = strip->childAt(i);
        for (const std::string& path : row.framed) sendTo(nodeAt(preview, path), i + 1);
        if (!dollLayer) continue;
        for (const TakenPart& part : row.taken) {
            stage::Node* source = nodeAt(dollLayer, part.part);
            stage::Node* target = nodeAt(preview, part.part);
            if (source && target) takeFrom(*source, *target, part.take);
        }
    }
}

void startUpTabs(MenuPanel& menu, const TabStartUp& row)
{
    const int frames[] = {row.tab2, row.tab3, row.tab4};
    for (int k = 2; k <= 4; ++k)
        if (frames[k - 2] > 0)
            sendTo(nodeAt(&menu.panel(row.panel), pathOf({names::tabName(k), names::kTabClip})), frames[k - 2]);
}

// The placement indicator of each draggie panel shows its level.
void startUpPlacements(MenuPanel& menu)
{
    const int levels[] = {menu.currenthairsLevel, menu.currentDraggieLevel, menu.currentAnimalLevel};
    for (size_t i = 0; i < names::kDraggiePanels.size(); ++i) {
        const auto& row = names::kDraggiePanels[i];
        sendTo(menu.panel(row.panel).childByName(row.placement), levels[i]);
    }
}

}  // namespace

void startUpMenu(MenuPanel& menu)
{
    stage::Clip& clip = menu.clip();
    clip.stop();

    // 1. The doll of this menu's own character.
    if (auto* character = clip.parent()) menu.grl = character->child<stage::Clip>(names::kGirl);

    // 2. Start values.
    menu.currentPanel = 1;
    menu.currenthairsLevel = 4;
    menu.currentAnimalLevel = 3;
    menu.currentDraggieLevel = 1;
    menu.hairChanged = false;
    menu.draggiesNeedReRunning = false;
    menu.needsRedrawing = true;
    menu.currentGeneticsTab = 1;

    // 3. The initial look (it sets hairChanged and draggiesNeedReRunning).
    if (menu.grl && menu.setup().initialLook) menu.setup().initialLook(menu);

    // 4. The arrows and panel 1.
    if (stage::Node* prev = clip.childByName(names::kPrevPanel)) prev->setVisible(false);
    if (stage::Node* next = clip.childByName(names::kNextPanel))
        next->addListener(EventType::Click, "nextPanelClick", [&menu](stage::Event&) { menu.nextPanelClick(); });
    menu.panelsAdd(1);
    if (stage::Node* prev = clip.childByName(names::kPrevPanel))
        prev->addListener(EventType::Click, "prevPanelClick", [&menu](stage::Event&) { menu.prevPanelClick(); });

    // 5. Swipe state.
    menu.velocity = 0;
    menu.isDragging = false;
    menu.friction = 0.85;
    menu.currentDragItem = menu.panel(1).childByName(face::kSkinColours);

    // 6. Previews, tabs and placement indicators.
    for (const PreviewStartUp& row : previewStartUp()) startUpPreviews(menu, row);
    for (const GarmentRow& row : garmentFamily()) framePatternSwatches(menu, row);
    for (const TabStartUp& row : kTabStartUp) startUpTabs(menu, row);
    startUpPlacements(menu);

    // 7. Patterns, gold and the draggie panels' tabs.
    menu.currentTopsPattern = menu.currentSleevesPattern = menu.currentTightSleevesPattern = 1;
    menu.currentPantsPattern = menu.currentSkirtPattern = menu.currentJacketPattern = menu.currentGlovesPattern = 1;
    menu.goldTops = menu.goldSleeves = menu.goldTightSleeves = menu.goldPants = false;
    menu.goldSkirt = menu.goldJacket = menu.goldGloves = false;
    menu.currentDraggieTab = 1;
    menu.currentAnimalTab = 1;

    // 8. The selection marks, read from the look just dealt, and the pressed look.
    menu.startMarks();
}

}  // namespace poppet
