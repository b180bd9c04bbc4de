// The draggie palettes as the player changes them: the tool buttons flip, turn and scale every
// piece (within their limits, a mirror kept), placed copies stay as they were and the next copy
// takes the new look; the tabs of panels 15 and 16 show their pieces and controls; the colour
// strips and alpha rows tint the current tab's pieces (the alpha rows of panel 16 always the
// tab-2 animals) and a copy carries colour and opacity onto the doll, in its pixels too; the hair
// pieces take a new hair colour at the next opening of panel 3.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/draggies/DraggieFixture.h"

namespace draggietest {
namespace {

using stage::ColorTransform;

// Googletest builds a new fixture object for each test and panel, so g starts as a fresh game and
// no flip, turn or scale leaks from one test into the next.
class PaletteTest : public testing::TestWithParam<PanelCase> {
protected:
    const PanelCase& c() const { return GetParam(); }
    stage::Container& palette() { return g.container(DraggieGame::panelOf(c().panel) + c().palette); }
    // Each tap is one step of the tool, so a count of presses is a count of steps.
    void press(const Control& tool, int times = 1)
    {
        for (int i = 0; i < times; ++i) g.tap(c().panel, tool.name);
    }
    // Every piece, whatever its tab.
    void forEachPiece(const std::function<void(const stage::Node&)>& check)
    {
        // Walks the palette's children directly, so pieces hidden by the current tab are checked
        // as well as those on show.
        for (const auto& piece : palette().children()) check(*piece);
    }
    DraggieGame g;
};

// ---- Transforms -----------------------------------------------------------------------------

TEST_P(PaletteTest, ToolsFlipAndTurnEveryPieceAndOnlyTheNextCopyTakesIt)
{
    g.pageTo(c().panel);
    // This copy is taken before any tool is pressed. It is the control for the check that later
    // presses do not reach back to placed copies.
    stage::NodeRef before = g.place(c(), c().piece, g.onTheDoll());
    ASSERT_TRUE(before);

    press(c().flip);
    // Two steps right and one left leave a net single step, which the checks below read as a
    // rotation of 10. The flip shows only in scale x, as -1, while scale y stays 1.
    press(c().turnRight, 2);
    press(c().turnLeft);
    forEachPiece([](const stage::Node& p) {
        EXPECT_EQ(p.scaleX(), -1) << p.name();
        EXPECT_EQ(p.scaleY(), 1) << p.name();
        EXPECT_EQ(p.rotation(), 10) << p.name();
    });
    EXPECT_EQ(before->scaleX(), 1);
    EXPECT_EQ(before->rotation(), 0);

    // The suffix .# followed by a number picks a child by its index, so this path leads to the
    // same piece that was copied above.
    const std::string path = DraggieGame::panelOf(c().panel) + c().palette + ".#" + std::to_string(c().piece);
    const stage::Point at = g.pointOf(path);
    // The button is held down here without a release, because the copy can be looked at as the
    // dragged node only while the drag is running.
    g.h.press(at.x, at.y);
    stage::Node* copy = g.stage().draggedNode();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->scaleX(), -1);
    EXPECT_EQ(copy->rotation(), 10);
    // Flipping and turning move a piece's box about its origin, so equal scale and rotation alone
    // would not prove the position. The boxes on screen are compared too, with a tolerance of 1.0.
    EXPECT_TRUE(near(g.screenBox(*copy), g.screenBox(g.node(path)), 1.0)) << "a turned, mirrored copy still lands on its piece";
    // Ends the drag begun above, 300 higher than where it started.
    g.h.release(at.x, at.y - 300);
}

TEST_P(PaletteTest, ScalingStopsAtItsLimitsEitherWayAndAMirrorStaysMirrored)
{
    g.pageTo(c().panel);
    // The reference is kept through all the presses, so it relies on the palette changing its
    // pieces in place and not rebuilding them.
    const stage::Node& first = *palette().childAt(0);
    // Both passes run on the same game, so the second one needs the scale back at 1 when it
    // starts. The flip is pressed once, at the head of the second pass, and must then survive
    // every scaling press.
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "as drawn");
        if (mirrored) press(c().flip);
        // Presses of one button and the scale y after each; the fifth from 1 is refused.
        auto presses = [&](const Control& tool, int times) {
            std::vector<double> after;
            for (int i = 0; i < times; ++i) {
                press(tool);
                // Scale y is the one recorded because the flip does not touch its sign, so the
                // same limits serve both passes.
                after.push_back(first.scaleY());
            }
            return after;
        };
        const std::vector<double> shrunk = presses(c().shrink, 5);
        // Index 3 is the fourth press: four steps take 1 down to 0.6. The tolerance absorbs
        // rounding from repeated steps, whereas the refused fifth press must leave exactly the
        // same number, hence the strict comparison after it.
        EXPECT_NEAR(shrunk[3], 0.6, 1e-9);
        EXPECT_EQ(shrunk[4], shrunk[3]) << "the fifth shrink is refused";
        // Four steps up undo the four that took effect, from 0.6 to 1. Without them the next five
        // presses would start at 0.6 and never meet the upper limit.
        presses(c().enlarge, 4);
        const std::vector<double> grown = presses(c().enlarge, 5);
        EXPECT_NEAR(grown[3], 1.4, 1e-9);
        EXPECT_EQ(grown[4], grown[3]) << "the fifth enlarge is refused";
        forEachPiece([&](const stage::Node& p) {
            // Scale x must match scale y in size and differ only in sign: 1.4 and 1.4 as drawn,
            // -1.4 and 1.4 when mirrored.
            EXPECT_NEAR(p.scaleX(), (mirrored ? -1 : 1) * p.scaleY(), 1e-9) << p.name();
            EXPECT_NEAR(p.scaleY(), 1.4, 1e-9) << p.name();
        });
        // Returns from 1.4 to 1, which is the state the mirrored pass counts its presses from.
        presses(c().shrink, 4);
        EXPECT_NEAR(first.scaleY(), 1.0, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, PaletteTest, testing::ValuesIn(panelCases()), caseName);

// ---- Tabs -----------------------------------------------------------------------------------

struct TabCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int panel, tab;
    int first, last;  // the pieces it shows; last -1: to the end
    std::vector<std::string> shown, hidden;
};
// Googletest finds this overload by the argument's type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

