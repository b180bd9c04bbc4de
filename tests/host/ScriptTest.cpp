// The poppet-play script on a tiny fixture root: output formats, paths, errors and the photo
// library's permission paths.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <tuple>
#include <vector>

#include "host/common/HeadlessHost.h"
#include "host/common/NodeProps.h"
#include "host/common/Script.h"
#include "stage/AssetLibrary.h"
#include "stage/Capture.h"
#include "stage/Clip.h"
#include "stage/Shape.h"

namespace {

// "fixtureRoot": a container with `box` (a 100 x 50 red square at 10, 20 in a clip of 3
// frames, scaled 0.5 and tinted) and `row` (three unnamed shapes).
void registerFixture(stage::AssetLibrary& library)
{
    // The builder makes a fresh tree for each host, so one test's changes can't reach another.
    library.registerArt("fixtureRoot", [](stage::AssetLibrary&) {
        auto root = std::make_unique<stage::Container>();
        auto timeline = std::make_shared<stage::Timeline>();
        for (int i = 0; i < 3; ++i) timeline->addFrame();
        auto box = std::make_unique<stage::Clip>(timeline);
        box->setName("box");
        stage::GraphicsData square;
        square.beginFill(stage::Rgba::fromHex(0xff0000)).drawRect(0, 0, 100, 50).endFill();
        box->addChild(std::make_unique<stage::Shape>(std::make_shared<stage::GraphicsData>(square)));
        box->setPosition(10, 20);
        // The 100 wide square becomes 50 wide, so the box covers 10..60 by 20..70 in the root. The
        // pixel, width and tapnode tests rest on these bounds.
        box->setScaleX(0.5);
        stage::ColorTransform tint;
        // Red 255 * 0.25 = 63.75 rounds to 64 and blue becomes 0 + 16, so the square is drawn as
        // 400010.
        tint.redMultiplier = 0.25;
        tint.blueOffset = 16;
        box->setColorTransform(tint);
        // The order of the children matters: box is #0 and row is #1 in the path tests.
        root->addChild(std::move(box));
        auto row = std::make_unique<stage::Container>();
        row->setName("row");
        for (int i = 0; i < 3; ++i) {
            // These shapes draw nothing, so no point can hit them; the tapnodeHitsNothing row
            // needs that.
            auto s = std::make_unique<stage::Shape>();
            s->setName("s" + std::to_string(i));
            row->addChild(std::move(s));
        }
        root->addChild(std::move(row));
        return root;
    });
}

// What a script run leaves: the exit code and all the text written to each stream.
struct ScriptRun {
    int code;
    std::string out, err;
};

// Runs a script on a host of its own, so nothing carries over from one call to the next.
ScriptRun run(const std::string& script, host::HeadlessOptions options = {})
{
    // The key mainScene is taken to mean that the caller chose none, and the fixture replaces it.
    // Any other key goes through, which lets a test ask for a class that doesn't exist.
    options.rootKey = options.rootKey == "mainScene" ? "fixtureRoot" : options.rootKey;
    host::HeadlessHost host(options, registerFixture);
    std::ostringstream out, err;
    std::string why;
    // A host that fails to start gives the same code as a bad script, but its reason stands alone,
    // without the "error: line" prefix or a newline.
    if (!host.start(&why)) return {2, "", why};
    std::istringstream in(script);
    int code = host::runScript(host, in, out, err);
    return {code, out.str(), err.str()};
}

TEST(Script, GetPrintsPropertiesInTheirFormats)
{
    ScriptRun r = run("get box x y scaleX frame frames children tint tintmul fill masked cached\n");
    EXPECT_EQ(r.code, 0) << r.err;
    // The properties come in the order asked for. tint shows the offsets as a colour (blue 16 is
    // 000010) and tintmul the three multipliers, while fill is the colour as drawn, before the
    // tint.
    EXPECT_EQ(r.out,
              "box x=10 y=20 scaleX=0.5 frame=1 frames=3 children=1 tint=000010 tintmul=0.25,1,1 "
              "fill=solid:ff0000 masked=false cached=false\n");
}

TEST(Script, PathsByNameIndexAndTop)
{
    ScriptRun r = run("get row.#0 name\nget row.#top name\nget #1.s1 name\n");
    EXPECT_EQ(r.code, 0) << r.err;
    // #top is the last child, s2 of three. Each line repeats the path as it was typed, not the
    // name it led to.
    EXPECT_EQ(r.out, "row.#0 name=s0\nrow.#top name=s2\n#1.s1 name=s1\n");
}

TEST(Script, WidthIsInTheParentsSpace)
{
    ScriptRun r = run("get box width height\n");
    // The scale counts: 100 * 0.5 = 50 wide. The height is unscaled and stays 50.
    EXPECT_EQ(r.out, "box width=50 height=50\n");
}

TEST(Script, CommentsAndBlankLinesAreSkipped)
{
    // A line of spaces counts as blank. The frame is still 1 after two ticks, so the three-frame
    // box does not advance by itself.
    ScriptRun r = run("# a comment\n\n   \ntick 2\nget box frame\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "box frame=1\n");
}

// The script and its expected message are std::string because one script contains a zero byte.
struct BadLine {
    const char* name;
    std::string script;
    std::string error;
};
void PrintTo(const BadLine& line, std::ostream* os) { *os << line.name; }  // failures name the row

class ScriptErrors : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, ReportTheLineAndExitTwo)
{
    ScriptRun r = run(GetParam().script);
    // The whole error text is compared, so a second message or a missing newline would fail too.
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err, GetParam().error);
}

