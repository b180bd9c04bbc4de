// Equal drawings, one copy (see SharedDrawings.h).
#include "stage/detail/SharedDrawings.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <variant>
#include <vector>

namespace stage::detail {

namespace {

// Folds a drawing's commands into one 64-bit hash, then looks for an equal live drawing filed
// under it. The hash only narrows the search: equality is decided by comparing the drawings
// themselves. A match is returned in place of the argument; otherwise the argument is filed weakly
// for later callers. The hash is taken once, on entry, so a filed drawing must not change
// afterwards.
uint64_t mix(uint64_t h, uint64_t v) { return (h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2))) * 0xff51afd7ed558ccdull; }
// +0.0 and -0.0 compare equal, so they hash alike. (memcpy: the browser build's C++ library has
// no std::bit_cast.)
uint64_t mix(uint64_t h, double v)
{
    // Adding +0.0 turns -0.0 into +0.0 and leaves other numbers as they are.
    const double d = v + 0.0;
    uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return mix(h, bits);
}
uint64_t mix(uint64_t h, Point p) { return mix(mix(h, p.x), p.y); }
uint64_t mix(uint64_t h, Rgba c) { return mix(h, uint64_t(c.r) | uint64_t(c.g) << 8 | uint64_t(c.b) << 16 | uint64_t(c.a) << 24); }

struct CommandHash {
    uint64_t h;
    uint64_t operator()(const BeginFill& f)
    {
        if (const auto* s = std::get_if<SolidFill>(&f.fill)) return mix(h, s->color);
        const auto& b = std::get<BitmapFill>(f.fill);
        return mix(mix(h, uint64_t(uintptr_t(b.bitmap.get()))), uint64_t(std::hash<std::string>{}(b.key)));
    }
    uint64_t operator()(const EndFill&) { return h; }
    uint64_t operator()(const LineStyle& l) { return mix(mix(h, l.width), l.color); }
    uint64_t operator()(const MoveTo& m) { return mix(h, m.p); }
    uint64_t operator()(const LineTo& l) { return mix(h, l.p); }
    uint64_t operator()(const CurveTo& c) { return mix(mix(h, c.control), c.p); }
    uint64_t operator()(const CubicTo& c) { return mix(mix(mix(h, c.c1), c.c2), c.p); }
    uint64_t operator()(const ClosePath&) { return h; }
};

uint64_t hashOf(const GraphicsData& g)
{
    uint64_t h = g.commands.size();
    // The type index goes in before the fields, so a MoveTo and a LineTo to one point differ, and
    // EndFill or ClosePath need add nothing. Each result seeds the next, so order counts.
    for (const GraphicsCommand& c : g.commands) h = std::visit(CommandHash{mix(h, uint64_t(c.index()))}, c);
    return h;
}

struct Table {
    std::mutex lock;
    std::unordered_multimap<uint64_t, std::weak_ptr<const GraphicsData>> drawings;
    size_t sweepAt = 1024;  // entries past which the ones whose drawings died are cleared out
};

Table& table()
{
    static Table t;  // lives as long as the program: shapes in statics die after it otherwise
    return t;
}

}  // namespace

std::shared_ptr<const GraphicsData> sharedEqual(std::shared_ptr<const GraphicsData> drawing)
{
    if (!drawing || drawing->commands.empty()) return drawing;
    const uint64_t h = hashOf(*drawing);
    Table& t = table();
    // Held from search to insertion, so two threads bringing equal drawings cannot both file
    // theirs.
    std::lock_guard guard(t.lock);
    auto [first, last] = t.drawings.equal_range(h);
    for (auto it = first; it != last; ++it)
        if (auto known = it->second.lock(); known && (known == drawing || *known == *drawing)) return known;
    if (t.drawings.size() >= t.sweepAt) {
        std::erase_if(t.drawings, [](const auto& entry) { return entry.second.expired(); });
        // Doubling spaces out the sweeps: 700 survivors set the next at 1400, 300 at the floor of
        // 1024.
        t.sweepAt = std::max<size_t>(1024, 2 * t.drawings.size());
    }
    t.drawings.emplace(h, drawing);
    return drawing;
}

}  // namespace stage::detail
