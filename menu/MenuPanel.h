// MenuPanel: the dressing menu of one character (class key "menuPanel"), the `panels` child
// of `xgirl`. It pages through seventeen panels with the arrows (menu/Navigator.h), and keeps
// the few fields the handlers share: the current panel and tabs, placement levels, pattern
// numbers and gold flags, the swipe state of the colour strips and the last sampled colours.
// What it cannot know from below it is handed: the panels' rows and the initial look with its
// setup (menu/MenuSetup.h), the done action by the shell. Peers: menu/MenuStartup.h (the
// second-frame start-up), menu/ColourStrip.h (swipe), menu/Sampling.h.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "stage/Clip.h"
#include "stage/ColorTransform.h"
#include "stage/Node.h"
#include "stage/Stage.h"

namespace stage { class Surface; }

namespace poppet {

struct MenuSetup;
class MenuMarks;

class MenuPanel : public stage::Behaviour {
public:
    // What the done button runs, given this menu's clip.
    using DoneAction = std::function<void(stage::Clip& menu)>;

    // Without a setup the menu pages nowhere and deals no look (a strip or sampling fixture).
    MenuPanel(stage::Clip& clip, stage::Stage& stage, std::shared_ptr<const MenuSetup> setup = nullptr);
    ~MenuPanel() override;

    stage::Clip& clip() const { return m_clip; }
    stage::Stage& stage() const { return m_stage; }
    const MenuSetup& setup() const;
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

    // Navigation, by the navigator of the setup.
    void nextPanelClick();
    void prevPanelClick();
    void panelsAdd(int n);     // runs panels<n>add
    void panelsRemove(int n);  // runs panels<n>remove
    void scaleGirl(double z);

    // The done button of panel 17.
    void setDoneAction(DoneAction action) { m_doneAction = std::move(action); }
    void doneDollClick();

    // The selection marks and the pressed look (menu/MenuMarks.h); started by the start-up.
    void startMarks();
    MenuMarks* marks() const { return m_marks.get(); }

private:
    stage::Clip& m_clip;
    stage::Stage& m_stage;
    std::shared_ptr<const MenuSetup> m_setup;
    DoneAction m_doneAction;
    std::unique_ptr<MenuMarks> m_marks;
};

// Finds the menu behaviour of a node made from "menuPanel" (null otherwise).
MenuPanel* menuOf(stage::Node& node);

}  // namespace poppet
