#include "tools/server/services/matches.h"

#include <fmt/core.h>

#include <future>

#include "framework/vo/round.h"
#include "platform/data/json.h"
#include "tests/tools/server/server_test.h"
#include "tools/server/services/match.h"
#include "tools/server/services/players.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using enum MatchStatus;
using Statuses = std::pair<MatchStatus, MatchStatus>;

std::string puzzles(const std::string& package) {
    return toJson(toValue(GameData{.id = package, .timeout = {3000}, .index = {0}, .pindex = {7}}));
}

std::string resultsOf(int score) {
    return toJson(toValue(MatchResults{.score = static_cast<double>(score), .credits = score / 1000}));
}

/// The JSON text of a record, padded with a member that nobody reads to `size` bytes.
std::string padded(std::string record, std::size_t size) {
    constexpr std::string_view PADDING = R"(,"pad":"")";
    record.insert(record.size() - 1,
                  R"(,"pad":")" + std::string(size - record.size() - PADDING.size(), 'x') + '"');
    return record;
}

std::vector<double> numbers(const MatchListReply& list) {
    std::vector<double> numbers;
    numbers.reserve(list.matches.size());
    for (const MatchPtr& match : list.matches) numbers.push_back(match->idx);
    return numbers;
}

MatchResults read(const std::string& results) {
    return fromJson<MatchResults>(results).value();
}

Statuses statuses(const VO_Match& match) {
    return {match.host_status.value(), match.guest_status.value()};
}

/// Anna challenges, so she is the host.
class MatchesTest : public ServerTest {
protected:
    explicit MatchesTest(Quotas quotas = test::TestServer::ROOMY)
        : ServerTest({}, HashCost::Minimal, quotas) {}

    VO_Match challenge(const std::string& package = "easy") {
        auto match =
            mAnna.ask<VO_Match>("MatchServices.startMatch", {0, mAnna.idx, mBen.idx, puzzles(package)});
        mMatch = match.idx;
        return match;
    }

    Value tryStart(const Client& client, const std::string& gameData = "NULL") const {
        return client.call("MatchServices.startMatch", {mMatch, client.idx, 0, gameData, "NULL"});
    }

    VO_Match start(const Client& client, const std::string& gameData = "NULL") const {
        return fromValue<VO_Match>(tryStart(client, gameData)).value();
    }

    Value tryEnd(const Client& client, const std::string& results) const {
        return client.call("MatchServices.endMatch", {mMatch, client.idx, results});
    }

    EndMatchReply end(const Client& client, int score) const {
        auto reply = fromValue<EndMatchReply>(tryEnd(client, resultsOf(score))).value();
        if (!reply.match) throw std::runtime_error("The results were refused");
        return reply;
    }

    double complete(const Client& client) const {
        return client.ask<double>("MatchServices.completeMatch", {mMatch, client.idx});
    }

    /// Anna plays first.
    void playFirstRound(int annasScore, int bensScore) {
        challenge();
        end(mAnna, annasScore);
        start(mBen);
        end(mBen, bensScore);
    }

    static VO_Match listed(const Client& client) { return *client.matches().matches.at(0); }

    Client mAnna = join("anna");
    Client mBen = join("ben");
    double mMatch = 0;
};

