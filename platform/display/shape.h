#pragma once

#include <variant>

#include "platform/display/display_object.h"

namespace platform {

struct SolidColor {
    Color color = BLACK;
    double alpha = 1;
};

/// Colours that change along the line from `from` to `to`, in the shape's own coordinates.
struct LinearGradient {
    struct Stop {
        /// 0 at `from` and 1 at `to`; the stops are in ascending order.
        double position = 0;
        Color color = BLACK;
        double alpha = 1;
    };

    Point from;
    Point to;
    std::vector<Stop> stops;
    /// Whether the colours start again beyond the two ends; otherwise the outermost ones go on.
    bool repeats = false;
};

using Paint = std::variant<SolidColor, LinearGradient>;

/// A quadratic curve that starts where the one before it ends.
struct Curve {
    Point control;
    Point end;
};

/// A vector drawing, whose figures lie over one another in the order in which they were added.
///
/// It is rasterised for the pixels that it covers, and again only when it or its scale has changed.
class Shape : public DisplayObject {
public:
    void clear();

    /// The radius is cut to half the shorter side.
    void fillRoundRect(const Rect& area, double cornerRadius, Paint paint);
    void fillCircle(Point center, double radius, Paint paint);
    /// The line is centred on the circle.
    void strokeCircle(Point center, double radius, double thickness, Paint paint);
    /// A line with round ends. One without any length draws nothing.
    void strokeCurves(Point start, const std::vector<Curve>& curves, double thickness, Paint paint);

    /// The drawing at `scale` pixels a unit, with the top left corner of its bounds at pixel (0, 0).
    Bitmap rasterise(double scale) const;

    Rect localBounds() const override { return mBounds; }
    void draw(Painter& painter) override;

private:
    /// All the points within `reach` of a box, of a circle's outline or of a line through points.
    struct Figure {
        enum class Core { Box, Circle, Line };

        Core core;
        Rect box;
        std::vector<Point> points;
        double reach;
        Paint paint;
    };

    void addFigure(Figure figure);

    std::vector<Figure> mFigures;
    Rect mBounds;
    /// Null when the drawing has changed.
    TexturePtr mTexture;
};

}  // namespace platform
