// The game at a display size, past the splash and the title screen, in dressing mode with the
// first character's menu on panel 1: where the player starts paging.
#pragma once

#include <string>

#include "menu/MenuPanel.h"
#include "stage/Clip.h"
#include "tests/support/GameHarness.h"

namespace menutest {

inline constexpr const char* kMenu = "characters.#top.panels";
inline constexpr const char* kNext = "characters.#top.panels.nextPanel";
inline constexpr const char* kPrev = "characters.#top.panels.prevPanel";
inline constexpr const char* kGirl = "characters.#top.girl";

struct Dressing {
    testsupport::GameHarness h;

    explicit Dressing(int w = 375, int height = 812, uint64_t seed = 1) : h(w, height, seed)
    {
        h.startUp();
        h.tapNode("splash");
        h.tapNode("titleScreen.playGame");
    }
    poppet::MenuPanel& menu() { return *h.get<stage::Clip>(kMenu).behaviour<poppet::MenuPanel>(); }
    stage::Clip& girl() { return h.get<stage::Clip>(kGirl); }
    stage::Node& panel(int n) { return *h.find(std::string(kMenu) + ".panels" + std::to_string(n)); }
    stage::Node& node(const std::string& below) { return *h.find(std::string(kMenu) + "." + below); }
    int shownPanels()
    {
        int shown = 0;
        for (int n = 1; n <= 17; ++n) shown += panel(n).visible();
        return shown;
    }
};

}  // namespace menutest
