/*
 * Moves the scheduled tweens of a run, which share one list. `scheduleTween` appends to it, and
 * each `advanceTweens` drops the ended tweens, starts those whose delay is over and then steps the
 * started ones. Ending a tween leaves it in the list, so that loops over the list are not
 * disturbed.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/runtime.h"

namespace platform {

namespace {

using Seconds = std::chrono::duration<double>;

/// A tween is ended by clearing its target, and freed at the start of the next frame.
struct Tweens {
    // Held by pointer, so a `Tween&` stays valid when a callback adds tweens and the vector grows.
    std::vector<std::unique_ptr<Tween>> all;
};

// Tweens still in their delay keep their tracks, and take the property over in turn when they
// start.
void takeOver(const double* property, const Tween& taker) {
    for (const auto& other : perRun<Tweens>().all) {
        if (other.get() == &taker || !other->started) continue;
        const auto lost =
            std::erase_if(other->tracks, [&](const auto& track) { return track.property == property; });
        // A tween that had no tracks to begin with, such as one with just callbacks, has lost
        // nothing and runs on.
        if (lost > 0 && other->tracks.empty()) other->target = {};
    }
}

void start(Tween& tween) {
    tween.started = true;
    for (Tween::Track& track : tween.tracks) {
        takeOver(track.property, tween);
        if (track.startsWhereItIs) track.from = *track.property;
    }
}

double timeInto(const Tween& tween, Microseconds now) {
    // Negative while the delay still runs.
    return Seconds(now - tween.createdAt).count() - tween.delay;
}

void step(Tween& tween, double time) {
    // `repeats` counts the extra runs: 0.5 seconds with 2 repeats finish at 1.5. A tween without
    // length finishes at once, which also keeps zero out of the division below.
    const bool finished = tween.seconds <= 0 ||
                          (tween.repeats != Tween::FOREVER && time >= tween.seconds * (tween.repeats + 1));
    // 1.2 seconds into runs of 0.5 leave 0.2, a fraction of 0.4. The finish is set to 1 directly,
    // because at exactly 0.5 the remainder is 0 and would put the property back at its start.
    const double way = finished ? 1 : tween.ease(std::fmod(time, tween.seconds) / tween.seconds);
    for (const Tween::Track& track : tween.tracks) *track.property = std::lerp(track.from, track.to, way);
    if (tween.onUpdate) tween.onUpdate();

    // `onUpdate` may have ended the tween, which then must not complete.
    if (!finished || !tween.target.alive()) return;
    tween.target = {};
    if (tween.onComplete) tween.onComplete();
}

}  // namespace

Tween& scheduleTween(const Owner& target, double seconds) {
    return *perRun<Tweens>().all.emplace_back(std::make_unique<Tween>(
        Tween{.target = target, .createdAt = eventLoop().clock().elapsed(), .seconds = seconds}));
}

void killTweensOf(const Owner& target) {
    for (const auto& tween : perRun<Tweens>().all) {
        if (tween->target.belongsTo(target)) tween->target = {};
    }
}

TimerId delayedCall(const Owner& owner, double seconds, Callback callback) {
    // Rounds to the nearest millisecond: 0.0166 seconds become 17.
    return setTimeout(owner, std::chrono::round<Milliseconds>(Seconds(seconds)), std::move(callback));
}

void advanceTweens() {
    auto& tweens = perRun<Tweens>().all;
    const Microseconds now = eventLoop().clock().elapsed();
    std::erase_if(tweens, [](const auto& tween) { return !tween->target.alive(); });

    // All that are due start first, so that a tween does not complete in the frame that overwrites it.
    for (const auto& tween : tweens) {
        if (!tween->started && timeInto(*tween, now) >= 0) start(*tween);
    }
    // By position, since a callback may add tweens.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween& tween = *tweens[i];
        // Works on a copy of the lifetime, since `step` clears the tween's own. Tweens ended by a
        // start above or by an earlier callback are skipped here.
        if (tween.started) Lifetime(tween.target).ifAlive([&] { step(tween, timeInto(tween, now)); });
    }
}

}  // namespace platform
