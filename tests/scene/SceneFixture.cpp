/*
 * Builds a complete small scene in code and runs the real scene classes over it, so that tests act
 * through taps and the scene's own routines. The constructor registers makers for the art by name;
 * starting the host makes the root, whose maker asks the library for the panel, whose maker asks
 * for the check mark. The character buttons are then hidden and one tick lets the panel set itself
 * up, which has to happen before a test adds characters or chooses a backdrop. The host owns the
 * node tree, and `m_main` and the references handed to tests point into it.
 */
#include "tests/scene/SceneFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "shell/ShellClasses.h"
#include "shell/SceneParts.h"
#include "stage/AssetLibrary.h"
#include "stage/Bitmap.h"
#include "stage/Shape.h"
#include "stage/Stage.h"
#include "stage/Timeline.h"

namespace scenetest {

namespace {

// The offset goes into the drawing, not the node, so the shape itself stays at 0, 0 in its parent.
// The result is a vector shape, which the pick rule counts, unlike the bitmaps used for some
// buttons.
std::unique_ptr<stage::Shape> rect(double x, double y, double w, double h, unsigned rgb)
{
    auto shape = std::make_unique<stage::Shape>();
    stage::GraphicsData g;
    g.beginFill(stage::Rgba::fromHex(rgb)).drawRect(x, y, w, h).endFill();
    shape->setGraphicsData(std::move(g));
    return shape;
}

// Names are how the scene code and the tests find these parts. Ownership passes to the parent, and
// the returned reference is valid for as long as the parent keeps the child.
template <class T> T& named(stage::Container& parent, std::unique_ptr<T> child, std::string name, double x = 0, double y = 0)
{
    child->setName(std::move(name));
    child->setPosition(x, y);
    return parent.add(std::move(child));
}

// The frames place nothing, so a clip built on them has frame numbers to move through while its
// children are added by hand.
std::shared_ptr<const stage::Timeline> emptyFrames(int n)
{
    auto timeline = std::make_shared<stage::Timeline>();
    for (int i = 0; i < n; ++i) timeline->addFrame();
    return timeline;
}

// The lighting of each backdrop frame: filter1 for the lit copy, filter2 for the doll.
stage::FilterList filter2Of(int frame)
{
    // The matrix has four rows of five: red, green, blue and alpha out, each from the four
    // channels in plus an offset. Index 6 is green from green, so 0x33 becomes about 0x19, while
    // index 0 keeps red. LitCopyTest tells the lightings apart by these two entries.
    if (frame == 2) {  // warm: red kept, green and blue halved
        stage::ColorMatrixFilter warm;
        warm.matrix = {1, 0, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0, 1, 0};
        return {warm};
    }
    if (frame == 3) {  // cool: red dropped
        stage::ColorMatrixFilter cool;
        cool.matrix = {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
        return {cool};
    }
    return {};
}

stage::FilterList filter1Of(int frame)
{
    // Frame 1 is the unlit backdrop: both of its lists are empty. Frames 2 and 3 get one glow
    // each, differing in colour alone.
    if (frame == 1) return {};
    stage::GlowFilter glow;
    glow.color = stage::Rgba::fromHex(frame == 2 ? 0xffdd88 : 0x88aaff);
    return {glow};
}

std::unique_ptr<stage::Clip> makeBackdrop()
{
    auto timeline = std::make_shared<stage::Timeline>();
    for (int frame = 1; frame <= 3; ++frame) {
        stage::Frame& f = timeline->addFrame();
        const unsigned sky = SceneFixture::kSkyColours[frame - 1];
        // The symbol's lambda captures by value because it can run after this loop has ended, when
        // the frame is entered.
        f.placements.push_back({.name = "sky", .symbol = stage::makeSymbol([sky] { return rect(-300, 0, 600, 600, sky); })});
        for (int which = 1; which <= 2; ++which) {
            // The two holders draw nothing; they exist to carry the filter lists under the names
            // `filter1` and `filter2` in every frame.
            f.placements.push_back({.name = "filter" + std::to_string(which), .symbol = stage::makeSymbol([frame, which] {
                                        auto holder = std::make_unique<stage::Container>();
                                        holder->setFilters(which == 1 ? filter1Of(frame) : filter2Of(frame));
                                        return holder;
                                    })});
        }
    }
    return std::make_unique<stage::Clip>(timeline);
}

// Children are added back to front: the empty effects layer that receives the lit copy, then the
// doll, then the menu. With `dollDepth` 0 a drawing's ancestors are its own clip, `body`, `girl`
// and the character; each extra clip moves the character one step further away, which the pick
// rule's depth limit is tested with.
std::unique_ptr<stage::Clip> makeCharacter(int dollDepth)
{
    auto character = std::make_unique<stage::Clip>();
    named(*character, std::make_unique<stage::Container>(), "effectsLayer");
    auto& girl = named(*character, std::make_unique<stage::Clip>(), "girl");
    girl.setScale(2);  // the doll's zoom in the scene
    auto* holder = &named(girl, std::make_unique<stage::Clip>(), "body");
    for (int i = 0; i < dollDepth; ++i) holder = &named(*holder, std::make_unique<stage::Clip>(), "extra" + std::to_string(i));
    // `shapes` spans the whole body and `lines` its upper half, so a point on the upper half has
    // two shapes under it and one on the lower half has one. At zoom 2 the doll is 400 x 1200
    // character units.
    named(*holder, std::make_unique<stage::Clip>(), "shapes").addChild(rect(-100, 0, 200, 600, SceneFixture::kSkinColour));
    named(*holder, std::make_unique<stage::Clip>(), "lines").addChild(rect(-100, 0, 200, 300, SceneFixture::kLinesColour));
    // The capture starts at x -400, so this menu would land at x 10 to 190 and y 1000 to 1100 of
    // the copy, where LitCopyTest expects a transparent pixel.
    auto& menu = named(*character, std::make_unique<stage::Clip>(), "panels");
    // Beside the doll, inside the capture area: a hidden menu must not reach the lit copy.
    menu.addChild(rect(-390, 1000, 180, 100, 0xffffff));
    return character;
}

std::unique_ptr<stage::Clip> makePanel(stage::AssetLibrary& library)
{
    auto panel = std::make_unique<stage::Clip>(emptyFrames(2));
    auto& thumbnails = named(*panel, std::make_unique<stage::Container>(), "backdrop");
    // Thumbnail i carries the sky colour of backdrop frame i + 1. They start at x -330, -100 and
    // 130 and are 200 wide, which leaves gaps of 30, so they do not cover one another when
    // pressed.
    for (int i = 0; i < 3; ++i) {
        auto& thumbnail = named(thumbnails, std::make_unique<stage::Clip>(emptyFrames(3)), "thumb" + std::to_string(i),
                                -330 + i * 230, 1000);
        thumbnail.addChild(rect(0, 0, 200, 100, SceneFixture::kSkyColours[i]));
    }
    named(*panel, std::make_unique<stage::Clip>(), "addGendersToggle", -300, 860).addChild(rect(0, 0, 100, 100, 0x66aa66));
    // saveToDisc shows a bitmap icon, like removeCharacter: no vector shape of its own.
    auto icon = stage::Surface::create(100, 100);
    icon->fill(stage::Rgba::fromHex(0x6666aa));
    named(*panel, std::make_unique<stage::Clip>(), "saveToDisc", 200, 860).addChild(std::make_unique<stage::Bitmap>(icon));
    // The check mark comes from the library, not straight from makeCheckMark, so that it gets the
    // behaviour bound to its name. It stands exactly where `saveToDisc` does, which is hidden
    // while it plays.
    auto checkMark = library.makeAs<stage::Clip>("saveImageBtn");
    named(*panel, std::move(checkMark), "checkMark", 200, 860);
    // Playing from frame 1 is what lets the constructor's single tick bring the panel to its
    // second frame.
    panel->play();
    return panel;
}

// Frame 1 shows nothing; frames 2 to 97 show the tick.
std::unique_ptr<stage::Clip> makeCheckMark()
{
    auto timeline = std::make_shared<stage::Timeline>();
    timeline->addFrame();
    auto tick = stage::makeSymbol([] { return rect(20, 20, 60, 60, 0x22cc22); });
    for (int i = 2; i <= 97; ++i) timeline->addFrame().placements.push_back({.name = "tick", .symbol = tick});
    return std::make_unique<stage::Clip>(timeline);
}

// The five buttons where the standard layout puts them; removeCharacter shows a bitmap.
void addButtons(stage::Clip& main, int w, int h)
{
    const char* right[] = {"enlargeCharacter", "shrinkCharacter", "flipCharacter", "editCharacter"};
    for (int i = 0; i < 4; ++i)
        named(main, std::make_unique<stage::Clip>(), right[i], w - w / 15.0, (i + 1) * h / 8.0)
            .addChild(rect(-22, -22, 44, 44, 0xdddddd));
    auto icon = stage::Surface::create(44, 44);
    icon->fill(stage::Rgba::fromHex(0xcc3333));
    auto& remove = named(main, std::make_unique<stage::Clip>(), "removeCharacter", w / 15.0, h / 8.0);
    // The bitmap is shifted by half its size to centre it on the button's position, as the
    // rectangles of the other four are.
    named(remove, std::make_unique<stage::Bitmap>(icon), "icon", -22, -22);
}

// The order of adding is the stacking order: backdrop, book, characters, panel, buttons.
// Characters and panel use half the backdrop's scale, so 1200 of their units match its 600. The
// panel's y makes those 1200 units end at the bottom edge: 640 - 600 = 40 on the standard display
// and 812 - 625 = 187 on the tall one.
std::unique_ptr<stage::Clip> makeMain(stage::AssetLibrary& library, int w, int h)
{
    // Laid out as the third frame of mainScene would, for the three device classes.
    auto main = std::make_unique<stage::Clip>();
    const poppet::DeviceClass dc = poppet::deviceClassOf(w, h);
    const double s = dc == poppet::DeviceClass::Tablet ? h / 600.0 : w / 360.0;
    const double top = dc == poppet::DeviceClass::Tall ? h / 30.0 : 0;
    auto& backdrop = named(*main, makeBackdrop(), "backdrop", w / 2.0, top);
    backdrop.setScale(s);
    named(*main, std::make_unique<stage::Container>(), "book", w / 2.0).addChild(rect(-180, 0, 8, 8, 0x000000));
    named(*main, std::make_unique<stage::Container>(), "characters", w / 2.0, top).setScale(s / 2);
    auto panel = library.makeAs<stage::Clip>("backgroundsPanel");
    auto& placed = named(*main, std::move(panel), "backgrounds", w / 2.0, h - s * 600);
    placed.setScale(s / 2);
    addButtons(*main, w, h);
    return main;
}

// What mainScene's third frame does for the character buttons.
void wireButtons(poppet::MainScene& scene, stage::Clip& main)
{
    using stage::EventType;
    // The composer's routines, called on the composer (see kButtonWiring in shell/MainScene.cpp).
    poppet::SceneComposer& composer = scene;
    // The handler is copied into the listener because it is a parameter of this lambda, while the
    // composer is held by reference and must live as long as the buttons can fire. The buttons
    // must already exist, since the lookup result is used at once.
    auto on = [&](const char* button, EventType type, const char* key, void (poppet::SceneComposer::*handler)()) {
        main.childByName(button)->addListener(type, key, [&composer, handler](stage::Event&) { (composer.*handler)(); });
    };
    on("editCharacter", EventType::Press, "editCharacterClick", &poppet::SceneComposer::editCharacterClick);
    on("removeCharacter", EventType::Press, "removeCharacterClick", &poppet::SceneComposer::removeCharacterClick);
    on("flipCharacter", EventType::Press, "flipCharacterClick", &poppet::SceneComposer::flipCharacterClick);
    on("enlargeCharacter", EventType::Click, "enlargeCharacterClick", &poppet::SceneComposer::enlargeCharacterClick);
    on("shrinkCharacter", EventType::Click, "shrinkCharacterClick", &poppet::SceneComposer::shrinkCharacterClick);
}

host::HeadlessOptions optionsOf(const FixtureOptions& o)
{
    host::HeadlessOptions h;
    h.width = o.width;
    h.height = o.height;
    // This must match the name under which the constructor registers and binds the root's art.
    h.rootKey = "fixtureScene";
    h.photosSupported = o.photosSupported;
    return h;
}

}  // namespace

SceneFixture::SceneFixture(FixtureOptions options)
    : m_host(optionsOf(options), [options](stage::AssetLibrary& library) {
          // The makers capture `options` by value because they run later: the one for `xgirl` is
          // called by addDone, long after the constructor's parameter is gone. The art must be
          // registered before start, which builds the root and with it the panel and check mark.
          poppet::registerSceneClasses(library);
          library.registerArt("saveImageBtn", [](stage::AssetLibrary&) { return makeCheckMark(); });
          library.registerArt("backgroundsPanel", [](stage::AssetLibrary& l) { return makePanel(l); });
          library.registerArt("xgirl", [options](stage::AssetLibrary&) { return makeCharacter(options.dollDepth); });
          library.registerArt("fixtureScene", [options](stage::AssetLibrary& l) { return makeMain(l, options.width, options.height); });
          library.bindClass("fixtureScene", [](stage::Node& node, stage::Stage& stage) {
              auto& clip = static_cast<stage::Clip&>(node);
              auto scene = std::make_unique<poppet::MainScene>(clip, stage);
              // Wiring before the move is sound: moving the unique_ptr leaves the scene object at
              // the same address, so the listeners' reference stays valid.
              wireButtons(*scene, clip);
              node.setBehaviour(std::move(scene));
          });
      })
{
    if (!m_host.start()) std::abort();
    m_main = static_cast<stage::Clip*>(m_host.root());
    poppet::scene::setCharacterButtonsVisible(*m_main, false);
    m_host.tick();  // the panel reaches its second frame and sets itself up
    // As character creation does after it, in the tall layout.
    if (poppet::deviceClassOf(options.width, options.height) == poppet::DeviceClass::Tall) {
        // This is the value makeMain computed as `top`, about 27.07 for a height of 812, and the
        // one SavedSize expects to find again after a save.
        backdrop().setY(options.height / 30.0);
        characters().setY(options.height / 30.0);
    }
}

poppet::MainScene& SceneFixture::scene() { return *m_main->behaviour<poppet::MainScene>(); }
stage::Container& SceneFixture::characters() { return poppet::scene::charactersOf(*m_main); }
stage::Clip& SceneFixture::backdrop() { return poppet::scene::backdropOf(*m_main); }
stage::Clip& SceneFixture::panel() { return *m_main->child<stage::Clip>("backgrounds"); }
stage::Node& SceneFixture::button(const std::string& name) { return *m_main->childByName(name); }

// Counts exact matches over the whole log since the host was made, so tests compare running
// totals, not the captures of the last step.
int SceneFixture::redrawLines() const
{
    int n = 0;
    for (const auto& line : const_cast<SceneFixture*>(this)->m_host.log().lines()) n += line == "redraw!";
    return n;
}

// The position is not set on the clip but handed over in the scene's current-character fields, so
// these must be filled before doneDollClick, which finishes the dressing and places the character.
// The returned reference ends with the character, for example when removeCharacter is pressed.
stage::Clip& SceneFixture::addDone(const std::string& name, double x)
{
    auto made = m_host.library().makeAs<stage::Clip>("xgirl");
    made->setName(name);
    auto& character = characters().add(std::move(made));
    poppet::MainScene& s = scene();
    s.currentCharacterX = x;
    s.currentCharacterY = 0;
    s.currentCharacterScaleX = s.currentCharacterScaleY = 1;
    s.doneDollClick(poppet::scene::characterMenuOf(character));
    m_host.tick();
    return character;
}

stage::Clip* SceneFixture::character(const std::string& name) { return characters().child<stage::Clip>(name); }

std::string SceneFixture::topName()
{
    stage::Clip* top = scene().selectedCharacter();
    return top ? top->name() : std::string("none");
}

// Index i selects backdrop frame i + 1 and must be 0 to 2. The choice goes through a real tap, so
// it also runs one tick and fails if the thumbnail cannot be reached; that failure ends this
// function, not the calling test.
void SceneFixture::chooseBackdrop(int index)
{
    auto& thumbnails = *panel().child<stage::Container>("backdrop");
    stage::Node& thumbnail = *thumbnails.childAt(index);
    auto p = m_host.pointTargeting(thumbnail);
    ASSERT_TRUE(p.has_value()) << "thumbnail " << index << " cannot be pressed";
    m_host.tap(p->x, p->y);
}

}  // namespace scenetest
