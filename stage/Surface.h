// Surface: an RGBA pixel buffer, premultiplied ARGB32 underneath (a Cairo image surface).
// Made by Surface::create; its size is in pixels, one stage unit per pixel unless a capture
// says otherwise. Pixel reads give unpremultiplied colour.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "stage/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace stage {

class Surface {
public:
    // A fully transparent surface; width and height at least 1 (smaller asks are raised to 1).
    static std::shared_ptr<Surface> create(int width, int height);
    // Takes ownership of an ARGB32 image surface (runtime use).
    static std::shared_ptr<Surface> adopt(cairo_surface_t* surface);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int width() const;
    int height() const;
    void fill(Rgba c);  // replaces every pixel
    void clear() { fill(Rgba{0, 0, 0, 0}); }
    Rgba pixel(int x, int y) const;  // unpremultiplied; transparent black outside
    void setPixel(int x, int y, Rgba c);
    std::shared_ptr<Surface> copy() const;
    // Writes a PNG; false (and a message in `error`) on failure.
    bool writePng(const std::string& path, std::string* error = nullptr) const;
    // The premultiplied ARGB32 rows, for copying out (a host's upload): stride() bytes a row.
    const unsigned char* data() const;
    int stride() const;
    // Marks the pixels as changed by direct writes (so Bitmaps that show it redraw).
    void markChanged();
    uint64_t generation() const { return m_generation; }

    // Internal to the runtime: Bitmap nodes count themselves in and out of the surfaces they
    // show, and every change to a shown surface bumps one counter, so a stage learns at the
    // cost of a comparison that a frame is due (ShownBitmapWrittenRendersOnTick).
    void addShower(int delta) { m_shownBy += delta; }
    static uint64_t shownChanges();

    cairo_surface_t* cairoSurface() const { return m_surface; }

private:
    explicit Surface(cairo_surface_t* s);
    cairo_surface_t* m_surface;
    uint64_t m_generation = 0;
    int m_shownBy = 0;
};

}  // namespace stage
