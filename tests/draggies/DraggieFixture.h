// The draggie tests' game: past the splash and the title, dressing the first character, with a
// player's moves on the draggie panels (page to a panel, press a piece where it shows, drag to a
// point of the display, release) and the three panels as named rows of the names the game must
// use. Every test of tests/draggies builds on it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "menu/MenuPanel.h"
#include "stage/Clip.h"
#include "stage/Stage.h"
#include "tests/support/GameHarness.h"

namespace draggietest {

inline const std::string kMenu = "characters.#top.panels.";
inline const std::string kGirl = "characters.#top.girl.";

// A control of a panel and the name of its handler.
struct Control {
    std::string name, key;
};

// One draggie panel as the player and the tests meet it.
struct PanelCase {
    const char* name;
    int panel;
    std::string palette;
    int piece;  // a piece shown when the panel first opens
    std::string down, release, mouse;  // press on a piece, release on the stage, press on a copy
    Control placement;  // a click
    int startLevel;
    std::vector<std::string> levels;  // per level, the doll container a dropped copy stays in
    std::vector<std::string> tinted;  // the sub-layers whose tints a copy takes
    Control flip, turnRight, turnLeft, shrink, enlarge;  // the tool buttons, on the press
    Control clear;  // a click
    std::vector<std::string> cleared;  // what the clear empties
};

inline void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

inline const std::vector<PanelCase>& panelCases()
{
    static const std::vector<PanelCase> rows = {
        {"hair", 3, "hairDraggies", 7, "hairsDownFunction", "releasehairs", "mousehairs",
         {"placement", "placementClick"}, 4,
         {"hairsContainer", "hairsContainer2", "hairsContainer3", "hairsContainer4"},
         {"lines", "colours1", "colours2", "colours3"},
         {"fliphairs", "fliphairssClick"}, {"turnhairsRight", "turnhairssRightClick"},
         {"turnhairsLeft", "turnhairssLeftClick"}, {"shrinkhairs", "shrinkhairssClick"},
         {"enlargehairs", "enlargehairssClick"}, {"clearhairs", "clearhairsToggle"},
         {"hairsContainer", "hairsContainer2", "hairsContainer3", "hairsContainer4"}},
        {"fabric", 15, "draggies", 55, "draggieDownFunction", "releaseDraggies", "mouseDraggies",
         {"draggiePlacement", "draggiePlacementClick"}, 1,
         {"draggieContainer", "draggieContainer2", "fabricContainer", "body.draggieContainer", "draggieContainer3",
          "draggieContainer4"},
         {"lines", "shapes", "lines2", "shapes2"},
         {"flipDraggies", "flipDraggiesClick"}, {"turnDraggiesRight", "turnDraggiesRightClick"},
         {"turnDraggiesLeft", "turnDraggiesLeftClick"}, {"shrinkDraggies", "shrinkDraggiesClick"},
         {"enlargeDraggies", "enlargeDraggiesClick"}, {"clearDraggies", "clearDraggiesToggle"},
         {"draggieContainer", "draggieContainer2", "draggieContainer3", "draggieContainer4", "body.draggieContainer",
          "fabricContainer"}},
        {"animals", 16, "animals", 0, "animalDownFunction", "releaseAnimals", "mouseAnimals",
         {"animalPlacement", "animalPlacementClick"}, 3,
         {"draggieContainer", "draggieContainer2", "draggieContainer3", "draggieContainer4"},
         {"lines", "shapes", "lines2", "shapes2"},
         {"flipAnimals", "flipAnimalsClick"}, {"turnAnimalsRight", "turnAnimalsRightClick"},
         {"turnAnimalsLeft", "turnAnimalsLeftClick"}, {"shrinkAnimals", "shrinkAnimalsClick"},
         {"enlargeAnimals", "enlargeAnimalsClick"}, {"clearAnimals", "clearAnimalsToggle"},
         {"draggieContainer", "draggieContainer2", "draggieContainer3", "draggieContainer4"}},
    };
    return rows;
}

inline const PanelCase& panelCase(int panel)
{
    for (const PanelCase& c : panelCases())
        if (c.panel == panel) return c;
    return panelCases().front();
}

inline std::string caseName(const testing::TestParamInfo<PanelCase>& info) { return info.param.name; }

class DraggieGame {
public:
    explicit DraggieGame(int width = 375, int height = 812) : h(width, height)
    {
        h.tick(80);  // the splash plays out
        if (!h.tapNode("titleScreen.playGame")) std::abort();
        h.tick(2);
    }

    testsupport::GameHarness h;

    poppet::MenuPanel& menu() { return *poppet::menuOf(h.get<stage::Node>("characters.#top.panels")); }
    stage::Stage& stage() { return h.stage(); }
    stage::Node& node(const std::string& belowMenu) { return h.get<stage::Node>(kMenu + belowMenu); }
    stage::Container& container(const std::string& belowMenu) { return h.get<stage::Container>(kMenu + belowMenu); }
    stage::Container& doll(const std::string& path = "")
    {
        return h.get<stage::Container>(path.empty() ? "characters.#top.girl" : kGirl + path);
    }

    // Pages with the arrows, as a player does, to panel n.
    void pageTo(int n)
    {
        while (menu().currentPanel < n) ASSERT_TRUE(h.tapNode(kMenu + "nextPanel"));
        while (menu().currentPanel > n) ASSERT_TRUE(h.tapNode(kMenu + "prevPanel"));
        h.tick();
    }
    // Taps a control of panel n.
    void tap(int n, const std::string& control) { ASSERT_TRUE(h.tapNode(kMenu + panelOf(n) + control)); }
    static std::string panelOf(int n) { return "panels" + std::to_string(n) + "."; }

    stage::Rect screenBox(const stage::Node& n) { return n.boundsIn(&stage().root()); }
    static stage::Point centreOf(const stage::Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    // Where the player presses a piece: a point of it that targets it.
    stage::Point pointOf(const std::string& belowMenu) { return h.pointOf(kMenu + belowMenu); }

    // Press at `from`, a few moves each followed by a tick to `to`, release there, one tick. The
    // node the press started dragging, if any, is returned (null once it is gone).
    stage::NodeRef dragFromTo(stage::Point from, stage::Point to, int steps = 4)
    {
        h.press(from.x, from.y);
        stage::NodeRef dragged(stage().draggedNode());
        for (int i = 1; i <= steps; ++i) {
            h.move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
            h.tick();
        }
        h.release(to.x, to.y);
        h.tick();
        return dragged;
    }
    // A copy of a piece of panel n's palette dragged from where it shows to `to`.
    stage::NodeRef place(const PanelCase& c, int piece, stage::Point to)
    {
        return dragFromTo(pointOf(panelOf(c.panel) + c.palette + ".#" + std::to_string(piece)), to);
    }
    // A point on the doll's torso, where every kind of draggie may go.
    stage::Point onTheDoll()
    {
        const stage::Rect body = screenBox(doll("body"));
        return {body.x + body.width / 2, body.y + body.height * 0.35};
    }
    // The first y of the bottom fifth of the display.
    double deleteLine() { return stage().height() - 0.2 * stage().height(); }

    int logCount(const std::string& line)
    {
        int n = 0;
        for (const std::string& l : h.logLines()) n += l == line;
        return n;
    }
};

inline bool near(const stage::Rect& a, const stage::Rect& b, double tolerance)
{
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
           std::abs(a.width - b.width) <= tolerance && std::abs(a.height - b.height) <= tolerance;
}

inline std::string show(const stage::Rect& r)
{
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

}  // namespace draggietest
