#pragma once

#include "tests/monkey/chance.h"
#include "tests/support/game/online_steps.h"
#include "tools/server/net/gateway.h"

namespace test {

/// All that lies beyond the device and outlasts its restarts: the real server, without sockets and on a
/// clock of its own, and the other people who play there.
class World {
public:
    /// The accounts that exist from the start. The monkey knows their passwords.
    static const std::vector<Person>& residents();

    explicit World(Chance& chance);

    /// As `Gateway::handle`.
    Bytes serve(std::string_view sessionId, ByteView request) {
        return mGateway.handle({.address = "127.0.0.1", .sessionId = std::string(sessionId)}, request);
    }
    void advance(Milliseconds time) { mNow += time; }

    /// One of the residents plays a round in each match that waits for them.
    void playWaitingRounds();
    /// One of them starts a match against the player `idx`.
    void challenge(double idx);

private:
    struct Opponent {
        std::string sessionId;
        double idx = 0;
    };

    Value call(const Opponent& caller, std::string_view target, Value::Array arguments);
    void playRound(const Opponent& player, double matchIdx, double otherIdx);
    std::string drawPuzzles();

    Chance& mChance;
    Milliseconds mNow;
    server::Catalogue mCatalogue;
    server::Gateway mGateway;
    std::vector<Opponent> mOpponents;
};

}  // namespace test
