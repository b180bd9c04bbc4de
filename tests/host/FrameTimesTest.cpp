// The window host's frame-time log: one line per frame, and a summary of the frame times.
#include <gtest/gtest.h>

#include <sstream>

#include "host/common/FrameTimes.h"

namespace {

TEST(FrameTimes, LinesPerFrameAndASummaryOfTheTotals)
{
    std::ostringstream log;
    host::FrameTimes times(&log);
    EXPECT_EQ(times.summary(), "frames 0");
    // Twenty frames of 1 .. 20 ms of work, a tick in each; the present's wait is not work.
    for (int i = 1; i <= 20; ++i)
        times.add({.inputMs = 0.5, .tickMs = i - 1.0, .renderMs = 0.25, .uploadMs = 0.25, .presentMs = 9, .ticks = 1,
                   .presented = true, .atMs = 40.0 * i});
    EXPECT_EQ(times.summary(), "frames 20 median_ms 10.00 p95_ms 19.00 max_ms 20.00 over_16.7ms 4");
    std::string first;
    std::getline(std::istringstream(log.str()) >> std::ws, first);
    EXPECT_EQ(first, "frame 1 at_ms 40 input_ms 0.50 ticks 1 tick_ms 0.00 render_ms 0.25 upload_ms 0.25 "
                     "present_ms 9.00 total_ms 1.00 presented");
}

}  // namespace
