// Clip: a container with numbered frames (1..N) and a playhead. The timeline's children come
// and go with frames; children added by code persist across frames and stay above them.
// A new clip shows frame 1 and runs its frame-1 script when it is made (AssetLibrary::make, or
// runFirstFrame() for a clip built by hand). A playing clip advances one frame per tick and
// wraps from the last frame to 1. A clip starts stopped: art that animates (a splash, a clip
// whose timeline runs to a frame script) calls play() when it builds it. gotoAndStop runs the
// entered frame's script at once; a playing clip's script runs in the tick's frame-script
// phase (stage/Tick.cpp). Going to the frame already shown enters nothing and runs nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "stage/Container.h"
#include "stage/Timeline.h"

namespace stage {

class Clip : public Container {
public:
    Clip();
    explicit Clip(std::shared_ptr<const Timeline> timeline);  // a clip with no timeline has 1 frame
    ~Clip() override;
    NodeKind kind() const override { return NodeKind::Clip; }

    int currentFrame() const { return m_currentFrame; }
    int totalFrames() const;
    bool isPlaying() const { return m_playing; }

    void gotoAndStop(int frame);   // clamped to 1..totalFrames; runs the entered frame's script
    void gotoAndPlay(int frame);   // the script of the entered frame runs at once
    void play();
    void stop();
    void nextFrame();              // one frame on (no wrap) and stop; runs the script
    void prevFrame();

    // The script of a frame; setting it again replaces it. Scripts may change the playhead.
    void setFrameScript(int frame, std::function<void()> script);
    // For clips built by hand (tests, fixtures): runs the frame-1 script as make() would.
    void runFirstFrame();

    const Timeline* timeline() const { return m_timeline.get(); }

    // Internal to the tick: moves a playing clip one frame on and records that the new
    // frame's script is due; runDueScript runs it.
    void stepForTick();
    bool hasDueScript() const { return m_scriptDue; }
    void runDueScript();

private:
    void goTo(int frame);          // enters the frame (clamped) and runs its script, unless shown
    void enterFrame(int frame);    // rebuilds the timeline's children for the frame
    void setPlaying(bool on);      // keeps the tick's count of playing clips
    void runScript(int frame);

    std::shared_ptr<const Timeline> m_timeline;
    std::map<int, std::function<void()>> m_scripts;
    int m_currentFrame = 1;
    bool m_playing = false;
    bool m_scriptDue = false;
    // Timeline children currently shown, with the placement that made or last moved them.
    struct Placed;
    std::vector<std::unique_ptr<Placed>> m_placed;
};

}  // namespace stage
