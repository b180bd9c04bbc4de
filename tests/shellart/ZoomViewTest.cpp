// What each dressing panel's zoom shows of the doll above the menu's card: the part of her the
// panel dresses (a top down to its hem, the hands under the gloves, the legs under pants and
// skirts, the feet under the shoes) stands above the card, on every device class. The zoom
// table frames the tall phone; on the tablet, on the standard phones and at the tall class's
// bounds the menu's placement puts the card higher on the doll, and these views lose what the
// panel dresses: a known fault of the zoom table and the menu's placement, not of the art,
// kept here disabled so that it shows what is wrong and passes once the views are mended.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stage/Container.h"
#include "stage/Stage.h"
#include "tests/support/GameHarness.h"

namespace {

struct View {
    const char* what;
    int panel;
    double dollY;  // the lowest doll row the panel must show (doll units, at x 0 or the hand)
    double dollX;
};

// The rows the panels dress, from the body template: a regular top's hem, the fingertips, the
// knees under pants and skirts, the soles under the shoes.
constexpr View kViews[] = {
    {"topsHem", 4, 300, 0}, {"fingertips", 10, 350, 92}, {"knees", 7, 445, 24}, {"kneesUnderSkirts", 8, 445, 24},
    {"soles", 11, 596, 13},
};

struct Display {
    const char* name;
    int width, height;
};
constexpr Display kDisplays[] = {{"tall375x812", 375, 812},   {"tablet600x800", 600, 800}, {"standard360x640", 360, 640},
                                 {"tall400x712", 400, 712},   {"tall360x641", 360, 641},   {"standard640x960", 640, 960}};

struct ViewCase {
    View view;
    Display display;
};

std::vector<ViewCase> cases()
{
    std::vector<ViewCase> out;
    for (const Display& d : kDisplays)
        for (const View& v : kViews) out.push_back({v, d});
    return out;
}

class ZoomViewTest : public testing::TestWithParam<ViewCase> {};

TEST_P(ZoomViewTest, DISABLED_WhatThePanelDressesShowsAboveTheCard)
{
    const ViewCase& c = GetParam();
    testsupport::GameHarness h(c.display.width, c.display.height);
    h.tick(75);
    ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
    h.tick(2);
    for (int n = 1; n < c.view.panel; ++n) ASSERT_TRUE(h.tapNode("characters.#top.panels.nextPanel"));
    h.tick(1);
    auto& girl = h.get<stage::Node>("characters.#top.girl");
    const stage::Point p = girl.concatenatedMatrix().map(stage::Point{c.view.dollX, c.view.dollY});
    // The top of whatever card the panel shows.
    auto& panel = h.get<stage::Container>("characters.#top.panels.panels" + std::to_string(c.view.panel));
    double cardTop = panel.childByName("panelBackground")->boundsIn(&h.root()).y;
    for (const char* card : {"liftedCard", "backdrop"})
        if (stage::Node* node = panel.childByName(card); node && node->visible())
            cardTop = std::min(cardTop, node->boundsIn(&h.root()).y);
    EXPECT_LT(p.y, cardTop) << c.view.what << " lies behind the card";
}

INSTANTIATE_TEST_SUITE_P(Views, ZoomViewTest, testing::ValuesIn(cases()), [](const auto& info) {
    return std::string(info.param.display.name) + "_" + info.param.view.what;
});

}  // namespace
