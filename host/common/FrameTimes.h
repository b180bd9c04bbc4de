// FrameTimes: the window host's frame-time log. Each frame the host worked on (pointer events
// routed, ticks run, a frame rendered or presented) is one line with what each part cost; at the
// end a summary line gives the median, the 95th percentile, the worst frame and how many frames
// missed a 60 Hz frame's 16.7 ms. Peers: host/sdl/SdlHost.cpp, which times the parts.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace host {

class FrameTimes {
public:
    struct Frame {
        double inputMs = 0;   // pointer events: routing and the handlers they run
        double tickMs = 0;    // the ticks run this frame, with the renders they made
        double renderMs = 0;  // the render that pointer events asked for after the ticks
        double uploadMs = 0;  // the frame's copy into the window's texture and onto its back buffer
        // Presenting the back buffer: it waits for vsync where there is one, so it is logged
        // but not counted as work.
        double presentMs = 0;
        int ticks = 0;
        bool presented = false;
        double atMs = 0;  // when the frame began: wall-clock ms since the epoch, to line up with a driver's log
        double totalMs() const { return inputMs + tickMs + renderMs + uploadMs; }
    };

    // Lines go to `out` as frames are added; null keeps only the summary's numbers.
    explicit FrameTimes(std::ostream* out = nullptr) : m_out(out) {}
    void add(const Frame& frame);
    // "frames N median_ms M p95_ms P max_ms X over_16.7ms K"; "frames 0" when none was added.
    std::string summary() const;
    const std::vector<double>& totals() const { return m_totals; }

private:
    std::ostream* m_out;
    std::vector<double> m_totals;
};

}  // namespace host
