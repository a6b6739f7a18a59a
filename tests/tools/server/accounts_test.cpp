/*
 * Tests the account services through clients that call a running test server: credits, items,
 * puzzle results, settings, scores and the daily bonus. Changes reach the server in two ways, as
 * single calls and as a ledger of what was done offline, handed over at login. The tests show how
 * the two differ: a single call that breaks a rule is refused, while a ledger is booked as far as
 * it can be and the rest is clamped or passed over. Most tests then log in once more and check
 * what the account holds.
 */
#include "tools/server/services/accounts.h"

#include <fmt/core.h>

#include "platform/data/json.h"
#include "tests/tools/server/server_test.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using AccountsTest = ServerTest;
using accounts::LONGEST_RESULTS;

/// A puzzle's result record, as a JSON text of `size` bytes.
std::string recordOfSize(std::size_t size) {
    // The empty record takes 10 bytes, so a size of 100 gives 90 letters. A size below 10 would
    // wrap around, as the subtraction is unsigned.
    constexpr std::string_view AROUND = R"({"pad":""})";
    return R"({"pad":")" + std::string(size - AROUND.size(), 'x') + R"("})";
}

/// The results of a package of one puzzle, as a JSON text of `size` bytes.
std::string resultsOfSize(std::size_t size) {
    // The frame takes 8 bytes and the record inside at least 10, so the size must be 18 or more.
    constexpr std::string_view AROUND = R"({"0_0":})";
    return R"({"0_0":)" + recordOfSize(size - AROUND.size()) + "}";
}

TEST_F(AccountsTest, AnOfflinePlayerKeepsWhatTheDeviceShowed) {
    Client anna(mServer, "phone");
    anna.registerEmail("anna");
    // The ledger holds differences and not totals: credits spent, items gained or used. Each
    // result is itself a JSON text within the JSON.
    const GameInitReply reply = anna.init(parseJson(R"({
        "credits": -60,
        "items": {"powerup_1": 2, "powerup_2": -5, "locked": 1},
        "level": {"easy": {"0_0": "{\"bestMoveCount\":6}", "0_1": "{}", "0_2": "damaged"}}
    })"));

    EXPECT_EQ(reply.account->credit, FIRST_CREDIT - 60);
    // A new account has five of each power-up, hence 5 + 2 = 7 and 5 - 5 = 0. The results come
    // back as objects, without the damaged one.
    EXPECT_EQ(reply.account_items, (ItemCounts{{"powerup_1", 7}, {"powerup_2", 0}, {"locked", 1}}));
    EXPECT_EQ(reply.data.value().at("easy").vdata, R"({"0_0":{"bestMoveCount":6},"0_1":{}})");
    EXPECT_EQ(reply.player->username, "anna");
    EXPECT_EQ(toJson(toValue(reply.items)), R"({"locked":{"cost":300}})");

    // What the ledger takes beyond the holdings is cut off at zero: 7 - 9 gives 0 and not -2. The
    // same overdraft in a single call is refused.
    const GameInitReply overdrawn = anna.init(parseJson(R"({"credits": -400, "items": {"powerup_1": -9}})"));
    EXPECT_EQ(overdrawn.account->credit, 0);
    EXPECT_EQ(overdrawn.account_items->at("powerup_1"), 0);
}

TEST_F(AccountsTest, ALedgerIsBookedOnceForEachIdOfEachPlayer) {
    Client anna = join("anna");
    Client bert = join("bert");
    const Value ledger = parseJson(R"({"credits": 50, "items": {"powerup_1": 2}, "id": "upload-1"})");
    // The second and third upload stand for a device that did not learn of the first one's
    // success. They answer with the same holdings and add nothing.
    for (int repeat = 0; repeat < 3; ++repeat) {
        const GameInitReply reply = anna.init(ledger);
        EXPECT_EQ(reply.account->credit, FIRST_CREDIT + 50);
        EXPECT_EQ(reply.account_items->at("powerup_1"), 7);
    }
    EXPECT_EQ(bert.init(ledger).account->credit, FIRST_CREDIT + 50) << "an id is the player's own";
    EXPECT_EQ(anna.init(parseJson(R"({"credits": 50, "id": "upload-2"})")).account->credit,
              FIRST_CREDIT + 100);
    // Without an id there is nothing to recognise a repeat by, so two equal ledgers are both
    // booked: 100 + 5 + 5.
    EXPECT_EQ(anna.init(parseJson(R"({"credits": 5})")).account->credit, FIRST_CREDIT + 105);
    EXPECT_EQ(anna.init(parseJson(R"({"credits": 5})")).account->credit, FIRST_CREDIT + 110);
}