// For each panel the ranges cover the palette without gap or overlap. On panel 15 they run against
// the tab order: tab 3 has 0 to 23, tab 2 has 24 to 53 and tab 1 the rest. Adding or removing a
// piece in the middle shifts the bounds after it.
const TabCase kTabs[] = {
    {"fabricRibbons", 15, 1, 54, -1, {"ribbon"}, {}},
    {"fabricPatches", 15, 2, 24, 53, {}, {"ribbon"}},
    {"fabricShapes", 15, 3, 0, 23, {}, {"ribbon"}},
    {"animalPets", 16, 1, 0, 12, {}, {"animalAlpha", "animalAlpha2"}},
    {"animalCritters", 16, 2, 13, 21, {"animalAlpha", "animalAlpha2"}, {}},
    {"animalMagic", 16, 3, 22, -1, {}, {"animalAlpha", "animalAlpha2"}},
};

class DraggieTabTest : public testing::TestWithParam<TabCase> {};

TEST_P(DraggieTabTest, ATabShowsItsPiecesAndControlsAndHidesTheRest)
{
    const TabCase& t = GetParam();
    DraggieGame g;
    g.pageTo(t.panel);
    // Tab 3 is approached from tab 1 and the others from tab 3, so the second tap always has a
    // change to make, even if the wanted tab is the one the panel opens on.
    g.tap(t.panel, "tab" + std::to_string(t.tab == 3 ? 1 : 3));  // from another tab
    g.tap(t.panel, "tab" + std::to_string(t.tab));
    // The menu keeps a separate current tab for each of the two panels.
    EXPECT_EQ(t.panel == 15 ? g.menu().currentDraggieTab : g.menu().currentAnimalTab, t.tab);
    auto& palette = g.container(DraggieGame::panelOf(t.panel) + panelCase(t.panel).palette);
    for (int i = 0; i < palette.numChildren(); ++i)
        EXPECT_EQ(palette.childAt(i)->visible(), i >= t.first && (t.last < 0 || i <= t.last)) << "piece " << i;
    for (const auto& name : t.shown) EXPECT_TRUE(g.node(DraggieGame::panelOf(t.panel) + name).visible()) << name;
    for (const auto& name : t.hidden) EXPECT_FALSE(g.node(DraggieGame::panelOf(t.panel) + name).visible()) << name;
}

