// Small render fixtures built in code: a case's content is placed under a holder at a set-up's
// origin and scale (scale 1, scale 2, an odd origin: where device-scale caches break) and
// rendered with the frame renderer at the set-up's density (device pixels per unit of the
// root: a density is a scale the tree does not see). Expected images are white with
// rectangles painted in case units, mapped the same way.
#pragma once

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "stage/Bitmap.h"
#include "stage/Container.h"
#include "stage/Shape.h"
#include "stage/Surface.h"
#include "stage/render/Renderer.h"

namespace rendertest {

using namespace stage;

// The plain colours the render tests paint and expect.
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};
inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kClear{0, 0, 0, 0};

struct Setup {
    const char* name;
    double scale;
    int originX, originY;
    double density = 1;
    // Where the case-unit coordinate u lands on the target, in device pixels.
    double deviceX(double u) const { return (originX + u * scale) * density; }
    double deviceY(double u) const { return (originY + u * scale) * density; }
    int targetSide(int size, int origin) const { return int(std::lround((int(size * scale) + origin) * density)); }
};
inline void PrintTo(const Setup& s, std::ostream* os) { *os << s.name; }
inline const Setup kSetups[] = {{"scale1", 1, 0, 0},
                                {"scale2", 2, 0, 0},
                                {"oddOrigin", 1, 3, 5},
                                {"density2", 1, 0, 0, 2},
                                {"density3OddOrigin", 1, 3, 5, 3}};

inline std::unique_ptr<Shape> rectShape(double x, double y, double w, double h, Rgba c)
{
    auto s = std::make_unique<Shape>();
    s->editGraphics().beginFill(c).drawRect(x, y, w, h).endFill();
    return s;
}

template <class T> std::unique_ptr<T> named(std::unique_ptr<T> n, std::string name)
{
    n->setName(std::move(name));
    return n;
}

// A surface from rows of colours (row-major, width = row length).
inline std::shared_ptr<Surface> surfaceOf(int width, const std::vector<Rgba>& pixels)
{
    int height = int(pixels.size()) / width;
    auto s = Surface::create(width, height);
    for (int i = 0; i < int(pixels.size()); ++i) s->setPixel(i % width, i / width, pixels[i]);
    return s;
}

class Scene {
public:
    Scene(int size, const Setup& setup) : m_setup(setup)
    {
        m_holder = &m_root.add(std::make_unique<Container>());
        m_holder->setPosition(setup.originX, setup.originY);
        m_holder->setScale(setup.scale);
        m_target = Surface::create(setup.targetSide(size, setup.originX), setup.targetSide(size, setup.originY));
    }
    Container& root() { return m_root; }
    Container& holder() { return *m_holder; }
    template <class T> T& add(std::unique_ptr<T> n) { return m_holder->add(std::move(n)); }
    const Surface& render()
    {
        render::renderFrame(m_root, *m_target, m_setup.density);
        return *m_target;
    }
    double density() const { return m_setup.density; }
    const Surface& target() const { return *m_target; }
    // The pixel under the case-unit point (ux, uy).
    Rgba probe(double ux, double uy) const
    {
        return m_target->pixel(int(m_setup.deviceX(ux)), int(m_setup.deviceY(uy)));
    }

private:
    Setup m_setup;
    Container m_root;
    Container* m_holder;
    std::shared_ptr<Surface> m_target;
};

struct Area {
    Rect rect;  // case units
    Rgba color;
};

inline std::shared_ptr<Surface> expectedImage(int size, const Setup& setup, const std::vector<Area>& areas)
{
    auto s = Surface::create(setup.targetSide(size, setup.originX), setup.targetSide(size, setup.originY));
    s->fill(Rgba{255, 255, 255, 255});
    for (const Area& a : areas) {
        int x0 = int(setup.deviceX(a.rect.x)), y0 = int(setup.deviceY(a.rect.y));
        int x1 = int(setup.deviceX(a.rect.right())), y1 = int(setup.deviceY(a.rect.bottom()));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) s->setPixel(x, y, a.color);
    }
    return s;
}

}  // namespace rendertest