TEST_F(AccountsTest, APackageIsSoldOnlyToAnAccountThatLacksIt) {
    Client anna = join("anna");
    const auto buy = [&](const char* item) {
        return anna.call("AccountServices.buyItem", {GAME_ID, anna.account, item, 300, 1});
    };
    anna.call("AccountServices.updateCredits", {GAME_ID, anna.account, 1000});
    EXPECT_EQ(buy("locked")["account_items"]["locked"], Value(1));
    EXPECT_THAT(buy("locked"), isRefused(ErrorCode::AlreadyHeld));
    EXPECT_EQ(buy("powerup_1")["account_items"]["powerup_1"], Value(6)) << "a power-up is bought again";
    // Two purchases of 300 were paid for, the package and the power-up. The refused one in between
    // cost nothing.
    EXPECT_EQ(anna.init().account->credit, FIRST_CREDIT + 1000 - 600);
}

TEST_F(AccountsTest, ALedgerAddsNoPackageThatTheAccountHoldsAndDoesNotChargeIt) {
    Client anna = join("anna");
    anna.call("AccountServices.updateCredits", {GAME_ID, anna.account, 200});
    anna.call("AccountServices.buyItem", {GAME_ID, anna.account, "locked", 300, 1});
    // Bought again offline, beside a Hint and a solved puzzle, which are booked.
    const GameInitReply reply = anna.init(parseJson(R"({
        "credits": -290,
        "items": {"locked": 1, "powerup_1": 1},
        "level": {"easy": {"0_0": "{\"bestMoveCount\":6}"}}
    })"));
    // The price is charged once, by the online purchase. The ledger's 300 is given back, which
    // leaves its 10 credits, and the package count stays at 1 instead of rising to 2.
    EXPECT_EQ(reply.account->credit, FIRST_CREDIT + 200 - 300 + 10);
    EXPECT_EQ(reply.account_items, (ItemCounts{{"powerup_1", 6}, {"powerup_2", 5}, {"locked", 1}}));
    EXPECT_TRUE(reply.data.value().contains("easy"));
}

TEST_F(AccountsTest, ResultsAreKeptOnlyOfThePackagesThatThePlayerMayPlay) {
    const Value solvedOffline = parseJson(R"({"easy": {"0_0": "{}"}, "locked": {"0_0": "{}"}})");
    Client anna(mServer, "anna's phone");
    anna.registerEmail("anna");
    // The package and its results arrive in the same ledger, so the right to play must be judged
    // with the ledger's own items counted in.
    const GameInitReply bought = anna.init(Value::object(
        {{"credits", 200}, {"items", parseJson(R"({"locked": 1})")}, {"level", solvedOffline}}));
    EXPECT_EQ(bought.data.value().size(), 2) << "a package bought offline is played offline";

    Client bert(mServer, "bert's phone");
    bert.registerEmail("bert");
    // The same results without the package leave just those of "easy".
    EXPECT_EQ(bert.init(Value::object({{"level", solvedOffline}})).data.value().size(), 1);
    const auto upload = [&] {
        return bert.call("AccountServices.updateData",
                         {GAME_ID, bert.account, Value::object({{"locked", R"({"0_1":{}})"}})});
    };
    EXPECT_EQ(upload(), Value(true)) << "passed over, and the rest of an upload is kept";
    EXPECT_FALSE(bert.init().data.value().contains("locked"));
    bert.call("AccountServices.updateCredits", {GAME_ID, bert.account, 300});
    bert.call("AccountServices.buyItem", {GAME_ID, bert.account, "locked", 300, 1});
    // The very upload that was passed over before is kept once the package is bought, so the check
    // follows what the account holds at the time of the call.
    upload();
    EXPECT_EQ(bert.init().data.value().at("locked").vdata, R"({"0_1":{}})");
}

