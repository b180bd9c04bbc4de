// The garment fixture's art, built in code from the garment panels' names, and its helpers (see
// tests/garments/GarmentFixture.h).
#include "tests/garments/GarmentFixture.h"

#include <memory>
#include <string_view>
#include <vector>

#include "art/Families.h"
#include "assets/DollContract.h"
#include "assets/MenuContract.h"
#include "character/CharacterClasses.h"
#include "menu/GarmentNames.h"
#include "menu/MenuClasses.h"
#include "shell/Game.h"
#include "stage/AssetLibrary.h"
#include "stage/Shape.h"
#include "stage/Timeline.h"

namespace garmenttest {

namespace {

namespace d = assets::doll;
namespace g = poppet::garmentnames;
using stage::Rgba;

// Builds a small dressing game out of plain rectangles and hands it to a headless host that tests
// can drive. The constructor gives the host registerFixture, which ties art keys to maker
// functions; the root maker then asks the library for the doll and the menu, and each garment's
// panel asks it for a pattern palette. Names and child order tie the halves together, since tests
// reach nodes by path or by child index. Once the host has started and ticked once, the helpers
// page, tap, swipe and read colours, visibility and opacity back from the tree.
constexpr double kSize = 30;    // a piece, preview, swatch or button
constexpr double kPitch = 40;   // between neighbours in a row
constexpr double kRowPitch = 45;
constexpr double kLeft = 10;
constexpr int kPieces = 3;      // pieces of each list (two of the lower tops)
constexpr Rgba kNeutral = Rgba::fromHex(0xf4ede6);
constexpr Rgba kInk = Rgba::fromHex(0x3a2a30);

std::unique_ptr<stage::Shape> rect(double x, double y, double w, double h, Rgba colour)
{
    stage::GraphicsData g;
    g.beginFill(colour).drawRect(x, y, w, h).endFill();
    return std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(std::move(g)));
}

// Names the child, gives it to the parent and returns a reference to it, so a caller can go on
// setting position or visibility. The name is set first because `child` is empty after the move.
// The reference holds while the parent keeps the node.
template <class T> T& named(stage::Container& parent, std::unique_ptr<T> child, std::string name)
{
    child->setName(std::move(name));
    return parent.add(std::move(child));
}

// A sub-layer: a clip whose first child is the drawing whose first fill the pattern engine replaces.
stage::Clip& subLayer(stage::Container& piece, std::string_view name, Rgba colour)
{
    auto layer = std::make_unique<stage::Clip>();
    if (name == d::kLines) {
        stage::GraphicsData g;
        // The rectangle runs from 1 to 29, so a stroke 2 wide centred on it covers 0 to 30, the
        // same square as the filled layers.
        g.lineStyle(2, colour).drawRect(1, 1, kSize - 2, kSize - 2).lineStyle(0);
        layer->addChild(std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(std::move(g))));
    } else {
        layer->addChild(rect(0, 0, kSize, kSize, colour));
    }
    return named(piece, std::move(layer), std::string(name));
}

// A clip of `frames` frames, frame N showing a bar N units wide (a style to send frames to).
std::unique_ptr<stage::Clip> framedLayer(int frames, Rgba colour)
{
    auto timeline = std::make_shared<stage::Timeline>();
    for (int n = 1; n <= frames; ++n) {
        auto& frame = timeline->addFrame();
        // The maker is kept in the timeline after this loop has ended, so it captures `n` and
        // `colour` by value. The bar is kSize wide and its height tells the frames apart: 15 on
        // frame 1, 20 on frame 2, 30 on frame 4.
        frame.placements.push_back({"design", stage::makeSymbol([n, colour] {
                                        return std::unique_ptr<stage::Node>(rect(0, 0, kSize, 10 + n * 5, colour));
                                    })});
    }
    auto clip = std::make_unique<stage::Clip>(timeline);
    clip->runFirstFrame();
    return clip;
}

