// The whole game at 375 x 812, past the splash and the title, dressing the first character;
// helpers to open the hair panel and reach its controls, its previews and the doll's hair.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "menu/MenuPanel.h"
#include "stage/Clip.h"
#include "stage/ColorTransform.h"
#include "tests/support/GameHarness.h"

namespace hairtest {

inline const std::string kMenu = "characters.#top.panels.";
inline const std::string kPanel = kMenu + "panels2.";
inline const std::string kGirl = "characters.#top.girl.";

class HairFixture : public testing::Test {
protected:
    void SetUp() override
    {
        h.tick(80);  // the splash plays out
        ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
        h.tick(2);
    }

    poppet::MenuPanel& menu() { return *poppet::menuOf(h.get<stage::Node>("characters.#top.panels")); }
    void openHairPanel()
    {
        ASSERT_TRUE(h.tapNode(kMenu + "nextPanel"));
        ASSERT_EQ(menu().currentPanel, 2);
    }
    stage::Node& control(const std::string& path) { return h.get<stage::Node>(kPanel + path); }
    stage::Clip& doll(const std::string& path) { return h.get<stage::Clip>(kGirl + path); }
    int frameOf(const std::string& dollPath) { return doll(dollPath + ".lines").currentFrame(); }
    bool tap(const std::string& panelPath) { return h.tapNode(kPanel + panelPath); }

    testsupport::GameHarness h{375, 812, 1};
};

inline stage::ColorTransform solid(stage::Rgba c) { return stage::ColorTransform::solid(c); }

}  // namespace hairtest