TEST_F(AccountsTest, UploadsKeepTheBetterResultOfEachPuzzle) {
    Client anna = join("anna");
    EXPECT_FALSE(anna.init().data) << "which has the game upload everything";

    const auto upload = [&](const char* results) {
        return anna.call("AccountServices.updateData",
                         {GAME_ID, anna.account, Value::object({{"easy", results}})});
    };
    // The two uploads pair up the cases: 7 beats 9, 9 stays against 12, a record without a count
    // does not replace 9, and it gives way to 5. The last puzzle is missing from the second upload
    // and must survive it.
    upload(
        R"({"0_0":{"bestMoveCount":9},"0_1":{"bestMoveCount":9},"0_2":{"bestMoveCount":9},"0_3":{},"0_4":{}})");
    upload(R"({"0_0":{"bestMoveCount":7},"0_1":{"bestMoveCount":12},"0_2":{},"0_3":{"bestMoveCount":5}})");
    // Unlike a damaged record in a ledger, a damaged upload is refused, and the results stored
    // before it stay as they are.
    EXPECT_THAT(upload("damaged"), isRefused(ErrorCode::BadArgument));

    EXPECT_EQ(anna.init().data.value().at("easy").vdata,
              R"({"0_0":{"bestMoveCount":7},"0_1":{"bestMoveCount":9},"0_2":{"bestMoveCount":9},)"
              R"("0_3":{"bestMoveCount":5},"0_4":{}})");
}

TEST_F(AccountsTest, NothingCanBeOverdrawn) {
    Client anna = join("anna");
    // The cost is a Value, so that it can be sent as a number or as a text.
    const auto buy = [&](const Value& cost, int amount) {
        return anna.call("AccountServices.buyItem", {GAME_ID, anna.account, "powerup_2", cost, amount});
    };
    const auto consume = [&](int amount) {
        return anna.call("AccountServices.consumeItem", {GAME_ID, anna.account, "powerup_2", amount});
    };
    const auto earn = [&](double amount) {
        return anna.call("AccountServices.updateCredits", {GAME_ID, anna.account, amount});
    };

    // Brings the account to 399, one credit short of the price, to test the limit from just below.
    EXPECT_EQ(earn(399 - FIRST_CREDIT)["credit"], Value(399));
    EXPECT_THAT(buy(400, 5), isRefused(ErrorCode::NotEnough));
    EXPECT_THAT(earn(-400), isRefused(ErrorCode::NotEnough));
    // These are refused as bad arguments whatever the account holds. A negative cost would
    // otherwise pay the buyer, and a negative amount to consume would add items.
    EXPECT_THAT(earn(UNSET), isRefused(ErrorCode::BadArgument));
    EXPECT_THAT(buy(-400, 5), isRefused(ErrorCode::BadArgument));
    EXPECT_THAT(buy(100, 0), isRefused(ErrorCode::BadArgument));
    earn(1);

    // With the 400th credit the purchase succeeds and leaves exactly zero. The price given as a
    // text counts like the number, and 5 + 5 makes ten power-ups.
    const Value bought = buy("400", 5);
    EXPECT_EQ(bought["account"]["credit"], Value(0));
    EXPECT_EQ(bought["account_items"]["powerup_2"], Value(10));

    consume(1);
    // Nine are left after one was used, so ten is too many by one. The refused calls leave the
    // nine untouched.
    EXPECT_THAT(consume(10), isRefused(ErrorCode::NotEnough));
    EXPECT_THAT(consume(-1), isRefused(ErrorCode::BadArgument));
    EXPECT_EQ(anna.init().account_items->at("powerup_2"), 9);
}

