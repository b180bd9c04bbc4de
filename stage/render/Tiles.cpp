// Tiles (see Tiles.h). One pool of worker threads for the program, made on first use and
// grown to the most threads ever asked for; idle workers sleep on a condition variable.
#include "stage/render/Tiles.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace stage::render {

namespace {

// Below this many pixels a frame is drawn on one thread: waking threads and walking the tree
// once per band costs more than the drawing it shares out.
constexpr double kMinTiledArea = 512.0 * 256.0;
// Bands per thread: a few, so a band of heavy content does not leave the others waiting; and
// tall enough that the margin each band draws round itself stays a small part of it.
constexpr int kBandsPerThread = 2;
constexpr int kMinBandRows = 64;

class Pool {
public:
    static Pool& instance()
    {
        static Pool pool;
        return pool;
    }

    void run(int count, int threads, const std::function<void(int)>& job)
    {
        std::unique_lock lock(m_mutex);
        while (int(m_workers.size()) < threads - 1) m_workers.emplace_back([this] { work(); });
        m_job = &job;
        m_count = count;
        m_next = 0;
        m_wanted = m_pending = std::min(threads - 1, count);
        m_taken = 0;
        ++m_round;
        lock.unlock();
        m_wake.notify_all();
        drain();  // the caller takes jobs too
        lock.lock();
        m_done.wait(lock, [this] { return m_pending == 0; });
        m_job = nullptr;
    }

    ~Pool()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_workers) t.join();
    }

private:
    void drain()
    {
        for (int i; (i = m_next.fetch_add(1)) < m_count;) (*m_job)(i);
    }

    void work()
    {
        uint64_t seen = 0;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stopping || (m_round != seen && m_taken < m_wanted); });
            if (m_stopping) return;
            seen = m_round;
            ++m_taken;
            lock.unlock();
            drain();
            lock.lock();
            if (--m_pending == 0) m_done.notify_one();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::vector<std::thread> m_workers;
    const std::function<void(int)>* m_job = nullptr;
    std::atomic<int> m_next{0};
    int m_count = 0;
    int m_wanted = 0;   // workers this round asks for
    int m_taken = 0;    // workers that joined it
    int m_pending = 0;  // workers still to finish it
    uint64_t m_round = 0;
    bool m_stopping = false;
};

}  // namespace

int defaultRenderThreads() { return int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)); }

std::vector<PixelRect> cutIntoTiles(const std::vector<PixelRect>& regions, int threads)
{
    double area = 0;
    for (const PixelRect& r : regions) area += double(r.width) * r.height;
    if (threads <= 1 || area < kMinTiledArea) return regions;
    const double perBand = area / (double(threads) * kBandsPerThread);
    std::vector<PixelRect> tiles;
    for (const PixelRect& r : regions) {
        const int bands = std::clamp(int(std::lround(double(r.width) * r.height / perBand)), 1,
                                     std::max(1, r.height / kMinBandRows));
        for (int i = 0; i < bands; ++i) {
            const int y0 = r.y + int(int64_t(r.height) * i / bands), y1 = r.y + int(int64_t(r.height) * (i + 1) / bands);
            tiles.push_back({r.x, y0, r.width, y1 - y0});
        }
    }
    return tiles;
}

void runTiles(int count, int threads, const std::function<void(int)>& job)
{
    if (count <= 0) return;
    if (threads <= 1 || count == 1) {
        for (int i = 0; i < count; ++i) job(i);
        return;
    }
    Pool::instance().run(count, threads, job);
}

}  // namespace stage::render
