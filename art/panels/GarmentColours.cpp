/*
 * Turns the garment palette into the fill and line pairs the swatches are drawn with. Each list is
 * built on the first call of its function and kept until the program ends, so callers share one
 * list by reference.
 */
#include "art/panels/GarmentColours.h"

#include "art/panels/Palettes.h"

namespace art::garmentpanels {

namespace {

constexpr size_t kFamily = 5;  // the garment colours run light to dark in families of five

strips::SwatchColours swatchOf(const palettes::Swatch& s) { return {s.fill, s.line}; }

}  // namespace

const std::vector<strips::SwatchColours>& stripSwatches()
{
    static const std::vector<strips::SwatchColours> list = [] {
        std::vector<strips::SwatchColours> out;
        for (const auto& s : palettes::garmentColours()) out.push_back(swatchOf(s));
        return out;
    }();
    return list;
}

const std::vector<strips::SwatchColours>& collarSwatches()
{
    static const std::vector<strips::SwatchColours> list = [] {
        const auto& all = palettes::garmentColours();
        std::vector<strips::SwatchColours> out = {swatchOf(all.front())};
        // Steps over whole families only, so the index family + 3 stays inside the list: the first
        // family gives colours 1 and 3, the next 6 and 8.
        for (size_t family = 0; family + kFamily <= all.size(); family += kFamily)
            for (size_t shade : {size_t(1), size_t(3)}) out.push_back(swatchOf(all[family + shade]));
        out.push_back(swatchOf(all.back()));
        return out;
    }();
    return list;
}

}  // namespace art::garmentpanels