// A piece, preview or swatch with the five sub-layers of a patterned garment, back to front as
// the art stacks them; `shapes3` and `gold` are cached so the foil follows the pattern's paint.
// A piece starts as pattern 1 shows it, its pattern layers hidden; a swatch shows its pattern.
enum class Kind { Piece, Swatch };
std::unique_ptr<stage::Clip> garmentPiece(std::string name, Kind kind = Kind::Piece)
{
    auto piece = std::make_unique<stage::Clip>();
    piece->setName(std::move(name));
    subLayer(*piece, d::kShapes, kNeutral);
    // The two kinds differ in their pattern layers. A swatch's layers have frames and start
    // visible; a piece's are single drawings, whose fill can be replaced, and start hidden. Both
    // kinds share the other three layers, and the order of the calls here is the stacking order.
    if (kind == Kind::Swatch) {
        // A swatch's pattern layers show pattern N on frame N.
        named(*piece, framedLayer(g::kPatterns, Rgba::fromHex(0x9b59b6)), std::string(d::kShapes3)).setCacheAsBitmap(true);
        named(*piece, framedLayer(g::kPatterns, Rgba::fromHex(0x8e44ad)), std::string(d::kShapes2));
    } else {
        auto& shapes3 = subLayer(*piece, d::kShapes3, Rgba::fromHex(0x9b59b6));
        shapes3.setCacheAsBitmap(true);
        shapes3.setVisible(false);
        subLayer(*piece, d::kShapes2, Rgba::fromHex(0x8e44ad)).setVisible(false);
    }
    // Gold starts hidden on swatches as well as pieces, so a test that finds it visible knows that
    // a tap put it there.
    auto& gold = subLayer(*piece, d::kGold, Rgba::fromHex(0xd4af37));
    gold.setVisible(false);
    gold.setCacheAsBitmap(true);
    subLayer(*piece, d::kLines, kInk);
    return piece;
}

// A piece with fill and line layers but no pattern or gold. Its style is a frame and not a
// separate child: style index 1 is frame 2 of both layers, so the two must be moved together. The
// tutu's partner is built the same way.
std::unique_ptr<stage::Clip> collarPiece(std::string name)
{
    auto piece = std::make_unique<stage::Clip>();
    piece->setName(std::move(name));
    named(*piece, framedLayer(kPieces, kNeutral), std::string(d::kShapes));
    named(*piece, framedLayer(kPieces, kInk), std::string(d::kLines));
    return piece;
}

// The names of the pieces of a list, as the art names them.
std::vector<std::string> pieceNames(std::string_view list)
{
    // Counts on from `first`: stem "pants" from 1 with a count of 3 gives pants1, pants2 and
    // pants3.
    auto numbered = [](std::string_view stem, int first, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(std::string(stem) + std::to_string(first + i));
        return names;
    };
    if (list == d::kTopsBot) return {"tops", "tops"};  // the lower tops' previews share a name
    // Children that share a name can't be told apart by it, so tests reach these by index, as in
    // "gloves.#2".
    if (list == d::kGloves) return {"gloves", "gloves", "gloves"};
    if (list == d::kPants) return numbered("pants", 1, kPieces);
    // The third skirt has a partner in `skirt2`.
    if (list == d::kSkirt) return {std::string(d::kSkirtNames[0]), std::string(d::kSkirtNames[1]), "tutu"};
    // The remaining lists count from 0 under their own name, such as jacket0 to jacket2.
    return numbered(list, 0, kPieces);
}

// ---- The doll --------------------------------------------------------------------------------

std::unique_ptr<stage::Clip> choiceLayer(std::string_view list, const std::vector<std::string>& names)
{
    // Each piece starts hidden, so the doll wears nothing from the list until a pick shows one.
    // The names come from the caller because the lower tops are named differently on the doll and
    // in the previews. Keep the order equal to the preview list's, since tests match a preview to
    // a doll piece by position.
    auto layer = std::make_unique<stage::Clip>();
    layer->setName(std::string(list));
    for (size_t i = 0; i < names.size(); ++i) {
        auto& piece = layer->addChild(garmentPiece(names[i]));
        piece.setVisible(false);
    }
    return layer;
}

