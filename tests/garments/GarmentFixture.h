// A tiny dressing game for the garment tests, built in code: a character ("garmentFixture") on a
// 480 x 720 display holding a small doll (`girl`: every garment list of the family with two or
// three pieces of the five sub-layers, pants with their child 0, skirt partners, a collar) and a
// real menu (class "menuPanel", with every panel's row) whose panels 4 to 10 hold small controls
// of the garment panels' names: the lists of previews, a gold button, a pattern palette of four
// swatches and `reset` (class "patternPalette"), three colour strips of three swatches, alpha rows
// of three buttons at opacities 1, 0.5 and 0.25, the tabs, and panel 9's collar controls, arrow
// and backdrop. The pattern bitmaps are the art's. Tests page, tap and swipe through the headless
// host as a player would, then read the tree and the pixels.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/common/HeadlessHost.h"
#include "menu/MenuPanel.h"
#include "stage/Clip.h"
#include "stage/ColorTransform.h"

namespace garmenttest {

inline constexpr int kWidth = 480;
inline constexpr int kHeight = 720;

// The colours of strip swatch k (0 to 2): fill at its left end, line at its right end.
stage::Rgba swatchFill(int k);
stage::Rgba swatchLine(int k);
// The opacity each alpha-row button applies.
inline constexpr double kAlphaSteps[] = {1.0, 0.5, 0.25};
// How many swatches the fixture palette holds before its reset.
inline constexpr int kFixtureSwatches = 4;

class GarmentFixture {
public:
    GarmentFixture();

    host::HeadlessHost& host() { return m_host; }
    poppet::MenuPanel& menu();
    // A node below the root ("girl.tops.#0", "panels.panels4.topsColours"); the test aborts
    // when it is missing.
    stage::Node& node(const std::string& path);
    stage::Node* find(const std::string& path) { return m_host.find(path); }
    stage::Node& doll(const std::string& path) { return node("girl." + path); }
    stage::Node& panelNode(int panel, const std::string& path)
    {
        return node("panels.panels" + std::to_string(panel) + "." + path);
    }

    // Pages with the arrows until panel n shows.
    void openPanel(int n);
    // Taps a control of panel n; false (and a failure) when no point targets it.
    bool tap(int panel, const std::string& path);
    // Swipes a strip of panel n sideways from its centre and lets go on it.
    void swipe(int panel, const std::string& path, double dx);

private:
    host::HeadlessHost m_host;
};

// The tint colour of a layer as 0xRRGGBB, and a solid tint of a colour.
int tintOf(const stage::Node& layer);
// A sub-layer of a piece.
stage::Node& partOf(stage::Node& piece, const std::string& part);
// Which children of a list are shown, and each child's own opacity.
std::vector<bool> shownOf(stage::Node& list);
std::vector<double> opacitiesOf(stage::Node& list);
inline stage::ColorTransform solid(stage::Rgba c) { return stage::ColorTransform::solid(c); }

}  // namespace garmenttest
