/*
 * Builds the last panel's navigator row, whose open and close hooks attach and detach one click
 * listener on the doll button.
 */
#include "menu/DonePanel.h"

#include "assets/MenuContract.h"
#include "menu/MenuPanel.h"

namespace poppet {

namespace {

namespace names = assets::menu;

constexpr const char* kDoneDollClick = "doneDollClick";

stage::Node* doneDoll(MenuPanel& menu) { return menu.panel(names::kDonePanel).childByName(names::kDoneDoll); }

void doneButtonOn(MenuPanel& menu)
{
    if (stage::Node* done = doneDoll(menu))
        done->addListener(stage::EventType::Click, kDoneDollClick, [&menu](stage::Event&) { menu.doneDollClick(); });
}

void doneButtonOff(MenuPanel& menu)
{
    // Removal goes by event type and key, so both must match those used in doneButtonOn.
    if (stage::Node* done = doneDoll(menu)) done->removeListener(stage::EventType::Click, kDoneDollClick);
}

}  // namespace

PanelRow donePanel()
{
    return {.panel = names::kDonePanel, .zoom = {std::nullopt, 0}, .open = doneButtonOn, .close = doneButtonOff};
}

}  // namespace poppet
