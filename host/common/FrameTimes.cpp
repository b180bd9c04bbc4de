/*
 * Collects the working time of each frame and optionally logs the frame as a line of text. add
 * stores the total and summary computes its figures from the stored totals, so they cover the
 * whole run.
 */
#include "host/common/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace host {

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60;

std::string ms(double v, int decimals = 2)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

}  // namespace

void FrameTimes::add(const Frame& f)
{
    m_totals.push_back(f.totalMs());
    // The total is already stored, so the summary works without a stream, and the count printed
    // below starts at 1.
    if (!m_out) return;
    *m_out << "frame " << m_totals.size() << " at_ms " << ms(f.atMs, 0) << " input_ms " << ms(f.inputMs) << " ticks " << f.ticks << " tick_ms "
           << ms(f.tickMs) << " render_ms " << ms(f.renderMs) << " upload_ms " << ms(f.uploadMs) << " present_ms "
           << ms(f.presentMs) << " total_ms " << ms(f.totalMs()) << (f.presented ? " presented" : "") << '\n';
}

std::string FrameTimes::summary() const
{
    if (m_totals.empty()) return "frames 0";
    // Sorting a copy keeps totals() in the order the frames arrived.
    std::vector<double> sorted = m_totals;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest value with at least p of the frames at or below it.
    auto rank = [&](double p) { return sorted[size_t(std::max(1.0, std::ceil(p * sorted.size()))) - 1]; };
    const auto over = std::count_if(sorted.begin(), sorted.end(), [](double v) { return v > kFrameBudgetMs; });
    // With 10 frames the median is the 5th smallest (ceil of 5) and the 95th percentile the 10th
    // (ceil of 9.5), here also the maximum.
    return "frames " + std::to_string(sorted.size()) + " median_ms " + ms(rank(0.5)) + " p95_ms " + ms(rank(0.95)) +
           " max_ms " + ms(sorted.back()) + " over_16.7ms " + std::to_string(over);
}

}  // namespace host