TEST_F(MatchesTest, TwoRoundsWithARestartInBetween) {
    EXPECT_EQ(statuses(challenge("hard")), Statuses(NEW_START, WAIT));
    const EndMatchReply first = end(mAnna, 5200);
    EXPECT_EQ(statuses(*first.match), Statuses(WAIT, ACCEPT));
    EXPECT_EQ(first.credits, 0);
    EXPECT_EQ(complete(mAnna), 0) << "nothing is decided, and her results must stay";

    const MatchListReply invitation = mBen.matches();
    EXPECT_EQ(invitation.findPlayer(invitation.matches.at(0)->player_idx)->name, "anna");
    EXPECT_EQ(read(invitation.matches.at(0)->host_results).score, 5200);
    EXPECT_EQ(start(mBen).game_data, puzzles("hard"));

    const EndMatchReply second = end(mBen, 3900);
    EXPECT_EQ(statuses(*second.match), Statuses(REMATCH, REMATCH));
    EXPECT_EQ(read(second.match->guest_results).result, "lost");
    EXPECT_EQ(read(second.match->last_host_results).result, "won");
    EXPECT_EQ(second.credits, 3);
    EXPECT_EQ(mBen.credit(), FIRST_CREDIT + 3);
    EXPECT_EQ(listed(mBen).guest_results, "");
    EXPECT_EQ(complete(mBen), 0);

    mServer.restart();

    EXPECT_EQ(statuses(start(mBen, puzzles("easy"))), Statuses(REMATCH, NEW_START));
    EXPECT_EQ(statuses(*end(mBen, 4000).match), Statuses(PLAY, WAIT));

    const VO_Match pending = listed(mAnna);
    EXPECT_EQ(pending.host_results, pending.last_host_results);
    EXPECT_EQ(read(pending.last_host_results).credits, 5 + 35);
    EXPECT_EQ(read(pending.last_guest_results).score, 3900);
    EXPECT_EQ(pending.wins, "1,0");
    EXPECT_EQ(pending.players, "1,2");
    EXPECT_EQ(pending.last_winner, mAnna.idx);
    EXPECT_EQ(mAnna.credit(), FIRST_CREDIT);
    EXPECT_EQ(complete(mAnna), 40);
    EXPECT_EQ(complete(mAnna), 0);
    EXPECT_EQ(listed(mAnna).host_results, "");

    EXPECT_EQ(start(mAnna).game_data, puzzles("easy"));
    EXPECT_EQ(end(mAnna, 1000).credits, 1);
    EXPECT_EQ(complete(mBen), 4 + 10);
    EXPECT_EQ(mAnna.credit(), FIRST_CREDIT + 41);
    EXPECT_EQ(mBen.credit(), FIRST_CREDIT + 17);
    EXPECT_EQ(listed(mBen).wins, "1,1");
    EXPECT_EQ(listed(mBen).last_winner, mBen.idx);

    const VO_Stat stat = mAnna.matches().stat.value();
    EXPECT_THAT((std::array{stat.matches, stat.win, stat.lost, stat.highscore}),
                testing::ElementsAre(2, 1, 1, 5200));
}

class FewRoundsTest : public MatchesTest {
protected:
    FewRoundsTest() : MatchesTest({.roundsAWeek = 1}) {}
};

TEST_F(FewRoundsTest, RoundsBeyondTheQuotaOfTheWeekArePlayedButNotRecorded) {
    playFirstRound(2000, 1000);
    start(mBen, puzzles("easy"));
    end(mBen, 4000);
    start(mAnna);
    EXPECT_EQ(statuses(*end(mAnna, 1000).match), Statuses(REMATCH, REMATCH)) << "the round is played";
    EXPECT_EQ(mAnna.matches().stat->matches, 1);

    mServer.advance(std::chrono::weeks(1));
    start(mAnna, puzzles("easy"));
    end(mAnna, 3000);
    start(mBen);
    end(mBen, 2000);
    EXPECT_EQ(mAnna.matches().stat->matches, 2);
}

TEST_F(MatchesTest, ARematchBegunByBothAtOnceIsOneRound) {
    playFirstRound(2000, 1000);
    complete(mAnna);

    auto annas = std::async(std::launch::async, [&] { return start(mAnna, puzzles("easy")); });
    const VO_Match bens = start(mBen, puzzles("hard"));
    EXPECT_EQ(annas.get().game_data, bens.game_data);
    EXPECT_EQ(statuses(listed(mAnna)), Statuses(NEW_START, NEW_START));

    EXPECT_EQ(statuses(*end(mAnna, 3000).match), Statuses(WAIT, PLAY));
    const EndMatchReply draw = end(mBen, 3000);
    EXPECT_EQ(read(draw.match->guest_results).result, "draw");
    EXPECT_EQ(draw.credits, 3);
    EXPECT_EQ(draw.match->wins, "1,0");
    EXPECT_EQ(draw.match->last_winner, 0);
}

TEST_F(MatchesTest, TwoWhoChallengeEachOtherShareOneMatch) {
    EXPECT_EQ(mAnna.ask<VO_Player>("MatchServices.getBestMatchPlayer", {mAnna.idx}).idx, mBen.idx);
    challenge();
    const auto bens =
        mBen.ask<VO_Match>("MatchServices.startMatch", {0, mBen.idx, mAnna.idx, puzzles("hard")});

    EXPECT_EQ(bens.idx, mMatch);
    EXPECT_EQ(bens.game_data, puzzles("easy"));
    EXPECT_TRUE(mAnna.call("MatchServices.getBestMatchPlayer", {mAnna.idx}).isNull());
}

