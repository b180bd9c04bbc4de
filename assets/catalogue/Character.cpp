// The doll's rows of the art contract: the 42 layers of `girl`, the sub-layers of `body`, the
// eye and lip parts, the hair layers, and the pieces, sub-layers and frame counts of every layer
// that the garment, accessory and draggie logic addresses. Generated from the constants in
// assets/DollContract.h so a count changes in one place.
#include <deque>
#include <string>

#include "assets/Catalogue.h"
#include "assets/DollContract.h"

namespace assets {

namespace {

namespace d = doll;

// Paths made here live as long as the table.
std::string_view keep(std::string s)
{
    static std::deque<std::string> store;
    return store.emplace_back(std::move(s));
}

std::string_view join(std::string_view a, std::string_view b) { return keep(std::string(a) + "." + std::string(b)); }

struct Rows {
    std::vector<ArtRequirement> rows;

    void node(std::string_view path, Kind kind, int exactChildren = -1, int minChildren = -1)
    {
        rows.push_back({d::kGirl, path, kind, minChildren, exactChildren});
    }
    // Sub-layers of `owner`, each a clip with exactly (or at least) `frames` frames.
    void subs(std::string_view owner, std::initializer_list<std::string_view> names, int frames, bool exact = true)
    {
        for (auto name : names)
            rows.push_back({d::kGirl, join(owner, name), Kind::Clip, -1, -1, exact ? -1 : frames, exact ? frames : -1});
    }
    void garmentPiece(std::string_view piece, int frames)
    {
        node(piece, Kind::Clip);
        subs(piece, {d::kLines, d::kShapes, d::kShapes2, d::kShapes3, d::kGold}, frames, false);
    }
    // A choice layer whose pieces are named prefix + number.
    void numbered(std::string_view layer, std::string_view prefix, int count, int first, int exactChildren)
    {
        node(layer, Kind::Clip, exactChildren);
        for (int i = 0; i < count; ++i)
            garmentPiece(join(layer, keep(std::string(prefix) + std::to_string(first + i))), count);
    }
    void styled(std::string_view layer, std::initializer_list<std::string_view> names, int frames)
    {
        node(layer, Kind::Clip);
        subs(layer, names, frames, false);
    }
};

std::vector<ArtRequirement> build()
{
    Rows r;
    r.node("", Kind::Clip, int(d::kLayers.size()));
    for (auto layer : d::kLayers) r.node(layer, Kind::Any);
    r.rows.push_back({"xgirl", "girl", Kind::Clip, -1, int(d::kLayers.size())});

    // body, its face and its draggie container
    const auto body = d::kBody;
    r.node(body, Kind::Clip);
    r.subs(body, {d::kShapes, d::kLines}, 1, false);
    r.subs(body, {d::kShade, d::kBrows}, d::kBrowDesigns);
    r.subs(body, {d::kFreckles}, d::kFreckleFrames);
    r.subs(body, {d::kBlush}, d::kBlushFrames);
    r.node(join(body, d::kDraggieContainer), Kind::Container);
    const auto eyes = join(body, d::kEyes), lips = join(body, d::kLips);
    r.node(eyes, Kind::Clip, int(d::kEyeParts.size()));
    for (auto part : d::kEyeParts) r.subs(eyes, {part}, d::kEyeDesigns);
    r.node(lips, Kind::Clip, int(d::kLipParts.size()));
    for (auto part : d::kLipParts) r.subs(lips, {part}, d::kLipDesigns);

    // hair
    for (auto [layer, count] : {std::pair{d::kHair, d::kHairstyles}, {d::kHair2, d::kHairstyles},
                                {d::kBangs, d::kBangsStyles}})
        for (auto part : d::kHairParts) r.subs(layer, {part}, count);
    for (auto part : d::kHairParts) r.subs(d::kPullBack, {part}, d::kPullBackStyles, false);

    // garments
    r.node(d::kTops, Kind::Clip, d::kTopsPieces);
    r.node(d::kTopsBot, Kind::Clip, d::kTopsBotPieces);
    for (auto [layer, count] : {std::pair{d::kTops, d::kTopsPieces}, {d::kTopsBot, d::kTopsBotPieces}})
        for (int i : {0, count - 1}) r.garmentPiece(keep(std::string(layer) + ".#" + std::to_string(i)), count);
    r.numbered(d::kSleeves, "sleeves", d::kSleevesPieces, 0, d::kSleevesPieces);
    r.numbered(d::kTightSleeves, "tightSleeves", d::kTightSleevesPieces, 0, d::kTightSleevesPieces);
    r.numbered(d::kPants, "pants", d::kPantsPieces, 1, d::kPantsPieces + 1);
    for (int i = 1; i <= d::kPantsPieces; ++i)  // the pieces also stand at indices 1 to 8
        r.rows.push_back({d::kGirl, keep("pants.#" + std::to_string(i) + ".lines"), Kind::Clip, -1, -1, d::kPantsPieces});
    r.node(d::kSkirt, Kind::Clip, int(d::kSkirtNames.size()));
    for (auto name : d::kSkirtNames) r.garmentPiece(join(d::kSkirt, name), int(d::kSkirtNames.size()));
    for (auto name : d::kSkirtPartners) r.subs(join(d::kSkirt2, name), {d::kLines, d::kShapes}, 1, false);
    r.numbered(d::kJacket, "jacket", d::kJacketPieces, 0, d::kJacketPieces);
    r.node(d::kGloves, Kind::Clip, d::kGlovesPieces);
    for (int i = 0; i < d::kGlovesPieces; ++i) r.garmentPiece(keep("gloves.#" + std::to_string(i)), d::kGlovesPieces);
    r.styled(d::kCollar, {d::kLines, d::kShapes}, d::kCollarStyles);

    // shoes and items, by name
    for (int i = 1; i <= d::kShoesPieces; ++i)
        r.subs(join(d::kShoes, keep("shoes" + std::to_string(i))), {d::kLines, d::kShapes, d::kLines2, d::kShapes2}, 1, false);
    for (int i = 1; i <= d::kItemPieces; ++i)
        r.subs(join(d::kShoes, keep("item" + std::to_string(i))), {d::kLines, d::kShapes}, 1, false);

    // accessories
    r.styled(d::kWings, {d::kLines, d::kLines2, d::kShapes, d::kShapes2}, d::kWingsStyles);
    r.styled(d::kBelt, {d::kLines, d::kLines2, d::kShapes, d::kShapes2}, d::kBeltStyles);
    r.styled(d::kGlasses, {d::kLines, d::kShapes}, d::kGlassesStyles);
    r.styled(d::kHeadband, {d::kLines, d::kShapes, d::kStuff}, d::kHeadbandStyles);
    r.styled(d::kEarrings, {d::kLines, d::kShapes, d::kStuff}, d::kEarringsStyles);
    r.styled(d::kNecklace, {d::kLines, d::kShapes}, d::kNecklaceStyles);
    r.styled(d::kBracelets, {d::kLines, d::kShapes}, d::kBraceletsStyles);
    for (auto cape : {d::kCape1, d::kCape2, d::kCape3, d::kCape4, d::kCape5, d::kClasps, d::kScarf})
        r.styled(cape, {d::kLines, d::kShapes}, 1);

    // the item-clip classes the doll's layers are made from: each sets up its pieces on frame 2
    for (auto key : {d::kJacketOutermost, d::kGlovesOutermost, d::kPantsOutermost})
        r.rows.push_back({key, "", Kind::Clip, -1, -1, 2});

    // the draggie, fabric and mask containers: plain containers
    for (auto c : {d::kHairsContainer, d::kHairsContainer2, d::kHairsContainer3, d::kHairsContainer4,
                   d::kDraggieContainer, d::kDraggieContainer2, d::kDraggieContainer3, d::kDraggieContainer4,
                   d::kFabricContainer, d::kMaskContainer, d::kTempContainer, d::kTattooContainer})
        r.node(c, Kind::Container);
    return r.rows;
}

}  // namespace

const std::vector<ArtRequirement> kCharacterArt = build();

}  // namespace assets
