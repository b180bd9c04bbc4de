// Each draggie palette as the game builds it: every piece is made from its own class (the key the
// contract gives for its place), so the game can make another of it; a new instance of the class
// is the piece over again, sub-layer for sub-layer and drawing for drawing; and every piece has
// the sub-layers its handlers tint, each drawing something, and no child outside the names the
// handlers know (a misspelt sub-layer would silently never take a colour).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "stage/AssetLibrary.h"
#include "stage/Clip.h"
#include "stage/Shape.h"
#include "tests/draggieart/DraggiePalettes.h"
#include "tests/support/GameHarness.h"

namespace {

using draggieart::Palette;

// Names, kinds, children, frame counts and drawings agree all the way down.
void expectSameStructure(const stage::Node& a, const stage::Node& b, const std::string& where)
{
    ASSERT_EQ(a.kind(), b.kind()) << where;
    if (a.kind() == stage::NodeKind::Shape) {
        EXPECT_TRUE(static_cast<const stage::Shape&>(a).graphics() == static_cast<const stage::Shape&>(b).graphics())
            << where << ": the drawings differ";
        return;
    }
    if (auto* clip = dynamic_cast<const stage::Clip*>(&a)) {
        EXPECT_EQ(clip->totalFrames(), static_cast<const stage::Clip&>(b).totalFrames()) << where;
    }
    const auto* ca = dynamic_cast<const stage::Container*>(&a);
    const auto* cb = dynamic_cast<const stage::Container*>(&b);
    if (!ca || !cb) return;
    ASSERT_EQ(ca->numChildren(), cb->numChildren()) << where;
    for (int i = 0; i < ca->numChildren(); ++i) {
        const stage::Node& x = *ca->childAt(i);
        const stage::Node& y = *cb->childAt(i);
        EXPECT_EQ(x.name(), y.name()) << where << ".#" << i;
        expectSameStructure(x, y, where + "." + x.name());
    }
}

class PaletteClassesTest : public testing::TestWithParam<Palette> {};

TEST_P(PaletteClassesTest, EveryPieceIsItsOwnClassAndANewOneIsTheSame)
{
    const Palette& p = GetParam();
    testsupport::GameHarness h(375, 812);
    h.tick(80);
    ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
    h.tick(2);
    auto& palette = h.get<stage::Container>(draggieart::kMenu + ".panels" + std::to_string(p.panel) + "." +
                                            std::string(p.palette));
    ASSERT_EQ(palette.numChildren(), int(p.keys.size()));
    std::set<std::string> classes;
    for (int i = 0; i < palette.numChildren(); ++i) {
        const stage::Node& piece = *palette.childAt(i);
        const std::string where = std::string(p.palette) + ".#" + std::to_string(i);
        EXPECT_EQ(piece.classKey(), p.keys[size_t(i)]) << where;
        EXPECT_TRUE(classes.insert(piece.classKey()).second) << where << " shares its class with another piece";
        auto copy = h.host().library().makeLike(piece);
        ASSERT_NE(copy, nullptr) << where << ": the library cannot make its class";
        expectSameStructure(piece, *copy, where + " (" + piece.classKey() + ")");

        const auto& container = static_cast<const stage::Container&>(piece);
        for (std::string_view sub : p.required) {
            const stage::Node* layer = container.childByName(sub);
            ASSERT_NE(layer, nullptr) << where << " (" << piece.classKey() << ") has no " << sub;
            EXPECT_FALSE(layer->localBounds().isEmpty()) << where << "." << sub << " draws nothing";
        }
        for (const auto& child : container.children())
            EXPECT_NE(std::find(p.allowed.begin(), p.allowed.end(), child->name()), p.allowed.end())
                << where << " (" << piece.classKey() << ") has a child " << child->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteClassesTest, testing::ValuesIn(draggieart::palettes()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
