// Each way a row tells the current choice, on a tiny host made in code (three previews, a
// choice layer of three pieces, an off button, a palette of three pieces) so the rules the
// panels use are pinned on their own: piece i shown, the piece of the same name shown, the
// menu's pattern number, the menu's gold flag, the same frame, the same opacity, the source
// hidden or shown; a source read from the host itself or from the first shown palette piece
// that has it; and the cross of a take-off row only where its test says a second tap takes the
// choice off. A ring is fitted round the chosen child and a hidden layer wears none.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Layers.h"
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
    stage::Container* palette = nullptr;  // in the host
    stage::Node* off = nullptr;
};

struct RuleCase {
    const char* name;
    MarkRow row;
    std::function<void(World&, MenuPanel&)> arrange;
    std::vector<int> expected;  // children of `list` ringed; {-1}: the off button
    int look = 0;               // the ring's frame, where it matters
};

std::unique_ptr<stage::Clip> clipAt(const std::string& name, double x, int frames = 3)
{
    auto timeline = std::make_shared<stage::Timeline>();
    for (int i = 0; i < frames; ++i) timeline->addFrame();
    auto clip = std::make_unique<stage::Clip>(timeline);
    clip->setName(name);
    clip->setX(x);
    // Something to measure: a 40-unit square, the clip's `shape`.
    auto shape = std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>([] {
        stage::GraphicsData g;
        g.beginFill(stage::Rgba::fromHex(0xffffff)).drawRect(0, 0, 40, 40).endFill();
        return g;
    }()));
    shape->setName("shape");
    clip->addChild(std::move(shape));
    return clip;
}

void show(stage::Container& layer, int shown)
{
    for (int i = 0; i < layer.numChildren(); ++i) layer.childAt(i)->setVisible(i == shown);
}

// The previews drawn at opacities a quarter, a half and three quarters, like an alpha row.
void alphaRow(World& w)
{
    for (int i = 0; i < 3; ++i) w.list->childAt(i)->setAlpha(0.25 * (i + 1));
}

MarkRow takeOffRow(bool (*takesOff)(stage::Node&, stage::Node&))
{
    return {.control = "list", .chosen = Chosen::ShownPiece, .source = "pieces", .look = poppet::Look::TakeOff,
            .takesOff = takesOff};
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
    {"sourceShown", {"off", Chosen::SourceShown, "pieces.#1"}, [](World& w, MenuPanel&) { show(*w.pieces, 1); }, {-1}},
    {"sourceShownWhileHidden", {"off", Chosen::SourceShown, "pieces.#1"},
     [](World& w, MenuPanel&) { show(*w.pieces, 0); }, {}},
    {"fromHost", {.control = "list", .chosen = Chosen::SameOpacity, .source = "off", .from = poppet::From::Host},
     [](World& w, MenuPanel&) {
         alphaRow(w);
         w.off->setAlpha(0.5);
     },
     {1}},
    // The first palette piece is hidden, the second has no `shape`: the third tells.
    {"fromShownChild",
     {.control = "list", .chosen = Chosen::SameOpacity, .source = "shape", .from = poppet::From::ShownChild, .within = "palette"},
     [](World& w, MenuPanel&) {
         alphaRow(w);
         w.palette->childAt(0)->setVisible(false);
         poppet::nodeAt(w.palette->childAt(0), "shape")->setAlpha(0.25);
         poppet::nodeAt(w.palette->childAt(1), "shape")->setName("other");
         poppet::nodeAt(w.palette->childAt(2), "shape")->setAlpha(0.75);
     },
     {2}},
    {"fromShownChildNoneShown",
     {.control = "list", .chosen = Chosen::SameOpacity, .source = "shape", .from = poppet::From::ShownChild, .within = "palette"},
     [](World& w, MenuPanel&) {
         alphaRow(w);
         for (int i = 0; i < 3; ++i) w.palette->childAt(i)->setVisible(false);
     },
     {}},
    {"takesOff", takeOffRow([](stage::Node&, stage::Node&) { return true; }),
     [](World& w, MenuPanel&) { show(*w.pieces, 1); }, {1}, assets::marks::kWornLook},
    {"takesOffNotNow", takeOffRow([](stage::Node&, stage::Node&) { return false; }),
     [](World& w, MenuPanel&) { show(*w.pieces, 1); }, {1}, assets::marks::kChosenLook},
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
    auto palette = std::make_unique<stage::Container>();
    palette->setName("palette");
    for (int i = 0; i < 3; ++i) palette->addChild(clipAt("piece" + std::to_string(i), 50.0 * i));
    palette->setY(100);
    w.palette = &w.host.add(std::move(palette));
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
        if (c.look != 0) EXPECT_EQ(clip->currentFrame(), c.look);
    }
    EXPECT_EQ(shown, int(c.expected.size()));
}

INSTANTIATE_TEST_SUITE_P(Rules, MarkRulesTest, testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace markstest
