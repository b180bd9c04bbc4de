// The whole game at 375 x 812, past the splash and the title, dressing the first character on
// panel 1, with helpers for the controls of one panel of its menu. The face, hair and looks
// tests build on it:
//   class HairFixture : public testsupport::PanelFixture {
//   protected: HairFixture() : PanelFixture("panels2.") {} };
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "menu/MenuPanel.h"
#include "stage/ColorTransform.h"
#include "tests/support/GameHarness.h"

namespace testsupport {

// Paths of the first character's menu and doll.
inline const std::string kMenuPath = "characters.#top.panels.";
inline const std::string kGirlPath = "characters.#top.girl.";

class PanelFixture : public testing::Test {
protected:
    // panel: the panel's name with a trailing dot ("panels1."); the seed of the random looks.
    explicit PanelFixture(const std::string& panel, uint64_t seed = 1);

    void SetUp() override;  // plays the splash out and taps playGame

    poppet::MenuPanel& menu();
    // A control of the panel by path ("hair.#3").
    stage::Node& control(const std::string& path);
    // Taps the control; false (and a failure) when no point targets it.
    bool tap(const std::string& path);
    bool hasClick(const std::string& path, const std::string& key);

    const std::string panelPath;  // kMenuPath + the panel's name
    GameHarness h;
};

inline stage::ColorTransform solid(stage::Rgba c) { return stage::ColorTransform::solid(c); }

}  // namespace testsupport
