// The doll, class "girl": its 42 layers in stacking order, back to front. Behind the body: the
// back of the cape, the wings, the back hair and the pull-back, the back of the hood and the
// deepest draggie levels. Then the body, garments in dressing order (pants, shoes, skirts,
// sleeves, tops, belt, gloves, jewellery, collar, jacket), the fabric layers, scarf and cape,
// then the hair that frames the face, bangs, glasses, headband, the front of the hood and the
// top draggie levels. Each row says how its layer is made; the drawings live in the families'
// own files (BodyArt, FaceArt, HairArt, GarmentLayers).
#include <functional>

#include "art/Families.h"
#include "art/doll/BodyArt.h"
#include "art/doll/GarmentLayers.h"
#include "art/doll/HairArt.h"
#include "assets/DollContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Clip.h"
#include "stage/Container.h"

namespace art {

namespace {

namespace d = assets::doll;
using Maker = std::function<std::unique_ptr<stage::Node>(stage::AssetLibrary&, std::string)>;

Maker container()
{
    return [](stage::AssetLibrary&, std::string name) {
        auto c = std::make_unique<stage::Container>();
        c->setName(std::move(name));
        return std::unique_ptr<stage::Node>(std::move(c));
    };
}

// Bangs and pull-back start hidden: the first hairstyles of a new look bring their own fringe.
Maker hairLayer(HairPart part, bool shown = true)
{
    return [part, shown](stage::AssetLibrary&, std::string) {
        auto clip = makeHair(part);
        clip->setVisible(shown);
        return std::unique_ptr<stage::Node>(std::move(clip));
    };
}

Maker choice(std::vector<std::string> names, const std::vector<std::string_view>& subs)
{
    return [names, &subs](stage::AssetLibrary&, std::string name) {
        return std::unique_ptr<stage::Node>(makeChoiceLayer(std::move(name), names, subs));
    };
}

Maker styled(const std::vector<std::string_view>& subs, int styles)
{
    return [&subs, styles](stage::AssetLibrary&, std::string name) {
        return std::unique_ptr<stage::Node>(makeStyledLayer(std::move(name), subs, styles));
    };
}

Maker ofClass(std::string_view key)
{
    return [key](stage::AssetLibrary& library, std::string name) { return makeLayerOfClass(library, key, std::move(name)); };
}

// `shoes` holds the shoes and the items, addressed by name.
Maker shoes()
{
    return [](stage::AssetLibrary&, std::string name) {
        auto layer = std::make_unique<stage::Clip>();
        layer->setName(std::move(name));
        for (int i = 1; i <= d::kShoesPieces; ++i)
            layer->addChild(makePiece("shoes" + std::to_string(i), kTwoZoneSubs, d::kShoesPieces, i)).setVisible(false);
        static const std::vector<std::string_view> withLines2 = {d::kShapes, d::kLines, d::kLines2};
        for (int i = 1; i <= d::kItemPieces; ++i)
            layer->addChild(makePiece("item" + std::to_string(i), itemHasLines2(i) ? withLines2 : kPlainSubs,
                                      d::kItemPieces, i))
                .setVisible(false);
        layer->runFirstFrame();
        return std::unique_ptr<stage::Node>(std::move(layer));
    };
}

std::vector<std::string> names(const auto& list) { return {list.begin(), list.end()}; }

struct LayerRow {
    std::string_view name;
    Maker make;
};

const std::vector<LayerRow>& stacking()
{
    static const std::vector<LayerRow> rows = {
        {d::kCape5, styled(kPlainSubs, 1)},
        {d::kWings, styled(kTwoZoneSubs, d::kWingsStyles)},
        {d::kHair2, hairLayer(HairPart::Hair2)},
        {d::kPullBack, hairLayer(HairPart::PullBack, false)},
        {d::kCape3, styled(kPlainSubs, 1)},
        {d::kHairsContainer, container()},
        {d::kDraggieContainer, container()},
        {d::kBody, [](stage::AssetLibrary&, std::string) { return std::unique_ptr<stage::Node>(makeBody()); }},
        {d::kTattooContainer, container()},
        {d::kPants, ofClass(d::kPantsOutermost)},
        {d::kShoes, shoes()},
        {d::kTightSleeves, choice(numberedNames("tightSleeves", d::kTightSleevesPieces), kGarmentSubs)},
        {d::kSkirt2, choice(names(d::kSkirtPartners), kPlainSubs)},
        {d::kSkirt, choice(names(d::kSkirtNames), kGarmentSubs)},
        {d::kTopsBot, choice(numberedNames("topsBot", d::kTopsBotPieces), kGarmentSubs)},
        {d::kTops, choice(numberedNames("tops", d::kTopsPieces), kGarmentSubs)},
        {d::kBelt, styled(kTwoZoneSubs, d::kBeltStyles)},
        {d::kSleeves, choice(numberedNames("sleeves", d::kSleevesPieces), kGarmentSubs)},
        {d::kGloves, ofClass(d::kGlovesOutermost)},
        {d::kBracelets, styled(kPlainSubs, d::kBraceletsStyles)},
        {d::kNecklace, styled(kPlainSubs, d::kNecklaceStyles)},
        {d::kCollar, styled(kPlainSubs, d::kCollarStyles)},
        {d::kJacket, ofClass(d::kJacketOutermost)},
        {d::kMaskContainer, container()},
        {d::kFabricContainer, container()},
        {d::kTempContainer, container()},
        {d::kDraggieContainer2, container()},
        {d::kScarf, styled(kPlainSubs, 1)},
        {d::kCape4, styled(kPlainSubs, 1)},
        {d::kClasps, styled(kPlainSubs, 1)},
        {d::kEarrings, styled(kStuffSubs, d::kEarringsStyles)},
        {d::kHairsContainer2, container()},
        {d::kHair, hairLayer(HairPart::Hair)},
        {d::kHairsContainer3, container()},
        {d::kBangs, hairLayer(HairPart::Bangs, false)},
        {d::kGlasses, styled(kPlainSubs, d::kGlassesStyles)},
        {d::kHeadband, styled(kStuffSubs, d::kHeadbandStyles)},
        {d::kCape2, styled(kPlainSubs, 1)},
        {d::kCape1, styled(kPlainSubs, 1)},
        {d::kDraggieContainer3, container()},
        {d::kHairsContainer4, container()},
        {d::kDraggieContainer4, container()},
    };
    return rows;
}

std::unique_ptr<stage::Node> makeGirl(stage::AssetLibrary& library)
{
    auto girl = std::make_unique<stage::Clip>();
    for (const auto& row : stacking()) {
        auto layer = row.make(library, std::string(row.name));
        if (!layer) continue;  // a class the library lacks; the contract test names it
        layer->setName(std::string(row.name));
        girl->addChild(std::move(layer));
    }
    return girl;
}

}  // namespace

void registerDollArt(stage::AssetLibrary& library)
{
    registerGarmentClasses(library);
    library.registerArt(std::string(d::kGirl), makeGirl);
}

}  // namespace art
