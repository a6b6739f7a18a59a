/*
 * Turns rounded boxes, circle outlines and curves into a bitmap that is drawn as one texture. Each
 * figure is kept as a core and a reach, so a pixel's coverage comes from its distance to the core
 * alone. The fill and stroke methods record figures through addFigure(), which grows the bounds
 * and drops the texture. draw() calls rasterise() when the texture is gone or the scale has
 * changed. There a Canvas takes one figure at a time: cover() marks it, and paint() blends it in
 * and clears the marks for the next.
 */
#include "platform/display/shape.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int SEGMENTS_PER_CURVE = 12;
// In draw() this lowers the scale of large shapes: bounds 8192 units wide are rasterised at no
// more than 0.5 pixels a unit.
constexpr double MAX_TEXTURE_SIDE = 4096;
/// A change of scale below this fraction is rounding, and no reason to rasterise again.
constexpr double SCALE_TOLERANCE = 1e-6;

/// Premultiplied red, green, blue and alpha, each from 0 to 255.
using Rgba = std::array<double, Bitmap::CHANNELS>;

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

double length(Point vector) {
    return std::sqrt(dot(vector, vector));
}

Rect boxAround(Point point) {
    return {point.x, point.y, 0, 0};
}

Rect boxAround(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

/// Negative inside the box.
double distanceToBox(Point point, const Rect& box) {
    // Both values are positive only beyond a corner, where the straight distance to it rounds the
    // figure off. For a box from (0, 0) to (10, 10), the point (13, 14) gives 3 and 4, hence 5,
    // while (5, 2) gives -5 and -2, hence -2.
    const double across = std::max(box.x - point.x, point.x - box.right());
    const double down = std::max(box.y - point.y, point.y - box.bottom());
    return across > 0 && down > 0 ? length({across, down}) : std::max(across, down);
}

double distanceToSegment(Point point, Point from, Point to) {
    const Point way = to - from;
    // Clamping to the two ends gives a stroke its round caps and joints. `from` and `to` must
    // differ, or this divides zero by zero; strokeCurves() leaves out points that lie too close
    // together.
    const double share = std::clamp(dot(point - from, way) / dot(way, way), 0.0, 1.0);
    return length(point - (from + way * share));
}

Rgba premultiplied(Color color, double alpha) {
    alpha = std::clamp(alpha, 0.0, 1.0);
    // 0xFF8000 at alpha 0.5 becomes {127.5, 64, 0, 127.5}.
    return {(color >> 16 & 0xFF) * alpha, (color >> 8 & 0xFF) * alpha, (color & 0xFF) * alpha, 0xFF * alpha};
}

Rgba colorAt(const SolidColor& solid, Point /*point*/) {
    return premultiplied(solid.color, solid.alpha);
}

Rgba colorAt(const LinearGradient& gradient, Point point) {
    if (gradient.stops.empty()) return {};
    const Point way = gradient.to - gradient.from;
    // The point is projected onto the gradient's line, so points straight across from each other
    // share a colour. A line without length would divide by zero and counts as position 0.
    double position = way == Point{} ? 0 : dot(point - gradient.from, way) / dot(way, way);
    // Taking the floor away also works before the start: 1.25 becomes 0.25, and -0.25 becomes
    // 0.75.
    if (gradient.repeats) position -= std::floor(position);

    const LinearGradient::Stop* before = &gradient.stops.front();
    for (const LinearGradient::Stop& stop : gradient.stops) {
        // Both comparisons are strict, so the division below never meets two stops at one
        // position; such a pair makes a hard edge. With stops at 0.2 and 0.6, position 0.3 gives a
        // share of 0.25.
        if (position < stop.position && position > before->position) {
            const double share = (position - before->position) / (stop.position - before->position);
            Rgba mixed = premultiplied(before->color, before->alpha);
            const Rgba next = premultiplied(stop.color, stop.alpha);
            // Mixing premultiplied values keeps the colour of a fully transparent stop from
            // showing in the blend.
            for (std::size_t i = 0; i < mixed.size(); ++i) mixed[i] += (next[i] - mixed[i]) * share;
            return mixed;
        }
        if (position >= stop.position) before = &stop;
    }
    return premultiplied(before->color, before->alpha);
}

/// A bitmap over an area, painted in two steps so that the parts of one figure never show their overlaps.
class Canvas {
public:
    Canvas(const Rect& area, double scale)
        : mOrigin{area.x, area.y},
          mScale(scale),
          mBitmap(Bitmap::blank(pixelsFor(area.width), pixelsFor(area.height))),
          mCoverage(mBitmap.pixels.size() / Bitmap::CHANNELS) {}

    /// Marks the points within `reach` of something that lies in `box`.
    template <class Distance>
    void cover(const Rect& box, double reach, Distance distanceTo) {
        forEachPixel(box.inflated(reach), [&](int x, int y, Point point) {
            double& coverage = coverageAt(x, y);
            // The edge is a ramp one pixel wide: 0.5 on the outline, 1 from half a pixel inside, 0
            // from half a pixel outside. Taking the maximum instead of a sum keeps overlapping
            // segments from adding up.
            coverage = std::max(coverage, std::min(0.5 + (reach - distanceTo(point)) * mScale, 1.0));
        });
    }

    /// Paints what is marked in `area`, and takes the marks away.
    void paint(const Rect& area, const Paint& paint) {
        // `area` has to take in everything marked since the last call, or leftover marks would be
        // painted with the next figure's colour.
        forEachPixel(area, [&](int x, int y, Point point) {
            const double coverage = std::exchange(coverageAt(x, y), 0);
            if (coverage == 0) return;
            const Rgba color = std::visit([&](const auto& kind) { return colorAt(kind, point); }, paint);
            // The share of the old pixel that stays: an opaque colour at coverage 0.25 leaves 0.75
            // of it.
            const double shinesThrough = 1 - coverage * color.back() / 0xFF;
            std::uint8_t* pixel = mBitmap.at(x, y);
            for (std::size_t i = 0; i < color.size(); ++i) {
                // The cast cuts off the fraction, so adding 0.5 rounds to the nearest value.
                pixel[i] = static_cast<std::uint8_t>(color[i] * coverage + pixel[i] * shinesThrough + 0.5);
            }
        });
    }

    Bitmap finish() { return std::move(mBitmap); }

private:
    int pixelsFor(double units) const { return std::max(static_cast<int>(std::ceil(units * mScale)), 1); }
    double& coverageAt(int x, int y) { return mCoverage[static_cast<std::size_t>(y) * mBitmap.width + x]; }

    template <class Action>
    void forEachPixel(const Rect& area, Action action) {
        // The range is rounded outwards and then cut to the bitmap, so `action` gets valid pixels
        // only.
        const int left = std::max(static_cast<int>((area.x - mOrigin.x) * mScale), 0);
        const int top = std::max(static_cast<int>((area.y - mOrigin.y) * mScale), 0);
        const int right = std::min(pixelsFor(area.right() - mOrigin.x), mBitmap.width);
        const int bottom = std::min(pixelsFor(area.bottom() - mOrigin.y), mBitmap.height);
        for (int y = top; y < bottom; ++y) {
            // Distances are measured from pixel centres: with the origin at 10 and scale 2, column
            // 3 lies at 10 + 3.5 / 2 = 11.75.
            for (int x = left; x < right; ++x) action(x, y, mOrigin + Point{x + 0.5, y + 0.5} * (1 / mScale));
        }
    }

    // The order of these members matters: the bitmap's size is computed from mScale, and the
    // coverage's size from the bitmap.
    Point mOrigin;
    double mScale;
    Bitmap mBitmap;
    std::vector<double> mCoverage;
};

}  // namespace

