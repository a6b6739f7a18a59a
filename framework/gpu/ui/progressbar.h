#pragma once

#include "framework/gpu/basic_sprite.h"
#include "platform/display/image.h"

namespace kelvane {

/// A bar of a background and a fill, which is cropped to the progress and not squeezed.
class Progressbar : public BasicSprite {
public:
    /// The fraction shown; it is not clamped.
    double progress() const { return _progress; }
    void setProgress(double value);
    void setProgress(double value, bool animated);

    /// Redraws the fill from the fraction.
    void update();
    /// Sizes both images; the fill keeps the full width until the next redraw.
    void setSize(double w, double h) override;
    void dispose() override;

protected:
    /// A subclass chooses its own pictures by setting the two images before it calls this.
    void init() override;

    std::shared_ptr<Image> _foreground;
    std::shared_ptr<Image> _background;

private:
    double _progress = 0;
};

}  // namespace kelvane
