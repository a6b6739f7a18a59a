#include "platform/controls/scroll_motion.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// How far back the speed of a finger is measured.
constexpr Milliseconds VELOCITY_WINDOW = 100ms;
/// Reports that come closer together than this are one sample, however fast the device sends them.
constexpr Milliseconds SAMPLE_SPACING = 8ms;

// Speeds are in view lengths a second, so that a phone and a tablet feel alike.
constexpr double MAX_SPEED = 14;
constexpr double MIN_THROW_SPEED = 0.15;
constexpr double REST_SPEED = 0.04;
constexpr double PAGE_FLICK_SPEED = 0.5;

/// The time in which coasting content slows to 1/e of its speed.
constexpr double COAST_SECONDS = 0.35;
/// The angular frequency of the critically damped spring at each end.
constexpr double SPRING_RATE = 16;
/// How much of a finger's movement the content follows just past an end.
constexpr double ELASTICITY = 0.5;
constexpr double REST_DISTANCE = 0.25;
constexpr double PAGE_SNAP_SECONDS = 0.3;

}  // namespace

void VelocityTracker::add(double position, Microseconds time) {
    if (mCount > 0 && time - mSamples[0].time < SAMPLE_SPACING) {
        mSamples[0].position = position;
        return;
    }
    std::shift_right(mSamples.begin(), mSamples.end(), 1);
    mSamples[0] = {position, time};
    mCount = std::min(mCount + 1, mSamples.size());
}

double VelocityTracker::velocity(Microseconds now) const {
    std::size_t recent = 0;
    while (recent < mCount && now - mSamples[recent].time <= VELOCITY_WINDOW) ++recent;
    if (recent < 2) return 0;

    const Sample& oldest = mSamples[recent - 1];
    return (mSamples[0].position - oldest.position) /
           std::chrono::duration<double>(now - oldest.time).count();
}

void ScrollMotion::setExtent(double viewLength, double contentLength) {
    mViewLength = std::max(viewLength, 1.0);
    mMaxPosition = std::max(contentLength - viewLength, 0.0);
    mGlide.to = clamped(mGlide.to);
    mAnchor = clamped(mAnchor);
    if (resting()) mPosition = clamped(mPosition);
}

int ScrollMotion::pageCount() const {
    return static_cast<int>(std::ceil((mMaxPosition - REST_DISTANCE) / mViewLength)) + 1;
}

int ScrollMotion::pageAt(double position) const {
    if (position >= mMaxPosition) return pageCount() - 1;
    return static_cast<int>(std::lround(clamped(position) / mViewLength));
}

double ScrollMotion::positionOfPage(int page) const {
    return clamped(page * mViewLength);
}

void ScrollMotion::hold(double finger, Microseconds time) {
    const double inside = clamped(mPosition);
    mGrip = finger + inside + unstretched(mPosition - inside);
    mState = State::Held;
    mTracker.reset();
    mTracker.add(finger, time);
}

void ScrollMotion::drag(double finger, Microseconds time) {
    if (!held()) return;
    mTracker.add(finger, time);
    const double wanted = mGrip - finger;
    const double inside = clamped(wanted);
    mPosition = inside + stretched(wanted - inside);
}

void ScrollMotion::release(Microseconds time) {
    if (!held()) return;
    const double limit = MAX_SPEED * mViewLength;
    mVelocity = std::clamp(-mTracker.velocity(time), -limit, limit);

    if (snapsToPages) {
        glideTo(positionOfPage(pageAfterThrow()), PAGE_SNAP_SECONDS);
    } else if (mPosition != clamped(mPosition)) {
        mVelocity = 0;
        startRebound();
    } else if (std::abs(mVelocity) >= MIN_THROW_SPEED * mViewLength) {
        mState = State::Coasting;
    } else {
        restAt(mPosition);
    }
}

void ScrollMotion::glideTo(double target, double seconds) {
    target = clamped(target);
    if (seconds <= 0 || target == mPosition) return restAt(target);
    mGlide = {.from = mPosition, .to = target, .seconds = seconds};
    mState = State::Gliding;
}

void ScrollMotion::advance(double seconds) {
    switch (mState) {
        case State::Coasting: return coast(seconds);
        case State::Rebounding: return rebound(seconds);
        case State::Gliding: return glide(seconds);
        case State::Resting:
        case State::Held: return;
    }
}

double ScrollMotion::clamped(double position) const {
    return std::clamp(position, 0.0, mMaxPosition);
}

/// The pull grows ever harder, so that the content never leaves the view.
double ScrollMotion::stretched(double overshoot) const {
    const double pull = overshoot * ELASTICITY;
    return pull * mViewLength / (mViewLength + std::abs(pull));
}

double ScrollMotion::unstretched(double stretch) const {
    return stretch * mViewLength / std::max(mViewLength - std::abs(stretch), 1.0) / ELASTICITY;
}

/// A flick goes on to the next page in its direction; a slow drag settles on the nearest.
int ScrollMotion::pageAfterThrow() const {
    if (std::abs(mVelocity) < PAGE_FLICK_SPEED * mViewLength) return pageAt(mPosition);
    const double page = mPosition / mViewLength;
    return static_cast<int>(mVelocity > 0 ? std::ceil(page) : std::floor(page));
}

void ScrollMotion::coast(double seconds) {
    const double decay = std::exp(-seconds / COAST_SECONDS);
    mPosition += mVelocity * COAST_SECONDS * (1 - decay);
    mVelocity *= decay;

    if (mPosition != clamped(mPosition)) {
        // The spring takes over at the end itself, however far a long frame has carried the content.
        mPosition = clamped(mPosition);
        mVelocity *= ELASTICITY;
        startRebound();
    } else if (std::abs(mVelocity) < REST_SPEED * mViewLength) {
        restAt(mPosition);
    }
}

void ScrollMotion::startRebound() {
    mAnchor = clamped(mPosition);
    mState = State::Rebounding;
}

void ScrollMotion::rebound(double seconds) {
    const double offset = mPosition - mAnchor;
    const double drive = mVelocity + SPRING_RATE * offset;
    const double decay = std::exp(-SPRING_RATE * seconds);
    mPosition = mAnchor + (offset + drive * seconds) * decay;
    mVelocity = (mVelocity - SPRING_RATE * drive * seconds) * decay;

    if (std::abs(mPosition - mAnchor) < REST_DISTANCE && std::abs(mVelocity) < REST_SPEED * mViewLength) {
        restAt(mAnchor);
    }
}

void ScrollMotion::glide(double seconds) {
    mGlide.elapsed += seconds;
    if (mGlide.elapsed >= mGlide.seconds) return restAt(mGlide.to);
    const double remaining = 1 - mGlide.elapsed / mGlide.seconds;
    mPosition = std::lerp(mGlide.to, mGlide.from, remaining * remaining * remaining);
}

void ScrollMotion::restAt(double position) {
    mPosition = position;
    mVelocity = 0;
    mState = State::Resting;
}

}  // namespace platform
