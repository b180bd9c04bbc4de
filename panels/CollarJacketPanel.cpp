#include "panels/CollarJacketPanel.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/DollContract.h"
#include "assets/MenuContract.h"
#include "core/Layers.h"
#include "menu/GarmentFamily.h"
#include "menu/GarmentNames.h"
#include "menu/MenuPanel.h"
#include "menu/Sampling.h"
#include "panels/GarmentMarks.h"
#include "stage/Clip.h"
#include "stage/Events.h"

namespace poppet {

namespace {

namespace d = assets::doll;
namespace g = garmentnames;

constexpr int kPanel = g::kCollarPanel;
constexpr int kCollarTab = 1;

const GarmentRow& jacket() { return garmentOfPanel(kPanel); }

stage::Container* control(MenuPanel& menu, std::string_view name)
{
    return menu.panel(kPanel).child<stage::Container>(name);
}

stage::Node* dollCollar(MenuPanel& menu) { return menu.grl ? menu.grl->childByName(d::kCollar) : nullptr; }

// The collar previews and the doll's collar, which every colour and opacity applies to alike.
template <class Change> void eachCollar(MenuPanel& menu, Change change)
{
    if (stage::Container* previews = control(menu, g::kCollar))
        for (const auto& preview : previews->children()) change(*preview);
    if (stage::Node* collar = dollCollar(menu)) change(*collar);
}

// The doll's collar comes off when it shows the preview's style, else it shows that style.
// Tints and opacities stay.
void collarClick(MenuPanel& menu, stage::Node& preview)
{
    stage::Node* collar = dollCollar(menu);
    if (!collar) return;
    const int style = frameOf(nodeAt(&preview, d::kLines));
    if (collar->visible() && frameOf(nodeAt(collar, d::kLines)) == style) {
        collar->setVisible(false);
        return;
    }
    sendTo(nodeAt(collar, d::kLines), style);
    sendTo(nodeAt(collar, d::kShapes), style);
    collar->setVisible(true);
}

// A fixed palette: no swipe, no velocity guard. The opacity of the first preview's fill is kept.
void collarColoursClick(MenuPanel& menu, stage::Container& palette)
{
    stage::Container* previews = control(menu, g::kCollar);
    stage::Node* first = previews ? nodeAt(previews->childAt(0), d::kShapes) : nullptr;
    const double opacity = first ? first->alpha() : 1.0;
    const Sample colours = sampleClicked(menu, palette);
    eachCollar(menu, [&](stage::Node& collar) {
        if (stage::Node* lines = nodeAt(&collar, d::kLines)) lines->setColorTransform(colours.line);
        if (stage::Node* shapes = nodeAt(&collar, d::kShapes)) {
            shapes->setColorTransform(colours.fill);
            shapes->setAlpha(opacity);
        }
    });
}

void collarAlphaClick(MenuPanel& menu, const stage::Node& button)
{
    eachCollar(menu, [&](stage::Node& collar) {
        if (stage::Node* shapes = nodeAt(&collar, d::kShapes)) shapes->setAlpha(button.alpha());
    });
}

// Where each collar handler goes: on each child of its control, or on the control itself.
struct CollarWiring {
    std::string_view control, key;
    bool eachChild;
    void (*handle)(MenuPanel&, stage::Event&);
};
const std::array<CollarWiring, 3> kCollarWiring = {{
    {g::kCollar, "collarClick", true, [](MenuPanel& m, stage::Event& e) { collarClick(m, *e.currentTarget); }},
    {g::kCollarColours, "collarColoursClick", false,
     [](MenuPanel& m, stage::Event& e) { collarColoursClick(m, dynamic_cast<stage::Container&>(*e.currentTarget)); }},
    {g::kCollarAlpha, "collarAlphaClick", true, [](MenuPanel& m, stage::Event& e) { collarAlphaClick(m, *e.currentTarget); }},
}};

std::vector<stage::Node*> targetsOf(MenuPanel& menu, const CollarWiring& w)
{
    std::vector<stage::Node*> targets;
    stage::Container* c = control(menu, w.control);
    if (!c) return targets;
    if (!w.eachChild) return {c};
    for (const auto& child : c->children()) targets.push_back(child.get());
    return targets;
}

void open(MenuPanel& menu)
{
    for (const CollarWiring& w : kCollarWiring)
        for (stage::Node* target : targetsOf(menu, w))
            target->addListener(stage::EventType::Click, std::string(w.key),
                                [&menu, handle = w.handle](stage::Event& e) { handle(menu, e); });
    garmentOn(menu, jacket());
}

void close(MenuPanel& menu)
{
    for (const CollarWiring& w : kCollarWiring)
        for (stage::Node* target : targetsOf(menu, w)) target->removeListener(stage::EventType::Click, std::string(w.key));
    garmentOff(menu, jacket());
}

// tab1click9 and tab2click9, after the tab looks: the collar's three controls on the collar tab,
// the jacket's ten (its strip, its style controls and the hint that the strip scrolls) on the
// other; the tab row and the card rise to make room for the jacket strip.
void tabSelected(MenuPanel& menu, int tab)
{
    const bool collarTab = tab == kCollarTab;
    showGarmentTab(menu, jacket(), tab);
    stage::Clip& panel = menu.panel(kPanel);
    for (const CollarWiring& w : kCollarWiring) showWithWell(panel, w.control, collarTab);
    showWithWell(panel, g::kArrow, !collarTab);
    for (int k = 1; k <= 2; ++k)
        if (stage::Node* t = panel.childByName(assets::menu::tabName(k))) t->setY(collarTab ? g::kCollarTabsY : g::kJacketTabsY);
    if (stage::Node* backdrop = panel.childByName(g::kBackdrop))
        backdrop->setY(collarTab ? g::kCollarBackdropY : g::kJacketBackdropY);
}

// What the panel marks: the worn collar style (a second tap takes it off), its colour on the
// palette and its opacity on the alpha row, read from the doll's collar, which always wears what
// the previews show; and the jacket's marks as every garment's.
std::span<const MarkRow> collarJacketMarks()
{
    static const std::vector<MarkRow> rows = [] {
        const std::string shapes = pathOf({d::kCollar, d::kShapes});
        std::vector<MarkRow> out = {
            {g::kCollar, Chosen::SameFrame, pathOf({d::kCollar, d::kLines}), d::kLines, Look::TakeOff},
            {g::kCollarColours, Chosen::SameFill, shapes},
            {g::kCollarAlpha, Chosen::SameOpacity, shapes},
        };
        for (MarkRow& row : garmentMarkRows(jacket())) out.push_back(std::move(row));
        return out;
    }();
    return rows;
}

}  // namespace

PanelRow collarJacketPanel()
{
    return {.panel = kPanel,
            .zoom = {3, -200},
            .swipe = SwipeEnd::OnOpeningAndClosing,
            .open = open,
            .close = close,
            .tabSelected = tabSelected,
            .marks = collarJacketMarks()};
}

}  // namespace poppet
