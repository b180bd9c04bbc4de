// The character's second frame: pointer flags of its parts and the menu layout by device class.
#include "character/Xgirl.h"

#include "assets/MenuContract.h"
#include "stage/Stage.h"

namespace poppet {

namespace {

namespace names = assets::menu;

constexpr double kMenuArtHeight = 1200;
// The arrows' origins sit their displayed width / 1.8 in from the display's edges.
constexpr double kArrowInset = 1.8;

// The draggie panels' buttons that the layout moves, each with the x it takes.
void placeToolButtons(stage::Container& menu, double toolX, double clearX, double buttonHeight)
{
    for (const names::DraggiePanelNames& row : names::kDraggiePanels) {
        auto* panel = menu.child<stage::Container>(names::panelName(row.panel));
        if (!panel) continue;
        auto move = [&](std::string_view name, double x) {
            if (stage::Node* button = panel->childByName(name)) {
                button->setX(x);
                button->setY(button->y() - buttonHeight);
            }
        };
        for (std::string_view tool : row.tools) move(tool, toolX);
        move(row.clear, clearX);
    }
}

}  // namespace

double phoneMenuY(DeviceClass deviceClass, double H, double sy)
{
    switch (deviceClass) {
    case DeviceClass::Tall: return H / sy - kMenuArtHeight - sy * H / 30 - 40;
    case DeviceClass::Standard: return (H - kMenuArtHeight * sy) / sy;
    case DeviceClass::Tablet: break;
    }
    return 0;
}

Xgirl::Xgirl(stage::Clip& clip, stage::Stage& stage) : m_clip(clip), m_stage(stage)
{
    m_clip.setFrameScript(2, [this] { secondFrame(); });
}

void Xgirl::secondFrame()
{
    m_clip.stop();
    if (auto* effects = m_clip.child<stage::Container>(names::kEffectsLayer)) {
        effects->setMouseEnabled(false);
        effects->setMouseChildren(false);
    }
    auto* menu = m_clip.child<stage::Container>(names::kPanels);
    if (menu) menu->setMouseEnabled(false);  // its children still take presses

    screenWidth = m_stage.width();
    screenHeight = m_stage.height();
    const DeviceClass deviceClass = deviceClassOf(screenWidth, screenHeight);
    if (deviceClass == DeviceClass::Tablet || !menu) return;

    // The scale of the characters' container (half the backdrop's).
    const stage::Container* characters = m_clip.parent();
    const double sx = characters ? characters->scaleX() : 1;
    const double sy = characters ? characters->scaleY() : 1;
    const double W = screenWidth, H = screenHeight;

    menu->setY(phoneMenuY(deviceClass, H, sy));
    stage::Node* next = menu->childByName(names::kNextPanel);
    stage::Node* prev = menu->childByName(names::kPrevPanel);
    if (next) next->setX(W / 2 / sx - next->width() / kArrowInset);
    if (prev) prev->setX(-(W / 2 / sx - prev->width() / kArrowInset));

    buttonHeight = menu->y() / 2;
    // Half-way between the centre and each arrow.
    placeToolButtons(*menu, next ? next->x() / 2 : 0, prev ? prev->x() / 2 : 0, buttonHeight);
}

}  // namespace poppet
