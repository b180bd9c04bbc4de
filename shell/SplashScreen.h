// SplashScreen (class key "splashScreen"): the opening animation. A press anywhere on it hides
// it at once; it plays on regardless and, on its last frame (72), stops, lets go of the press
// and removes itself from mainScene, whether or not it was hidden before.
#pragma once

#include "stage/Clip.h"

namespace poppet {

class SplashScreen : public stage::Behaviour {
public:
    explicit SplashScreen(stage::Clip& clip);

    void splashClick();

private:
    void firstFrame();
    void lastFrame();

    stage::Clip& m_clip;
};

}  // namespace poppet
