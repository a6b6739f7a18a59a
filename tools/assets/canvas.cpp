#include "tools/assets/canvas.h"

#include <stdexcept>

namespace assets {

Canvas::Canvas(Size size)
    : mSize(size), mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height)) {}

Pen Canvas::pen() {
    return Pen(cairo_create(mSurface.get()));
}

void Canvas::paste(const Canvas& source, Position at, int bleed) {
    const Pen context = pen();
    cairo_set_source_surface(context.get(), source.mSurface.get(), at.x, at.y);
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(context.get(), at.x - bleed, at.y - bleed, source.mSize.width + 2 * bleed,
                    source.mSize.height + 2 * bleed);
    cairo_fill(context.get());
}

void Canvas::savePng(const std::string& path) const {
    const cairo_status_t status = cairo_surface_write_to_png(mSurface.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(path + ": " + cairo_status_to_string(status));
}

}  // namespace assets
