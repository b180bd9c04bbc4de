// SceneFixture: a tiny scene built in code at 360 x 640 (standard layout), with the real scene
// classes (MainScene's scene routines, backgroundsPanel, saveImageBtn) over art whose shapes,
// depths and colours the tests control. Backdrop frames 1..3 are flat skies with their own
// filter1 and filter2 lists; a character is a doll of two rectangles (`shapes` over the whole
// body, `lines` over its upper half) in the layer depth of the real doll, at zoom 2.
//
// Display geometry: `characters` stands at x 180, scale 0.5, so a character at x cx covers
// display x 180 + cx / 2 +- 100 and y 0..600 (`lines`: y 0..300). The five buttons stand where
// the standard layout puts them; `removeCharacter` and the panel's `saveToDisc` (display x
// 280..330, y 470..520) show bitmap icons (no vector shape).
#pragma once

#include <string>

#include "host/common/HeadlessHost.h"
#include "shell/MainScene.h"
#include "stage/Clip.h"

namespace scenetest {

struct FixtureOptions {
    int width = 360;
    int height = 640;
    int dollDepth = 0;  // extra containers between the doll's body and its drawings
    bool photosSupported = true;
};

class SceneFixture {
public:
    explicit SceneFixture(FixtureOptions options = {});

    host::HeadlessHost& host() { return m_host; }
    stage::Stage& stage() { return m_host.stage(); }
    stage::Clip& mainClip() { return *m_main; }
    poppet::MainScene& scene();
    stage::Container& characters();
    stage::Clip& backdrop();
    stage::Clip& panel();
    stage::Node& button(const std::string& name);
    const std::vector<std::string>& logLines() { return m_host.log().lines(); }
    int redrawLines() const;

    // A character dressed and done: added on top at x (character units), then doneDoll.
    stage::Clip& addDone(const std::string& name, double x);
    stage::Clip* character(const std::string& name);
    std::string topName();
    // Clicks thumbnail i (from 0) of the panel.
    void chooseBackdrop(int index);

    static constexpr unsigned kSkyColours[3] = {0x88ccee, 0xee9955, 0x334477};
    static constexpr unsigned kSkinColour = 0xf2c4a0;
    static constexpr unsigned kLinesColour = 0x553322;

private:
    host::HeadlessHost m_host;
    stage::Clip* m_main = nullptr;
};

}  // namespace scenetest
