/*
 * Plays the part of the other people: it registers the residents with a gateway in the same
 * process, then starts, completes and scores rounds in their names. Both playWaitingRounds and
 * challenge pick a resident by chance and go through playRound, whose requests pass through call
 * and serve as encoded packets. The gateway keeps its data in memory and takes its time from mNow,
 * which stands still between calls of advance.
 */
#include "tests/monkey/world.h"

#include "framework/services/game_service.h"
#include "framework/services/player_service.h"
#include "platform/data/digest.h"
#include "platform/data/json.h"
#include "platform/runtime/files.h"
#include "tests/support/runtime/project_folders.h"
#include "tests/support/server/test_server.h"

namespace test {
namespace {

constexpr int GAME_ID = 2;
constexpr int DEVICE_TYPE = 1;
constexpr int HIGHEST_STEP_SCORE = 3000;
// Both the timeout of each drawn step and the longer of the two times that a result can report for
// one.
constexpr double STEP_TIME = 9000;

}  // namespace

const std::vector<Person>& World::residents() {
    static const std::vector<Person> RESIDENTS{{"annabel"}, {"benedict"}, {"cordelia"}, {"dominic"}};
    return RESIDENTS;
}

// The gateway's clock holds `this`, so a World must stay where it was built. It reads mNow, which
// is declared before mGateway and so is set first.
World::World(Chance& chance)
    : mChance(chance),
      mNow(TestServer::START_TIME),
      mCatalogue(readPackageList(readFile(buildPath("assets/" + std::string(PACKAGE_LIST_URL))))),
      mGateway({.databasePath = ":memory:",
                .catalogue = mCatalogue,
                .hashCost = server::HashCost::Minimal,
                .clock = [this] { return std::chrono::floor<server::Seconds>(mNow); }}) {
    for (const auto& [name, email, password] : residents()) {
        Opponent& opponent = mOpponents.emplace_back(Opponent{.sessionId = sha1Hex(name)});
        const Value player = call(opponent, PlayerService::REGISTER_EMAIL,
                                  {GAME_ID, name, email, sha1Hex(password), "", "", name, DEVICE_TYPE, name});
        // The server gives out idx, and the calls that follow need it, so the registration must
        // have succeeded.
        opponent.idx = fromValue<VO_Player>(player).value().idx;
        call(opponent, GameService::GAME_INIT, {GAME_ID, opponent.idx, nullptr});
    }
}

void World::playWaitingRounds() {
    const Opponent player = mChance.pick(mOpponents);
    const Value list = call(player, GameService::GET_PLAYER_MATCHES, {player.idx});
    const std::vector<MatchPtr> matches = fromValue<MatchListReply>(list).value().matches;
    for (const MatchPtr& match : matches) {
        // The server refuses a round that is out of turn.
        call(player, GameService::COMPLETE_MATCH, {match->idx, player.idx});
        playRound(player, match->idx, match->player_idx);
    }
}

void World::challenge(double idx) {
    // Match 0 stands for one that does not exist yet; playRound takes the real idx from the
    // answer.
    playRound(mChance.pick(mOpponents), 0, idx);
}

Value World::call(const Opponent& caller, std::string_view target, Value::Array arguments) {
    const Bytes request = encodeRemotingCall({std::string(target), "/1", std::move(arguments)});
    // A packet carries one call, so its answer is the first. A fault's body is returned like any
    // other, and shows only when fromValue cannot read it.
    return decodeRemotingAnswers(serve(caller.sessionId, request)).at(0).body;
}

void World::playRound(const Opponent& player, double matchIdx, double otherIdx) {
    const auto match = fromValue<VO_Match>(
        call(player, GameService::START_MATCH, {matchIdx, player.idx, otherIdx, drawPuzzles(), "NULL"}));
    if (!match) return;

    MatchResults results{.credits = 1, .totalTime = 2 * STEP_TIME};
    // The steps are counted in the puzzles that the server answered with, which need not be those
    // just drawn.
    for (auto steps = fromJson<GameData>(match->game_data).value().index.size(); steps > 0; --steps) {
        results.score += results.scoreArray.emplace_back(mChance.below(HIGHEST_STEP_SCORE));
        results.timeArray.push_back(mChance.pick({0.0, STEP_TIME}));
    }
    call(player, GameService::END_MATCH, {match->idx, player.idx, toJson(toValue(results))});
}

/// From any package, so now and then from one that the monkey's device does not have.
std::string World::drawPuzzles() {
    GameData round{.id = mChance.pick(mCatalogue)->id};
    // A draw of 2 gives three steps with pindex 2, 1 and 0; a draw of 0 still gives one.
    for (int step = mChance.below(3); step >= 0; --step) {
        round.timeout.push_back(STEP_TIME);
        round.index.push_back(0);
        round.pindex.push_back(step);
    }
    return toJson(toValue(round));
}

}  // namespace test
