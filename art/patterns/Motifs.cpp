/*
 * Builds petal, leaf and glint outlines about the origin, then has placed() turn and move each
 * onto the tile. Separately, a seeded number stream feeds scatter(), which accepts or rejects
 * candidate spots one by one. Outlines may cross the tile's edge; only scatter() measures around
 * it.
 */
#include "art/patterns/Motifs.h"

#include <cmath>

namespace art::patterns {

Point towards(Point from, double angle, double distance)
{
    return {from.x + std::cos(angle) * distance, from.y + std::sin(angle) * distance};
}

Path placed(const Path& shape, Point at, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    return shape.transformed(stage::Matrix{c, s, -s, c, at.x, at.y});
}

Path roundPetal(Point centre, double angle, double length, double width)
{
    const double w = width / 2;
    Path p;
    p.moveTo({0, 0})
        .cubicTo({length * 0.2, -w * 0.9}, {length * 0.55, -w * 1.05}, {length * 0.8, -w * 0.8})
        .cubicTo({length * 1.02, -w * 0.55}, {length * 1.02, w * 0.55}, {length * 0.8, w * 0.8})
        .cubicTo({length * 0.55, w * 1.05}, {length * 0.2, w * 0.9}, {0, 0})
        .close();
    return placed(p, centre, angle);
}

Path notchedPetal(Point centre, double angle, double length, double width)
{
    const double w = width / 2;
    Path p;
    // The notch dips back between two corners: length 100 and width 40 put the corners at (97, ±9)
    // and the notch at (84, 0).
    p.moveTo({0, 0})
        .cubicTo({length * 0.25, -w * 0.8}, {length * 0.7, -w * 1.1}, {length * 0.97, -w * 0.45})
        .curveTo({length * 0.95, -w * 0.1}, {length * 0.84, 0})
        .curveTo({length * 0.95, w * 0.1}, {length * 0.97, w * 0.45})
        .cubicTo({length * 0.7, w * 1.1}, {length * 0.25, w * 0.8}, {0, 0})
        .close();
    return placed(p, centre, angle);
}

Path leaf(Point base, double angle, double length, double width, double bend)
{
    // Only the tip and the control points beside it shift by b, so the base stays on the axis.
    const double w = width / 2, b = bend * width;
    Path p;
    p.moveTo({0, 0})
        .cubicTo({length * 0.25, -w * 1.1}, {length * 0.7, -w * 0.9 + b}, {length, b})
        .cubicTo({length * 0.7, w * 0.9 + b}, {length * 0.25, w * 1.1}, {0, 0})
        .close();
    return placed(p, base, angle);
}

Path sparkle(Point centre, double radius, double angle, double waist)
{
    // Smaller waists pull the sides inwards; at 0.5 they would be straight.
    const double k = radius * waist;
    Path p;
    p.moveTo({radius, 0})
        .curveTo({k, k}, {0, radius})
        .curveTo({-k, k}, {-radius, 0})
        .curveTo({-k, -k}, {0, -radius})
        .curveTo({k, -k}, {radius, 0})
        .close();
    return placed(p, centre, angle);
}

double Dice::next()
{
    // Zero would stay zero through these shifts; seed 0 starts at 1.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // Keeping 24 bits makes the largest result (2^24 - 1) / 2^24, just under 1.
    return double(m_state >> 8) / double(1u << 24);
}

std::vector<Point> scatter(int width, int height, int count, double gap, uint32_t seed)
{
    Dice dice(seed);
    std::vector<Point> out;
    // The cap ends the search when the gap leaves no room, so fewer than `count` points may come
    // back.
    for (int tries = 0; tries < count * 200 && int(out.size()) < count; ++tries) {
        // Braces fix the order of the two draws, x before y, which keeps layouts repeatable.
        const Point p{dice.next() * width, dice.next() * height};
        bool clear = true;
        for (const Point& q : out) {
            double dx = std::abs(p.x - q.x), dy = std::abs(p.y - q.y);
            // Takes the shorter way round: at width 80, x = 2 and x = 78 are 4 apart, not 76.
            dx = std::min(dx, width - dx);
            dy = std::min(dy, height - dy);
            if (dx * dx + dy * dy < gap * gap) {
                clear = false;
                break;
            }
        }
        if (clear) out.push_back(p);
    }
    return out;
}

}  // namespace art::patterns
