/*
 * Runs the start of the scene from three frame scripts and adds characters to it. The display size
 * read on the second frame is stored and reused on the third, where the device class derived from
 * it picks the layout formulas. After that the work is event driven: button listeners call the
 * composer's routines, and a new character's menu is handed a done action that leads to
 * doneDollClick. Size and device class must be set before a character is added, since its
 * placement reads both.
 */
#include "shell/MainScene.h"

#include <charconv>
#include <string>

#include "assets/MenuContract.h"
#include "assets/ShellContract.h"
#include "menu/MenuPanel.h"
#include "shell/BackgroundsPanel.h"
#include "shell/Layout.h"
#include "shell/SceneParts.h"
#include "stage/AssetLibrary.h"
#include "stage/Stage.h"

namespace poppet {

namespace {

namespace names = assets::shell;
using stage::EventType;

// The shortest text that reads back as the same number ("0", "27.066666666666666").
std::string numberText(double v)
{
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so 32 are enough. to_chars writes no terminator, hence the string is built from the range up
    // to end.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(v);
}

// The character buttons and the pointer event and handler each one gets on the third frame.
struct ButtonWiring {
    std::string_view button;
    EventType event;
    std::string_view handler;
    // A routine of the composer, called on it: a pointer to a member of MainScene would be
    // adjusted to the composer base at the call, which GCC's vptr sanitizer takes for a
    // MainScene at the wrong address.
    void (SceneComposer::*run)();
};
const ButtonWiring kButtonWiring[] = {
    {names::kEditCharacter, EventType::Press, "editCharacterClick", &SceneComposer::editCharacterClick},
    {names::kRemoveCharacter, EventType::Press, "removeCharacterClick", &SceneComposer::removeCharacterClick},
    {names::kFlipCharacter, EventType::Press, "flipCharacterClick", &SceneComposer::flipCharacterClick},
    {names::kEnlargeCharacter, EventType::Click, "enlargeCharacterClick", &SceneComposer::enlargeCharacterClick},
    {names::kShrinkCharacter, EventType::Click, "shrinkCharacterClick", &SceneComposer::shrinkCharacterClick},
};

constexpr const char* kPlayGameClick = "playGameClick";

}  // namespace

MainScene::MainScene(stage::Clip& clip, stage::Stage& stage) : SceneComposer(clip, stage)
{
    // The scripts capture this, so the object must live as long as the clip can run them.
    clip.setFrameScript(1, [this] { firstFrame(); });
    clip.setFrameScript(2, [this] { secondFrame(); });
    clip.setFrameScript(3, [this] { thirdFrame(); });
}

void MainScene::firstFrame()
{
    if (stage().platform().display) stage().platform().display->setUnscaledTopLeft();
}

void MainScene::secondFrame()
{
    screenWidth = stage().width();
    screenHeight = stage().height();
    m_deviceClass = deviceClassOf(screenWidth, screenHeight);
    layout::apply(layout::splashSizing(), clip(), m_deviceClass, screenWidth, screenHeight);
}

void MainScene::thirdFrame()
{
    if (auto* title = clip().child<stage::Container>(names::kTitleScreen))
        if (stage::Node* playGame = title->childByName(names::kPlayGame))
            playGame->addListener(EventType::Click, kPlayGameClick, [this](stage::Event&) { playGameClick(); });

    // Works from the size the second frame stored, not a fresh reading, so splash and scene are
    // laid out for the same display.
    m_deviceClass = deviceClassOf(screenWidth, screenHeight);
    stage().log(debugLineOf(m_deviceClass));
    layout::apply(layout::classLayout(), clip(), m_deviceClass, screenWidth, screenHeight);
    // Runs second so that its formulas can read what the class rows have just set.
    layout::apply(layout::commonLayout(), clip(), m_deviceClass, screenWidth, screenHeight);
    if (stage::Node* bar = scene::backgroundsOf(clip()))
        if (auto* panel = bar->behaviour<BackgroundsPanel>()) panel->restOnBottomEdge();

    // Holds the clip on this frame; entering it again would add another character and register the
    // listeners again.
    clip().stop();

    redrawBitmap = true;
    currentCharacterScaleX = 1;
    currentCharacterScaleY = 1;

    addCharacterToScene();

    for (const ButtonWiring& w : kButtonWiring) {
        stage::Node* button = clip().childByName(w.button);
        if (!button) continue;
        auto run = w.run;
        button->addListener(w.event, std::string(w.handler), [this, run](stage::Event&) { (static_cast<SceneComposer*>(this)->*run)(); });
    }
}

void MainScene::playGameClick()
{
    if (stage::Node* title = clip().childByName(names::kTitleScreen)) title->setVisible(false);
}

void MainScene::addCharacterToScene()
{
    stage::Container& characters = scene::charactersOf(clip());
    stage::Node* backdrop = clip().childByName(names::kBackdrop);
    stage().log(numberText(characters.y()));
    stage().log(numberText(backdrop ? backdrop->y() : 0));

    const std::string key(assets::menu::kXgirl);
    // Without the art the scene stays as it is: nothing has been hidden, reset or unhooked yet.
    if (!stage().library().has(key)) return;

    // Done before the new character is added, so that one is not hidden with the rest.
    for (const auto& child : characters.children()) {
        child->setAlpha(1);
        if (auto* other = dynamic_cast<stage::Container*>(child.get())) other->setMouseChildren(true);
        child->setVisible(false);
    }
    stopListeningForScenePresses();

    // doneDollClick writes these four values back to the character, so a new one returns to the
    // origin at scale 1, not to the place of the one edited last.
    currentCharacterX = 0;
    currentCharacterY = 0;
    currentCharacterScaleX = 1;
    currentCharacterScaleY = 1;

    std::unique_ptr<stage::Node> made = stage().library().make(key);
    if (!made) return;
    made->setPosition(0, 0);
    made->setScale(1);
    stage::Node& character = characters.addChild(std::move(made));

    if (stage::Node* panel = scene::backgroundsOf(clip())) panel->setVisible(false);
    hideCharacterButtons();
    if (auto* c = dynamic_cast<stage::Container*>(&character)) {
        if (stage::Node* effects = c->childByName(assets::menu::kEffectsLayer)) effects->setVisible(false);
        // The menu below cannot reach the scene: its done button runs what it is handed here.
        if (stage::Node* menuClip = c->childByName(assets::menu::kPanels))
            if (MenuPanel* menu = menuOf(*menuClip))
                menu->setDoneAction([this](stage::Clip& doneMenu) { doneDollClick(doneMenu); });
    }

    // Backdrop and characters get the same y, a thirtieth of the height, so they stay level: a
    // height of 1000 gives about 33.33. Dividing by 30.0 keeps the fraction that integer division
    // would drop.
    if (m_deviceClass == DeviceClass::Tall) {
        if (backdrop) backdrop->setY(screenHeight / 30.0);
        characters.setY(screenHeight / 30.0);
    }
}

// The search starts at the node itself, so passing the scene's own clip finds it too.
MainScene* mainSceneAbove(stage::Node& node)
{
    // By behaviour rather than by class key, so a scene built by hand (a test's) is found too.
    for (stage::Node* n = &node; n; n = n->parent())
        if (auto* scene = n->behaviour<MainScene>()) return scene;
    return nullptr;
}

}  // namespace poppet
