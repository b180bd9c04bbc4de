// The panel fixture's start-up and control helpers (see tests/support/PanelFixture.h).
#include "tests/support/PanelFixture.h"

namespace testsupport {

// The panel name needs its trailing dot because the helpers append paths directly: "panels2." and
// "hair.#3" give "characters.#top.panels.panels2.hair.#3".
PanelFixture::PanelFixture(const std::string& panel, uint64_t seed) : panelPath(kMenuPath + panel), h{375, 812, seed}
{
}

void PanelFixture::SetUp()
{
    h.tick(80);  // the splash plays out
    // A failed assertion here returns from SetUp at once, and GoogleTest then skips the test body.
    ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
    h.tick(2);
}

poppet::MenuPanel& PanelFixture::menu() { return *poppet::menuOf(h.get<stage::Node>("characters.#top.panels")); }

stage::Node& PanelFixture::control(const std::string& path) { return h.get<stage::Node>(panelPath + path); }

bool PanelFixture::tap(const std::string& path) { return h.tapNode(panelPath + path); }

bool PanelFixture::hasClick(const std::string& path, const std::string& key)
{
    return control(path).hasListener(stage::EventType::Click, key);
}

}  // namespace testsupport
