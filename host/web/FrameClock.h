// FrameClock: the game's fixed tick rate on the browser's animation frames. Each frame asks how many
// ticks are due by its timestamp; after a stall (a hidden tab stops the frames) it catches up a
// few ticks at most and then starts counting afresh, as the window host does.
#pragma once

namespace host::web {

class FrameClock {
public:
    FrameClock(int ticksPerSecond, int maxCatchUp) : m_tickMs(1000.0 / ticksPerSecond), m_maxCatchUp(maxCatchUp) {}

    // The ticks to run in the frame at `nowMs` (a monotonic time in milliseconds).
    int ticksDue(double nowMs)
    {
        if (!m_started) {
            m_started = true;
            m_next = nowMs;
        }
        int n = 0;
        while (nowMs >= m_next && n < m_maxCatchUp) {
            m_next += m_tickMs;
            ++n;
        }
        if (nowMs >= m_next) m_next = nowMs + m_tickMs;
        return n;
    }

private:
    double m_tickMs;
    int m_maxCatchUp;
    bool m_started = false;
    double m_next = 0;
};

}  // namespace host::web
