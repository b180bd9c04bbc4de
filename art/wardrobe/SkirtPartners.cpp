// The pieces that lie under three skirts on `skirt2` and show where their skirt does not cover
// them: the tutu's longer tulle underskirt, a lace-edged petticoat below the tiers, and the
// maxi's underskirt, which fills its split and peeks a little below its hem. Each follows
// its skirt's cut and is shaded where the skirt's hem or edges fall over it, so it reads as a
// layer of that skirt in the skirt's own colour. Peers: SkirtStyles.h, Skirts.cpp.
#include "art/wardrobe/Wardrobe.h"

#include <string_view>

#include "art/doll/SkinEdge.h"
#include "art/kit/Band.h"
#include "art/wardrobe/SkirtStyles.h"
#include "assets/DollContract.h"

namespace art::wardrobe {

namespace {

namespace d = assets::doll;

struct PartnerStyle {
    std::string_view name;  // the partner's name in the contract: its skirt's name and "2"
    SkirtCut cut;
    Hem hem;
    Cloth cloth;
    std::function<void(stage::GraphicsData&, const SkirtCut&, const Cloth&)> details;
};

// The shade a skirt's hem casts on the layer under it: a band just below that hem.
void shadeUnder(stage::GraphicsData& g, const SkirtCut& skirt, const Cloth& cloth, double width)
{
    std::vector<Point> hem;
    const double w = skirt.hemCorner().x - 1;
    for (int i = 0; i <= 24; ++i) {
        const double x = w - 2 * w * i / 24;
        hem.push_back({x, skirt.across(x, -width / 2 + 0.5)});
    }
    fill(g, band(hem, width, 0.12), cloth.shade());
}

void tulleDetails(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth)
{
    shadeUnder(g, tutuCut(), cloth, 5);
    const double w = c.hemCorner().x;
    for (double t : {0.08, 0.2, 0.32, 0.44, 0.56, 0.68, 0.8, 0.9}) {
        const double x = w * t;
        Path strand;
        strand.moveTo({x * 0.96, c.across(x, 17)}).lineTo({x, c.across(x, 3)});
        stroke(g, withMirror(strand), 0.7, cloth.seam(0.3));
    }
}

void petticoatDetails(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth)
{
    shadeUnder(g, tieredCut(), cloth, 4);
    // Broderie lace: a scalloped inner edge and a row of eyelets above the hem.
    std::vector<Point> inner;
    const double w = c.hemCorner().x - 1.5;
    for (int i = 0; i <= 24; ++i) {
        const double x = w - 2 * w * i / 24;
        inner.push_back({x, c.across(x, 4.2)});
    }
    stroke(g, polyline(wavy(inner, 1.2, 12.5, true), false), 0.8, cloth.seam(0.6));
    for (double x = -w + 5; x < w - 4; x += 7.3)
        stroke(g, Path::ellipse({x, c.across(x, 7.5)}, 1.3, 1), 0.8, cloth.seam(0.7));
}

void underskirtDetails(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth)
{
    // The split's edges fall over it: a shade inside each and under the split's top, and the
    // soft folds it hangs in where it shows.
    const SkirtCut maxi = maxiCut();
    const Opening& o = kMaxiSplit;
    Path inSplit = openingEdge(maxi, o);  // the whole split lies in the skirt's shadow
    continueWith(inSplit, openingOtherEdge(maxi, o));
    fill(g, inSplit.close(), withAlpha(cloth.line, kShadeAlpha * 0.6));
    fill(g, band(flattened(openingEdge(maxi, o).translated(-2, 0)), 4, 0.2), cloth.shade());
    fill(g, band(flattened(openingOtherEdge(maxi, o).translated(2, 0)), 4, 0.2), cloth.shade());
    fill(g, band({{o.centre, o.top + 2}, {o.centre, o.top + 20}}, 5, 0.6), cloth.shade());
    shadeUnder(g, maxi, cloth, 3);
    for (double dx : {-4.0, 4.0}) {
        const double x = o.centre + dx;
        Path fold;
        fold.moveTo({o.centre + dx * 0.3, o.top + 26}).cubicTo({o.centre + dx * 0.6, 480}, {x, 540}, {x + dx * 0.2, c.across(x, 2)});
        stroke(g, fold, 0.8, cloth.seam(0.35));
    }
}

const std::vector<PartnerStyle>& partnerStyles()
{
    static const std::vector<PartnerStyle> styles = {
        {"tutu2",
         {265.5, 267, 9, 382, 389, {{265, 3}}, {{264, 36}, {276, 40}, {296, 62}, {330, 88}, {386, 100}}},
         wavedHem(8.5, 2.6, true),
         {hex(0xfbe1e9), hex(0xc98ba0)},
         tulleDetails},
        {"tiered2",
         {266, 267.5, 6, 509, 515, {{265, 2.8}}, {{280, 38}, {338, 56}, {415, 70}, {500, 86}, {512, 88}}},
         wavedHem(12.5, 2.2, true),
         {hex(0xfbf5ec), hex(0xb29a84)},
         petticoatDetails},
        {"maxi2",
         {268, 269, 6, 582, 593, {{265, 2.6}}, {{265, 24}, {305, 50}, {592, 84}}},
         curvedHem,
         {hex(0xeed5df), hex(0x9b6880)},
         underskirtDetails},
    };
    return styles;
}

}  // namespace

const Layer& skirtPartners()
{
    static const Layer layer = [] {
        std::vector<stage::GraphicsData> shapes, lines;
        for (std::string_view name : d::kSkirtPartners) {
            stage::GraphicsData fillDrawing, lineDrawing;  // a name the table lacks draws nothing
            for (const PartnerStyle& s : partnerStyles()) {
                if (s.name != name) continue;
                const Path outline = skirtOutline(s.cut, s.hem);
                fill(fillDrawing, outline, s.cloth.fill);
                s.details(lineDrawing, s.cut, s.cloth);
                stroke(lineDrawing, outline, kOutline, s.cloth.line);
            }
            shapes.push_back(std::move(fillDrawing));
            lines.push_back(std::move(lineDrawing));
        }
        Layer l;
        l.add(std::string(d::kShapes), std::move(shapes)).add(std::string(d::kLines), std::move(lines));
        return l;
    }();
    return layer;
}

}  // namespace art::wardrobe
