#pragma once

#include "platform/controls/control.h"
#include "platform/controls/scroll_motion.h"
#include "platform/display/input.h"

namespace platform {

/// The content has begun to move, and has come to rest. They do not bubble, and a jump sends neither.
inline constexpr EventType<> SCROLL_START{"scrollStart"};
inline constexpr EventType<> SCROLL_COMPLETE{"scrollComplete"};

/// A window on content that a finger or the wheel moves along one axis.
///
/// A drag takes the finger away from whatever it came down on, and a touch on moving content only catches
/// it, so neither presses a button.
class Scroller : public Control {
public:
    /// Off, the content stays put under the finger and the wheel.
    bool scrollEnabled = true;

    bool scrolling() const { return mScrolling; }
    /// How far the content has moved, not counting any stretch beyond its ends.
    double scrollPosition() const;
    /// Takes effect in the next draw pass, so it may be asked for before the size and the content are set.
    void scrollToPosition(double position, double seconds = 0);

    void setSize(double newWidth, double newHeight) override;
    DisplayObject* hitTest(Point local) override;
    void advanceTime(double seconds) override;

protected:
    enum class Axis { Horizontal, Vertical };

    explicit Scroller(Axis axis);

    /// Lays the content out and tells its length.
    virtual double layOutContent() = 0;
    /// The stretch of the content from `start` to `end` is in view.
    virtual void showContent(double start, double end) = 0;
    virtual void turnWheel(Point steps) = 0;

    void draw() override;

    /// `target` is asked for the position once the content has been laid out.
    void scrollTo(std::function<double()> target, double seconds);
    bool scrollRequested() const { return mRequest.has_value(); }
    /// Keeps a finger that is down on the content from pressing anything there.
    void cancelPress();

    Sprite& content() const { return *mContent; }
    ScrollMotion& motion() { return mMotion; }
    const ScrollMotion& motion() const { return mMotion; }

private:
    struct Finger {
        int id;
        double start;
        Microseconds since;
    };

    struct Request {
        std::function<double()> target;
        double seconds;
    };

    double along(Point point) const { return mAxis == Axis::Horizontal ? point.x : point.y; }
    double viewLength() const;
    void handleTouch(const Touch& touch);
    void moveFinger(double position);
    void liftFinger();
    void followMotion();

    Axis mAxis;
    std::shared_ptr<Sprite> mContent;
    ScrollMotion mMotion;
    std::optional<Finger> mFinger;
    std::optional<Request> mRequest;
    bool mScrolling = false;
};

}  // namespace platform
