// The garment colour strips and the collar palette as the colour handlers read them: the point
// a player touches on swatch k is swatch k, and sampling it (its pixel (0, 0) and (18, 0)) gives
// the fill and the line colour of swatch k of its list. The strips are squeezed to fit the
// style block, which must not change what they sample.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/panels/GarmentColours.h"
#include "menu/ColourStrip.h"
#include "menu/MenuPanel.h"
#include "menu/Sampling.h"
#include "tests/garmentpanels/GarmentFixture.h"

namespace garmenttest {
namespace {

struct StripCase {
    std::string name;
    int panel;
    std::string strip;
    int swatches;  // how many from the left are checked (those in the window at rest)
};

std::vector<StripCase> stripCases()
{
    std::vector<StripCase> cases;
    for (const auto& garment : g::kGarments)
        for (std::string_view strip : {garment.colours, garment.patternColours, garment.patternColours2})
            cases.push_back({std::string(strip), garment.panel, std::string(strip), 4});
    cases.push_back({std::string(g::kCollarColours), g::kCollarPanel, std::string(g::kCollarColours), 20});
    return cases;
}

class StripSamplingTest : public testing::TestWithParam<StripCase> {};

TEST_P(StripSamplingTest, TheTouchedSwatchSamplesItsFillAndLine)
{
    const StripCase& c = GetParam();
    Dressing d(375, 812);
    d.openPanel(c.panel);
    d.openTab(c.strip == g::kCollarColours ? 1 : garmentOf(c.panel).styleTab);
    poppet::MenuPanel& menu = *poppet::menuOf(d.h.get<stage::Node>("characters.#top.panels"));
    auto& strip = dynamic_cast<stage::Container&>(d.control(c.strip));
    const auto& colours =
        c.strip == g::kCollarColours ? art::garmentpanels::collarSwatches() : art::garmentpanels::stripSwatches();
    for (int k = 0; k < c.swatches; ++k) {
        SCOPED_TRACE("swatch " + std::to_string(k));
        const std::string path = d.pathOf(c.strip) + ".#" + std::to_string(k);
        const stage::Point p = d.h.pointOf(path);
        d.h.move(p.x, p.y);
        stage::Node& hit = poppet::swatchUnderPointer(menu, strip);
        ASSERT_EQ(&hit, strip.childAt(k));
        poppet::getColours(menu, hit);
        const stage::Rgba white = stage::Rgba::fromHex(0xffffff);
        EXPECT_EQ(menu.newColour->apply(white), colours[size_t(k)].fill);
        EXPECT_EQ(menu.newColourLines->apply(white), colours[size_t(k)].line);
    }
}

INSTANTIATE_TEST_SUITE_P(Strips, StripSamplingTest, testing::ValuesIn(stripCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace garmenttest