std::unique_ptr<stage::Node> makeDoll(stage::AssetLibrary&)
{
    auto girl = std::make_unique<stage::Clip>();
    for (std::string_view list : {d::kTops, d::kTopsBot, d::kSleeves, d::kTightSleeves, d::kSkirt, d::kJacket,
                                  d::kGloves}) {
        // The doll's lower tops are named for their layer; their previews share one name.
        girl->addChild(choiceLayer(list, list == d::kTopsBot ? std::vector<std::string>{"topsBot0", "topsBot1"}
                                                             : pieceNames(list)));
    }
    // Pants: child 0 lies under every pair and is no pair of pants.
    auto pants = choiceLayer(d::kPants, pieceNames(d::kPants));
    auto base = garmentPiece("pantsBase");
    // Inserting at 0 after the pairs are in place moves each pair up by one: preview #1 is pants2,
    // which is child #2 on the doll. Unlike the pairs, this child is left visible.
    pants->addChildAt(std::move(base), 0);
    girl->addChild(std::move(pants));
    // The tutu has a partner.
    auto partners = std::make_unique<stage::Clip>();
    partners->setName(std::string(d::kSkirt2));
    auto partner = collarPiece("tutu2");
    partner->setVisible(false);
    partners->addChild(std::move(partner));
    girl->addChild(std::move(partners));
    // The doll has a single collar for the three styles, where the panel has one preview for each.
    auto collar = collarPiece(std::string(d::kCollar));
    collar->setVisible(false);
    girl->addChild(std::move(collar));
    // The doll's pieces start at x 440 and are 30 wide, so they end at 470, inside the 480
    // display.
    girl->setX(kWidth - 40);
    return girl;
}

// ---- The panels ------------------------------------------------------------------------------

// Lays controls out in rows from the top of a panel.
class Rows {
public:
    explicit Rows(stage::Clip& panel) : m_panel(panel) {}
    template <class T> T& add(std::unique_ptr<T> control, std::string name)
    {
        // Each call takes the next row, so the order of calls is the order on screen: the first
        // control is at y 60, the second at 105, the third at 150. Controls 30 high leave gaps of
        // 15, which keeps a tap on one row off the next.
        control->setPosition(kLeft, 60 + m_row++ * kRowPitch);
        return named(m_panel, std::move(control), std::move(name));
    }

private:
    stage::Clip& m_panel;
    int m_row = 0;
};

std::unique_ptr<stage::Clip> previewList(const g::PreviewListNames& list)
{
    auto strip = std::make_unique<stage::Clip>();
    const std::vector<std::string> names = pieceNames(list.list);
    // The previews follow the order of pieceNames, at x 0, 40 and 80 for three pieces. An end
    // child, where the list has one, takes the next place, 120, so it comes after every real
    // preview by index too.
    for (size_t i = 0; i < names.size(); ++i) strip->addChild(garmentPiece(names[i])).setX(double(i) * kPitch);
    // A preview strip's last child is no preview.
    if (list.endChild) named(*strip, rect(0, 0, kSize, kSize, kInk), "end").setX(double(names.size()) * kPitch);
    return strip;
}

// A swatch whose fill shows at its left end and its line colour from 18 units on.
std::unique_ptr<stage::Clip> colourSwatch(int k)
{
    auto swatch = std::make_unique<stage::Clip>();
    swatch->addChild(rect(0, 0, 18, kSize, swatchFill(k)));
    swatch->addChild(rect(18, 0, kSize - 18, kSize, swatchLine(k)));
    return swatch;
}

std::unique_ptr<stage::Container> colourStrip()
{
    auto strip = std::make_unique<stage::Container>();
    // The child index is the same `k` that swatchFill and swatchLine take, which lets a test tap
    // "#2" and expect swatchFill(2).
    for (int k = 0; k < 3; ++k) strip->addChild(colourSwatch(k)).setX(k * kPitch);
    return strip;
}

