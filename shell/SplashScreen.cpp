#include "shell/SplashScreen.h"

#include "assets/ShellContract.h"

namespace poppet {

namespace {

constexpr const char* kSplashClick = "splashClick";

}  // namespace

SplashScreen::SplashScreen(stage::Clip& clip) : m_clip(clip)
{
    m_clip.setFrameScript(1, [this] { firstFrame(); });
    m_clip.setFrameScript(assets::shell::kSplashFrames, [this] { lastFrame(); });
}

void SplashScreen::firstFrame()
{
    m_clip.addListener(stage::EventType::Press, kSplashClick, [this](stage::Event&) { splashClick(); });
}

void SplashScreen::splashClick() { m_clip.setVisible(false); }

void SplashScreen::lastFrame()
{
    m_clip.stop();
    m_clip.removeListener(stage::EventType::Press, kSplashClick);
    // Destroyed after the tick, so this script may still return through the clip.
    if (stage::Container* parent = m_clip.parent()) parent->discardChild(m_clip);
}

}  // namespace poppet
