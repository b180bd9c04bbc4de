// The whole game at 375 x 812, past the splash and the title, dressing the first character on
// panel 1; helpers to reach the face panel's controls and the doll's face layers by path.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "menu/MenuPanel.h"
#include "stage/Clip.h"
#include "stage/ColorTransform.h"
#include "tests/support/GameHarness.h"

namespace facetest {

inline const std::string kPanel = "characters.#top.panels.panels1.";
inline const std::string kBody = "characters.#top.girl.body.";

class FaceFixture : public testing::Test {
protected:
    void SetUp() override
    {
        h.tick(80);  // the splash plays out
        ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
        h.tick(2);
    }

    poppet::MenuPanel& menu() { return *poppet::menuOf(h.get<stage::Node>("characters.#top.panels")); }
    stage::Node& control(const std::string& path) { return h.get<stage::Node>(kPanel + path); }
    stage::Node& body(const std::string& path) { return h.get<stage::Node>(kBody + path); }
    int frameOf(const std::string& bodyPath) { return h.get<stage::Clip>(kBody + bodyPath).currentFrame(); }
    bool tap(const std::string& panelPath) { return h.tapNode(kPanel + panelPath); }
    bool hasClick(const std::string& panelPath, const std::string& key)
    {
        return control(panelPath).hasListener(stage::EventType::Click, key);
    }

    testsupport::GameHarness h{375, 812, 1};
};

inline stage::ColorTransform solid(stage::Rgba c) { return stage::ColorTransform::solid(c); }

}  // namespace facetest
