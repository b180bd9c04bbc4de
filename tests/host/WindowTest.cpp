// The window as a player sees it, under a virtual X server with a window manager
// (tests/host/window_test.sh takes the pictures): its title, class, icon and minimum size; a
// resize to twice the display keeps every display pixel a sharp 2 x 2 block of the same
// picture; a wide window shows the whole picture between black bars, and a click through the
// letterbox reaches Play; F11 fills the screen, still letterboxed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "host/common/Letterbox.h"
#include "host/common/PngBytes.h"
#include "stage/Surface.h"
#include "tests/host/Shell.h"
#include "tests/support/GameHarness.h"

namespace fs = std::filesystem;

namespace {

using hosttest::Result;
using hosttest::runShell;
using hosttest::shellWord;

constexpr host::DisplaySize kTall{375, 812};
constexpr host::DisplaySize kScreen{1800, 2000};

std::shared_ptr<stage::Surface> picture(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    host::Bytes bytes((std::istreambuf_iterator<char>(in)), {});
    return host::decodePng(bytes);
}

std::string text(const fs::path& file)
{
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int difference(stage::Rgba a, stage::Rgba b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

bool black(stage::Rgba c) { return c.r < 8 && c.g < 8 && c.b < 8; }

// The share of display pixels whose colour `at` shows within the tolerance.
double sameShare(const stage::Surface& display, int tolerance, const std::function<stage::Rgba(int, int)>& at)
{
    int same = 0, all = 0;
    for (int y = 0; y < display.height(); y += 3)
        for (int x = 0; x < display.width(); x += 3, ++all) same += difference(display.pixel(x, y), at(x, y)) <= tolerance;
    return double(same) / all;
}

// Every column left and right of the letterbox is black, top to bottom (a few rows sampled).
void expectBars(const stage::Surface& window, const host::Letterbox& box)
{
    for (int y = 0; y < window.height(); y += window.height() / 16) {
        EXPECT_TRUE(black(window.pixel(box.x / 2, y))) << "left bar at y " << y;
        EXPECT_TRUE(black(window.pixel(box.x + box.width + (window.width() - box.x - box.width) / 2, y)))
            << "right bar at y " << y;
        EXPECT_FALSE(black(window.pixel(box.x + box.width / 2, y))) << "picture at y " << y;
    }
}

class Window : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"xvfb-run", "openbox", "xdotool", "xprop", "xwininfo", "import"})
            ASSERT_EQ(runShell(std::string("command -v ") + tool + " >/dev/null").code, 0)
                << tool << " is missing: run tools/setup.sh";
        dir = fs::temp_directory_path() / ("poppet-window-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        if (!HasFailure()) fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(Window, ResizedDuringPlayKeepsThePictureWholeAndSharp)
{
    // Where Play stands in the wide window: its display point through the letterbox.
    testsupport::GameHarness game(kTall.width, kTall.height);
    game.tick(80);
    const stage::Point play = game.pointOf("titleScreen.playGame");
    const host::Letterbox wideBox = host::letterbox(kTall, 900, 700);
    const int playX = int(wideBox.x + play.x * wideBox.scale), playY = int(wideBox.y + play.y * wideBox.scale);

    const std::string script = std::string(POPPET_SOURCE_DIR) + "/tests/host/window_test.sh";
    Result r = runShell("env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 200 xvfb-run -a -s '-screen 0 " +
                        std::to_string(kScreen.width) + "x" + std::to_string(kScreen.height) + "x24' " + shellWord(script) +
                        " " + shellWord(std::string(POPPET_BINARY_DIR) + "/poppet") + " " + shellWord(dir.string()) + " " +
                        std::to_string(playX) + " " + std::to_string(playY) + " " + std::to_string(kScreen.width) + " " +
                        std::to_string(kScreen.height));
    ASSERT_EQ(r.code, 0) << r.output << text(dir / "poppet.log") << "pictures in " << dir;

    const std::string props = text(dir / "props.txt");
    EXPECT_NE(props.find("WM_NAME(STRING) = \"Poppet\""), std::string::npos) << props;
    EXPECT_NE(props.find(std::string("WM_CLASS(STRING) = \"") + POPPET_APP_ID + "\""), std::string::npos) << props;
    EXPECT_NE(props.find("program specified minimum size: 187 by 406"), std::string::npos) << props;
    EXPECT_NE(props.find("Icon (128 x 128)"), std::string::npos) << props;

    auto opened = picture(dir / "opened.png");
    ASSERT_TRUE(opened);
    ASSERT_EQ(opened->width(), kTall.width);
    ASSERT_EQ(opened->height(), kTall.height);

    // Twice the display: the same picture, each display pixel a 2 x 2 block (nothing blurred).
    auto twice = picture(dir / "twice.png");
    ASSERT_TRUE(twice);
    ASSERT_EQ(twice->width(), 2 * kTall.width);
    ASSERT_EQ(twice->height(), 2 * kTall.height);
    int blocks = 0, sharp = 0;
    for (int y = 0; y < kTall.height; y += 2)
        for (int x = 0; x < kTall.width; x += 2, ++blocks) {
            const stage::Rgba c = twice->pixel(2 * x, 2 * y);
            sharp += c == twice->pixel(2 * x + 1, 2 * y) && c == twice->pixel(2 * x, 2 * y + 1) &&
                     c == twice->pixel(2 * x + 1, 2 * y + 1);
        }
    EXPECT_EQ(sharp, blocks) << "blurred blocks in twice.png";
    EXPECT_GT(sameShare(*opened, 0, [&](int x, int y) { return twice->pixel(2 * x, 2 * y); }), 0.97);

    // A wide window: the whole picture, scaled to its height, between black bars.
    auto wide = picture(dir / "wide.png");
    ASSERT_TRUE(wide);
    ASSERT_EQ(wide->width(), 900);
    ASSERT_EQ(wide->height(), 700);
    expectBars(*wide, wideBox);
    auto inWide = [&](int x, int y) {
        return wide->pixel(int(wideBox.x + (x + 0.5) * wideBox.scale), int(wideBox.y + (y + 0.5) * wideBox.scale));
    };
    EXPECT_GT(sameShare(*opened, 24, inWide), 0.9) << "the wide window shows the opened picture";

    // The click went through the letterbox to Play: the title has gone.
    auto played = picture(dir / "played.png");
    ASSERT_TRUE(played);
    EXPECT_LT(sameShare(*opened, 24, [&](int x, int y) {
                  return played->pixel(int(wideBox.x + (x + 0.5) * wideBox.scale), int(wideBox.y + (y + 0.5) * wideBox.scale));
              }),
              0.7);

    // F11: the screen, letterboxed.
    auto full = picture(dir / "full.png");
    ASSERT_TRUE(full);
    ASSERT_EQ(full->width(), kScreen.width);
    ASSERT_EQ(full->height(), kScreen.height);
    expectBars(*full, host::letterbox(kTall, kScreen.width, kScreen.height));
}

}  // namespace
