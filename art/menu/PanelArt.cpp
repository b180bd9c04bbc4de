// Panels 3 to 17: one routine over a table of the panels' names, tabs and titles; the draggie
// panels add their tool column from the table of the draggie panels' names in assets/MenuContract.h,
// with the placement pictures of art/draggies/PlacementPictures.h.
#include "art/menu/PanelArt.h"

#include <string_view>
#include <vector>

#include "art/draggies/PlacementPictures.h"
#include "art/kit/Palette.h"
#include "art/kit/Path.h"
#include "art/menu/Icons.h"
#include "art/menu/MenuKit.h"
#include "art/panels/PanelControls.h"
#include "assets/MenuContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Text.h"
#include "stage/Timeline.h"

namespace art::menu {

namespace {

struct PanelRow {
    int panel;
    std::string_view title;          // shown in the header row of a panel without tabs
    std::vector<std::string> tabs;   // labels of tab1, tab2, ...
};

const std::vector<PanelRow>& panelRows()
{
    static const std::vector<PanelRow> rows = {
        {3, "Hair clips", {}},
        {4, "", {"Top", "Lower", "Style"}},
        {5, "", {"Sleeves", "Style"}},
        {6, "", {"Fitted", "Style"}},
        {7, "", {"Pants", "Style"}},
        {8, "Skirts", {}},
        {9, "", {"Collar", "Jacket"}},
        {10, "Gloves", {}},
        {11, "", {"Shoes", "Items"}},
        {12, "", {"Wings", "Belt", "Glasses"}},
        {13, "", {"Headband", "Earrings", "Necklace", "Bracelets"}},
        {14, "Hood & cape", {}},
        {15, "", {"Ribbons", "Patches", "Shapes"}},
        {16, "", {"Pets", "Critters", "Magic"}},
        {17, "All done?", {}},
    };
    return rows;
}

const PanelRow* rowOf(int n)
{
    for (const auto& row : panelRows())
        if (row.panel == n) return &row;
    return nullptr;
}

constexpr double kIcon = 24;  // icon radius on an 86-unit button

// The six tools in the order of DraggiePanelNames::tools; the placement indicator is index 3.
stage::GraphicsData toolIcon(int index)
{
    using namespace icons;
    switch (index) {
    case 0: return turn(kIcon, ui::kInk, false);
    case 1: return turn(kIcon, ui::kInk, true);
    case 2: return flip(kIcon, ui::kInk);
    case 4: return plus(kIcon * 0.9, ui::kInk);
    case 5: return minus(kIcon * 0.9, ui::kInk);
    default: return {};
    }
}

// The draggie tools sit over the doll's arm on phones: a white halo round the face and a deep
// rim keep them readable over any colour she wears.
stage::GraphicsData toolFace()
{
    const double r = kMinButton / 2;
    stage::GraphicsData face;
    face.beginFill(withAlpha(ui::kButton, 0.85)).drawCircle(0, 1, r + 4).endFill();
    face.append(roundButtonFace());
    face.lineStyle(3.5, ui::kAccentDark).drawCircle(0, 0, r - 1.5).lineStyle(0);
    return face;
}

std::unique_ptr<stage::Clip> toolButton(const std::string& name, const stage::GraphicsData& icon)
{
    auto button = std::make_unique<stage::Clip>();
    button->setName(name);
    button->addChild(std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(toolFace())));
    button->addChild(std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(icon)));
    return button;
}

stage::Symbol shapeSymbol(stage::GraphicsData g)
{
    auto shared = std::make_shared<const stage::GraphicsData>(std::move(g));
    return stage::makeSymbol([shared] { return std::make_unique<stage::Shape>(shared); });
}

// The placement indicator: a tool button whose frame N pictures level N of its panel (a little
// doll with a star where the level puts a piece) with the number N in a badge.
std::unique_ptr<stage::Clip> placementIndicator(const assets::menu::DraggiePanelNames& names)
{
    auto faceSymbol = shapeSymbol(toolFace());
    const auto pictures = draggies::placementPictures(names.panel, 31);
    auto timeline = std::make_shared<stage::Timeline>();
    for (int level = 1; level <= names.placementFrames; ++level) {
        auto& frame = timeline->addFrame();
        frame.placements.push_back({"face", faceSymbol});
        if (size_t(level) <= pictures.size())
            frame.placements.push_back({"picture", shapeSymbol(art::transformed(pictures[size_t(level - 1)],
                                                                               stage::Matrix::translation(-7, -3)))});
        stage::GraphicsData badge;
        badge.lineStyle(2, ui::kButton).beginFill(ui::kAccentDark).drawCircle(0, 0, 14).endFill().lineStyle(0);
        stage::Placement badgePlacement{"badge", shapeSymbol(std::move(badge))};
        badgePlacement.x = 25;
        badgePlacement.y = 22;
        frame.placements.push_back(badgePlacement);
        stage::Placement number;
        number.name = "level";
        number.symbol = stage::makeSymbol([level] { return makeLabel(std::to_string(level), 22, ui::kButton); });
        number.x = 25;
        number.y = 30;
        frame.placements.push_back(number);
    }
    auto clip = std::make_unique<stage::Clip>(timeline);
    clip->setName(std::string(names.placement));
    clip->runFirstFrame();
    return clip;
}

