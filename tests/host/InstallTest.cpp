// Poppet as a desktop application, from the outside: --help and --version, the tree that
// cmake --install lays out (programs, desktop entry, icons, metainfo) checked by the desktop's
// own validators, and the Debian package unpacked into a scratch root (dpkg -x) where the
// installed poppet-play plays a script and every file sits where the desktop entry says.
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <unistd.h>

#include "app/icon/AppIcon.h"
#include "tests/host/Shell.h"

namespace fs = std::filesystem;

namespace {

using hosttest::Result;
using hosttest::runShell;
using hosttest::shellWord;

const std::string kBin = POPPET_BINARY_DIR;
// The desktop entry, the icons and the metainfo file are all named after this id, and the
// metainfo's launchable element refers to it.
const std::string kId = POPPET_APP_ID;

// --help and --version: what the first line says, and what else the text holds.
struct InfoCase {
    const char* name;
    const char* command;
    std::string start;
    std::vector<std::string> holds;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// InfoCase; without it a failure would print the struct as raw bytes.
void PrintTo(const InfoCase& c, std::ostream* os) { *os << c.name; }

class InfoOptions : public testing::TestWithParam<InfoCase> {};

TEST_P(InfoOptions, PrintAndExitZero)
{
    Result r = runShell(kBin + "/" + GetParam().command);
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.output.rfind(GetParam().start, 0), 0u) << r.output;
    for (const std::string& text : GetParam().holds) EXPECT_NE(r.output.find(text), std::string::npos) << text;
}

// The version rows end in a line break, so a longer version that merely begins with the expected
// one does not pass.
const InfoCase kInfo[] = {
    {"poppetHelp", "poppet --help", "usage: poppet [--size WxH | --device tablet|tall|standard] [--density D] [--frame-log FILE]\n",
     {"--size WxH", "--device NAME", "--help", "--version", "F11"}},
    {"poppetVersion", "poppet --version", std::string("poppet ") + POPPET_VERSION + "\n", {}},
    {"playHelp", "poppet-play --help", "usage: poppet-play [--size WxH]",
     {"--seed N", "--no-photos", "tapnode PATH", "tick 100000", "error: line N"}},
    {"playVersion", "poppet-play --version", std::string("poppet-play ") + POPPET_VERSION + "\n", {}},
};
INSTANTIATE_TEST_SUITE_P(Options, InfoOptions, testing::ValuesIn(kInfo), [](const auto& info) { return std::string(info.param.name); });

// The [Desktop Entry] group of a desktop file, key by key.
std::map<std::string, std::string> desktopEntry(const fs::path& file)
{
    std::map<std::string, std::string> keys;
    std::ifstream in(file);
    bool inEntry = false;
    for (std::string line; std::getline(in, line);) {
        // Each header line switches reading on or off, so a key in another group, such as a
        // desktop action's own `Name`, cannot overwrite the entry's.
        if (!line.empty() && line[0] == '[') inEntry = line == "[Desktop Entry]";
        auto eq = line.find('=');
        // Split at the first `=`, so a value may hold more of them. Nothing is trimmed, and a
        // repeated key keeps its last value. `Categories=Game;KidsGame;` gives the key
        // `Categories` and the value `Game;KidsGame;`.
        if (inEntry && eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

// A tool the checks need; CI gets it from tools/setup.sh.
bool have(const std::string& tool)
{
    return runShell("command -v " + tool + " >/dev/null").code == 0;
}

// What every installed tree holds, under `prefix` (the install prefix, or usr/ of the package).
void checkTree(const fs::path& prefix)
{
    for (const char* program : {"poppet", "poppet-play"}) {
        const fs::path p = prefix / "bin" / program;
        EXPECT_TRUE(fs::is_regular_file(p)) << p;
        EXPECT_EQ(::access(p.c_str(), X_OK), 0) << p;
    }
    const fs::path desktop = prefix / "share/applications" / (kId + ".desktop");
    ASSERT_TRUE(fs::is_regular_file(desktop)) << desktop;
    // Not const, as `entry[...]` inserts an empty string for a missing key; a missing key then
    // fails its comparison and does not throw.
    auto entry = desktopEntry(desktop);
    EXPECT_EQ(entry["Name"], "Poppet");
    EXPECT_FALSE(entry["Comment"].empty());
    EXPECT_EQ(entry["Exec"], "poppet");
    EXPECT_EQ(entry["Categories"], "Game;KidsGame;");
    // This works because Exec is a bare program name; an absolute path or added options would have
    // to be parsed first.
    EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / entry["Exec"])) << "the entry starts an installed program";
    EXPECT_EQ(entry["Icon"], kId);
    for (int size : appicon::kHicolorSizes) {
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        // A size of 48 would give the folder `48x48/apps`. The file name comes from the entry's
        // own Icon key, so the entry and the installed icons have to agree.
        const fs::path icon = prefix / "share/icons/hicolor" / dim / "apps" / (entry["Icon"] + ".png");
        // When the file is missing or bad, cairo returns an error surface and not null; its width
        // and height read as 0 and it may be destroyed as usual, so no early exit is needed.
        cairo_surface_t* png = cairo_image_surface_create_from_png(icon.c_str());
        EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << icon;
        EXPECT_EQ(cairo_image_surface_get_width(png), size) << icon;
        EXPECT_EQ(cairo_image_surface_get_height(png), size) << icon;
        cairo_surface_destroy(png);
    }
    const fs::path metainfo = prefix / "share/metainfo" / (kId + ".metainfo.xml");
    ASSERT_TRUE(fs::is_regular_file(metainfo)) << metainfo;
    std::ifstream in(metainfo);
    const std::string xml(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(xml.find("<launchable type=\"desktop-id\">" + kId + ".desktop</launchable>"), std::string::npos);
    EXPECT_NE(xml.find(std::string("<release version=\"") + POPPET_VERSION + "\""), std::string::npos);
    EXPECT_NE(xml.find("<caption>"), std::string::npos);

    // A missing tool fails the test and does not skip it, so the validation cannot drop out
    // unnoticed.
    ASSERT_TRUE(have("desktop-file-validate")) << "desktop-file-utils is missing: run tools/setup.sh";
    ASSERT_TRUE(have("appstreamcli")) << "appstream is missing: run tools/setup.sh";
    Result desktopCheck = runShell("desktop-file-validate " + shellWord(desktop.string()));
    EXPECT_EQ(desktopCheck.code, 0) << desktopCheck.output;
    // The validator can print hints and still exit 0, so silence is checked separately.
    EXPECT_EQ(desktopCheck.output, "") << "no hints either";
    // validate-tree checks the metainfo and that the desktop entry it launches is installed.
    Result metainfoCheck = runShell("appstreamcli validate-tree --no-net " + shellWord(prefix.string()));
    EXPECT_EQ(metainfoCheck.code, 0) << metainfoCheck.output;
}

// A scratch folder of the test's own, removed afterwards.
class Scratch : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep tests that run at the same time in separate
        // folders.
        dir = fs::temp_directory_path() / ("poppet-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a killed run with the same process id may have left; a folder that does not
        // exist is no error.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

using InstallTree = Scratch;

TEST_F(InstallTree, CmakeInstallLaysOutTheDesktopApplication)
{
    // `--prefix` overrides the prefix the build was configured with, so the files land in the
    // scratch folder and not in the system.
    Result install = runShell(std::string(POPPET_CMAKE) + " --install " + shellWord(kBin) + " --prefix " +
                              shellWord((dir / "prefix").string()));
    ASSERT_EQ(install.code, 0) << install.output;
    checkTree(dir / "prefix");
}

using DebianPackage = Scratch;

TEST_F(DebianPackage, InstallsTheRuntimeAndNeedsOnlyRuntimeLibraries)
{
    Result pack = runShell(std::string(POPPET_CPACK) + " -G DEB --config " + shellWord(kBin + "/CPackConfig.cmake") +
                           " -B " + shellWord((dir / "out").string()));
    ASSERT_EQ(pack.code, 0) << pack.output;
    fs::path deb;
    // The output folder can hold more than the package, so it is picked by its ending; `deb` stays
    // empty when there is none, which the next check catches.
    for (auto& e : fs::directory_iterator(dir / "out"))
        if (e.path().extension() == ".deb") deb = e.path();
    ASSERT_FALSE(deb.empty()) << pack.output;
    EXPECT_EQ(deb.filename().string().rfind(std::string("poppet_") + POPPET_VERSION + "_", 0), 0u) << deb;

    Result depends = runShell("dpkg-deb -f " + shellWord(deb.string()) + " Depends");
    ASSERT_EQ(depends.code, 0) << depends.output;
    // The open `(>=` demands a minimum version in the dependency and not just the library's name.
    for (const char* library : {"libcairo2 (>=", "libsdl2-2.0-0 (>=", "fonts-dejavu-core"})
        EXPECT_NE(depends.output.find(library), std::string::npos) << library << " in " << depends.output;
    EXPECT_EQ(depends.output.find("-dev"), std::string::npos) << "no build package: " << depends.output;

    const fs::path root = dir / "root";
    // `dpkg -x` only unpacks: it needs no root rights, runs no package scripts and leaves the
    // system's package records alone.
    Result unpack = runShell("dpkg -x " + shellWord(deb.string()) + " " + shellWord(root.string()));
    ASSERT_EQ(unpack.code, 0) << unpack.output;
    checkTree(root / "usr");

    // The tap on playGame must hide the title screen, which shows that the unpacked program really
    // plays the game.
    Result play = runShell("printf 'tick 80\\ntapnode titleScreen.playGame\\nget titleScreen visible\\n' | " +
                           shellWord((root / "usr/bin/poppet-play").string()) + " --size 360x640 -");
    EXPECT_EQ(play.code, 0) << play.output;
    EXPECT_NE(play.output.find("titleScreen visible=false\n"), std::string::npos) << play.output;
}

using Screenshots = Scratch;

// tools/screenshots.sh: the README's four pictures, each a tall phone's display.
TEST_F(Screenshots, TheScriptWritesTheReadmePictures)
{
    Result r = runShell("bash " + shellWord(std::string(POPPET_SOURCE_DIR) + "/tools/screenshots.sh") + " " +
                        shellWord(dir.string()) + " " + shellWord(kBin + "/poppet-play"));
    ASSERT_EQ(r.code, 0) << r.output;
    for (const char* name : {"face.png", "hair.png", "tops.png", "scene.png"}) {
        cairo_surface_t* png = cairo_image_surface_create_from_png((dir / name).c_str());
        EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << name;
        EXPECT_EQ(cairo_image_surface_get_width(png), 375) << name;
        EXPECT_EQ(cairo_image_surface_get_height(png), 812) << name;
        cairo_surface_destroy(png);
    }
    // The quotes make the odd folder name reach the script as one argument, and the script must
    // refuse it with code 2.
    Result bad = runShell("bash " + shellWord(std::string(POPPET_SOURCE_DIR) + "/tools/screenshots.sh") +
                          " 'a b;c' " + shellWord(kBin + "/poppet-play"));
    EXPECT_EQ(bad.code, 2) << bad.output;
    // The path is relative, so it is looked for in the test's working directory; the refusal must
    // come before any folder is made.
    EXPECT_FALSE(fs::exists("a b;c"));
}

}  // namespace
