/*
 * Feeds arbitrary bytes to the decoder of remoting answers and takes each body through the steps
 * that the game applies to replies. Every body is tried as every reply type, whatever it claims to
 * be, and what can be read is encoded again. Match lists and the opening reply go on to the player
 * lookup and the merging of results, where the conditions are checked. The target at the end
 * supplies packets that reach these steps from the start.
 */
#include "framework/vo/error.h"
#include "framework/vo/replies.h"
#include "game/app/result_merge.h"
#include "platform/data/json.h"
#include "platform/data/remoting.h"
#include "tests/fuzz/driver/target.h"
#include "tests/support/runtime/hex.h"

namespace fuzz {
namespace {

using namespace ol;

/// The game stores most of what it is told, so every reply is written out again too.
template <class Reply>
std::optional<Reply> readReply(const Value& body) {
    // A body that does not fit gives an empty result, which is no failure. The encoded bytes are
    // thrown away, as only the encoding itself is being tried.
    std::optional<Reply> reply = fromValue<Reply>(body);
    if (reply) encodeAmf3(toValue(*reply));
    return reply;
}

void findOpponents(const MatchListReply& list) {
    for (const MatchPtr& match : list.matches) {
        require(match != nullptr, "A list holds no empty match");
        // The result does not matter: the lookup has to cope with whatever index the input put
        // there.
        list.findPlayer(match->player_idx);
    }
}

// Merges the input into a finished local result of 5 moves. An answer with 4 may improve it, one
// with 9 must leave the 5, and at() throws if the entry has vanished.
void takeResults(const GameInitReply& reply) {
    ResultsByPackage local{{"easy", {{"0_0", {.bestMoveCount = 5, .finish = true}}}}};
    mergeResults(local, reply.data);
    const PuzzleResult& kept = local.at("easy").at("0_0");
    require(kept.hasBest() && kept.bestMoveCount <= 5, "No answer makes a result worse");
}

void run(ByteView input) {
    // Bytes that cannot be decoded count as an empty list. value_or returns the list by value, so
    // the loop keeps it alive.
    for (const RemotingAnswer& answer :
         attempt(decodeRemotingAnswers, input).value_or(std::vector<RemotingAnswer>())) {
        if (answer.fault) toJson(answer.body);
        readReply<VO_Error>(answer.body);
        readReply<VO_Player>(answer.body);
        readReply<VO_Account>(answer.body);
        readReply<VO_Match>(answer.body);
        readReply<BuyItemReply>(answer.body);
        readReply<EndMatchReply>(answer.body);
        if (const auto list = readReply<MatchListReply>(answer.body)) findOpponents(*list);
        if (const auto init = readReply<GameInitReply>(answer.body)) takeResults(*init);
    }
}

// Together with packetOf this lets the format treat a packet as a single value. Only the first
// answer is looked at, and a packet without answers gives null.
Value firstBody(ByteView packet) {
    const std::vector<RemotingAnswer> answers = decodeRemotingAnswers(packet);
    return answers.empty() ? Value() : answers.front().body;
}

Bytes packetOf(const Value& body) {
    return encodeRemotingAnswers({{.responseId = "/1", .body = body}});
}

/// A header, and an answer in AMF0: an array of an object, a typed object, a map and a reference.
Bytes oldStylePacket() {
    return test::hex(
        "0000 0001 0001 'h' 00 ffffffff 05 0001 000b '/1/onResult' 0000 ffffffff 0a 00000004"
        "03 0001 'a' 00 3ff0000000000000 000009 10 0001 'T' 0001 'a' 02 0001 'x' 000009"
        "08 00000001 0001 '0' 01 01 000009 07 0001");
}

}  // namespace

Target makeTarget() {
    const auto player = std::make_shared<VO_Player>(VO_Player{.idx = 2, .username = "bo"});
    const auto account = std::make_shared<VO_Account>();
    const MatchPtr match = newMatch(1, player);
    // Points the match at the player listed below under the same index, 2, so that the lookup in
    // findOpponents has something to find.
    match->player_idx = player->idx;
    const auto list = std::make_shared<MatchListReply>(
        MatchListReply{.matches = {match}, .players = PlayerMap{{player->idx, player}}, .stat = VO_Stat()});
    // The package "easy" and the key "0_0" are those that takeResults holds locally, and 4 beats
    // its 5, so this seed reaches the merge with a better result.
    const GameInitReply init{
        .matches = list,
        .account_items = ItemCounts{{"powerup_1", 5}},
        .items = std::map<std::string, ItemPrice>{{"locked", {300}}},
        .data =
            ServerResults{{"easy", {.vdata = R"({"0_0": {"bestMoveCount": 4, "finish": true}, "0_1": {}})"}}},
        .player = player,
        .account = account};

    // The last seed is encoded directly because packetOf does not set the fault flag, which run
    // needs to reach its JSON step.
    return {
        .format = Format{firstBody, packetOf},
        .seeds = {packetOf(toValue(init)), packetOf(toValue(list)), packetOf(toValue(match)),
                  packetOf(toValue(player)), packetOf(toValue(account)), packetOf(toValue(VO_Error{1, "No"})),
                  packetOf(toValue(EndMatchReply{match, 5})), oldStylePacket(),
                  encodeRemotingAnswers({{"/1", true, Value::object({{"faultCode", "Server"}})}})},
        .run = run};
}

}  // namespace fuzz
