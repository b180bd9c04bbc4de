// The display in a window of another shape: as large as fits, centred, whole pixels, a whole
// scale kept whole, and the pointer mapped back through the same box.
#include <gtest/gtest.h>

#include <ostream>

#include "host/common/Letterbox.h"

namespace {

struct BoxCase {
    const char* name;
    host::DisplaySize display;
    int outWidth, outHeight;
    host::Letterbox box;
    bool whole;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class Letterboxes : public testing::TestWithParam<BoxCase> {};

TEST_P(Letterboxes, FitCentredAndMapBack)
{
    const BoxCase& c = GetParam();
    const host::Letterbox box = host::letterbox(c.display, c.outWidth, c.outHeight);
    EXPECT_EQ(box.x, c.box.x);
    EXPECT_EQ(box.y, c.box.y);
    EXPECT_EQ(box.width, c.box.width);
    EXPECT_EQ(box.height, c.box.height);
    EXPECT_NEAR(box.scale, c.box.scale, 1e-3);
    EXPECT_EQ(box.wholeScale(), c.whole);
    // The box's corners are the display's corners; a point in a bar lies off the display.
    const stage::Point origin = box.toDisplay({double(box.x), double(box.y)});
    EXPECT_NEAR(origin.x, 0, 1e-9);
    EXPECT_NEAR(origin.y, 0, 1e-9);
    const stage::Point far = box.toDisplay({double(box.x + box.width), double(box.y + box.height)});
    EXPECT_NEAR(far.x, c.display.width, 1.5 / box.scale);
    EXPECT_NEAR(far.y, c.display.height, 1.5 / box.scale);
    if (box.x > 0) {
        EXPECT_LT(box.toDisplay({0, double(box.y)}).x, 0);
    }
    if (box.y > 0) {
        EXPECT_LT(box.toDisplay({double(box.x), 0}).y, 0);
    }
}

const BoxCase kBoxes[] = {
    {"exactFit", {375, 812}, 375, 812, {0, 0, 375, 812, 1}, true},
    {"wideWindowBarsAtTheSides", {375, 812}, 900, 700, {288, 0, 323, 700, 700.0 / 812}, false},
    {"tallWindowBarsAboveAndBelow", {600, 800}, 600, 1200, {0, 200, 600, 800, 1}, true},
    {"twiceTheDisplay", {375, 812}, 750, 1624, {0, 0, 750, 1624, 2}, true},
    {"justOverTwiceKeepsTwo", {360, 640}, 725, 1300, {2, 10, 720, 1280, 2}, true},
    {"smallerThanTheDisplay", {360, 640}, 180, 640, {0, 160, 180, 320, 0.5}, false},
    {"fullScreenTablet", {600, 800}, 1920, 1080, {555, 0, 810, 1080, 1.35}, false},
    {"aPointOfWindow", {375, 812}, 0, 0, {0, 0, 1, 1, 1.0 / 812}, false},
};
INSTANTIATE_TEST_SUITE_P(Windows, Letterboxes, testing::ValuesIn(kBoxes), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