std::unique_ptr<stage::Container> alphaRow()
{
    auto row = std::make_unique<stage::Container>();
    for (int k = 0; k < 3; ++k) {
        auto button = std::make_unique<stage::Clip>();
        button->addChild(rect(0, 0, kSize, kSize, kInk));
        button->setX(k * kPitch);
        // Each button is drawn at the opacity that a tap on it is expected to apply. The count of
        // three must not pass the length of kAlphaSteps.
        button->setAlpha(kAlphaSteps[k]);
        row->addChild(std::move(button));
    }
    return row;
}

std::unique_ptr<stage::Clip> button()
{
    auto b = std::make_unique<stage::Clip>();
    b->addChild(rect(0, 0, kSize, kSize, kInk));
    return b;
}

void addTabs(stage::Clip& panel, int tabs)
{
    for (int k = 1; k <= tabs; ++k) {
        // The tab that takes the tap is a container, and the clip inside it carries the frames
        // that tests read: 1 for the chosen tab, 2 for another. Tabs count from 1, and a panel
        // with a count of 0 gets none.
        auto tab = std::make_unique<stage::Container>();
        tab->addChild(framedLayer(assets::menu::kTabFrames, kInk)).setName(std::string(assets::menu::kTabClip));
        // Tabs stand at x 300, 340 and so on. The widest row, a palette with its reset button,
        // ends at x 200, so a tab can move down the panel without covering a control.
        tab->setPosition(300 + (k - 1) * kPitch, 10);  // clear of the controls when panel 9 moves it
        named(panel, std::move(tab), assets::menu::tabName(k));
    }
}

std::unique_ptr<stage::Clip> garmentPanel(int n, stage::AssetLibrary& library)
{
    auto panel = std::make_unique<stage::Clip>();
    // The table is indexed by the panel number itself, not by n - 1.
    addTabs(*panel, assets::menu::kTabsOfPanel[size_t(n)]);
    Rows rows(*panel);
    if (n == g::kCollarPanel) {
        auto backdrop = std::make_unique<stage::Container>();
        // The backdrop is 5 units wide at x 0 and the rows begin at x 10, so it does not lie over
        // the controls when it moves up or down.
        backdrop->addChild(rect(0, 0, 5, 5, kNeutral));
        named(*panel, std::move(backdrop), std::string(g::kBackdrop));
        auto collar = std::make_unique<stage::Clip>();
        for (int i = 0; i < kPieces; ++i) collar->addChild(collarPiece("collar" + std::to_string(i))).setX(i * kPitch);
        rows.add(std::move(collar), std::string(g::kCollar));
        auto palette = std::make_unique<stage::Clip>();
        for (int k = 0; k < 3; ++k) palette->addChild(colourSwatch(k)).setX(k * kPitch);
        rows.add(std::move(palette), std::string(g::kCollarColours));
        rows.add(alphaRow(), std::string(g::kCollarAlpha));
        auto arrow = std::make_unique<stage::Container>();
        arrow->addChild(rect(0, 0, 10, 10, kInk));
        // The arrow is placed by hand and not through `rows`, so it uses up no row.
        named(*panel, std::move(arrow), std::string(g::kArrow)).setPosition(kWidth - 30, 10);
    }
    // One panel can hold several lists: panel 4 has both the upper and the lower tops. The preview
    // rows come before the style controls because this loop runs first.
    for (const g::PreviewListNames& list : g::kPreviewLists)
        if (list.panel == n) rows.add(previewList(list), std::string(list.list));
    for (const g::GarmentNames& garment : g::kGarments) {
        if (garment.panel != n) continue;
        rows.add(button(), std::string(garment.gold));
        // The palette is made through the library under its key and not by calling makePalette, so
        // it is built as the registered symbol. Each garment gets its own instance, which is then
        // renamed for that garment.
        auto palette = library.makeAs<stage::Clip>(std::string(g::kPatternPalette));
        rows.add(std::move(palette), std::string(garment.pattern));
        for (std::string_view strip : {garment.patternColours, garment.patternColours2, garment.colours})
            rows.add(colourStrip(), std::string(strip));
        // An empty name means the garment has no such row. It is skipped before Rows::add, so it
        // leaves no gap in the layout.
        for (std::string_view row : {garment.patternsAlpha, garment.patternsAlpha2, garment.alpha})
            if (!row.empty()) rows.add(alphaRow(), std::string(row));
    }
    return panel;
}

