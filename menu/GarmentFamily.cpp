// The garment family's table and its wiring. A row names a garment's lists with the doll layers
// they stand for, its model, its kind of piece pick and look test, where its fill opacity is
// kept, its partner layer, its two fields and the handler of every style control; a new
// garment is a new row. Opening a garment panel attaches every handler under its name and wires
// the strips (the three colour strips, and the preview strips of the per-piece garments) to the
// swipe; the velocity guard goes on the colour picks and on the per-piece garments' piece picks,
// and nowhere else. Peers: menu/GarmentRules.h, menu/PiecePicks.h, menu/GarmentWalk.h.
#include "menu/GarmentFamily.h"

#include <functional>
#include <string>

#include "assets/DollContract.h"
#include "core/Layers.h"
#include "menu/ColourStrip.h"
#include "menu/GarmentRules.h"
#include "menu/GarmentWalk.h"
#include "menu/MenuPanel.h"
#include "menu/PiecePicks.h"
#include "stage/Assert.h"
#include "stage/Events.h"

namespace poppet {

namespace {

namespace d = assets::doll;
namespace g = garmentnames;

}  // namespace

// The table is built on the first call and not changed afterwards, so references to its rows and
// lists stay good while the menu runs. The listeners attached below depend on that, since they
// capture rows and lists by reference.
const std::vector<GarmentRow>& garmentFamily()
{
    using M = MenuPanel;
    // Values are matched to GarmentRow's fields by position. The handler names at the end all have
    // one type, so two of them swapped would still compile and put a listener under the wrong key.
    static const std::vector<GarmentRow> rows = {
        {g::kTopsControls, Model::SharedStyle,
         {{g::kTopsList, d::kTops, "topsClick", 0}, {g::kTopsBotList, d::kTopsBot, "topsBotClick", 0}},
         PiecePick::ByIndex, LookTest::None, false, FillOpacity::SwatchesOnly, "", &M::currentTopsPattern, &M::goldTops,
         "topsGoldClick", "topsPatternClick", "topsPatternColoursClick", "topsPatternColours2Click",
         "topsPatternsAlphaClick", "topsPatternsAlpha2Click", "topsColoursClick", ""},
        {g::kSleevesControls, Model::SharedStyle, {{g::kSleevesList, d::kSleeves, "sleevesClick", 0}},
         PiecePick::ByNameOrOff, LookTest::OutlineAndFill, true, FillOpacity::Walk, "", &M::currentSleevesPattern,
         &M::goldSleeves, "sleevesGoldClick", "sleevesPatternClick", "sleevesPatternColoursClick",
         "sleevesPatternColours2Click", "sleevesPatternsAlphaClick", "sleevesPatternsAlpha2Click",
         "sleevesColoursClick", "sleevesAlphaClick"},
        {g::kTightSleevesControls, Model::SharedStyle, {{g::kTightSleevesList, d::kTightSleeves, "tightSleevesClick", 0}},
         PiecePick::ByNameOrOff, LookTest::OutlineAndFill, true, FillOpacity::Walk, "",
         &M::currentTightSleevesPattern, &M::goldTightSleeves, "tightSleevesGoldClick", "tightSleevesPatternClick",
         "tightSleevesPatternColoursClick", "tightSleevesPatternColours2Click", "tightSleevesPatternsAlphaClick",
         "tightSleevesPatternsAlpha2Click", "tightSleevesColoursClick", "tightSleevesAlphaClick"},
        // The doll's pants hold the eight pairs at indices 1 to 8.
        {g::kPantsControls, Model::SharedStyle, {{g::kPantsList, d::kPants, "pantsClick", 1}}, PiecePick::ByName,
         LookTest::None, false, FillOpacity::Walk, "", &M::currentPantsPattern, &M::goldPants, "pantsGoldClick",
         "pantsPatternClick", "pantsPatternColoursClick", "pantsPatternColours2Click", "pantsPatternsAlphaClick",
         "pantsPatternsAlpha2Click", "pantsColoursClick", "pantsAlphaClick"},
        {g::kSkirtControls, Model::PerPiece, {{g::kSkirtList, d::kSkirt, "skirtClick", 0}}, PiecePick::OnePiece,
         LookTest::Full, false, FillOpacity::Walk, d::kSkirt2, &M::currentSkirtPattern, &M::goldSkirt,
         "skirtGoldClick", "skirtPatternClick", "skirtPatternColoursClick", "skirtPatternColours2Click",
         "skirtPatternsAlphaClick", "skirtPatternsAlpha2Click", "skirtColoursClick", "skirtAlphaClick"},
        {g::kJacketControls, Model::PerPiece, {{g::kJacketList, d::kJacket, "jacketClick", 0}}, PiecePick::OnePiece,
         LookTest::OutlineAndFill, false, FillOpacity::Walk, "", &M::currentJacketPattern, &M::goldJacket,
         "jacketGoldClick", "jacketPatternClick", "jacketPatternColoursClick", "jacketPatternColours2Click",
         "jacketPatternsAlphaClick", "jacketPatternsAlpha2Click", "jacketColoursClick", "jacketAlphaClick"},
        {g::kGlovesControls, Model::SharedStyle, {{g::kGlovesList, d::kGloves, "glovesClick", 0}}, PiecePick::Toggle,
         LookTest::None, false, FillOpacity::Walk, "", &M::currentGlovesPattern, &M::goldGloves, "glovesGoldClick",
         "glovesPatternClick", "glovesPatternColoursClick", "glovesPatternColours2Click", "glovesPatternsAlphaClick",
         "glovesPatternsAlpha2Click", "glovesColoursClick", "glovesAlphaClick"},
    };
    return rows;
}

// Searches the table by panel number, so the order of the rows does not matter here. The number
// must belong to a row.
const GarmentRow& garmentOfPanel(int panel)
{
    for (const GarmentRow& row : garmentFamily())
        if (row.names.panel == panel) return row;
    // The first row is returned after the assertion only so that the function has a valid
    // reference to give if execution goes on.
    STAGE_ASSERT(false, ("panel " + std::to_string(panel) + " holds no garment").c_str());
    return garmentFamily().front();
}

namespace {

using Handler = std::function<void(stage::Event&)>;

// How a style control takes its handler: on itself, on each child (alpha rows), on each swatch
// by name (the palette), or on itself behind the velocity guard with the swipe (colour strips).
enum class Takes { Self, EachChild, Swatches, Strip };

// One style control of a garment: the name it is looked up by, its listener key, which nodes
// listen and what a click does. The handler receives the menu and the row as arguments and
// captures nothing, so the list can be rebuilt whenever it is needed.
struct StyleControl {
    std::string_view control, key;
    Takes takes;
    std::function<void(MenuPanel&, const GarmentRow&, stage::Event&)> handle;
};

// The clicked control: the node the listener is on.
stage::Node& clicked(stage::Event& e) { return *e.currentTarget; }
// The reference cast throws std::bad_cast on a node that is not a container. It holds for Strip
// controls because their target is the Container that garmentControl returned.
stage::Container& clickedStrip(stage::Event& e) { return dynamic_cast<stage::Container&>(*e.currentTarget); }

// Derives the controls afresh from the row at each call. Opening, closing and tab switching all
// use this one list, so a control added here is attached, detached and shown or hidden without
// further changes.
std::vector<StyleControl> styleControlsOf(const GarmentRow& row)
{
    const g::GarmentNames& n = row.names;
    std::vector<StyleControl> controls = {
        {n.gold, row.goldClick, Takes::Self, [](MenuPanel& m, const GarmentRow& r, stage::Event&) { goldToggle(m, r); }},
        {n.pattern, row.patternClick, Takes::Swatches,
         [](MenuPanel& m, const GarmentRow& r, stage::Event& e) { patternPick(m, r, clicked(e)); }},
        {n.patternColours, row.patternColoursClick, Takes::Strip,
         [](MenuPanel& m, const GarmentRow& r, stage::Event& e) {
             patternColourPick(m, r, clickedStrip(e), PatternLayer::First);
         }},
        {n.patternColours2, row.patternColours2Click, Takes::Strip,
         [](MenuPanel& m, const GarmentRow& r, stage::Event& e) {
             patternColourPick(m, r, clickedStrip(e), PatternLayer::Second);
         }},
        // An alpha row's button applies its own opacity.
        {n.patternsAlpha, row.patternsAlphaClick, Takes::EachChild,
         [](MenuPanel& m, const GarmentRow& r, stage::Event& e) { patternAlpha(m, r, PatternLayer::First, clicked(e).alpha()); }},
        {n.patternsAlpha2, row.patternsAlpha2Click, Takes::EachChild,
         [](MenuPanel& m, const GarmentRow& r, stage::Event& e) { patternAlpha(m, r, PatternLayer::Second, clicked(e).alpha()); }},
        {n.colours, row.coloursClick, Takes::Strip,
         [](MenuPanel& m, const GarmentRow& r, stage::Event& e) { garmentColourPick(m, r, clickedStrip(e)); }},
    };
    // The garment's own opacity row is optional: with it the list has eight controls, without it
    // seven.
    if (!n.alpha.empty())
        controls.push_back({n.alpha, row.alphaClick, Takes::EachChild,
                            [](MenuPanel& m, const GarmentRow& r, stage::Event& e) { garmentAlpha(m, r, clicked(e).alpha()); }});
    return controls;
}

// The nodes a style control's handler goes on.
std::vector<stage::Node*> targetsOf(MenuPanel& menu, const GarmentRow& row, const StyleControl& c)
{
    std::vector<stage::Node*> targets;
    stage::Container* control = garmentControl(menu, row, c.control);
    // A control the panel lacks gives an empty list, so the callers' loops do nothing for it.
    if (!control) return targets;
    switch (c.takes) {
    // Both kinds listen on the control itself; garmentOn adds what sets a strip apart, the guard
    // and the swipe.
    case Takes::Self:
    case Takes::Strip: targets.push_back(control); break;
    case Takes::EachChild:
        // Each button gets its own listener so that the clicked node is the button, whose alpha
        // the handler reads. A single listener on the row would make it read the row's alpha
        // instead.
        for (const auto& child : control->children()) targets.push_back(child.get());
        break;
    case Takes::Swatches:
        // Goes by swatch name, not by child order, so other children of the palette get no
        // listener and a missing number is skipped.
        for (int n = 1; n <= g::kPatterns; ++n)
            if (stage::Node* swatch = control->childByName(g::patternSwatchName(n))) targets.push_back(swatch);
        break;
    }
    return targets;
}

// The click that ends a swipe picks nothing.
Handler guarded(MenuPanel& menu, Handler handler)
{
    // The velocity is tested when the click arrives, not when the listener is attached. A press
    // sets it to 0, so a still tap passes; a strip that moved 8 in one held tick has velocity (0 +
    // 8) * 0.5 = 4, and the click is dropped. The menu is held by reference and must outlive the
    // listener.
    return [&menu, handler = std::move(handler)](stage::Event& e) {
        if (swipeAtRest(menu)) handler(e);
    };
}

// Puts the list's piece pick on every preview under one key. The row and the list are captured by
// reference, so they must be the table's own entries and not copies.
void attachPicks(MenuPanel& menu, const GarmentRow& row, const GarmentList& list)
{
    const std::string key(list.pickKey);
    for (stage::Container* preview : previewsOf(menu, list)) {
        Handler pick = [&menu, &row, &list](stage::Event& e) { piecePick(menu, row, list, clicked(e)); };
        // A per-piece garment's previews lie on a preview strip that scrolls.
        if (row.model == Model::PerPiece) pick = guarded(menu, std::move(pick));
        preview->addListener(stage::EventType::Click, key, std::move(pick));
    }
    // The swipe follows the list's scrolls flag, while the guard above follows the garment's
    // model. A new row whose list scrolls needs the two to agree, or the click that ends a swipe
    // would also pick a piece.
    if (list.previews.scrolls)
        if (stage::Container* strip = previewList(menu, list)) wireSwipe(menu, *strip);
}

// Undoes attachPicks. It needs no row, because listeners are removed by key whether or not they
// were wrapped in the guard.
void detachPicks(MenuPanel& menu, const GarmentList& list)
{
    const std::string key(list.pickKey);
    for (stage::Container* preview : previewsOf(menu, list)) preview->removeListener(stage::EventType::Click, key);
    if (list.previews.scrolls)
        if (stage::Container* strip = previewList(menu, list)) unwireSwipe(*strip);
}

}  // namespace

void showWithWell(stage::Container& panel, std::string_view control, bool shown)
{
    // The control and its well are looked up separately, so either may be absent without affecting
    // the other.
    if (stage::Node* node = panel.childByName(control)) node->setVisible(shown);
    if (stage::Node* well = panel.childByName(std::string(control) + std::string(g::kWellSuffix))) well->setVisible(shown);
}

// The listeners keep references to the menu and the row until garmentOff removes them, so both
// must live at least that long.
void garmentOn(MenuPanel& menu, const GarmentRow& row)
{
    for (const GarmentList& list : row.lists) attachPicks(menu, row, list);
    for (const StyleControl& c : styleControlsOf(row)) {
        const std::string key(c.key);
        for (stage::Node* target : targetsOf(menu, row, c)) {
            // The handler is copied into the closure because c belongs to a temporary list that is
            // gone when this loop ends; the menu and the row outlive it and are captured by
            // reference.
            Handler handler = [&menu, &row, handle = c.handle](stage::Event& e) { handle(menu, row, e); };
            if (c.takes == Takes::Strip) handler = guarded(menu, std::move(handler));
            target->addListener(stage::EventType::Click, key, std::move(handler));
        }
        // The strip is the same node that took the click above. The swipe listens for press,
        // release and roll-out, so the two sets of listeners stay apart.
        if (c.takes == Takes::Strip)
            if (stage::Container* strip = garmentControl(menu, row, c.control)) wireSwipe(menu, *strip);
    }
}

// Finds the nodes again by name instead of remembering them, so controls must keep their names and
// places while the panel is open, or their listeners would stay behind.
void garmentOff(MenuPanel& menu, const GarmentRow& row)
{
    for (const GarmentList& list : row.lists) detachPicks(menu, list);
    for (const StyleControl& c : styleControlsOf(row)) {
        const std::string key(c.key);
        for (stage::Node* target : targetsOf(menu, row, c)) target->removeListener(stage::EventType::Click, key);
        if (c.takes == Takes::Strip)
            if (stage::Container* strip = garmentControl(menu, row, c.control)) unwireSwipe(*strip);
    }
}

void showGarmentTab(MenuPanel& menu, const GarmentRow& row, int tab)
{
    stage::Clip& panel = menu.panel(row.names.panel);
    // Tab 0 marks a list that belongs to no tab, and its visibility is left as it is. With a list
    // on tab 1 and the style controls on tab 2, selecting 2 hides the list and shows the controls.
    for (const GarmentList& list : row.lists)
        if (list.previews.tab != 0) showWithWell(panel, list.previews.list, list.previews.tab == tab);
    // The same convention for style controls: with style tab 0 they are neither shown nor hidden
    // here.
    if (row.names.styleTab == 0) return;
    for (const StyleControl& c : styleControlsOf(row)) showWithWell(panel, c.control, row.names.styleTab == tab);
}

void framePatternSwatches(MenuPanel& menu, const GarmentRow& row)
{
    stage::Container* palette = garmentControl(menu, row, row.names.pattern);
    if (!palette) return;
    for (int n = 1; n <= g::kPatterns; ++n) {
        stage::Node* swatch = palette->childByName(g::patternSwatchName(n));
        // The loop number serves as both swatch number and frame number: for n = 3, both parts of
        // swatch 3 go to frame 3.
        sendTo(partOf(swatch, d::kShapes3), n);
        sendTo(partOf(swatch, d::kShapes2), n);
    }
}

}  // namespace poppet
