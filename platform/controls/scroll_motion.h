#pragma once

#include <array>

#include "platform/runtime/clock.h"

namespace platform {

/// Tells how fast a finger moves, from where it has been during the last moments.
class VelocityTracker {
public:
    void reset() { mCount = 0; }
    void add(double position, Microseconds time);
    /// In units a second; 0 when the finger has come to rest before `now`.
    double velocity(Microseconds now) const;

private:
    struct Sample {
        double position = 0;
        Microseconds time{};
    };

    /// The newest first.
    std::array<Sample, 16> mSamples;
    std::size_t mCount = 0;
};

/// How content moves along one axis: under a finger, with momentum, against its elastic ends and from
/// page to page. Position 0 shows the start of the content.
class ScrollMotion {
public:
    /// Whether a drag or a throw comes to rest on a whole view length.
    bool snapsToPages = false;

    /// Content at rest is brought back into the new range.
    void setExtent(double viewLength, double contentLength);

    double position() const { return mPosition; }
    double maxPosition() const { return mMaxPosition; }
    /// Where a glide will end; otherwise the position.
    double destination() const { return mState == State::Gliding ? mGlide.to : mPosition; }
    bool resting() const { return mState == State::Resting; }
    bool held() const { return mState == State::Held; }

    int pageCount() const;
    /// The page nearest to `position`.
    int pageAt(double position) const;
    double positionOfPage(int page) const;

    /// Stops the content under a finger at `finger`.
    void hold(double finger, Microseconds time);
    void drag(double finger, Microseconds time);
    /// Lets the content go at the speed that the finger had.
    void release(Microseconds time);

    /// Moves to `target`, kept within the range; at once when `seconds` is 0.
    void glideTo(double target, double seconds);

    void advance(double seconds);

private:
    enum class State { Resting, Held, Coasting, Rebounding, Gliding };

    struct Glide {
        double from = 0;
        double to = 0;
        double seconds = 0;
        double elapsed = 0;
    };

    double clamped(double position) const;
    double stretched(double overshoot) const;
    double unstretched(double stretch) const;
    int pageAfterThrow() const;
    void coast(double seconds);
    void startRebound();
    void rebound(double seconds);
    void glide(double seconds);
    void restAt(double position);

    State mState = State::Resting;
    double mViewLength = 1;
    double mMaxPosition = 0;
    double mPosition = 0;
    double mVelocity = 0;
    /// The point of the content that the finger holds.
    double mGrip = 0;
    /// The end that a rebound returns to.
    double mAnchor = 0;
    Glide mGlide;
    VelocityTracker mTracker;
};

}  // namespace platform