INSTANTIATE_TEST_SUITE_P(Tabs, DraggieTabTest, testing::ValuesIn(kTabs),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Colours and opacities ------------------------------------------------------------------

// The tints of one sub-layer of every piece, by index (none where a piece lacks it).
std::vector<std::optional<ColorTransform>> tintsOf(stage::Container& palette, const std::string& part)
{
    // An entry is added for every piece, empty or not, so position i in the result is always piece
    // i in the palette.
    std::vector<std::optional<ColorTransform>> out;
    for (const auto& piece : palette.children()) {
        const stage::Node* layer = static_cast<stage::Container&>(*piece).childByName(part);
        // The tint is copied into the optional, so a list taken before a tap keeps the old values
        // after the palette is recoloured. The cast above needs every piece to be a container.
        out.push_back(layer ? std::optional(layer->colorTransform()) : std::nullopt);
    }
    return out;
}

// The tint is taken by value, so the caller's colour stays at its own opacity.
ColorTransform withAlpha(ColorTransform t, double alpha)
{
    t.alphaMultiplier = alpha;
    return t;
}

// Whether piece i keeps its old tint (outside `first`..`last`) or shows `expected` (inside).
void expectTints(const std::vector<std::optional<ColorTransform>>& now,
                 const std::vector<std::optional<ColorTransform>>& before, int first, int last,
                 const ColorTransform& expected, const std::string& part)
{
    for (size_t i = 0; i < now.size(); ++i) {
        if (!now[i]) continue;
        // Both ends count as inside. With 13 and 21, pieces 13 and 21 are tinted while 12 and 22
        // keep their old tint; a negative last leaves the range open at the top.
        const bool inTab = int(i) >= first && (last < 0 || int(i) <= last);
        // The old list is read at the same index without a check, so both lists must come from the
        // same palette and the same part, with no layers added or removed in between.
        EXPECT_EQ(*now[i], inTab ? expected : *before[i]) << part << " of piece " << i;
    }
}

TEST(FabricColours, TheStripAndAlphaRowTintTheCurrentTabAndTheNextCopyShowsBoth)
{
    DraggieGame g;
    // No tab is tapped in this test: the range from 54 on relies on the panel opening on tab 1.
    g.pageTo(15);
    const std::string panel = DraggieGame::panelOf(15);
    auto& palette = g.container(panel + "draggies");
    // All four snapshots must be taken before the first tap, or they would already hold the new
    // tints.
    const auto shapesBefore = tintsOf(palette, "shapes");
    const auto linesBefore = tintsOf(palette, "lines");
    const auto lines2Before = tintsOf(palette, "lines2");
    const auto shapes2Before = tintsOf(palette, "shapes2");

    // An opacity, then a colour: the colour brings shapes back to full opacity.
    g.tap(15, "draggieAlpha.#0");
    for (int i = 54; i < palette.numChildren(); ++i)
        EXPECT_EQ(tintsOf(palette, "shapes")[size_t(i)]->alphaMultiplier, 0.25) << i;
    g.tap(15, "draggieColours.#3");
    // Read after the tap, which sets both values, and copied so that later taps cannot change what
    // is expected. The whole transform is compared below, so an opacity left over from the earlier
    // tap would fail too.
    const ColorTransform fill = *g.menu().newColour, line = *g.menu().newColourLines;
    expectTints(tintsOf(palette, "shapes"), shapesBefore, 54, -1, fill, "shapes");
    expectTints(tintsOf(palette, "lines"), linesBefore, 54, -1, line, "lines");
    EXPECT_EQ(tintsOf(palette, "lines2"), lines2Before) << "a second part keeps its tint";
    EXPECT_EQ(tintsOf(palette, "shapes2"), shapes2Before);

    // A colour, then an opacity: both stay, and a copy takes both.
    g.tap(15, "draggieAlpha.#1");
    expectTints(tintsOf(palette, "shapes"), shapesBefore, 54, -1, withAlpha(fill, 0.5), "shapes");
    // Piece 55 lies in the range of the current tab, so it is on show to be dragged and has taken
    // the tints.
    stage::NodeRef copy = g.place(panelCase(15), 55, g.onTheDoll());
    ASSERT_TRUE(copy);
    EXPECT_EQ(static_cast<stage::Container&>(*copy.get()).childByName("shapes")->colorTransform(), withAlpha(fill, 0.5));
    // The alpha row fades only the fill: the outline on the copy still has the plain line tint.
    EXPECT_EQ(static_cast<stage::Container&>(*copy.get()).childByName("lines")->colorTransform(), line);
}

// A display point inside `part` of the copy, away from its edges, where the part is the front-most
// drawing (the invisible pad aside).
std::optional<stage::Point> pointOnTop(DraggieGame& g, stage::Container& copy, const std::string& part)
{
    const stage::Node* target = copy.childByName(part);
    // A copy may have no pad, so this can be null and is tested before use; the target part is
    // used unchecked and must exist.
    const stage::Node* pad = copy.childByName("pad");
    auto onTop = [&](stage::Point p) {
        auto hits = g.stage().objectsUnderPoint(p);
        // The hits are walked from the last, the front-most, backwards. Hits inside the pad are
        // passed over and the first other one decides, so a part covered by another drawing does
        // not count.
        for (auto it = hits.rbegin(); it != hits.rend(); ++it)
            if (!pad || !pad->isAncestorOf(*it->node)) return target->isAncestorOf(*it->node);
        return false;
    };
    const stage::Rect box = g.screenBox(copy);
    for (double y = box.y + 2; y < box.bottom() - 2; y += 1)
        for (double x = box.x + 2; x < box.right() - 2; x += 1) {
            // Moves the point to the centre of its pixel: 100.3 becomes 100.5, and cutting that to
            // a whole number later gives pixel 100, the same one that was tested.
            const stage::Point p{std::floor(x) + 0.5, std::floor(y) + 0.5};
            // The four neighbours two pixels away must show the part as well. Near an edge,
            // smoothing would mix in other colours and spoil the blend check.
            if (onTop(p) && onTop({p.x - 2, p.y}) && onTop({p.x + 2, p.y}) && onTop({p.x, p.y - 2}) &&
                onTop({p.x, p.y + 2}))
                return p;
        }
    return std::nullopt;
}

// The colour a tint at `alpha` paints over `behind`.
bool blendsTo(stage::Rgba seen, const ColorTransform& tint, stage::Rgba behind, double alpha)
{
    // Ordinary alpha blending, with a margin of 4 per channel for rounding. At alpha 0.3, a colour
    // of 200 over 100 gives 60 + 70 = 130, so 126 to 134 pass.
    auto channel = [&](double colour, double under, double got) { return std::abs(alpha * colour + (1 - alpha) * under - got) <= 4; };
    // The offsets stand for the colour itself, which holds for a solid tint, where nothing of the
    // layer's own colour remains.
    return channel(tint.redOffset, behind.r, seen.r) && channel(tint.greenOffset, behind.g, seen.g) &&
           channel(tint.blueOffset, behind.b, seen.b);
}

TEST(AnimalColours, TwoStripsAndTwoAlphaRowsRecolourAndFadeTheCritterOnTheDoll)
{
    DraggieGame g;
    g.pageTo(16);
    // Brings pieces 13 to 21 on show, so the strips tint them and piece 13 can be dragged later.
    g.tap(16, "tab2");
    auto& palette = g.container(DraggieGame::panelOf(16) + "animals");
    const auto shapesBefore = tintsOf(palette, "shapes");
    const auto shapes2Before = tintsOf(palette, "shapes2");
    const auto linesBefore = tintsOf(palette, "lines");
    const auto lines2Before = tintsOf(palette, "lines2");

    g.tap(16, "animalColours.#2");
    // Both strips report through the same two menu values, so each pick must be read before the
    // other strip is tapped.
    const ColorTransform fill = *g.menu().newColour, line = *g.menu().newColourLines;
    g.tap(16, "animalColours2.#3");
    const ColorTransform fill2 = *g.menu().newColour, line2 = *g.menu().newColourLines;
    // The opacities come after both colours because a colour pick resets its zone's opacity.
    g.tap(16, "animalAlpha.#0");   // 0.3
    g.tap(16, "animalAlpha2.#1");  // 0.6
    expectTints(tintsOf(palette, "shapes"), shapesBefore, 13, 21, withAlpha(fill, 0.3), "shapes");
    expectTints(tintsOf(palette, "lines"), linesBefore, 13, 21, line, "lines");
    expectTints(tintsOf(palette, "shapes2"), shapes2Before, 13, 21, withAlpha(fill2, 0.6), "shapes2");
    expectTints(tintsOf(palette, "lines2"), lines2Before, 13, 21, line2, "lines2");

    // A critter on the doll shows both zones in their colours, faded.
    stage::NodeRef placed = g.place(panelCase(16), 13, g.onTheDoll());
    ASSERT_TRUE(placed);
    auto& copy = static_cast<stage::Container&>(*placed.get());
    // Each zone is checked against its own colour and opacity, so swapped strips or swapped alpha
    // rows would fail.
    for (const auto& [part, tint, alpha] : {std::tuple{"shapes", fill, 0.3}, std::tuple{"shapes2", fill2, 0.6}}) {
        SCOPED_TRACE(part);
        const auto p = pointOnTop(g, copy, part);
        ASSERT_TRUE(p.has_value()) << "no point shows " << part << " on top";
        const stage::Rgba seen = g.h.pixel(int(p->x), int(p->y));
        stage::Node& zone = *copy.childByName(part);
        // Hiding the zone for one reading gives the colour beneath it at the same pixel, whatever
        // that is. It is shown again at once, because the next zone must be measured with the copy
        // complete.
        zone.setVisible(false);
        const stage::Rgba behind = g.h.pixel(int(p->x), int(p->y));
        zone.setVisible(true);
        EXPECT_TRUE(blendsTo(seen, tint, behind, alpha))
            << "seen " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b) << " over " << int(behind.r) << ","
            << int(behind.g) << "," << int(behind.b);
    }

    // A colour after an opacity brings the zone back to full opacity.
    g.tap(16, "animalColours.#4");
    for (int i = 13; i <= 21; ++i) EXPECT_EQ(tintsOf(palette, "shapes")[size_t(i)]->alphaMultiplier, 1) << i;
    // Piece 13 is the first of the tab and stands for the others here.
    EXPECT_EQ(tintsOf(palette, "shapes2")[13]->alphaMultiplier, 0.6) << "the other zone keeps its opacity";
}

