/*
 * Builds the doll's garment layers from the wardrobe's shared designs. A piece is a fresh clip
 * turned to one design, and a layer is a parent clip that holds such pieces hidden. Layers with a
 * class of their own are registered in the library as factories, so registerGarmentClasses has to
 * run before makeLayerOfClass asks for one by key.
 */
#include "art/doll/GarmentLayers.h"

#include "art/wardrobe/Wardrobe.h"
#include "assets/DollContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Container.h"

namespace art {

namespace d = assets::doll;

// The number starts at `first`: ("pants", 3, 1) gives pants1, pants2, pants3. A count of zero
// gives an empty list.
std::vector<std::string> numberedNames(std::string_view prefix, int count, int first)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(std::string(prefix) + std::to_string(first + i));
    return names;
}

std::unique_ptr<stage::Clip> makePiece(std::string name, const Layer& designs, int frame)
{
    auto piece = designs.make(std::move(name));
    showDesign(*piece, frame);
    return piece;
}

std::unique_ptr<stage::Clip> makeChoiceLayer(std::string name, const std::vector<std::string>& names,
                                             const Layer& designs)
{
    auto layer = std::make_unique<stage::Clip>();
    layer->setName(std::move(name));
    // The names set how many pieces there are. Names count from 0 and frames from 1, so child 0
    // shows design 1. setVisible acts on the child that addChild hands back, so the layer itself
    // stays visible.
    for (size_t i = 0; i < names.size(); ++i)
        layer->addChild(makePiece(names[i], designs, int(i) + 1)).setVisible(false);
    layer->runFirstFrame();
    return layer;
}

// Here the layer is itself a piece, so hiding it hides all its sub-layers at once, and a style is
// chosen by their frame.
std::unique_ptr<stage::Clip> makeStyledLayer(std::string name, const Layer& designs)
{
    auto layer = makePiece(std::move(name), designs, 1);
    layer->setVisible(false);
    return layer;
}

std::unique_ptr<stage::Clip> makeShoesLayer(std::string name)
{
    auto layer = std::make_unique<stage::Clip>();
    layer->setName(std::move(name));
    for (int i = 1; i <= d::kShoesPieces; ++i)
        layer->addChild(makePiece("shoes" + std::to_string(i), wardrobe::shoes(), i)).setVisible(false);
    for (int i = 1; i <= d::kItemPieces; ++i) {
        auto item = makePiece("item" + std::to_string(i), wardrobe::items(), i);
        // Item 7 keeps its second outline and item 8 loses it. The lookup is dereferenced
        // directly, so every item design must have a sub-layer of this name.
        if (!itemHasLines2(i)) item->removeChild(*item->childByName(d::kLines2));
        layer->addChild(std::move(item)).setVisible(false);
    }
    layer->runFirstFrame();
    return layer;
}

namespace {

// A set-up clip: two empty frames and the pieces added by code, which persist across frames.
std::unique_ptr<stage::Clip> setUpClip(const std::vector<std::string>& names, const Layer& designs,
                                       std::unique_ptr<stage::Node> first = nullptr)
{
    // Built once and shared by all set-up clips, and const so that none of them can alter it for
    // the others.
    static const auto timeline = [] {
        auto t = std::make_shared<stage::Timeline>();
        t->addFrame();
        t->addFrame();
        return std::shared_ptr<const stage::Timeline>(t);
    }();
    auto clip = std::make_unique<stage::Clip>(timeline);
    // Goes in ahead of the pieces, so it becomes child 0 and moves each piece up by one. Unlike
    // them it is not hidden.
    if (first) clip->addChild(std::move(first));
    for (size_t i = 0; i < names.size(); ++i) clip->addChild(makePiece(names[i], designs, int(i) + 1)).setVisible(false);
    clip->play();
    return clip;
}

}  // namespace

void registerGarmentClasses(stage::AssetLibrary& library)
{
    library.registerArt(std::string(d::kJacketOutermost), [](stage::AssetLibrary&) {
        return setUpClip(numberedNames("jacket", d::kJacketPieces), wardrobe::jackets());
    });
    library.registerArt(std::string(d::kGlovesOutermost), [](stage::AssetLibrary&) {
        // Every glove piece bears the same name, so only its child index tells it from the others.
        return setUpClip(std::vector<std::string>(size_t(d::kGlovesPieces), std::string(d::kGloves)), wardrobe::gloves());
    });
    // Numbering from 1 keeps name, child index and design in step: pants1 is child 1 on frame 1.
    library.registerArt(std::string(d::kPantsOutermost), [](stage::AssetLibrary&) {
        // child 0 is not a pair of pants: it holds what lies under every pair
        return setUpClip(numberedNames("pants", d::kPantsPieces, 1), wardrobe::pants(),
                         makePiece("pantsBase", wardrobe::pantsBase(), 1));
    });
}

std::unique_ptr<stage::Node> makeLayerOfClass(stage::AssetLibrary& library, std::string_view key, std::string name)
{
    auto node = library.make(std::string(key));
    // A null from the library is passed on to the caller, who must check for it.
    if (node) node->setName(std::move(name));
    return node;
}

}  // namespace art
