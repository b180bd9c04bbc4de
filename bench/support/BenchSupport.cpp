/*
 * Reads process memory and turns benchmark timings into ratio lines. runWithRatios hands the
 * reporter to Google Benchmark, which calls ReportRuns as results arrive and Finalize at the end.
 * The first stores times under trimmed names, the second divides them pair by pair.
 */
#include "bench/support/BenchSupport.h"

#include <cstdio>
#include <malloc.h>
#include <sys/resource.h>

namespace bench {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return usage.ru_maxrss / 1024.0;
}

double heapBytes() { return double(mallinfo2().uordblks); }

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
        const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
        if (r.run_type == Run::RT_Aggregate && !median) continue;
        // The name without the decorations that iteration and repetition settings add.
        std::string key = r.benchmark_name();
        // "BM_Save/iterations:30" becomes "BM_Save", as the pairs spell it; an absent tail gives
        // npos, which keeps the whole name.
        for (const char* tail : {"/iterations:", "/repeats:", "_median"}) key = key.substr(0, key.find(tail));
        // The median of the repetitions when there is one, else the last run.
        if (median || !m_hasMedian.count(key)) m_times[key] = r.GetAdjustedRealTime();
        if (median) m_hasMedian[key] = true;
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    for (const auto& [name, candidate, baseline, goal] : m_pairs) {
        auto c = m_times.find(candidate), b = m_times.find(baseline);
        // A pair with a benchmark that did not run, as under a filter, prints no line.
        if (c == m_times.end() || b == m_times.end() || b->second <= 0) continue;
        // Times are in each benchmark's own unit, so both of a pair must share one.
        std::printf("ratio %s %.3f goal ", name.c_str(), c->second / b->second);
        if (goal > 0)
            std::printf("%g\n", goal);
        else
            std::printf("none\n");
    }
    std::fflush(stdout);
}

int runWithRatios(int argc, char** argv, std::vector<RatioPair> pairs)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
