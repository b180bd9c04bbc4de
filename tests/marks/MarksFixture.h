// The marks' tests: the whole game at a display size and seed, past the splash and the title,
// with helpers that read the selection marks the way a player sees them (which child a ring
// frames, which look it wears, the ring's colour on the display) and find the pressed look.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/MarksContract.h"
#include "menu/SelectionMarks.h"
#include "stage/Clip.h"
#include "stage/Container.h"
#include "stage/Stage.h"
#include "tests/support/GameHarness.h"

namespace markstest {

inline const std::string kMenu = "characters.#top.panels.";
inline const std::string kGirl = "characters.#top.girl.";

// A ring as it stands: the box it frames in its host's units and its look.
struct Ring {
    stage::Rect box;
    int look;            // assets::marks::kChosenLook or kWornLook
    bool badgeShown;
    const stage::Clip* clip;
};

class MarksFixture {
public:
    explicit MarksFixture(int width = 375, int height = 812, uint64_t seed = 1) : h(width, height, seed) {}

    void startGame()
    {
        h.tick(80);
        ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
        h.tick(2);
    }
    // Pages forward from the face panel to panel n.
    void openPanel(int n)
    {
        for (int i = 1; i < n; ++i) ASSERT_TRUE(h.tapNode(kMenu + "nextPanel"));
        h.tick();
    }
    void toScene()
    {
        for (int i = 0; i < 16; ++i) ASSERT_TRUE(h.tapNode(kMenu + "nextPanel"));
        ASSERT_TRUE(h.tapNode(kMenu + "panels17.doneDoll"));
        h.tick(2);
    }

    stage::Node& node(const std::string& path) { return h.get<stage::Node>(path); }

    // The rings shown on a host (a panel, the scene bar).
    std::vector<Ring> rings(const std::string& host)
    {
        std::vector<Ring> out;
        auto* layer = dynamic_cast<stage::Container*>(h.find(host + ".selectionMarks"));
        if (!layer || !layer->visible()) return out;
        for (const auto& child : layer->children()) {
            auto* clip = dynamic_cast<const stage::Clip*>(child.get());
            if (!clip || !clip->visible()) continue;
            const stage::Node* tl = clip->childByName(assets::marks::kTopLeft);
            const stage::Node* br = clip->childByName(assets::marks::kBottomRight);
            const stage::Node* badge = clip->childByName(assets::marks::kBadge);
            if (!tl || !br) continue;
            out.push_back({{tl->x(), tl->y(), br->x() - tl->x(), br->y() - tl->y()},
                           clip->currentFrame(),
                           badge && badge->visible(),
                           clip});
        }
        return out;
    }

    // The ring around `child` of host (its box, as far as a strip's window lets it show, within
    // a few units), or none.
    std::optional<Ring> ringAround(const std::string& host, const std::string& child)
    {
        // In the marks' own layer's units, which are the host's but for where it stands.
        const stage::Node* layer = h.find(host + ".selectionMarks");
        if (!layer) return std::nullopt;
        const stage::Rect box = poppet::shownBounds(node(host + "." + child), *layer);
        for (const Ring& r : rings(host)) {
            // A strip's window may pull the ring in top and bottom, by as much as its swatches
            // overhang it; along the strip the ring keeps to the swatch.
            constexpr double kAlong = 0.5, kAcross = 8;
            if (std::abs(r.box.x - box.x) <= kAlong && std::abs(r.box.right() - box.right()) <= kAlong &&
                std::abs(r.box.y - box.y) <= kAcross && std::abs(r.box.bottom() - box.bottom()) <= kAcross)
                return r;
        }
        return std::nullopt;
    }

    // The children of a control that wear a ring.
    std::vector<int> ringedChildren(const std::string& host, const std::string& control)
    {
        std::vector<int> out;
        auto& list = h.get<stage::Container>(host + "." + control);
        for (int i = 0; i < list.numChildren(); ++i)
            if (ringAround(host, control + ".#" + std::to_string(i))) out.push_back(i);
        return out;
    }

    // A display point on the middle of a ring's top side.
    stage::Point ringTop(const Ring& r)
    {
        return r.clip->parent()->localToGlobal({r.box.x + r.box.width / 2, r.box.y});
    }

    // The pressed look, when it shows.
    const stage::Clip* pressedLook(const std::string& host)
    {
        auto& hostNode = h.get<stage::Container>(host);
        auto* look = dynamic_cast<const stage::Clip*>(hostNode.childByName("pressedLook"));
        return look && look->visible() ? look : nullptr;
    }

    testsupport::GameHarness h;
};

}  // namespace markstest
