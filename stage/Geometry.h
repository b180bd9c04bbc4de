// Small value types of the runtime: points, rectangles, colours, and the affine matrix.
// Header-only; copy, compare, compose with *.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace stage {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rect united(const Rect& o) const
    {
        if (isEmpty()) return o;
        if (o.isEmpty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    // The overlap of both; empty (all zero) when they do not overlap.
    Rect intersected(const Rect& o) const
    {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    bool containsRect(const Rect& o) const
    {
        return o.isEmpty() || (o.x >= x && o.y >= y && o.right() <= right() && o.bottom() <= bottom());
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A rectangle of whole pixels on a surface.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// 8-bit colour, not premultiplied. 0xRRGGBB helpers because the art and the tools speak hex.
struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    static constexpr Rgba fromHex(uint32_t rgb, uint8_t alpha = 255)
    {
        return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), alpha};
    }
    constexpr uint32_t hex() const { return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b; }
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty   (the display-tree convention)
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Scale, then rotate (degrees), then translate: the order of a node's own transform.
    static Matrix fromParts(double x, double y, double scaleX, double scaleY, double rotationDegrees)
    {
        double r = rotationDegrees * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {scaleX * cs, scaleX * sn, -scaleY * sn, scaleY * cs, x, y};
    }

    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The bounding box of the mapped corners.
    Rect map(const Rect& r) const
    {
        if (r.isEmpty()) return {};
        Point p[4] = {map(Point{r.x, r.y}), map(Point{r.right(), r.y}), map(Point{r.x, r.bottom()}),
                      map(Point{r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x); t = std::min(t, q.y);
            rr = std::max(rr, q.x); bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }

    // this * o applies o first, then this (parent * child gives child-to-grandparent).
    Matrix operator*(const Matrix& o) const
    {
        return {a * o.a + c * o.b,  b * o.a + d * o.b,  a * o.c + c * o.d,
                b * o.c + d * o.d,  a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    // A node scaled to 0 has no inverse, so hit testing and globalToLocal skip it.
    std::optional<Matrix> inverted() const
    {
        double det = a * d - b * c;
        if (det == 0 || !std::isfinite(det)) return std::nullopt;
        return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace stage
