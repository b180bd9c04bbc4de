// The face panel's tests: the game dressing the first character on panel 1, and the doll's
// face layers by path.
#pragma once

#include <string>

#include "stage/Clip.h"
#include "tests/support/PanelFixture.h"

namespace facetest {

inline const std::string kPanel = testsupport::kMenuPath + "panels1.";
inline const std::string kBody = testsupport::kGirlPath + "body.";

using testsupport::solid;

class FaceFixture : public testsupport::PanelFixture {
protected:
    FaceFixture() : PanelFixture("panels1.") {}

    stage::Node& body(const std::string& path) { return h.get<stage::Node>(kBody + path); }
    int frameOf(const std::string& bodyPath) { return h.get<stage::Clip>(kBody + bodyPath).currentFrame(); }
};

}  // namespace facetest
