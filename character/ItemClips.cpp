/*
 * Gives small clips a one-off set-up chosen by class key. bindItemClipClasses walks the table and
 * binds each key, the binding puts a script on the row's frame, and the script passes the clip to
 * applyItemRule, which picks the routine. The index and pants rules end in sendPartsTo, so each
 * piece of a clip shows its own frame.
 */
#include "character/ItemClips.h"

#include <array>
#include <string>

#include "assets/DollContract.h"
#include "assets/FacePanelContract.h"
#include "core/Layers.h"
#include "stage/AssetLibrary.h"
#include "stage/Clip.h"

namespace poppet {

namespace {

namespace d = assets::doll;

constexpr std::array<std::string_view, 4> kIndexedParts = {d::kLines, d::kShapes, d::kShapes2, d::kShapes3};
constexpr int kPantsCount = d::kPantsPieces;

// The sub-layers of one piece to a frame; a piece lacking one skips it.
void sendPartsTo(stage::Node& piece, int frame)
{
    auto* container = dynamic_cast<stage::Container*>(&piece);
    if (!container) return;
    for (std::string_view part : kIndexedParts) sendTo(container->childByName(part), frame);
}

// Child indices count from 0 and frames from 1, so child 0 goes to frame 1 and child 3 to frame 4.
// A count of zero or less, such as the -1 that AllButLastByIndex passes for an empty clip, does
// nothing.
void byIndex(stage::Clip& clip, int count)
{
    for (int i = 0; i < count; ++i)
        if (stage::Node* piece = clip.childAt(i)) sendPartsTo(*piece, i + 1);
}

void cacheChild(stage::Clip& clip, std::string_view name)
{
    if (stage::Node* child = clip.childByName(name)) child->setCacheAsBitmap(true);
}

}  // namespace

const std::vector<ItemClipClass>& itemClipClasses()
{
    static const std::vector<ItemClipClass> rows = {
        {d::kJacketOutermost, 2, ItemRule::EveryChildByIndex},
        {d::kJacketInMenu, 2, ItemRule::AllButLastByIndex},
        {d::kGlovesOutermost, 2, ItemRule::EveryChildByIndex},
        {d::kGlovesInMenuNew, 1, ItemRule::EveryChildByIndex},
        {d::kGloveInmenu, 1, ItemRule::CacheGoldAndMask},
        {d::kSleevesInmenu, 2, ItemRule::EveryChildByIndex},
        {d::kTightSleevesInMneu, 2, ItemRule::EveryChildByIndex},
        {d::kTopBotInMenu, 2, ItemRule::EveryChildByIndex},
        {d::kPantsOutermost, 2, ItemRule::PantsByName},
        {assets::face::kColourPaletteLips, 1, ItemRule::CacheSelf},
        {d::kDeleteLines, 1, ItemRule::NoPointer},
    };
    return rows;
}

void applyItemRule(stage::Clip& clip, ItemRule rule)
{
    switch (rule) {
    case ItemRule::EveryChildByIndex: byIndex(clip, clip.numChildren()); break;
    case ItemRule::AllButLastByIndex: byIndex(clip, clip.numChildren() - 1); break;
    case ItemRule::PantsByName:
        // Pieces are found by name, so their order among the children has no bearing: pants3 goes
        // to frame 3 wherever it sits.
        for (int n = 1; n <= kPantsCount; ++n)
            if (stage::Node* pants = clip.childByName(std::string(d::kPants) + std::to_string(n))) sendPartsTo(*pants, n);
        break;
    case ItemRule::CacheGoldAndMask:
        cacheChild(clip, d::kGold);
        cacheChild(clip, d::kShapes3);
        break;
    case ItemRule::CacheSelf: clip.setCacheAsBitmap(true); break;
    case ItemRule::NoPointer:
        clip.setMouseEnabled(false);
        clip.setMouseChildren(false);
        break;
    }
}

void bindItemClipClasses(stage::AssetLibrary& library)
{
    for (const ItemClipClass& row : itemClipClasses()) {
        // The row is captured by value here and again in the frame script, so neither depends on
        // the loop variable when it runs later.
        library.bindClass(std::string(row.key), [row](stage::Node& node, stage::Stage&) {
            auto* clip = dynamic_cast<stage::Clip*>(&node);
            if (!clip) return;  // only clips carry frame scripts; the contract test names the gap
            clip->setFrameScript(row.frame, [clip, row] {
                // A clip set up on frame 1 is not stopped here.
                if (row.frame > 1) clip->stop();
                applyItemRule(*clip, row.rule);
            });
        });
    }
}

}  // namespace poppet