TEST_F(AccountsTest, ItemsStayWithinTheirRanges) {
    constexpr int LARGEST = std::numeric_limits<int>::max();
    Client anna = join("anna");
    const auto buy = [&](const std::string& item, int amount) {
        return anna.call("AccountServices.buyItem", {GAME_ID, anna.account, item, 0, amount});
    };
    // The price is zero, so that credit does not get in the way. An amount that reaches the
    // largest int exactly is still accepted.
    EXPECT_EQ(buy("gem", LARGEST)["account_items"]["gem"], Value(LARGEST));
    // One more purchase would overflow both: "gem" is at the limit already, and "powerup_1" starts
    // from five.
    for (const char* item : {"gem", "powerup_1"}) {
        EXPECT_THAT(buy(item, LARGEST), isRefused(ErrorCode::BadArgument)) << item;
    }
    // In a ledger the sums are clamped instead. The gem's extra one is lost, 5 + 2147483642 is
    // exactly the largest int, and 5 - 9 stops at zero.
    const GameInitReply reply =
        anna.init(parseJson(R"({"items": {"gem": 1, "powerup_1": 2147483642, "powerup_2": -9}})"));
    EXPECT_EQ(reply.account_items, (ItemCounts{{"gem", LARGEST}, {"powerup_1", LARGEST}, {"powerup_2", 0}}));

    // Fills the account up to the limit of different items. The loop starts from the kinds already
    // listed, among them the power-up with a count of zero.
    for (std::size_t kind = reply.account_items->size(); kind < accounts::MOST_ITEM_KINDS; ++kind) {
        buy(fmt::format("kind{}", kind), 1);
    }
    EXPECT_THAT(buy("one kind too many", 1), isRefused(ErrorCode::BadArgument));
    EXPECT_EQ(anna.init().account_items->size(), accounts::MOST_ITEM_KINDS);
}

TEST_F(AccountsTest, UploadedResultsAreBoundedBeforeTheyAreReadAndKeptOnlyForPuzzlesThatExist) {
    Client anna = join("anna");
    const auto upload = [&](const std::string& package, const std::string& results) {
        return anna.call("AccountServices.updateData",
                         {GAME_ID, anna.account, Value::object({{package, results}})});
    };
    // Doubled braces stand for single ones in the format, so "0_0" and "{}" give {"0_0":{}}.
    const auto onePuzzle = [](const std::string& puzzle, const std::string& record) {
        return fmt::format(R"({{"{}":{}}})", puzzle, record);
    };
    // There are two limits, one for the text of a whole package and one for each record in it.
    // Both are tried one byte above, and the record's also at its exact length.
    EXPECT_THAT(upload("easy", resultsOfSize(LONGEST_RESULTS + 1)), isRefused(ErrorCode::BadArgument));
    EXPECT_THAT(upload("easy", onePuzzle("0_0", recordOfSize(accounts::LONGEST_RESULT + 1))),
                isRefused(ErrorCode::BadArgument));
    EXPECT_EQ(upload("easy", onePuzzle("0_0", recordOfSize(accounts::LONGEST_RESULT))), Value(true));
    // The package has a single content of fifty puzzles, numbered 0_0 to 0_49. The first two names
    // lie just outside it, the others are malformed.
    for (const char* puzzle : {"0_50", "1_0", "x", "0_", "_0", "0_0_0"}) {
        EXPECT_THAT(upload("easy", onePuzzle(puzzle, "{}")), isRefused(ErrorCode::BadArgument)) << puzzle;
    }
    for (const std::string& package : {std::string("made up"), std::string(Call::LONGEST_NAME + 1, 'p')}) {
        EXPECT_THAT(upload(package, onePuzzle("0_0", "{}")), isRefused(ErrorCode::BadArgument));
    }
    EXPECT_EQ(upload("hard", onePuzzle("0_49", "{}")), Value(true));

    const GameInitReply reply = anna.init();
    // Only the two accepted uploads have left results; the refused ones added no package.
    ASSERT_EQ(reply.data->size(), 2);
    EXPECT_EQ(reply.data->at("hard").vdata, R"({"0_49":{}})");
}

TEST_F(AccountsTest, WhatIsTooLongInALedgerIsPassedOver) {
    Client anna(mServer, "phone");
    anna.registerEmail("anna");
    const std::string longName(Call::LONGEST_NAME + 1, 'x');
    // One record is a byte too long and its neighbour is fine, so the limit must drop the single
    // record and not the package.
    Value::Members easy{{"0_0", recordOfSize(accounts::LONGEST_RESULT + 1)},
                        {"0_1", R"({"bestMoveCount":4})"}};
    Value::Members hard;
    for (int puzzle = 0; puzzle < 3; ++puzzle) {
        hard.emplace(fmt::format("0_{}", puzzle), recordOfSize(accounts::LONGEST_RESULT + 1));
    }
    const GameInitReply reply = anna.init(Value::object({
        {"items", Value::object({{longName, 1}, {"powerup_1", 1}})},
        {"level", Value::object({{"easy", Value::object(std::move(easy))},
                                 {"hard", Value::object(std::move(hard))},
                                 {longName, Value::object({{"0_0", "{}"}})}})},
    }));
    // The item with the long name is missing, while the power-up beside it is booked as 5 + 1.
    EXPECT_EQ(reply.account_items, (ItemCounts{{"powerup_1", 6}, {"powerup_2", 5}}));
    ASSERT_EQ(reply.data->size(), 1) << "every result of \"hard\" is too long";
    EXPECT_EQ(reply.data->at("easy").vdata, R"({"0_1":{"bestMoveCount":4}})");
}

