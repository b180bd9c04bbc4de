#include "art/doll/GarmentLayers.h"

#include <map>
#include <mutex>

#include "art/kit/DesignClip.h"
#include "assets/DollContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Container.h"

namespace art {

namespace d = assets::doll;

const std::vector<std::string_view> kGarmentSubs = {d::kShapes, d::kShapes3, d::kShapes2, d::kGold, d::kLines};
const std::vector<std::string_view> kTwoZoneSubs = {d::kShapes, d::kLines, d::kShapes2, d::kLines2};
const std::vector<std::string_view> kPlainSubs = {d::kShapes, d::kLines};
const std::vector<std::string_view> kStuffSubs = {d::kShapes, d::kLines, d::kStuff};

namespace {

// Undrawn designs, one shared timeline per frame count.
const DesignLayer& emptyDesigns(int frames)
{
    static std::mutex lock;
    static std::map<int, std::unique_ptr<DesignLayer>> cache;
    std::lock_guard<std::mutex> guard(lock);
    auto& slot = cache[frames];
    if (!slot) slot = std::make_unique<DesignLayer>(std::vector<stage::GraphicsData>(size_t(frames)));
    return *slot;
}

}  // namespace

std::vector<std::string> numberedNames(std::string_view prefix, int count, int first)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(std::string(prefix) + std::to_string(first + i));
    return names;
}

std::unique_ptr<stage::Clip> makePiece(std::string name, const std::vector<std::string_view>& subs, int frames, int frame)
{
    auto piece = std::make_unique<stage::Clip>();
    piece->setName(std::move(name));
    for (auto sub : subs) {
        auto clip = emptyDesigns(frames).make(std::string(sub));
        clip->gotoAndStop(frame);
        if (sub == d::kGold) clip->setVisible(false);  // the foil shows only with the gold toggle
        piece->addChild(std::move(clip));
    }
    piece->runFirstFrame();
    return piece;
}

std::unique_ptr<stage::Clip> makeChoiceLayer(std::string name, const std::vector<std::string>& names,
                                             const std::vector<std::string_view>& subs)
{
    auto layer = std::make_unique<stage::Clip>();
    layer->setName(std::move(name));
    const int count = int(names.size());
    for (int i = 0; i < count; ++i) {
        auto& piece = layer->addChild(makePiece(names[size_t(i)], subs, count, i + 1));
        piece.setVisible(false);
    }
    layer->runFirstFrame();
    return layer;
}

std::unique_ptr<stage::Clip> makeStyledLayer(std::string name, const std::vector<std::string_view>& subs, int styles)
{
    auto layer = makePiece(std::move(name), subs, styles, 1);
    layer->setVisible(false);
    return layer;
}

namespace {

// A set-up clip: two empty frames and the pieces added by code, which persist across frames.
std::unique_ptr<stage::Clip> setUpClip(const std::vector<std::string>& names, int frames,
                                       std::unique_ptr<stage::Node> first = nullptr)
{
    static const auto timeline = [] {
        auto t = std::make_shared<stage::Timeline>();
        t->addFrame();
        t->addFrame();
        return std::shared_ptr<const stage::Timeline>(t);
    }();
    auto clip = std::make_unique<stage::Clip>(timeline);
    if (first) clip->addChild(std::move(first));
    for (size_t i = 0; i < names.size(); ++i) {
        auto& piece = clip->addChild(makePiece(names[i], kGarmentSubs, frames, int(i) + 1));
        piece.setVisible(false);
    }
    clip->play();
    return clip;
}

}  // namespace

void registerGarmentClasses(stage::AssetLibrary& library)
{
    library.registerArt(std::string(d::kJacketOutermost), [](stage::AssetLibrary&) {
        return setUpClip(numberedNames("jacket", d::kJacketPieces), d::kJacketPieces);
    });
    library.registerArt(std::string(d::kGlovesOutermost), [](stage::AssetLibrary&) {
        return setUpClip(std::vector<std::string>(size_t(d::kGlovesPieces), std::string(d::kGloves)), d::kGlovesPieces);
    });
    library.registerArt(std::string(d::kPantsOutermost), [](stage::AssetLibrary&) {
        // child 0 is not a pair of pants: it holds what lies under every pair (nothing yet)
        auto base = std::make_unique<stage::Container>();
        base->setName("pantsBase");
        return setUpClip(numberedNames("pants", d::kPantsPieces, 1), d::kPantsPieces, std::move(base));
    });
}

std::unique_ptr<stage::Node> makeLayerOfClass(stage::AssetLibrary& library, std::string_view key, std::string name)
{
    auto node = library.make(std::string(key));
    if (node) node->setName(std::move(name));
    return node;
}

}  // namespace art