void addToolColumn(stage::Clip& panel, const assets::menu::DraggiePanelNames& names)
{
    for (int i = 0; i < int(names.tools.size()); ++i) {
        std::string name(names.tools[size_t(i)]);
        auto button = i == 3 ? placementIndicator(names) : toolButton(name, toolIcon(i));
        button->setPosition(kToolX, kToolTopY + i * kToolPitch);
        panel.addChild(std::move(button));
    }
    auto clear = toolButton(std::string(names.clear), icons::bin(kIcon, ui::kInk));
    clear->setPosition(kClearX, kToolTopY + 5 * kToolPitch);
    panel.addChild(std::move(clear));
}

// A white box behind the palette (panels 15 and 16); the panel's class makes it ignore presses.
std::unique_ptr<stage::Node> whiteBox()
{
    auto box = std::make_unique<stage::Container>();
    box->setName(std::string(assets::menu::kWhiteBox));
    Rect area{kContentArea.x + 4, kContentArea.y + 2, kContentArea.width - 8, kContentArea.height - 4};
    box->addChild(std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(
        roundRectOutlined(area, 20, Rgba::fromHex(0xffffff), 2, ui::kPanelEdge))));
    return box;
}

// A ribbon bow in the top left corner of the content area (panel 15, shown on its first tab).
std::unique_ptr<stage::Node> ribbon()
{
    stage::GraphicsData g;
    Rgba rose = ui::kAccent, deep = ui::kAccentDark;
    double cx = kContentArea.x + 40, cy = kContentArea.y + 30;
    g.beginFill(rose).moveTo(cx, cy).cubicTo(cx - 30, cy - 26, cx - 36, cy + 18, cx, cy).closePath().endFill();
    g.beginFill(rose).moveTo(cx, cy).cubicTo(cx + 30, cy - 26, cx + 36, cy + 18, cx, cy).closePath().endFill();
    g.beginFill(deep).moveTo(cx - 3, cy).lineTo(cx - 16, cy + 30).lineTo(cx - 8, cy + 27).lineTo(cx - 4, cy + 34)
        .lineTo(cx + 1, cy).closePath().endFill();
    g.beginFill(deep).moveTo(cx + 3, cy).lineTo(cx + 16, cy + 30).lineTo(cx + 8, cy + 27).lineTo(cx + 4, cy + 34)
        .lineTo(cx - 1, cy).closePath().endFill();
    g.beginFill(deep).drawCircle(cx, cy, 6).endFill();
    auto shape = std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(std::move(g)));
    shape->setName(std::string(assets::menu::kRibbon));
    return shape;
}

std::unique_ptr<stage::Node> doneButton()
{
    // A heart on each side of the word.
    auto hearts = art::transformed(icons::heart(20, ui::kAccent), stage::Matrix::translation(-118, -4));
    hearts.append(art::transformed(icons::heart(20, ui::kAccent), stage::Matrix::translation(118, -4)));
    auto done = makePillButton(std::string(assets::menu::kDoneDoll), "Done!", 340, 120, &hearts, 44);
    done->setPosition(0, kContentArea.y + kContentArea.height / 2);
    return done;
}

// Each family adds its own controls to the card.
void addControls(stage::Clip& panel, int n, stage::AssetLibrary& library)
{
    if (n == 3 || n == 15 || n == 16) panels::addDraggieControls(panel, n, library);
    else if (n >= 4 && n <= 10) panels::addGarmentControls(panel, n, library);
    else if (n == 11) panels::addShoesControls(panel, library);
    else if (n >= 12 && n <= 14) panels::addAccessoryControls(panel, n, library);
}

}  // namespace

std::unique_ptr<stage::Clip> makePanel(int n, stage::AssetLibrary& library)
{
    auto panel = std::make_unique<stage::Clip>();
    panel->setName(assets::menu::panelName(n));
    panel->addChild(panelBackground());
    const PanelRow* row = rowOf(n);
    if (n == 15 || n == 16) panel->addChild(whiteBox());
    if (n == 15) panel->addChild(ribbon());
    if (row && !row->tabs.empty()) addTabs(*panel, row->tabs);
    if (row && !row->title.empty()) {
        auto& title = panel->addChild(makeLabel(std::string(row->title), 38, ui::kAccentDark));
        title.setPosition(0, kArrowY + 13);
    }
    for (const auto& names : assets::menu::kDraggiePanels)
        if (names.panel == n) addToolColumn(*panel, names);
    if (n == 17) panel->addChild(doneButton());
    addControls(*panel, n, library);
    return panel;
}

void registerPanels(stage::AssetLibrary& library)
{
    for (const auto& row : panelRows()) {
        int n = row.panel;
        library.registerArt(assets::menu::panelName(n), [n](stage::AssetLibrary& l) { return makePanel(n, l); });
    }
    library.registerArt(std::string(assets::menu::kAnimalPanelClass),
                        [](stage::AssetLibrary& l) { return makePanel(16, l); });
}

}  // namespace art::menu
