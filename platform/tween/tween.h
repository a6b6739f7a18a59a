#pragma once

#include <vector>

#include "platform/runtime/event_loop.h"
#include "platform/tween/ease.h"

namespace platform {

/// Moves numbers of one target over time. It ends with its target, and never keeps it alive.
///
///     tween(*mButton, 0.5).from(&Button::y, stageHeight).delay(2).onComplete(whileAlive([this] { ... }));
///
/// When a tween starts it takes its properties over from the running tweens. One that is left with none
/// ends without completing.
struct Tween {
    static constexpr int FOREVER = -1;

    struct Track {
        double* property;
        double from;
        double to;
        /// Whether `from` is to be read from the property when the tween starts.
        bool startsWhereItIs;
    };

    Lifetime target;
    Microseconds createdAt{};
    double seconds = 0;
    double delay = 0;
    int repeats = 0;
    ease::Function ease = ease::quadOut;
    std::vector<Track> tracks;
    Callback onUpdate;
    Callback onComplete;
    bool started = false;
};

/// Describes a tween that is already scheduled. Use it within the statement that made it.
template <class Target>
class TweenBuilder {
public:
    TweenBuilder(Target& target, Tween& tween) : mTarget(target), mTween(tween) {}

    /// Moves the property from where it is when the tween starts to `value`.
    template <class Base>
    TweenBuilder& to(double Base::*property, double value) {
        mTween.tracks.push_back({&(mTarget.*property), 0, value, true});
        return *this;
    }

    /// Sets the property to `value` at once, and moves it back to where it was.
    template <class Base>
    TweenBuilder& from(double Base::*property, double value) {
        mTween.tracks.push_back(
            {&(mTarget.*property), value, std::exchange(mTarget.*property, value), false});
        return *this;
    }

    TweenBuilder& delay(double seconds) { return set(mTween.delay, seconds); }
    /// How many more times it runs, or `Tween::FOREVER`.
    TweenBuilder& repeat(int times) { return set(mTween.repeats, times); }
    /// The default is `ease::quadOut`.
    TweenBuilder& ease(ease::Function function) { return set(mTween.ease, function); }
    /// Both callbacks are bound to the target; bind them to anything else with `whileAlive`.
    TweenBuilder& onUpdate(Callback callback) { return set(mTween.onUpdate, std::move(callback)); }
    TweenBuilder& onComplete(Callback callback) { return set(mTween.onComplete, std::move(callback)); }

private:
    template <class T>
    TweenBuilder& set(T& field, T value) {
        field = std::move(value);
        return *this;
    }

    Target& mTarget;
    Tween& mTween;
};

Tween& scheduleTween(const Owner& target, double seconds);

template <class Target>
TweenBuilder<Target> tween(Target& target, double seconds) {
    return {target, scheduleTween(target, seconds)};
}

/// Ends the target's tweens where they are, without completing them.
void killTweensOf(const Owner& target);

TimerId delayedCall(const Owner& owner, double seconds, Callback callback);

/// Moves every tween on to the clock's time; the native stage calls it once a frame.
void advanceTweens();

}  // namespace platform
