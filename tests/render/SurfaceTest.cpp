// Surface: pixels round-trip unpremultiplied, reads outside are transparent, copies are
// independent, writes bump the generation, and a PNG that cannot be written says why.
#include <filesystem>

#include <gtest/gtest.h>

#include "stage/Surface.h"

namespace {

using stage::Rgba;
using stage::Surface;

TEST(SurfaceTest, PixelsAreUnpremultiplied)
{
    auto s = Surface::create(4, 4);
    s->setPixel(1, 2, Rgba{200, 100, 50, 128});
    Rgba p = s->pixel(1, 2);
    EXPECT_EQ(p.a, 128);
    // Storing colour scaled by alpha in 8 bits loses a little: 200 at alpha 128 is kept as 100 and
    // reads back as 199, hence the tolerance of 1. Alpha itself must be exact.
    EXPECT_NEAR(p.r, 200, 1);
    EXPECT_NEAR(p.g, 100, 1);
    EXPECT_NEAR(p.b, 50, 1);
    EXPECT_EQ(s->pixel(0, 0), (Rgba{0, 0, 0, 0}));
}

TEST(SurfaceTest, OutsideReadsTransparentAndWritesAreIgnored)
{
    auto s = Surface::create(0, -3);  // raised to 1x1
    EXPECT_EQ(s->width(), 1);
    EXPECT_EQ(s->height(), 1);
    s->setPixel(5, 5, Rgba{1, 2, 3, 255});
    EXPECT_EQ(s->pixel(5, 5), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(s->pixel(-1, 0), (Rgba{0, 0, 0, 0}));
}

TEST(SurfaceTest, FillCopyAndGeneration)
{
    auto s = Surface::create(3, 2);
    uint64_t g0 = s->generation();
    s->fill(Rgba{10, 20, 30, 255});
    EXPECT_GT(s->generation(), g0);
    auto c = s->copy();
    // Written after the copy was taken: if the two shared pixels, the copy's corner would turn
    // white too.
    s->setPixel(0, 0, Rgba{255, 255, 255, 255});
    EXPECT_EQ(c->pixel(0, 0), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(c->pixel(2, 1), (Rgba{10, 20, 30, 255}));
    // Read after setPixel, so the rise below comes from markChanged alone, with no pixel written.
    uint64_t g1 = s->generation();
    s->markChanged();
    EXPECT_GT(s->generation(), g1);
}

TEST(SurfaceTest, WritePngReportsFailure)
{
    auto s = Surface::create(2, 2);
    std::string error;
    EXPECT_FALSE(s->writePng("/nonexistent-folder/x.png", &error));
    // The message must name the path that failed.
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
    auto path = std::filesystem::temp_directory_path() / "poppet-surface-test.png";
    EXPECT_TRUE(s->writePng(path.string(), &error));
    // Reached even if the write above failed, since EXPECT does not stop the test; removing an
    // absent file is no error.
    std::filesystem::remove(path);
}

}  // namespace