TEST_F(MatchesTest, RingsThatWereNeverCollectedComeWithTheNextResults) {
    playFirstRound(2000, 1000);
    start(mAnna, puzzles("easy"));

    EXPECT_EQ(end(mAnna, 9000).credits, 2 + 10);
    EXPECT_EQ(complete(mAnna), 0);
    EXPECT_EQ(mAnna.credit(), FIRST_CREDIT + 12);
}

TEST_F(MatchesTest, ASideThatHasWaitedADayMayNudge) {
    challenge();
    mServer.advance(3h);
    end(mAnna, 1000);
    mServer.advance(24h - 1s);
    EXPECT_EQ(statuses(listed(mAnna)), Statuses(WAIT, ACCEPT));

    mServer.advance(1s);
    EXPECT_EQ(statuses(listed(mAnna)), Statuses(EXPIRED, ACCEPT));
    EXPECT_EQ(statuses(listed(mBen)), Statuses(WAIT, ACCEPT)) << "or he would not be shown her score";

    mAnna.call("MatchServices.notifyMatch", {GAME_ID, mMatch, mBen.idx, nullptr, "Start your turn!"});
    EXPECT_EQ(statuses(listed(mAnna)), Statuses(WAIT, ACCEPT));
    mServer.advance(24h);
    EXPECT_EQ(statuses(listed(mAnna)), Statuses(EXPIRED, ACCEPT));
}

TEST_F(MatchesTest, SomeoneWhoIsChallengedBeforeJoiningFindsTheMatch) {
    for (const bool social : {true, false}) {
        const auto match = mAnna.ask<VO_Match>(
            social ? "MatchServices.startMatchFacebook" : "MatchServices.startMatchEmail",
            {GAME_ID, mAnna.idx, social ? "1007" : "dora@example.test", "Friend", puzzles("easy"), "NULL"});
        mMatch = match.idx;
        end(mAnna, 1000);
        EXPECT_EQ(mAnna.matches().findPlayer(match.player_idx)->name, "Friend");

        Client late(mServer, "late device");
        EXPECT_EQ(late.call("PlayerServices.checkEmail", {"dora@example.test"}), Value(false));
        social ? late.registerFacebook("1007", "Cleo") : late.registerEmail("dora");
        EXPECT_EQ(late.idx, match.player_idx);
        EXPECT_EQ(late.init().matches->matches.at(0)->guest_status, ACCEPT);
        start(late);
        EXPECT_EQ(end(late, 2000).credits, 12);
    }
}

/// The game sends null for a text that it does not have.
TEST_F(MatchesTest, AChallengeNeedsTheAddressButNotTheName) {
    for (const bool social : {true, false}) {
        const char* target = social ? "MatchServices.startMatchFacebook" : "MatchServices.startMatchEmail";
        const Value address = social ? "1007" : "dora@example.test";
        EXPECT_THAT(mAnna.call(target, {GAME_ID, mAnna.idx, nullptr, "Dora", puzzles("easy"), "NULL"}),
                    isRefused(ErrorCode::BadArgument));
        const auto match =
            mAnna.ask<VO_Match>(target, {GAME_ID, mAnna.idx, address, nullptr, puzzles("easy"), "NULL"});
        EXPECT_TRUE(mAnna.matches().findPlayer(match.player_idx)) << target;
    }
}

TEST_F(MatchesTest, RefusesMovesOutOfTurnAndBadRecords) {
    const auto refusedChallenge = [&](double opponent, const std::string& gameData) {
        EXPECT_THAT(mAnna.call("MatchServices.startMatch", {0, mAnna.idx, opponent, gameData}),
                    isRefused(ErrorCode::BadArgument));
    };
    refusedChallenge(mAnna.idx, puzzles("easy"));
    refusedChallenge(99, puzzles("easy"));
    refusedChallenge(mBen.idx, "NULL");
    EXPECT_THAT(mBen.matches().matches, testing::IsEmpty()) << "a refused call leaves nothing behind";

    challenge();
    EXPECT_THAT(tryEnd(mBen, resultsOf(1000)), isRefused(ErrorCode::OutOfTurn));
    for (const char* results : {"{", "7", R"({"score":1e300})", R"({"score":1,"credits":-5})"}) {
        EXPECT_THAT(tryEnd(mAnna, results), isRefused(ErrorCode::BadArgument)) << results;
    }
    end(mAnna, 1000);
    EXPECT_THAT(tryStart(mAnna), isRefused(ErrorCode::OutOfTurn));
    EXPECT_THAT(tryEnd(mAnna, resultsOf(9000)), isRefused(ErrorCode::OutOfTurn));
    start(mBen);
    end(mBen, 2000);
    EXPECT_THAT(tryEnd(mBen, resultsOf(2000)), isRefused(ErrorCode::OutOfTurn));
}

