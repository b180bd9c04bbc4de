// ImageCompare: see ImageCompare.h.
#include "tests/support/ImageCompare.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace testsupport {

namespace {

int delta(stage::Rgba a, stage::Rgba b)
{
    // Colour of a fully transparent pixel means nothing: compare only the alpha then.
    if (a.a == 0 && b.a == 0) return 0;
    // The worst single channel counts, not the sum: (10, 20, 30, 255) against (12, 20, 25, 255)
    // gives 5. When just one pixel is transparent, its colour still counts.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

}  // namespace

ImageDiff compareImages(const stage::Surface& actual, const stage::Surface& expected, int tolerance)
{
    ImageDiff d;
    if (actual.width() != expected.width() || actual.height() != expected.height()) {
        // The pixel counts stay 0 here, so callers must check sameSize before they trust
        // differingPixels.
        d.sameSize = false;
        return d;
    }
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            int dd = delta(actual.pixel(x, y), expected.pixel(x, y));
            // Differences within the tolerance also raise largestDelta, so it can be above 0 while
            // differingPixels is 0.
            d.largestDelta = std::max(d.largestDelta, dd);
            if (dd > tolerance) ++d.differingPixels;
        }
    return d;
}

std::string imageOutputFolder()
{
    const char* env = std::getenv("POPPET_IMAGE_OUT");
    // A variable that is set but empty counts as unset.
    return env && *env ? env : "image-diffs";
}

testing::AssertionResult imagesMatch(const std::string& caseName, const stage::Surface& actual,
                                     const stage::Surface& expected, int tolerance)
{
    ImageDiff d = compareImages(actual, expected, tolerance);
    if (d.sameSize && d.differingPixels == 0) return testing::AssertionSuccess();

    std::filesystem::path folder = imageOutputFolder();
    std::error_code ec;
    // With the error code overload, a folder that cannot be created does not throw, and the
    // mismatch is still reported below.
    std::filesystem::create_directories(folder, ec);
    std::string outPath = (folder / (caseName + ".out.png")).string();
    std::string diffPath = (folder / (caseName + ".diff.png")).string();
    actual.writePng(outPath);
    // A diff needs matching pixels, so for a size mismatch only the drawn image is written and the
    // message leaves out the diff path.
    if (d.sameSize) {
        auto diff = stage::Surface::create(actual.width(), actual.height());
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x) {
                int dd = delta(actual.pixel(x, y), expected.pixel(x, y));
                // Amplified so a difference of a few levels is still visible.
                uint8_t v = uint8_t(dd > tolerance ? std::min(255, 64 + dd * 8) : 0);
                diff->setPixel(x, y, stage::Rgba{v, v, v, 255});
            }
        diff->writePng(diffPath);
    }
    auto failure = testing::AssertionFailure() << caseName << ": ";
    if (!d.sameSize)
        failure << "size " << actual.width() << "x" << actual.height() << " expected " << expected.width() << "x"
                << expected.height() << "; drawn image " << outPath;
    else
        failure << d.differingPixels << " pixels differ by more than " << tolerance << " (largest delta "
                << d.largestDelta << "); see " << outPath << " and " << diffPath;
    return failure;
}

}  // namespace testsupport
