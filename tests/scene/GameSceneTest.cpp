// The scene in the whole game, played through the headless harness: two characters dressed and
// done, one dragged, flipped and enlarged, a lit backdrop chosen and the scene saved, on the
// three device classes and every permission path; and a save through the desktop photo
// library into a temporary home folder.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

#include "art/Art.h"
#include "host/common/DesktopPhotoLibrary.h"
#include "shell/BackgroundsPanel.h"
#include "shell/Game.h"
#include "shell/MainScene.h"
#include "stage/AssetLibrary.h"
#include "stage/Stage.h"
#include "tests/support/GameHarness.h"

namespace scenetest {
namespace {

namespace fs = std::filesystem;
using testsupport::GameHarness;

void dressAndDone(GameHarness& h)
{
    for (int i = 1; i < 17; ++i) ASSERT_TRUE(h.tapNode("characters.#top.panels.nextPanel"));
    ASSERT_TRUE(h.tapNode("characters.#top.panels.panels17.doneDoll"));
}

// Start-up, the splash played out, the title dismissed: the first character in dressing mode.
void play(GameHarness& h)
{
    h.startUp();
    h.tick(72);
    ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
}

// The scene of the done-when check: two characters, the first dragged, flipped, enlarged.
void composeTwo(GameHarness& h)
{
    play(h);
    dressAndDone(h);
    ASSERT_TRUE(h.tapNode("backgrounds.addGendersToggle"));
    h.tick(2);
    dressAndDone(h);
    stage::Point p = h.pointOf("characters.#0");
    h.drag(p.x, p.y, p.x - 30, p.y + 10);
    ASSERT_TRUE(h.tapNode("flipCharacter"));
    ASSERT_TRUE(h.tapNode("enlargeCharacter"));
    ASSERT_TRUE(h.tapNode("backgrounds.backdrop.#2"));
}

int redraws(GameHarness& h)
{
    int n = 0;
    for (const auto& line : h.logLines()) n += line == "redraw!";
    return n;
}

struct ClassCase {
    const char* name;
    int width, height;
    int savedWidth, savedHeight;
};
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.name; }  // failures name the row


class WholeScene : public testing::TestWithParam<ClassCase> {};

TEST_P(WholeScene, SavesBothLitCharactersOnTheBackdropAtTheClassSize)
{
    const ClassCase& c = GetParam();
    GameHarness h(c.width, c.height);
    composeTwo(h);
    auto& characters = h.get<stage::Container>("characters");
    ASSERT_EQ(characters.numChildren(), 2);
    stage::Node& picked = *characters.childAt(1);
    EXPECT_NEAR(picked.scaleX(), -1.1, 1e-9) << "the dragged one is on top, flipped and enlarged";
    EXPECT_NEAR(picked.scaleY(), 1.1, 1e-9);
    EXPECT_EQ(h.get<stage::Clip>("backdrop").currentFrame(), 3);
    EXPECT_EQ(redraws(h), 1);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(h.get<stage::Container>("characters.#" + std::to_string(i) + ".effectsLayer").numChildren(), 1);

    ASSERT_TRUE(h.tapNode("backgrounds.saveToDisc"));
    h.tick();
    ASSERT_EQ(h.photos().images().size(), 1u);
    const auto saved = h.photos().images()[0].decode();
    const stage::Surface& image = *saved;
    EXPECT_EQ(image.width(), c.savedWidth);
    EXPECT_EQ(image.height(), c.savedHeight);
    image.writePng(std::string(POPPET_BINARY_DIR) + "/scene-saved-" + c.name + ".png");
    h.shot(std::string(POPPET_BINARY_DIR) + "/scene-display-" + c.name + ".png");
    EXPECT_EQ(image.pixel(c.savedWidth / 2, c.savedHeight / 2).a, 255);
}

const ClassCase kClasses[] = {
    {"tablet", 600, 800, 533, 800},
    {"tall", 375, 812, 375, 625},
    {"standard", 360, 640, 360, 600},
};
INSTANTIATE_TEST_SUITE_P(Classes, WholeScene, testing::ValuesIn(kClasses), [](const auto& info) { return std::string(info.param.name); });

struct PermissionCase {
    const char* name;
    host::PermissionScript script;
    size_t saved;
};
void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }  // failures name the row


class WholeScenePermission : public testing::TestWithParam<PermissionCase> {};

TEST_P(WholeScenePermission, SavesOnlyWhenGranted)
{
    GameHarness h(375, 812);
    play(h);
    dressAndDone(h);
    h.photos().setPermissionScript(GetParam().script);
    ASSERT_TRUE(h.tapNode("backgrounds.saveToDisc"));
    h.tick(2);
    EXPECT_EQ(h.photos().images().size(), GetParam().saved);
    EXPECT_EQ(h.get<stage::Clip>("backgrounds.checkMark").isPlaying(), GetParam().saved == 1);
}

