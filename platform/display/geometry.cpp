/*
 * Does the rectangle and matrix arithmetic that places, measures and hits display objects. The
 * functions change neither operand and return new values. In a product the right-hand matrix
 * applies first, so a chain of transforms is written from the outermost to the innermost.
 */
#include "platform/display/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

// The right and bottom edges are outside, so a point on the border between two adjoining
// rectangles belongs to one of them, and an empty rectangle contains nothing.
bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

// Without overlap the size is clamped to zero: spans 0 to 10 and 15 to 20 give a left of 15 and a
// width of 0, not -5.
Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

// An empty rectangle still counts by its position, so uniting with a default one stretches the
// result to the origin.
Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::inflated(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

// `from` needs a width and a height other than zero, as both are divisors.
Matrix Matrix::mapping(const Rect& from, const Rect& to) {
    const double scaleX = to.width / from.width;
    const double scaleY = to.height / from.height;
    return {scaleX, 0, 0, scaleY, to.x - from.x * scaleX, to.y - from.y * scaleY};
}

// Maps one corner and the two edges that leave it; negative parts of the edges push the left or
// top outwards. Mirrored by a = -1, a width of 10 from 0 gives a left of -10 and a width of 10.
Rect Matrix::mapBounds(const Rect& rect) const {
    const Point origin = map({rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = map({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    const double determinant = a * d - b * c;
    if (determinant == 0) {
        // Any finite point then maps to infinity, which fails the right-edge test in
        // Rect::contains().
        constexpr double NOWHERE = std::numeric_limits<double>::infinity();
        return {0, 0, 0, 0, NOWHERE, NOWHERE};
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace platform
