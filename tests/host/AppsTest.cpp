// The two programs from the outside: a window with no display to open, and bad command lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/MenuContract.h"
#include "tests/host/Shell.h"

namespace {

using hosttest::Result;
using hosttest::runShell;

const std::string kBin = POPPET_BINARY_DIR;

TEST(Apps, PoppetWithoutADisplaySaysSoInOneLineAndExitsOne)
{
    // With both display variables unset and SDL held to its X11 driver, no other video driver can
    // step in and open a window.
    Result r = runShell("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + kBin + "/poppet");
    EXPECT_EQ(r.code, 1);
    // One newline means one line that is properly ended; a second message or a missing line end
    // would fail.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    // `rfind` from position 0 can match only at the very start, so this is a "begins with" test
    // that does not scan the text.
    EXPECT_EQ(r.output.rfind("poppet: cannot open a display", 0), 0u) << r.output;
}

// The README's picture of a big phone: 390 x 844 points at density 3 is 1170 x 2532 pixels.
TEST(Apps, PlayAtDensityThreeShootsTheBigPhonesPixels)
{
    const std::string file = testing::TempDir() + "poppet-big-phone.png";
    // The doubled backslashes leave `\n` for printf to turn into line ends; the final `-` makes
    // poppet-play read the script from the pipe.
    Result r = runShell("printf 'tick 80\\ntapnode titleScreen.playGame\\nshot " + file + "\\n' | " + kBin +
                        "/poppet-play --size 390x844 --density 3 -");
    EXPECT_EQ(r.code, 0) << r.output;
    Result size = runShell("file " + file);
    EXPECT_NE(size.output.find("1170 x 2532"), std::string::npos) << size.output;
}

struct BadArgs {
    const char* name;
    // Program and arguments as shell text, so quotes work: `' +2'` arrives as one argument with
    // its leading space.
    const char* command;
    int code;
    const char* start;  // what the one line begins with
};

class BadCommandLines : public testing::TestWithParam<BadArgs> {};

TEST_P(BadCommandLines, GiveAOneLineErrorAndAnExitCode)
{
    // Empty input, so that a program that wrongly accepted its arguments would meet the end of the
    // script at once and not wait for one.
    Result r = runShell(kBin + "/" + GetParam().command + " </dev/null");
    EXPECT_EQ(r.code, GetParam().code);
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    EXPECT_EQ(r.output.rfind(GetParam().start, 0), 0u) << r.output;
}

const BadArgs kBadArgs[] = {
    {"playBadSize", "poppet-play --size 10by20", 2, "error: line 0: --size wants WxH, for example 375x812"},
    {"playBadSeed", "poppet-play --seed x", 2, "error: line 0: --seed wants a whole number"},
    {"playUnknownRoot", "poppet-play --root nothing -", 2, "error: line 0: unknown root class 'nothing'"},
    {"playMissingScript", "poppet-play /no/such/script", 2, "error: line 0: cannot read script '/no/such/script'"},
    {"playUnknownArgument", "poppet-play --fast", 2, "error: line 0: unknown argument '--fast' (usage: poppet-play"},
    {"playBadDensity", "poppet-play --density 0", 2, "error: line 0: --density wants a number above 0 and at most 4"},
    {"playInfiniteDensity", "poppet-play --density inf", 2, "error: line 0: --density wants a number above 0"},
    {"playSignedDensity", "poppet-play --density ' +2'", 2, "error: line 0: --density wants a number above 0"},
    {"playFrameTooBig", "poppet-play --size 4000x4000 --density 3", 2,
     "error: line 0: --size at --density makes a frame over 8192 pixels a side"},
    {"poppetBadDevice", "poppet --device phone", 2, "poppet: --device wants tablet, tall or standard"},
    {"poppetBadDensity", "poppet --density 2x", 2, "poppet: --density wants a number above 0 and at most 4"},
    {"poppetBadFrameLog", "poppet --frame-log", 2, "poppet: --frame-log wants a file"},
    {"poppetUnknownArgument", "poppet --fullscreen", 2, "poppet: unknown argument '--fullscreen'"},
    {"soakBadArgument", "poppet-soak --events many", 2, "poppet-soak: bad argument '--events'"},
};
INSTANTIATE_TEST_SUITE_P(Args, BadCommandLines, testing::ValuesIn(kBadArgs),
                         [](const auto& info) { return std::string(info.param.name); });

// A short soak: every panel and the scene get their pointer events, the scripts their lines,
// and it ends with its summary.
TEST(Apps, TheSoakCoversEveryPanelAndTheScene)
{
    Result r = runShell(kBin + "/poppet-soak --seed 3 --events 200 --scripts 8 --size 360x640");
    EXPECT_EQ(r.code, 0) << r.output;
    // Panels are numbered from 1, so the loop includes kPanelCount itself, and each panel needs a
    // line of its own.
    for (int panel = 1; panel <= assets::menu::kPanelCount; ++panel)
        EXPECT_NE(r.output.find("soak: " + assets::menu::panelName(panel) + ": "), std::string::npos) << panel;
    EXPECT_NE(r.output.find("soak: the scene: "), std::string::npos) << r.output;
    // The 8 repeats the --scripts value above, so the two change together.
    EXPECT_NE(r.output.find("soak: 8 scripts"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("soak: passed"), std::string::npos) << r.output;
}

}  // namespace