const PermissionCase kPermissions[] = {
    {"granted", host::PermissionScript::Granted, 1},
    {"deniedThenGrant", host::PermissionScript::DeniedThenGrant, 1},
    {"deniedThenDeny", host::PermissionScript::DeniedThenDeny, 0},
};
INSTANTIATE_TEST_SUITE_P(Paths, WholeScenePermission, testing::ValuesIn(kPermissions),
                         [](const auto& info) { return std::string(info.param.name); });

// Width and height from a PNG's header.
std::optional<std::pair<int, int>> pngSize(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return std::nullopt;
    auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
    return std::pair{be(16), be(20)};
}

class ScopedHome {
public:
    ScopedHome()
    {
        char pattern[] = "/tmp/poppet-home-XXXXXX";
        m_dir = ::mkdtemp(pattern);
        if (const char* old = std::getenv("HOME")) m_oldHome = old;
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) m_oldConfig = old;
        ::setenv("HOME", m_dir.c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
    }
    ~ScopedHome()
    {
        if (m_oldHome) ::setenv("HOME", m_oldHome->c_str(), 1);
        if (m_oldConfig) ::setenv("XDG_CONFIG_HOME", m_oldConfig->c_str(), 1);
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    const fs::path& dir() const { return m_dir; }

private:
    fs::path m_dir;
    std::optional<std::string> m_oldHome, m_oldConfig;
};

// The game on the desktop photo library, started up and the title dismissed. Made after the
// test's ScopedHome, so the library finds its pictures folder in the temporary home.
struct DesktopGame {
    DesktopGame(int width, int height) : display(width, height)
    {
        main = &stage.root().addChild(library.make("mainScene"));
        for (int i = 0; i < 4; ++i) stage.tick();
        main->behaviour<poppet::MainScene>()->playGameClick();
    }
    poppet::BackgroundsPanel* panel()
    {
        stage::Node* backgrounds = static_cast<stage::Container*>(main)->childByName("backgrounds");
        return backgrounds ? backgrounds->behaviour<poppet::BackgroundsPanel>() : nullptr;
    }

    host::DesktopPhotoLibrary photos;
    stage::FixedDisplay display;
    stage::SeededRandom random{1};
    stage::CapturedLog log;
    stage::AssetLibrary library;
    stage::Stage stage{{&display, &random, &log, &photos}, registered(library)};
    stage::Node* main = nullptr;

private:
    static stage::AssetLibrary& registered(stage::AssetLibrary& library)
    {
        art::registerArt(library);
        poppet::registerGame(library);
        return library;
    }
};

TEST(DesktopSave, WritesAPngOfTheClassSizeIntoThePicturesFolder)
{
    ScopedHome home;
    DesktopGame game(375, 812);
    poppet::BackgroundsPanel* panel = game.panel();
    ASSERT_NE(panel, nullptr);

    panel->saveCamRoll();
    panel->saveCamRoll();  // once the first has completed: the check mark hides the button only on a tick
    game.stage.tick();
    const fs::path folder = home.dir() / "Pictures" / "Poppet";
    std::vector<fs::path> pngs;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png") pngs.push_back(entry.path());
    ASSERT_EQ(pngs.size(), 2u) << "two saves, two pictures, neither replacing the other";
    auto size = pngSize(pngs[0]);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->first, 375);
    EXPECT_EQ(size->second, 625);
}

TEST(DesktopSave, AFolderThatCannotBeMadeReportsAndTheNextSaveWorks)
{
    ScopedHome home;
    const fs::path folder = home.dir() / "Pictures" / "Poppet";
    DesktopGame game(360, 640);
    poppet::BackgroundsPanel* panel = game.panel();
    ASSERT_NE(panel, nullptr);

    // The pictures folder gives way to a plain file of the same name: no folder can be made.
    fs::remove_all(folder);
    std::ofstream(folder) << "not a folder";
    panel->saveCamRoll();
    game.stage.tick();
    ASSERT_FALSE(game.log.lines().empty());
    EXPECT_EQ(game.log.lines().back().rfind("photo not saved: ", 0), 0u) << game.log.lines().back();
    EXPECT_TRUE(game.photos.lastSaved().empty());

    fs::remove(folder);
    panel->saveCamRoll();
    game.stage.tick();
    ASSERT_FALSE(game.photos.lastSaved().empty());
    EXPECT_TRUE(fs::exists(game.photos.lastSaved()));
    EXPECT_EQ(pngSize(game.photos.lastSaved()), (std::pair{360, 600}));
}

}  // namespace
}  // namespace scenetest