void Shape::clear() {
    mFigures.clear();
    mBounds = {};
    mTexture = nullptr;
}

void Shape::fillRoundRect(const Rect& area, double cornerRadius, Paint paint) {
    if (area.empty()) return;
    const double radius = std::clamp(cornerRadius, 0.0, std::min(area.width, area.height) / 2);
    // The core shrinks by the radius, and the reach adds it back with round corners. An area of
    // 100 by 40 with radius 30 is cut to radius 20 and leaves a core of 60 by 0.
    addFigure({Figure::Core::Box, area.inflated(-radius), {}, radius, std::move(paint)});
}

void Shape::fillCircle(Point center, double radius, Paint paint) {
    fillRoundRect(boxAround(center).inflated(radius), radius, std::move(paint));
}

void Shape::strokeCircle(Point center, double radius, double thickness, Paint paint) {
    // The box is the square around the circle, and rasterise() reads the radius back as half its
    // width. Radius 10 with thickness 4 covers the distances from 8 to 12 around the centre.
    addFigure(
        {Figure::Core::Circle, boxAround(center).inflated(radius), {}, thickness / 2, std::move(paint)});
}

void Shape::strokeCurves(Point start, const std::vector<Curve>& curves, double thickness, Paint paint) {
    constexpr double SHORTEST_SEGMENT = 1e-6;
    Figure line{Figure::Core::Line, boxAround(start), {start}, thickness / 2, std::move(paint)};
    for (const Curve& curve : curves) {
        // Begins at 1 because the start point is already in the line, or was added as the end of
        // the curve before.
        for (int i = 1; i <= SEGMENTS_PER_CURVE; ++i) {
            const double t = static_cast<double>(i) / SEGMENTS_PER_CURVE;
            const Point point =
                start * ((1 - t) * (1 - t)) + curve.control * (2 * t * (1 - t)) + curve.end * (t * t);
            if (length(point - line.points.back()) < SHORTEST_SEGMENT) continue;
            line.points.push_back(point);
            line.box = line.box.united(boxAround(point));
        }
        start = curve.end;
    }
    if (line.points.size() > 1) addFigure(std::move(line));
}

