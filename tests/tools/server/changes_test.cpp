/*
 * Tests that a change sent with an id is carried out once, however often the call is repeated.
 * Clients send the same call again under the same id, in part after a restart of the server, and
 * compare both the answers and the holdings. Further tests cover whose id it is, where it may
 * stand, how long it may be, how many are remembered, and what becomes of ids noted in an older
 * table. Three players join before each test, so that matches can be played between them.
 */
#include "tools/server/services/changes.h"

#include <fmt/core.h>

#include "framework/vo/round.h"
#include "platform/data/json.h"
#include "tests/tools/server/server_test.h"

namespace server {
namespace {

using namespace std::chrono_literals;

std::string puzzles() {
    return toJson(toValue(GameData{.id = "easy", .timeout = {3000}, .index = {0}, .pindex = {7}}));
}

// The credits follow from the score by whole division: 5000 points bring 5 credits and 3000 bring
// 3.
std::string resultsOf(int score) {
    return toJson(toValue(MatchResults{.score = static_cast<double>(score), .credits = score / 1000}));
}

class ChangesTest : public ServerTest {
protected:
    /// Everything that a login tells Anna of what she has: Rings, counts, results and matches.
    std::string annasHoldings() { return toJson(toValue(mAnna.init())); }

    /// Leaves the round between them to Anna, whose results decide it. Answers the match.
    double challengeAnna(const Client& opponent) const {
        // A match number of 0 asks for a new match. Anna's own call below passes the number of
        // that match and so takes up the round in it.
        const auto match =
            opponent.ask<VO_Match>("MatchServices.startMatch", {0, opponent.idx, mAnna.idx, puzzles()});
        end(opponent, match.idx, 3000);
        mAnna.call("MatchServices.startMatch", {match.idx, mAnna.idx, 0, "NULL", "NULL"});
        return match.idx;
    }

    /// Leaves Anna a round that her opponent has decided, whose outcome she has not yet seen. Answers the
    /// match.
    double owe(const Client& opponent) const {
        // Here Anna plays first and scores 5000 against 3000. The opponent's result comes last and
        // decides the round, so the outcome still waits for her.
        const auto match =
            mAnna.ask<VO_Match>("MatchServices.startMatch", {0, mAnna.idx, opponent.idx, puzzles()});
        end(mAnna, match.idx, 5000);
        opponent.call("MatchServices.startMatch", {match.idx, opponent.idx, 0, "NULL", "NULL"});
        end(opponent, match.idx, 3000);
        return match.idx;
    }

    static void end(const Client& client, double match, int score) {
        client.call("MatchServices.endMatch", {match, client.idx, resultsOf(score)});
    }

    // Sends the call under an id and returns the raw answer, so that a test can read the account
    // from it or expect a refusal.
    Value updateCredits(const Client& client, const std::string& id, int amount) const {
        return client.change(id, "AccountServices.updateCredits", {GAME_ID, client.account, amount});
    }

