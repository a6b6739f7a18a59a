#pragma once

#include "framework/display/progress_bar.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace kelvane {

/// A ring that fills clockwise around a percentage. Its position is its centre, and its size comes from the
/// options alone.
class CircleProgressBar : public ProgressBar {
public:
    CircleProgressBar(int width, int height, Color backgroundColor = WHITE,
                      BarColors barColor = DEFAULT_BAR_COLORS, const ProgressBarOptions& options = {});

    const TextField& label() const { return *mText; }

protected:
    void redraw() override;

private:
    double mRadius;
    double mThickness;
    std::shared_ptr<TextField> mText;
    std::shared_ptr<Shape> mBar;
};

}  // namespace kelvane
