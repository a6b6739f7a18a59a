/*
 * Checks that server replies with loose types turn into proper records, and that a ledger can work
 * out what it gained since an earlier state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/vo/offline_ledger.h"
#include "framework/vo/replies.h"
#include "platform/data/json.h"

namespace kelvane {
namespace {

TEST(Records, AMatchListReadsFromALooselyTypedServer) {
    // Numbers arrive as text here, "novel" is a field that the record does not have, and several
    // of its fields are absent.
    const Value match = Value::object({{"idx", "12"},
                                       {"host", 9},
                                       {"guest", "7"},
                                       {"guest_status", "4"},
                                       {"host_results", "{}"},
                                       {"novel", 1}},
                                      "VO_Match");
    const auto reply =
        fromValue<GameInitReply>(
            Value::object({
                {"matches", Value::object({{"matches", Value::array({match, "junk"})},
                                           {"players", Value::object({{"9", toValue(VO_Player{.idx = 9})}})},
                                           {"weekly_tourenment", "1"}})},
                {"account_items", Value::array()},
                {"player", Value::object({{"idx", 7}})},
            }))
            .value();

    // An empty list stands for an empty map, and the player sent without a type name is not taken
    // for one. "junk" is dropped from the matches, leaving one.
    EXPECT_EQ(reply.account_items, ItemCounts{});
    EXPECT_FALSE(reply.data);
    EXPECT_FALSE(reply.player);
    EXPECT_TRUE(reply.matches->weekly_tourenment);
    ASSERT_EQ(reply.matches->matches.size(), 1);

    const VO_Match& read = *reply.matches->matches[0];
    EXPECT_EQ(read.idx, 12);
    // Player 7 is the guest, so the own side has status "4", read as PLAY, and the other side is
    // host 9. The host sent no status, which stays empty.
    EXPECT_EQ(read.ownSide(7).status, MatchStatus::PLAY);
    EXPECT_EQ(read.otherSide(7).results, "{}");
    EXPECT_FALSE(read.ownSide(9).status);
    // An absent number becomes NaN, and wholePart turns that into 0.
    EXPECT_TRUE(std::isnan(read.last_winner));
    EXPECT_EQ(wholePart(read.last_winner), 0);
    EXPECT_TRUE(reply.matches->findPlayer(read.otherSide(7).playerIdx));
    EXPECT_FALSE(reply.matches->findPlayer(read.player_idx));
}

TEST(Records, TheLedgerTellsWhatItHasGained) {
    const auto sent = *fromJson<OfflineLedger>(
        R"({"credits":50,"items":{"a":2,"b":1},"level":{"p":{"0_0":"x","0_1":"x"},"q":{"0_0":"x"}}})");
    const auto now = *fromJson<OfflineLedger>(
        R"({"credits":20,"items":{"a":2,"b":0},"level":{"p":{"0_0":"x","0_1":"y","0_2":"z"},"q":{"0_0":"x"}}})");
    // Numbers are given as differences: 20 - 50 = -30 and 0 - 1 = -1. Levels are given as their
    // new texts, "0_1" being changed and "0_2" added. Whatever is equal, such as "a" and all of
    // "q", is left out.
    EXPECT_EQ(toJson(toValue(now.since(sent))),
              R"({"credits":-30,"items":{"b":-1},"level":{"p":{"0_1":"y","0_2":"z"}}})");
    EXPECT_EQ(sent.since(sent), OfflineLedger{});
}

}  // namespace
}  // namespace kelvane
