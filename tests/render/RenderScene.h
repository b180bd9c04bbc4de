// Small render fixtures built in code: a case's content is placed under a holder at a set-up's
// origin and scale (scale 1, scale 2, an odd origin: where device-scale caches break) and
// rendered with the frame renderer. Expected images are white with rectangles painted in
// case units, mapped the same way.
#pragma once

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
};
inline void PrintTo(const Setup& s, std::ostream* os) { *os << s.name; }
inline const Setup kSetups[] = {{"scale1", 1, 0, 0}, {"scale2", 2, 0, 0}, {"oddOrigin", 1, 3, 5}};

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
        int side = int(size * setup.scale);
        m_target = Surface::create(side + setup.originX, side + setup.originY);
    }
    Container& root() { return m_root; }
    Container& holder() { return *m_holder; }
    template <class T> T& add(std::unique_ptr<T> n) { return m_holder->add(std::move(n)); }
    const Surface& render()
    {
        render::renderFrame(m_root, *m_target);
        return *m_target;
    }
    const Surface& target() const { return *m_target; }
    // The pixel under the case-unit point (ux, uy).
    Rgba probe(double ux, double uy) const
    {
        return m_target->pixel(int(m_setup.originX + ux * m_setup.scale), int(m_setup.originY + uy * m_setup.scale));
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
    int side = int(size * setup.scale);
    auto s = Surface::create(side + setup.originX, side + setup.originY);
    s->fill(Rgba{255, 255, 255, 255});
    for (const Area& a : areas) {
        int x0 = int(setup.originX + a.rect.x * setup.scale), y0 = int(setup.originY + a.rect.y * setup.scale);
        int x1 = int(setup.originX + a.rect.right() * setup.scale), y1 = int(setup.originY + a.rect.bottom() * setup.scale);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) s->setPixel(x, y, a.color);
    }
    return s;
}

}  // namespace rendertest
