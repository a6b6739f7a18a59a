#pragma once

#include <cstdint>

namespace platform {

/// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;
inline constexpr double PI = 3.14159265358979323846;

constexpr double degreesToRadians(double degrees) {
    return degrees * PI / 180;
}

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }

    bool contains(Point point) const;
    Rect intersected(const Rect& other) const;
    Rect united(const Rect& other) const;
    /// Grown by `margin` on every side.
    Rect inflated(double margin) const;

    bool operator==(const Rect&) const = default;
};

/// An affine transform, which takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// The transform that lays `from` exactly over `to`.
    static Matrix mapping(const Rect& from, const Rect& to);

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect mapBounds(const Rect& rect) const;

    /// `inner` first, then this one.
    Matrix operator*(const Matrix& inner) const;
    /// A flat transform has no inverse; what this gives for one maps into no rectangle.
    Matrix inverted() const;
};

}  // namespace platform
