#pragma once

#include <array>

#include "framework/kelvane.h"
#include "platform/display/sprite.h"

namespace kelvane {

using BarColors = std::array<Color, 2>;

/// Each indicator reads the options that concern it.
struct ProgressBarOptions {
    std::optional<double> cornerRadius{};
    std::optional<double> padding{};
    std::optional<double> radius{};
    std::optional<double> thickness{};
};

/// The base of the loading indicators, which lie on the vector layer above the game.
class ProgressBar : public Sprite {
public:
    static constexpr BarColors DEFAULT_BAR_COLORS{0xFF0000, 0xFFFFFF};

    using Class = std::function<std::shared_ptr<ProgressBar>(int width, int height, Color backgroundColor,
                                                             BarColors barColor, ProgressBarOptions options)>;

    template <class Indicator>
    static Class classOf() {
        return [](auto... arguments) { return std::make_shared<Indicator>(arguments...); };
    }

    /// Adapts to a new size.
    virtual void update(double /*w*/, double /*h*/) {}
    /// Start and stop the indicator's own animation.
    virtual void start() {}
    virtual void stop() {}

    /// From 0 to 1. Setting it and moving it both end a move that is under way.
    double ratio() const { return mRatio; }
    void setRatio(double ratio);
    void moveRatioTo(double ratio, double seconds);

protected:
    ProgressBar(Color backgroundColor, BarColors barColor)
        : mBackgroundColor(backgroundColor), mBarColor(barColor) {}

    virtual void redraw() {}

    Color mBackgroundColor;
    BarColors mBarColor;

private:
    double mRatio = 0;
};

}  // namespace kelvane