TEST_F(MatchesTest, NobodyActsForAnotherPlayerAccountOrMatch) {
    playFirstRound(2000, 1000);
    const Client eve = join("eve");
    const Client stranger(mServer, "no login");
    const std::pair<const char*, Value::Array> calls[] = {
        {"GameServices.init", {GAME_ID, mAnna.idx}},
        {"GameServices.submitScore", {GAME_ID, "score", mAnna.idx, 1}},
        {"AccountServices.getAccount", {GAME_ID, mAnna.account}},
        {"AccountServices.updateCredits", {GAME_ID, mAnna.account, -10}},
        {"AccountServices.update", {GAME_ID, mAnna.account, Value::object({{"sound_enabled", 0}})}},
        {"AccountServices.updateData", {GAME_ID, mAnna.account, Value::object()}},
        {"AccountServices.buyItem", {GAME_ID, mAnna.account, "powerup_1", 10, 1}},
        {"AccountServices.consumeItem", {GAME_ID, mAnna.account, "powerup_1", 1}},
        {"MatchServices.getMatches", {mAnna.idx}},
        {"MatchServices.getBestMatchPlayer", {mAnna.idx}},
        {"MatchServices.startMatchFacebook", {GAME_ID, mAnna.idx, "1007", "Cleo", puzzles("easy")}},
        {"MatchServices.startMatchEmail", {GAME_ID, mAnna.idx, "c@example.test", "Cleo", puzzles("easy")}},
        {"MatchServices.startMatch", {mMatch, mAnna.idx, mBen.idx, puzzles("easy")}},
        {"MatchServices.startMatch", {mMatch, eve.idx, mBen.idx, puzzles("easy")}},
        {"MatchServices.endMatch", {mMatch, mAnna.idx, resultsOf(1)}},
        {"MatchServices.endMatch", {mMatch, eve.idx, resultsOf(1)}},
        {"MatchServices.completeMatch", {mMatch, mAnna.idx}},
        {"MatchServices.completeMatch", {mMatch, eve.idx}},
        {"MatchServices.notifyMatch", {GAME_ID, mMatch, mBen.idx, "", "Play!"}},
    };
    for (const auto& [target, arguments] : calls) {
        EXPECT_THAT(eve.call(target, arguments), isRefused(ErrorCode::NotYours)) << target;
        EXPECT_THAT(stranger.call(target, arguments), isRefused(ErrorCode::NotLoggedIn)) << target;
    }
    EXPECT_EQ(complete(mAnna), 12);
}

TEST_F(MatchesTest, AListHoldsTheNewestMatchesAndFewChallengesFromStrangers) {
    playFirstRound(2000, 1000);
    std::vector<double> challenges;
    for (std::size_t stranger = 0; stranger < matches::MOST_LISTED_CHALLENGES + 3; ++stranger) {
        mServer.advance(1min);
        const Client challenger = join(fmt::format("stranger{}", stranger));
        challenges.push_back(
            challenger
                .ask<VO_Match>("MatchServices.startMatch", {0, challenger.idx, mBen.idx, puzzles("easy")})
                .idx);
    }

    const MatchListReply list = mBen.matches();
    std::vector<double> expected(challenges.rbegin(), challenges.rbegin() + matches::MOST_LISTED_CHALLENGES);
    expected.push_back(mMatch);
    EXPECT_EQ(numbers(list), expected) << "the newest challenges, and his own match however old";
    EXPECT_EQ(list.players->size(), expected.size());

    std::vector<double> his;
    for (std::size_t friendOfHis = 0; friendOfHis < matches::MOST_LISTED_MATCHES; ++friendOfHis) {
        mServer.advance(1min);
        const std::string email = fmt::format("friend{}@example.test", friendOfHis);
        his.push_back(mBen.ask<VO_Match>("MatchServices.startMatchEmail",
                                         {GAME_ID, mBen.idx, email, "Friend", puzzles("easy"), "NULL"})
                          .idx);
    }
    EXPECT_EQ(numbers(mBen.matches()), std::vector(his.rbegin(), his.rend()))
        << "his newest, and nothing older";
}