// Tokens and messages are cut separately. In longTokenCut, fly and 61 more letters make the 64
// characters kept of a token. In longPathCut the message is cut at 400, which is the 10 characters
// of "no child '" and 390 letters, so its closing quote is lost. A count too big for any integer
// is still called over the limit, not a bad number, and a drag names the first coordinate that is
// out of range. controlBytesEscaped passes its length, 18, because of the zero byte.
const BadLine kBadLines[] = {
    {"unknownCommand", "tick\nfly 1 2\n", "error: line 2: unknown command 'fly'\n"},
    {"badNumber", "tap 1 two\n", "error: line 1: bad number 'two'\n"},
    {"missingChild", "get box.lid x\n", "error: line 1: no child 'lid' in box\n"},
    {"leafHasNoChildren", "get row.s0.x x\n", "error: line 1: row.s0 has no children\n"},
    {"unknownProperty", "get box colour\n", "error: line 1: unknown property 'colour'\n"},
    {"badIndex", "get row.#x name\n", "error: line 1: bad child index '#x'\n"},
    {"negativeTicks", "tick -3\n", "error: line 1: bad count '-3'\n"},
    {"pixelOutside", "pixel 375 0\n", "error: line 1: pixel outside the display\n"},
    {"noPhoto", "photo out.png\n", "error: line 1: no photo 0\n"},
    {"badPermission", "permission maybe\n", "error: line 1: unknown permission 'maybe'\n"},
    {"tapnodeHitsNothing", "tapnode row.s0\n", "error: line 1: no point of the display targets 'row.s0'\n"},
    // Bounded work per line: counts over their limits are refused before any work is done.
    {"ticksOverTheLimit", "tick 1000000000\n", "error: line 1: ticks 1000000000 is over the limit of 100000\n"},
    {"ticksBeyondAnyInteger", "tick 99999999999999999999\n",
     "error: line 1: ticks 99999999999999999999 is over the limit of 100000\n"},
    {"dragStepsOverTheLimit", "drag 10 10 20 20 2147483647\n",
     "error: line 1: steps 2147483647 is over the limit of 10000\n"},
    {"treeDepthOverTheLimit", "tree row 1001\n", "error: line 1: depth 1001 is over the limit of 1000\n"},
    {"lineOverTheLimit", "tick\n" + std::string(70000, 'a') + "\n", "error: line 2: line longer than 65536 bytes\n"},
    // Coordinates that are not finite, or far outside any display.
    {"infinity", "press inf 0\n", "error: line 1: bad number 'inf'\n"},
    {"notANumber", "move 0 nan\n", "error: line 1: bad number 'nan'\n"},
    {"beyondDoubles", "move 1e400 0\n", "error: line 1: bad number '1e400'\n"},
    {"farOutsideTheDisplay", "move 1e308 1e308\n", "error: line 1: coordinate '1e308' is outside -100000..100000\n"},
    {"farOutsideInADrag", "drag 0 0 -1e308 3e307\n", "error: line 1: coordinate '-1e308' is outside -100000..100000\n"},
    // Echoed tokens are cut to a readable length, control and binary bytes escaped.
    {"longTokenCut", "fly" + std::string(10000, 'y') + "\n",
     "error: line 1: unknown command 'fly" + std::string(61, 'y') + "...'\n"},
    {"controlBytesEscaped", std::string("get box \x01\x00\x1b[2J\xff\xc3\xa9\n", 18),
     "error: line 1: unknown property '\\x01\\x00\\x1b[2J\\xff\xc3\xa9'\n"},
    {"longPathCut", "get box." + std::string(5000, 'p') + " x\n",
     "error: line 1: no child '" + std::string(390, 'p') + "...\n"},
    // The system's reason, said once.
    {"shotOnAFullDisk", "shot /dev/full\n", "error: line 1: cannot write /dev/full: No space left on device\n"},
    {"shotInAMissingFolder", "shot /no/such/folder/x.png\n",
     "error: line 1: cannot write /no/such/folder/x.png: No such file or directory\n"},
};

