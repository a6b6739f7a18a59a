#pragma once

#include "framework/display/progress_bar.h"
#include "platform/display/shape.h"

namespace kelvane {

/// A rounded bar with moving diagonal stripes. Its position is the middle of its top edge.
class RoundCornerProgressBar : public ProgressBar {
public:
    RoundCornerProgressBar(int width, int height, Color backgroundColor = WHITE,
                           BarColors barColor = DEFAULT_BAR_COLORS, const ProgressBarOptions& options = {});

    void update(double w, double h) override;
    void start() override;
    /// Also ends a move of the ratio.
    void stop() override;

    /// How far the stripes have moved, in periods.
    double step() const { return mStripes.step; }
    void setStep(double step);

protected:
    void redraw() override;

private:
    struct Stripes : Owner {
        double step = 10;
    };

    LinearGradient stripes() const;

    double mInset;
    double mCornerRadius;
    Stripes mStripes;
    Rect mArea;
    std::shared_ptr<Shape> mBackground;
    std::shared_ptr<Shape> mBar;
};

}  // namespace kelvane