    Client mAnna = join("anna");
    Client mBen = join("ben");
    Client mCleo = join("cleo");
};

/// The match as it stands, in which she has seen the round's outcome.
Value outcome(const Value& answer) {
    // Limits the comparison to the credits, the guest's last results and the wins, the parts of
    // the answer that a repeat must give again.
    return Value::array({answer["credits"], answer["match"]["last_guest_results"], answer["match"]["wins"]});
}

TEST_F(ChangesTest, EachChangingCallIsBookedOnceUnderItsIdAlsoAfterARestart) {
    // Both rounds are prepared before the loop, as the last two calls need a match that stands at
    // the right point.
    const double roundToDecide = challengeAnna(mBen);
    const double roundToSee = owe(mCleo);
    const struct {
        const char* target;
        Value::Array arguments;
        /// What of the first answer a repeat answers too; all of it when none.
        Value (*kept)(const Value&) = nullptr;
    } calls[] = {
        {"AccountServices.updateCredits", {GAME_ID, mAnna.account, 25}},
        {"AccountServices.buyItem", {GAME_ID, mAnna.account, "powerup_1", 10, 3}},
        {"AccountServices.consumeItem", {GAME_ID, mAnna.account, "powerup_2", 1}},
        {"AccountServices.updateData",
         {GAME_ID, mAnna.account, Value::object({{"easy", R"({"0_0":{"bestMoveCount":4}})"}})}},
        {"GameServices.init",
         {GAME_ID, mAnna.idx, parseJson(R"({"credits": 20, "items": {"powerup_2": 1}})")}},
        {"MatchServices.endMatch", {roundToDecide, mAnna.idx, resultsOf(5000)}, outcome},
        {"MatchServices.completeMatch", {roundToSee, mAnna.idx}},
    };
    for (const auto& [target, arguments, kept] : calls) {
        SCOPED_TRACE(target);
        const auto change = [&] {
            // Each target gets an id of its own, since a shared one would make the second call
            // look like a repeat of the first.
            const Value answer = mAnna.change(fmt::format("change of {}", target), target, arguments);
            return toJson(kept ? kept(answer) : answer);
        };
        const std::string before = annasHoldings();
        const std::string first = change();
        const std::string after = annasHoldings();
        // Shows that the call changes something at all; without this, a call without effect would
        // pass the checks below.
        EXPECT_NE(after, before);

        EXPECT_EQ(change(), first);
        // A repeat after the restart can be recognised only if the id and its answer were stored
        // in the database and not just in memory.
        mServer.restart();
        EXPECT_EQ(change(), first) << "after a restart";
        EXPECT_EQ(annasHoldings(), after);
    }
}

TEST_F(ChangesTest, AnIdIsThePlayersOwnAndOneWhetherInTheHeaderOrInTheLedger) {
    // Both players use the same id and both get their 25 credits.
    updateCredits(mAnna, "same", 25);
    EXPECT_EQ(fromValue<VO_Account>(updateCredits(mBen, "same", 25)).value().credit, FIRST_CREDIT + 25);
    EXPECT_EQ(mAnna.credit(), FIRST_CREDIT + 25);

    const Value ledger = parseJson(R"({"credits": 50, "id": "upload-1"})");
    // The id stands first in the ledger, then in both places, then in the header alone. All three
    // are one change, so 50 is added once: 25 + 50 = 75.
    mAnna.init(ledger);
    mAnna.change("upload-1", "GameServices.init", {GAME_ID, mAnna.idx, ledger});
    mAnna.change("upload-1", "GameServices.init", {GAME_ID, mAnna.idx, parseJson(R"({"credits": 50})")});
    EXPECT_EQ(mAnna.credit(), FIRST_CREDIT + 75);

    // A refused change is not booked, so that its id is free until it is carried out.
    EXPECT_THAT(updateCredits(mAnna, "refused", -1000), isRefused(ErrorCode::NotEnough));
    updateCredits(mAnna, "more", 1000);
    // Now there is enough credit and the refused id goes through: 75 + 1000 - 1000 = 75. Had the
    // refusal been noted under the id, 1075 would be left.
    updateCredits(mAnna, "refused", -1000);
    EXPECT_EQ(mAnna.credit(), FIRST_CREDIT + 75);
}

TEST_F(ChangesTest, ARepeatOfALoginPaysNothingAgainAndAnswersWithTheBonusThatTheFirstPaid) {
    const auto logIn = [this](const std::string& id) {
        const Value answer = mAnna.change(id, "GameServices.init", {GAME_ID, mAnna.idx, Value()});
        return fromValue<GameInitReply>(answer).value();
    };
    const struct {
        Seconds after;
        const char* id;
        double bonus;
        double credit;
    } logins[] = {
        {24h, "login-1", 20, FIRST_CREDIT + 20},
        {1h, "login-1", 20, FIRST_CREDIT + 20},
        {1h, "login-2", 0, FIRST_CREDIT + 20},
        // A new day's bonus comes with the one that the first call paid, and both are noted under the id.
        {24h, "login-1", 20 + 30, FIRST_CREDIT + 50},
        {1h, "login-1", 20 + 30, FIRST_CREDIT + 50},
    };
    for (const auto& [after, id, bonus, credit] : logins) {
        SCOPED_TRACE(fmt::format("{} after {}", id, after.count()));
        mServer.advance(after);
        const GameInitReply reply = logIn(id);
        // The bonus in the answer and the credit are checked apart, because a repeat reports a
        // bonus that it does not pay again.
        EXPECT_EQ(reply.matches->bonus, bonus);
        EXPECT_EQ(reply.account->credit, credit);
        EXPECT_EQ(mAnna.credit(), credit);
    }
    mServer.restart();
    EXPECT_EQ(logIn("login-1").matches->bonus, 50) << "after a restart";
    EXPECT_EQ(mAnna.credit(), FIRST_CREDIT + 50);
}

TEST_F(ChangesTest, AnIdMustBeAShortText) {
    const std::string longest(changes::LONGEST_ID, 'x');
    // An id of exactly the longest length is accepted and also recognised again, so the two calls
    // add 5 in all.
    updateCredits(mAnna, longest, 5);
    updateCredits(mAnna, longest, 5);
    EXPECT_THAT(updateCredits(mAnna, longest + "x", 5), isRefused(ErrorCode::BadArgument));
    EXPECT_THAT(updateCredits(mAnna, "", 5), isRefused(ErrorCode::BadArgument));
    // Sends the id as a number in the header, which is refused although it is short.
    const RemotingAnswer numbered =
        mAnna.send("AccountServices.updateCredits", {GAME_ID, mAnna.account, 5}, {{"changeId", false, 7}});
    EXPECT_THAT(numbered.body, isRefused(ErrorCode::BadArgument));
    // The same limit holds for an id that stands in the ledger. After all the refusals the credit
    // has grown by the first 5 alone.
    const Value ledger = Value::object({{"credits", 5}, {"id", longest + "x"}});
    EXPECT_THAT(mAnna.call("GameServices.init", {GAME_ID, mAnna.idx, ledger}),
                isRefused(ErrorCode::BadArgument));
    EXPECT_EQ(mAnna.credit(), FIRST_CREDIT + 5);
}

TEST_F(ChangesTest, TheNewestIdsOfEachPlayerAreKept) {
    updateCredits(mAnna, "oldest", 1);
    updateCredits(mBen, "oldest", 1);
    // Together with "oldest" this is one id more than are remembered, so the first must be
    // dropped.
    for (int change = 0; change < changes::REMEMBERED_IDS; ++change) {
        updateCredits(mAnna, fmt::format("change-{}", change), 1);
    }
    // The second id sent is still known and adds nothing, which shows that no more than one was
    // dropped. "oldest" is then booked like a new change and adds 1 again.
    updateCredits(mAnna, "change-0", 1);
    EXPECT_EQ(mAnna.credit(), FIRST_CREDIT + 1 + changes::REMEMBERED_IDS);
    updateCredits(mAnna, "oldest", 1);
    EXPECT_EQ(mAnna.credit(), FIRST_CREDIT + 2 + changes::REMEMBERED_IDS) << "the oldest made room";
    updateCredits(mBen, "oldest", 1);
    EXPECT_EQ(mBen.credit(), FIRST_CREDIT + 1) << "another player's changes take none of his room";
}

TEST_F(ChangesTest, LedgersBookedByAnOlderServerStayBooked) {
    mServer.stop();
    {
        // The inner block closes the database before the server opens it again.
        Database database(mServer.databasePath());
        database.run(
            "CREATE TABLE booked_ledgers (player INTEGER NOT NULL REFERENCES players, id TEXT NOT NULL, "
            "PRIMARY KEY (player, id))");
        database.run("INSERT INTO booked_ledgers VALUES (?, 'upload-1')", {mAnna.idx});
    }
    mServer.restart();
    // The id in the old table counts as booked, so its 50 credits are not added. The next id is
    // not in that table and is booked as usual.
    EXPECT_EQ(mAnna.init(parseJson(R"({"credits": 50, "id": "upload-1"})")).account->credit, FIRST_CREDIT);
    EXPECT_EQ(mAnna.init(parseJson(R"({"credits": 50, "id": "upload-2"})")).account->credit,
              FIRST_CREDIT + 50);
}

}  // namespace
}  // namespace server
