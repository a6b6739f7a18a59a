/*
 * Checks what a game makes of the two JSON texts that an opponent supplies: the description of a
 * round and the results of a match. Each input is tried as both kinds, and a text that fits
 * neither is ignored. A round is built against a small fixed package, then checked for its length
 * and time limits. Results are queried for each step and have to survive being written and read
 * again.
 */
#include <cmath>

#include "game/scene/round_builder.h"
#include "platform/data/json.h"
#include "tests/fuzz/driver/target.h"
#include "tests/support/engine/table_picture.h"

namespace fuzz {
namespace {

using namespace ol;

constexpr int TIMEOUT = 3500;
const Package PACK{.id = "easy", .count = 3, .contents = {{.timeout = TIMEOUT}, {.timeout = TIMEOUT}}};

Round buildRound(const GameData& named) {
    // The level and the content are built once and shared by all inputs, since only `named`
    // varies.
    static const Value LEVEL = test::levelFromPicture({"A A", "B B"});
    static const ContentFile CONTENT{.index = {"1", "2"}, .pack = {{"1", LEVEL}, {"2", LEVEL}}};
    RoundBuilder builder(PACK, {CONTENT, CONTENT});
    builder.addNamedPuzzles(named);
    return builder.finish();
}

void joinRound(const GameData& named) {
    const std::optional<Round> round = attempt(buildRound, named);
    if (!round) return;
    require(!round->tables.empty() && std::ssize(round->tables) <= PACK.count,
            "A round has its package's length");
    // Each table must have the package's 3500, whatever the input says; the seed asks for 1.
    require(round->record.timeout == std::vector<double>(round->tables.size(), TIMEOUT),
            "The opponent does not set the time limits");
}

void readResults(const MatchResults& results) {
    for (int step = 1; step <= PACK.count; ++step) {
        require(std::isfinite(results.timeOf(step)), "A time is a number");
        // Only called to see that any step can be asked about.
        results.isDoubled(step);
    }
    require(std::isfinite(results.score), "A score is a number");
    // The server does this with a record, and counts on reading it back.
    require(fromJson<MatchResults>(toJson(toValue(results))).has_value(),
            "What was read survives being written");
}

/// The opponent has written both kinds of text.
void run(ByteView input) {
    if (const auto named = fromJson<GameData>(asText(input))) joinRound(*named);
    if (const auto results = fromJson<MatchResults>(asText(input))) readResults(*results);
}

Value decode(ByteView input) {
    return parseJson(asText(input));
}

Bytes encode(const Value& value) {
    return bytesOf(toJson(value));
}

}  // namespace

Target makeTarget() {
    // Valid for the package above, so mutation starts from a round with two puzzles, one from each
    // content.
    const GameData named{.id = PACK.id, .timeout = {1, 1}, .index = {0, 1}, .pindex = {1, 0}};
    const MatchResults results{.score = 900,
                               .credits = 2,
                               .scoreArray = {900, 0},
                               .timeArray = {4000.5, 0},
                               .powerupsIndex = {{1, "1"}},
                               .result = "won"};
    return {.format = Format{decode, encode},
            .seeds = {encode(toValue(named)), encode(toValue(results))},
            .run = run};
}

}  // namespace fuzz
