// The hair panel's tests: the game dressing the first character, a step to panel 2, and the
// doll's hair layers by path.
#pragma once

#include <string>

#include "stage/Clip.h"
#include "tests/support/PanelFixture.h"

namespace hairtest {

inline const std::string kMenu = testsupport::kMenuPath;
inline const std::string kPanel = kMenu + "panels2.";
inline const std::string kGirl = testsupport::kGirlPath;

using testsupport::solid;

class HairFixture : public testsupport::PanelFixture {
protected:
    HairFixture() : PanelFixture("panels2.") {}

    void openHairPanel()
    {
        ASSERT_TRUE(h.tapNode(kMenu + "nextPanel"));
        ASSERT_EQ(menu().currentPanel, 2);
    }
    stage::Clip& doll(const std::string& path) { return h.get<stage::Clip>(kGirl + path); }
    // The style a hair layer shows: the frame of its `lines`.
    int frameOf(const std::string& dollPath) { return doll(dollPath + ".lines").currentFrame(); }
};

}  // namespace hairtest
