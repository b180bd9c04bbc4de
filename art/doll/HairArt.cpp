// The four hair layers as design clips: each design's drawings come from HairStyles.cpp or
// HairExtras.cpp, are built once, and are shared by the doll and every preview.
#include "art/doll/HairArt.h"

#include "art/doll/HairStyleTable.h"
#include "art/kit/DesignClip.h"
#include "assets/DollContract.h"

namespace art {

namespace {

namespace d = assets::doll;
// buildLayer asks for every frame up to kHairstyles, so the table needs exactly that many rows; a
// mismatch stops the build.
static_assert(hair::kHairstyleRows == size_t(d::kHairstyles));

// Turns a list of designs into four lists of drawings, one per sub-layer. Frame k lands at index k
// - 1 in each, which keeps the colours and lines of a style together.
Layer buildLayer(int count, hair::Design (*design)(int))
{
    std::vector<stage::GraphicsData> c1, c2, c3, lines;
    for (int frame = 1; frame <= count; ++frame) {
        hair::Design h = design(frame);
        c1.push_back(std::move(h.colours1));
        c2.push_back(std::move(h.colours2));
        c3.push_back(std::move(h.colours3));
        lines.push_back(std::move(h.lines));
    }
    Layer layer;
    // The order of adding is the stacking order, back to front, so colours3 comes before colours2:
    // highlights must lie over shadows, and lines over both.
    layer.add(std::string(d::kColours1), std::move(c1))
        .add(std::string(d::kColours3), std::move(c3))
        .add(std::string(d::kColours2), std::move(c2))
        .add(std::string(d::kLines), std::move(lines));
    return layer;
}

// buildLayer takes a function of the frame alone, so these two fix the flag that picks the half.
hair::Design front(int frame) { return hair::hairstyle(frame, true); }
hair::Design back(int frame) { return hair::hairstyle(frame, false); }

const Layer& layerOf(HairPart part)
{
    // The first call builds all four layers, whichever part is asked for, even if only for a
    // count. The references returned stay valid until the program ends.
    static const Layer hairLayer = buildLayer(d::kHairstyles, front);
    static const Layer hair2Layer = buildLayer(d::kHairstyles, back);
    static const Layer pullBackLayer = buildLayer(d::kPullBackStyles, hair::pullBack);
    static const Layer bangsLayer = buildLayer(d::kBangsStyles, hair::bangs);
    switch (part) {
        case HairPart::Hair: return hairLayer;
        case HairPart::Hair2: return hair2Layer;
        case HairPart::PullBack: return pullBackLayer;
        case HairPart::Bangs: break;
    }
    return bangsLayer;
}

}  // namespace

std::string_view hairPartName(HairPart part)
{
    switch (part) {
        case HairPart::Hair: return d::kHair;
        case HairPart::Hair2: return d::kHair2;
        case HairPart::PullBack: return d::kPullBack;
        case HairPart::Bangs: break;
    }
    return d::kBangs;
}

int hairDesignCount(HairPart part) { return layerOf(part).count(); }

std::unique_ptr<stage::Clip> makeHair(HairPart part) { return layerOf(part).make(std::string(hairPartName(part))); }

}  // namespace art
