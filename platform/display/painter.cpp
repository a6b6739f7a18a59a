/*
 * Flattens a tree of objects into vertices in pixels. paint narrows the state for one object and
 * lets it draw itself, which leads back here through fill, draw or a nested paint; these end in
 * addQuad, which applies the state and groups the quads into batches. A frame starts with begin,
 * and its vertices and batches stay readable until the next one.
 */
#include "platform/display/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/display_object.h"

namespace platform {

namespace {

// Scales the colour by its opacity, as the renderer's blending expects. With 0xFF8000 at 0.5 the
// result is 128, 64, 0, 128. Opacity is capped at 1 because a larger value would not fit the byte.
std::array<std::uint8_t, 4> premultiplied(Color color, double alpha) {
    alpha = std::min(alpha, 1.0);
    const auto channel = [alpha](Color value) {
        return static_cast<std::uint8_t>((value & 0xFF) * alpha + 0.5);
    };
    return {channel(color >> 16), channel(color >> 8), channel(color), channel(0xFF)};
}

}  // namespace

void Painter::begin(const Matrix& transform, const Rect& area) {
    state = {.transform = transform, .clip = area};
    // Clearing keeps the capacity of both buffers for the next frame.
    mVertices.clear();
    mBatches.clear();
}

void Painter::paint(DisplayObject& object) {
    // Written as a negation so that an opacity that is not a number is skipped as well.
    if (!object.visible || !(object.alpha > 0)) return;
    const Scope scope(*this);
    state.transform = state.transform * object.transform();
    state.alpha *= object.alpha;
    if (object.blendMode != BlendMode::Inherit) state.blendMode = object.blendMode;
    object.draw(*this);
}

void Painter::clipTo(const Rect& area) {
    // The clip can only shrink, until a Scope restores it. Under a turned transform it is the
    // upright box around the area.
    state.clip = state.clip.intersected(state.transform.mapBounds(area));
}

double Painter::pixelScale() const {
    const Matrix& m = state.transform;
    // The root of the change in area: a scale of 2 by 8 gives 4.
    return std::sqrt(std::abs(m.a * m.d - m.b * m.c));
}

void Painter::fill(const Rect& area, Color color) {
    addQuad(nullptr, Smoothing::None, area, WHOLE, color);
}

void Painter::draw(const Texture& texture, const Rect& area, Color tint, const Rect& part,
                   Smoothing smoothing) {
    // The part of the whole picture that is asked for, and what of it the source holds, in pixels from the
    // top left of what it holds.
    const Rect& frame = texture.frame();
    const Rect& region = texture.region();
    // A frame may reach beyond the region, as with trimmed borders. For a region of 80 by 80 and a
    // frame of {-10, -10, 100, 100} drawn over 200 by 200 at the origin, shown is {0, 0, 80, 80}
    // and placed becomes {20, 20, 160, 160}.
    const Rect asked{frame.x + part.x * frame.width, frame.y + part.y * frame.height,
                     part.width * frame.width, part.height * frame.height};
    const Rect shown = asked.intersected({0, 0, region.width, region.height});
    // Also keeps a part without width or height from the divisions below.
    if (shown.empty()) return;

    const double across = area.width / asked.width;
    const double down = area.height / asked.height;
    const Rect placed{area.x + (shown.x - asked.x) * across, area.y + (shown.y - asked.y) * down,
                      shown.width * across, shown.height * down};
    const PixelSize size = texture.source()->size();
    const Rect coordinates{(region.x + shown.x) / size.width, (region.y + shown.y) / size.height,
                           shown.width / size.width, shown.height / size.height};
    addQuad(texture.source(), smoothing, placed, coordinates, tint);
}

void Painter::addQuad(const std::shared_ptr<TextureSource>& source, Smoothing smoothing, const Rect& area,
                      const Rect& coordinates, Color color) {
    if (state.transform.mapBounds(area).intersected(state.clip).empty()) return;

    const auto fits = [&](const Batch& batch) {
        return batch.source == source && batch.smoothing == smoothing && batch.blendMode == state.blendMode &&
               batch.clip == state.clip && batch.quadCount < MAX_QUADS_PER_BATCH;
    };
    // Only the last batch may grow, since joining an earlier one would change the order of
    // painting.
    if (mBatches.empty() || !fits(mBatches.back())) {
        mBatches.push_back(
            {source, smoothing, state.blendMode, state.clip, mVertices.size() / VERTICES_PER_QUAD, 0});
    }
    ++mBatches.back().quadCount;

    const auto rgba = premultiplied(color, state.alpha);
    const auto addVertex = [&](double x, double y, double u, double v) {
        const Point pixel = state.transform.map({x, y});
        mVertices.push_back({static_cast<float>(pixel.x), static_cast<float>(pixel.y), static_cast<float>(u),
                             static_cast<float>(v), rgba});
    };
    addVertex(area.x, area.y, coordinates.x, coordinates.y);
    addVertex(area.right(), area.y, coordinates.right(), coordinates.y);
    addVertex(area.x, area.bottom(), coordinates.x, coordinates.bottom());
    addVertex(area.right(), area.bottom(), coordinates.right(), coordinates.bottom());
}

}  // namespace platform
