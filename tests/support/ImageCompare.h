// ImageCompare: whole-image comparison with a per-channel tolerance, for render tests. On a
// mismatch it writes <case>.out.png (what was drawn) and <case>.diff.png (differences shown
// bright on black) into the output folder and reports both paths, how many pixels differ and
// the largest single-channel difference.
//   EXPECT_TRUE(testsupport::imagesMatch("solidTint_scale2", *drawn, *expected, 0));
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "stage/Surface.h"

namespace testsupport {

struct ImageDiff {
    bool sameSize = true;
    int differingPixels = 0;
    int largestDelta = 0;  // over the unpremultiplied channels, alpha included
};

ImageDiff compareImages(const stage::Surface& actual, const stage::Surface& expected, int tolerance);
// The folder the failure images go to: $POPPET_IMAGE_OUT, else "image-diffs" under the
// working directory (the build folder under ctest).
std::string imageOutputFolder();
testing::AssertionResult imagesMatch(const std::string& caseName, const stage::Surface& actual,
                                     const stage::Surface& expected, int tolerance);

}  // namespace testsupport