Bitmap Shape::rasterise(double scale) const {
    Canvas canvas(mBounds, scale);
    for (const Figure& figure : mFigures) {
        const Rect& box = figure.box;
        switch (figure.core) {
            case Figure::Core::Box:
                canvas.cover(box, figure.reach, [&](Point point) { return distanceToBox(point, box); });
                break;
            case Figure::Core::Circle:
                canvas.cover(box, figure.reach, [&](Point point) {
                    return std::abs(length(point - box.center()) - box.width / 2);
                });
                break;
            case Figure::Core::Line:
                for (std::size_t i = 1; i < figure.points.size(); ++i) {
                    const Point from = figure.points[i - 1];
                    const Point to = figure.points[i];
                    // The segments are all marked before the single paint() below, so a
                    // translucent stroke has no darker joints.
                    canvas.cover(boxAround(from, to), figure.reach,
                                 [&](Point point) { return distanceToSegment(point, from, to); });
                }
                break;
        }
        canvas.paint(box.inflated(figure.reach), figure.paint);
    }
    return canvas.finish();
}

void Shape::draw(Painter& painter) {
    if (mBounds.empty()) return;
    const double scale =
        std::min(painter.pixelScale(), MAX_TEXTURE_SIDE / std::max(mBounds.width, mBounds.height));
    // Nothing would be visible, and the comparison below divides by the scale.
    if (scale <= 0) return;
    if (!mTexture || std::abs(mTexture->scale() / scale - 1) > SCALE_TOLERANCE) {
        mTexture = Texture::fromBitmap(rasterise(scale), scale);
    }

    // On whole pixels, so that filtering does not soften the edges a second time.
    Matrix& transform = painter.state.transform;
    // A corner that lands on (10.3, 5.6) is moved to (10, 6), by adding -0.3 to tx and 0.4 to ty.
    const Point corner = transform.map({mBounds.x, mBounds.y});
    transform.tx += std::round(corner.x) - corner.x;
    transform.ty += std::round(corner.y) - corner.y;
    // The size is the texture's and not that of the bounds, since pixel counts are rounded up:
    // 10.2 units at scale 1 take 11 pixels.
    painter.draw(*mTexture, {mBounds.x, mBounds.y, mTexture->width(), mTexture->height()});
}

void Shape::addFigure(Figure figure) {
    const Rect area = figure.box.inflated(figure.reach);
    // The first figure replaces the bounds instead of joining them, so the empty rectangle left by
    // clear() plays no part.
    mBounds = mFigures.empty() ? area : mBounds.united(area);
    mFigures.push_back(std::move(figure));
    mTexture = nullptr;
}

}  // namespace platform