// ---- Hair colours ---------------------------------------------------------------------------

TEST(HairDraggieColours, ANewHairColourReachesThePaletteAtTheNextOpeningAndNotThePlacedCopies)
{
    DraggieGame g;
    const PanelCase& c = panelCase(3);
    g.pageTo(3);
    stage::NodeRef placed = g.place(c, c.piece, g.onTheDoll());
    ASSERT_TRUE(placed);
    auto& palette = g.container(DraggieGame::panelOf(3) + c.palette);
    // Copied by value, so it stays the old hair tint that the palette and the placed copy are
    // compared with later.
    const auto placedTint = static_cast<stage::Container&>(*placed.get()).childByName("colours1")->colorTransform();

    g.pageTo(2);
    g.tap(2, "hairColours.#4");
    // The pick only raises this flag. Opening panel 3 does the recolouring and lowers it.
    EXPECT_TRUE(g.menu().draggiesNeedReRunning);
    auto& hair = g.doll("hair");
    // If the picked swatch matched the old colour, the checks that palette and copy keep their
    // tint would pass without proving anything, so the test stops here.
    ASSERT_NE(hair.childByName("colours1")->colorTransform(), placedTint) << "the pick changed the hair";
    EXPECT_EQ(tintsOf(palette, "colours1")[size_t(c.piece)], placedTint) << "the palette waits for its panel";

    g.pageTo(3);
    EXPECT_FALSE(g.menu().draggiesNeedReRunning);
    for (const std::string part : {"lines", "colours1", "colours2", "colours3"}) {
        const ColorTransform doll = hair.childByName(part)->colorTransform();
        const auto tints = tintsOf(palette, part);
        // Pieces lacking this part have an empty entry and are skipped; each of the others must
        // match the doll's hair exactly.
        for (size_t i = 0; i < tints.size(); ++i)
            if (tints[i]) {
                EXPECT_EQ(*tints[i], doll) << part << " of piece " << i;
            }
    }
    // Checked after panel 3 has reopened, since that is when the recolouring could have reached
    // the placed copy.
    EXPECT_EQ(static_cast<stage::Container&>(*placed.get()).childByName("colours1")->colorTransform(), placedTint);
}

}  // namespace
}  // namespace draggietest
