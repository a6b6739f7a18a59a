#pragma once

#include <chrono>

namespace platform {

using Milliseconds = std::chrono::milliseconds;
using Microseconds = std::chrono::microseconds;
using namespace std::chrono_literals;

/// The one source of time.
class Clock {
public:
    virtual ~Clock() = default;

    /// The time since the run began; it never goes back.
    virtual Microseconds elapsed() const = 0;
    /// The calendar time, since 1970.
    virtual Milliseconds sinceEpoch() const = 0;
};

class SystemClock final : public Clock {
public:
    Microseconds elapsed() const override;
    Milliseconds sinceEpoch() const override;

private:
    std::chrono::steady_clock::time_point mStart = std::chrono::steady_clock::now();
};

/// A clock that moves only when it is told to.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(Milliseconds start = {}) : mStart(start) {}

    void advance(Microseconds time) { mElapsed += time; }

    Microseconds elapsed() const override { return mElapsed; }
    Milliseconds sinceEpoch() const override;

private:
    Milliseconds mStart;
    Microseconds mElapsed{};
};

}  // namespace platform
