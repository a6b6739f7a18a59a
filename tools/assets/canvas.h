#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace assets {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using Pen = Handle<cairo_t, cairo_destroy>;

struct Size {
    int width = 0;
    int height = 0;
};

struct Position {
    int x = 0;
    int y = 0;
};

struct Area {
    Position at;
    Size size;
};

/// Pixels with alpha, transparent at first.
class Canvas {
public:
    explicit Canvas(Size size);

    Size size() const { return mSize; }

    /// A new drawing context on these pixels.
    Pen pen();

    /// Copies `source` to `at` and repeats its edge pixels `bleed` times on every side, so that
    /// filtering at the edge meets the picture's own colours.
    void paste(const Canvas& source, Position at, int bleed = 0);

    void savePng(const std::string& path) const;
    /// Rows of RGBA with premultiplied alpha, from the top down.
    std::vector<std::uint8_t> rgba() const;

    /// The smallest area that holds every pixel that is not transparent, widened by `margin` as far as the
    /// canvas goes; a corner pixel when all are transparent.
    Area opaqueArea(int margin) const;
    /// A copy of `area`.
    Canvas cropped(const Area& area) const;

private:
    Size mSize;
    Handle<cairo_surface_t, cairo_surface_destroy> mSurface;
};

}  // namespace assets
