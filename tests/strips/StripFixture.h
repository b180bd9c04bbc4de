// A tiny game for the strip tests, built in code: a menu clip ("stripMenu", with the real
// MenuPanel behaviour) on a 720 x 400 display, holding one strip: a plain 80-unit-high band of
// the given width at x 0, y 100, wired to the swipe. Tests press, move, release and tick it
// through the headless host, or sample swatches built in code.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "host/common/HeadlessHost.h"
#include "menu/ColourStrip.h"
#include "menu/MenuPanel.h"
#include "stage/AssetLibrary.h"
#include "stage/Clip.h"
#include "stage/Shape.h"

namespace stripstest {

inline constexpr double kStripY = 100;
inline constexpr double kStripHeight = 80;

class StripFixture {
public:
    explicit StripFixture(double stripWidth)
        : m_host(options(), [stripWidth](stage::AssetLibrary& library) { registerFixture(library, stripWidth); })
    {
        if (!m_host.start()) ADD_FAILURE() << "fixture did not start";
    }

    host::HeadlessHost& host() { return m_host; }
    stage::Stage& stage() { return m_host.stage(); }
    stage::Clip& menuClip() { return static_cast<stage::Clip&>(*m_host.root()); }
    poppet::MenuPanel& menu() { return *menuClip().behaviour<poppet::MenuPanel>(); }
    stage::Container& strip() { return *menuClip().child<stage::Container>("strip"); }
    bool ticking() { return menuClip().hasListener(stage::EventType::EnterFrame, "enterFrameItemSwipe"); }

private:
    static host::HeadlessOptions options()
    {
        host::HeadlessOptions o;
        o.width = 720;
        o.height = 400;
        o.rootKey = "stripMenu";
        return o;
    }

    static void registerFixture(stage::AssetLibrary& library, double stripWidth)
    {
        library.registerArt("stripMenu", [stripWidth](stage::AssetLibrary&) {
            auto menu = std::make_unique<stage::Clip>();
            auto strip = std::make_unique<stage::Container>();
            strip->setName("strip");
            stage::GraphicsData band;
            band.beginFill(stage::Rgba::fromHex(0x88aacc)).drawRect(0, 0, stripWidth, kStripHeight).endFill();
            strip->addChild(std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(band)));
            strip->setY(kStripY);
            menu->addChild(std::move(strip));
            return std::unique_ptr<stage::Node>(std::move(menu));
        });
        library.bindClass("stripMenu", [](stage::Node& node, stage::Stage& stage) {
            auto& clip = static_cast<stage::Clip&>(node);
            auto menu = std::make_unique<poppet::MenuPanel>(clip, stage);
            auto& panel = *menu;
            node.setBehaviour(std::move(menu));
            poppet::wireSwipe(panel, *clip.child<stage::Container>("strip"));
        });
    }

    host::HeadlessHost m_host;
};

}  // namespace stripstest
