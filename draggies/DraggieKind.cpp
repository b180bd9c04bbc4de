// The table of the three draggie kinds (see draggies/DraggieKind.h). It reads like the panels'
// comparison: names of the handlers, levels and their containers, tints, caching, mask, clear
// and colouring, one column each.
#include "draggies/DraggieKind.h"

#include <initializer_list>
#include <utility>

#include "assets/DollContract.h"
#include "core/Layers.h"
#include "menu/MenuPanel.h"

namespace poppet {

namespace {

namespace d = assets::doll;
namespace dg = assets::draggies;
namespace m = assets::menu;

// The tool buttons in the order the contract lists them.
enum ToolButton { kTurnLeft, kTurnRight, kFlip, kPlacement, kEnlarge, kShrink };

// The contract's panels are taken by position, so entry 0 has to stay hair, 1 fabric and 2
// animals; a reordering there would still compile and give each kind another panel's names. These
// are references, so the address a row stores in its names field is that of the contract's own
// entry. The tools are picked by position too, through ToolButton: hairNames.tools[kFlip] is entry
// 2.
const m::DraggiePanelNames& hairNames = m::kDraggiePanels[0];
const m::DraggiePanelNames& fabricNames = m::kDraggiePanels[1];
const m::DraggiePanelNames& animalNames = m::kDraggiePanels[2];

// The tattoo level's copies stay in the body's own draggie container, stacked with the skin.
const std::string kBodyDraggies = pathOf({d::kBody, d::kDraggieContainer});

// Used by the fabric level alone. The tattoo level also moves its copy on the drop, but leaves its
// line empty.
constexpr std::string_view kAddedToFabricContainer = "added to fabricContainer!";

using T = PaletteTransform;

// A level whose copies stay in the container they were dragged in, and one whose drop moves them.
Level stays(std::string_view container) { return {std::string(container), std::string(container)}; }
// The dropped path is taken as an owned string because it may be a joined path such as
// kBodyDraggies and not just one contract name. The line is kept as a view, so the text it points
// at has to outlive the table, as a literal does.
Level movesTo(std::string_view dragged, std::string dropped, std::string_view line = {})
{
    return {std::string(dragged), std::move(dropped), line};
}

// Copies the names into owned strings. The iterator-range constructor does the conversion, since a
// string_view does not turn into a std::string implicitly.
std::vector<std::string> paths(std::initializer_list<std::string_view> names)
{
    return {names.begin(), names.end()};
}

}  // namespace

// Designated initialisers must follow the order in which DraggieKind declares its fields, so a new
// column goes at the same place in both. Columns a row leaves out keep their defaults: the hair
// row names no tabs, strips or alphas, so its lists are empty and its tab pointer is null, which a
// reader of the table must check before using it. The tools need not follow the contract's button
// order, because each entry pairs its transform with its own button.
const std::array<DraggieKind, 3>& draggieKinds()
{
    // Built on the first call, which must come after this file's globals are set up because the
    // rows copy kBodyDraggies. Level numbers belong to a kind and do not carry over:
    // kDraggieContainer3 is level 3 for animals but level 5 for fabric, whose levels 3 and 4 are
    // the fabric and tattoo ones. The fabric row's cleared list names the containers copies are
    // dropped in, not the two they are only dragged in. The four draggie containers stand in the
    // cleared lists of both fabric and animals.
    static const std::array<DraggieKind, 3> rows = {{
        {.names = &hairNames,
         .downFunction = "hairsDownFunction",
         .release = "releasehairs",
         .mouse = "mousehairs",
         .tools = {{T::Flip, hairNames.tools[kFlip], "fliphairssClick"},
                   {T::TurnRight, hairNames.tools[kTurnRight], "turnhairssRightClick"},
                   {T::TurnLeft, hairNames.tools[kTurnLeft], "turnhairssLeftClick"},
                   {T::Shrink, hairNames.tools[kShrink], "shrinkhairssClick"},
                   {T::Enlarge, hairNames.tools[kEnlarge], "enlargehairssClick"}},
         .placementClick = "placementClick",
         .clearToggle = "clearhairsToggle",
         .level = &MenuPanel::currenthairsLevel,
         .levels = {stays(d::kHairsContainer),
                    stays(d::kHairsContainer2),
                    stays(d::kHairsContainer3),
                    stays(d::kHairsContainer4)},
         .copiedTints = {dg::kColours1, dg::kLines, dg::kColours2, dg::kColours3},
         .uncachedWith = {},
         .fabricMask = false,
         .swipe = SwipeEnd::No,
         .cleared = paths({d::kHairsContainer, d::kHairsContainer2, d::kHairsContainer3, d::kHairsContainer4}),
         .coloursFrom = d::kHair},
        {.names = &fabricNames,
         .downFunction = "draggieDownFunction",
         .release = "releaseDraggies",
         .mouse = "mouseDraggies",
         .tools = {{T::Flip, fabricNames.tools[kFlip], "flipDraggiesClick"},
                   {T::TurnRight, fabricNames.tools[kTurnRight], "turnDraggiesRightClick"},
                   {T::TurnLeft, fabricNames.tools[kTurnLeft], "turnDraggiesLeftClick"},
                   {T::Shrink, fabricNames.tools[kShrink], "shrinkDraggiesClick"},
                   {T::Enlarge, fabricNames.tools[kEnlarge], "enlargeDraggiesClick"}},
         .placementClick = "draggiePlacementClick",
         .clearToggle = "clearDraggiesToggle",
         .level = &MenuPanel::currentDraggieLevel,
         .levels = {stays(d::kDraggieContainer),
                    stays(d::kDraggieContainer2),
                    movesTo(d::kTempContainer, std::string(d::kFabricContainer), kAddedToFabricContainer),  // the fabric level
                    movesTo(d::kTattooContainer, kBodyDraggies),                               // the tattoo level
                    stays(d::kDraggieContainer3),
                    stays(d::kDraggieContainer4)},
         .copiedTints = {dg::kShapes, dg::kLines, dg::kShapes2, dg::kLines2},
         .uncachedWith = dg::kCrazyEffect,
         .fabricMask = true,
         .swipe = SwipeEnd::OnOpeningAndClosing,
         .cleared = paths({d::kDraggieContainer, d::kDraggieContainer2, d::kDraggieContainer3, d::kDraggieContainer4,
                     kBodyDraggies, d::kFabricContainer}),
         .coloursFrom = {},
         .tabs = dg::kFabricTabs,
         .tab = &MenuPanel::currentDraggieTab,
         .tabControls = {{m::kRibbon, 1}},
         .strips = {{dg::kDraggieColours, "draggieColoursClick", {{dg::kLines, true}, {dg::kShapes, false}}}},
         .alphas = {{dg::kDraggieAlpha, "draggieAlphaClick", dg::kShapes}}},
        {.names = &animalNames,
         .downFunction = "animalDownFunction",
         .release = "releaseAnimals",
         .mouse = "mouseAnimals",
         .tools = {{T::Flip, animalNames.tools[kFlip], "flipAnimalsClick"},
                   {T::TurnRight, animalNames.tools[kTurnRight], "turnAnimalsRightClick"},
                   {T::TurnLeft, animalNames.tools[kTurnLeft], "turnAnimalsLeftClick"},
                   {T::Shrink, animalNames.tools[kShrink], "shrinkAnimalsClick"},
                   {T::Enlarge, animalNames.tools[kEnlarge], "enlargeAnimalsClick"}},
         .placementClick = "animalPlacementClick",
         .clearToggle = "clearAnimalsToggle",
         .level = &MenuPanel::currentAnimalLevel,
         .levels = {stays(d::kDraggieContainer),
                    stays(d::kDraggieContainer2),
                    stays(d::kDraggieContainer3),
                    stays(d::kDraggieContainer4)},
         .copiedTints = {dg::kShapes, dg::kLines, dg::kShapes2, dg::kLines2},
         .uncachedWith = {},
         .fabricMask = true,
         .swipe = SwipeEnd::OnOpeningAndClosing,
         .cleared = paths({d::kDraggieContainer, d::kDraggieContainer2, d::kDraggieContainer3, d::kDraggieContainer4}),
         .coloursFrom = {},
         .tabs = dg::kAnimalTabs,
         .tab = &MenuPanel::currentAnimalTab,
         .tabControls = {{dg::kAnimalAlpha, dg::kAnimalAlphaTab}, {dg::kAnimalAlpha2, dg::kAnimalAlphaTab}},
         .strips = {{dg::kAnimalColours, "animalColoursClick", {{dg::kLines, true}, {dg::kShapes, false}}},
                    {dg::kAnimalColours2, "animalColours2Click", {{dg::kShapes2, false}, {dg::kLines2, true}}}},
         .alphas = {{dg::kAnimalAlpha, "animalAlphaClick", dg::kShapes, dg::kAnimalAlphaTab},
                    {dg::kAnimalAlpha2, "animalAlpha2Click", dg::kShapes2, dg::kAnimalAlphaTab}}},
    }};
    // Each call returns the same array, so a pointer or reference to a row stays good until the
    // program's statics are destroyed. The rows are const, and what changes while playing, such as
    // the current level or tab, lives in the MenuPanel fields that the member pointers select.
    return rows;
}

}  // namespace poppet