TEST_F(AccountsTest, ALedgerIsReadOnlyForThePackagesAndPuzzlesThatTheGameHas) {
    Client anna(mServer, "phone");
    anna.registerEmail("anna");
    Value::Members easy;
    Value::Members madeUp;
    // Makes four contents' worth of results, 0_0 to 3_49, for a package that has one content and
    // for one that does not exist. Only the first quarter of "easy" may be kept.
    for (int puzzle = 0; puzzle < 4 * ol::PUZZLES_PER_CONTENT; ++puzzle) {
        const std::string key =
            fmt::format("{}_{}", puzzle / ol::PUZZLES_PER_CONTENT, puzzle % ol::PUZZLES_PER_CONTENT);
        easy.emplace(key, R"({"bestMoveCount":4})");
        madeUp.emplace(key, R"({"bestMoveCount":4})");
    }
    const GameInitReply reply = anna.init(Value::object(
        {{"level", Value::object({{"easy", Value::object(easy)}, {"made up", Value::object(madeUp)}})}}));
    ASSERT_EQ(reply.data->size(), 1);
    EXPECT_EQ(parseJson(reply.data->at("easy").vdata).members().size(), ol::PUZZLES_PER_CONTENT)
        << "the package has one content";
}

TEST_F(AccountsTest, OnlyTheSettingsCanBeUpdated) {
    Client anna = join("anna");
    const auto update = [&](const char* changes) {
        return anna.call("AccountServices.update", {GAME_ID, anna.account, parseJson(changes)});
    };
    update(R"({"music_enabled": 0})");
    // The call mixes a permitted setting with a forbidden field. It must be refused as a whole,
    // which is why the sound is still on below.
    EXPECT_THAT(update(R"({"sound_enabled": 0, "credit": 9999})"), isRefused(ErrorCode::BadArgument));

    const AccountPtr account = anna.init().account;
    EXPECT_EQ(account->music_enabled, 0);
    EXPECT_EQ(account->sound_enabled, 1);
    EXPECT_EQ(account->credit, FIRST_CREDIT);
}

TEST_F(AccountsTest, TheHighestScoreIsKept) {
    const Client anna = join("anna");
    // The best score comes in the middle, so that keeping the first or the last one would fail.
    for (const int score : {3, 8, 5})
        anna.call("GameServices.submitScore", {GAME_ID, "score", anna.idx, score});
    // The server is stopped before the test opens its database file directly.
    mServer.stop();
    EXPECT_EQ(Database(mServer.databasePath()).scalar("SELECT score FROM scores"), Value(8));
}

TEST_F(AccountsTest, TheDailyBonusRunsOverFiveDays) {
    struct Visit {
        Seconds after;
        double day;
        double bonus;
    };
    // Day 2 begins twelve hours after the start, so the day changes with the calendar and not 24
    // hours after the last visit. A second visit on the same day pays nothing, day 5 is followed
    // by day 1, and a gap of 48 hours skips a day and also leads back to day 1.
    const Visit visits[] = {{12h - 1s, 1, 0}, {1s, 2, 20},  {24h, 3, 30}, {1h, 3, 0},  {24h, 4, 40},
                            {24h, 5, 100},    {24h, 1, 10}, {24h, 2, 20}, {48h, 1, 10}};
    const Client anna = join("anna");
    double credit = FIRST_CREDIT;
    for (const Visit& visit : visits) {
        mServer.advance(visit.after);
        const MatchListReply reply = anna.matches();
        EXPECT_EQ(reply.stat->daily_bonus, visit.day);
        EXPECT_EQ(reply.bonus, visit.bonus);
        // The expectation also adds the bonus to the running total, which the next visit builds
        // on.
        EXPECT_EQ(anna.credit(), credit += visit.bonus);
    }
}

}  // namespace
}  // namespace server
