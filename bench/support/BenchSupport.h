// What every benchmark program shares: memory readings, and a reporter that prints the usual
// table and then `ratio NAME VALUE goal GOAL` for each named pair, VALUE being candidate /
// baseline from the medians (the ratio is the result; a time from another machine means
// nothing). A pair with no stated goal prints `goal none`.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// The process's peak resident size.
double peakMegabytes();
// Heap bytes in use now (memory the allocator keeps after a free does not count).
double heapBytes();

struct RatioPair {
    std::string name;       // the ratio's name in the result line
    std::string candidate;  // benchmark names as reported, e.g. "BM_DoRedraw/8"
    std::string baseline;
    double goal = 0;  // the ratio we aim for, printed beside the result; 0 = none
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Without colour codes, so every result line starts at the start of a line.
    explicit RatioReporter(std::vector<RatioPair> pairs) : ConsoleReporter(OO_Tabular), m_pairs(std::move(pairs)) {}
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<RatioPair> m_pairs;
    std::map<std::string, bool> m_hasMedian;
    std::map<std::string, double> m_times;
};

// The main of a benchmark program: runs what the command line selects, then the ratios.
int runWithRatios(int argc, char** argv, std::vector<RatioPair> pairs);

}  // namespace bench
