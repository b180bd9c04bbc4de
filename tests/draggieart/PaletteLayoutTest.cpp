// The draggie panels as a player pages to them, at each device class: on every tab every piece,
// strip and alpha button of that tab lies on the display, none overlaps another (so a tap means
// one thing and a selection ring has room), pieces are at least 32 pixels and buttons 44 on the
// tall phone; the copy the game places for a press (at the piece's x, its y - 40 + half the
// menu's y, in the doll) lands on the piece itself; and the menu starts on tab 1's pieces.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "stage/Container.h"
#include "stage/Stage.h"
#include "tests/draggieart/DraggiePalettes.h"
#include "tests/support/GameHarness.h"

namespace {

using draggieart::Palette;
using draggieart::Tab;
namespace dg = assets::draggies;

struct Display {
    const char* name;
    int width, height;
};

void PrintTo(const Display& d, std::ostream* os) { *os << d.name; }

const Display kDisplays[] = {{"tablet600x800", 600, 800}, {"tall375x812", 375, 812}, {"standard360x640", 360, 640}};

struct Control {
    std::string path;
    stage::Rect box;     // on the display
    double minPixels;    // on the shorter side, at 375 x 812
};

class PaletteLayoutTest : public testing::TestWithParam<std::tuple<Display, Palette>> {
protected:
    void SetUp() override
    {
        const auto& [d, p] = GetParam();
        h = std::make_unique<testsupport::GameHarness>(d.width, d.height);
        h->tick(80);
        ASSERT_TRUE(h->tapNode("titleScreen.playGame"));
        h->tick(2);
        for (int n = 1; n < p.panel; ++n) ASSERT_TRUE(h->tapNode(draggieart::kMenu + ".nextPanel"));
        h->tick(1);
    }

    std::string panelPath() const { return draggieart::kMenu + ".panels" + std::to_string(std::get<1>(GetParam()).panel); }
    stage::Rect box(stage::Node& n) { return n.boundsIn(&h->stage().root()); }

    // The controls a player meets on the tab: its pieces, the strips' windows, the alpha buttons
    // the tab shows.
    std::vector<Control> controlsOf(const Tab& tab)
    {
        const Palette& p = std::get<1>(GetParam());
        auto& palette = h->get<stage::Container>(panelPath() + "." + std::string(p.palette));
        std::vector<Control> out;
        const int last = tab.last < 0 ? palette.numChildren() - 1 : tab.last;
        for (int i = tab.first; i <= last; ++i)
            out.push_back({std::string(p.palette) + ".#" + std::to_string(i), box(*palette.childAt(i)), 32});
        for (std::string_view strip : p.strips)
            out.push_back({std::string(strip), box(h->get<stage::Node>(panelPath() + "." + std::string(strip) + "Window")), 32});
        if (p.alphaTab == 0 || p.alphaTab == tab.number)
            for (std::string_view row : p.alphaRows)
                for (const auto& button : h->get<stage::Container>(panelPath() + "." + std::string(row)).children())
                    out.push_back({std::string(row) + "." + button->name(), box(*button), 44});
        return out;
    }

    std::unique_ptr<testsupport::GameHarness> h;
};

bool overlap(const stage::Rect& a, const stage::Rect& b, double gap)
{
    return a.x < b.right() + gap && b.x < a.right() + gap && a.y < b.bottom() + gap && b.y < a.bottom() + gap;
}

TEST_P(PaletteLayoutTest, EveryControlOfEveryTabIsOnTheDisplayApartAndLargeEnough)
{
    const auto& [d, p] = GetParam();
    for (const Tab& tab : p.tabs) {
        SCOPED_TRACE("tab " + std::to_string(tab.number));
        const auto controls = controlsOf(tab);
        for (size_t i = 0; i < controls.size(); ++i) {
            const Control& c = controls[i];
            EXPECT_GE(c.box.x, -0.5) << c.path;
            EXPECT_GE(c.box.y, -0.5) << c.path;
            EXPECT_LE(c.box.right(), d.width + 0.5) << c.path;
            EXPECT_LE(c.box.bottom(), d.height + 0.5) << c.path;
            if (d.width == 375) {
                EXPECT_GE(std::min(c.box.width, c.box.height), c.minPixels) << c.path;
            }
            for (size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(overlap(c.box, controls[j].box, 1)) << c.path << " touches " << controls[j].path;
        }
    }
}

TEST_P(PaletteLayoutTest, ACopyLandsOnThePiecePressed)
{
    const Palette& p = std::get<1>(GetParam());
    auto& menu = h->get<stage::Node>(draggieart::kMenu);
    auto& palette = h->get<stage::Container>(panelPath() + "." + std::string(p.palette));
    // Every level's container shares the doll's space; the shallowest of each kind will do.
    auto& container = h->get<stage::Node>(std::string("characters.#top.girl.") +
                                          (p.panel == 3 ? "hairsContainer4" : "draggieContainer"));
    for (int i = 0; i < palette.numChildren(); ++i) {
        const stage::Node& piece = *palette.childAt(i);
        const stage::Point copy = container.localToGlobal({piece.x(), piece.y() - dg::kCopyRaise + menu.y() / 2});
        const stage::Point under = palette.localToGlobal({piece.x(), piece.y()});
        EXPECT_NEAR(copy.x, under.x, 0.5) << p.palette << ".#" << i;
        EXPECT_NEAR(copy.y, under.y, 0.5) << p.palette << ".#" << i;
    }
}

TEST_P(PaletteLayoutTest, TheMenuStartsOnTabOnesPieces)
{
    const Palette& p = std::get<1>(GetParam());
    auto& palette = h->get<stage::Container>(panelPath() + "." + std::string(p.palette));
    for (const Tab& tab : p.tabs) {
        const int last = tab.last < 0 ? palette.numChildren() - 1 : tab.last;
        for (int i = tab.first; i <= last; ++i)
            EXPECT_EQ(palette.childAt(i)->visible(), tab.number <= 1) << p.palette << ".#" << i;
    }
    for (std::string_view row : p.alphaRows)
        EXPECT_EQ(h->get<stage::Node>(panelPath() + "." + std::string(row)).visible(), p.alphaTab <= 1) << row;
}

INSTANTIATE_TEST_SUITE_P(Panels, PaletteLayoutTest,
                         testing::Combine(testing::ValuesIn(kDisplays), testing::ValuesIn(draggieart::palettes())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
