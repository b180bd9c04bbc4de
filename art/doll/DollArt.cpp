// The doll, class "girl": its 42 layers in stacking order, back to front. Behind the body: the
// back of the cape, the wings, the back hair and the pull-back, the back of the hood and the
// deepest draggie levels. Then the body, garments in dressing order (pants, shoes, skirts,
// sleeves, tops, belt, gloves, jewellery, collar, jacket), the fabric layers, scarf and cape,
// then the hair that frames the face, bangs, glasses, headband, the front of the hood and the
// top draggie levels. Each row says how its layer is made; the drawings live in the families'
// own files (BodyArt, FaceArt, HairArt, and the wardrobe's families in art/wardrobe/).
#include <functional>

#include "art/Families.h"
#include "art/doll/BodyArt.h"
#include "art/doll/GarmentLayers.h"
#include "art/doll/HairArt.h"
#include "art/wardrobe/Wardrobe.h"
#include "assets/DollContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Clip.h"
#include "stage/Container.h"

namespace art {

namespace {

namespace d = assets::doll;
namespace w = wardrobe;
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

Maker choice(std::vector<std::string> names, const Layer& designs)
{
    return [names, &designs](stage::AssetLibrary&, std::string name) {
        return std::unique_ptr<stage::Node>(makeChoiceLayer(std::move(name), names, designs));
    };
}

Maker styled(const Layer& designs)
{
    return [&designs](stage::AssetLibrary&, std::string name) {
        return std::unique_ptr<stage::Node>(makeStyledLayer(std::move(name), designs));
    };
}

Maker ofClass(std::string_view key)
{
    return [key](stage::AssetLibrary& library, std::string name) { return makeLayerOfClass(library, key, std::move(name)); };
}

Maker shoes()
{
    return [](stage::AssetLibrary&, std::string name) { return std::unique_ptr<stage::Node>(makeShoesLayer(std::move(name))); };
}

std::vector<std::string> names(const auto& list) { return {list.begin(), list.end()}; }

struct LayerRow {
    std::string_view name;
    Maker make;
};

const std::vector<LayerRow>& stacking()
{
    static const std::vector<LayerRow> rows = {
        {d::kCape5, styled(w::capePart(w::CapePart::Cape5))},
        {d::kWings, styled(w::wings())},
        {d::kHair2, hairLayer(HairPart::Hair2)},
        {d::kPullBack, hairLayer(HairPart::PullBack, false)},
        {d::kCape3, styled(w::capePart(w::CapePart::Hood3))},
        {d::kHairsContainer, container()},
        {d::kDraggieContainer, container()},
        {d::kBody, [](stage::AssetLibrary&, std::string) { return std::unique_ptr<stage::Node>(makeBody()); }},
        {d::kTattooContainer, container()},
        {d::kPants, ofClass(d::kPantsOutermost)},
        {d::kShoes, shoes()},
        {d::kTightSleeves, choice(numberedNames("tightSleeves", d::kTightSleevesPieces), w::tightSleeves())},
        {d::kSkirt2, choice(names(d::kSkirtPartners), w::skirtPartners())},
        {d::kSkirt, choice(names(d::kSkirtNames), w::skirts())},
        {d::kTopsBot, choice(numberedNames("topsBot", d::kTopsBotPieces), w::topsBot())},
        {d::kTops, choice(numberedNames("tops", d::kTopsPieces), w::tops())},
        {d::kBelt, styled(w::belts())},
        {d::kSleeves, choice(numberedNames("sleeves", d::kSleevesPieces), w::sleeves())},
        {d::kGloves, ofClass(d::kGlovesOutermost)},
        {d::kBracelets, styled(w::bracelets())},
        {d::kNecklace, styled(w::necklaces())},
        {d::kCollar, styled(w::collars())},
        {d::kJacket, ofClass(d::kJacketOutermost)},
        {d::kMaskContainer, container()},
        {d::kFabricContainer, container()},
        {d::kTempContainer, container()},
        {d::kDraggieContainer2, container()},
        {d::kScarf, styled(w::capePart(w::CapePart::Scarf))},
        {d::kCape4, styled(w::capePart(w::CapePart::Cape4))},
        {d::kClasps, styled(w::capePart(w::CapePart::Clasps))},
        {d::kHairsContainer2, container()},
        {d::kHair, hairLayer(HairPart::Hair)},
        {d::kEarrings, styled(w::earrings())},  // over the hair: long styles would hide them
        {d::kHairsContainer3, container()},
        {d::kBangs, hairLayer(HairPart::Bangs, false)},
        {d::kGlasses, styled(w::glasses())},
        {d::kHeadband, styled(w::headbands())},
        {d::kCape2, styled(w::capePart(w::CapePart::Hood2))},
        {d::kCape1, styled(w::capePart(w::CapePart::Hood1))},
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
