/*
 * Holds a picture in a cairo image surface and copies between such surfaces. Drawing goes through
 * short-lived contexts, while the readers flush the surface and then take the pixels straight from
 * its memory, as 32-bit numbers with premultiplied alpha.
 */
#include "tools/assets/canvas.h"

#include <algorithm>
#include <cstring>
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
    // Beyond its edges the source now yields its nearest edge pixel, which is what fills the
    // bleed. A picture of 20 by 20 at (10, 10) with a bleed of 4 covers 28 by 28 from (6, 6).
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

std::vector<std::uint8_t> Canvas::rgba() const {
    // Drawing that cairo still holds back must reach the memory before it is read directly.
    cairo_surface_flush(mSurface.get());
    const unsigned char* rows = cairo_image_surface_get_data(mSurface.get());
    const int stride = cairo_image_surface_get_stride(mSurface.get());
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(mSize.width) * mSize.height * 4);
    for (int y = 0; y < mSize.height; ++y) {
        for (int x = 0; x < mSize.width; ++x) {
            // Cairo keeps each pixel as one number, alpha in the highest byte.
            std::uint32_t pixel = 0;
            // Rows are a stride apart, which may be more than 4 bytes for each pixel of the width.
            std::memcpy(&pixel, rows + static_cast<std::ptrdiff_t>(y) * stride + 4 * x, sizeof pixel);
            // Red, green, blue, then alpha: 0x80402010 becomes 40, 20, 10, 80 in hexadecimal,
            // whatever the byte order of the machine.
            for (const int shift : {16, 8, 0, 24})
                pixels.push_back(static_cast<std::uint8_t>(pixel >> shift));
        }
    }
    return pixels;
}

Area Canvas::opaqueArea(int margin) const {
    cairo_surface_flush(mSurface.get());
    const unsigned char* rows = cairo_image_surface_get_data(mSurface.get());
    const int stride = cairo_image_surface_get_stride(mSurface.get());
    // The bounds start inside out, so that the first visible pixel sets all four, and a negative
    // right edge afterwards means that there was none.
    int left = mSize.width;
    int top = mSize.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < mSize.height; ++y) {
        for (int x = 0; x < mSize.width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, rows + static_cast<std::ptrdiff_t>(y) * stride + 4 * x, sizeof pixel);
            if (pixel >> 24 == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows are visited from the top down, so the latest is also the lowest.
            bottom = y;
        }
    }
    // One pixel rather than none, so that a crop to this area still has a size.
    if (right < 0) return {{0, 0}, {1, 1}};
    left = std::max(left - margin, 0);
    top = std::max(top - margin, 0);
    right = std::min(right + margin, mSize.width - 1);
    bottom = std::min(bottom + margin, mSize.height - 1);
    return {{left, top}, {right - left + 1, bottom - top + 1}};
}

Canvas Canvas::cropped(const Area& area) const {
    Canvas part(area.size);
    const Pen context = part.pen();
    // Replaces the pixels together with their alpha instead of blending them. Whatever part of the
    // area lies outside this canvas stays transparent.
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(context.get(), mSurface.get(), -area.at.x, -area.at.y);
    cairo_paint(context.get());
    return part;
}

}  // namespace assets