std::unique_ptr<stage::Node> makePalette(stage::AssetLibrary&)
{
    auto palette = std::make_unique<stage::Clip>();
    // Swatch n stands at (n - 1) * 40, so the four are at 0, 40, 80 and 120 and the reset button
    // follows at 160. The number in a swatch's name is also the frame its pattern layers are
    // expected to show.
    for (int n = 1; n <= kFixtureSwatches; ++n)
        palette->addChild(garmentPiece(g::patternSwatchName(n), Kind::Swatch)).setX((n - 1) * kPitch);
    // The reset button is drawn like a swatch, so a walk that reached it would show.
    named(*palette, garmentPiece(std::string(g::kReset), Kind::Swatch), std::string(g::kReset))
        .setX(kFixtureSwatches * kPitch);
    return palette;
}

std::unique_ptr<stage::Node> makeMenu(stage::AssetLibrary& library)
{
    auto timeline = std::make_shared<stage::Timeline>();
    // The frames are empty. The panels are added to the clip itself below, not placed by a frame,
    // so tests can keep a pointer to a control while paging.
    for (int i = 0; i < assets::menu::kMenuPanelFrames; ++i) timeline->addFrame();
    auto menu = std::make_unique<stage::Clip>(timeline);
    for (int n = 1; n <= assets::menu::kPanelCount; ++n) {
        // Panels outside 4 to 10 are empty clips, but they must exist under their names so that
        // paging can pass through them.
        auto panel = n >= 4 && n <= 10 ? garmentPanel(n, library) : std::make_unique<stage::Clip>();
        panel->setVisible(n == 1);
        named(*menu, std::move(panel), assets::menu::panelName(n));
    }
    // The arrows are added after the panels and so lie above them. At y 680 they are also below
    // the control rows, and the right one ends at x 440, where the doll begins.
    named(*menu, button(), std::string(assets::menu::kPrevPanel)).setPosition(kLeft, kHeight - 40);
    named(*menu, button(), std::string(assets::menu::kNextPanel)).setPosition(kWidth - 40 - kSize, kHeight - 40);
    // The menu has to be playing for the constructor's tick to carry it to its second frame, where
    // its start-up runs.
    menu->play();
    return menu;
}

std::unique_ptr<stage::Node> makeRoot(stage::AssetLibrary& library)
{
    auto root = std::make_unique<stage::Clip>();
    // The doll goes in first, so the menu is drawn over it. The names given here are the "girl"
    // and "panels" that the helpers put at the head of their paths.
    root->addChild(library.make("girl")).setName(std::string(assets::menu::kGirl));
    root->addChild(library.make(std::string(assets::menu::kMenuPanel))).setName(std::string(assets::menu::kPanels));
    return root;
}

host::HeadlessOptions options()
{
    host::HeadlessOptions o;
    o.width = kWidth;
    o.height = kHeight;
    // This must equal the key under which registerFixture registers makeRoot.
    o.rootKey = "garmentFixture";
    return o;
}

void registerFixture(stage::AssetLibrary& library)
{
    art::registerPatternArt(library);
    poppet::registerCharacterClasses(library);
    poppet::registerMenuClasses(library, poppet::MenuSetup{poppet::gamePanels(), nullptr});
    // The library is given functions and not finished nodes, so makeRoot can ask for the doll and
    // the menu by key when the root is built.
    library.registerArt("girl", makeDoll);
    library.registerArt(std::string(assets::menu::kMenuPanel), makeMenu);
    library.registerArt(std::string(g::kPatternPalette), makePalette);
    library.registerArt("garmentFixture", makeRoot);
}

}  // namespace

// `k` must be 0 to 2, as it is not checked here. The fills and line colours are six different
// values, so a tint read back identifies both the swatch and which of its halves it came from.
Rgba swatchFill(int k)
{
    constexpr uint32_t fills[] = {0xc0392b, 0x2e86c1, 0x27ae60};
    return Rgba::fromHex(fills[k]);
}