TEST_F(MatchesTest, TheTextsOfARoundAreBounded) {
    const auto challengeWith = [&](const std::string& gameData) {
        return mAnna.call("MatchServices.startMatch", {0, mAnna.idx, mBen.idx, gameData});
    };
    const Value tooLong = challengeWith(padded(puzzles("easy"), LONGEST_ROUND_TEXT + 1));
    EXPECT_THAT(tooLong, isRefused(ErrorCode::BadArgument));
    EXPECT_THAT(tooLong["msg"].text(), testing::HasSubstr("too long")) << "not unreadable";
    mMatch = fromValue<VO_Match>(challengeWith(padded(puzzles("easy"), LONGEST_ROUND_TEXT))).value().idx;

    EXPECT_THAT(tryEnd(mAnna, padded(resultsOf(1000), LONGEST_ROUND_TEXT + 1)),
                isRefused(ErrorCode::BadArgument));
    std::string writtenLonger = R"({"score":1000,"timeArray":[1e9)";
    while (writtenLonger.size() < LONGEST_ROUND_TEXT - 10) writtenLonger += ",1e9";
    EXPECT_THAT(tryEnd(mAnna, writtenLonger + "]}"), isRefused(ErrorCode::BadArgument));
    EXPECT_EQ(read(tryEnd(mAnna, padded(resultsOf(1000), LONGEST_ROUND_TEXT))["match"]["host_results"].text())
                  .score,
              1000);
}

TEST_F(MatchesTest, TheTournamentIsAnnouncedOnceWithTheEndedWeeksFigures) {
    playFirstRound(2000, 1000);
    start(mAnna, puzzles("easy"));
    end(mAnna, 1000);
    const MatchListReply monday = mAnna.matches();
    EXPECT_FALSE(monday.weekly_tourenment);
    EXPECT_EQ(monday.time, Seconds(days(6) + 12h).count());

    mServer.advance(days(6) + 12h);
    start(mBen);
    end(mBen, 5000);

    const MatchListReply announcement = mAnna.matches();
    EXPECT_TRUE(announcement.weekly_tourenment);
    const auto weekly = [](const VO_Stat& stat) {
        return std::array{stat.weekly_matches, stat.weekly_win, stat.weekly_lost};
    };
    EXPECT_THAT(weekly(*announcement.stat), testing::ElementsAre(1, 1, 0));

    const MatchListReply later = mAnna.matches();
    EXPECT_FALSE(later.weekly_tourenment);
    EXPECT_THAT(weekly(*later.stat), testing::ElementsAre(1, 0, 1));
}

TEST_F(MatchesTest, EveryRowThatAPlayerMakesIsBounded) {
    const Client& anna = mAnna;
    EXPECT_THAT(anna.call("GameServices.submitScore", {GAME_ID, "another board", anna.idx, 1}),
                isRefused(ErrorCode::BadArgument));

    // Each run of the game on the device is a session, and only the newest stay.
    std::vector<Client> runs;
    for (int run = 0; run < players::MOST_SESSIONS_PER_DEVICE; ++run) {
        runs.emplace_back(mServer, anna.device).authenticate("anna");
    }
    EXPECT_THAT(anna.call("MatchServices.getMatches", {anna.idx}), isRefused(ErrorCode::NotLoggedIn));
    const Client& newest = runs.back();
    EXPECT_THAT(newest.matches().matches, testing::IsEmpty());

    for (int invited = 0; invited < players::MOST_INVITED; ++invited) {
        const Value match =
            newest.call("MatchServices.startMatchFacebook",
                        {GAME_ID, newest.idx, fmt::format("{}", 5000 + invited), "", puzzles("easy")});
        EXPECT_TRUE(fromValue<VO_Match>(match)) << invited;
    }
    EXPECT_THAT(
        newest.call("MatchServices.startMatchFacebook", {GAME_ID, newest.idx, "6000", "", puzzles("easy")}),
        isRefused(ErrorCode::BadArgument));
    Client(mServer, "phone of 5000").registerFacebook("5000", "First Friend");
    EXPECT_TRUE(fromValue<VO_Match>(
        newest.call("MatchServices.startMatchFacebook", {GAME_ID, newest.idx, "6000", "", puzzles("easy")})))
        << "one who has come is invited no more";
}

}  // namespace
}  // namespace server
