// MenuPanel: the dressing menu of one character (class key "menuPanel"), the `panels` child
// of `xgirl`. It pages through seventeen panels with the arrows, runs each panel's opening and
// closing routine, sets the doll's zoom, and keeps the few fields the handlers share: the
// current panel and tabs, placement levels, pattern numbers and gold flags, the swipe state of
// the colour strips and the last sampled colours. Peers: menu/Navigator.cpp (paging, zoom),
// menu/MenuStartup.cpp (the second-frame start-up), menu/ColourStrip.cpp (swipe, sampling).
#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/Assert.h"
#include "stage/Clip.h"
#include "stage/ColorTransform.h"
#include "stage/Node.h"
#include "stage/Stage.h"

namespace stage { class Surface; }

namespace poppet {

class MenuPanel : public stage::Behaviour {
public:
    MenuPanel(stage::Clip& clip, stage::Stage& stage);

    stage::Clip& clip() const { return m_clip; }
    stage::Stage& stage() const { return m_stage; }
    stage::Clip& panel(int n) const;  // panels1 .. panels17

    // The doll this menu dresses (`girl` of the menu's own character).
    stage::Clip* grl = nullptr;

    int currentPanel = 1;
    int currentGeneticsTab = 1;
    int currenthairsLevel = 4;
    int currentDraggieLevel = 1;
    int currentAnimalLevel = 3;
    int currentDraggieTab = 1;
    int currentAnimalTab = 1;
    bool hairChanged = false;
    bool draggiesNeedReRunning = false;
    bool needsRedrawing = true;

    int currentTopsPattern = 1, currentSleevesPattern = 1, currentTightSleevesPattern = 1,
        currentPantsPattern = 1, currentSkirtPattern = 1, currentJacketPattern = 1, currentGlovesPattern = 1;
    bool goldTops = false, goldSleeves = false, goldTightSleeves = false, goldPants = false,
         goldSkirt = false, goldJacket = false, goldGloves = false;

    // Swipe state of the colour strips.
    double velocity = 0;
    std::optional<double> previous;
    bool isDragging = false;
    double friction = 0.85;
    stage::NodeRef currentDragItem;
    double leftLimit = 0;
    std::optional<double> rightLimit;

    // Last sampled colours.
    std::optional<stage::ColorTransform> newColour;
    std::optional<stage::ColorTransform> newColourLines;
    std::shared_ptr<stage::Surface> samplingSurface;
    std::optional<stage::Rgba> lastSample;

    // Navigation (menu/Navigator.cpp).
    void nextPanelClick();
    void prevPanelClick();
    void panelsAdd(int n);     // runs panels<n>add
    void panelsRemove(int n);  // runs panels<n>remove
    void scaleGirl(double z);

private:
    void startUp();  // the menu's second frame (menu/MenuStartup.cpp)

    stage::Clip& m_clip;
    stage::Stage& m_stage;
};

// Finds the menu behaviour of a node made from "menuPanel" (null otherwise).
MenuPanel* menuOf(stage::Node& node);

// Shared services of the menu.
// If no child of the choice layer is visible, shows child 0.
void checkVisibility(stage::Container& layer);
// The element at floor(r x size) for r from the stage's random source: each element equally
// likely. The list must not be empty. The index is kept below the size, since r x size can round
// up to the size for r just below 1.
template <class T> const T& getRandomElementOf(stage::Stage& stage, const std::vector<T>& list)
{
    STAGE_ASSERT(!list.empty(), "getRandomElementOf needs a list with elements");
    const auto index = std::size_t(std::floor(stage.random() * double(list.size())));
    return list[index < list.size() ? index : list.size() - 1];
}

}  // namespace poppet