Rgba swatchLine(int k)
{
    constexpr uint32_t lines[] = {0x641e16, 0x1b4f72, 0x145a32};
    return Rgba::fromHex(lines[k]);
}

GarmentFixture::GarmentFixture() : m_host(options(), registerFixture)
{
    std::string why;
    // A constructor can't use the ASSERT macros, which return from the function. A failed start is
    // therefore recorded with its reason and the whole test program stops, rather than going on
    // without a tree.
    if (!m_host.start(&why)) {
        ADD_FAILURE() << why;
        std::abort();
    }
    m_host.tick();  // the menu's start-up, on its second frame
}

poppet::MenuPanel& GarmentFixture::menu() { return *poppet::menuOf(node("panels")); }

// Returns a reference, so there is no way to report a missing node to the caller: the path and
// reason are recorded and the program aborts. Use find() where a missing node should fail one test
// and let the others run.
stage::Node& GarmentFixture::node(const std::string& path)
{
    std::string why;
    stage::Node* n = m_host.find(path, &why);
    if (!n) {
        ADD_FAILURE() << "no node at " << path << ": " << why;
        std::abort();
    }
    return *n;
}

// The current panel is read again after each tap, and nothing is tapped when panel n is already
// open. A failed ASSERT returns from this function but not from the test that called it.
void GarmentFixture::openPanel(int n)
{
    while (menu().currentPanel < n) ASSERT_TRUE(m_host.tapNode("panels.nextPanel"));
    while (menu().currentPanel > n) ASSERT_TRUE(m_host.tapNode("panels.prevPanel"));
}

// Does not open the panel or choose a tab, so the control must already be showing. The failure
// recorded here is not fatal; callers wrap the call in ASSERT_TRUE to stop at the first tap that
// misses.
bool GarmentFixture::tap(int panel, const std::string& path)
{
    std::string why;
    const std::string full = "panels.panels" + std::to_string(panel) + "." + path;
    bool ok = m_host.tapNode(full, &why);
    if (!ok) ADD_FAILURE() << why;
    return ok;
}

void GarmentFixture::swipe(int panel, const std::string& path, double dx)
{
    stage::Node& strip = panelNode(panel, path);
    // The host is asked for a point that really targets the strip, so the press is not lost to
    // something lying over it. The drag keeps the same y, and a positive `dx` goes right.
    auto p = m_host.pointTargeting(strip);
    ASSERT_TRUE(p.has_value()) << "no point targets " << path;
    m_host.drag(p->x, p->y, p->x + dx, p->y, 5);
}

// Packs the three colour offsets into one number: 39, 174 and 96 give 0x27ae60. Each offset must
// lie in 0 to 255 or it would spill into its neighbour. The multipliers are not read, so an
// untinted layer gives 0, the same as solid black.
int tintOf(const stage::Node& layer)
{
    const stage::ColorTransform& t = layer.colorTransform();
    return (int(t.redOffset) << 16) | (int(t.greenOffset) << 8) | int(t.blueOffset);
}

// The piece must be a container, or the cast throws std::bad_cast. A missing part aborts the
// program, as in node().
stage::Node& partOf(stage::Node& piece, const std::string& part)
{
    stage::Node* node = dynamic_cast<stage::Container&>(piece).childByName(part);
    if (!node) {
        ADD_FAILURE() << piece.name() << " has no " << part;
        std::abort();
    }
    return *node;
}

// Reads each child's own flag in child order, so a child of a hidden list can still count as
// shown. An empty list gives an empty vector.
std::vector<bool> shownOf(stage::Node& list)
{
    std::vector<bool> shown;
    for (const auto& child : dynamic_cast<stage::Container&>(list).children()) shown.push_back(child->visible());
    return shown;
}

// These are the children's own values, not multiplied by the opacity of the list or anything above
// it.
std::vector<double> opacitiesOf(stage::Node& list)
{
    std::vector<double> opacities;
    for (const auto& child : dynamic_cast<stage::Container&>(list).children()) opacities.push_back(child->alpha());
    return opacities;
}

}  // namespace garmenttest
