// The accessory panels' tests: the game dressing the first character, paged to one of panels 11
// to 14 with the arrows, with the doll's layers by path and a display point where a layer of
// the doll shows in front; TabTest, the same on one tab of the panel for tables of cases.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "art/panels/AccessoryColours.h"
#include "stage/Clip.h"
#include "stage/Stage.h"
#include "tests/support/PanelFixture.h"

namespace accessorytest {

inline const std::string kMenu = testsupport::kMenuPath;
inline const std::string kGirl = testsupport::kGirlPath;

using testsupport::solid;
using art::strips::SwatchColours;

// The swatches of every scrolling strip of these panels, as the art draws them.
inline const std::vector<SwatchColours>& garmentSwatches()
{
    static const std::vector<SwatchColours> swatches = art::accessories::garmentSwatches();
    return swatches;
}

// The RGB of a solid tint.
inline stage::Rgba tintOf(const stage::Node& layer)
{
    const stage::ColorTransform& t = layer.colorTransform();
    return {uint8_t(t.redOffset), uint8_t(t.greenOffset), uint8_t(t.blueOffset), 255};
}

inline bool near(stage::Rgba a, stage::Rgba b, int tolerance = 2)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class AccessoryFixture : public testsupport::PanelFixture {
protected:
    static constexpr double kWidth = 375, kHeight = 812;  // the fixture's display

    explicit AccessoryFixture(int panel)
        : PanelFixture("panels" + std::to_string(panel) + "."), m_panel(panel)
    {
    }

    void SetUp() override
    {
        PanelFixture::SetUp();
        for (int n = 1; n < m_panel; ++n) ASSERT_TRUE(h.tapNode(kMenu + "nextPanel"));
        ASSERT_EQ(menu().currentPanel, m_panel);
    }

    stage::Node& doll(const std::string& path) { return h.get<stage::Node>(kGirl + path); }
    int frameOf(const std::string& dollPath) { return h.get<stage::Clip>(kGirl + dollPath).currentFrame(); }

    // A display point where the front-most drawing, there and a pixel round it, is part of
    // the doll's layer at `dollPath`, so its pixel shows that layer's own paint (none when the
    // layer shows nowhere on the display).
    std::optional<stage::Point> pointShowing(const std::string& dollPath)
    {
        stage::Node& layer = doll(dollPath);
        auto inFront = [&](double x, double y) {
            if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return false;
            auto hits = h.stage().objectsUnderPoint({x, y});
            return !hits.empty() && layer.isAncestorOf(*hits.back().node);
        };
        const stage::Rect b = layer.boundsIn(&h.root());
        for (double y = std::floor(b.y) + 1.5; y < b.y + b.height - 1; y += 1)
            for (double x = std::floor(b.x) + 1.5; x < b.x + b.width - 1; x += 1)
                if (inFront(x, y) && inFront(x - 1, y - 1) && inFront(x + 1, y - 1) && inFront(x - 1, y + 1) &&
                    inFront(x + 1, y + 1))
                    return stage::Point{x, y};
        return std::nullopt;
    }
    stage::Rgba pixelAt(stage::Point p) { return h.pixel(int(p.x), int(p.y)); }

    const int m_panel;
};

// A case on one tab of a panel, reached by the arrows and a tap on the tab (tab 0: no tab).
struct OnTab {
    int panel;
    int tab;
};

template <class Case> class TabTest : public AccessoryFixture, public testing::WithParamInterface<Case> {
protected:
    TabTest() : AccessoryFixture(testing::WithParamInterface<Case>::GetParam().at.panel) {}
    void SetUp() override
    {
        AccessoryFixture::SetUp();
        if (const int tab = this->GetParam().at.tab; tab > 0) {
            ASSERT_TRUE(this->tap("tab" + std::to_string(tab)));
        }
    }
    static std::string preview(const std::string& row, int i) { return row + ".#" + std::to_string(i); }
    std::vector<stage::Node*> previews(const std::string& row)
    {
        std::vector<stage::Node*> out;
        for (const auto& child : h.get<stage::Container>(panelPath + row).children()) out.push_back(child.get());
        return out;
    }
};

// A sub-layer of a preview or piece (a failure when it lacks it).
inline stage::Node& subOf(stage::Node* holder, const std::string& name)
{
    stage::Node* sub = dynamic_cast<stage::Container&>(*holder).childByName(name);
    if (!sub) {
        ADD_FAILURE() << holder->name() << " has no " << name;
        std::abort();
    }
    return *sub;
}

// Cases print and are named by their names.
template <class Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}
template <class Case> std::string caseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

}  // namespace accessorytest