INSTANTIATE_TEST_SUITE_P(Lines, ScriptErrors, testing::ValuesIn(kBadLines),
                         [](const auto& info) { return std::string(info.param.name); });

// What the limits allow still runs: each count at its limit, each coordinate at its bound.
TEST(Script, LinesAtTheLimitsRun)
{
    // The last line is exactly 65536 bytes without its newline: 5 for "tick ", 65530 zeros and a
    // 1. Its value is 1, so only the length is at a limit.
    ScriptRun r = run("tick 100000\ndrag -100000 100000 100000 -100000 10000\nmove 100000 -100000\ntree 1000\n"
                      "tick " + std::string(65530, '0') + "1\n");
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST(Script, AnUnreadableScriptIsAnError)
{
    host::HeadlessOptions o;
    o.rootKey = "fixtureRoot";
    host::HeadlessHost host(o, registerFixture);
    ASSERT_TRUE(host.start());
    std::ifstream folder(testing::TempDir());  // opens, but reading a folder fails
    std::ostringstream out, err;
    // A read error has to be told apart from the end of the input; otherwise a folder would pass
    // for an empty script and return 0.
    EXPECT_EQ(host::runScript(host, folder, out, err), 2);
    EXPECT_EQ(err.str(), "error: line 1: cannot read the script\n");
}

TEST(Script, UnknownRootClassIsAnError)
{
    host::HeadlessOptions o;
    o.rootKey = "noSuchClass";
    ScriptRun r = run("", o);
    EXPECT_EQ(r.code, 2);
    // This is the reason given by start(), since no script line was ever read.
    EXPECT_EQ(r.err, "unknown root class 'noSuchClass'");
}

TEST(Script, PixelReadsTheRenderedDisplay)
{
    // The box is red with its red multiplier at 0.25 and blue offset 16: 40, 0, 16.
    ScriptRun r = run("pixel 12 22\npixel 200 200\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "pixel 12 22 400010\npixel 200 200 ffffff\n");
}

// At a density the script still speaks points: pixel reads the point's colour, tapnode taps
// the node's points; shot writes the device pixels.
class ScriptDensity : public testing::TestWithParam<double> {};

TEST_P(ScriptDensity, PointsInScriptsDevicePixelsInShots)
{
    host::HeadlessOptions o;
    o.rootKey = "fixtureRoot";
    // A small display, given in points. The box's far corner at 60, 70 still lies well inside it.
    o.width = 120;
    o.height = 90;
    o.density = GetParam();
    host::HeadlessHost host(o, registerFixture);
    ASSERT_TRUE(host.start());
    int clicks = 0;
    host.find("box")->addListener(stage::EventType::Click, "boxClick", [&](stage::Event&) { ++clicks; });
    // One file per case: the cases run side by side.
    const std::string file =
        testing::TempDir() + "poppet-density-shot-" + std::to_string(std::lround(GetParam() * 10)) + ".png";
    // Points 59, 69 and 60, 70 lie on either side of the box's far corner: its right and bottom
    // edges are not part of it. The middle is (10 + 60) / 2 = 35 and (20 + 70) / 2 = 45.
    std::istringstream in("pixel 12 22\npixel 59 69\npixel 60 70\ntapnode box\nwhere box\nshot " + file + "\n");
    std::ostringstream out, err;
    EXPECT_EQ(host::runScript(host, in, out, err), 0) << err.str();
    // The box covers points 10..60 by 20..70; tapnode taps its middle.
    EXPECT_EQ(out.str(), "pixel 12 22 400010\npixel 59 69 400010\npixel 60 70 ffffff\nwhere box 35 45\n");
    // One tapnode gives one click at every density; a tap placed in device pixels would land
    // elsewhere on the denser displays.
    EXPECT_EQ(clicks, 1);
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    // At density 1.5 the picture is 180 by 135 device pixels, though the script named only points.
    EXPECT_EQ(cairo_image_surface_get_width(png), std::lround(120 * GetParam()));
    EXPECT_EQ(cairo_image_surface_get_height(png), std::lround(90 * GetParam()));
    cairo_surface_destroy(png);
}

// Test names may hold only letters, digits and underscores, so 1.5 is written as x15.
INSTANTIATE_TEST_SUITE_P(Densities, ScriptDensity, testing::Values(1.0, 2.0, 3.0, 1.5),
                         [](const auto& info) { return "x" + std::to_string(int(info.param * 10)); });

TEST(Script, TapnodeClicksTheNamedNode)
{
    host::HeadlessOptions o;
    o.rootKey = "fixtureRoot";
    host::HeadlessHost host(o, registerFixture);
    ASSERT_TRUE(host.start());
    int clicks = 0;
    // The listener counts through a reference to the local, so the script must run within this
    // test.
    host.find("box")->addListener(stage::EventType::Click, "boxClick", [&](stage::Event&) { ++clicks; });
    std::istringstream in("tapnode box\n");
    std::ostringstream out, err;
    EXPECT_EQ(host::runScript(host, in, out, err), 0) << err.str();
    EXPECT_EQ(clicks, 1);
}

TEST(Script, PhotosListsTheSavedImages)
{
    host::HeadlessOptions o;
    o.rootKey = "fixtureRoot";
    host::HeadlessHost host(o, registerFixture);
    ASSERT_TRUE(host.start());
    // The picture goes straight into the host's library, so the listing is tested without any
    // permission or save in the scene.
    host.photos().addImage(*stage::Surface::create(10, 5));
    std::istringstream in("photos\n");
    std::ostringstream out, err;
    EXPECT_EQ(host::runScript(host, in, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "photos: 1\n10x5\n");
}

TEST(Script, TreeListsNameClassVisibilityFramesAndChildren)
{
    // The number is how many levels to show below the starting node: 1 gives the root and its
    // children, and 0 only the node itself.
    ScriptRun r = run("tree 1\ntree row 0\n");
    EXPECT_EQ(r.code, 0) << r.err;
    // A node without a name shows its kind in brackets. The class is the key the art was
    // registered under, so box and row, built by hand inside it, show a dash. The row's three
    // shapes are counted but not listed, being one level too deep.
    EXPECT_EQ(r.out,
              "(container) class=fixtureRoot visible=true frame=1/1 children=2\n"
              "  box class=- visible=true frame=1/3 children=1\n"
              "  row class=- visible=true frame=1/1 children=3\n"
              "row class=- visible=true frame=1/1 children=3\n");
}

// drag: a press at the first point, STEPS moves each followed by a tick, the release at the
// second point, one more tick.
TEST(Script, DragMovesInStepsWithATickAfterEach)
{
    host::HeadlessOptions o;
    o.rootKey = "fixtureRoot";
    host::HeadlessHost host(o, registerFixture);
    ASSERT_TRUE(host.start());
    std::vector<std::string> heard;
    auto& root = host.stage().root();
    auto note = [&](const char* what) {
        // `what` is copied because the parameter is gone by the time an event arrives; the list
        // and the host outlive the script run and are held by reference.
        return [&, what](stage::Event& e) {
            heard.push_back(std::string(what) + " " + host::formatNumber(e.stagePoint.x) + "," +
                            host::formatNumber(e.stagePoint.y) + " @" + std::to_string(host.stage().tickCount()));
        };
    };
    root.addListener(stage::EventType::Press, "notePress", note("press"));
    root.addListener(stage::EventType::Release, "noteRelease", note("release"));
    // The tick notes the pointer's position, which shows that each move came before its tick.
    root.addListener(stage::EventType::EnterFrame, "noteTick", [&](stage::Event& e) {
        heard.push_back("tick at " + host::formatNumber(e.stagePoint.x) + "," + host::formatNumber(e.stagePoint.y));
    });
    std::istringstream in("drag 10 20 30 60 2\n");
    std::ostringstream out, err;
    EXPECT_EQ(host::runScript(host, in, out, err), 0) << err.str();
    // Two steps from 10,20 to 30,60 add 10 and 20 each time, so the ticks see 20,40 and then
    // 30,60. The release hears a count of 2, and the closing tick follows it.
    EXPECT_EQ(heard, (std::vector<std::string>{"press 10,20 @0", "tick at 20,40", "tick at 30,60", "release 30,60 @2",
                                               "tick at 30,60"}));
}

TEST(Script, PhotoWritesTheChosenImageAsPng)
{
    host::HeadlessOptions o;
    o.rootKey = "fixtureRoot";
    host::HeadlessHost host(o, registerFixture);
    ASSERT_TRUE(host.start());
    host.photos().addImage(*stage::Surface::create(10, 5));
    // The two pictures differ in size, so each written file shows which of them it came from.
    host.photos().addImage(*stage::Surface::create(7, 3));
    const std::string first = testing::TempDir() + "poppet-photo-1.png", last = testing::TempDir() + "poppet-photo-2.png";
    // Photos are numbered from 1, and without a number the newest is written. The third line asks
    // for one more than there are.
    std::istringstream in("photo " + first + " 1\nphoto " + last + "\nphoto " + last + " 3\n");
    std::ostringstream out, err;
    EXPECT_EQ(host::runScript(host, in, out, err), 2);
    EXPECT_EQ(err.str(), "error: line 3: no photo 3\n");
    // The files from the first two lines are complete even though the script then ended with an
    // error.
    for (auto [file, w, h] : {std::tuple{first, 10, 5}, std::tuple{last, 7, 3}}) {
        cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
        EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << file;
        EXPECT_EQ(cairo_image_surface_get_width(png), w) << file;
        EXPECT_EQ(cairo_image_surface_get_height(png), h) << file;
        cairo_surface_destroy(png);
    }
}

// photo FILE: the kept bytes written as they are, with the system's reason when that fails.
TEST(Script, PhotoOnAFullDiskSaysWhyOnce)
{
    host::HeadlessOptions o;
    o.rootKey = "fixtureRoot";
    host::HeadlessHost host(o, registerFixture);
    ASSERT_TRUE(host.start());
    host.photos().addImage(*stage::Surface::create(10, 5));
    // On Linux /dev/full opens normally and refuses every write for lack of space, so the failure
    // comes from writing, not from opening.
    std::istringstream in("photo /dev/full\n");
    std::ostringstream out, err;
    EXPECT_EQ(host::runScript(host, in, out, err), 2);
    EXPECT_EQ(err.str(), "error: line 1: cannot write /dev/full: No space left on device\n");
}

TEST(NumberFormat, AtMostSixDecimalsNoTrailingZeros)
{
    EXPECT_EQ(host::formatNumber(27.066666666), "27.066667");
    EXPECT_EQ(host::formatNumber(1.5), "1.5");
    EXPECT_EQ(host::formatNumber(3), "3");
    // The value rounds to zero at six decimals, and the minus sign goes with it: 0, not -0.
    EXPECT_EQ(host::formatNumber(-0.0000001), "0");
    EXPECT_EQ(host::formatNumber(-106.6666667), "-106.666667");
}

}  // namespace
