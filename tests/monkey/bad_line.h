#pragma once

#include "platform/net/http.h"
#include "tests/monkey/world.h"

namespace test {

/// The way from the game to the world's server, which drops, delays and garbles when told to.
class BadLine final : public HttpTransport {
public:
    enum class State {
        Sound,
        /// Every answer takes seconds, and some take too long.
        Slow,
        /// Some requests are lost on the way there or back, and some answers are garbled.
        Flaky,
        /// Each method is either sound or fails every time, which is what sets off a storm of retries.
        Partial,
        Down,
    };

    BadLine(World& world, Chance& chance) : mWorld(world), mChance(chance) {}

    void setState(State state);
    /// The remote calls so far; probes and pictures do not count.
    int callCount() const { return mCallCount; }

    void send(const Owner& owner, HttpRequest request, HttpCallback callback) override;

private:
    HttpResponse deliver(const HttpRequest& request);
    bool isBroken(const HttpRequest& request);
    void spoil(HttpResponse& response);
    Value garble(const Value& value);
    Value oddValue();

    World& mWorld;
    Chance& mChance;
    State mState = State::Sound;
    std::map<std::string, bool> mBrokenMethods;
    int mCallCount = 0;
};

}  // namespace test
