// Each way a row tells the current choice, on a tiny host made in code (three previews, a
// choice layer of three pieces, an off button) so the rules the panels of garments and
// accessories will use are pinned before they do: piece i shown, the piece of the same name
// shown, the menu's pattern number, the menu's gold flag, the same frame, the same opacity, the
// source hidden. A ring is fitted round the chosen child and a hidden layer wears none.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menu/MenuPanel.h"
#include "stage/AssetLibrary.h"
#include "stage/Graphics.h"
#include "stage/Shape.h"
#include "stage/Timeline.h"
#include "tests/marks/MarksFixture.h"

namespace markstest {
namespace {

using poppet::Chosen;
using poppet::MarkRow;
using poppet::MenuPanel;

struct World {
    stage::Container host, source;
    stage::Container* list = nullptr;
    stage::Container* pieces = nullptr;
    stage::Node* off = nullptr;
};

struct RuleCase {
    const char* name;
    MarkRow row;
    std::function<void(World&, MenuPanel&)> arrange;
    std::vector<int> expected;  // children of `list` ringed; {-1}: the off button
};

std::unique_ptr<stage::Clip> clipAt(const std::string& name, double x, int frames = 3)
{
    auto timeline = std::make_shared<stage::Timeline>();
    for (int i = 0; i < frames; ++i) timeline->addFrame();
    auto clip = std::make_unique<stage::Clip>(timeline);
    clip->setName(name);
    clip->setX(x);
    // Something to measure: a 40-unit square.
    auto shape = std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>([] {
        stage::GraphicsData g;
        g.beginFill(stage::Rgba::fromHex(0xffffff)).drawRect(0, 0, 40, 40).endFill();
        return g;
    }()));
    clip->addChild(std::move(shape));
    return clip;
}

void show(stage::Container& layer, int shown)
{
    for (int i = 0; i < layer.numChildren(); ++i) layer.childAt(i)->setVisible(i == shown);
}

const RuleCase kRules[] = {
    {"shownPiece", {"list", Chosen::ShownPiece, "pieces"}, [](World& w, MenuPanel&) { show(*w.pieces, 2); }, {2}},
    {"shownPieceNoneShown", {"list", Chosen::ShownPiece, "pieces"}, [](World& w, MenuPanel&) { show(*w.pieces, -1); }, {}},
    {"namedPiece", {"list", Chosen::NamedPiece, "pieces"}, [](World& w, MenuPanel&) { show(*w.pieces, 1); }, {1}},
    {"menuNumber", {"list", Chosen::MenuNumber, {}, {}, poppet::Look::Ring, &MenuPanel::currentTopsPattern},
     [](World&, MenuPanel& menu) { menu.currentTopsPattern = 3; }, {2}},
    {"menuFlagOn", {"off", Chosen::MenuFlag, {}, {}, poppet::Look::Ring, nullptr, &MenuPanel::goldTops},
     [](World&, MenuPanel& menu) { menu.goldTops = true; }, {-1}},
    {"menuFlagOff", {"off", Chosen::MenuFlag, {}, {}, poppet::Look::Ring, nullptr, &MenuPanel::goldTops},
     [](World&, MenuPanel& menu) { menu.goldTops = false; }, {}},
    {"sameFrame", {"list", Chosen::SameFrame, "pieces.#0"},
     [](World& w, MenuPanel&) {
         for (int i = 0; i < 3; ++i) dynamic_cast<stage::Clip*>(w.list->childAt(i))->gotoAndStop(i + 1);
         dynamic_cast<stage::Clip*>(w.pieces->childAt(0))->gotoAndStop(2);
     },
     {1}},
    {"sameFrameWhileHidden", {"list", Chosen::SameFrame, "pieces.#0"},
     [](World& w, MenuPanel&) {
         for (int i = 0; i < 3; ++i) dynamic_cast<stage::Clip*>(w.list->childAt(i))->gotoAndStop(i + 1);
         w.pieces->setVisible(false);  // what is not worn is not marked
     },
     {}},
    {"sameOpacityWhileHidden", {"list", Chosen::SameOpacity, "pieces.#0"},
     [](World& w, MenuPanel&) {
         for (int i = 0; i < 3; ++i) w.list->childAt(i)->setAlpha(0.25 * (i + 1));
         w.pieces->childAt(0)->setAlpha(0.75);
         w.pieces->setVisible(false);  // an opacity is kept for when the layer shows again
     },
     {2}},
    {"sourceHidden", {"off", Chosen::SourceHidden, "pieces.#1"},
     [](World& w, MenuPanel&) { w.pieces->childAt(1)->setVisible(false); }, {-1}},
};

class MarkRulesTest : public testing::TestWithParam<RuleCase> {};

TEST_P(MarkRulesTest, RingsTheChosenChild)
{
    const RuleCase& c = GetParam();
    testsupport::GameHarness h;
    World w;
    auto list = std::make_unique<stage::Container>();
    list->setName("list");
    auto pieces = std::make_unique<stage::Container>();
    pieces->setName("pieces");
    for (int i = 0; i < 3; ++i) {
        list->addChild(clipAt("piece" + std::to_string(i), 50.0 * i));
        pieces->addChild(clipAt("piece" + std::to_string(i), 0));
    }
    w.list = &w.host.add(std::move(list));
    w.off = &w.host.addChild(clipAt("off", 200));
    w.pieces = &w.source.add(std::move(pieces));
    stage::Clip menuClip;
    MenuPanel menu(menuClip, h.stage());
    c.arrange(w, menu);

    const std::vector<MarkRow> rows = {c.row};
    poppet::SelectionMarks marks(w.host, rows, h.stage().library());
    const poppet::MarkSources sources{&w.source, &menu};
    marks.refresh(sources);

    std::vector<int> ringed;
    for (stage::Node* n : marks.marked(rows[0], sources)) ringed.push_back(n == w.off ? -1 : n->indexInParent());
    EXPECT_EQ(ringed, c.expected);
    // As many rings show as children are chosen, each round its child.
    int shown = 0;
    for (const auto& mark : marks.layer()->children()) {
        if (!mark->visible()) continue;
        ++shown;
        auto* clip = dynamic_cast<stage::Clip*>(mark.get());
        ASSERT_NE(clip, nullptr);
        const stage::Node* corner = clip->childByName(assets::marks::kTopLeft);
        const stage::Node* chosen = c.expected.front() < 0 ? w.off : w.list->childAt(c.expected.front());
        EXPECT_NEAR(corner->x(), chosen->boundsIn(&w.host).x, 1e-9);
    }
    EXPECT_EQ(shown, int(c.expected.size()));
}

INSTANTIATE_TEST_SUITE_P(Rules, MarkRulesTest, testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace markstest
